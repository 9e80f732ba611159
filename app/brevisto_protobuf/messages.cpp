#include "app/brevisto_protobuf/messages.h"
#include "app/brevisto_protobuf/trans_item.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/reflection.h>
#include <google/protobuf/util/message_differencer.h>

#include <limits>

namespace app::brevisto_protobuf {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

std::expected<pb::From, std::string> decode_from(const std::uint8_t* data, std::uint64_t len) {
  // Lengths above 2^62 - 1 are refused outright; the parser itself stops at 2 GiB.
  if (len > (std::uint64_t{1} << 62) - 1 || len > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
    return std::unexpected("reply length out of range: " + std::to_string(len));
  }
  if (len > 0 && data == nullptr) return std::unexpected(std::string("reply without data"));
  pb::From from;
  google::protobuf::io::CodedInputStream in(data, static_cast<int>(len));
  in.SetRecursionLimit(100);
  if (!from.MergePartialFromCodedStream(&in) || !in.ConsumedEntireMessage()) {
    return std::unexpected(std::string("invalid From message"));
  }
  return from;
}

std::string encode(const Message& message) { return message.SerializePartialAsString(); }

namespace {

std::string scalar_text(const Message& m, const FieldDescriptor* f, int index) {
  const auto* r = m.GetReflection();
  const bool rep = f->is_repeated();
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return std::to_string(rep ? r->GetRepeatedInt32(m, f, index) : r->GetInt32(m, f));
    case FieldDescriptor::CPPTYPE_INT64: return std::to_string(rep ? r->GetRepeatedInt64(m, f, index) : r->GetInt64(m, f));
    case FieldDescriptor::CPPTYPE_UINT32: return std::to_string(rep ? r->GetRepeatedUInt32(m, f, index) : r->GetUInt32(m, f));
    case FieldDescriptor::CPPTYPE_UINT64:
      // 64-bit values are held with their bits unchanged, as signed numbers.
      return std::to_string(static_cast<std::int64_t>(rep ? r->GetRepeatedUInt64(m, f, index) : r->GetUInt64(m, f)));
    case FieldDescriptor::CPPTYPE_DOUBLE: {
      double v = rep ? r->GetRepeatedDouble(m, f, index) : r->GetDouble(m, f);
      return google::protobuf::SimpleDtoa(v);
    }
    case FieldDescriptor::CPPTYPE_FLOAT: return google::protobuf::SimpleFtoa(rep ? r->GetRepeatedFloat(m, f, index) : r->GetFloat(m, f));
    case FieldDescriptor::CPPTYPE_BOOL: return (rep ? r->GetRepeatedBool(m, f, index) : r->GetBool(m, f)) ? "true" : "false";
    case FieldDescriptor::CPPTYPE_ENUM: return (rep ? r->GetRepeatedEnum(m, f, index) : r->GetEnum(m, f))->name();
    case FieldDescriptor::CPPTYPE_STRING: return rep ? r->GetRepeatedString(m, f, index) : r->GetString(m, f);
    case FieldDescriptor::CPPTYPE_MESSAGE: break;
  }
  return {};
}

void append_text(const Message& m, const std::string& indent, std::string& out) {
  const auto* r = m.GetReflection();
  std::vector<const FieldDescriptor*> fields;
  r->ListFields(m, &fields);
  for (const auto* f : fields) {
    const std::string name = f->camelcase_name();
    const int count = f->is_repeated() ? r->FieldSize(m, f) : 1;
    for (int i = 0; i < count; ++i) {
      if (f->is_map()) {
        const Message& entry = r->GetRepeatedMessage(m, f, i);
        const auto* d = entry.GetDescriptor();
        out += indent + name + ": {" + scalar_text(entry, d->field(0), 0) + " : " +
               scalar_text(entry, d->field(1), 0) + "} \n";
      } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        const Message& sub = f->is_repeated() ? r->GetRepeatedMessage(m, f, i) : r->GetMessage(m, f);
        out += indent + name + ": {\n";
        append_text(sub, indent + "  ", out);
        out += indent + "}\n";
      } else {
        out += indent + name + ": " + scalar_text(m, f, i) + "\n";
      }
    }
  }
  const auto& unknown = r->GetUnknownFields(m);
  for (int i = 0; i < unknown.field_count(); ++i) {
    const auto& u = unknown.field(i);
    out += indent + std::to_string(u.number()) + ": ";
    if (u.type() == google::protobuf::UnknownField::TYPE_VARINT) {
      out += std::to_string(u.varint());
    } else if (u.type() == google::protobuf::UnknownField::TYPE_LENGTH_DELIMITED) {
      out += "<" + std::to_string(u.length_delimited().size()) + " bytes>";
    } else {
      out += "<field>";
    }
    out += "\n";
  }
}

}  // namespace

std::string message_text(const Message& message) {
  std::string out;
  append_text(message, "", out);
  return out;
}

bool message_equal(const Message& a, const Message& b) {
  if (a.GetDescriptor() != b.GetDescriptor()) return false;
  return google::protobuf::util::MessageDifferencer::Equals(a, b);
}

std::string from_msg_text(const pb::From& from) {
  if (from.msg_case() == pb::From::MSG_NOT_SET) return "From_Msg.notSet";
  const auto* f = pb::From::descriptor()->FindFieldByNumber(static_cast<int>(from.msg_case()));
  return "From_Msg." + (f ? f->camelcase_name() : std::string("notSet"));
}

std::string details_id(const pb::TransItem& item) {
  if (item.has_tx()) return item.tx().txid();
  if (!item.has_peg()) return {};
  const auto& p = item.peg();
  if (p.is_peg_in() && !p.txid_recv().empty()) return p.txid_recv();
  return p.txid_send();
}

std::string liquid_txid(const pb::TransItem& item) {
  if (item.has_tx()) return item.tx().txid();
  if (item.has_peg()) return item.peg().is_peg_in() ? item.peg().txid_recv() : item.peg().txid_send();
  return {};
}

}  // namespace app::brevisto_protobuf
