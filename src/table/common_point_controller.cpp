/*
 * Reads a layout's points into bundles and keys, and keeps nodes linked to them. A link is held
 * twice, in the point's `node` and in `linked_nodes`, and `occupy` and `vacate` change both
 * together. The public methods first settle which point a node has, then pose it there at once or
 * let it glide. An id reaches its bundle through `id_relevance`, so a new relevance moves whole
 * groups of nodes. Parsing has to come after `init`, which empties everything.
 */
#include "table/common_point_controller.h"

#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "screens/core/toast_controller.h"
#include "ui/view.h"

#include <pugixml.hpp>

#include <algorithm>

using common_point::id_relavance;
using common_point::map_point;
using common_point::map_points;
using common_point::play_point;
namespace act = engine::act;

namespace {

// Used when no duration is given: a glide of 550 units takes half a second.
constexpr float unitsPerSecond = 1100;
constexpr float easeRate = 1.5f;
// The answer for an id without a bundle. Looking it up finds no points, as long as no layout uses
// -1 as a bundle's id.
constexpr int noBundle = -1;

// Tells a missing id from an id of 0. Points below an element without an id are skipped.
std::optional<int> idOf(const pugi::xml_node& element) {
    const pugi::xml_attribute id = element.attribute("id");
    return id ? std::optional(ui_parser_utils::toInteger(id.value())) : std::nullopt;
}

// Leaves `local_z` out; the callers that need it set it themselves.
void pose(engine::Node* node, const play_point& point) {
    node->setPosition(point.position());
    node->setRotation(point.rotate);
    node->setScale(point.scale);
}

} // namespace

engine::Action common_point::eased(const engine::Action& action) {
    return act::easeInOut(action, easeRate);
}

bool CommonPointController::init() {
    points_ = {};
    currentBundle_.reset();
    currentKey_.reset();
    return true;
}

// The parser reports elements one by one, so the open bundle and key are remembered here until
// `end_parse_node` clears them. A point outside either of them is ignored.
void CommonPointController::begin_parse_node(pugi::xml_node& node) {
    const std::string_view tag = node.name();
    if (tag == "bundle")
        currentBundle_ = idOf(node);
    else if (tag == "key")
        currentKey_ = idOf(node);
    else if (tag == "point" && currentBundle_ && currentKey_)
        readPoint(node);
}

void CommonPointController::end_parse_node(pugi::xml_node& node) {
    const std::string_view tag = node.name();
    if (tag == "bundle")
        currentBundle_.reset();
    else if (tag == "key")
        currentKey_.reset();
}

// One element can stand for a row of points. With x 10, offset_x 20 and copy 2 it gives three
// points, at 10, 30 and 50: the point itself and two copies.
void CommonPointController::readPoint(const pugi::xml_node& element) {
    const auto number = [&](const char* name, const char* fallback = "0") {
        return ui_parser_utils::toNumber(element.attribute(name).as_string(fallback));
    };
    const auto integer = [&](const char* name) {
        return ui_parser_utils::toInteger(element.attribute(name).value());
    };
    const auto whole = [&](const char* name) { return static_cast<float>(integer(name)); };

    play_point point{number("x"), number("y"), number("scale", "1"), number("rotate"), number("local_z")};
    // The steps are read as whole numbers, unlike the point's own values. The scale's step is
    // added and not multiplied, so 0 keeps the scale.
    const play_point step{whole("offset_x"), whole("offset_y"), whole("offset_scale"), whole("offset_rotate"),
                          whole("offset_local_z")};
    add(*currentBundle_, *currentKey_, point);
    for (int copies = integer("copy"); copies > 0; --copies) {
        point = point + step;
        add(*currentBundle_, *currentKey_, point);
    }
}

void CommonPointController::add(int bundle, int key, const play_point& point) {
    auto& points = points_.bundles[bundle].keys[key];
    if (!points)
        points = std::make_shared<map_points>();
    // The order of adding is the order in which points are filled. Growing the list can move its
    // points, so a `map_point` pointer must not be kept across this.
    points->push_back({point, nullptr});
}

void CommonPointController::set_id_relevance(const std::vector<id_relavance>& relevance) {
    // All nodes leave before any arrives, since one id's new bundle is another's old one.
    std::vector<std::pair<engine::Ptr<engine::Node>, Place>> moves;
    for (const id_relavance& entry : relevance) {
        // Still answers from the old relevance, which is why the new one is stored only after this
        // loop.
        const int earlier = bundleOf(entry.id);
        // Nodes of an id whose bundle stays the same are not touched, nor is there anything to
        // move for an id that had no bundle.
        if (earlier == entry.bundle || !points_.bundles.contains(earlier))
            continue;
        for (const auto& [key, points] : points_.bundles[earlier].keys) {
            for (size_t index = 0; index < points->size(); ++index) {
                // The copy holds the node while no point does. For a free point it is null, and
                // `vacate` then finds nothing.
                if (const engine::Ptr node = (*points)[index].node; vacate(node))
                    moves.emplace_back(node, Place{entry.bundle, key, index});
            }
        }
    }
    points_.id_relevance = relevance;
    for (const auto& [node, place] : moves) {
        // A node keeps its key and index in the new bundle. If that bundle has no such point, or
        // the point is taken, the node stays unlinked where it stands.
        if (const map_point* point = occupy(place, node))
            animation_node(*point);
    }
}

