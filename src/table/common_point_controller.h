#pragma once

#include "net/game_room_controller.h"
#include "platform/engine/actions/action.h"
#include "table/common_point.h"
#include "ui/ui_parser.h"

#include <optional>

/// The base of every table. Given as the callback of `ui::load`, it collects the layout's points:
///
///     <bundle id="0"><key id="5"><point x="-300" y="-240" copy="12" offset_x="60"/></key></bundle>
///
/// The table then places nodes by id and key instead of by coordinates. The nodes of a key stay packed from
/// its first point on, and a point holds its node until that is unlinked.
///
/// Placing or moving a node stops its actions. A move runs `leading`, glides, then calls `arrived`.
class CommonPointController : public GameRoomController, public UIParserCallback {
public:
    using Callback = std::function<void()>;
    using Place = common_point::game_data::fast_bundle;

    bool init() override;
    /// A table's layout may name the spot where toasts stand while it is shown: "toast_place".
    void setView(engine::Node* view) override;
    void begin_parse_node(pugi::xml_node& node) override;
    void end_parse_node(pugi::xml_node& node) override;
    /// The nodes of an id that gets another bundle glide to the same keys and places there.
    virtual void set_id_relevance(const std::vector<common_point::id_relavance>& relevance);

    void add(int bundle, int key, const common_point::play_point& point);
    /// Never null: an id or key that the layout lacks is warned of and has no points.
    std::shared_ptr<common_point::map_points> get_map_points(int id, int key);
    /// These three give nothing for a node that is not linked.
    std::optional<Place> placeOf(const engine::Node* node) const;
    common_point::map_point* search_point(const engine::Node* node);
    const common_point::id_relavance* get_relevance(const engine::Node* node) const;

    /// Takes the first free point of the key. Without one the node ends up unlinked, and nothing runs.
    void link_node(engine::Node* node, int id, int key, bool force, const engine::Action& leading = {},
                   float duration = common_point::byDistance, const Callback& arrived = {});
    void link_node_with_start(engine::Node* node, int id, int key, const common_point::play_point& start,
                              const engine::Action& leading = {}, float duration = common_point::byDistance,
                              const Callback& arrived = {});
    /// The nodes behind it close the gap; the node itself goes on as it was.
    void un_link_node(const engine::Node* node);
    void swap_node(engine::Node* a, engine::Node* b, bool force);

    void force_node(const common_point::map_point& point);
    void animation_node(const common_point::map_point& point, const engine::Action& leading = {},
                        float duration = common_point::byDistance, const Callback& arrived = {});
    void animation_node_with_start(const common_point::map_point& point,
                                   const common_point::play_point& start, const engine::Action& leading = {},
                                   float duration = common_point::byDistance, const Callback& arrived = {});
    /// Brings a linked node back to its point.
    void force_attched_node_to_point(engine::Node* node, bool force, const engine::Action& leading = {},
                                     float duration = common_point::byDistance, const Callback& arrived = {});

    /// An offset stays with its node from point to point, until `noOffset` replaces it.
    void set_node_offset(engine::Node* node, const common_point::play_point& offset, bool force,
                         const engine::Action& leading = {}, float duration = common_point::byDistance,
                         const Callback& arrived = {});
    const common_point::play_point* get_node_offset(engine::Node* node) const;

private:
    void readPoint(const pugi::xml_node& element);
    int bundleOf(int id) const;
    std::shared_ptr<common_point::map_points> pointsOf(int bundle, int key) const;
    common_point::map_point* pointAt(const Place& place) const;
    common_point::map_point* occupy(const Place& place, engine::Node* node);
    common_point::map_point* occupyFirstFree(engine::Node* node, int id, int key);
    std::optional<Place> vacate(const engine::Node* node);
    common_point::play_point targetOf(const common_point::map_point& point) const;

    common_point::game_data points_;
    std::optional<int> currentBundle_;
    std::optional<int> currentKey_;
};
