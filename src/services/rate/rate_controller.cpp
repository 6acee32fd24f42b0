/*
 * Counts starts in a small persistent store and decides when to ask for a rating. openApp raises
 * the count or arms the request, canShow reports whether it is armed, and init disarms it as the
 * popup is built. on_rate sets the flag that stops openApp from counting.
 */
#include "services/rate/rate_controller.h"

#include "app/preferences.h"
#include "ui/view.h"

namespace {

// These names are the stored format: under a changed name, earlier counts and the answer already
// given would not be found.
constexpr const char* storeName = "ratehandle";
constexpr const char* openKey = "open";
constexpr const char* limitKey = "limit";
constexpr const char* canShowKey = "canshow";
constexpr const char* shownKey = "shown";

/// Starts counted before the first request, and between the later ones.
constexpr int firstLimit = 3;
constexpr int laterLimit = 2;

// Returns a reference to the pointer, so store() can fill it while canShow() can look at it
// without opening anything.
Preferences*& opened() {
    static Preferences* kept = nullptr;
    return kept;
}

} // namespace

Preferences* RateController::store() {
    if (!opened())
        opened() = Preferences::create(storeName, false, false);
    return opened();
}

// With the limit at 3, starts one to three raise the count to 3 and the fourth arms the request,
// resets the count and sets the limit to 2. Starts five and six count again, and the seventh arms
// it.
void RateController::openApp() {
    Preferences* handle = store();
    int count = handle->getInt(openKey, 0);
    if (!handle->getBool(shownKey, false)) {
        if (count < handle->getInt(limitKey, firstLimit)) {
            ++count;
        } else {
            handle->putInt(limitKey, laterLimit);
            handle->putBool(canShowKey, true);
            count = 0;
        }
    }
    handle->putInt(openKey, count);
    handle->flush();
}

// Reads opened() and not store(), so asking never creates the store.
bool RateController::canShow() {
    return opened() && opened()->getBool(canShowKey, false);
}

bool RateController::init() {
    setView(ui::load("xml/rate.xml"));
    ui::onTap(this, "exit", &RateController::on_exit);
    ui::onTap(this, "rate", &RateController::on_rate);
    // Disarmed when built, not when closed: leaving by "exit" also waits for the next full count.
    store()->putBool(canShowKey, false);
    store()->flush();
    return true;
}

void RateController::on_exit() {
    ui::close(this);
}

void RateController::on_rate() {
    // Kept in memory alone, it would be lost if the run ended before the next start wrote the store.
    store()->putBool(shownKey, true);
    store()->flush();
}
