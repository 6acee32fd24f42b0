/*
 * Translates parameters between the kit's values and the connector's wrapped ones. On the way in,
 * `convertSMFObject`, `convertSMFArray` and `convert` call one another, so nested containers are
 * followed to their full depth. On the way out, `toKitObject` works on one level and copies an
 * entry when its type is on a fixed list.
 */
#include "net/connector/conversion.h"

namespace {

/// Nothing for the null value.
std::optional<connection_data_wrapper> convert(const kit::Value& value) {
    // The branch is picked at compile time for each alternative the value can hold, and the two
    // containers recurse before they are wrapped.
    return std::visit(
        []<class T>(const T& held) -> std::optional<connection_data_wrapper> {
            if constexpr (std::same_as<T, std::monostate>)
                return std::nullopt;
            else if constexpr (std::same_as<T, kit::Object>)
                return connection_data_wrapper::of(convertSMFObject(held));
            else if constexpr (std::same_as<T, kit::Array>)
                return connection_data_wrapper::of(convertSMFArray(held));
            else
                return connection_data_wrapper::of(held);
        },
        value.variant());
}

/// Appends the value if it is one of `Types`.
template <class... Types>
void appendIfOneOf(std::vector<kit::Entry>& entries, const std::string& key,
                   const connection_data_wrapper& value) {
    // The test asks whether the type matched, not what the value is, so a stored `false` or 0 is
    // still appended.
    const auto append = [&](const auto& held) {
        if (held)
            entries.push_back({key, *held});
    };
    (append(value.as<Types>()), ...);
}

} // namespace

connection_object convertSMFObject(const kit::Object& object) {
    connection_object::Entries entries;
    entries.reserve(object.entries().size());
    for (const auto& [key, value] : object.entries()) {
        if (auto converted = convert(value))
            entries.emplace_back(key, std::move(*converted));
    }
    return connection_object::of(std::move(entries));
}

connection_array convertSMFArray(const kit::Array& array) {
    connection_array values;
    values.reserve(array.size());
    // A dropped null closes the gap: [1, null, 3] becomes [1, 3], so positions may differ from the
    // server's.
    for (const kit::Value& value : array) {
        if (auto converted = convert(value))
            values.push_back(std::move(*converted));
    }
    return values;
}

kit::Object toKitObject(const connection_object& params) {
    using std::vector;
    std::vector<kit::Entry> entries;
    for (const auto& [key, value] : params.entries()) {
        // A value of a type that is not listed here is skipped without a warning.
        appendIfOneOf<bool, std::int8_t, std::int16_t, std::int32_t, std::int64_t, float, double, std::string,
                      vector<bool>, kit::Bytes, vector<std::int16_t>, vector<std::int32_t>,
                      vector<std::int64_t>, vector<float>, vector<double>, vector<std::string>>(entries, key,
                                                                                                value);
    }
    return kit::Object::of(std::move(entries));
}
