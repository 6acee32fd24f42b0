// Runs the flows that handle secrets with values known to the test, and looks for them in every line that was
// logged, in every file that the client wrote and in the files' names.
#include "app/app_configuration.h"
#include "app/navigation.h"
#include "platform/device/purchase_kit.h"
#include "platform/engine/files/files.h"
#include "platform/engine/render/image.h"
#include "platform/engine/text/label.h"
#include "practice_server/documents.h"
#include "practice_server/mail.h"
#include "practice_server/payments.h"
#include "practice_server/profiles.h"
#include "practice_server/web.h"
#include "scenarios/account_scenario.h"
#include "screens/core/change_nick_name_controller.h"
#include "screens/core/change_phone_number_controller.h"
#include "screens/core/change_user_password_controller.h"
#include "services/mail/mail_controller_new.h"
#include "services/payment/iap_controller.h"
#include "services/payment/payment_controller.h"
#include "services/profile/picture_picker_sheet.h"
#include "services/profile/user_info_controller_new.h"
#include "support/base/temporary_directory.h"
#include "ui/view.h"
#include "web/md5.h"
#include "web/view/web_view.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Card = practice::Payments::TestCard;

// Returns the first card of the type. The type must be among the test cards, as the result of the
// search is dereferenced directly.
const Card& testCard(int type) {
    const auto& cards = practice::Payments::testCards();
    return *std::ranges::find(cards, type, &Card::type);
}

/// The files under a folder, with what each holds.
std::vector<std::pair<std::string, std::string>> filesUnder(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> found;
    std::error_code error;
    // With the error code, a folder that can't be opened gives an empty list and no exception. An
    // empty list would let the search pass without looking at anything, which is why the test
    // first checks that a known name is found.
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file())
            continue;
        // Binary, so that the bytes compared are the ones on the disk.
        std::ifstream file(entry.path(), std::ios::binary);
        found.emplace_back(entry.path().string(), std::string{std::istreambuf_iterator<char>(file), {}});
    }
    return found;
}

// Each helper plays one flow by taps and then adds the secrets it used to a shared list, which the
// test goes through at the end. The helpers build on each other: one account is registered and
// logged out, a second logs in, and the remaining flows run as that second one.
class Secrets : public test::AccountScenario {
protected:
    static constexpr char registeredPassword[] = "Sen-Hong-4411";
    static constexpr char loginPassword[] = "Cuc-Vang-7302";
    static constexpr char changedPassword[] = "Lan-Tim-5820";
    static constexpr char uploadSecret[] = "upload-key-5F2A91";
    static constexpr char paymentSecret[] = "payment-key-C83D07";
    static constexpr char purchaseSecret[] = "purchase-key-19E6B4";
    static constexpr int viettel = 1;
    static constexpr int giftCode = 7;

    // The environment has to be set before start(), which registerAndLeave calls first. The
    // practice server is given the same keys, so that it can check what the client signs, and a
    // wrong signature shows up as a failed flow.
    Secrets() {
        // Read as the client starts.
        setenv("KAVREL5_UPLOAD_SECRET", uploadSecret, 1);
        setenv("KAVREL5_PAYMENT_SECRET", paymentSecret, 1);
        setenv("KAVREL5_PURCHASE_SECRET", purchaseSecret, 1);
        setenv("KAVREL5_PICTURES", pictures_.path().c_str(), 1);
        server().find<practice::Payments>()->signWith(purchaseSecret);
        server().find<practice::Profiles>()->signWith(uploadSecret);
        practice::publishCardRechargePage(server().web(), paymentSecret);
        // The changed password is missing here because it joins the list only when changePassword
        // has used it.
        secrets_ = {registeredPassword, loginPassword, uploadSecret, paymentSecret, purchaseSecret};
    }

    // The environment belongs to the process and outlives the fixture, so later tests in the same
    // run would otherwise start with these values.
    ~Secrets() override {
        for (const char* name : {"KAVREL5_UPLOAD_SECRET", "KAVREL5_PAYMENT_SECRET", "KAVREL5_PURCHASE_SECRET",
                                 "KAVREL5_PICTURES"})
            unsetenv(name);
    }

    void registerAndLeave() {
        start();
        tap("register_button");
        submit(
            {{"username", "hoasen"}, {"password", registeredPassword}, {"repassword", registeredPassword}});
        // The dialogs for the nickname and then the phone number follow a registration and must
        // both be answered before the lobby can be left.
        ASSERT_TRUE(waitFor<ChangeNickNameController>());
        submit({{"username", "Hoa Sen Hong"}}, "ok_button");
        ASSERT_TRUE(waitFor<ChangePhoneNumberController>());
        submit({{"input", "0912345678"}}, "ok_button");
        stepSeconds(1);
        logOut();
    }

    void logInRemembered() {
        // Added straight to the server, as this flow is about logging in with "remember" ticked,
        // which makes the client write the name to a file. The test relies on that file later.
        server().accounts().add("lanchi", loginPassword);
        tap("login_button");
        // The registration may have ticked it already.
        if (!shows("remember/first"))
            tap("remember");
        submit({{"username", "lanchi"}, {"password", loginPassword}});
        expectLobby();
        stepSeconds(1);
    }

