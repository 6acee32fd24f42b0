// Records what the server says while a player visits a service popup from the lobby, and says it again to the
// open popup, damaged, while the player taps at random; a popup of web pages gets its pages damaged as well.
// KAVREL5_TEST_SEEDS picks other damage and taps.
#include "app/app_configuration.h"
#include "app/navigation.h"
#include "lobby/home/lobby_controller.h"
#include "platform/device/purchase_kit.h"
#include "practice_server/payments.h"
#include "practice_server/player_services.h"
#include "practice_server/web.h"
#include "scenarios/faults/damage_scenario.h"
#include "scenarios/faults/garbler.h"
#include "screens/core/manage_user_controller.h"
#include "services/bonus/bonus_week_controller.h"
#include "services/bonus/lucky_wheel_controller.h"
#include "services/exchange/doi_thuong_controller_new.h"
#include "services/help/help_controller.h"
#include "services/mail/mail_controller.h"
#include "services/mail/mail_controller_new.h"
#include "services/pages/web_page_controller.h"
#include "services/payment/iap_controller.h"
#include "services/payment/payment_controller.h"
#include "services/profile/user_info_controller_new.h"
#include "services/rankings/top_dai_gia_controller.h"
#include "services/settings/setting_table_controller.h"
#include "services/store/store_controller_new.h"
#include "ui/view.h"

#include <initializer_list>

