#pragma once

#include "net/connection_object.h"
#include "screens/core/listening_controller.h"

#include <vector>

/// The daily bonus as a lucky wheel. The server has chosen the prize already: the wheel spins for a few
/// seconds onto the first segment that holds it (the first segment when none does), the segment lights up,
/// the wheel moves aside and a notice tells the prize. Everything runs from `init`; the player may close it
/// at any moment. It neither sends nor heeds anything.
class LuckyWheelController : public ListeningController {
public:
    struct Prize {
        int amount = 0;
        /// 1 for coins, anything else for free chips.
        int type = 0;
        bool operator==(const Prize&) const = default;
    };

    /// The parameters of "daily_bonus".
    static LuckyWheelController* create(const connection_object& bonus);
    using ListeningController::init;
    virtual bool init(const connection_object& bonus);

    void on_exit();

    /// The segment that the wheel stops on.
    static int wonIndex(const std::vector<Prize>& segments, const Prize& prize);

private:
    void spin(int won);
    void lightResult(float at);
    void reveal();
    void showNotice();
    void buildSegments();

    std::vector<Prize> segments_;
    Prize prize_;
};
