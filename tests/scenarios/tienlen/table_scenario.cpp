#include "scenarios/tienlen/table_scenario.h"

#include "app/app_utils.h"
#include "games/tienlen/fake_cards_controller.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/text/label.h"
#include "practice_server/tienlen/bot.h"
#include "support/base/card_text.h"
#include "table/card_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "table/ratio_circle.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace test {

using namespace tldl_namespace;
using tienlen::Cards;
using tienlen::contains;

namespace {

/// Long enough for cards to come to rest, and shorter than a bot thinks.
constexpr float restSeconds = 0.35f;

} // namespace

TableScenario::TableScenario() {
    engine::audio::setListener(
        [this](const engine::audio::Playback& sound) { sounds_.push_back(sound.file); });
}

TableScenario::~TableScenario() {
    engine::audio::setListener({});
}

void TableScenario::follow(Game game, TableNumber number) {
    dealer_ = dynamic_cast<practice::tienlen::TienLenTable*>(&served(number, game));
}

void TableScenario::choose(Game game, TableNumber number) {
    follow(game, number);
    openList(game);
}

void TableScenario::enter() {
    RoomScenario::enter(dealer().setup().number);
}

void TableScenario::enter(Game game, TableNumber number) {
    choose(game, number);
    enter();
}

void TableScenario::startWith(Game game, const std::string& hand, std::map<int, std::string> others) {
    choose(game, threeBots);
    std::map<int, Cards> hands{{0, card_text::cards(hand)}};
    for (const auto& [seat, cards] : others)
        hands[seat] = card_text::cards(cards);
    dealer().fixNextDeal(hands, 0);
    enter();
    sit(0);
    waitForDeal();
    stepSeconds(1);
}

void TableScenario::waitForDeal() {
    ASSERT_TRUE(stepUntil([&] { return dealer().match() != nullptr; }, 30));
    step(2);
}

void TableScenario::waitForOwnTurn() {
    ASSERT_TRUE(stepUntil([&] { return enabled("button_danh"); }, 60));
    stepSeconds(restSeconds);
}

void TableScenario::tapCard(int card) {
    // Only the left edge of a card in the hand is uncovered.
    const engine::Rect box = cardView(card)->boundsInScene();
    tapAt({box.x + box.width / 4, box.center().y});
    stepSeconds(0.15f);
}

void TableScenario::tapCards(const std::string& cards) {
    for (int card : card_text::cards(cards))
        tapCard(card);
}

void TableScenario::play(const Cards& cards) {
    for (int card : cards) {
        if (!contains(table().getSelection(), card))
            tapCard(card);
    }
    for (int card : Cards(table().getSelection())) {
        if (!contains(cards, card))
            tapCard(card);
    }
    EXPECT_THAT(card_text::cards(raisedCards()), testing::UnorderedElementsAreArray(cards));
    tap("button_danh");
}

void TableScenario::makeMove() {
    const practice::tienlen::Match& match = *dealer().match();
    const auto move = practice::tienlen::chooseMove(match);
    EXPECT_TRUE(enabled("button_danh"));
    EXPECT_EQ(enabled("button_boluot"), match.table().has_value());
    if (move) {
        EXPECT_FALSE(shows("arrow")) << "the hand can play " << card_text::text(move->cards);
        play(move->cards);
    } else {
        tap("button_boluot");
    }
}

void TableScenario::playMatch(const std::string& prefix) {
    bool pictured = prefix.empty();
    waitForDeal();
    stepSeconds(0.35f);
    if (!pictured)
        savePicture(prefix + "_deal");
    stepSeconds(0.5f);
    if (stepUntil([&] { return dealer().declaring(); }, 0.1f))
        tap("button_huy_bao");

    // The turn can stay with a seat, after a play that nobody may answer or after the last pass of a round.
    const auto moment = [&] {
        const practice::tienlen::Match& match = *dealer().match();
        return std::tuple(dealer().takingTurns(), match.turn(),
                          match.table() ? match.table()->cards : Cards{},
                          match.players().contains(match.turn()) ? match.hand(match.turn()) : Cards{});
    };
    ASSERT_TRUE(stepUntil([&] { return dealer().takingTurns(); }, 15));
    for (int moves = 0; dealer().takingTurns() && !HasFailure(); ++moves) {
        ASSERT_LT(moves, 300);
        const int seat = dealer().match()->turn();
        const auto moved = [&, before = moment()] { return moment() != before; };
        stepSeconds(restSeconds);
        // The gap that a long play leaves in the hand takes longer to close.
        const auto resting = [&](int card) { return cardView(card)->runningActionCount() == 0; };
        ASSERT_TRUE(stepUntil([&] { return std::ranges::all_of(table().getHand(), resting); }, 1));
        if (moved())
            continue;
        expectScreenAgreesWithServer();
        if (seat == ownSeat()) {
            if (dealer().match()->table() && !std::exchange(pictured, true))
                savePicture(prefix + "_turn");
            makeMove();
        } else if (otherPlayersMove) {
            otherPlayersMove(practice::tienlen::chooseMove(*dealer().match()));
        }
        ASSERT_TRUE(stepUntil(moved, 5));
    }
    ASSERT_TRUE(waitFor("summary"));
    stepSeconds(restSeconds);
    if (!prefix.empty())
        savePicture(prefix + "_result");
    for (const auto& [seat, player] : dealer().match()->players()) {
        EXPECT_EQ(ui::text(playerView(seat), "money"), app_utils::checkDisplayMoney(dealer().balance(seat)));
        if (seat != ownSeat()) {
            EXPECT_THAT(cardsAt(seat, _show_card_finish_key_),
                        testing::UnorderedElementsAreArray(player.hand));
        }
    }
    ASSERT_TRUE(stepUntil([&] { return !dealer().match() && !shows("summary"); }, 15));
}

