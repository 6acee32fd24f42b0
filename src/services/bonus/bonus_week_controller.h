#pragma once

#include "net/connection_object.h"
#include "screens/core/listening_controller.h"

/// The weekly login bonus: a board for each day of the series with its coins and chips, the days before
/// today received, today's lit and sparkling, the later ones still to come. It shows what the server sent,
/// and neither sends nor heeds anything.
class BonusWeekController : public ListeningController {
public:
    /// The parameters of "number_day_login_bonus".
    static BonusWeekController* create(const connection_object& bonus);
    using ListeningController::init;
    virtual bool init(const connection_object& bonus);

    void on_exit();

private:
    void addDay(int day, int today, const connection_object& bonus);
};
