/*
 * Finds values by key or by position and turns them into what the caller asked for. A lookup
 * yields a pointer into the stored list, or null. Whole numbers are then converted to one width
 * and narrowed by range, while strings, arrays and objects are handed out as shared holds on the
 * stored value. Every write to an object goes through one list that its copies share, so a change
 * made through one copy shows in the others.
 */
#include "net/connection_object.h"

#include "platform/engine/core/log.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

void warnUnreadable(const connection_data_wrapper* found, const auto& place) {
    if (found)
        engine::log::warning("The parameter \"{}\" has the unexpected type {}", place, int{found->getType()});
    else
        engine::log::warning("The parameter \"{}\" is missing", place);
}

/// Outlives the getter's result, as a real entry would. It is emptied each time, because a copy of an empty
/// object shares its entries and may have been filled since.
template <class T>
std::shared_ptr<const T> emptyValue() {
    // One instance per type and thread, so threads never reset each other's. For a
    // `connection_object` the assignment below brings a new entry list, and earlier copies keep
    // the old one.
    thread_local const auto empty = std::make_shared<T>();
    *empty = T();
    return empty;
}

template <class T>
std::shared_ptr<const T> read(const connection_data_wrapper* found, const auto& place) {
    // `share` gives null for a value of another type, so a missing and a mistyped entry take the
    // same way out.
    if (auto value = found ? found->share<T>() : nullptr)
        return value;
    warnUnreadable(found, place);
    return emptyValue<T>();
}

// The switch settles the type before `as` is dereferenced, so that pointer is never null. A
// `double` or `float` counts as unreadable and is not rounded.
std::optional<std::int64_t> wholeNumber(const connection_data_wrapper& value) {
    switch (value.getType()) {
    case connection_data_wrapper::__INT__:
        return *value.as<std::int32_t>();
    case connection_data_wrapper::__LONG__:
        return *value.as<std::int64_t>();
    case connection_data_wrapper::__SHORT__:
        return *value.as<std::int16_t>();
    case connection_data_wrapper::__BYTE__:
        return *value.as<std::int8_t>();
    case connection_data_wrapper::__BOOL__:
        return *value.as<bool>();
    default:
        return std::nullopt;
    }
}

} // namespace

// The list is allocated even for an empty object, because the other methods dereference `entries_`
// without a check.
connection_object::connection_object() : entries_(std::make_shared<Entries>()) {}

// A repeated key keeps its last value, at its last place: a=1, b=2, a=3 leaves b=2, a=3.
connection_object::connection_object(std::initializer_list<Entry> entries) : connection_object() {
    for (const Entry& entry : entries)
        replace(entry);
}

// Duplicates stay in the list here, and `entries()` shows them all.
connection_object connection_object::of(Entries entries) {
    connection_object object;
    *object.entries_ = std::move(entries);
    return object;
}

// A stored 3000000000 comes back as 2147483647 instead of wrapping to a negative number.
int connection_object::getInt(const std::string& key) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(getLong(key), Limits::min(), Limits::max()));
}

std::int64_t connection_object::getLong(const std::string& key) const {
    const connection_data_wrapper* found = find(key);
    if (const auto number = found ? wholeNumber(*found) : std::nullopt)
        return *number;
    warnUnreadable(found, key);
    return 0;
}

std::int64_t connection_object::getMoney(const std::string& key) const {
    return std::clamp(getLong(key), -mostMoney, mostMoney);
}

bool connection_object::getBool(const std::string& key) const {
    return getLong(key) != 0;
}

std::shared_ptr<const std::string> connection_object::getString(const std::string& key) const {
    return read<std::string>(find(key), key);
}

std::shared_ptr<const std::vector<int>> connection_object::getIntArray(const std::string& key) const {
    return read<std::vector<int>>(find(key), key);
}

std::shared_ptr<const std::vector<std::int64_t>>
connection_object::getLongArray(const std::string& key) const {
    return read<std::vector<std::int64_t>>(find(key), key);
}

std::vector<std::int64_t> connection_object::getMoneyArray(const std::string& key) const {
    // A copy, since the stored array is const and may be shared with other holders.
    std::vector<std::int64_t> sums = *getLongArray(key);
    for (std::int64_t& sum : sums)
        sum = std::clamp(sum, -mostMoney, mostMoney);
    return sums;
}

std::shared_ptr<const std::vector<float>> connection_object::getFloatArray(const std::string& key) const {
    return read<std::vector<float>>(find(key), key);
}

std::shared_ptr<const connection_object> connection_object::getObject(const std::string& key) const {
    return read<connection_object>(find(key), key);
}

std::shared_ptr<const connection_array> connection_object::getArray(const std::string& key) const {
    return read<connection_array>(find(key), key);
}

std::vector<connection_object> connection_object::getObjects(const std::string& key) const {
    return getArray(key)->objects();
}

// Taking the entry by value matters to `copyEntry`: its source lies in this same list, and the
// erasure may move or destroy it.
void connection_object::replace(Entry entry) {
    std::erase_if(*entries_, [&](const Entry& held) { return held.key == entry.key; });
    entries_->push_back(std::move(entry));
}

// Checks presence only, so a key with a value of the wrong type counts as there.
const char* connection_object::missingKey(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) {
        if (!containsKey(key))
            return key;
    }
    return nullptr;
}

// Searches from the back so that the later of two equal keys wins. The pointer holds only until
// the next `replace`, which may shift or reallocate the list.
const connection_data_wrapper* connection_object::find(const std::string& key) const {
    const auto found = std::find_if(entries_->rbegin(), entries_->rend(),
                                    [&](const Entry& entry) { return entry.key == key; });
    return found == entries_->rend() ? nullptr : &found->value;
}

std::shared_ptr<const connection_object> connection_array::getObject(size_t index) const {
    return read<connection_object>(find(index), index);
}

std::shared_ptr<const std::vector<int>> connection_array::getIntArray(size_t index) const {
    return read<std::vector<int>>(find(index), index);
}

// Order is kept but positions may shift: if element 1 of three is a number, element 2 becomes
// index 1 of the result. Each object returned shares its entries with the one in the list.
std::vector<connection_object> connection_array::objects() const {
    std::vector<connection_object> found;
    found.reserve(size());
    for (const auto& element : *this) {
        if (const auto* object = element.as<connection_object>())
            found.push_back(*object);
    }
    if (found.size() != size())
        engine::log::warning("{} elements of a list are not objects", size() - found.size());
    return found;
}

// An index past the end gives null, which the getters report like a missing key.
const connection_data_wrapper* connection_array::find(size_t index) const {
    return index < size() ? &(*this)[index] : nullptr;
}