namespace test {
namespace {

struct Visit {
    const char* name;
    /// The game whose room list the taps start from; the lobby when none.
    const game_model::GameType* list;
    /// The taps that open the popup from the lobby. None for a popup that the login opens.
    std::vector<const char*> taps;
    /// Whether the popup, or what it belongs to, is still open.
    bool (*open)(const ClientRig& rig);
    /// What the player does there while the server's replies are recorded.
    void (*visit)(ClientRig& rig) = nullptr;
    /// The web pages that it shows, damaged on each later visit.
    std::vector<const char*> pages = {};
    /// Opens a popup that no tap opens, after the taps.
    void (*opener)(ClientRig& rig) = nullptr;
};

template <class Popup>
bool isOpen(const ClientRig& rig) {
    return rig.controller<Popup>() != nullptr;
}

bool inTheHall(const ClientRig& rig) {
    return rig.controller<ManageUserController>() == nullptr;
}

constexpr float aMoment = 0.6f;
constexpr float wholeSpin = 11;

void pay(ClientRig& rig, const char* provider, const practice::Payments::TestCard& card) {
    rig.tap(provider);
    rig.stepSeconds(aMoment);
    rig.fill("ma_the", card.code);
    rig.fill("seri_code", card.serial);
    rig.tap("nap_the_button");
    rig.stepSeconds(aMoment);
    rig.tap("ok_button");
}

const practice::Payments::TestCard& testCard(int type) {
    const auto& cards = practice::Payments::testCards();
    return *std::ranges::find(cards, type, &practice::Payments::TestCard::type);
}

void rechargeACardAndAGiftCode(ClientRig& rig) {
    constexpr int viettel = 1;
    constexpr int giftCode = 7;
    pay(rig, "card_viettel", testCard(viettel));
    rig.tap("card_gift_code");
    rig.stepSeconds(aMoment);
    rig.fill("ma_giftcode", testCard(giftCode).code);
    rig.tap("nap_the_button");
    rig.stepSeconds(aMoment);
}

void buyAPack(ClientRig& rig) {
    const auto& products = IAPController::getInstance()->getProducts();
    if (products.empty())
        return;
    rig.tapText(products.front()->label);
    rig.stepSeconds(aMoment);
    rig.tap("buy_button");
    device::PurchaseKit::instance().finish();
    rig.stepSeconds(aMoment);
}

void readBothRankings(ClientRig& rig) {
    rig.stepSeconds(1);
    rig.tap("button_xu");
    rig.stepSeconds(1);
}

void sendFeedback(ClientRig& rig) {
    rig.tap("gop_y_button");
    rig.stepSeconds(aMoment);
    rig.fill("gop_y/content", "Bàn đẹp");
    rig.tap("gop_y/send_button");
    rig.stepSeconds(aMoment);
}

void readThePage(ClientRig& rig) {
    rig.stepSeconds(2);
}

void spinAndTakeTheWeek(ClientRig& rig) {
    EXPECT_TRUE(rig.stepUntil([&] { return isOpen<LuckyWheelController>(rig); }, 3));
    if (rig.waitFor("noti_button", wholeSpin))
        rig.tap("noti_button");
    if (rig.stepUntil([&] { return isOpen<BonusWeekController>(rig); }, 3))
        rig.tap("ok_button");
}

void exchangeAPrize(ClientRig& rig) {
    rig.tap("nhan_the_button");
    rig.stepSeconds(aMoment);
    rig.tap("ok_button");
    rig.stepSeconds(aMoment);
    rig.tap("ok_button");
}

void rechargeALetter(ClientRig& rig, engine::Node* row, const char* recharge) {
    rig.tap(row);
    rig.stepSeconds(aMoment);
    rig.tap(recharge);
    rig.stepSeconds(aMoment);
    rig.tap("ok_button");
    rig.stepSeconds(aMoment);
}

void readAndRechargeALetter(ClientRig& rig) {
    engine::Node* row =
        ui::find(rig.controller<MailController_New>(), "tin_nhan_layout")->children().at(0).get();
    rechargeALetter(rig, row, "button_napvaogame");
}

void readAndRechargeALetterOnTheOlderScreen(ClientRig& rig) {
    rig.tap("tin_nhan_button");
    rig.stepSeconds(aMoment);
    rechargeALetter(rig, ui::find(rig.controller<MailController>(), "mail_list")->children().at(0).get(),
                    "mail_nap_tien_button");
}

void rechargeACardInTheOlderDialog(ClientRig& rig) {
    const practice::Payments::TestCard& card = practice::Payments::testCards().front();
    rig.tapText("Viettel");
    rig.stepSeconds(aMoment);
    rig.fill("card_request/code", card.code);
    rig.fill("card_request/seri", card.serial);
    rig.tap("card_request/yes_button");
    rig.stepSeconds(aMoment);
    // The root and the dialog each tell it.
    rig.tap("ok_button");
    rig.stepSeconds(aMoment);
    rig.tap("ok_button");
}

/// Nothing opens the older dialog's tab mode: it is made as the bar makes the in-app one.
void openTheOlderDialogsTabs(ClientRig& rig) {
    app_configuration::__USE_PAYMENT_WEBVIEW__ = false;
    ui::openPopup(rig.controller<LobbyController>(), PaymentController::create(false));
    rig.stepSeconds(aMoment);
}

/// The own profile, with something to show on every tab.
void openTheOwnProfile(ClientRig& rig) {
    using game_model::GameType;
    practice::Account& own = rig.account();
    own.games[GameType::__TA_LA__.id] = {.matches = 3, .wins = 1, .losses = 2, .moneyChange = -50};
    own.games[GameType::__SAM__.id] = {.matches = 1, .wins = 1, .biggestWin = 900};
    own.recharges = {{"Thẻ Viettel 10.000 đ: +10.000 xu", 1, 1'500'000'000'000}};
    own.exchanges = {{"Thẻ Viettel 10.000đ: -11.000 xu", 1, 1'500'000'360'000}};
    rig.tap("user_button");
    rig.stepSeconds(aMoment);
}

void readTheProfile(ClientRig& rig) {
    auto* profile = rig.controller<UserInfoController_New>();
    rig.tap("thong_ke_button");
    rig.stepSeconds(aMoment);
    rig.tap(ui::find(ui::find(profile, "thong_ke_layout")->children().at(0).get(), "expand_button"));
    rig.stepSeconds(aMoment);
    rig.tap("lich_su_button");
    rig.stepSeconds(aMoment);
    rig.tap("xem_giao_dich_button");
    rig.stepSeconds(aMoment);
}

using game_model::GameType;

/// A new service popup adds its row here.
const Visit visits[] = {
    {"settings", nullptr, {"setting_button"}, isOpen<SettingTableController>},
    {"help", nullptr, {"help_button"}, isOpen<HelpController>, sendFeedback},
    {"web_pages",
     nullptr,
     {"event_button"},
     isOpen<WebPageController>,
     readThePage,
     {practice::path::eventPage, practice::path::vipPage, practice::path::freeCoinPage}},
    {"store", nullptr, {"add_coin_button"}, isOpen<StoreController_New>, rechargeACardAndAGiftCode},
    {"in_app", nullptr, {"add_coin_button", "button_iap"}, isOpen<StoreController_New>, buyAPack},
    {"rankings", nullptr, {"ranking_button"}, isOpen<TopDaiGiaController>, readBothRankings},
    {"login_bonuses", nullptr, {}, inTheHall, spinAndTakeTheWeek},
    {"prize_exchange", nullptr, {"doi_thuong_button"}, isOpen<DoiThuongController_New>, exchangeAPrize},
    {"mail", nullptr, {"mail_button"}, isOpen<MailController_New>, readAndRechargeALetter},
    {"older_mail",
     &GameType::__BLACKJACK__,
     {"mail_button"},
     isOpen<MailController>,
     readAndRechargeALetterOnTheOlderScreen},
    {"profile", nullptr, {}, isOpen<UserInfoController_New>, readTheProfile, {}, openTheOwnProfile},
    {"older_payment_dialog", nullptr, {"iap_bar_button"}, isOpen<PaymentController>, buyAPack},
    {"older_payment_dialog_tabs",
     nullptr,
     {},
     isOpen<PaymentController>,
     rechargeACardInTheOlderDialog,
     {},
     openTheOlderDialogsTabs},
};

void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.name;
}

class DamagedVisits : public DamageScenario, public testing::WithParamInterface<Visit> {
protected:
    void SetUp() override {
        server().find<practice::PlayerServices>()->giveAtLogin(GetParam().taps.empty() && !GetParam().opener);
        server().find<practice::Payments>()->signWith(signingKey);
        for (const char* page : GetParam().pages)
            pages_.emplace_back(page, server().web().body(page));
        start();
    }

