#pragma once
// How the trading server's JSON records are read and written
// ==========================================================
//
// Every record is described ONCE, by a table of its members in declaration
// order. The table drives the one reader engine and the one writer engine
// (codec.cpp), so the lenient reading rules live in a single place:
//
//   struct FeeRate {                       // record.h / records.h
//     std::int32_t blocks = 0;
//     double value = 0;
//     static const RecordDesc& desc();
//   };
//
//   // in a .cpp (records.cpp):
//   BREVISTO_API_RECORD(FeeRate, BREVISTO_FIELD(FeeRate, blocks), BREVISTO_FIELD(FeeRate, value))
//
// A member of type std::optional<T> is optional (absent or null gives no
// value); every other member is required. The value form of a member comes
// from its C++ type through Codec<T>: integers, double, bool, std::string,
// std::vector, std::optional, ids (Hash32, AssetId, Txid), unit enumerations
// (EnumNames<E>: a list of names, optionally one catch-all), tagged unions
// (a struct with `value` of std::variant<...> and `kNames`), and records
// (a struct with desc()).
//
// Reading a record (read_record): object form with members in any order,
// unknown keys skipped with their whole value, "duplicate field `x`",
// "missing field `x`" for the first absent required member in declaration
// order; or array form with the values in declaration order, "invalid length
// N, expected struct X with M elements". Unions: a string for a variant
// without payload, or an object with one key ({"Ping":null} also reads);
// "unknown variant `v`, expected one of `A`, `B`" unless there is a catch-all.
//
// Writing: compact, members in declaration order, absent optionals as null
// (WriteOptions::omit_absent leaves them out, for the event-proof records).
//
// Only codec.cpp and json_reader.cpp hold the engines; a record costs a few
// small function pointers per member and no JSON library instantiation.

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "brevisto_api/catalogue.h"
#include "brevisto_api/json_reader.h"
#include "brevisto_api/json_writer.h"
#include "brevisto_types/debug_print.h"

