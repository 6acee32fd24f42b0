/*
 * Looks values up in a flat list of entries rather than a map. `find` is the base of every typed
 * getter: `get` narrows its result to one type, and `orEmpty` turns a missing result into a shared
 * empty value. So an absent key and a value of another type look the same to callers.
 */
#include "platform/kit/value.h"

#include <algorithm>
#include <utility>

namespace kit {
namespace {

template <class T>
const T& orEmpty(const T* value) {
    // Made once per `T` and never destroyed, so a reference handed out stays valid even during
    // program exit.
    static const auto* empty = new T();
    return value ? *value : *empty;
}

} // namespace

// Defaulted here because `Entry` is still incomplete inside the class.
Object::Object() = default;
Object::Object(std::initializer_list<Entry> entries) : entries_(entries) {}
Object::Object(const Object&) = default;
Object::Object(Object&&) noexcept = default;
Object& Object::operator=(const Object&) = default;
Object& Object::operator=(Object&&) noexcept = default;
Object::~Object() = default;

Object Object::of(std::vector<Entry> entries) {
    Object object;
    object.entries_ = std::move(entries);
    return object;
}

Object& Object::put(std::string_view key, Value value) {
    // Copies the key before erasing, since `key` may view the very entry that is about to go.
    Entry entry{std::string(key), std::move(value)};
    erase(entry.key);
    entries_.push_back(std::move(entry));
    return *this;
}

void Object::erase(std::string_view key) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.key == key; });
}

Object Object::takeObject(std::string_view key) {
    // The key itself stays, holding the moved-from object.
    auto* nested = const_cast<Object*>(get<Object>(key));
    return nested ? std::move(*nested) : Object();
}

const Value* Object::find(std::string_view key) const {
    // Searches from the back so that the later of two equal keys wins: with "a" as 1 and then 2,
    // it finds 2.
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(),
                                    [&](const Entry& entry) { return entry.key == key; });
    return found == entries_.rend() ? nullptr : &found->value;
}

std::int64_t Object::number(std::string_view key, std::int64_t fallback) const {
    return orEmpty(find(key)).number().value_or(fallback);
}

int Object::integer(std::string_view key, int fallback) const {
    const std::int64_t wide = number(key, fallback);
    // With a 32-bit `int`, 3000000000 gives the fallback instead of a wrapped number.
    return std::in_range<int>(wide) ? static_cast<int>(wide) : fallback;
}

bool Object::flag(std::string_view key) const {
    return orEmpty(get<bool>(key));
}

const std::string& Object::text(std::string_view key) const {
    return orEmpty(get<std::string>(key));
}

const std::vector<int>& Object::integers(std::string_view key) const {
    return orEmpty(get<std::vector<int>>(key));
}

const Object& Object::object(std::string_view key) const {
    return orEmpty(get<Object>(key));
}

const Array& Object::array(std::string_view key) const {
    return orEmpty(get<Array>(key));
}

bool Object::operator==(const Object& other) const {
    return entries_.size() == other.entries_.size() &&
           std::all_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
               const Value* theirs = other.find(entry.key);
               return theirs && *theirs == *find(entry.key);
           });
}

std::optional<std::int64_t> Value::number() const {
    return std::visit(
        []<class T>(const T& value) -> std::optional<std::int64_t> {
            // `bool` counts as integral in C++, so it is excluded by name; otherwise true would
            // read as 1.
            if constexpr (std::integral<T> && !std::same_as<T, bool>)
                return value;
            else
                return std::nullopt;
        },
        variant_);
}

bool Value::operator==(const Value& other) const {
    // Variants compare the alternative first, so a 32-bit 5 and a 64-bit 5 differ.
    return variant_ == other.variant_;
}

} // namespace kit
