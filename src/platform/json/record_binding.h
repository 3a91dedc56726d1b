// Binds plain records to JSON through field descriptors declared once, next to the record.
// The key of a field is the member's name, exactly; a pair gives a different key.
//
//   struct Marketdata { int id = 0; std::string marketname; };
//   MATKA_JSON_FIELDS(Marketdata, id, marketname)  // or (marketname, "name") for another key
//
// Supported members: bool, int32_t, int64_t, float, double, std::string, bound records and
// std::vector of any of these. The macro takes plain structs (standard layout: it uses
// offsetof). A record template writes its descriptor function by hand:
//   template <typename T> std::span<const FieldBinding> JsonFields(const Page<T>*) {
//     static constexpr FieldBinding kFields[] = {Field<&Page<T>::Items>("Items")};
//     return kFields;
//   }
// Threads: descriptors are constants; any thread may use them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/json_writer.h"

namespace platform::json {

// One parsed JSON value. Only the decoder sees inside; bindings pass it through.
class Element;

// Where a value sits in the document ("pagination.total_pages", "Items[3].id"). Built on the
// stack while decoding and turned into text only when a warning names it. The root carries the
// list that collects the warnings of one decode.
struct KeyPath {
  const KeyPath* parent = nullptr;
  std::string_view key{};  // empty for an array element, which has `index` instead
  std::size_t index = 0;
  std::vector<std::string>* warnings = nullptr;  // set on the root only

