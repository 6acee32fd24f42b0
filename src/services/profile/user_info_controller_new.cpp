/*
 * Runs the tabbed profile: setup wires the buttons, registers the reply handlers and hides what
 * does not fit another player's profile, and linking then sends the two requests. The statistics
 * reply fills the account fields, the foldable rows and the most played games, while the
 * transaction reply fills the two history lists. Both replies rebuild their lists from nothing, so
 * they may come in either order and more than once. The note for an empty history depends on which
 * list is visible and on its rows, so it is worked out again after a change to either.
 */
#include "services/profile/user_info_controller_new.h"

#include "app/app_utils.h"
#include "app/user_cache.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/files/files.h"
#include "platform/engine/scene/node.h"
#include "screens/core/change_user_password_controller.h"
#include "services/fold.h"
#include "services/popup.h"
#include "services/profile/avatar_change.h"
#include "services/profile/profile_rows.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <fmt/format.h>

namespace key = extparamskey;
namespace profile = services::profile;
using game_model::__user_cache__;

namespace {

constexpr char layout[] = "xml/new_ui/user_info.xml";
constexpr char bigDefaultAvatar[] = "images/scene/avatar_default_big.png";
// The height to which a statistics row's panel unfolds; folded, it is 0.
constexpr float panelHeight = 250;
constexpr float nameDelaySeconds = 1;
constexpr float nameFadeSeconds = 0.25f;
constexpr float nameMoveSeconds = 1;
constexpr float nameRestSeconds = 1.5f;
/// Of the name's end from the frame's, once it has scrolled.
constexpr float nameEndRoom = 25;

/// Shows one of a button's two looks, its children "image1" and "image2".
void showLook(engine::Node* button, bool first) {
    for (const auto& [name, shown] : {std::pair{"image1", first}, std::pair{"image2", !first}}) {
        // A button that lacks one of the images is accepted, and the other one is still switched.
        if (engine::Node* look = button->childNamed(name))
            look->setVisible(shown);
    }
}

} // namespace

UserInfoController_New* UserInfoController_New::create(const std::string& accountName,
                                                       const std::string& displayName, bool own) {
    return engine::createAndInit<UserInfoController_New>(accountName, displayName, own);
}

bool UserInfoController_New::init(const std::string& accountName, const std::string& displayName, bool own) {
    // The name and the ownership are stored first: isOwn() decides the branches below, and
    // onLinked sends the name.
    account_name = accountName;
    own_ = own;
    setView(ui::load(layout));
    services::popIn(this);
    ui::onTap(this, "touch_close", &UserInfoController_New::on_exit);
    ui::onTap(this, "touch_thong_tin", &UserInfoController_New::on_thong_tin);
    ui::onTap(this, "touch_thong_ke", &UserInfoController_New::on_thong_ke);
    ui::onTap(this, "touch_lich_su", &UserInfoController_New::on_lich_su);
    ui::onTap(this, "touch_doi_mat_khau", &UserInfoController_New::on_doi_mat_khau);
    ui::onTap(this, "touch_xem_giao_dich", &UserInfoController_New::on_xem_giao_dich);
    command_handlers.add(cmd::__GET_USER_STATISTIC__, this, &UserInfoController_New::on_get_user_statistic);
    command_handlers.add(cmd::__GET_TRANSACTION_LOG__, this, &UserInfoController_New::on_get_transaction_log);
    // Added in the order of the Tab values, which the tab handlers pass to choose(). A new tab
    // must take the same place in both.
    tabs_.add(this, "thong_tin_button", "thong_tin_ca_nhan");
    tabs_.add(this, "thong_ke_button", "thong_ke");
    tabs_.add(this, "lich_su_button", "lich_su_giao_dich");

    // Another player's profile also never gets a handler for "change_avatar", as that is
    // registered in the other branch.
    if (!isOwn()) {
        ui::setVisible(this, "lich_su_button", false);
        ui::setVisible(this, "doi_mat_khau_button", false);
        ui::setVisible(this, "chip_row", false);
    } else {
        // The password button stays for one login type; the picture has a separate test, so either
        // may be offered without the other.
        ui::setVisible(this, "doi_mat_khau_button", __user_cache__->login_type == game_model::__USER__);
        if (profile::canChangeAvatar()) {
            ui::onTap(this, "change_avatar", &UserInfoController_New::on_change_avatar);
            ui::setVisible(this, "change_avatar_mark", true);
        }
    }

    ui::setText(this, "user_name", displayName);
    scrollLongName();
    ui::find(this, "giao_dich_layout")->removeAllChildren();
    ui::find(this, "doi_thuong_layout")->removeAllChildren();
    ui::find(this, "thong_ke_layout")->removeAllChildren();
    ui::find(this, "most_play_game_layout")->removeAllChildren();
    // Must follow the emptying of the two history containers, because it counts their rows. The
    // note therefore shows until a reply brings some.
    showEmptyHistory();
    services::fadeInLate(getView());
    // Chooses the starting tab through the same handler as a tap, which also sets the password
    // button's look.
    on_thong_tin();
    return true;
}