void CommonPointController::setView(engine::Node* view) {
    GameRoomController::setView(view);
    if (engine::Node* place = view ? ui::findOptional(this, "toast_place") : nullptr)
        ToastController::getInstance()->standAt(place);
}

// Never null: without points it warns and gives an empty list, which is not stored in the layout.
std::shared_ptr<map_points> CommonPointController::get_map_points(int id, int key) {
    if (auto points = pointsOf(bundleOf(id), key))
        return points;
    engine::log::warning("The table has no points for key {} of id {}", key, id);
    return std::make_shared<map_points>();
}

std::optional<CommonPointController::Place> CommonPointController::placeOf(const engine::Node* node) const {
    const auto linked = points_.linked_nodes.find(node);
    return linked == points_.linked_nodes.end() ? std::nullopt : std::optional(linked->second);
}

map_point* CommonPointController::search_point(const engine::Node* node) {
    const std::optional<Place> place = placeOf(node);
    return place ? pointAt(*place) : nullptr;
}

// The pointer goes into `id_relevance`, so it is good only until the next `set_id_relevance`. If
// several ids share a bundle, the first entry is given.
const id_relavance* CommonPointController::get_relevance(const engine::Node* node) const {
    const std::optional<Place> place = placeOf(node);
    if (!place)
        return nullptr;
    for (const id_relavance& entry : points_.id_relevance) {
        if (entry.bundle == place->bundle)
            return &entry;
    }
    return nullptr;
}

// The node leaves its old point even if the new key has no free one; it is then unlinked, does not
// move, and `arrived` is not called. With `force`, `leading`, `duration` and `arrived` have no
// effect.
void CommonPointController::link_node(engine::Node* node, int id, int key, bool force,
                                      const engine::Action& leading, float duration,
                                      const Callback& arrived) {
    if (occupyFirstFree(node, id, key))
        force_attched_node_to_point(node, force, leading, duration, arrived);
}

void CommonPointController::link_node_with_start(engine::Node* node, int id, int key, const play_point& start,
                                                 const engine::Action& leading, float duration,
                                                 const Callback& arrived) {
    if (const map_point* point = occupyFirstFree(node, id, key))
        animation_node_with_start(*point, start, leading, duration, arrived);
}

// Nodes behind the gap move up by one. If B leaves A, B, C, D, then C glides to B's point, D to
// C's, and the last point is free.
void CommonPointController::un_link_node(const engine::Node* node) {
    const std::optional<Place> place = vacate(node);
    if (!place)
        return;
    const map_points& points = *pointsOf(place->bundle, place->key);
    // Written as index + 1 so that the unsigned size of a short list is never counted below zero.
    for (size_t index = 0; index + 1 < points.size(); ++index) {
        if (const engine::Ptr next = points[index + 1].node; !points[index].node && vacate(next))
            animation_node(*occupy({place->bundle, place->key, index}, next));
    }
}

// Both nodes leave first, because `occupy` refuses a taken point. `vacate` is used rather than
// `un_link_node`, which would let the neighbours move up into the gaps. If only one node was
// linked, the other takes its point and the first ends up unlinked.
void CommonPointController::swap_node(engine::Node* a, engine::Node* b, bool force) {
    const std::optional<Place> placeOfA = vacate(a);
    const std::optional<Place> placeOfB = vacate(b);
    if (placeOfA && occupy(*placeOfA, b))
        force_attched_node_to_point(b, force);
    if (placeOfB && occupy(*placeOfB, a))
        force_attched_node_to_point(a, force);
}

void CommonPointController::force_node(const map_point& point) {
    if (!point.node)
        return;
    const play_point target = targetOf(point);
    // A glide still running would pull the node away from the pose set next.
    point.node->stopAllActions();
    pose(point.node, target);
    point.node->setLocalZ(static_cast<int>(target.local_z));
}

