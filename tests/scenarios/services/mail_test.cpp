/*
 * Compares the client's mail with the mailboxes of a practice server, in three views: the badge on
 * the mail button, the popup with its folding rows, and the older screen that opens from the
 * Blackjack room list. The tests hold the server's letters by reference, so a tap on the client
 * can be confirmed by the letter's own read or recharged flag. Where a test needs letters of a
 * special shape it pushes a list to the client instead, which replaces what is shown and leaves
 * the mailbox as it was. Row pointers must be taken again after such a push.
 */
#include "app/app_configuration.h"
#include "app/app_utils.h"
#include "app/atlas_cache.h"
#include "app/user_cache.h"
#include "lobby/home/lobby_controller.h"
#include "lobby/slot_chooser/slot_machine_choice_room_controller.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/widgets/scroll_view.h"
#include "practice_server/mail.h"
#include "scenarios/rooms/room_scenario.h"
#include "screens/core/message_dialog_controller.h"
#include "screens/core/yes_no_dialog_controller.h"
#include "services/mail/mail_button_controller.h"
#include "services/mail/mail_controller.h"
#include "services/mail/mail_controller_new.h"
#include "services/mail/mail_requests.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Mail : public RoomScenario {
protected:
    void enterLobby() {
        // The nick is set before the login, and the request for the letters is later expected to
        // carry it as user_name.
        server().accounts().add("lanchi", "matkhau1").nick = ownNick;
        logIn("lanchi", "matkhau1");
        ASSERT_TRUE(waitFor<LobbyController>());
        settle();
    }
    // Returns the server's own mailbox, not a copy, so flags read through it change as requests
    // are handled.
    practice::Mail::Mailbox& mailbox() { return server().find<practice::Mail>()->mailbox(account()); }
    MailController_New* popup() const { return controller<MailController_New>(); }
    MailController* screen() const { return controller<MailController>(); }

    void openPopup() {
        enterLobby();
        tap("mail_button");
        settle();
        ASSERT_TRUE(popup());
    }
    // The pointers own nothing: the list's children hold the nodes, so they are good only until
    // the list is filled again. The popup must be open, since the list is searched for inside it.
    std::vector<engine::Node*> rowsOf(const char* list) const {
        std::vector<engine::Node*> found;
        for (const engine::Ptr<engine::Node>& row : ui::find(popup(), list)->children())
            found.push_back(row.get());
        return found;
    }
    engine::Node* personalRow(size_t index) const { return rowsOf("tin_nhan_layout").at(index); }
    /// The badge's count, or "" while it is hidden.
    std::string badge() const {
        const Controller* button = controller<MailButtonController>();
        // The label is read only while the hint shows, so a number left in a hidden badge isn't
        // mistaken for a count. A scene without the button gives "" as well.
        if (!button || !ui::find(button, "hint")->visibleInScene())
            return "";
        return ui::text(button, "content");
    }
    std::string dialogText() const {
        auto* dialog = controller<YesNoDialogController>();
        // Without a dialog this is "", so a comparison fails with a message and the test can go
        // on.
        return dialog ? ui::text(dialog, "content") : "";
    }
};

