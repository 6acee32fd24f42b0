/*
 * Announces the ends of matches and checks the pictures, the sound, the money and the summary that
 * the client makes of them. The tables of endings run through expectEndings(), which announces
 * each row as the local player's result and clears the table before the next. resultOf() builds
 * one seat's entry of such a message. The later tests each follow a longer course, such as a
 * summary beside the open chat, a win at the deal or a latecomer's view of the ranks.
 */
#include "scenarios/tienlen/table_scenario.h"

#include "app/user_cache.h"
#include "support/base/card_text.h"
#include "table/common_effect_controller.h"
#include "table/result_table.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace test {
namespace {

using card_text::cards;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Whole hands, ten cards in Sam and thirteen in the other games. Some endings depend on the loser
// still holding all of them.
constexpr const char* tenCards = "3s 4s 5s 6s 7s 8s 9s Ts Js Qs";
constexpr const char* thirteenCards = "3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As 2s";

/// The local player's result, and how it must look, sound and read.
struct Ending {
    std::string command;
    // What the message holds beside "game_result", which expectEndings() adds.
    kit::Object reply;
    std::int64_t change;
    std::string cardsLeft;
    // Zero in the games that do not rank their players, and -1 for the last place.
    int rank;
    // In drawing order from back to front, so the order counts in the comparison. Empty means that
    // no picture may show.
    std::vector<std::string> pictures;
    // One of the four result sounds that are listened for; when it is empty, none of them may be
    // heard.
    std::string sound;
    std::string line;
};

// The three amounts differ so that a mix-up shows: a change of 1 gives 8 for the change in the
// table and 5000000001 for the total. The base of five thousand million does not fit into 32 bits
// either. The lists of penalty cards start empty, and a test puts in what it needs.
kit::Object resultOf(int seat, std::int64_t change, const std::string& cardsLeft, int rank = 0) {
    return {{"seat", seat},
            {"money_change", change},
            {"money_change_in_table", change + 7},
            {"total_money", std::int64_t{5'000'000'000} + change},
            {"rank", rank},
            {"card_remains", cards(cardsLeft)},
            {"remain_three_cub", false},
            {"list_two_card", tienlen::Cards{}},
            {"list_three_pair", tienlen::Cards{}},
            {"list_four_of_kind", tienlen::Cards{}}};
}

class Results : public TableScenario {
protected:
    void expectEndings(Game game, const std::vector<Ending>& endings) {
        // One deal serves all the rows, so each row has to leave the table as it found it.
        startWith(game, "");
        for (const Ending& ending : endings) {
            SCOPED_TRACE(ending.line);
            // heard() searches every sound since the last call, so the sound of the previous row
            // would count for this one.
            forgetSounds();
            announce(ending.command,
                     kit::Object(ending.reply)
                         .put("game_result",
                              kit::Array{resultOf(0, ending.change, ending.cardsLeft, ending.rank)}));
            EXPECT_EQ(pictures(), ending.pictures);
            // Each of the four is checked, so a second sound beside the right one fails too.
            for (const char* sound : {"nhat", "bet", "mom", "u"})
                EXPECT_EQ(heard(sound), ending.sound == sound) << sound;
            // The message holds a single result, so its text stands in the first line of the
            // summary, in the third column.
            EXPECT_EQ(summaryText(1, 3), ending.line);
            // The pictures are removed by hand, so that the next row's pictures() finds only its
            // own. The reset then has to close the summary within a tenth of a second.
            controller<CommonEffectController>()->clearAllEffect(0);
            announce("reset_match");
            stepSeconds(0.1f);
            EXPECT_FALSE(controller<ResultTable>());
        }
    }

    // The result table has to be open. Lines and columns count from 1; column 2 holds the money
    // and column 3 the text. The cast relies on the labels being rich text.
    std::string summaryText(int line, int column) const {
        const auto* row = ui::find(controller<ResultTable>(), "user_" + std::to_string(line));
        return static_cast<CustomRichText*>(row->childNamed("label_" + std::to_string(column)))->getString();
    }

    // The same four twos are sent with any type, so the type alone makes the difference between
    // the pictures.
    static kit::Object special(int type) {
        return {{"finish_type", type}, {"set_special", cards("2s 2c 2d 2h")}};
    }
};

TEST_F(Results, DemLa) {
    // The sign of the change decides between win, draw and loss, whatever its size. A loser who
    // still holds all 13 cards gets pictures and a sound of their own, where two cards left make
    // an ordinary loss. A special type that the client has no picture for, 99, still brings the
    // winner's sound and line.
    expectEndings(
        demLa,
        {
            {"finish_match", {}, 1, "", 0, {"light_back", "thang", "thang_small"}, "nhat", "Thắng"},
            {"finish_match", {}, 0, "3s", 0, {"dark_back", "hoa", "hoa"}, "", "Còn 1 lá"},
            {"finish_match", {}, -1, "3s 4s", 0, {"dark_back", "thua", "thua_small"}, "bet", "Còn 2 lá"},
            {"finish_match",
             {},
             -1,
             thirteenCards,
             0,
             {"dark_back", "thuacong_big", "thuacong_small"},
             "mom",
             "Còn 13 lá"},
            {"finish_special",
             special(7),
             1,
             "",
             0,
             {"light_back", "cung_mau_small", "cung_mau"},
             "nhat",
             "Thắng"},
            {"finish_special", special(99), 1, "", 0, {}, "nhat", "Thắng"},
            {"finish_special",
             special(1),
             0,
             "",
             0,
             {"dark_back", "thuatrang_big", "hoa"},
             "mom",
             "Còn 0 lá"},
        });
}

TEST_F(Results, MienNam) {
    // The rank decides here, not the money: second place stays "Nhì" with a loss of 500. A rank
    // that the game does not know, 9, brings no picture, no sound and an empty line.
    expectEndings(
        mienNam,
        {
            {"finish_match", {}, 1, "", 1, {"light_back", "first", "first_small"}, "nhat", "Nhất"},
            {"finish_match", {}, -500, "", 2, {"dark_back", "second", "second_small"}, "bet", "Nhì"},
            {"finish_match", {}, -1, "3s", -1, {"dark_back", "lowest", "lowest_small"}, "mom", "Bét"},
            {"finish_match", {}, -1, "3s", 9, {}, "", ""},
            {"finish_special", special(1), 0, "", 0, {"dark_back", "hoa", "hoa"}, "", "Bét"},
        });
}

TEST_F(Results, HongKong) {
    // "penalty_notify_one" names a seat, and 0 is the local player's, hence the penalty pictures
    // in the first row. Thirteen cards left are an ordinary loss here, unlike in the first table
    // of endings.
    expectEndings(hongKong, {
                                {"finish_match",
                                 {{"penalty_notify_one", 0}},
                                 -1,
                                 "3s",
                                 0,
                                 {"dark_back", "den_lang_big", "den_lang_small"},
                                 "bet",
                                 "Còn 1 lá"},
                                {"finish_match",
                                 {},
                                 -1,
                                 thirteenCards,
                                 0,
                                 {"dark_back", "thua", "thua_small"},
                                 "bet",
                                 "Còn 13 lá"},
                            });
}

TEST_F(Results, Sam) {
    // Both penalties name a seat: 0 is the local player's and -1 is nobody's. Type 1 turns the
    // loss of a single card into the pictures of a lost Sam.
    const auto match = [](int type, int negligent, int lastTwo) {
        return kit::Object{
            {"match_type", type}, {"penalty_notify_one", negligent}, {"penalty_fight_two", lastTwo}};
    };
    // In the second row the penalty for a last two replaces the text about the cards left. In the
    // third, a change of zero reads "Hòa" although the pictures show a loss. The row for a
    // penalised Sam is won with a card still in hand, and it alone uses the sound "u".
    expectEndings(
        sam,
        {
            {"finish_match",
             match(0, -1, -1),
             -1,
             tenCards,
             0,
             {"dark_back", "thuacong_big", "thuacong_small"},
             "mom",
             "Còn 10 lá"},
            {"finish_match",
             match(0, -1, 0),
             -1,
             "",
             0,
             {"dark_back", "den_lang_big", "den_lang_small"},
             "bet",
             "Thối 2 cuối ván"},
            {"finish_match", match(0, -1, -1), 0, "3s", 0, {"dark_back", "thua", "thua_small"}, "bet", "Hòa"},
            {"finish_match",
             match(1, -1, -1),
             -1,
             "3s",
             0,
             {"dark_back", "thuasam", "thuasam_smallandroid"},
             "mom",
             "Còn 1 lá"},
            {"finish_by_penalty_sam",
             {},
             1,
             "3s",
             0,
             {"light_back", "thang_sam", "thang_sam_small"},
             "u",
             "Thắng Sâm"},
            {"finish_special",
             special(5),
             1,
             "",
             0,
             {"light_back", "donghoa", "donghoa_smallandroid"},
             "nhat",
             "Thắng"},
        });
}

TEST_F(Results, TheSummaryTellsWhatWasLeftAndCloses) {
    startWith(demLa, "");
    // Seven cards that owe every kind of penalty: two twos, the three of spades and one set of
    // four. The four cards of the set count as one, so the text says "1 tứ quý", and the note
    // follows at its end.
    const kit::Object loser = resultOf(2, -3'000'000'000, "3s 4s 4c 4d 4h 2s 2h")
                                  .put("list_two_card", cards("2s 2h"))
                                  .put("list_four_of_kind", cards("4s 4c 4d 4h"))
                                  .put("remain_three_cub", true)
                                  .put("note", "Đền");
    announce("finish_match", {{"game_result", kit::Array{resultOf(0, 3'000'000'000, ""), loser}}});
    // The summary shows "money_change" itself; the change in the table would end in 7.
    EXPECT_EQ(summaryText(1, 2), "3000000000");
    EXPECT_EQ(summaryText(2, 3), "Còn 7 lá, thối 2 heo, thối 3\n bích, thối 1 tứ quý. Đền");
    EXPECT_THAT(amounts(), ElementsAre("+ 3000000000", "- 3000000000"));
    // The player's money is the total from the message, 5000000000 + 3000000000, and not a sum
    // made by the client.
    EXPECT_EQ(game_model::__user_cache__->money, 8'000'000'000);
    stepSeconds(1);
    snap("table_summary");
    const engine::Rect panel = find("summary")->boundsInScene();
    const engine::Node* longText = find("user_2")->childNamed("label_3");
    // The long text has to wrap: two lines are nearly twice as high as the winner's one. It also
    // has to stay within the panel's right edge.
    EXPECT_GT(longText->height(), 1.8f * find("user_1")->childNamed("label_3")->height());
    EXPECT_LT(longText->boundsInScene().x + longText->boundsInScene().width, panel.x + panel.width);
    EXPECT_LT(find("user_2")->boundsInScene().y - panel.y, 20) << "no room is kept for a third line";
    tap("summary_exit");
    EXPECT_FALSE(controller<ResultTable>() || shows("summary"));
}

TEST_F(Results, TheOpenChatLeavesTheTurnAndTheResultsInReach) {
    startWith(mienNam, "3s 4d 5c 6h 6s 6d 9c Td Js Qh Kc Ks Ah", {{1, "3d 3h"}});
    announce("fight", {{"can_fight", 1}, {"player_fight", 1}, {"cards", cards("3d 3h")}});
    announce("fight_turn", {{"fight_turn", 0}, {"can_skip", 1}});
    tap("chat_button");
    stepSeconds(1);
    snap("table_chat_turn");
    for (const char* button : {"button_danh", "button_boluot"})
        EXPECT_EQ(whyUnreachable(find(button)), "") << button;
    // An empty answer means that a tap would arrive. The whole hand is tried, since the chat might
    // cover just a few cards at one side.
    for (int card : table().getHand())
        EXPECT_EQ(whyUnreachable(cardView(card)), "") << card_text::text({card});

    // All four seats have a result here, so the summary has its full number of lines while the
    // chat is still open. The tap on its exit button fails if the chat covers it.
    announce("finish_match",
             {{"game_result", kit::Array{resultOf(0, 2000, "", 1), resultOf(1, 1000, "", 2),
                                         resultOf(2, -1000, "3s", 3), resultOf(3, -2000, "4s 5s", -1)}}});
    stepSeconds(1);
    snap("table_chat_result");
    tap("summary_exit");
    EXPECT_FALSE(shows("summary"));
}

TEST_F(Results, ASpecialHandWinsAtTheDeal) {
    // Seat 1 is dealt a run of twelve from three to ace. Nothing is announced here: the practice
    // server has to find the win by itself.
    startWith(mienNam, "", {{1, "3s 4d 5c 6h 7s 8d 9c Th Js Qd Kc Ah"}});
    ASSERT_TRUE(waitFor("summary"));
    // Other seats may add pictures of their own, so these three only have to be among those that
    // show.
    EXPECT_THAT(pictures(), IsSupersetOf({"thuatrang_big", "thuatrang_small", "sanh_rong_small"}));
    EXPECT_EQ(cardsAt(tldl_namespace::_center_bundle_, tldl_namespace::twelveCardsKey).size(), 12u);
    snap("table_special_win");
    // The server has to end this match before the next can be played, and a normal one has to
    // follow the special win.
    ASSERT_TRUE(stepUntil([&] { return !dealer().match(); }));
    playMatch();
}

TEST_F(Results, AHongKongSpecialHandLiesClearOfItsPictureAlsoAfterAReshuffle) {
    startWith(hongKong, "");
    // Reads the height of the first card in the centre row, after giving the cards 0.6 seconds to
    // get there.
    const auto rowHeight = [&] {
        stepSeconds(0.6f);
        return table()
            .get_map_points(tldl_namespace::_center_bundle_, tldl_namespace::twelveCardsKey)
            ->front()
            .node->position()
            .y;
    };
    // The reshuffle lays the row above its picture and the special win lays it below. Both use the
    // same places on the table, so the second message has to move the row down and must not keep
    // the height from the first.
    announce("reshuffle", {{"seat", 1}, {"cards", cards(thirteenCards)}});
    EXPECT_GT(rowHeight(), 90);
    controller<CommonEffectController>()->clearAllEffect(0);
    announce("finish_special", {{"finish_type", 1},
                                {"set_special", cards(thirteenCards)},
                                {"game_result", kit::Array{resultOf(0, 2'500'000, "")}}});
    EXPECT_LT(rowHeight(), -40);
    stepSeconds(0.5f);
    snap("hong_kong_special_win");
}

TEST_F(Results, MienNamLabelsThoseWhoAreOutAlsoForALatecomer) {
    // The match is already running when the player comes in, so there are seats with cards whose
    // earlier moves the client has not seen.
    enter(mienNam, underWay);
    const auto& players = dealer().players();
    // The first and the last player in the server's list, two different seats as long as at least
    // two play.
    const int first = players.begin()->first;
    const int second = players.rbegin()->first;
    kit::Array listed;
    // The message lists the people whom the client already shows, with their own user ids, so that
    // it changes the match and not who sits where.
    for (const auto& [seat, slot] : table().getTableData().seated) {
        listed.emplace_back(kit::Object{{"seat", seat},
                                        {"user_id", *slot->record->getString("user_id")},
                                        {"nick", "Khách"},
                                        {"money", std::int64_t{5000}},
                                        {"state", 1}});
    }
    // This seat is out with rank 1 although the message still counts 4 cards for it. The rank has
    // to win: the label shows and the badge stays empty.
    const kit::Array states{kit::Object{{"seat", first}, {"number_remains_cards", 4}, {"rank", 1}}};
    announce("table_info",
             {{"host_id", first},
              {"is_playing", true},
              {"list_players", listed},
              {"player_info", kit::Object{{"nick_name", "lanchi"}, {"avatar_img", ""}, {"is_vip", 0}}},
              {"match_info", kit::Object{{"card_on_table", Cards{}},
                                         {"last_fight_turn", first},
                                         {"list_player_state", states}}}});
    EXPECT_EQ(badgeAt(first), "");
    // The second place is learnt during play, from the message that a seat has played its last
    // cards; the first came with the table's description.
    announce("fight_all_card", {{"seat", second}, {"rank", 2}});
    EXPECT_THAT(captions(), IsSupersetOf({"Nhất", "Nhì"}));
    snap("mien_nam_ranks");
    // A place goes wherever its seat goes.
    engine::Node* label = caption("Nhất");
    ASSERT_TRUE(label);
    // The distance between label and player before the move. After the player has gone 150 to the
    // left, it has to be the same to within 1.
    const engine::Vec2 beside = label->position() - playerView(first)->position();
    playerView(first)->setPosition(playerView(first)->position() + engine::Vec2{-150, 0});
    step();
    EXPECT_LT(engine::distance(label->position() - playerView(first)->position(), beside), 1);
    // Places belong to one match, so the reset has to take the labels away.
    announce("reset_match");
    stepSeconds(0.3f);
    EXPECT_THAT(captions(), testing::Not(testing::Contains("Nhất")));
}

} // namespace
} // namespace test
