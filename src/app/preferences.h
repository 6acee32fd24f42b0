#pragma once

#include "platform/engine/core/object.h"
#include "platform/engine/files/value.h"

#include <optional>
#include <string>

/// Small values that outlast the run, in a property-list file. The text under the key "password" is kept in
/// the protected store instead, and never reaches the file. Main thread only.
class Preferences : public engine::Object {
public:
    /// `name` is a file in the writable directory unless `isAbsolutePath`. Without `autorelease` the caller
    /// owns the only reference.
    static Preferences* create(const std::string& name, bool isAbsolutePath, bool autorelease);

    Preferences(std::string name, std::string path);

    // A missing key takes the default, in memory.
    bool getBool(const std::string& key, bool defaultValue);
    int getInt(const std::string& key, int defaultValue);
    std::string getString(const std::string& key, const std::string& defaultValue);

    void putBool(const std::string& key, bool value);
    void putInt(const std::string& key, int value);
    void putString(const std::string& key, const std::string& value);

    /// Replaces the file in one step. Nothing is stored before this.
    void flush();

private:
    const engine::Value& get(const std::string& key, engine::Value defaultValue);
    std::string passwordName() const;

    std::string name_;
    std::string path_;
    engine::ValueMap values_;
    std::optional<std::string> newPassword_;
};
