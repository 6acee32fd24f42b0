/*
 * Shows the personal and the hall's letters in two tabs, as rows that unfold in place to their
 * text. init binds the replies and picks the personal tab, and the request goes out once the popup
 * has come in. Each reply replaces the rows of its own tab, whichever tab is in view, so switching
 * tabs only changes what is visible. addRow builds, measures and folds a row; from then on the
 * row's touch action holds all it needs, its letter and its fold included.
 */
#include "services/mail/mail_controller_new.h"

#include "app/atlas_cache.h"
#include "app/media_cache.h"
#include "app/player_text.h"
#include "services/fold.h"
#include "services/mail/mail_messages.h"
#include "services/mail/mail_requests.h"
#include "services/popup.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace key = extparamskey;
namespace mail = services::mail;

namespace {

constexpr const char* atlas = "pack/mail.plist";
/// Between the letter and the next title bar.
constexpr float letterGap = 5;

struct TabParts {
    const char* root;
    const char* button;
    const char* list;
    const char* loading;
    const char* empty;
};

// Indexed by Tab, so the entries must keep the order of its values.
constexpr TabParts parts[] = {
    {"tin_nhan_root", "button_tin_nhan", "tin_nhan_layout", "tin_nhan_loading", "tin_nhan_empty"},
    {"tin_he_thong_root", "button_he_thong", "tin_he_thong_layout", "tin_he_thong_loading",
     "tin_he_thong_empty"},
};

/// A tab button shows "image1" while chosen and "image2" while not.
void showLook(engine::Node* button, bool chosen) {
    for (const auto& [child, shown] : {std::pair{"image1", chosen}, std::pair{"image2", !chosen}}) {
        // A button without one of the two images is accepted, and the other image still changes.
        if (engine::Node* look = button->childNamed(child))
            look->setVisible(shown);
    }
}

} // namespace

MailController_New* MailController_New::create(bool allowRecharge) {
    return engine::createAndInit<MailController_New>(allowRecharge);
}

bool MailController_New::init(bool allowRecharge) {
    Controller::init();
    allow_recharge = allowRecharge;
    setView(ui::load("xml/new_ui/mail.xml"));
    // The lists are asked for once the popup stands open.
    services::popIn(this, [this] { requestMail(this); });
    command_handlers.add(cmd::__GET_ADMIN_MESSAGE__, this, &MailController_New::on_get_admin_message);
    command_handlers.add(cmd::__GET_USER_MESSAGE__, this, &MailController_New::on_get_user_message);
    ui::onTap(this, "touch_close", &MailController_New::on_exit);
    ui::onTap(this, "touch_tin_nhan", &MailController_New::on_tin_nhan);
    ui::onTap(this, "touch_he_thong", &MailController_New::on_he_thong);
    on_tin_nhan();
    // Whatever rows the layout brings are taken out, so that nothing but letters from a reply is
    // listed.
    for (const TabParts& tab : parts)
        ui::find(this, tab.list)->removeAllChildren();
    return true;
}

void MailController_New::on_get_admin_message(const connection_object& reply) {
    showMailList(hallTab, mail::lettersOf(reply, key::__ADMIN_MESSAGE__));
}

void MailController_New::on_get_user_message(const connection_object& reply) {
    showMailList(personalTab, mail::lettersOf(reply, key::__USER_MESSAGE__));
}

void MailController_New::on_tin_nhan() {
    showTab(personalTab);
}

void MailController_New::on_he_thong() {
    showTab(hallTab);
}

void MailController_New::on_exit() {
    ui::close(this);
}

void MailController_New::showTab(Tab tab) {
    currentTab_ = tab;
    for (const Tab each : {personalTab, hallTab}) {
        ui::setVisible(this, parts[each].root, each == tab);
        showLook(ui::find(this, parts[each].button), each == tab);
    }
}