void CommonPointController::animation_node(const map_point& point, const engine::Action& leading,
                                           float duration, const Callback& arrived) {
    if (!point.node)
        return;
    const play_point target = targetOf(point);
    // Only the way counts, so a node already in position turns or scales in no time. With 1100
    // units per second, 220 units take 0.2 seconds; the time of `leading` comes on top.
    if (duration < 0)
        duration = engine::distance(point.node->position(), target.position()) / unitsPerSecond;
    const engine::Action glide =
        act::together({act::moveTo(duration, target.position()), act::scaleTo(duration, target.scale),
                       act::rotateTo(duration, target.rotate)});
    // An earlier glide ends here together with its sequence, so its `arrived` is no longer called.
    point.node->stopAllActions();
    // Set before the motion, so the node already has its new depth while `leading` runs and on the
    // way.
    point.node->setLocalZ(static_cast<int>(target.local_z));
    point.node->runAction(act::sequence({leading, common_point::eased(glide), act::call(arrived)}));
}

void CommonPointController::animation_node_with_start(const map_point& point, const play_point& start,
                                                      const engine::Action& leading, float duration,
                                                      const Callback& arrived) {
    // Has to come first, since a duration by distance is measured from where the node stands.
    if (point.node)
        pose(point.node, start);
    animation_node(point, leading, duration, arrived);
}

// Does nothing for a node that is not linked.
void CommonPointController::force_attched_node_to_point(engine::Node* node, bool force,
                                                        const engine::Action& leading, float duration,
                                                        const Callback& arrived) {
    const map_point* point = search_point(node);
    if (point && force)
        force_node(*point);
    else if (point)
        animation_node(*point, leading, duration, arrived);
}

void CommonPointController::set_node_offset(engine::Node* node, const play_point& offset, bool force,
                                            const engine::Action& leading, float duration,
                                            const Callback& arrived) {
    // Stored for a node without a link too, and kept when it is unlinked, so it applies at
    // whatever point the node gets next. `init` drops it.
    points_.node_offsets[node] = offset;
    force_attched_node_to_point(node, force, leading, duration, arrived);
}

const play_point* CommonPointController::get_node_offset(engine::Node* node) const {
    const auto offset = points_.node_offsets.find(node);
    return offset == points_.node_offsets.end() ? nullptr : &offset->second;
}

// If an id is listed twice, its first entry counts.
int CommonPointController::bundleOf(int id) const {
    for (const id_relavance& entry : points_.id_relevance) {
        if (entry.id == id)
            return entry.bundle;
    }
    return noBundle;
}

// Searches without the maps' [], which would add an empty bundle or key for each failed lookup.
std::shared_ptr<map_points> CommonPointController::pointsOf(int bundle, int key) const {
    const auto found = points_.bundles.find(bundle);
    return found != points_.bundles.end() && found->second.keys.contains(key) ? found->second.keys.at(key)
                                                                              : nullptr;
}

// Null when the bundle or key is missing or has fewer points, as can happen when a place is
// carried over to another bundle.
map_point* CommonPointController::pointAt(const Place& place) const {
    const auto points = pointsOf(place.bundle, place.key);
    return points && place.index < points->size() ? &(*points)[place.index] : nullptr;
}

// Gives null and changes nothing for a null node, a missing point or a taken one. The node must
// have left its earlier point, or that point would go on naming it.
map_point* CommonPointController::occupy(const Place& place, engine::Node* node) {
    map_point* point = pointAt(place);
    if (!node || !point || point->node)
        return nullptr;
    point->node = node;
    points_.linked_nodes[node] = place;
    return point;
}

map_point* CommonPointController::occupyFirstFree(engine::Node* node, int id, int key) {
    // Comes before the search, so the node's own point and the moves behind it are counted.
    // Linking A again to the key where A, B and C sit gives B, C, A.
    un_link_node(node);
    const auto points = get_map_points(id, key);
    const auto free = std::find_if(points->begin(), points->end(), [](auto& point) { return !point.node; });
    // With no free point the index equals the size of the list, for which `pointAt` gives null and
    // `occupy` refuses.
    return occupy({bundleOf(id), key, static_cast<size_t>(free - points->begin())}, node);
}

std::optional<CommonPointController::Place> CommonPointController::vacate(const engine::Node* node) {
    const auto linked = points_.linked_nodes.extract(node);
    if (!linked)
        return std::nullopt;
    // Comes before the point lets go of its pointer, which may be the last one, while callers such
    // as `occupyFirstFree` go on using the node.
    node->keepForFrame();
    // The point is sure to exist: `occupy` links only to existing points, and points go away only
    // in `init`, together with the links.
    pointAt(linked.mapped())->node = nullptr;
    return linked.mapped();
}

// Offsets are added to every field, so the neutral one has scale 0. An offset left at the default
// scale of 1 would turn a point's scale of 1 into 2.
play_point CommonPointController::targetOf(const map_point& point) const {
    const play_point* offset = get_node_offset(point.node);
    return point + (offset ? *offset : common_point::noOffset);
}
