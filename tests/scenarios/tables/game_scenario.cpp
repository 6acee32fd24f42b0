/*
 * Plays matches at a table and reads back what the screen shows, so that it can be compared with
 * the server's table. follow() has to come first, directly or through choose(), enter() with a
 * game, or arrive(), since followed() dereferences a pointer that starts as null. playWhile() is
 * the loop that a family's moves run in. The readers of pictures, captions and amounts share
 * effects(), and heard() searches the sounds that the audio listener has gathered.
 */
#include "scenarios/tables/game_scenario.h"

#include "platform/engine/audio/audio.h"
#include "platform/engine/text/label.h"
#include "table/card_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "table/text_number.h"
#include "ui/view.h"

namespace test {

GameScenario::GameScenario() {
    engine::audio::setListener(
        [this](const engine::audio::Playback& sound) { sounds_.push_back(sound.file); });
}

GameScenario::~GameScenario() {
    // The listener holds `this`, so it is replaced before the scenario goes; a later sound would
    // otherwise write into a destroyed list.
    engine::audio::setListener({});
}

void GameScenario::follow(const GameType* game, int number) {
    followed_ = &served(number, game);
}

void GameScenario::choose(const GameType* game, int number) {
    follow(game, number);
    openList(game);
}

void GameScenario::enter() {
    RoomScenario::enter(followed().setup().number);
}

void GameScenario::enter(const GameType* game, int number) {
    choose(game, number);
    enter();
}

void GameScenario::arrive(const Way& way) {
    enter(way.game, way.table);
    if (way.floating != 0)
        openFromLauncher(way.floating);
}

void GameScenario::playWhile(const std::function<bool()>& going, int mostMoves) {
    // A failed comparison ends the loop, so that one disagreement is not reported again after
    // every further move.
    for (int moves = 0; going() && !HasFailure(); ++moves) {
        ASSERT_LT(moves, mostMoves);
        // `before` is taken when the lambda is made, so each pass compares with the moment at its
        // own start.
        const auto moved = [&, before = moment()] { return moment() != before; };
        stepSeconds(restSeconds);
        ASSERT_TRUE(stepUntil([&] { return atRest(); }, 1));
        // A move that follows at once is compared after it.
        if (moved())
            continue;
        expectScreenAgreesWithServer();
        move();
        // When it is not the player's turn, move() may do nothing; then a bot's move has to change
        // the moment within five seconds.
        ASSERT_TRUE(stepUntil(moved, 5));
    }
}

void GameScenario::expectBalancesAgree() {
    for (const auto& [seat, _] : followed().players()) {
        SCOPED_TRACE(testing::Message() << "the money of seat " << seat);
        ASSERT_NE(shownTable().playerAt(seat), nullptr);
        EXPECT_EQ(shownTable().playerAt(seat)->getMoney(), followed().balance(seat));
    }
}

engine::Node* GameScenario::playerView(int seat) const {
    return shownTable().playerAt(seat)->getView();
}

engine::Node* GameScenario::cardView(int card) const {
    return shownTable().cardWithId(card)->getView();
}

GameScenario::Cards GameScenario::cardsAt(int id, int key) const {
    Cards cards;
    for (const common_point::map_point& point : *shownTable().get_map_points(id, key)) {
        // Skips empty places, hidden cards and cards that lie face down.
        if (!point.node || !point.node->visibleInScene() || !ui::find(point.node, "cardImage")->visible())
            continue;
        // Without an offset the card belongs exactly at its point. With a point at 100 and an
        // offset of 12 it has to lie at 112, give or take 1.
        const common_point::play_point* offset = shownTable().get_node_offset(point.node.get());
        EXPECT_NEAR(point.node->position().x, point.x + (offset ? offset->x : 0), 1);
        // A point knows only the view, so the card's value comes from the controller that owns
        // this view. The cast relies on such a view belonging to a card.
        for (const auto& part : shownTable().getSubControllers()) {
            if (part->getView() == point.node.get())
                cards.push_back(static_cast<CardController&>(*part).getValue());
        }
    }
    return cards;
}

std::vector<engine::Node*> GameScenario::effects() const {
    const engine::Node* group = controller<CommonEffectController>()->getView()->childTagged(0);
    return group ? group->drawOrder() : std::vector<engine::Node*>{};
}

std::vector<std::string> GameScenario::pictures() const {
    std::vector<std::string> names;
    for (engine::Node* effect : effects()) {
        // Cuts the four characters of the ending: "thang.png" becomes "thang".
        if (effect->name().ends_with(".png"))
            names.push_back(effect->name().substr(0, effect->name().size() - 4));
    }
    return names;
}

std::vector<std::string> GameScenario::captions() const {
    std::vector<std::string> texts;
    for (engine::Node* effect : effects()) {
        for (engine::Node* child : effect->children()) {
            if (const auto* label = dynamic_cast<engine::Label*>(child))
                texts.push_back(label->text());
        }
    }
    return texts;
}

engine::Node* GameScenario::caption(std::string_view text) const {
    for (engine::Node* effect : effects()) {
        for (engine::Node* child : effect->children()) {
            if (const auto* label = dynamic_cast<engine::Label*>(child); label && label->text() == text)
                return effect;
        }
    }
    return nullptr;
}

std::vector<std::string> GameScenario::amounts() const {
    std::vector<std::string> texts;
    for (engine::Node* effect : effects()) {
        if (const auto* number = dynamic_cast<TextNumber*>(effect))
            texts.push_back(number->getText());
    }
    return texts;
}

bool GameScenario::enabled(std::string_view button) const {
    // A button that shows but is dimmed counts as disabled. find() runs only once the button is
    // known to show.
    return shows(button) && find(button)->opacity() == engine::opaque;
}

bool GameScenario::heard(std::string_view sound) const {
    // The slash makes the whole file name count: "u" matches "/u.wav" but not a file whose name
    // merely ends in u.
    const std::string file = "/" + std::string(sound) + ".wav";
    return std::ranges::any_of(sounds_, [&](const std::string& path) { return path.ends_with(file); });
}

} // namespace test