  std::string ToString() const;
};

// The member types that the decoder reads in its own loop when it knows their place in the
// record. Per-member overhead dominates binding, and this skips a call through `read`.
enum class FieldKind : unsigned char { kOther, kBool, kInt32, kInt64, kFloat, kDouble, kString };

// How one member of a record is read from and written to JSON.
struct FieldBinding {
  std::string_view key;
  void (*read)(void* record, const Element& value, const KeyPath& path);
  void (*write)(const void* record, JsonWriter& writer);
  FieldKind kind = FieldKind::kOther;  // kOther unless `offset` is known
  std::size_t offset = 0;              // of the member within the record
};

// A record is bound when a descriptor function for it is found next to it (argument-dependent
// lookup on a pointer to the record).
template <typename T>
concept JsonRecord = requires(const T* record) {
  { JsonFields(record) } -> std::same_as<std::span<const FieldBinding>>;
};

namespace internal {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename M>
constexpr FieldKind KindOf() {
  if constexpr (std::same_as<M, bool>) {
    return FieldKind::kBool;
  } else if constexpr (std::same_as<M, std::int32_t>) {
    return FieldKind::kInt32;
  } else if constexpr (std::same_as<M, std::int64_t>) {
    return FieldKind::kInt64;
  } else if constexpr (std::same_as<M, float>) {
    return FieldKind::kFloat;
  } else if constexpr (std::same_as<M, double>) {
    return FieldKind::kDouble;
  } else if constexpr (std::same_as<M, std::string>) {
    return FieldKind::kString;
  } else {
    return FieldKind::kOther;
  }
}

template <auto kMember>
struct MemberOf;
template <typename R, typename M, M R::*kMember>
struct MemberOf<kMember> {
  using Record = R;
  using Type = M;
};

// Readers of the scalar kinds; each accepts what the decoder documents and otherwise leaves
// the default and adds a warning naming `path`.
void ReadValue(const Element& value, const KeyPath& path, bool& out);
void ReadValue(const Element& value, const KeyPath& path, std::int32_t& out);
void ReadValue(const Element& value, const KeyPath& path, std::int64_t& out);
void ReadValue(const Element& value, const KeyPath& path, float& out);
void ReadValue(const Element& value, const KeyPath& path, double& out);
void ReadValue(const Element& value, const KeyPath& path, std::string& out);

void ReadRecord(const Element& value,
                const KeyPath& path,
                void* record,
                std::span<const FieldBinding> fields);

// Appends one element per array item through `read_next`, so the array walk is not a template.
struct ArraySink {
  void* vector;
  void (*reserve)(void* vector, std::size_t count);
  void (*read_next)(void* vector, const Element& value, const KeyPath& path);
};
void ReadArray(const Element& value, const KeyPath& path, const ArraySink& sink);

// Appends a value-initialised item. A record is copied from one made once: value-initialising
// each in place zeroes the whole object, padding included, before its members' initialisers
// run, which costs several times the copy.
template <typename T>
typename T::value_type& EmplaceDefault(T& vector) {
  using Item = typename T::value_type;
  if constexpr (JsonRecord<Item>) {
    static const Item kFresh{};
    return vector.emplace_back(kFresh);
  } else {
    return vector.emplace_back();
  }
}

}  // namespace internal

template <typename T>
void ReadInto(const Element& value, const KeyPath& path, T& out) {
  if constexpr (JsonRecord<T>) {
    internal::ReadRecord(value, path, &out, JsonFields(&std::as_const(out)));
  } else if constexpr (internal::IsVector<T>::value) {
    out.clear();
    internal::ReadArray(
        value, path,
        internal::ArraySink{
            &out, [](void* vector, std::size_t count) { static_cast<T*>(vector)->reserve(count); },
            [](void* vector, const Element& item, const KeyPath& item_path) {
              ReadInto(item, item_path, internal::EmplaceDefault(*static_cast<T*>(vector)));
            }});
  } else {
    internal::ReadValue(value, path, out);
  }
}

template <typename T>
void WriteValue(JsonWriter& writer, const T& value) {
  if constexpr (JsonRecord<T>) {
    writer.BeginObject();
    for (const FieldBinding& field : JsonFields(&value)) {
      writer.Key(field.key);
      field.write(&value, writer);
    }
    writer.EndObject();
  } else if constexpr (internal::IsVector<T>::value) {
    writer.BeginArray();
    for (const auto& item : value) {
      WriteValue(writer, item);
    }
    writer.EndArray();
  } else if constexpr (std::same_as<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t>) {
    writer.Int(value);
  } else if constexpr (std::same_as<T, float>) {
    writer.Float(value);
  } else if constexpr (std::same_as<T, double>) {
    writer.Double(value);
  } else {
    static_assert(std::same_as<T, std::string>, "this member type has no JSON form");
    writer.String(value);
  }
}

// The descriptor of one member under `key`.
template <auto kMember>
constexpr FieldBinding Field(std::string_view key) {
  using Record = typename internal::MemberOf<kMember>::Record;
  return FieldBinding{.key = key,
                      .read =
                          [](void* record, const Element& value, const KeyPath& path) {
                            ReadInto(value, path, static_cast<Record*>(record)->*kMember);
                          },
                      .write =
                          [](const void* record, JsonWriter& writer) {
                            WriteValue(writer, static_cast<const Record*>(record)->*kMember);
                          }};
}

// The same, with the member's offset in the record (offsetof), which lets the decoder read
// scalars directly. MATKA_JSON_FIELDS passes it.
template <auto kMember>
constexpr FieldBinding Field(std::string_view key, std::size_t offset) {
  FieldBinding binding = Field<kMember>(key);
  binding.kind = internal::KindOf<typename internal::MemberOf<kMember>::Type>();
  binding.offset = offset;
  return binding;
}

}  // namespace platform::json

// MATKA_JSON_FIELDS(Type, member, (member, "key"), ...) defines JsonFields(const Type*) at
// namespace scope beside the record. Members are written out in the order given.
#define MATKA_JSON_FIELDS(Type, ...)                                                  \
  [[maybe_unused]] inline std::span<const ::platform::json::FieldBinding> JsonFields( \
      const Type*) {                                                                  \
    static constexpr ::platform::json::FieldBinding kFields[] = {                     \
        MATKA_JSON_INTERNAL_FOR_EACH(MATKA_JSON_INTERNAL_ENTRY, Type, __VA_ARGS__)};  \
    return kFields;                                                                   \
  }

