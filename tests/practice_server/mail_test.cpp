/*
 * Checks the lobby's two mail lists, one from the house and one personal, by sending requests as a
 * logged-in player and reading the last reply. The helpers send a request, let the line settle and
 * hand back the list or the answer, so each test reads as a dialogue. Ids, serials and codes taken
 * from one listing are fed into the read and recharge requests, and a fresh listing or the
 * server's own account then shows what changed. Nearly all tests log in a second player to show
 * that mail belongs to one account.
 */
#include "practice_server/mail.h"

#include "practice_server/server.h"
#include "support/line/line.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class MailTest : public testing::Test {
protected:
    // The request must begin with "lobby.", whose six characters are cut off to find the reply:
    // "lobby.get_user_message" is answered as "get_user_message". The last reply counts, so at
    // least one must have come by the time the line has settled.
    kit::Array ask(test::Peer& peer, const char* request, const char* list, kit::Object params = {}) {
        peer.client.sendExtension(request, std::move(params));
        line.settle();
        return peer.replies(std::string(request).substr(6)).back().array(list);
    }
    kit::Array personal(test::Peer& peer, const std::string& nick) {
        return ask(peer, "lobby.get_user_message", "user_message", {{"user_name", nick}});
    }
    // This returns a reference, not a copy. With a temporary list, the caller must copy the object
    // or finish reading it in the same expression.
    static const kit::Object& at(const kit::Array& letters, size_t index) {
        return *letters.at(index).as<kit::Object>();
    }
    // Gives the first letter with a card code, or null when no letter has one. The pointer is
    // subject to the same lifetime as the list passed in.
    static const kit::Object* carded(const kit::Array& letters) {
        for (const kit::Value& letter : letters) {
            if (letter.as<kit::Object>()->has("card_code"))
                return letter.as<kit::Object>();
        }
        return nullptr;
    }
    // The code is a separate argument so that a test can send a wrong one with an otherwise
    // correct letter.
    kit::Object recharge(test::Peer& peer, const kit::Object& letter, std::string code) {
        peer.client.sendExtension("lobby.recharge_card", {{"card_code", std::move(code)},
                                                          {"card_serial", letter.text("card_serial")},
                                                          {"card_type", letter.integer("card_type")},
                                                          {"ref_code", "0"},
                                                          {"message_id", letter.integer("id")}});
        line.settle();
        return peer.replies("recharge_card").back();
    }

    // The line is built on the server, so the server must be declared first; it is then also
    // destroyed last.
    practice::Server server;
    test::Line line{server};
};

TEST_F(MailTest, EachAccountHasReadAndUnreadMailOfBothKindsThatOnlyItsNickCanRead) {
    test::Peer& an = line.logIn("an");
    const kit::Array hall = ask(an, "lobby.get_admin_message", "admin_message");
    const kit::Array own = personal(an, "an");
    ASSERT_THAT(hall, SizeIs(testing::Ge(2u)));
    ASSERT_THAT(own, SizeIs(testing::Ge(2u)));
    for (const kit::Array* letters : {&hall, &own}) {
        std::set<int> read;
        for (const kit::Value& each : *letters) {
            const auto& letter = *each.as<kit::Object>();
            read.insert(letter.integer("is_read"));
            EXPECT_FALSE(letter.text("title").empty());
            // Sent some hours before the player looked, by the server's calendar.
            EXPECT_LT(letter.number("gen_date"), server.date());
            EXPECT_GT(letter.number("gen_date"), server.date() - std::int64_t{7 * 24 * 60 * 60 * 1000});
        }
        // A std::set is sorted and drops duplicates, so this demands that both 0 and 1 occur in
        // each list and no other value does.
        EXPECT_THAT(read, testing::ElementsAre(0, 1));
    }
    const kit::Object* card = carded(own);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->integer("action_type"), 1);
    EXPECT_EQ(card->integer("is_recharge"), 0);
    EXPECT_FALSE(carded(hall));

    EXPECT_THAT(personal(an, "binh"), IsEmpty()) << "another's nick";
    EXPECT_EQ(personal(an, ""), own) << "one who has not heard his nick yet";
    // The nick is changed on the account directly. From here both the new nick and the login name
    // must open the same mail.
    server.accounts().find("an")->nick = "Khách An";
    EXPECT_EQ(personal(an, "Khách An"), own);
    EXPECT_EQ(personal(an, "an"), own) << "a guest that knows only the login name it was given";
    test::Peer& binh = line.logIn("binh");
    EXPECT_NE(carded(personal(binh, "binh"))->text("card_code"), card->text("card_code"));
}

TEST_F(MailTest, ReadingMarksALetterReadForGood) {
    test::Peer& an = line.logIn("an");
    // The object is copied because the list it came from is a temporary. The test relies on the
    // first letter of each list being unread.
    const kit::Object unread = at(personal(an, "an"), 0);
    ASSERT_EQ(unread.integer("is_read"), 0);
    const kit::Object unreadNotice = at(ask(an, "lobby.get_admin_message", "admin_message"), 0);
    ASSERT_EQ(unreadNotice.integer("is_read"), 0);
    // One request serves both kinds of letter and carries nothing but the id, so the id alone must
    // tell which letter is meant.
    for (const kit::Object* letter : {&unread, &unreadNotice}) {
        an.client.sendExtension("lobby.read_personal_message", {{"id", letter->integer("id")}});
        line.settle();
    }
    EXPECT_EQ(at(personal(an, "an"), 0).integer("is_read"), 1);
    EXPECT_EQ(at(ask(an, "lobby.get_admin_message", "admin_message"), 0).integer("is_read"), 1);

    // Nobody reads another's mail.
    test::Peer& binh = line.logIn("binh");
    // The id is genuine but belongs to the other player's second letter, which must still be
    // unread when its owner lists it again.
    binh.client.sendExtension("lobby.read_personal_message",
                              {{"id", at(personal(an, "an"), 1).integer("id")}});
    line.settle();
    EXPECT_EQ(at(personal(an, "an"), 1).integer("is_read"), 0);
}

TEST_F(MailTest, AMailedCardRechargesOnceFromItsOwnMail) {
    test::Peer& an = line.logIn("an");
    // The account is held by reference and follows the live balance, while the coins below are
    // copied as the starting point.
    const practice::Account& account = *server.accounts().find("an");
    const kit::Object card = *carded(personal(an, "an"));
    const std::int64_t coins = account.coins;

    // Both refused attempts come before the valid one, so they also show that a failure neither
    // moves coins nor uses up the card.
    EXPECT_FALSE(recharge(an, card, "000000000000").flag("is_success")) << "a wrong code";
    test::Peer& binh = line.logIn("binh");
    EXPECT_FALSE(recharge(binh, card, card.text("card_code")).flag("is_success")) << "another's mail";
    EXPECT_EQ(account.coins, coins);

    const kit::Object credited = recharge(an, card, card.text("card_code"));
    EXPECT_TRUE(credited.flag("is_success"));
    EXPECT_EQ(credited.number("money_recharge"), card.number("card_value"));
    EXPECT_EQ(account.coins, coins + card.number("card_value"));
    EXPECT_EQ(credited.number("new_money"), account.coins);
    // The letter stays in the list after the recharge and still has its card; only its mark
    // changes from 0 to 1.
    EXPECT_EQ(carded(personal(an, "an"))->integer("is_recharge"), 1);

    const kit::Object again = recharge(an, card, card.text("card_code"));
    EXPECT_FALSE(again.flag("is_success"));
    EXPECT_FALSE(again.text("reason").empty());
    EXPECT_EQ(account.coins, coins + card.number("card_value"));
}

} // namespace
