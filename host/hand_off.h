#pragma once
// The message a later start sends to the running program: the number of
// links on a line of its own, then each link on a line of its own (a line
// break inside a link becomes a space). An empty link is an empty line, and
// the reader knows where the message ends before it arrives.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

namespace host {

QByteArray encode_hand_off(const QStringList& links);
// The links of a hand-off from the bytes received so far: nullopt while the
// message is incomplete, an error when the bytes are no hand-off.
std::expected<std::optional<QStringList>, QString> decode_hand_off(const QByteArray& received);

}  // namespace host