// An entry is either a bare member name (key = name) or a parenthesised (member, "key") pair.
#define MATKA_JSON_INTERNAL_ENTRY(Type, entry)                                            \
  MATKA_JSON_INTERNAL_CAT(MATKA_JSON_INTERNAL_ENTRY_, MATKA_JSON_INTERNAL_IS_PAIR(entry)) \
  (Type, entry)
#define MATKA_JSON_INTERNAL_ENTRY_0(Type, member) \
  ::platform::json::Field<&Type::member>(#member, offsetof(Type, member)),
#define MATKA_JSON_INTERNAL_ENTRY_1(Type, pair) \
  MATKA_JSON_INTERNAL_KEYED(Type, MATKA_JSON_INTERNAL_UNPAREN pair)
#define MATKA_JSON_INTERNAL_KEYED(...) MATKA_JSON_INTERNAL_KEYED_I(__VA_ARGS__)
#define MATKA_JSON_INTERNAL_KEYED_I(Type, member, key) \
  ::platform::json::Field<&Type::member>(key, offsetof(Type, member)),
#define MATKA_JSON_INTERNAL_UNPAREN(...) __VA_ARGS__

#define MATKA_JSON_INTERNAL_IS_PAIR(entry) \
  MATKA_JSON_INTERNAL_SECOND_OF(MATKA_JSON_INTERNAL_PAIR_PROBE entry, 0, )
#define MATKA_JSON_INTERNAL_PAIR_PROBE(...) ~, 1,
#define MATKA_JSON_INTERNAL_SECOND_OF(...) MATKA_JSON_INTERNAL_SECOND_OF_I(__VA_ARGS__)
#define MATKA_JSON_INTERNAL_SECOND_OF_I(first, second, ...) second

#define MATKA_JSON_INTERNAL_CAT(a, b) MATKA_JSON_INTERNAL_CAT_I(a, b)
#define MATKA_JSON_INTERNAL_CAT_I(a, b) a##b

// Applies macro(Type, entry) to every entry; the rescans allow up to 256 entries.
#define MATKA_JSON_INTERNAL_FOR_EACH(macro, Type, ...) \
  __VA_OPT__(MATKA_JSON_INTERNAL_EXPAND(MATKA_JSON_INTERNAL_FOR_EACH_I(macro, Type, __VA_ARGS__)))
#define MATKA_JSON_INTERNAL_FOR_EACH_I(macro, Type, entry, ...) \
  macro(Type, entry) __VA_OPT__(                                \
      MATKA_JSON_INTERNAL_FOR_EACH_AGAIN MATKA_JSON_INTERNAL_PARENS(macro, Type, __VA_ARGS__))
#define MATKA_JSON_INTERNAL_FOR_EACH_AGAIN() MATKA_JSON_INTERNAL_FOR_EACH_I
#define MATKA_JSON_INTERNAL_PARENS ()
#define MATKA_JSON_INTERNAL_EXPAND(...)                    \
  MATKA_JSON_INTERNAL_EXPAND3(MATKA_JSON_INTERNAL_EXPAND3( \
      MATKA_JSON_INTERNAL_EXPAND3(MATKA_JSON_INTERNAL_EXPAND3(__VA_ARGS__))))
#define MATKA_JSON_INTERNAL_EXPAND3(...)                   \
  MATKA_JSON_INTERNAL_EXPAND2(MATKA_JSON_INTERNAL_EXPAND2( \
      MATKA_JSON_INTERNAL_EXPAND2(MATKA_JSON_INTERNAL_EXPAND2(__VA_ARGS__))))
#define MATKA_JSON_INTERNAL_EXPAND2(...)                   \
  MATKA_JSON_INTERNAL_EXPAND1(MATKA_JSON_INTERNAL_EXPAND1( \
      MATKA_JSON_INTERNAL_EXPAND1(MATKA_JSON_INTERNAL_EXPAND1(__VA_ARGS__))))
#define MATKA_JSON_INTERNAL_EXPAND1(...) __VA_ARGS__