void UserInfoController_New::onLinked() {
    // The handlers were registered in init, so they are in place before either request is sent.
    ListeningController::onLinked();
    net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_USER_STATISTIC__, {{key::__USER_NAME__, account_name}});
    net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_TRANSACTION_LOG__);
}

// Hides the name, waits a second, then fades it in, and sets it sliding if it is wider than its
// frame. The widths are compared after the wait, when start runs, and not during setup.
void UserInfoController_New::scrollLongName() {
    engine::Node* name = ui::find(this, "user_name");
    engine::Node* frame = ui::find(this, "user_name_frame");
    name->setVisible(false);
    name->setOpacity(0);
    // Works on the name and the frame by bare pointer, and is run as an action of the name itself.
    const auto start = [name, frame] {
        namespace act = engine::act;
        // Comes before the width test, so that a short name is shown too. The opacity is still 0
        // here, and the fade that follows in the sequence brings the name in.
        name->setVisible(true);
        const float room = frame->width();
        if (name->width() <= room)
            return;
        // Too long to be read at once: it slides to its end and back, again and again, at its own height.
        name->setAnchor({0, name->anchor().y});
        // With the anchor at the left edge, x is where the name begins. The end position below is
        // computed on that basis.
        name->setPosition({0, name->position().y});
        // Negative, as the name is wider than the frame. A frame of 200 and a name of 300 give 200
        // - 300 - 25 = -125: the name then ends at 175, which leaves 25 free.
        const float end = room - name->width() - nameEndRoom;
        // One round takes 5 seconds: a second each way and a rest of 1.5 at both ends. It starts
        // as an action of its own, so the fade goes on beside it.
        name->runAction(act::forever(act::sequence(
            {act::moveTo(nameMoveSeconds, {end, name->position().y}), act::delay(nameRestSeconds),
             act::moveTo(nameMoveSeconds, {0, name->position().y}), act::delay(nameRestSeconds)})));
    };
    name->runAction(engine::act::sequence({engine::act::delay(nameDelaySeconds), engine::act::call(start),
                                           engine::act::fadeIn(nameFadeSeconds)}));
}

void UserInfoController_New::loadAvatar(const std::string& address) {
    profile::loadAvatarInto(ui::find<CustomUIImageView>(this, "avatar"), address, bigDefaultAvatar);
}

void UserInfoController_New::on_exit() {
    ui::close(this);
}

// Like the other two tab handlers, puts the password button back to its second look, as that
// button is not one of the tabs.
void UserInfoController_New::on_thong_tin() {
    tabs_.choose(infoTab);
    showLook(ui::find(this, "doi_mat_khau_button"), false);
}

void UserInfoController_New::on_thong_ke() {
    tabs_.choose(statisticsTab);
    showLook(ui::find(this, "doi_mat_khau_button"), false);
}

void UserInfoController_New::on_lich_su() {
    tabs_.choose(historyTab);
    showLook(ui::find(this, "doi_mat_khau_button"), false);
}

// The popup is opened on the parent, not on this profile; without a parent the tap does nothing.
void UserInfoController_New::on_doi_mat_khau() {
    if (Controller* parent = getParent())
        ui::openPopup(parent, engine::createAndInit<ChangeUserPasswordController>());
}

void UserInfoController_New::on_xem_giao_dich() {
    engine::Node* recharges = ui::find(this, "giao_dich_listview");
    engine::Node* exchanges = ui::find(this, "doi_thuong_listview");
    // The order matters: the next line reads the value just set, so exactly one list is visible.
    // Computed from the old value, both would be shown or hidden together.
    recharges->setVisible(!recharges->visible());
    exchanges->setVisible(!recharges->visible());
    showLook(ui::find(this, "xem_giao_dich_button"), recharges->visible());
    // Follows the switch because it looks at the list that is now visible.
    showEmptyHistory();
}

void UserInfoController_New::on_change_avatar() {
    profile::changeAvatar(this, [this](const std::string& url) {
        // Sent before the picture is loaded, and loading does not wait for a reply.
        net::sendToZone(this, cmd::__LOBBY__, cmd::__CHANGE_AVATAR__, {{key::__AVATAR__, url}});
        loadAvatar(url);
    });
}

