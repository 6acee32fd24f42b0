#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The game server's wire protocol, and a client that speaks it.
namespace kit {

class Value;
struct Entry;

using Bytes = std::vector<std::uint8_t>;
/// A list whose elements may differ in type.
using Array = std::vector<Value>;

/// Values by key: `kit::Object{{"seat", 2}, {"money", std::int64_t{500}}}`. Copies are independent.
class Object {
public:
    Object();
    Object(std::initializer_list<Entry> entries);
    /// Takes the entries as they are; of two with one key, the later counts.
    static Object of(std::vector<Entry> entries);
    Object(const Object&);
    Object(Object&&) noexcept;
    Object& operator=(const Object&);
    Object& operator=(Object&&) noexcept;
    ~Object();

    /// Replaces what the key held.
    Object& put(std::string_view key, Value value);
    void erase(std::string_view key);
    /// Moves a nested object out, which spares a large reply its copy. Empty if there is none.
    Object takeObject(std::string_view key);

    const std::vector<Entry>& entries() const { return entries_; }
    const Value* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    /// Null unless the key holds a `T`.
    template <class T>
    const T* get(std::string_view key) const;

    // For an absent key or another type, these give the fallback or an empty value.
    /// A whole number of any width.
    std::int64_t number(std::string_view key, std::int64_t fallback = 0) const;
    /// The same, if it fits.
    int integer(std::string_view key, int fallback = 0) const;
    bool flag(std::string_view key) const;
    const std::string& text(std::string_view key) const;
    const std::vector<int>& integers(std::string_view key) const;
    const Object& object(std::string_view key) const;
    const Array& array(std::string_view key) const;

    /// The order of the keys means nothing.
    bool operator==(const Object& other) const;

private:
    std::vector<Entry> entries_;
};

/// One value, whose C++ type is its type on the wire.
class Value {
public:
    /// An alternative's index is its type byte. The byte is signed, as the peer's is; a byte array holds raw
    /// bytes.
    using Variant =
        std::variant<std::monostate, bool, std::int8_t, std::int16_t, std::int32_t, std::int64_t, float,
                     double, std::string, std::vector<bool>, Bytes, std::vector<std::int16_t>,
                     std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<float>,
                     std::vector<double>, std::vector<std::string>, Array, Object>;

    /// The null value.
    Value() = default;
    /// An unsigned byte has no type: it would pass for a wider number.
    template <class T>
    Value(T value) requires(!std::same_as<T, Value> && !std::same_as<T, std::uint8_t>)
        : variant_(std::move(value)) {}

    const Variant& variant() const { return variant_; }
    /// Null unless it is a `T`.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&variant_);
    }
    /// A whole number of any width.
    std::optional<std::int64_t> number() const;

    bool operator==(const Value& other) const;

private:
    Variant variant_;
};

struct Entry {
    std::string key;
    Value value;
};

template <class T>
const T* Object::get(std::string_view key) const {
    const Value* value = find(key);
    return value ? value->as<T>() : nullptr;
}

} // namespace kit