TEST_F(Mail, ReadingALetterUnfoldsItAndTheBadgeFalls) {
    enterLobby();
    int unread = 0;
    // The badge covers both lists, so unread letters are counted in each and added up: two
    // personal ones and one of the hall make 3.
    for (const auto* letters : {&mailbox().personal, &mailbox().hall})
        unread += static_cast<int>(std::ranges::count(*letters, false, &practice::Mail::Letter::read));
    // At least two are needed, because one is read below and a count of zero would hide the badge
    // instead of showing a number.
    ASSERT_GT(unread, 1);
    EXPECT_EQ(badge(), std::to_string(unread)) << "asked for when the lobby opened";

    tap("mail_button");
    ASSERT_TRUE(popup());
    // This one request is the badge's, made when the lobby opened. The popup adds its own after it
    // has finished opening, which is why the count is taken once before settle() and once after.
    EXPECT_THAT(requests("lobby.get_user_message"), SizeIs(1)) << "not before the popup stands open";
    settle();
    ASSERT_THAT(requests("lobby.get_user_message"), SizeIs(2));
    EXPECT_EQ(requests("lobby.get_user_message").back().text("user_name"), ownNick);
    EXPECT_EQ(popup()->currentTab(), MailController_New::personalTab);
    EXPECT_TRUE(shows("tin_nhan_root") && !shows("tin_he_thong_root"));

    const auto& letters = mailbox().personal;
    const std::vector<engine::Node*> rows = rowsOf("tin_nhan_layout");
    ASSERT_EQ(rows.size(), letters.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(ui::text(rows[i], "mail_title"), letters[i].title);
        EXPECT_EQ(ui::text(rows[i], "mail_time"), app_utils::getTimeFromMiliseconds(letters[i].sent));
        EXPECT_EQ(ui::find(rows[i], "red_dot")->visible(), !letters[i].read);
        // A folded row is exactly as tall as its title bar, which gives the later heights
        // something to be measured against.
        EXPECT_EQ(rows[i]->height(), ui::find(rows[i], "mail_title_bg")->height()) << "folded";
        EXPECT_EQ(ui::find<CustomUILayout>(rows[i], "mail_title_bg")->requireBackground()->frame(),
                  atlas_cache::getSpriteFrame("pack/mail.plist", i % 2 == 1 ? "lineA.png" : "lineB.png"))
            << "striped from lineB down";
    }
    snap("mail_personal");

    // The second letter: unread, without a card.
    ASSERT_FALSE(letters[1].read);
    ASSERT_FALSE(letters[1].card);
    engine::Node* row = rows[1];
    const float folded = row->height();
    tap(row);
    // Short enough that the row is still unfolding. The dot and the badge must already have
    // changed, without waiting for the movement to end.
    stepSeconds(0.1f);
    EXPECT_FALSE(ui::find(row, "red_dot")->visible());
    EXPECT_EQ(badge(), std::to_string(unread - 1));
    // If this tap counted, the row would fold again and the height below would be back at the
    // folded one.
    tap(row);
    settle();
    // The flag is the server's own, so it shows that the request arrived and was carried out, not
    // just that the row changed its look.
    EXPECT_TRUE(letters[1].read);
    ASSERT_THAT(requests("lobby.read_personal_message"), SizeIs(1));
    EXPECT_EQ(requests("lobby.read_personal_message")[0].integer("id"), letters[1].id);
    const float unfolded = row->height();
    EXPECT_GT(unfolded, folded + ui::find(row, "mail_content")->height())
        << "a tap while it moved did nothing";
    EXPECT_EQ(ui::find(row, "arrow")->rotation(), 180);
    // The y axis points up, so the next row's top edge has to lie at or below this row's bottom
    // edge. The 1 allows for rounding: with a bottom at 200, the next top must stay under 201.
    EXPECT_LT(rows[2]->boundsInScene().maxY(), row->boundsInScene().y + 1) << "the next row made room";
    snap("mail_unfolded");

    tap(row);
    settle();
    EXPECT_EQ(row->height(), folded);
    EXPECT_THAT(requests("lobby.read_personal_message"), SizeIs(1)) << "read once";

    tap("button_he_thong");
    settle();
    EXPECT_EQ(popup()->currentTab(), MailController_New::hallTab);
    EXPECT_TRUE(shows("tin_he_thong_root") && !shows("tin_nhan_root"));
    EXPECT_THAT(rowsOf("tin_he_thong_layout"), SizeIs(mailbox().hall.size()));
    snap("mail_system");

    tap("close");
    settle();
    EXPECT_FALSE(popup());
    // Looking at the hall's tab reads none of its letters, so the count is still lower by the one
    // personal letter alone.
    EXPECT_EQ(badge(), std::to_string(unread - 1));
}