void MailController_New::showMailList(Tab tab, const std::vector<connection_object>& letters) {
    const TabParts& part = parts[tab];
    engine::Node* list = ui::find(this, part.list);
    list->removeAllChildren();
    // The first reply for a tab ends its loading sign, even when it brings no letters and the
    // empty sign takes over.
    ui::setVisible(this, part.loading, false);
    ui::setVisible(this, part.empty, letters.empty());
    for (size_t index = 0; index < letters.size(); ++index)
        addRow(list, letters[index], index);
    ui::refresh(2);
}

void MailController_New::addRow(engine::Node* list, const connection_object& record, size_t index) {
    // If the copy is not a CustomUILayout, this letter gets no row and the others are still
    // listed.
    auto* row = dynamic_cast<CustomUILayout*>(ui::buildCopy(this, "mail_item"));
    if (!row)
        return;
    list->addChild(row);
    auto* titleBar = ui::find<CustomUILayout>(row, "mail_title_bg");
    // Alternates the title bars: the first row, index 0, gets lineB.png and the second lineA.png.
    titleBar->setCustomBackground(
        atlas_cache::getSpriteFrame(atlas, index % 2 == 1 ? "lineA.png" : "lineB.png"));
    ui::setVisible(row, "red_dot", mail::isUnread(record));
    ui::setFittedText(row, "mail_title", onOneLine(record.textOr(key::__TITLE__, "")));
    const std::string content = record.textOr(key::__CONTENT__, "");
    ui::setText(row, "mail_content", content);
    ui::setText(row, "mail_time", mail::sentOn(record));

    auto* button = ui::find<CustomUILayout>(row, "button_napvaogame");
    // The touch actions hold the popup weakly and test it before use, so a row's action does not
    // keep a closed popup alive.
    const engine::Weak<MailController_New> popup = this;
    // A letter without a card loses the button, a card that is merely shown keeps it with no
    // action bound here, and a rechargeable one gets a tap with its own copy of the record.
    switch (mail::cardOf(record, allow_recharge)) {
    case mail::Card::none:
        button->removeFromParent();
        break;
    case mail::Card::shown:
        break;
    case mail::Card::rechargeable:
        button->addTouchAction(engine::TouchPhase::Ended, [popup, record](engine::Node*) {
            if (popup)
                mail::offerRecharge(popup.get(), record);
        });
        break;
    }

    // Measured whole, then folded to its title bar.
    ui::refresh(4);
    // Both heights must be read before the Fold is made, since its constructor shrinks the row at
    // once. With a title bar of 60 and a content of 100, the row goes between 60 and 60 + 100 + 5
    // = 165. The gap also keeps the two heights apart when the content has no height, and Fold
    // tells its states by comparing them.
    const float folded = titleBar->height();
    const float unfolded = folded + ui::find(row, "mail_content_layout")->height() + letterGap;
    // Shared, because the row's touch action has to keep the fold alive between taps; the fold
    // holds the row only weakly, so the two do not keep each other.
    auto fold = std::make_shared<services::Fold>(
        row, services::FoldShape{.folded = folded, .unfolded = unfolded, .arrow = ui::find(row, "arrow")});

    // A copy that is not const, as the lambda is mutable and hands it to markRead; it lasts from
    // one tap to the next.
    connection_object letter = record;
    row->addTouchAction(engine::TouchPhase::Ended,
                        [popup, letter, fold, empty = content.empty()](engine::Node* tapped) mutable {
                            if (!popup)
                                return;
                            switch (fold->state()) {
                            case services::Fold::State::folded:
                                // Comes before the test for an empty content, so a letter with
                                // nothing to unfold is still marked read and loses its dot at the
                                // first tap.
                                if (mail::isUnread(letter)) {
                                    mail::markRead(popup.get(), letter);
                                    ui::setVisible(tapped, "red_dot", false);
                                }
                                if (empty)
                                    return;
                                fold->toggle();
                                media_cache::play("MO_THU");
                                break;
                            case services::Fold::State::unfolded:
                                fold->toggle();
                                media_cache::play("GAP_THU");
                                break;
                            // A tap during the movement is dropped whole, with no sound and no
                            // refresh; toggle would refuse it too.
                            case services::Fold::State::moving:
                                return;
                            }
                            ui::refresh(2);
                        });
}
