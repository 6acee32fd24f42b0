// The ways to the player services.

#include "app/absent.h"
#include "app/navigation.h"

namespace navigation {

// Opens no popup and reads none of the arguments.
void openProfile(Controller*, const std::string&, const std::string&, const std::string&, bool) {
    absent("player profile");
}

void openPrivacyPolicy(Controller*) {
    absent("privacy policy");
}

void openSettingsMenu(Controller*) {
    absent("settings menu");
}

void openSettings(Controller*) {
    absent("settings popup");
}

void openHelp(Controller*) {
    absent("help popup");
}

void openMail(Controller*) {
    absent("mail popup");
}

// Takes no recharge flag, unlike ShellScreens::openClassicMail.
void openClassicMail(Controller*) {
    absent("mail screen");
}

void openVipPage(Controller*) {
    absent("VIP page");
}

void openEventPage(Controller*) {
    absent("event page");
}

void openFreeCoinPage(Controller*) {
    absent("free-coin page");
}

void openStore(Controller*) {
    absent("store");
}

void openPrizeExchange(Controller*) {
    absent("prize exchange");
}

void openRanking(Controller*) {
    absent("ranking popup");
}

void openRatingRequest(Controller*) {
    absent("rating request");
}

// `absent` gets only a name, so the given node stays as it is and no controller is added for it.
void addRankingStrip(Controller*, engine::Node*) {
    absent("ranking strip");
}

void addMailButton(Controller*, engine::Node*) {
    absent("mail button");
}

void addPurchaseController(Controller*) {
    absent("in-app purchase");
}

// The message is not read, so the caller may forget it as soon as the call returns.
void openLuckyWheel(Controller*, const connection_object&) {
    absent("lucky wheel");
}

void openWeeklyBonus(Controller*, const connection_object&) {
    absent("weekly bonus");
}

// Matches the two functions above, which open nothing. A constant true would make a caller that
// waits for the bonus to close, as RootViewController::openPendingBonus does, wait forever.
bool isBonusOpen(const Controller*) {
    return false;
}

} // namespace navigation