namespace brevisto_api {

struct WriteOptions {
  bool omit_absent = false;  // leave absent optional members out instead of writing null
};

struct FieldDesc {
  std::string_view name;
  bool required;
  bool (*read)(Reader&, void* record);
  void (*write)(std::string&, const void* record, const WriteOptions&);
  bool (*absent)(const void* record);  // optional members only, else nullptr
  void (*debug)(brevisto_types::DebugFormatter&, const void* record);
  bool secret = false;  // shown masked in debug forms, present or not
  bool omit_when_absent = false;  // an optional member left out while absent, whatever the options
};

struct RecordDesc {
  std::string_view name;
  std::span<const FieldDesc> fields;
  // What errors say is expected ("struct variant ClientEvent::AddOrder");
  // empty gives "struct <name>".
  std::string_view expected = {};
};

bool read_record(Reader& r, const RecordDesc& desc, void* record);
// `Name { a: 1, b: Some("x") }`, secret members as the mask; a record
// without members as its bare name.
void debug_record(brevisto_types::DebugFormatter& f, const RecordDesc& desc, const void* record);
inline constexpr std::string_view kDebugMask = "***";
void write_record(std::string& out, const RecordDesc& desc, const void* record, const WriteOptions& opt);

// Reads the tag of a union value: a bare string, or `{` "name" `:` (the
// payload follows; call read_union_end after it). `index` is the position of
// the name in `names`; an unknown name gives the catch-all (when >= 0) or
// the unknown-variant error. `has_payload` says whether the object form was used.
bool read_union_tag(Reader& r, std::string_view type, std::span<const std::string_view> names, int catch_all,
                    std::size_t& index, bool& object_form, std::string* unknown_name = nullptr);
bool read_union_end(Reader& r);
// "unknown variant `v`, expected one of `A`, `B`"
std::string unknown_variant_text(std::string_view name, std::span<const std::string_view> names);

// A variant without payload: written as null, read from null only.
struct Unit {
  friend bool operator==(const Unit&, const Unit&) = default;
};

template <class T>
struct Codec;

// ---- unit enumerations ------------------------------------------------------

// Specialise with `static constexpr std::string_view type`, `names` (an
// std::array in declaration order) and `static constexpr int catch_all` (-1
// for none) to make an `enum class` with values 0..N-1 readable.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

template <NamedEnum E>
struct Codec<E> {
  static bool read(Reader& r, E& v) {
    std::size_t index = 0;
    bool object_form = false;
    const auto& names = EnumNames<E>::names;
    if (!read_union_tag(r, EnumNames<E>::type, names, EnumNames<E>::catch_all, index, object_form)) return false;
    if (object_form && !(r.read_null() && read_union_end(r))) return false;
    v = static_cast<E>(index);
    return true;
  }
  static void write(std::string& out, const E& v, const WriteOptions&) {
    write_json_string(out, EnumNames<E>::names[static_cast<std::size_t>(v)]);
  }
};

template <NamedEnum E>
std::string_view enum_name(E v) {
  return EnumNames<E>::names[static_cast<std::size_t>(v)];
}

template <NamedEnum E>
void debug_fmt(brevisto_types::DebugFormatter& f, const E& v) {
  f.write(enum_name(v));
}

// ---- scalars ----------------------------------------------------------------

template <>
struct Codec<bool> {
  static bool read(Reader& r, bool& v) { return r.read_bool(v); }
  static void write(std::string& out, const bool& v, const WriteOptions&) { out += v ? "true" : "false"; }
};

template <>
struct Codec<std::string> {
  static bool read(Reader& r, std::string& v) { return r.read_string(v); }
  static void write(std::string& out, const std::string& v, const WriteOptions&) { write_json_string(out, v); }
};

template <>
struct Codec<double> {
  static bool read(Reader& r, double& v) { return r.read_f64(v); }
  static void write(std::string& out, const double& v, const WriteOptions&) { write_json_double(out, v); }
};

template <>
struct Codec<Unit> {
  static bool read(Reader& r, Unit&) { return r.read_null(); }
  static void write(std::string& out, const Unit&, const WriteOptions&) { out += "null"; }
};

bool read_signed(Reader& r, std::int64_t& v, std::int64_t min, std::int64_t max, std::string_view type);
bool read_unsigned(Reader& r, std::uint64_t& v, std::uint64_t max, std::string_view type);

template <std::integral I>
  requires(!std::same_as<I, bool>)
struct Codec<I> {
  static constexpr std::string_view type_name() {
    if constexpr (std::is_signed_v<I>) {
      return sizeof(I) == 8 ? "i64" : sizeof(I) == 4 ? "i32" : sizeof(I) == 2 ? "i16" : "i8";
    } else {
      return sizeof(I) == 8 ? "u64" : sizeof(I) == 4 ? "u32" : sizeof(I) == 2 ? "u16" : "u8";
    }
  }
  static bool read(Reader& r, I& v) {
    if constexpr (std::is_signed_v<I>) {
      std::int64_t x = 0;
      if (!read_signed(r, x, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), type_name())) return false;
      v = static_cast<I>(x);
    } else {
      std::uint64_t x = 0;
      if (!read_unsigned(r, x, std::numeric_limits<I>::max(), type_name())) return false;
      v = static_cast<I>(x);
    }
    return true;
  }
  static void write(std::string& out, const I& v, const WriteOptions&) {
    if constexpr (std::is_signed_v<I>) {
      write_json_i64(out, v);
    } else {
      write_json_u64(out, v);
    }
  }
};

// ---- containers -------------------------------------------------------------

template <class T>
struct Codec<std::optional<T>> {
  static bool read(Reader& r, std::optional<T>& v) {
    if (r.peek() == Reader::Kind::Null) {
      v.reset();
      return r.read_null();
    }
    if constexpr (std::is_default_constructible_v<T>) {
      v.emplace();
      return Codec<T>::read(r, *v);
    } else {
      return Codec<T>::read_optional(r, v);  // values that exist only once checked
    }
  }
  static void write(std::string& out, const std::optional<T>& v, const WriteOptions& opt) {
    if (v) {
      Codec<T>::write(out, *v, opt);
    } else {
      out += "null";
    }
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static bool read(Reader& r, std::vector<T>& v) {
    v.clear();
    if (!r.begin_array()) return false;
    bool done = false;
    while (r.next_element(done) && !done) {
      v.emplace_back();
      if (!Codec<T>::read(r, v.back())) return false;
    }
    return !r.failed();
  }
  static void write(std::string& out, const std::vector<T>& v, const WriteOptions& opt) {
    out += '[';
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i) out += ',';
      Codec<T>::write(out, v[i], opt);
    }
    out += ']';
  }
};

// Map keys: text as it stands, or a type with from_hex/to_hex (asset ids).
template <class K>
struct MapKey {
  static bool parse(Reader& r, const std::string& text, K& key) {
    auto k = K::from_hex(text);
    if (!k) return r.invalid_value("map key \"" + text + "\"", "a hex-encoded id");
    key = *k;
    return true;
  }
  static std::string text(const K& key) { return key.to_hex(); }
};
template <>
struct MapKey<std::string> {
  static bool parse(Reader&, const std::string& text, std::string& key) {
    key = text;
    return true;
  }
  static std::string text(const std::string& key) { return key; }
};

