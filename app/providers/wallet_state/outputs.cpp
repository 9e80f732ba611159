/*
 * Turns the JSON text of an outputs file into OutputsData or a single OutputsError, and
 * OutputsData back into JSON. decode() checks the file's type and version before it looks at the
 * receivers, then reads the members through small helpers that throw on a value of the wrong kind;
 * it catches that itself and answers with an error value. The text() methods render the same
 * structures as one readable line.
 */
#include "app/providers/wallet_state/outputs.h"

#include "app/state/family.h"
#include "base/json.h"
#include "base/log.h"

#include <nlohmann/json.hpp>

namespace app::providers::wallet_state {

namespace {
constexpr std::string_view kOutputsTarget = "app::providers::wallet_state::outputs";
// An absent value prints as "null", a string without quotes, and anything else as its number, so
// an account shows as its enum value.
template <class T>
std::string opt(const std::optional<T>& v) {
  if (!v) return "null";
  if constexpr (std::is_same_v<T, std::string>) return *v;
  else return std::to_string(static_cast<long long>(*v));
}
}  // namespace

std::string OutputsReceiver::text() const {
  return "OutputsReceiver(address: " + opt(address) + ", assetId: " + opt(assetId) + ", satoshi: " + opt(satoshi) +
         ", comment: " + opt(comment) + ", account: " + opt(account) + ")";
}

std::string OutputsData::text() const {
  std::string r = "null";
  // No list prints as "null", while a list without entries prints as "[]".
  if (receivers) {
    r = "[";
    for (std::size_t i = 0; i < receivers->size(); ++i) r += (i ? ", " : "") + (*receivers)[i].text();
    r += "]";
  }
  return "OutputsData(type: " + opt(type) + ", version: " + opt(version) + ", timestamp: " + opt(timestamp) +
         ", receivers: " + r + ")";
}

std::string OutputsError::text() const {
  // Indexed by the enum's value, so the names must keep the order of OutputsError::Kind.
  static const char* names[] = {"wrongTypeOfFile",    "wrongVersionOfFile", "fileStructureError",
                                "jsonFileSyntaxError", "operationCancelled", "assetNotFound",
                                "requiredDataIsEmpty", "outputsDataIsEmpty"};
  return state::family_text("OutputsError", names[static_cast<int>(kind)], {{"message", opt(message)}});
}

std::string outputs_text(const Outputs& o) {
  return std::visit([](const auto& v) { return v.text(); }, o);
}

OutputsError OutputsFile::error(OutputsError::Kind kind, const std::string& detail) {
  using K = OutputsError::Kind;
  // `detail` is used by operationCancelled alone. The kinds under default carry no message, so
  // their text shows "message" as null.
  switch (kind) {
    case K::wrongTypeOfFile: return {kind, tr("Wrong type of file").toStdString()};
    case K::wrongVersionOfFile: return {kind, tr("Wrong version of file").toStdString()};
    case K::fileStructureError: return {kind, tr("File structure error").toStdString()};
    case K::jsonFileSyntaxError: return {kind, tr("Json file syntax error").toStdString()};
    case K::operationCancelled: return {kind, tr("Operation cancelled: ").toStdString() + detail};
    default: return {kind, std::nullopt};
  }
}

namespace {
using json = nlohmann::json;
using K = OutputsError::Kind;

// Thrown by the helpers below and caught in decode(), so one bad member anywhere ends the reading
// without each caller testing for it.
struct StructureError {};

std::optional<std::string> str(const json& o, const char* key) {
  auto it = o.find(key);
  // A missing key and an explicit null read alike, as no value; only a value of another kind is an
  // error.
  if (it == o.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw StructureError{};
  return it->get<std::string>();
}

// A whole number cut toward zero ("timestamp", "account").
std::optional<std::int64_t> whole(const json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return std::nullopt;
  // The library's is_number_integer() is true for unsigned values as well, hence the second test.
  // Unsigned ones go on to the branch below, where those above INT64_MAX are refused before the
  // cast.
  if (it->is_number_integer() && !it->is_number_unsigned()) return it->get<std::int64_t>();
  if (it->is_number_unsigned()) {
    if (it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) throw StructureError{};
    return static_cast<std::int64_t>(it->get<std::uint64_t>());
  }
  if (it->is_number_float()) {
    const double d = it->get<double>();
    // The limits lie just inside the 64-bit range (about 9.223e18), because casting a double
    // outside it is undefined. Written as a negated range, the test refuses NaN too. Within it
    // 12.9 becomes 12 and -3.7 becomes -3.
    if (!(d > -9.2e18 && d < 9.2e18)) throw StructureError{};
    return static_cast<std::int64_t>(d);
  }
  throw StructureError{};
}

// An amount: an exact whole number of minimal units, positive, in 64 bits.
// A fraction or a negative count is no amount; a rounded double is refused.
std::optional<std::int64_t> satoshi(const json& o) {
  auto it = o.find("satoshi");
  if (it == o.end() || it->is_null()) return std::nullopt;
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    if (v == 0 || v > static_cast<std::uint64_t>(INT64_MAX)) throw StructureError{};
    return static_cast<std::int64_t>(v);
  }
  if (it->is_number_integer()) {
    const auto v = it->get<std::int64_t>();
    if (v <= 0) throw StructureError{};
    return v;
  }
  // Reached by floating-point numbers as well as strings and other kinds, so 5.0 and 1e3 are
  // refused although their values are whole.
  throw StructureError{};
}
}  // namespace

Outputs OutputsFile::decode(const std::string& text) {
  auto parsed = base::parse_json(text);
  if (!parsed || !parsed->is_object()) {
    base::log::error(kOutputsTarget, "the outputs file is no JSON object: {}", parsed ? "another JSON value" : parsed.error());
    return error(K::jsonFileSyntaxError);
  }
  json doc = std::move(*parsed);
  // These iterators point into `doc`, which must not be modified while they are in use.
  auto type = doc.find("type"), version = doc.find("version");
  if (type != doc.end() && type->is_string() && type->get<std::string>() != "brevisto_app") {
    return error(K::wrongTypeOfFile);
  }
  if (version != doc.end() && version->is_string() && version->get<std::string>() != "2") {
    return error(K::wrongVersionOfFile);
  }
  const bool right = type != doc.end() && type->is_string() && version != doc.end() && version->is_string();
  // Reached with a type or version that is missing or not a string. A file with the right type and
  // no version is therefore answered with wrongTypeOfFile.
  if (!right) return error(K::wrongTypeOfFile);
  auto receivers = doc.find("receivers");
  if (receivers == doc.end() || receivers->is_null() || (receivers->is_array() && receivers->empty())) {
    base::log::error(kOutputsTarget, "the outputs file lists no receivers");
    return error(K::fileStructureError);
  }
  try {
    // A receivers member that is neither null nor an array ends here, with the same error kind as
    // a missing one. One faulty receiver likewise refuses the whole file; no partial list is
    // returned.
    if (!receivers->is_array()) throw StructureError{};
    OutputsData data;
    data.type = str(doc, "type");
    data.version = str(doc, "version");
    data.timestamp = whole(doc, "timestamp");
    data.receivers.emplace();
    for (const auto& r : *receivers) {
      if (!r.is_object()) throw StructureError{};
      OutputsReceiver out;
      out.address = str(r, "address");
      out.assetId = str(r, "asset_id");
      out.satoshi = satoshi(r);
      out.comment = str(r, "comment");
      // A missing or null account counts as 0. A number that matches neither account, such as 7,
      // leaves the field empty and does not refuse the file.
      const auto account = whole(r, "account").value_or(0);
      if (account == pb::REG || account == pb::AMP_) out.account = static_cast<pb::Account>(account);
      data.receivers->push_back(std::move(out));
    }
    return data;
  } catch (const StructureError&) {
    base::log::error(kOutputsTarget, "the outputs file has a member of the wrong kind");
    return error(K::fileStructureError);
  }
}

// Writes what it is given without decode()'s checks: data lacking type or version gives a text
// that decode() refuses. The ordered JSON type keeps members in the order they are set here, where
// the plain one would sort them by key.
std::string OutputsFile::encode(const OutputsData& data) {
  using ojson = nlohmann::ordered_json;
  ojson doc = ojson::object();
  if (data.type) doc["type"] = *data.type;
  if (data.version) doc["version"] = *data.version;
  if (data.timestamp) doc["timestamp"] = *data.timestamp;
  if (data.receivers) {
    ojson list = ojson::array();
    for (const auto& r : *data.receivers) {
      ojson o = ojson::object();
      if (r.address) o["address"] = *r.address;
      if (r.assetId) o["asset_id"] = *r.assetId;
      if (r.satoshi) o["satoshi"] = *r.satoshi;
      if (r.comment) o["comment"] = *r.comment;
      // Unlike the other members, account is written even when absent, as 0.
      o["account"] = r.account ? static_cast<int>(*r.account) : 0;
      list.push_back(std::move(o));
    }
    doc["receivers"] = std::move(list);
  }
  // The replace handler puts U+FFFD in place of invalid UTF-8, for instance in a comment; the
  // default handler would throw.
  return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app::providers::wallet_state
