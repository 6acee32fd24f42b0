#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class connection_array;
class connection_object;

/// One value of a request or reply. Its type code follows from the C++ type that it was made of, so the two
/// cannot disagree. A number lies in the wrapper itself; anything larger is shared between its copies.
class connection_data_wrapper {
public:
    enum type {
        __INT__,
        __BOOL__,
        __SHORT__,
        __BYTE__,
        __LONG__,
        __DOUBLE__,
        __FLOAT__,
        __STRING__,
        __OBJECT__,
        __ARRAY__,
        __INT_ARRAY__,
        __BOOL_ARRAY__,
        __SHORT_ARRAY__,
        __BYTE_ARRAY__,
        __LONG_ARRAY__,
        __DOUBLE_ARRAY__,
        __FLOAT_ARRAY__,
        __STRING_ARRAY__,
    };

    template <class T>
    static connection_data_wrapper of(T value) {
        if constexpr (std::same_as<T, long long> && !std::same_as<T, std::int64_t>)
            return of<std::int64_t>(value);
        else if constexpr (std::convertible_to<T, std::string_view> && !std::same_as<T, std::string>)
            return of(std::string(value));
        else if constexpr (std::is_arithmetic_v<T>)
            return connection_data_wrapper(codeOf<T>(), value);
        else
            return connection_data_wrapper(codeOf<T>(), Shared(std::make_shared<T>(std::move(value))));
    }

    type getType() const { return type_; }

    /// Null unless the value is a `T`.
    template <class T>
    const T* as() const {
        if constexpr (std::is_arithmetic_v<T>)
            return std::get_if<T>(&value_);
        else
            return share<T>().get();
    }
    /// The same with a hold on it, for what is not a number.
    template <class T>
    std::shared_ptr<const T> share() const {
        return type_ == codeOf<T>() ? std::static_pointer_cast<const T>(std::get<Shared>(value_)) : nullptr;
    }

private:
    using Shared = std::shared_ptr<const void>;
    using Held =
        std::variant<std::int32_t, bool, std::int16_t, std::int8_t, std::int64_t, double, float, Shared>;

    connection_data_wrapper(type code, Held value) : value_(std::move(value)), type_(code) {}

    template <class T>
    static constexpr type codeOf() {
        // In the order of the codes.
        constexpr int code = indexOf<T, std::int32_t, bool, std::int16_t, std::int8_t, std::int64_t, double,
                                     float, std::string, connection_object, connection_array,
                                     std::vector<std::int32_t>, std::vector<bool>, std::vector<std::int16_t>,
                                     std::vector<std::uint8_t>, std::vector<std::int64_t>,
                                     std::vector<double>, std::vector<float>, std::vector<std::string>>();
        static_assert(code <= __STRING_ARRAY__, "The protocol has no such type: cast to int or std::int64_t");
        return static_cast<type>(code);
    }

    template <class T, class... Candidates>
    static constexpr int indexOf() {
        int index = 0;
        static_cast<void>(((std::same_as<T, Candidates> || (++index, false)) || ...));
        return index;
    }

    Held value_;
    type type_;
};
