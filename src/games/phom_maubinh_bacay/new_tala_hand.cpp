// The own hand: arranging it into melds, and the touch that selects, raises and drags its cards.
#include "games/phom_maubinh_bacay/new_tala_controller.h"

#include "app/media_cache.h"
#include "platform/engine/widgets/widget.h"
#include "table/card_controller.h"

#include <utility>

using namespace tala_namespace;
using common_point::atOnce;
using common_point::gliding;

namespace {

// A drag starts at 20, while a touch counts as a tap up to 50 between its two ends. The ranges
// overlap: a finger that ends 30 away has dragged the card and still raises or lowers it.
constexpr float dragThreshold = 20;
// Compared with the horizontal distance alone, so the height of the finger does not matter for
// swapping.
constexpr float neighbourDistance = 50;
constexpr float tapDistance = 50;
constexpr float raiseSeconds = 0.2f;
constexpr float arrangeSeconds = 0.2f;

} // namespace

void New_TaLa_Controller::on_xepbai_touch(engine::Widget*, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Ended && seated())
        arrange();
}

void New_TaLa_Controller::arrange() {
    media_cache::play("XEP_BAI");
    // The qualifier is needed: inside this method the plain name would find the method itself. The
    // result is stored because on_haphom_touch reads its melds right after calling here.
    data_.best_arrangement = tala_namespace::arrange(hand(), data_.eaten_cards, shownMelds());
    const phom_S& best = data_.best_arrangement;
    // Every card leaves its point before the first one is put back, so the second loop alone
    // decides the order of the row: phom_1, phom_2, then the rest.
    for (const Cards* cards : {&best.phom_1, &best.phom_2, &best.rest}) {
        for (int card : *cards)
            un_link_node(viewOf(card));
    }
    for (const Cards* cards : {&best.phom_1, &best.phom_2, &best.rest}) {
        for (int card : *cards)
            move_card(card, _user_bundle, _user_cards_key, gliding, {}, arrangeSeconds);
    }
}

void New_TaLa_Controller::lower(int card) {
    set_node_offset(viewOf(card), common_point::noOffset, gliding, {}, raiseSeconds);
}

// Drops the card from the selection without lowering it; the callers reset its offset themselves.
void New_TaLa_Controller::unselect(int card) {
    auto& selection = data_.selected_cards;
    if (!contains(selection, card))
        return;
    // The held card is the last one selected. Without ending the hold, touchMoved would go on with
    // whichever card became last. The test has to come before the erase.
    if (selection.back() == card)
        data_.card_held = false;
    std::erase(selection, card);
}

void New_TaLa_Controller::clearSelection() {
    // The selection is already empty while the loop runs over the old cards. A card that has left
    // the hand, such as one just played, is not lowered.
    for (int card : std::exchange(data_.selected_cards, {})) {
        if (placeOf(viewOf(card)) && placeOf(viewOf(card))->bundle == _user_bundle)
            lower(card);
    }
    data_.card_held = false;
}

engine::Node* New_TaLa_Controller::handCardAt(engine::Vec2 at) {
    const auto points = get_map_points(_user_bundle, _user_cards_key);
    // Going from the last point to the first lets the later card win where two overlap. An empty
    // point gives a null widget and is passed over.
    for (auto point = points->rbegin(); point != points->rend(); ++point) {
        const auto* widget = dynamic_cast<const engine::Widget*>(point->node.get());
        if (widget && widget->visible() && widget->hitTest(at))
            return point->node;
    }
    return nullptr;
}

void New_TaLa_Controller::on_logic_touch(engine::Widget* sender, engine::TouchPhase phase) {
    switch (phase) {
    case engine::TouchPhase::Began:
        return touchBegan(sender->touchBeganPosition());
    case engine::TouchPhase::Moved:
        return touchMoved(sender->touchMovePosition());
    case engine::TouchPhase::Ended:
        return touchEnded(sender->touchBeganPosition(), sender->touchEndPosition(), true);
    case engine::TouchPhase::Cancelled:
        // A cancelled touch lets the card glide back to its point, but neither raises, lowers nor
        // eats anything.
        return touchEnded(sender->touchBeganPosition(), sender->touchEndPosition(), false);
    }
}

