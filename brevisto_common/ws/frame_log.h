#pragma once
// Log text for a frame that did not decode. Frames carry cookies, session ids
// and device keys, so neither the frame nor a value the decoder quotes from it
// may reach a log line: the text holds the decoder's reason with the quoted
// values left out, the frame's length, and at most the frame's opening
// brackets and keys up to its first value.

#include <string>
#include <string_view>

#include "brevisto_api/json_reader.h"

namespace brevisto_common::ws {

// The decoder's reason without the values it quotes: "invalid type: string,
// expected u64 at line 1 column 40" for `invalid type: string "..."`.
std::string scrubbed_read_error(const brevisto_api::ReadError& error);

// The opening of `frame` up to (not including) its first value, at most 64
// characters: `{"Response":[{"Int":` for a reply frame, empty for text that
// does not start as JSON.
std::string frame_prefix_before_values(std::string_view frame);

// "<scrubbed reason>: <n> bytes" followed by ", starting <prefix>" when the
// prefix is not empty.
std::string undecodable_frame_text(std::string_view frame, const brevisto_api::ReadError& error);

}  // namespace brevisto_common::ws
