/*
 * Implements the navigation interface with concrete controllers, so that callers can open screens
 * without knowing their classes. The object keeps no state: a call that needs a place in the
 * controller tree is given a controller to start from. Functions that take `current` or `roomList`
 * put another screen in its place, while those that take an `owner` hang something on it and leave
 * it open.
 */
#pragma once

#include "app/navigation.h"

/// The screens that this build has, behind the seams of `app/navigation.h`. The start installs them.
class ShellScreens : public navigation::Screens {
public:
    void toast(const std::string& text, float seconds) override;
    void withdrawToast(const std::string& text) override;
    // The returned dialog is already attached to `owner`.
    Controller* openMessage(Controller* owner, const std::string& text, std::function<void()> onOk) override;

    // Also drops the login bonuses, which the other screen changes leave alone.
    void showAccountChooser(Controller* current) override;
    void showLobby(Controller* current) override;
    void showSlotChooser(Controller* current) override;
    // `tableList` may be null; the list then opens without being filled from it. It is used only
    // for games outside the coin-and-chip list.
    void showRoomList(Controller* current, const game_model::GameType* game,
                      const connection_object* tableList) override;
    /// The table factory.
    void showTable(Controller* roomList, const game_model::GameType* game, const game_model::Table& listed,
                   int roomId, navigation::RoomList from) override;
    // Has an effect only for a game whose table has been opened before in this run. A null `game`
    // is accepted.
    void prepareTable(const game_model::GameType* game) override;

    // `table` may also be the panel that lies over a table.
    void openInvitation(Controller* table, int roomId) override;
    // An `owner` that is a card table gets the popup over its whole screen; for others it is a
    // normal popup.
    void openProfile(Controller* owner, const std::string& account, const std::string& nickName,
                     const std::string& avatar, bool isOwnAccount) override;
    /// The desktop's picture chooser, a sheet over everything in `root`.
    static void addPictureChooser(Controller* root);

    void openSettingsMenu(Controller* owner) override;
    void openSettings(Controller* owner) override;
    void openHelp(Controller* owner) override;
    void openRatingRequest(Controller* owner) override;
    void openPrivacyPolicy(Controller* owner) override;
    void openEventPage(Controller* owner) override;
    void openFreeCoinPage(Controller* owner) override;
    void openVipPage(Controller* owner) override;
    void openStore(Controller* owner) override;
    void openPrizeExchange(Controller* owner) override;
    void openPaymentDialog(Controller* owner) override;
    /// And the sheet in which the desktop's purchase kit asks the player.
    void addPurchaseController(Controller* root) override;
    void openMail(Controller* owner) override;
    // `mayRecharge` is handed on to the older mail controller; openMail uses the newer one and has
    // no such choice.
    void openClassicMail(Controller* owner, bool mayRecharge) override;
    void addMailButton(Controller* owner, engine::Node* view) override;
    void openRanking(Controller* owner) override;
    void addRankingStrip(Controller* owner, engine::Node* view) override;
    // Opens nothing when no popup can be made from the message; the same holds for the weekly
    // bonus.
    void openLuckyWheel(Controller* root, const connection_object& dailyBonus) override;
    void openWeeklyBonus(Controller* root, const connection_object& weeklyBonus) override;
    bool isBonusOpen(const Controller* root) override;

    // May be null, so the asker must check before reading.
    std::shared_ptr<const connection_array> jackpotList(Controller* asker) override;
    /// At a table the banner lies over the whole screen.
    void addJackpotBanner(Controller* owner, bool atTable) override;
};
