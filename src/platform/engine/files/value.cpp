/*
 * Converts the scalar a `Value` holds to the type asked for, giving zero or empty text where there
 * is no conversion. The narrow getters clamp what the wide ones return, and lists and maps are
 * handed out by reference. `type()` is the index of the variant, so `Type` and the variant's
 * alternatives must keep the same order.
 */
#include "platform/engine/files/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// The number that the text starts with, or zero.
template <class Number>
Number leadingNumber(std::string_view text) {
    // `from_chars` takes neither leading spaces nor a plus. A text of nothing else becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    Number number = 0;
    // Leaves the zero in place when there is no number or it does not fit: " +12px" gives 12,
    // while twenty nines read as an integer give 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

template <class Narrow, class Wide>
Narrow clampTo(Wide number) {
    using Limits = std::numeric_limits<Narrow>;
    // Equality counts as too large because the greatest int64 rounds up to 2^63 as a double, which
    // no longer fits. For an int, 3000000000 becomes 2147483647.
    if (number >= static_cast<Wide>(Limits::max()))
        return Limits::max();
    if (number <= static_cast<Wide>(Limits::lowest()))
        return Limits::lowest();
    return static_cast<Narrow>(number);
}

} // namespace

Value::Value(ValueList value) : data_(std::make_shared<const ValueList>(std::move(value))) {}

Value::Value(ValueMap value) : data_(std::make_shared<const ValueMap>(std::move(value))) {}

bool Value::asBool() const {
    if (const auto* text = std::get_if<std::string>(&data_))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

int Value::asInt() const {
    return clampTo<int>(asInt64());
}

std::int64_t Value::asInt64() const {
    // Returned directly, as a double would lose digits beyond 2^53. The text "1e3" gives 1 here,
    // since integer parsing stops at the "e", but 1000 from `asDouble`.
    if (const auto* integer = std::get_if<std::int64_t>(&data_))
        return *integer;
    if (const auto* text = std::get_if<std::string>(&data_))
        return leadingNumber<std::int64_t>(*text);
    return clampTo<std::int64_t>(asDouble());
}

float Value::asFloat() const {
    return clampTo<float>(asDouble());
}

double Value::asDouble() const {
    // Texts such as "inf" and "nan" parse as numbers, so they need this as much as a stored real
    // does.
    const auto finite = [](double number) { return std::isfinite(number) ? number : 0; };
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(data_) ? 1 : 0;
    case Type::Integer:
        return static_cast<double>(std::get<std::int64_t>(data_));
    case Type::Real:
        return finite(std::get<double>(data_));
    case Type::String:
        return finite(leadingNumber<double>(std::get<std::string>(data_)));
    default:
        return 0;
    }
}

std::string Value::asString() const {
    switch (type()) {
    case Type::Bool:
        return asBool() ? "true" : "false";
    case Type::Integer:
        return std::to_string(asInt64());
    case Type::Real:
        return fmt::format("{}", asDouble());
    case Type::String:
        return std::get<std::string>(data_);
    default:
        return {};
    }
}

const ValueList& Value::asList() const {
    static const auto* none = new ValueList;
    const auto* list = std::get_if<SharedList>(&data_);
    // The pointer itself is null in a value that has been moved from, which then reads as empty.
    return list && *list ? **list : *none;
}

const ValueMap& Value::asMap() const {
    static const auto* none = new ValueMap;
    const auto* map = std::get_if<SharedMap>(&data_);
    return map && *map ? **map : *none;
}

// A missing key gives a null value, which can be indexed again, so a whole path needs no checks.
const Value& Value::operator[](std::string_view key) const {
    return valueAt(asMap(), key);
}

bool Value::operator==(const Value& other) const {
    if (type() != other.type())
        return false;
    // Compares the contents; the variant's own comparison would ask whether both share one list.
    if (type() == Type::List)
        return asList() == other.asList();
    if (type() == Type::Map)
        return asMap() == other.asMap();
    return data_ == other.data_;
}

const Value& valueAt(const ValueMap& map, std::string_view key) {
    static const auto* none = new Value;
    const auto entry = map.find(key);
    return entry != map.end() ? entry->second : *none;
}

} // namespace engine
