#pragma once

#include "table/common_game_card_controller.h"

#include <string>

class MiniPokerModel;

namespace minipoker {
/// A text of the machine's string table.
std::string getStringByKey(std::string_view key);
} // namespace minipoker

/// What the mini poker's three panels share: one layout over the machine, and a close button that closes
/// the panel as soon as it is touched.
class MiniPokerPanel : public CommonGameCardController {
public:
    explicit MiniPokerPanel(const char* layout) : layout_(layout) {}
    bool init() override;

protected:
    /// A label's first text, and with `relayout` its parent laid out again.
    void updateText(std::string_view key, std::string_view text, bool relayout = false);
    void updateText(engine::Node* row, std::string_view key, std::string_view text);

private:
    const char* layout_;
};

/// The pay table: the rules, and what each coin level pays for each hand.
class MiniPokerHelpController : public MiniPokerPanel {
public:
    MiniPokerHelpController() : MiniPokerPanel("xml/game/minipoker/help.xml") {}
    static MiniPokerHelpController* create();
    bool init() override;
    /// Fills the pay table, when the model has the coin levels and the factors.
    void setModel(const MiniPokerModel& model);
    static std::string getSetName(int type);
};

/// The history panel, which shows its layout as it stands.
class MiniPokerHistoryController : public MiniPokerPanel {
public:
    MiniPokerHistoryController() : MiniPokerPanel("xml/game/minipoker/history.xml") {}
    static MiniPokerHistoryController* create();
};

/// The jackpot winners, asked for when the panel opens and again whenever somebody wins one.
class MiniPokerTopController : public MiniPokerPanel {
public:
    static constexpr float requestDelay = 0.5f;

    MiniPokerTopController() : MiniPokerPanel("xml/game/minipoker/top.xml") {}
    static MiniPokerTopController* create();
    bool init() override;
    void onLinked() override;
    void requestLogJackpot();

private:
    void onResponseLogJackpot(const connection_object& reply);
};