    void TearDown() override { device::PurchaseKit::instance().finish(); }

    bool open() const { return GetParam().open(*this); }

    /// The client takes its signing key at the login.
    void logIn() {
        logInAsGuest();
        device::PurchaseKit::instance().setSigningKey(signingKey);
    }

    /// From the lobby, by the row's taps. A tap that finds nothing to tap leaves the popup unopened.
    void openPopup() {
        if (const GameType* game = GetParam().list) {
            navigation::showRoomList(controller<LobbyController>(), game);
            stepSeconds(aMoment);
        }
        for (const char* key : GetParam().taps) {
            if (!stepUntil([&] { return tryTap(key); }, 2))
                return;
            stepSeconds(aMoment);
        }
        if (GetParam().opener)
            GetParam().opener(*this);
    }

    void record() {
        setPace(slowFrame);
        recordInto(lobby_);
        logIn();
        stepSeconds(1);
        recordInto(replies_);
        openPopup();
        ASSERT_TRUE(open());
        if (GetParam().visit)
            GetParam().visit(*this);
        stepSeconds(1);
        sayAsItIs();
        ASSERT_TRUE(leaveByTaps());
        controllersAtChooser_ = controllers().size();
    }

    /// Says the visit's replies, or else the login's, while the popup is open; a player whom a tap takes out
    /// of it comes back for the rest.
    void replay() {
        const auto& told = replies_.empty() ? lobby_ : replies_;
        std::deque<const kit::Message*> said = script(told, {&lobby_, &replies_});
        while (!said.empty() && !HasFailure()) {
            damagePages();
            logIn();
            damageFromNowOn();
            openPopup();
            do {
                harass(*said.front());
                said.pop_front();
                device::PurchaseKit::instance().finish();
            } while (!said.empty() && open());
            // Drawing has to bear it too.
            std::ignore = picture();
            sayAsItIs();
            ASSERT_TRUE(leaveByTaps());
            expectNoLeaks(controllersAtChooser_);
        }
        for (const auto& [page, body] : pages_)
            server().web().set(page, body);
    }

    void damagePages() {
        Garbler garbler(dice());
        for (const auto& [page, body] : pages_)
            server().web().set(page, garbler.damagedText(body));
    }

private:
    static constexpr char signingKey[] = "practice-secret";

    std::vector<std::pair<std::string, std::string>> pages_;
    std::vector<kit::Message> lobby_;
    std::vector<kit::Message> replies_;
    std::size_t controllersAtChooser_ = 0;
};

// The bonuses come once a day, so the first seed's visit serves them all.
TEST_P(DamagedVisits, NothingBreaksOrLeaksAndThePlayerCanLeave) {
    reseed(seeds().front(), GetParam().name);
    ASSERT_NO_FATAL_FAILURE(record());
    allowWarning("");
    for (const std::uint32_t seed : seeds()) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        reseed(seed, GetParam().name);
        ASSERT_NO_FATAL_FAILURE(replay());
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedVisits, testing::ValuesIn(visits), testing::PrintToStringParamName());

} // namespace
} // namespace test
