#pragma once

#include "net/connection_data_wrapper.h"

#include <initializer_list>

/// The parameters of a request or reply: typed values by key. Copies share their values.
///
///     connection_object bet{{extparamskey::__SEAT__, 2}, {extparamskey::__MONEY__, std::int64_t{500}}};
///
/// A getter never throws and never gives null: for an absent key or a value of another type it logs a
/// warning and gives zero or an empty value. Ask `containsKey` first where the server may omit a key. What a
/// getter points to lives as long as the entry, so `for (int card : *reply.getIntArray(key))` is safe.
class connection_object {
public:
    struct Entry {
        Entry(std::string_view key, connection_data_wrapper value) : key(key), value(std::move(value)) {}
        template <class T>
        Entry(std::string_view key, T value) : Entry(key, connection_data_wrapper::of(std::move(value))) {}

        std::string key;
        connection_data_wrapper value;
    };
    /// An object has few keys and a reply may have thousands of objects, so a list beats a hash table.
    using Entries = std::vector<Entry>;

    connection_object();
    connection_object(std::initializer_list<Entry> entries);
    /// An object with entries of its own. Of two with one key, the later counts.
    static connection_object of(Entries entries);
    // No moves: an object that was moved from would have no entries to share.
    connection_object(const connection_object&) = default;
    connection_object& operator=(const connection_object&) = default;

    bool containsKey(const std::string& key) const { return find(key) != nullptr; }
    const Entries& entries() const { return *entries_; }

    /// Replaces what the key held. The type on the wire is that of `value`: money goes as `std::int64_t`.
    template <class T>
    void put(const std::string& key, T value) {
        replace({key, std::move(value)});
    }
    /// The same, with a whole number widened or narrowed to `__LONG__` or `__INT__`.
    template <class T>
    void put(const std::string& key, T value, [[maybe_unused]] connection_data_wrapper::type code) {
        if constexpr (std::integral<T>) {
            if (code == connection_data_wrapper::__LONG__)
                return put(key, static_cast<std::int64_t>(value));
            if (code == connection_data_wrapper::__INT__)
                return put(key, static_cast<int>(value));
        }
        put(key, std::move(value));
    }
    /// Makes the value of `from`, if there is one, that of `to` as well.
    void copyEntry(const std::string& from, const std::string& to) {
        if (const connection_data_wrapper* value = find(from))
            replace({to, *value});
    }
    void putInt(const std::string& key, int value) { put(key, value); }
    void putString(const std::string& key, std::string value) { put(key, std::move(value)); }

    /// These three read a whole number of any width, or a bool. `getInt` clamps what does not fit.
    int getInt(const std::string& key) const;
    std::int64_t getLong(const std::string& key) const;
    /// A sum of money: a whole number within `mostMoney` either way, so that adding or taking away a few
    /// others cannot overflow, whatever a damaged reply says.
    std::int64_t getMoney(const std::string& key) const;
    /// Far more than the hall's whole money, and far less than the widest number.
    static constexpr std::int64_t mostMoney = 1'000'000'000'000'000;
    bool getBool(const std::string& key) const;

    std::shared_ptr<const std::string> getString(const std::string& key) const;
    std::shared_ptr<const std::vector<int>> getIntArray(const std::string& key) const;
    std::shared_ptr<const std::vector<std::int64_t>> getLongArray(const std::string& key) const;
    /// A list of sums of money, each as `getMoney` reads it.
    std::vector<std::int64_t> getMoneyArray(const std::string& key) const;
    std::shared_ptr<const std::vector<float>> getFloatArray(const std::string& key) const;
    std::shared_ptr<const connection_object> getObject(const std::string& key) const;
    std::shared_ptr<const connection_array> getArray(const std::string& key) const;
    /// The objects of an array: `for (const auto& player : reply.getObjects(key))`.
    std::vector<connection_object> getObjects(const std::string& key) const;

    /// For the keys that the server may omit: an absent one silently gives the fallback.
    int intOr(const std::string& key, int fallback) const {
        return containsKey(key) ? getInt(key) : fallback;
    }
    bool boolOr(const std::string& key, bool fallback) const {
        return containsKey(key) ? getBool(key) : fallback;
    }
    std::string textOr(const std::string& key, const std::string& fallback) const {
        return containsKey(key) ? *getString(key) : fallback;
    }
    /// A sum of money as `getMoney` reads it.
    std::int64_t moneyOr(const std::string& key, std::int64_t fallback) const {
        return containsKey(key) ? getMoney(key) : fallback;
    }
    /// The first of `keys` that the object lacks, or null when it has them all, for a reply that is of no
    /// use without any of them.
    const char* missingKey(std::initializer_list<const char*> keys) const;

    /// Prints nothing, since parameters may hold passwords.
    void Dump() const {}

private:
    void replace(Entry entry);
    const connection_data_wrapper* find(const std::string& key) const;

    std::shared_ptr<Entries> entries_;
};

/// A list of values, which may differ in type. Its getters fail as those of `connection_object` do.
class connection_array : public std::vector<connection_data_wrapper> {
public:
    std::shared_ptr<const connection_object> getObject(size_t index) const;
    std::shared_ptr<const std::vector<int>> getIntArray(size_t index) const;
    /// The elements that are objects; any other is skipped with a warning.
    std::vector<connection_object> objects() const;

    void pushObject(const connection_object& object) { put(object); }
    template <class T>
    void put(T value) {
        push_back(connection_data_wrapper::of(std::move(value)));
    }
    void put(const connection_object& object, connection_data_wrapper::type) { put(object); }

private:
    const connection_data_wrapper* find(size_t index) const;
};
