#pragma once
// A payment's receivers (the outputs data), the outputs file that carries
// them, and the outputs list that collects them from a file or the form.
#include "app/brevisto_protobuf/messages.h"

#include <QCoreApplication>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app::providers::wallet_state {

namespace pb = ::brevisto::proto;

struct OutputsReceiver {
  std::optional<std::string> address, assetId;
  std::optional<std::int64_t> satoshi;
  std::optional<std::string> comment;
  std::optional<pb::Account> account;
  bool operator==(const OutputsReceiver&) const = default;
  std::string text() const;
};

struct OutputsData {
  std::optional<std::string> type, version;
  std::optional<std::int64_t> timestamp;
  std::optional<std::vector<OutputsReceiver>> receivers;
  bool operator==(const OutputsData&) const = default;
  std::string text() const;
};

struct OutputsError {
  enum class Kind {
    wrongTypeOfFile,
    wrongVersionOfFile,
    fileStructureError,
    jsonFileSyntaxError,
    operationCancelled,
    assetNotFound,
    requiredDataIsEmpty,
    outputsDataIsEmpty
  } kind = Kind::outputsDataIsEmpty;
  std::optional<std::string> message;
  bool operator==(const OutputsError&) const = default;
  std::string text() const;
};

using Outputs = std::variant<OutputsError, OutputsData>;
std::string outputs_text(const Outputs& o);

class OutputsFile {
  Q_DECLARE_TR_FUNCTIONS(OutputsFile)

 public:
  static OutputsError error(OutputsError::Kind kind, const std::string& detail = {});
  // Reads an outputs file's text: the data, or the first rule it breaks.
  // A "satoshi" must be a whole number from 1 to the largest 64-bit amount.
  static Outputs decode(const std::string& text);
  // Compact JSON in the file's member order.
  static std::string encode(const OutputsData& data);
  static std::string file_name(std::int64_t timestamp_ms) {
    return "BreVisto_" + std::to_string(timestamp_ms) + "_unsigned.json";
  }
};

}  // namespace app::providers::wallet_state