    /// A picture of the desktop's becomes the avatar, uploaded with a signed access key.
    void uploadAvatar() {
        engine::Image picture = engine::Image::blank(64, 64);
        // Saved before the picker opens, in the folder that the environment names as the pictures'
        // place, so that the picker has this one picture to offer.
        ASSERT_TRUE(picture.savePng(pictures_.path() + "lotus.png"));
        tap("user_button");
        ASSERT_TRUE(waitFor<UserInfoController_New>());
        stepSeconds(1);
        tap("avatar_container");
        ASSERT_TRUE(waitFor<PicturePickerSheet>(1));
        // The first row is reached through its child nodes below, so the previews must be finished
        // before the tap.
        ASSERT_TRUE(stepUntil([this] { return controller<PicturePickerSheet>()->previewsDone(); }));
        stepSeconds(0.5f);
        engine::Node* firstRow =
            ui::find(controller<PicturePickerSheet>(), "picture_container")->children()[0].get();
        tap(firstRow->children()[0].get());
        tap("choose_button");
        ASSERT_TRUE(stepUntil([this] { return !requests("lobby.change_avatar").empty(); }));
        EXPECT_EQ(server().find<practice::Profiles>()->uploads(), 1) << "The access key was right";
        tap("main_center/close");
        stepSeconds(1);
        // The access key is a digest, and a search for the upload secret would not find it. It is
        // therefore worked out again here from the secret, the game and the user's name, and
        // looked for as a secret of its own.
        secrets_.push_back(
            md5(fmt::format("{}game={}&username=lanchi", uploadSecret, app_configuration::__UPLOAD_GAME__)));
    }

    /// The card-recharge page of the older payment dialog, whose address the payment key signs.
    void openSignedRechargePage() {
        // The flag is global to the client, so its old value is kept and put back at the end. Here
        // it is turned on, to make the dialog show the web page and not its card tabs.
        const bool onTheWeb = std::exchange(app_configuration::__USE_PAYMENT_WEBVIEW__, true);
        ui::openPopup(controller<LobbyController>(), PaymentController::create(false));
        // Polled while the page loads, so the dialog and its view may both still be missing. The
        // page itself says whether the signature was right, and only that sentence in one of its
        // labels counts.
        const auto signatureAccepted = [this] {
            const auto* dialog = controller<PaymentController>();
            const web::WebView* view = dialog ? dialog->webView() : nullptr;
            return view && view->loaded() &&
                   std::ranges::any_of(view->pageNode()->children(), [](const auto& node) {
                       const auto* label = dynamic_cast<const engine::Label*>(node.get());
                       return label && label->text().find("Chữ ký của trang đúng") != std::string::npos;
                   });
        };
        ASSERT_TRUE(stepUntil(signatureAccepted));
        ui::close(controller<PaymentController>());
        stepSeconds(1);
        app_configuration::__USE_PAYMENT_WEBVIEW__ = onTheWeb;
        // The signature is the digest of the payment key followed by the user's name, and like the
        // upload key it needs an entry of its own.
        secrets_.push_back(md5(std::string(paymentSecret) + "lanchi"));
    }

    /// From the own profile.
    void changePassword() {
        tap("user_button");
        ASSERT_TRUE(waitFor<UserInfoController_New>());
        stepSeconds(1);
        tap("doi_mat_khau_button");
        ASSERT_TRUE(waitFor<ChangeUserPasswordController>());
        submit({{"oldpassword", loginPassword},
                {"newpassword", changedPassword},
                {"repassword", changedPassword}},
               "ok_button");
        // Checked on the server's account, to be sure that the new password really travelled and
        // was taken. Otherwise the search for it would prove nothing.
        EXPECT_EQ(account().password, changedPassword);
        tap("board/close");
        tap("main_center/close");
        stepSeconds(1);
        secrets_.push_back(changedPassword);
    }

    /// The card tabs of the older payment dialog, with a card of their own: each is taken once.
    void rechargeInTheOlderDialog() {
        // Turned off this time, so that the dialog opens with its own card tabs.
        const bool onTheWeb = std::exchange(app_configuration::__USE_PAYMENT_WEBVIEW__, false);
        ui::openPopup(controller<LobbyController>(), PaymentController::create(false));
        stepSeconds(1);
        // Taken by its position, because testCard(viettel) gives the first card of that type,
        // which recharge() uses later. The assertion guards against a change in the order of the
        // test cards.
        const Card& card = practice::Payments::testCards().at(1);
        ASSERT_EQ(card.type, viettel);
        tapText("Viettel");
        stepSeconds(1);
        fill("card_request/code", card.code);
        fill("card_request/seri", card.serial);
        tap("card_request/yes_button");
        stepSeconds(1);
        EXPECT_THAT(requests("lobby.recharge_card"), testing::SizeIs(1)) << "The dialog sent the card";
        // The root and the dialog each tell it.
        tap("ok_button");
        stepSeconds(1);
        tap("ok_button");
        // The dialog may be gone after the second confirmation, so it is closed only if it is
        // still there.
        if (auto* dialog = controller<PaymentController>())
            ui::close(dialog);
        stepSeconds(1);
        app_configuration::__USE_PAYMENT_WEBVIEW__ = onTheWeb;
        secrets_.insert(secrets_.end(), {card.code, card.serial});
    }