TEST_F(Mail, AGuestsBadgeCountsItsOwnLettersFromTheFirstLobby) {
    // A guest names the login name that it was given until its nick comes.
    logInAsGuest();
    ASSERT_TRUE(waitFor<LobbyController>());
    settle();
    int unread = 0;
    for (const auto* letters : {&mailbox().personal, &mailbox().hall})
        unread += static_cast<int>(std::ranges::count(*letters, false, &practice::Mail::Letter::read));
    // The mailbox is looked up by the account that the guest login made, so the count matches only
    // if the badge asked for that same player.
    EXPECT_EQ(badge(), std::to_string(unread));
}

TEST_F(Mail, AMailedCardIsRechargedAfterTheQuestionAndTheRootTellsTheResult) {
    openPopup();
    const practice::Mail::Letter& letter = mailbox().personal.at(0);
    ASSERT_TRUE(letter.card);
    // Starts at a value other than the card's type, so that the change made by the button can be
    // seen.
    app_configuration::__NAP_CARD_CHOICE__ = 1;
    engine::Node* row = personalRow(0);
    tap(row);
    // The recharge button belongs to the unfolded letter, so the row has to finish opening before
    // the button can be tapped.
    settle();
    tap(ui::find(row, "button_napvaogame"));
    settle();
    EXPECT_EQ(app_configuration::__NAP_CARD_CHOICE__, letter.card->type) << "before the answer";
    EXPECT_EQ(dialogText(), "Bạn có muốn nạp thẻ Vinaphone mệnh giá 50000 VND(mã thẻ: " + letter.card->code +
                                ",số seri: " + letter.card->serial + ") vào tài khoản game không?");
    snap("mail_question");
    tap("no_button");
    settle();
    // Declining sends nothing and leaves the row unfolded, so the same button can be tapped again
    // without opening the letter anew.
    EXPECT_THAT(requests("lobby.recharge_card"), IsEmpty());

    const std::int64_t coins = account().coins;
    tap(ui::find(row, "button_napvaogame"));
    settle();
    tap("ok_button");
    settle();
    ASSERT_THAT(requests("lobby.recharge_card"), SizeIs(1));
    EXPECT_EQ(requests("lobby.recharge_card")[0].integer("message_id"), letter.id);
    EXPECT_TRUE(letter.recharged);
    // The card's value is credited one to one: the card of 50000 in the question adds 50000 coins.
    EXPECT_EQ(account().coins, coins + letter.card->value);
    EXPECT_EQ(game_model::__user_cache__->money, account().coins);
    const std::vector<std::string> shown = messages();
    // Only one message appears, the root's. The older screen adds one of its own to it, so the
    // same recharge is told twice there.
    ASSERT_THAT(shown, SizeIs(1));
    EXPECT_THAT(shown[0], HasSubstr(app_utils::getSplitMoney(account().coins)));
    tap("ok_button");
    settle();
}

