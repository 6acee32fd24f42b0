// The ways to the player services.

#include "app/navigation.h"
#include "shell/absent.h"

namespace navigation {

void openProfile(Controller*, const std::string&, const std::string&, const std::string&, bool) {
    notYet("player profile");
}

void openPrivacyPolicy(Controller*) {
    notYet("privacy policy");
}

void openSettingsMenu(Controller*) {
    notYet("settings menu");
}

void openSettings(Controller*) {
    notYet("settings popup");
}

void openHelp(Controller*) {
    notYet("help popup");
}

void openMail(Controller*) {
    notYet("mail popup");
}

void openClassicMail(Controller*) {
    notYet("mail screen");
}

void openVipPage(Controller*) {
    notYet("VIP page");
}

void openEventPage(Controller*) {
    notYet("event page");
}

void openFreeCoinPage(Controller*) {
    notYet("free-coin page");
}

void openStore(Controller*) {
    notYet("store");
}

void openPrizeExchange(Controller*) {
    notYet("prize exchange");
}

void openRanking(Controller*) {
    notYet("ranking popup");
}

void openRatingRequest(Controller*) {
    absent("rating request");
}

void addRankingStrip(Controller*, engine::Node*) {
    absent("ranking strip");
}

void addMailButton(Controller*, engine::Node*) {
    absent("mail button");
}

void addPurchaseController(Controller*) {
    absent("in-app purchase");
}

void openLuckyWheel(Controller*, const connection_object&) {
    absent("lucky wheel");
}

void openWeeklyBonus(Controller*, const connection_object&) {
    absent("weekly bonus");
}

bool isBonusOpen(const Controller*) {
    return false;
}

} // namespace navigation
