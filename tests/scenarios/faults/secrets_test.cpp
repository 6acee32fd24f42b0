// Runs the flows that handle secrets with values known to the test, and looks for them in every line that was
// logged and in every file that the client wrote.
#include "app/navigation.h"
#include "platform/device/purchase_kit.h"
#include "platform/engine/files/files.h"
#include "practice_server/payments.h"
#include "scenarios/account_scenario.h"
#include "screens/core/change_nick_name_controller.h"
#include "screens/core/change_phone_number_controller.h"
#include "services/payment/iap_controller.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Card = practice::Payments::TestCard;

const Card& testCard(int type) {
    const auto& cards = practice::Payments::testCards();
    return *std::ranges::find(cards, type, &Card::type);
}

/// The files under a folder, with what each holds.
std::vector<std::pair<std::string, std::string>> filesUnder(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> found;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        found.emplace_back(entry.path().string(), std::string{std::istreambuf_iterator<char>(file), {}});
    }
    return found;
}

class Secrets : public test::AccountScenario {
protected:
    static constexpr char registeredPassword[] = "Sen-Hong-4411";
    static constexpr char loginPassword[] = "Cuc-Vang-7302";
    static constexpr char uploadSecret[] = "upload-key-5F2A91";
    static constexpr char paymentSecret[] = "payment-key-C83D07";
    static constexpr char purchaseSecret[] = "purchase-key-19E6B4";
    static constexpr int viettel = 1;
    static constexpr int giftCode = 7;

    Secrets() {
        // Read as the client starts.
        setenv("KAVREL5_UPLOAD_SECRET", uploadSecret, 1);
        setenv("KAVREL5_PAYMENT_SECRET", paymentSecret, 1);
        setenv("KAVREL5_PURCHASE_SECRET", purchaseSecret, 1);
        server().find<practice::Payments>()->signWith(purchaseSecret);
        secrets_ = {registeredPassword, loginPassword, uploadSecret, paymentSecret, purchaseSecret};
    }

    ~Secrets() override {
        for (const char* name :
             {"KAVREL5_UPLOAD_SECRET", "KAVREL5_PAYMENT_SECRET", "KAVREL5_PURCHASE_SECRET"})
            unsetenv(name);
    }

    void registerAndLeave() {
        start();
        tap("register_button");
        submit(
            {{"username", "hoasen"}, {"password", registeredPassword}, {"repassword", registeredPassword}});
        ASSERT_TRUE(waitFor<ChangeNickNameController>());
        submit({{"username", "Hoa Sen Hong"}}, "ok_button");
        ASSERT_TRUE(waitFor<ChangePhoneNumberController>());
        submit({{"input", "0912345678"}}, "ok_button");
        stepSeconds(1);
        logOut();
    }

    void logInRemembered() {
        server().accounts().add("lanchi", loginPassword);
        tap("login_button");
        // The registration may have ticked it already.
        if (!shows("remember/first"))
            tap("remember");
        submit({{"username", "lanchi"}, {"password", loginPassword}});
        expectLobby();
        stepSeconds(1);
    }

    void recharge() {
        tap("add_coin_button");
        stepSeconds(1);
        for (const Card& card : {testCard(viettel)}) {
            fill("ma_the", card.code);
            fill("seri_code", card.serial);
            tap("nap_the_button");
            stepSeconds(1);
            tap("ok_button");
            secrets_.insert(secrets_.end(), {card.code, card.serial});
        }
        tap("card_gift_code");
        stepSeconds(1);
        fill("ma_giftcode", testCard(giftCode).code);
        tap("nap_the_button");
        stepSeconds(1);
        tap("ok_button");
        secrets_.push_back(testCard(giftCode).code);
    }

    void buy() {
        tap("button_iap");
        stepSeconds(1);
        tapText(IAPController::getInstance()->getProducts().front()->label);
        ASSERT_TRUE(waitFor("buy_button"));
        tap("buy_button");
        device::PurchaseKit::instance().finish();
        stepSeconds(1);
        const std::vector<kit::Object> sent = requests("lobby.verify_purchase");
        ASSERT_THAT(sent, testing::SizeIs(1));
        secrets_.push_back(sent[0].text("transactionData"));
        secrets_.push_back(sent[0].text("transactionDataSignature"));
    }

    std::vector<std::string> secrets_;
};

TEST_F(Secrets, NeverReachTheLogOrAFile) {
    ASSERT_NO_FATAL_FAILURE(registerAndLeave());
    ASSERT_NO_FATAL_FAILURE(logInRemembered());
    ASSERT_NO_FATAL_FAILURE(recharge());
    ASSERT_NO_FATAL_FAILURE(buy());
    tap("main_center/close");
    stepSeconds(1);
    logOut();
    stepSeconds(1);

    const auto lines = test::loggedLines();
    auto files = filesUnder(std::getenv("XDG_DATA_HOME"));
    std::ranges::move(filesUnder(engine::files::writableDirectory()), std::back_inserter(files));
    ASSERT_TRUE(std::ranges::any_of(files, [](const auto& file) {
        return file.second.find("lanchi") != std::string::npos;
    })) << "The client keeps the remembered name where the search looks";
    for (const std::string& secret : secrets_) {
        ASSERT_GE(secret.size(), 8u) << "Too short to be told apart: " << secret;
        for (const std::string& line : lines)
            EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in the log line: " << line;
        for (const auto& [path, bytes] : files)
            EXPECT_EQ(bytes.find(secret), std::string::npos) << secret << " in " << path;
    }
}

} // namespace