    /// The card that a letter brings, recharged from the mail.
    void rechargeALetter() {
        tap("mail_button");
        ASSERT_TRUE(waitFor<MailController_New>());
        stepSeconds(1);
        // A reference to the server's letter and not a copy, so that the check of the recharged
        // mark further down sees what the server has changed meanwhile.
        const practice::Mail::Letter& letter =
            server().find<practice::Mail>()->mailbox(account()).personal.at(0);
        ASSERT_TRUE(letter.card);
        engine::Node* row =
            ui::find(controller<MailController_New>(), "tin_nhan_layout")->children().at(0).get();
        tap(row);
        stepSeconds(0.5f);
        // Looked up under the row, so that the button tapped belongs to this letter and not to
        // another one in the list.
        tap(ui::find(row, "button_napvaogame"));
        stepSeconds(0.5f);
        tap("ok_button");
        stepSeconds(1);
        EXPECT_TRUE(letter.recharged);
        tap("ok_button");
        tap("close");
        stepSeconds(1);
        secrets_.insert(secrets_.end(), {letter.card->code, letter.card->serial});
    }

    // The newer screen takes a card with code and serial, and after the switch to the gift tab a
    // gift code alone, so the gift adds only one secret to the list. Each answer is confirmed
    // before the next entry, or its dialog would be in the way.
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
        // Completes the purchase that the tap began, with no store involved; the client then sends
        // it to the server to be verified.
        device::PurchaseKit::instance().finish();
        stepSeconds(1);
        const std::vector<kit::Object> sent = requests("lobby.verify_purchase");
        // Asserted before the first request is read. The receipt and its signature are made during
        // the purchase, so the request is the one place where the test can learn them.
        ASSERT_THAT(sent, testing::SizeIs(1));
        secrets_.push_back(sent[0].text("transactionData"));
        secrets_.push_back(sent[0].text("transactionDataSignature"));
    }

    // Made before the constructor's body runs, which passes its path to the environment, and
    // removed with the fixture.
    test::TemporaryDirectory pictures_;
    std::vector<std::string> secrets_;
};

TEST_F(Secrets, NeverReachTheLogOrAFile) {
    // An ASSERT inside a helper returns from that helper only. The wrapper stops the test as well,
    // so that no flow starts from a screen that the one before failed to reach.
    ASSERT_NO_FATAL_FAILURE(registerAndLeave());
    ASSERT_NO_FATAL_FAILURE(logInRemembered());
    ASSERT_NO_FATAL_FAILURE(uploadAvatar());
    ASSERT_NO_FATAL_FAILURE(changePassword());
    ASSERT_NO_FATAL_FAILURE(openSignedRechargePage());
    ASSERT_NO_FATAL_FAILURE(rechargeInTheOlderDialog());
    ASSERT_NO_FATAL_FAILURE(rechargeALetter());
    ASSERT_NO_FATAL_FAILURE(recharge());
    ASSERT_NO_FATAL_FAILURE(buy());
    tap("main_center/close");
    stepSeconds(1);
    // The client logs out before anything is collected, so that what it logs or writes on leaving
    // is searched too.
    logOut();
    stepSeconds(1);

    const auto lines = test::loggedLines();
    auto files = filesUnder(std::getenv("XDG_DATA_HOME"));
    std::ranges::move(filesUnder(engine::files::writableDirectory()), std::back_inserter(files));
    // Guards against an empty victory: if the files were kept elsewhere, no secret would ever be
    // found. The remembered name proves that the client's files are among those read.
    ASSERT_TRUE(std::ranges::any_of(files, [](const auto& file) {
        return file.second.find("lanchi") != std::string::npos;
    })) << "The client keeps the remembered name where the search looks";
    for (const std::string& secret : secrets_) {
        // A short value could turn up by chance in a picture or a log line, and a failure would
        // then mean nothing.
        ASSERT_GE(secret.size(), 8u) << "Too short to be told apart: " << secret;
        for (const std::string& line : lines)
            EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in the log line: " << line;
        for (const auto& [path, bytes] : files) {
            // The match is on exact bytes, so a secret written in another form would go unseen;
            // this is why the digests are listed beside the keys. File names are searched as well,
            // since a cached file could be named after an address that holds a key.
            EXPECT_EQ(bytes.find(secret), std::string::npos) << secret << " in " << path;
            EXPECT_EQ(path.find(secret), std::string::npos) << secret << " names " << path;
        }
    }
}

} // namespace