void UserInfoController_New::on_get_user_statistic(const connection_object& reply) {
    if (reply.containsKey("vip_level")) {
        auto* card = ui::find<CustomUIImageView>(this, "user_card_vip");
        // The level picks the file: level 3 gives "images/vip/card_vip3.png".
        const std::string file = fmt::format("images/vip/card_vip{}.png", reply.getInt("vip_level"));
        // A level without a picture hides the card, and setImage is then skipped. A reply without
        // the level leaves the card as it was.
        card->setVisible(engine::files::exists(file));
        if (card->visible())
            card->setImage(file, true, false);
    }
    if (reply.containsKey("money"))
        ui::setText(this, "user_money", app_utils::getSplitMoney(reply.getMoney("money")));
    if (reply.containsKey("user_id"))
        ui::setText(this, "user_id", std::to_string(reply.getLong("user_id")));
    // The reply has no free chips: the own ones are known here, another player's are not.
    ui::setText(this, "user_chip", isOwn() ? app_utils::getSplitMoney(__user_cache__->free_chip_money) : "");

    // Filtered once for both displays. The rows keep the server's order, while mostPlayed sorts a
    // copy of its own.
    const std::vector<connection_object> records = profile::keptStatistics(reply);
    showStatisticRows(records);
    showMostPlayed(profile::mostPlayed(records));
    ui::setVisible(this, "no_statistic", records.empty());
    ui::setVisible(this, "no_most_played", records.empty());
    ui::refresh();
}

// Builds one row per record, with a panel that the row's button folds and unfolds. Rows and folds_
// are renewed together, so the same index means the same game in both.
void UserInfoController_New::showStatisticRows(const std::vector<connection_object>& records) {
    engine::Node* container = ui::find(this, "thong_ke_layout");
    container->removeAllChildren();
    folds_.clear();
    for (const connection_object& record : records) {
        engine::Node* row = ui::buildCopy(this, "thong_ke_game_item");
        container->addChild(row);
        profile::showStatistic(row, record);
        engine::Node* expand = ui::find(row, "expand_button");
        // Shared between folds_ and the button's touch handler, so clearing folds_ does not
        // destroy a fold that a handler still holds.
        auto fold = std::make_shared<services::Fold>(
            ui::find(row, "thong_ke_content_layout"),
            services::FoldShape{.folded = 0, .unfolded = panelHeight, .done = [](bool) { ui::refresh(1); }});
        // Stored before the button is checked, so a row without a usable button still has its
        // entry and the indexes stay aligned.
        folds_.push_back(fold);
        auto* button = dynamic_cast<CustomUILayout*>(expand);
        if (!button)
            continue;
        // The button holds its own touch, and so outlives it.
        button->addTouchAction(engine::TouchPhase::Ended, [fold, button](engine::Node*) {
            // Read before toggle(), which may change the state that tells the direction.
            const bool unfolding = fold->state() == services::Fold::State::folded;
            // A refused toggle leaves the button's look as it is.
            if (!fold->toggle())
                return;
            // Unfolding shows the second image and folding the first.
            showLook(button, !unfolding);
        });
    }
}

void UserInfoController_New::showMostPlayed(const std::vector<connection_object>& records) {
    engine::Node* container = ui::find(this, "most_play_game_layout");
    container->removeAllChildren();
    for (size_t index = 0; index < records.size(); ++index) {
        // The first record, which is the most played as the list comes sorted, has its own
        // template; the rest share the other.
        engine::Node* item = ui::buildCopy(this, index == 0 ? "most_play_game_1" : "most_play_game_2");
        container->addChild(item);
        ui::setText(item, "most_played_game_count", std::to_string(records[index].intOr("number_matchs", 0)));
        // The fallback is -1 because it has no entry in the icon table and so hides the icon,
        // whereas 0 belongs to a game.
        profile::showSmallIcon(ui::find<CustomUIImageView>(item, "most_played_game_icon"),
                               records[index].intOr("game_id", -1));
    }
}

// Fills both lists, the hidden one included, so switching between them needs no new request. The
// rows use TransactionRow's default names.
void UserInfoController_New::on_get_transaction_log(const connection_object& reply) {
    profile::showTransactions(getView(), ui::find(this, "giao_dich_layout"), reply, "recharge_money");
    profile::showTransactions(getView(), ui::find(this, "doi_thuong_layout"), reply, "gift_exchange");
    // Comes after both lists are filled, since the note depends on the new rows.
    showEmptyHistory();
    ui::refresh();
}

void UserInfoController_New::showEmptyHistory() {
    const bool recharges = ui::find(this, "giao_dich_listview")->visible();
    // Only the visible list counts: with recharges present but no exchanges, the note appears once
    // the player switches to the exchanges.
    const engine::Node* shown = ui::find(this, recharges ? "giao_dich_layout" : "doi_thuong_layout");
    ui::setVisible(this, "no_transaction", shown->children().empty());
}
