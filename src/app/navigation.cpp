/*
 * Lets lower code open screens without knowing the classes behind them. Each free function passes
 * its arguments to the Screens object that screens() returns: the installed one, or a plain
 * Screens before that. The member functions in the second half are the defaults, which report the
 * screen through absent() or quietly do nothing. An installed class replaces those it can serve,
 * and the rest keep their default.
 */
#include "app/navigation.h"

#include "app/absent.h"

namespace navigation {
namespace {

std::unique_ptr<Screens>& current() {
    // The holder is never deleted, so installed screens are not destroyed at exit and calls made
    // during shutdown still find them.
    static auto* screens = new std::unique_ptr<Screens>;
    return *screens;
}

/// Until the shell has installed its screens, every way leads to a screen that this build does not have.
Screens& screens() {
    static Screens none;
    // Chosen anew on each call, so nothing has to be refreshed after install(). A reference kept
    // from an earlier call would go on leading to the old object.
    return current() ? *current() : none;
}

} // namespace

void install(std::unique_ptr<Screens> screens) {
    // Destroys the screens installed before, so pointers taken from installed() become invalid.
    // Passing null brings the defaults back. The parameter hides the function screens() here,
    // which is why current() is used.
    current() = std::move(screens);
}

Screens* installed() {
    // Gives null before install(), unlike screens(), which falls back to the defaults.
    return current().get();
}

// The ways, as lower code calls them

void toast(const std::string& text, float seconds) {
    screens().toast(text, seconds);
}

void withdrawToast(const std::string& text) {
    screens().withdrawToast(text);
}

Controller* openMessage(Controller* owner, const std::string& text, std::function<void()> onOk) {
    // The callback is moved on, so onOk must not be used here after this call.
    return screens().openMessage(owner, text, std::move(onOk));
}

void showAccountChooser(Controller* current) {
    // The parameter hides the function current(), as in the other ways that take the present
    // screen; screens() is not affected.
    screens().showAccountChooser(current);
}

void showLobby(Controller* current) {
    screens().showLobby(current);
}

void showSlotChooser(Controller* current) {
    screens().showSlotChooser(current);
}

void showRoomList(Controller* current, const game_model::GameType* game, const connection_object* tableList) {
    // A null tableList is passed on as it is, so the receiving screens decide what it means.
    screens().showRoomList(current, game, tableList);
}

void showTable(Controller* current, const game_model::GameType* game, const game_model::Table& listed,
               int roomId, RoomList from) {
    screens().showTable(current, game, listed, roomId, from);
}

void prepareTable(const game_model::GameType* game) {
    screens().prepareTable(game);
}

void openInvitation(Controller* table, int roomId) {
    screens().openInvitation(table, roomId);
}

void openProfile(Controller* owner, const std::string& account, const std::string& nickName,
                 const std::string& avatar, bool isOwnAccount) {
    screens().openProfile(owner, account, nickName, avatar, isOwnAccount);
}

void openPrivacyPolicy(Controller* owner) {
    screens().openPrivacyPolicy(owner);
}

void openSettingsMenu(Controller* owner) {
    screens().openSettingsMenu(owner);
}

void openSettings(Controller* owner) {
    screens().openSettings(owner);
}

void openHelp(Controller* owner) {
    screens().openHelp(owner);
}

void openMail(Controller* owner) {
    screens().openMail(owner);
}

void openClassicMail(Controller* owner, bool mayRecharge) {
    screens().openClassicMail(owner, mayRecharge);
}

void openVipPage(Controller* owner) {
    screens().openVipPage(owner);
}

void openEventPage(Controller* owner) {
    screens().openEventPage(owner);
}

void openFreeCoinPage(Controller* owner) {
    screens().openFreeCoinPage(owner);
}

void openStore(Controller* owner) {
    screens().openStore(owner);
}

void openPaymentDialog(Controller* owner) {
    screens().openPaymentDialog(owner);
}

void openPrizeExchange(Controller* owner) {
    screens().openPrizeExchange(owner);
}

void openRanking(Controller* owner) {
    screens().openRanking(owner);
}

void openRatingRequest(Controller* owner) {
    screens().openRatingRequest(owner);
}

void addRankingStrip(Controller* owner, engine::Node* view) {
    screens().addRankingStrip(owner, view);
}

void addMailButton(Controller* owner, engine::Node* view) {
    screens().addMailButton(owner, view);
}

void addPurchaseController(Controller* root) {
    screens().addPurchaseController(root);
}

void openLuckyWheel(Controller* root, const connection_object& dailyBonus) {
    // The bonus is passed by reference, so an implementation that needs it after returning has to
    // keep a copy.
    screens().openLuckyWheel(root, dailyBonus);
}

void openWeeklyBonus(Controller* root, const connection_object& weeklyBonus) {
    screens().openWeeklyBonus(root, weeklyBonus);
}

bool isBonusOpen(const Controller* root) {
    return screens().isBonusOpen(root);
}

std::shared_ptr<const connection_array> jackpotList(Controller* asker) {
    // The caller gets a share in the list, which stays alive as long as the caller holds it.
    return screens().jackpotList(asker);
}

void addJackpotBanner(Controller* owner, bool atTable) {
    screens().addJackpotBanner(owner, atTable);
}

// What a build without the screen does

void Screens::toast(const std::string&, float) {
    absent("toast");
}

// Silent, because the default toast() puts nothing on the screen that could be withdrawn.
void Screens::withdrawToast(const std::string&) {}

Controller* Screens::openMessage(Controller*, const std::string&, std::function<void()>) {
    // The callback is dropped without being called, so a caller must not count on onOk to
    // continue, and must expect null instead of a dialog.
    absent("message dialog");
    return nullptr;
}

void Screens::showAccountChooser(Controller*) {
    absent("account chooser");
}

void Screens::showLobby(Controller*) {
    // The current screen is left alone, so the player stays where they were. The same holds for
    // the other defaults that would change the screen.
    absent("lobby");
}

void Screens::showSlotChooser(Controller*) {
    absent("slot-machine chooser");
}

void Screens::showRoomList(Controller*, const game_model::GameType*, const connection_object*) {
    absent("room list");
}

void Screens::showTable(Controller*, const game_model::GameType*, const game_model::Table&, int, RoomList) {
    // Neither the listed table nor the room id is used, so this default joins and leaves no room.
    absent("table factory");
}

// Reports nothing, since preparing shows nothing by itself; showTable() makes the report when the
// table is really opened.
void Screens::prepareTable(const game_model::GameType*) {}

void Screens::openInvitation(Controller*, int) {
    absent("invitation list");
}

void Screens::openProfile(Controller*, const std::string&, const std::string&, const std::string&, bool) {
    absent("player profile");
}

void Screens::openPrivacyPolicy(Controller*) {
    absent("privacy policy");
}

void Screens::openSettingsMenu(Controller*) {
    absent("settings menu");
}

void Screens::openSettings(Controller*) {
    // Named differently from the "settings menu" of openSettingsMenu(), so that the log tells the
    // two apart; the two mail defaults differ in the same way.
    absent("settings popup");
}

void Screens::openHelp(Controller*) {
    absent("help popup");
}

void Screens::openMail(Controller*) {
    absent("mail popup");
}

void Screens::openClassicMail(Controller*, bool) {
    absent("mail screen");
}

void Screens::openVipPage(Controller*) {
    absent("VIP page");
}

void Screens::openEventPage(Controller*) {
    absent("event page");
}

void Screens::openFreeCoinPage(Controller*) {
    absent("free-coin page");
}

void Screens::openStore(Controller*) {
    absent("store");
}

void Screens::openPaymentDialog(Controller*) {
    absent("older payment dialog");
}

void Screens::openPrizeExchange(Controller*) {
    absent("prize exchange");
}

void Screens::openRanking(Controller*) {
    absent("ranking popup");
}

void Screens::openRatingRequest(Controller*) {
    absent("rating request");
}

void Screens::addRankingStrip(Controller*, engine::Node*) {
    absent("ranking strip");
}

void Screens::addMailButton(Controller*, engine::Node*) {
    absent("mail button");
}

void Screens::addPurchaseController(Controller*) {
    // Adds no controller to root, so code that later looks for one there must cope with finding
    // none.
    absent("in-app purchase");
}

void Screens::openLuckyWheel(Controller*, const connection_object&) {
    absent("lucky wheel");
}

void Screens::openWeeklyBonus(Controller*, const connection_object&) {
    absent("weekly bonus");
}

bool Screens::isBonusOpen(const Controller*) {
    // Matches the two bonus defaults above, which open nothing. Code that waits for a bonus to
    // close can go straight on.
    return false;
}

std::shared_ptr<const connection_array> Screens::jackpotList(Controller*) {
    // Null stands for no list at all, so callers have to test the pointer before reading entries.
    return nullptr;
}

void Screens::addJackpotBanner(Controller*, bool) {
    // game_model::createJackpotBanner() reports the same words when no game has a banner, so this
    // text in the log does not prove that the screens were never installed.
    absent("jackpot banner");
}

} // namespace navigation