TEST_F(Mail, RowsKeepTheirShapeWhateverTheLettersSay) {
    openPopup();
    // Builds a letter as it comes over the wire, where the read flag is a number, 0 or 1. The date
    // is in milliseconds and has to be 64 bits wide, since 1,500,000,000,000 doesn't fit in 32.
    const auto record = [](int id, std::string title, std::string content, int read) {
        return kit::Object{{"id", id},
                           {"title", std::move(title)},
                           {"content", std::move(content)},
                           {"gen_date", std::int64_t{1'500'000'000'000}},
                           {"is_read", read}};
    };
    // These letters are marked read from the start, so opening one sends no request and the counts
    // of read requests stay those of the plain letters.
    const auto card = [&](int id, int action, int recharged, int type) {
        kit::Object letter = record(id, "Thẻ", "Một thẻ", 1);
        letter.put("action_type", action);
        letter.put("is_recharge", recharged);
        letter.put("card_code", "123");
        letter.put("card_serial", "456");
        letter.put("card_type", type);
        letter.put("card_value", 20'000);
        return letter;
    };
    // The pushed list replaces the one before, and the rows are fetched after it has been drawn.
    // Rows from an earlier call must not be used any more.
    const auto show = [&](kit::Array letters) {
        push("get_user_message", {{"user_message", std::move(letters)}});
        settle();
        return rowsOf("tin_nhan_layout");
    };

    // A letter without a text is read by its first tap, and stays folded.
    std::vector<engine::Node*> rows = show({record(1, "", "", 0), card(2, 2, 0, 2), card(3, 1, 1, 2)});
    ASSERT_THAT(rows, SizeIs(3));
    const float folded = rows[0]->height();
    tap(rows[0]);
    settle();
    EXPECT_EQ(rows[0]->height(), folded);
    EXPECT_FALSE(ui::find(rows[0], "red_dot")->visible());
    EXPECT_THAT(requests("lobby.read_personal_message"), SizeIs(1));
    // A card of another action keeps a button that does nothing; a recharged one has none.
    tap(rows[1]);
    settle();
    tap(ui::find(rows[1], "button_napvaogame"));
    settle();
    EXPECT_FALSE(controller<YesNoDialogController>());
    // The button can still be found by its name, but it hangs on no parent, which keeps it out of
    // the row.
    EXPECT_FALSE(ui::findOptional(rows[2], "button_napvaogame")->parent());

    // An unknown provider is named by nothing.
    rows = show({card(4, 1, 0, 9)});
    tap(rows.at(0));
    settle();
    tap(ui::find(rows[0], "button_napvaogame"));
    settle();
    EXPECT_THAT(dialogText(), testing::StartsWith("Bạn có muốn nạp thẻ  mệnh giá 20000 VND("));
    tap("no_button");
    settle();

    // A long title stays within its bar, a long letter within its row.
    rows = show({record(5, std::string(400, 'W') + "\xff\xfe", std::string(5000, 'x'), 1)});
    engine::Node* title = ui::find(rows.at(0), "mail_title");
    EXPECT_LE(title->boundsInScene().maxX(), ui::find(rows[0], "mail_time")->boundsInScene().x);
    EXPECT_GE(title->boundsInScene().x, rows[0]->boundsInScene().x);
    tap(rows[0]);
    settle();
    EXPECT_GT(rows[0]->height(), ui::find(rows[0], "mail_content")->height());
    // The scrolled area must grow with the unfolded row, or the end of the letter could not be
    // reached.
    EXPECT_GE(ui::find<engine::ScrollView>(popup(), "tin_nhan_list")->innerSize().height, rows[0]->height())
        << "the list scrolls to the letter's end";
    snap("mail_long_letter");

    // Lists without their arrays are empty.
    push("get_user_message", {});
    push("get_admin_message", {});
    settle();
    EXPECT_THAT(rowsOf("tin_nhan_layout"), IsEmpty());
    EXPECT_TRUE(shows("tin_nhan_empty"));
}

TEST_F(Mail, TheBadgeHidesWhenAllIsReadAndShowsItsCountAgain) {
    enterLobby();
    // Makes four letters of which the first `unread` are unread: letters(3) leaves 0, 1 and 2
    // unread and marks 3 as read.
    const auto letters = [](int unread) {
        kit::Array list;
        for (int i = 0; i < 4; ++i)
            list.push_back(kit::Object{{"id", i},
                                       {"title", "T"},
                                       {"content", "C"},
                                       {"gen_date", std::int64_t{0}},
                                       {"is_read", i < unread ? 0 : 1}});
        return list;
    };
    // Empties the hall's list first, so that the counts below come from the pushed personal
    // letters alone.
    push("get_admin_message", {{"admin_message", kit::Array()}});
    push("get_user_message", {{"user_message", letters(3)}});
    step(2);
    EXPECT_EQ(badge(), "3");
    push("get_user_message", {{"user_message", letters(0)}});
    step(2);
    EXPECT_EQ(badge(), "");
    // The badge must come back after it was hidden, so hiding it may not be final.
    push("get_user_message", {{"user_message", letters(3)}});
    step(2);
    EXPECT_EQ(badge(), "3");
    // The two lists are counted apart and added: 3 personal letters stay from the last push and 4
    // of the hall join them, which makes 7.
    push("get_admin_message", {{"admin_message", letters(4)}});
    step(2);
    EXPECT_EQ(badge(), "7");
    // The width with one digit, kept to show that two digits widen the badge.
    const float round = ui::find(controller<MailButtonController>(), "hint")->width();

    kit::Array many;
    for (int i = 0; i < 12; ++i)
        many.push_back(kit::Object{
            {"id", i}, {"title", "T"}, {"content", "C"}, {"gen_date", std::int64_t{0}}, {"is_read", 0}});
    push("get_user_message", {{"user_message", many}});
    step(2);
    // The 12 new personal letters replace the 3 before them, and the hall's 4 remain: 16.
    EXPECT_EQ(badge(), "16");
    EXPECT_GT(ui::find(controller<MailButtonController>(), "hint")->width(), round)
        << "grown around two digits";
    snap("mail_badge");
}

TEST_F(Mail, ThePopupOfTheRoomListAndOfTheSlotChooserOpensToo) {
    enterLobby();
    tap("jackpot_button");
    settle();
    ASSERT_TRUE(controller<SlotMachineChoiceRoomController>());
    tap("mail_button");
    settle();
    ASSERT_TRUE(popup());
    EXPECT_THAT(rowsOf("tin_nhan_layout"), SizeIs(mailbox().personal.size()));
    tap("close");
    settle();
    EXPECT_FALSE(popup());
    tap("back_button");
    ASSERT_TRUE(waitFor<LobbyController>());

    openList();
    tap("mail_button");
    settle();
    ASSERT_TRUE(popup());
    // The hall's rows are already there although its tab has not been chosen, because the popup
    // fills both lists when it opens.
    EXPECT_THAT(rowsOf("tin_he_thong_layout"), SizeIs(mailbox().hall.size()));
    tap("close");
    settle();
    EXPECT_FALSE(popup());
}

TEST_F(Mail, WhereRechargeIsNotAllowedNoCardOffersItself) {
    enterLobby();
    ASSERT_TRUE(mailbox().personal.at(0).card);
    // Made by hand, since the false that forbids recharging is given when the popup is created.
    ui::openPopup(controller<LobbyController>(), MailController_New::create(false));
    settle();
    ASSERT_TRUE(popup());
    EXPECT_FALSE(ui::findOptional(personalRow(0), "button_napvaogame")->parent());
    tap("close");
    settle();

    ui::openPopup(controller<LobbyController>(), MailController::create(false));
    // The mail button normally asks for the letters when it opens this screen. Opened by hand, the
    // screen needs the request made for it.
    requestMail(screen());
    settle();
    // The screen opens on the hall's letters, and the letter with a card is a personal one.
    tap("tin_nhan_button");
    settle();
    tap(ui::find(screen(), "mail_list")->children().at(0).get());
    settle();
    EXPECT_TRUE(shows("mail_content_layout"));
    EXPECT_FALSE(shows("mail_nap_tien_button"));
}

// Adds the helpers for the older screen, which uses a single list node for both tabs and shows a
// letter in a panel instead of unfolding its row.
class OlderMail : public Mail {
protected:
    void openScreen() {
        openList(&GameType::__BLACKJACK__);
        // Counted just before the tap, so the button's own request can be told from those made
        // while the lobby and the room list opened.
        asked = requests("lobby.get_admin_message").size();
        tap("mail_button");
        settle();
        ASSERT_TRUE(screen());
    }
    // Both tabs fill this one list, so the rows have to be fetched again after a change of tab.
    std::vector<engine::Node*> listed() const {
        std::vector<engine::Node*> found;
        for (const engine::Ptr<engine::Node>& row : ui::find(screen(), "mail_list")->children())
            found.push_back(row.get());
        return found;
    }

    size_t asked = 0;
};

TEST_F(OlderMail, ListsBothTabsAndOpensALetterInItsPanel) {
    openScreen();
    EXPECT_EQ(requests("lobby.get_admin_message").size(), asked + 1) << "the button asks again";
    EXPECT_TRUE(screen()->systemTab());
    const auto& hall = mailbox().hall;
    std::vector<engine::Node*> rows = listed();
    ASSERT_EQ(rows.size(), hall.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(ui::text(rows[i], "mail_title"), hall[i].title);
        EXPECT_EQ(ui::text(rows[i], "mail_time"), app_utils::getTimeFromMiliseconds(hall[i].sent));
        // Read letters are dimmed to an opacity of 50, and unread ones stay at the full 255.
        EXPECT_EQ(rows[i]->opacity(), hall[i].read ? 50 : 255);
    }
    EXPECT_TRUE(shows("mail_listview") && !shows("nomail"));
    snap("classic_mail_system");

    // A letter of the hall is not marked read here.
    ASSERT_FALSE(hall[0].read);
    tap(rows[0]);
    settle();
    EXPECT_TRUE(shows("mail_content_layout") && !shows("mail_listview"));
    EXPECT_EQ(textOf("mail_content"), hall[0].content);
    EXPECT_FALSE(shows("mail_nap_tien_button"));
    EXPECT_THAT(requests("lobby.read_personal_message"), IsEmpty());
    tap("mail_back");
    settle();
    EXPECT_TRUE(shows("mail_listview") && !shows("mail_content_layout"));
    ASSERT_THAT(listed(), SizeIs(hall.size()));

    tap("tin_nhan_button");
    settle();
    EXPECT_FALSE(screen()->systemTab());
    const auto& personal = mailbox().personal;
    rows = listed();
    ASSERT_EQ(rows.size(), personal.size());
    snap("classic_mail_personal");
    tap(rows[1]);
    settle();
    EXPECT_TRUE(personal[1].read);
    EXPECT_THAT(requests("lobby.read_personal_message"), SizeIs(1));
    EXPECT_FALSE(shows("mail_nap_tien_button")) << "no card";
    tap("mail_back");
    settle();
    // Opens the same letter a second time, with its row fetched anew. The number of read requests
    // must not rise.
    tap(listed()[1]);
    settle();
    EXPECT_THAT(requests("lobby.read_personal_message"), SizeIs(1)) << "once";

    // A tab without letters.
    push("get_user_message", {{"user_message", kit::Array()}});
    settle();
    EXPECT_TRUE(shows("nomail") && !shows("mail_listview") && !shows("mail_content_layout"));
    snap("classic_mail_empty");
    tap("close");
    settle();
    EXPECT_FALSE(screen());
}

TEST_F(OlderMail, RechargesAMailedCardAndTellsItsResult) {
    openScreen();
    tap("tin_nhan_button");
    settle();
    const practice::Mail::Letter& letter = mailbox().personal.at(0);
    ASSERT_TRUE(letter.card);
    // The badge must be showing here, because std::stoi throws on "". More than one letter has to
    // be unread as well: "3" turns into "2", but a "1" would turn into a hidden badge and not into
    // "0".
    const std::string unread = badge();
    tap(listed().at(0));
    settle();
    EXPECT_EQ(badge(), std::to_string(std::stoi(unread) - 1)) << "the list's badge falls";
    ASSERT_TRUE(shows("mail_nap_tien_button"));
    snap("classic_mail_reading");

    // The provider that the result names is this card's, not the one chosen last in the store.
    app_configuration::__NAP_CARD_CHOICE__ = 1;
    tap("mail_nap_tien_button");
    settle();
    EXPECT_EQ(app_configuration::__NAP_CARD_CHOICE__, letter.card->type);
    EXPECT_THAT(dialogText(), HasSubstr(letter.card->code));

    // While the card is on its way the screen takes no touches, but can still be closed.
    std::vector<kit::Message> held;
    // Returning an empty vector withholds a message, and any other message passes on as a vector
    // of itself. This stops the answer to the recharge, which keeps the screen waiting for as long
    // as the test needs.
    server().tap().setFilter([&](kit::Message message) {
        if (practice::Tap::nameOf(message) != "recharge_card")
            return std::vector{std::move(message)};
        held.push_back(std::move(message));
        return std::vector<kit::Message>{};
    });
    const std::int64_t coins = account().coins;
    ASSERT_EQ(account().vipLevel, 0);
    // Set against the server's level of 0 on purpose, so that the answer to the recharge has
    // something to correct.
    game_model::__user_cache__->is_vip = true;
    tap("ok_button");
    settle();
    ASSERT_THAT(held, SizeIs(1));
    EXPECT_TRUE(shows("touch_prevent"));
    // whyUnreachable gives "" for a node that a touch can reach and a reason otherwise. The cover
    // must lie over the back button but leave the close button free.
    EXPECT_NE(whyUnreachable(find("mail_back")), "");
    EXPECT_EQ(whyUnreachable(find("close")), "");
    // The filter comes off before the held answer is sent, so that it can't be caught a second
    // time.
    server().tap().setFilter({});
    session().send(held[0].action, held[0].params);
    settle();
    EXPECT_FALSE(shows("touch_prevent"));
    EXPECT_TRUE(letter.recharged);
    EXPECT_EQ(account().coins, coins + letter.card->value);

    // Both the root and the screen tell it, and the balance agrees with the server's.
    const std::vector<std::string> shown = messages();
    ASSERT_THAT(shown, SizeIs(2));
    // The texts agree only if the root and the screen name the same provider, which is why the
    // choice was set to another one before the tap.
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_THAT(shown[0], HasSubstr(app_utils::getSplitMoney(account().coins)));
    EXPECT_EQ(game_model::__user_cache__->money, account().coins);
    EXPECT_FALSE(game_model::__user_cache__->is_vip) << "the server calls the player no VIP";
    EXPECT_FALSE(shows("mail_nap_tien_button"));
    snap("classic_mail_result");
    // Closes whatever number of messages is up, since an open one would take the touches meant for
    // the screen below.
    while (controller<MessageDialogController>()) {
        tap("ok_button");
        settle();
    }

    // The letter still offers its card here; the server refuses it, and the button stays.
    tap("mail_back");
    settle();
    tap(listed().at(0));
    settle();
    tap("mail_nap_tien_button");
    settle();
    tap("ok_button");
    settle();
    const std::vector<std::string> refused = messages();
    ASSERT_THAT(refused, SizeIs(2));
    // A refusal names no new balance, which sets it apart from the message of a recharge that went
    // through.
    EXPECT_THAT(refused[0], testing::Not(HasSubstr(app_utils::getSplitMoney(account().coins))));
    EXPECT_TRUE(shows("mail_nap_tien_button"));
    EXPECT_EQ(account().coins, coins + letter.card->value);
}

TEST_F(OlderMail, CutsLongTitlesToTheirRoomByCharacters) {
    openScreen();
    ASSERT_FALSE(listed().empty());
    // The limit comes from the layout of the title node, so the cases follow it if the layout
    // changes.
    const auto room = static_cast<size_t>(ui::number(ui::find(listed()[0], "mail_title"), "max_character"));
    ASSERT_GT(room, 0u);
    // std::string's own repeating constructor takes a single byte, which isn't enough for a letter
    // such as ệ.
    const auto repeat = [](const std::string& character, size_t times) {
        std::string text;
        for (size_t i = 0; i < times; ++i)
            text += character;
        return text;
    };
    // Vietnamese letters take several bytes each, and count as one.
    const std::pair<std::string, std::string> cases[] = {
        {repeat("a", room), repeat("a", room)},
        {repeat("ệ", room), repeat("ệ", room)},
        {repeat("ệ", room + 1), repeat("ệ", room) + ".."},
        {repeat("a", 40), repeat("a", room) + ".."},
    };
    kit::Array letters;
    for (const auto& [title, shown] : cases)
        letters.push_back(kit::Object{
            {"id", 1}, {"title", title}, {"content", "C"}, {"gen_date", std::int64_t{0}}, {"is_read", 0}});
    push("get_admin_message", {{"admin_message", std::move(letters)}});
    settle();
    ASSERT_THAT(listed(), SizeIs(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ui::text(listed()[i], "mail_title"), cases[i].second) << i;
}

} // namespace
} // namespace test