// A JSON object; a repeated key keeps the later value.
template <class K, class T>
struct Codec<std::map<K, T>> {
  static bool read(Reader& r, std::map<K, T>& v) {
    v.clear();
    if (!r.begin_object()) return false;
    std::string key;
    bool done = false;
    while (r.next_key(key, done) && !done) {
      K k{};
      if (!MapKey<K>::parse(r, key, k)) return false;
      T x{};
      if (!Codec<T>::read(r, x)) return false;
      v.insert_or_assign(std::move(k), std::move(x));
    }
    return !r.failed();
  }
  static void write(std::string& out, const std::map<K, T>& v, const WriteOptions& opt) {
    out += '{';
    bool first = true;
    for (const auto& [k, x] : v) {
      if (!first) out += ',';
      first = false;
      write_json_string(out, MapKey<K>::text(k));
      out += ':';
      Codec<T>::write(out, x, opt);
    }
    out += '}';
  }
};

// ---- records ----------------------------------------------------------------

template <class T>
concept Record = requires { { T::desc() } -> std::same_as<const RecordDesc&>; };

template <Record T>
struct Codec<T> {
  static bool read(Reader& r, T& v) { return read_record(r, T::desc(), &v); }
  static void write(std::string& out, const T& v, const WriteOptions& opt) { write_record(out, T::desc(), &v, opt); }
};

template <Record T>
void debug_fmt(brevisto_types::DebugFormatter& f, const T& v) {
  debug_record(f, T::desc(), &v);
}

template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};

template <auto Member>
struct FieldFns;

template <class C, class M, M C::*P>
struct FieldFns<P> {
  static bool read(Reader& r, void* rec) { return Codec<M>::read(r, static_cast<C*>(rec)->*P); }
  static void write(std::string& out, const void* rec, const WriteOptions& opt) {
    Codec<M>::write(out, static_cast<const C*>(rec)->*P, opt);
  }
  static bool absent(const void* rec) {
    if constexpr (is_optional<M>::value) {
      return !(static_cast<const C*>(rec)->*P).has_value();
    } else {
      return false;
    }
  }
  static void debug(brevisto_types::DebugFormatter& f, const void* rec) { f.value(static_cast<const C*>(rec)->*P); }
  static constexpr FieldDesc desc(std::string_view name, bool secret) {
    return FieldDesc{name,   !is_optional<M>::value, &read, &write, is_optional<M>::value ? &absent : nullptr,
                     &debug, secret};
  }
};

template <auto Member>
constexpr FieldDesc field(std::string_view name, bool secret = false) {
  return FieldFns<Member>::desc(name, secret);
}

// Member whose JSON name differs from the C++ name (a keyword such as `private`).
#define BREVISTO_FIELD_AS(Type, member, json_name) ::brevisto_api::field<&Type::member>(json_name)
#define BREVISTO_FIELD(Type, member) ::brevisto_api::field<&Type::member>(#member)
// Tokens, cookies, keys, blinding factors: masked in the record's debug form.
#define BREVISTO_SECRET_FIELD(Type, member) ::brevisto_api::field<&Type::member>(#member, true)

// Declares a record's member table (defined by BREVISTO_API_RECORD in a .cpp)
// and its member-wise equality.
#define BREVISTO_API_REC(Name)     \
  static const ::brevisto_api::RecordDesc& desc(); \
  friend bool operator==(const Name&, const Name&) = default

