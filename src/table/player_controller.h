#pragma once

#include "app/updating.h"
#include "net/game_room_controller.h"
#include "platform/engine/input/touch.h"

#include <cstdint>
#include <string>

class CustomUIImageView;
class RatioCircle;

namespace engine {
class Widget;
}

/// The widget of one seated player: avatar, name, money, host mark and turn ring. Its view is a style such as
/// "xml/style/seat.xml", and the table's slot opens and closes it.
class PlayerController : public Updating<GameRoomController> {
public:
    PlayerController();
    ~PlayerController() override;

    bool init() override;
    void setView(engine::Node* view) override;
    void update(float dt) override;

    void setName(const std::string& name);
    /// A table's word on the player, whole, in place of his name until `setName` gives it back.
    void setStatus(const std::string& status);
    /// These two are for the profile.
    void setUserName(const std::string& name) { userName_ = name; }
    void setUserID(const std::string& id) { userId_ = id; }
    void setMoney(std::int64_t money);
    std::int64_t getMoney() const { return money_; }
    void setHost(bool host);
    /// Anything too short to be an address shows the default picture.
    void loadAvatar(const std::string& url);

    /// Flips in after `delay` seconds.
    void open(float delay);
    void close();

    /// The ring starts at `percent` of a full turn and empties in `seconds`.
    void playTimeAnimation(float percent, float seconds);
    void stopPlayTimeAnimation();
    const RatioCircle* getTurnRing() const { return ring_; }
    void upLevel(int level);
    void onclick(engine::Widget* sender, engine::TouchPhase phase);

    // Only the betting tables' widgets show these.
    void win(std::int64_t, const std::string&) {}
    void lose(const std::string&) {}
    void draw(const std::string&) {}
    void effectMoney(std::int64_t) {}

private:
    CustomUIImageView* avatar() const;
    void showAvatar(const std::string& path);
    void requestAvatar();

    engine::Ptr<RatioCircle> ring_;
    float ringStart_ = 0;
    /// Runs the flip for the view, whose own actions stop whenever it is sent to a point.
    engine::Ptr<engine::Node> flip_;
    std::string userId_;
    std::string userName_;
    std::string displayName_;
    std::string avatarUrl_;
    std::int64_t money_ = 0;
};