void TableScenario::expectScreenAgreesWithServer() {
    const practice::tienlen::Match& match = *dealer().match();
    for (const auto& [seat, player] : match.players()) {
        SCOPED_TRACE(testing::Message() << "seat " << seat);
        if (seat == ownSeat()) {
            EXPECT_THAT(cardsAt(seat, _card_on_hand_key_), testing::UnorderedElementsAreArray(player.hand));
        } else if (match.isIn(seat) || player.hand.empty()) {
            EXPECT_EQ(badgeAt(seat), player.hand.empty() ? "" : std::to_string(player.hand.size()));
        }
        EXPECT_EQ(table().playerAt(seat)->getMoney(), dealer().balance(seat));
        EXPECT_EQ(table().playerAt(seat)->getTurnRing()->visible(), seat == match.turn());
        EXPECT_EQ(ui::find(playerView(seat), "host_flag")->visible(), seat == dealer().host());
    }
    Cards unbeaten;
    for (int seat = 0; seat < seatCount; ++seat) {
        for (int card : cardsAt(seat, _card_fight_key_)) {
            if (cardView(card)->color() == engine::white &&
                ui::find(cardView(card), "cardImage")->color() == engine::white)
                unbeaten.push_back(card);
        }
    }
    EXPECT_THAT(unbeaten, testing::UnorderedElementsAreArray(match.table() ? match.table()->cards : Cards{}));
}

Cards TableScenario::cardsAt(int id, int key) const {
    Cards cards;
    for (const common_point::map_point& point : *table().get_map_points(id, key)) {
        if (!point.node || !point.node->visibleInScene() || !ui::find(point.node, "cardImage")->visible())
            continue;
        EXPECT_NEAR(point.node->position().x, point.x, 1);
        for (const auto& part : table().getSubControllers()) {
            if (part->getView() == point.node.get())
                cards.push_back(static_cast<CardController&>(*part).getValue());
        }
    }
    return cards;
}

std::string TableScenario::shownHand() const {
    return card_text::text(cardsAt(table().ownSeat(), _card_on_hand_key_));
}

std::string TableScenario::raisedCards() const {
    const Cards raised = tienlen::filter(table().getHand(), [&](int card) {
        return cardView(card)->position().y > table().search_point(cardView(card))->y + 30;
    });
    EXPECT_THAT(table().getSelection(), testing::UnorderedElementsAreArray(raised));
    return card_text::text(raised);
}

std::string TableScenario::badgeAt(int seat) const {
    const FakeCardsController* badge =
        static_cast<tldl_player_info&>(*table().get_player_info_at(seat)).badge;
    return badge->getView()->visible() ? ui::text(badge, "label") : "";
}

std::vector<engine::Node*> TableScenario::effects() const {
    const engine::Node* group = controller<CommonEffectController>()->getView()->childTagged(0);
    return group ? group->drawOrder() : std::vector<engine::Node*>{};
}

std::vector<std::string> TableScenario::pictures() const {
    std::vector<std::string> names;
    for (engine::Node* effect : effects()) {
        if (effect->name().ends_with(".png"))
            names.push_back(effect->name().substr(0, effect->name().size() - 4));
    }
    return names;
}

std::vector<std::string> TableScenario::captions() const {
    std::vector<std::string> texts;
    for (engine::Node* effect : effects()) {
        for (engine::Node* child : effect->children()) {
            if (const auto* label = dynamic_cast<engine::Label*>(child))
                texts.push_back(label->text());
        }
    }
    return texts;
}

std::vector<std::string> TableScenario::amounts() const {
    std::vector<std::string> texts;
    for (engine::Node* effect : effects()) {
        if (const auto* number = dynamic_cast<TextNumber*>(effect))
            texts.push_back(number->getText());
    }
    return texts;
}

bool TableScenario::enabled(std::string_view button) const {
    return shows(button) && find(button)->opacity() == engine::opaque;
}

bool TableScenario::heard(std::string_view sound) const {
    const std::string file = "/" + std::string(sound) + ".wav";
    return std::ranges::any_of(sounds_, [&](const std::string& path) { return path.ends_with(file); });
}

engine::Node* TableScenario::cardView(int card) const {
    return table().cardWithId(card)->getView();
}

engine::Node* TableScenario::playerView(int seat) const {
    return table().playerAt(seat)->getView();
}

} // namespace test
