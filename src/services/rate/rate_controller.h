#pragma once

#include "services/popup.h"

class Preferences;

/// Asks the player to rate the game. Each start of the client counts; after a few the request is armed, and
/// the next lobby shows it, which disarms it. Once the player has pressed rate, nothing counts any more.
/// The counts live in the store "ratehandle", opened on first use and kept for the run.
class RateController : public services::Popup {
public:
    /// Counts one start.
    static void openApp();
    /// Whether the request is armed; false until this run has opened the store.
    static bool canShow();

    /// Disarms the request.
    bool init() override;

    void on_exit();
    /// Ends the counting for good, at once. The popup stays.
    void on_rate();

private:
    static Preferences* store();
};
