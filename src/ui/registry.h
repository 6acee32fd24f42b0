#pragma once

#include "platform/engine/core/object.h"

#include <map>
#include <string>
#include <string_view>

namespace ui {

/// Holds objects under names. The first object to claim a name keeps it.
template <class T>
class Registry {
public:
    /// Null for a missing name.
    T* at(std::string_view name) const {
        const auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : found->second.watched.get();
    }
    bool contains(std::string_view name) const { return at(name) != nullptr; }
    size_t size() const { return entries_.size(); }

    void insert(std::string_view name, T* object) { entries_.emplace(name, Entry{object, object}); }
    void erase(std::string_view name) { entries_.erase(std::string(name)); }

    /// Keeps the object's names but lets go of it: for the object that owns this registry.
    void stopHolding(const T* object) {
        for (auto& [name, entry] : entries_) {
            if (entry.held == object)
                entry.held = nullptr;
        }
    }

private:
    struct Entry {
        engine::Weak<T> watched;
        engine::Ptr<T> held;
    };

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace ui
