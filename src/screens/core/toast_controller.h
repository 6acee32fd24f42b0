#pragma once

#include "app/controller.h"

#include <string>

/// A short message that fades in and out over everything else.
class ToastController : public Controller {
public:
    /// What input checks and refusals use.
    static constexpr float usualSeconds = 2;

    /// The shared toast, which the root screen shows.
    static ToastController* getInstance();
    /// A toast of the caller's own.
    static ToastController* create(bool initialise);

    bool init() override;

    /// Replaces the message that is showing. A blank text is ignored.
    void toast(const std::string& text, float seconds = usualSeconds);
};