// Defines Type::desc() from its member table.
#define BREVISTO_API_RECORD(Type, ...)                                          \
  const ::brevisto_api::RecordDesc& Type::desc() {                              \
    static constexpr ::brevisto_api::FieldDesc kFields[] = {__VA_ARGS__};       \
    static constexpr ::brevisto_api::RecordDesc kDesc{#Type, kFields};          \
    return kDesc;                                                               \
  }
// The same for a record whose errors name it otherwise: the fields of a
// union variant ("struct variant ClientEvent::AddOrder").
#define BREVISTO_API_RECORD_AS(Type, expected_text, ...)                        \
  const ::brevisto_api::RecordDesc& Type::desc() {                              \
    static constexpr ::brevisto_api::FieldDesc kFields[] = {__VA_ARGS__};       \
    static constexpr ::brevisto_api::RecordDesc kDesc{#Type, kFields, expected_text}; \
    return kDesc;                                                               \
  }
#define BREVISTO_API_EMPTY_RECORD_AS(Type, expected_text)                \
  const ::brevisto_api::RecordDesc& Type::desc() {                       \
    static constexpr ::brevisto_api::RecordDesc kDesc{#Type, {}, expected_text}; \
    return kDesc;                                                        \
  }
#define BREVISTO_API_EMPTY_RECORD(Type)                                  \
  const ::brevisto_api::RecordDesc& Type::desc() {                       \
    static constexpr ::brevisto_api::RecordDesc kDesc{#Type, {}};        \
    return kDesc;                                                        \
  }

// ---- tagged unions ----------------------------------------------------------
// struct Response {
//   std::variant<Unit, ServerStatus, ...> value;
//   static constexpr std::string_view kType = "Response";
//   static constexpr std::array<std::string_view, N> kNames = {"Ping", "ServerStatus", ...};
// };

template <class T>
concept Union = requires(T t) {
  T::kNames;
  T::kType;
  t.value.index();
};

template <class T>
struct union_catch_all {
  static constexpr int value = -1;
};
template <class T>
  requires requires { T::kCatchAll; }
struct union_catch_all<T> {
  static constexpr int value = T::kCatchAll;
};

// Unions whose variants carry their fields directly (kStructVariants) name
// themselves so in errors; the others carry one value each.
template <class T>
struct union_struct_variants {
  static constexpr bool value = false;
};
template <class T>
  requires requires { T::kStructVariants; }
struct union_struct_variants<T> {
  static constexpr bool value = T::kStructVariants;
};

// Unions (kBareNameIsError) that take no bare variant name, not even for a
// variant without data: every variant is an object with its value.
template <class T>
struct union_bare_name_is_error {
  static constexpr bool value = false;
};
template <class T>
  requires requires { T::kBareNameIsError; }
struct union_bare_name_is_error<T> {
  static constexpr bool value = T::kBareNameIsError;
};

template <Union T>
struct Codec<T> {
  using V = decltype(T::value);
  static constexpr std::size_t N = std::variant_size_v<V>;
  static_assert(N == T::kNames.size(), "one name per variant");

  template <std::size_t I>
  static bool read_alt(Reader& r, T& v, bool object_form) {
    using A = std::variant_alternative_t<I, V>;
    if constexpr (std::is_same_v<A, Unit>) {
      if (!object_form && union_bare_name_is_error<T>::value) {
        return r.fail("invalid type: unit variant, expected newtype variant");
      }
      v.value.template emplace<I>();
      return !object_form || (r.read_null() && read_union_end(r));
    } else {
      if (!object_form) {
        return r.fail(union_struct_variants<T>::value ? "invalid type: unit variant, expected struct variant"
                                                      : "invalid type: unit variant, expected newtype variant");
      }
      auto& a = v.value.template emplace<I>();
      if constexpr (union_struct_variants<T>::value && Record<A>) {
        // A payload type may serve several variants (of one union or of
        // two): its errors name the variant being read.
        static const std::string expected = describe_variant(true, T::kType, T::kNames[I]);
        const RecordDesc& base = A::desc();
        const RecordDesc desc{base.name, base.fields, expected};
        return read_record(r, desc, &a) && read_union_end(r);
      }
      return Codec<A>::read(r, a) && read_union_end(r);
    }
  }
  template <std::size_t... I>
  static bool dispatch(Reader& r, T& v, std::size_t index, bool object_form, std::index_sequence<I...>) {
    using Fn = bool (*)(Reader&, T&, bool);
    static constexpr Fn kTable[] = {&read_alt<I>...};
    return kTable[index](r, v, object_form);
  }
  static bool read(Reader& r, T& v) {
    std::size_t index = 0;
    bool object_form = false;
    if (!read_union_tag(r, T::kType, T::kNames, union_catch_all<T>::value, index, object_form)) return false;
    return dispatch(r, v, index, object_form, std::make_index_sequence<N>{});
  }
  static void write(std::string& out, const T& v, const WriteOptions& opt) {
    out += '{';
    write_json_string(out, T::kNames[v.value.index()]);
    out += ':';
    std::visit([&](const auto& a) { Codec<std::decay_t<decltype(a)>>::write(out, a, opt); }, v.value);
    out += '}';
  }
};

template <Union T>
void debug_fmt(brevisto_types::DebugFormatter& f, const T& v) {
  const std::string_view name = T::kNames[v.value.index()];
  std::visit(
      [&](const auto& a) {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, Unit>) {
          f.write(name);
        } else {
          f.debug_tuple(name).field(a).finish();
        }
      },
      v.value);
}

// ---- whole values -----------------------------------------------------------

template <class T>
std::string to_json(const T& v, const WriteOptions& opt = {}) {
  std::string out;
  Codec<T>::write(out, v, opt);
  return out;
}

// Reads one whole text as T (trailing text fails).
template <class T>
bool from_json(std::string_view text, T& v, ReadError& error) {
  Reader r(text);
  if (Codec<T>::read(r, v) && r.finish()) return true;
  error = r.error();
  return false;
}

}  // namespace brevisto_api
