/*
 * Reads and writes records through their member tables: the code here never knows the concrete
 * type and reaches each member through the table's function pointers and an untyped record
 * pointer. A reader that returns false has left its error in the Reader, and the caller must stop
 * there. A union is read in steps: read_union_tag picks the variant, the caller reads the payload,
 * and read_union_end closes the object form.
 */
#include "brevisto_api/codec.h"

#include "brevisto_api/catalogue.h"

#include <fmt/format.h>

namespace brevisto_api {

namespace {
// Sizes the `seen` table in read_record, which is indexed by field position. A record of 65
// members is refused before any input is read.
constexpr std::size_t kMaxFields = 64;
}

bool read_record(Reader& r, const RecordDesc& desc, void* record) {
  const auto fields = desc.fields;
  if (fields.size() > kMaxFields) return r.fail("record with too many fields");
  const auto expected = [&desc] {
    return desc.expected.empty() ? describe_type(TypeKind::Record, desc.name) : std::string(desc.expected);
  };
  const Reader::Kind kind = r.peek();
  if (kind == Reader::Kind::Array) {
    if (!r.begin_array()) return false;
    std::size_t n = 0;
    bool done = false;
    while (r.next_element(done) && !done) {
      // Tested before the read, so that `fields[n]` stays in range: with two fields, a third
      // element arrives with n at 2 and fails here.
      if (n == fields.size()) {
        if (!r.counts_long_records()) return r.fail("trailing characters");
        return r.fail_extra_elements(n);
      }
      if (!fields[n].read(r, record)) return false;
      ++n;
    }
    // The loop ends both at the closing bracket and on a failed read; a failure must return before
    // a short count is judged.
    if (r.failed()) return false;
    if (n < fields.size()) {
      return r.fail(fmt::format("invalid length {}, expected {} with {} element{}", n, expected(), fields.size(),
                                fields.size() == 1 ? "" : "s"));
    }
    return true;
  }
  if (kind != Reader::Kind::Object) return r.invalid_type(expected());
  if (!r.begin_object()) return false;
  std::array<bool, kMaxFields> seen{};
  std::string key;
  bool done = false;
  while (r.next_key(key, done) && !done) {
    std::size_t i = 0;
    while (i < fields.size() && fields[i].name != key) ++i;
    if (i == fields.size()) {
      if (!r.skip_value()) return false;
      continue;
    }
    if (seen[i]) return r.fail(fmt::format("duplicate field `{}`", key));
    seen[i] = true;
    if (!fields[i].read(r, record)) return false;
  }
  if (r.failed()) return false;
  // Runs only after the object has ended, since members may come in any order. An optional member
  // that never came is not touched, so it keeps what the record held on entry.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!seen[i] && fields[i].required) return r.fail(fmt::format("missing field `{}`", fields[i].name));
  }
  return true;
}

void debug_record(brevisto_types::DebugFormatter& f, const RecordDesc& desc, const void* record) {
  auto s = f.debug_struct(desc.name);
  for (const FieldDesc& field : desc.fields) {
    if (!f.ok()) break;
    if (field.secret) {
      s.field(field.name, brevisto_types::DebugRaw{kDebugMask});
    } else {
      // Written through a one-off piece so the field's own codec decides its form.
      struct Piece {
        const FieldDesc* field;
        const void* record;
        void debug_fmt(brevisto_types::DebugFormatter& g) const { field->debug(g, record); }
      };
      s.field(field.name, Piece{&field, record});
    }
  }
  s.finish();
}

void write_record(std::string& out, const RecordDesc& desc, const void* record, const WriteOptions& opt) {
  out += '{';
  bool first = true;
  for (const FieldDesc& f : desc.fields) {
    if ((opt.omit_absent || f.omit_when_absent) && f.absent != nullptr && f.absent(record)) continue;
    // A flag and not the field index decides the comma, because leading members may have been left
    // out: with the first of two omitted, the output is `{"b":1}`.
    if (!first) out += ',';
    first = false;
    write_json_string(out, f.name);
    out += ':';
    f.write(out, record, opt);
  }
  out += '}';
}

std::string unknown_variant_text(std::string_view name, std::span<const std::string_view> names) {
  std::string out = fmt::format("unknown variant `{}`, ", name);
  if (names.empty()) return out + "there are no variants";
  out += names.size() == 1 ? "expected " : "expected one of ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) out += ", ";
    out += fmt::format("`{}`", names[i]);
  }
  return out;
}

bool read_union_tag(Reader& r, std::string_view type, std::span<const std::string_view> names, int catch_all,
                    std::size_t& index, bool& object_form, std::string* unknown_name) {
  std::string name;
  const Reader::Kind kind = r.peek();
  if (kind == Reader::Kind::String) {
    object_form = false;
    if (!r.read_string(name)) return false;
  } else if (kind == Reader::Kind::Object) {
    object_form = true;
    bool done = false;
    if (!r.begin_object() || !r.next_key(name, done)) return false;
    if (done) return r.invalid_value("empty map", fmt::format("map with a single key"));
  } else {
    return r.invalid_type(describe_type(TypeKind::Enumeration, type));
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) {
      index = i;
      return true;
    }
  }
  // The known names were tried first, so the catch-all takes only unmatched ones. The name itself
  // is lost unless the caller passed `unknown_name`.
  if (catch_all >= 0) {
    index = static_cast<std::size_t>(catch_all);
    if (unknown_name != nullptr) *unknown_name = std::move(name);
    return true;
  }
  return r.fail(unknown_variant_text(name, names));
}

// Must follow the payload of the object form: `{"A":1,"B":2}` fails here, when `B` turns up as a
// second key.
bool read_union_end(Reader& r) {
  std::string key;
  bool done = false;
  if (!r.next_key(key, done)) return false;
  if (!done) return r.invalid_value("map with more than one key", "map with a single key");
  return true;
}

bool read_signed(Reader& r, std::int64_t& v, std::int64_t min, std::int64_t max, std::string_view type) {
  if (r.peek() != Reader::Kind::Number) return r.invalid_type(type);
  if (!r.read_i64(v, type)) return false;
  // For an i8 member, 200 fits the 64-bit read and is refused here, so the caller's narrowing cast
  // cannot change the value.
  if (v < min || v > max) return r.invalid_value(fmt::format("integer `{}`", v), type);
  return true;
}

bool read_unsigned(Reader& r, std::uint64_t& v, std::uint64_t max, std::string_view type) {
  if (r.peek() != Reader::Kind::Number) return r.invalid_type(type);
  if (!r.read_u64(v, type)) return false;
  if (v > max) return r.invalid_value(fmt::format("integer `{}`", v), type);
  return true;
}

}  // namespace brevisto_api
