/*
 * Keeps named secrets in the desktop's keyring through libsecret. Each entry carries two
 * attributes: the profile limits a search to this set of preferences, and the name becomes the key
 * of the returned map. Failed searches and writes are logged rather than passed to the caller. All
 * blocking calls share one cancellation object, through which another thread can make them give
 * up.
 */
#include "platform/device/keyring.h"

#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "platform/engine/system/lazy_library.h"

#include <libsecret/secret.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace device {
namespace {

constexpr const char* libsecret = "libsecret-1.so.0";
KAVREL5_LAZY(libsecret, g_cancellable_cancel);
KAVREL5_LAZY(libsecret, g_cancellable_new);
KAVREL5_LAZY(libsecret, g_error_free);
KAVREL5_LAZY(libsecret, g_hash_table_lookup);
KAVREL5_LAZY(libsecret, g_hash_table_unref);
KAVREL5_LAZY(libsecret, g_list_free_full);
KAVREL5_LAZY(libsecret, g_object_unref);
// GCC would warn that a function's type loses the mark which has its arguments end in a null.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-attributes"
KAVREL5_LAZY(libsecret, secret_password_clear_sync);
KAVREL5_LAZY(libsecret, secret_password_search_sync);
KAVREL5_LAZY(libsecret, secret_password_store_sync);
#pragma GCC diagnostic pop
KAVREL5_LAZY(libsecret, secret_retrievable_get_attributes);
KAVREL5_LAZY(libsecret, secret_retrievable_retrieve_secret_sync);
KAVREL5_LAZY(libsecret, secret_value_get_text);
KAVREL5_LAZY(libsecret, secret_value_unref);

/// "profile" is the writable directory, so that each set of preference files has its own passwords.
const SecretSchema schema{
    "vn.kavrel5.Password",
    SECRET_SCHEMA_NONE,
    {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Accepts an address in the environment or an existing socket file, such as /run/user/1000/bus
// when the runtime directory is /run/user/1000. Nothing is contacted, so a keyring may be created
// here and still fail at its first call.
bool hasMessageBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
           (runtime && access(fmt::format("{}/bus", runtime).c_str(), F_OK) == 0);
}

// Takes ownership of the error and frees it; null means that the call succeeded.
void report(GError* error) {
    if (!error)
        return;
    engine::log::info("The keyring is not available, so passwords last for this run only: {}",
                      error->message);
    g_error_free(error);
}

std::string nameOf(SecretRetrievable* item) {
    const std::unique_ptr<GHashTable, void (*)(GHashTable*)> attributes(
        secret_retrievable_get_attributes(item), g_hash_table_unref);
    const auto* name = static_cast<const char*>(g_hash_table_lookup(attributes.get(), "name"));
    // The name belongs to the attribute table, so it is copied into the returned string before the
    // table is released.
    return name ? name : "";
}

class SecretService : public Keyring {
public:
    std::map<std::string, std::string> readAll() override {
        // Without `SECRET_SEARCH_ALL` a search returns a single match. Unlocking may prompt the
        // player, which is why reading can block for long.
        constexpr int flags = SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS;
        GError* error = nullptr;
        // The attributes are name and value pairs closed by a null. Only the profile is given, so
        // entries of every name match.
        GList* items =
            secret_password_search_sync(&schema, static_cast<SecretSearchFlags>(flags), cancellable(), &error,
                                        "profile", profile_.c_str(), nullptr);
        report(error);
        std::map<std::string, std::string> secrets;
        for (const GList* link = items; link; link = link->next) {
            auto* item = static_cast<SecretRetrievable*>(link->data);
            // If two entries have the same name, the later one in the list wins.
            secrets[nameOf(item)] = secretOf(item);
        }
        // Frees the list together with the reference it holds on each item, so items must not be
        // used after this.
        g_list_free_full(items, g_object_unref);
        return secrets;
    }

    void write(const std::string& name, const std::string& secret) override {
        GError* error = nullptr;
        if (secret.empty()) {
            // Both attributes are needed: clearing by profile alone would match all of this
            // profile's secrets.
            secret_password_clear_sync(&schema, cancellable(), &error, "profile", profile_.c_str(), "name",
                                       name.c_str(), nullptr);
        } else {
            // An entry with the same attributes is updated rather than doubled. The text with the
            // prefix is only the label that keyring programs display.
            secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, ("Kavrel5 " + name).c_str(),
                                       secret.c_str(), cancellable(), &error, "profile", profile_.c_str(),
                                       "name", name.c_str(), nullptr);
        }
        report(error);
    }

    void cancel() override { g_cancellable_cancel(cancellable()); }

private:
    /// Made at the first call, so that the library is loaded on the caller's thread.
    GCancellable* cancellable() {
        // `cancel` may come from another thread while the first call is starting, and `call_once`
        // makes both use the same object. It is never reset, so a cancellation also ends later
        // calls.
        std::call_once(made_, [this] { cancellable_ = {g_cancellable_new(), g_object_unref}; });
        return cancellable_.get();
    }

    std::string secretOf(SecretRetrievable* item) {
        // No error is collected here, so a secret that cannot be retrieved reads as the empty
        // text.
        const std::unique_ptr<SecretValue, void (*)(void*)> value(
            secret_retrievable_retrieve_secret_sync(item, cancellable(), nullptr), secret_value_unref);
        const char* text = value ? secret_value_get_text(value.get()) : nullptr;
        return text ? text : "";
    }

    // Fixed at construction, so a later change of the writable directory does not move this object
    // to another profile.
    const std::string profile_ = engine::files::writableDirectory();
    std::once_flag made_;
    std::unique_ptr<GCancellable, void (*)(void*)> cancellable_{nullptr, nullptr};
};

} // namespace

std::unique_ptr<Keyring> desktopKeyring() {
    return hasMessageBus() ? std::make_unique<SecretService>() : nullptr;
}

} // namespace device
