#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueMap = std::map<std::string, Value, std::less<>>;
using ValueList = std::vector<Value>;

/// What a property list holds. A value never changes, so copies share their lists and maps. Reading never
/// fails: scalars convert to each other, and what cannot be converted reads as zero or empty.
class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, List, Map };

    Value() = default;
    Value(bool value) : data_(value) {}
    Value(int value) : data_(std::int64_t{value}) {}
    Value(std::int64_t value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(ValueList value);
    Value(ValueMap value);

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }

    /// A text is true unless it is empty, "0" or "false".
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    /// The member of a map; a null value when there is none.
    const Value& operator[](std::string_view key) const;
    bool operator==(const Value& other) const;

private:
    using SharedList = std::shared_ptr<const ValueList>;
    using SharedMap = std::shared_ptr<const ValueMap>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, SharedList, SharedMap> data_;
};

/// The value under `key`; a null value when there is none.
const Value& valueAt(const ValueMap& map, std::string_view key);

} // namespace engine