// Puts the touched card at the back of the selection, which is where touchMoved and touchEnded
// look for the held card.
void New_TaLa_Controller::touchBegan(engine::Vec2 at) {
    // Cleared before the early return, so a touch beside the hand holds nothing and touchEnded can
    // take it as a tap on the eatable card.
    data_.card_held = false;
    data_.drag_pending = true;
    engine::Node* view = handCardAt(at);
    const auto found = view ? getTableData().cards_by_view.find(view) : getTableData().cards_by_view.end();
    if (found == getTableData().cards_by_view.end())
        return;
    const int card = found->second->getValue();
    auto& selection = data_.selected_cards;
    // Outside showPhase a single choice is replaced: with {12} selected, touching 30 lowers 12 and
    // leaves {30}. Touching 12 again only sets the flag, and the end of the tap lowers it.
    if (data_.state != showPhase) {
        data_.touch_on_selected = false;
        if (selection.size() == 1 && selection.front() == card) {
            data_.touch_on_selected = true;
        } else if (selection.size() == 1) {
            lower(selection.front());
            selection = {card};
        } else {
            selection.push_back(card);
        }
    } else {
        // Several cards may be chosen here. With {5, 9, 14}, touching 9 gives {5, 14, 9} and sets
        // the flag, so touchEnded can lower 9 and pop it from the back. The flag must be read
        // before the erase.
        data_.touch_on_selected = contains(selection, card);
        std::erase(selection, card);
        selection.push_back(card);
    }
    data_.touch_position = at;
    data_.card_held = true;
}

void New_TaLa_Controller::touchMoved(engine::Vec2 at) {
    if (!data_.card_held || data_.selected_cards.empty())
        return;
    // The first steps are a tap's wobble, not a drag.
    if (data_.drag_pending) {
        // touch_position stays at the start of the touch while the drag is pending, so slow small
        // steps add up to the threshold.
        if (engine::distance(at, data_.touch_position) < dragThreshold)
            return;
        data_.drag_pending = false;
    }
    engine::Node* card = viewOf(data_.selected_cards.back());
    // Card positions are relative to the parent, touch positions to the scene.
    const engine::Vec2 finger = card->parent()->fromScene(at);
    const engine::Vec2 before = card->parent()->fromScene(data_.touch_position);
    card->setPosition(finger);
    dragAlong(card, finger, before.x < finger.x);
    data_.touch_position = at;
}

// Moves the card point by point towards the finger, swapping it with each neighbour on the way, so
// the hand keeps its order without gaps.
void New_TaLa_Controller::dragAlong(engine::Node* card, engine::Vec2 finger, bool rightward) {
    auto& points = *get_map_points(_user_bundle, _user_cards_key);
    const auto indexOf = [&](const engine::Node* node) {
        for (size_t index = 0; index < points.size(); ++index) {
            if (points[index].node == node)
                return static_cast<int>(index);
        }
        return -1;
    };
    const auto step = [&](int from, int to) {
        engine::Node* other = points[static_cast<size_t>(to)].node;
        if (!other)
            return false;
        // The neighbour glides to the freed point. The dragged card is tied to its new point at
        // once and then set back under the finger, so the position must come last.
        swap_node(card, other, gliding);
        force_attched_node_to_point(card, atOnce);
        card->setPosition(finger);
        (void)from;
        return true;
    };
    const int last = static_cast<int>(points.size()) - 1;
    int at = indexOf(card);
    if (at < 0)
        return;
    if (rightward) {
        // The farthest point within reach wins. With points 40 apart from x = 0 and the finger at
        // 170, a card from point 2 passes 3 and 4 and stops at 5 (x = 200); point 6 is 70 away.
        // Far points are skipped, not final, because a quick drag may jump over several.
        for (int target = at + 1; target <= last; ++target) {
            if (std::abs(points[static_cast<size_t>(target)].x - card->position().x) > neighbourDistance)
                continue;
            while (at < target && step(at, at + 1))
                ++at;
        }
    } else {
        for (int target = at - 1; target >= 0; --target) {
            if (std::abs(points[static_cast<size_t>(target)].x - card->position().x) > neighbourDistance)
                continue;
            while (at > target && step(at, at - 1))
                --at;
        }
    }
}

void New_TaLa_Controller::touchEnded(engine::Vec2 began, engine::Vec2 ended, bool tapped) {
    if (data_.card_held && !data_.selected_cards.empty()) {
        data_.card_held = false;
        const int card = data_.selected_cards.back();
        engine::Node* view = viewOf(card);
        // Done before the tap test, so a dragged card also settles at the point it was last
        // swapped to.
        force_attched_node_to_point(view, gliding);
        if (!tapped || engine::distance(began, ended) > tapDistance)
            return;
        if (data_.touch_on_selected) {
            lower(card);
            data_.selected_cards.pop_back();
        } else {
            set_node_offset(view, {.x = 0, .y = view->height() / 3, .scale = 0}, gliding, {}, raiseSeconds);
        }
        return;
    }
    data_.card_held = false;
    // Reached when no card of the hand was held: a tap on the eatable card does the same as the
    // eat button.
    if (!tapped || data_.state != drawOrEat || data_.turn_info.intOr("can_eat", 0) != 1 ||
        engine::distance(began, ended) > tapDistance)
        return;
    const int eatable = eatableCard();
    const auto* widget = eatable < 0 ? nullptr : dynamic_cast<const engine::Widget*>(viewOf(eatable));
    if (widget && widget->hitTest(ended))
        eat_card();
}
