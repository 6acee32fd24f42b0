/*
 * Lets the player pick a picture from a folder and copies it to the path that the caller gave. The
 * list read during setup fixes the order: a picture's place in it is also its cell's tag and
 * position in the grid, and touches, previews and the copy all rely on that. Previews are filled
 * in afterwards by a scheduled task, while choosing, cancelling and removal share one answer that
 * is given at most once.
 */
#include "services/profile/picture_picker_sheet.h"

#include "app/app_configuration.h"
#include "app/app_string.h"
#include "platform/device/pictures.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/files/files.h"
#include "platform/engine/scene/node.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <algorithm>

namespace pictures = device::pictures;

namespace {

/// Over the screen and every popup on it.
constexpr int sheetZ = 1000;
constexpr size_t columns = 5;
/// In pixels: twice the preview's room, for sharp previews on large screens.
constexpr int previewPixels = 256;
constexpr float previewFadeSeconds = 0.15f;
constexpr char previewFolder[] = "picture_previews/";
constexpr char texts[] = "config/userinfo.plist";
constexpr std::uint8_t disabledOpacity = 110;

// A node that is no `Widget` only changes its opacity.
void enable(engine::Node* button, bool enabled) {
    if (auto* widget = dynamic_cast<engine::Widget*>(button))
        widget->setTouchEnabled(enabled);
    button->setOpacity(enabled ? engine::opaque : disabledOpacity);
}

} // namespace

void PicturePickerSheet::open(Controller* root, const std::string& path, Answer answer) {
    auto* sheet = engine::createAndInit<PicturePickerSheet>(path, std::move(answer));
    sheet->getView()->setLocalZ(sheetZ);
    ui::openPopup(root, sheet);
}

bool PicturePickerSheet::init(const std::string& path, Answer answer) {
    path_ = path;
    answer_ = std::move(answer);
    setView(ui::load("xml/profile/picture_picker.xml"));
    services::popIn(this);
    ui::onTap(this, "choose", &PicturePickerSheet::on_choose);
    ui::onTap(this, "cancel", &PicturePickerSheet::on_cancel);
    // One handler serves all cells; the tag set in `buildCells` tells it which picture was tapped.
    ui::onTap(this, "pick", [this](engine::Widget* picked) { on_pick(picked->tag()); });

    const std::filesystem::path folder = pictures::folder(app_configuration::__PICTURES_FOLDER__);
    ui::setFittedText(this, "folder", folder.string());
    pictures_ = pictures::list(folder, mostPictures);
    ui::setVisible(this, "no_pictures", pictures_.empty());
    buildCells();
    // One preview a frame, so that a folder of large photographs never stalls the screen.
    getView()->schedule("previews", engine::whileAlive(this, [this](float) { drawNextPreview(); }));
    return true;
}

void PicturePickerSheet::onRemove() {
    // Counts only when the sheet leaves without a button having answered; otherwise the callback
    // is already spent.
    answer(false);
    services::Popup::onRemove();
}

void PicturePickerSheet::buildCells() {
    engine::Node* container = ui::find(this, "picture_container");
    container->removeAllChildren();
    engine::Node* row = nullptr;
    for (size_t index = 0; index < pictures_.size(); ++index) {
        // Starts a row at every fifth picture: 12 pictures make rows of 5, 5 and 2.
        if (index % columns == 0) {
            row = ui::buildRow(this, "picture_row");
            container->addChild(row);
        }
        engine::Node* built = ui::buildRow(this, "picture_cell");
        built->setTag(static_cast<int>(index));
        row->addChild(built);
        ui::setFittedText(built, "name", pictures_[index].filename().string());
    }
}

// Finds a cell by arithmetic: index 7 lies in row 1 at place 2. Only the row is checked, so the
// index must be that of a picture whose cell has been built.
engine::Node* PicturePickerSheet::cell(size_t index) const {
    const auto& rows = ui::find(this, "picture_container")->children();
    const size_t row = index / columns;
    return row < rows.size() ? rows[row]->children()[index % columns].get() : nullptr;
}

void PicturePickerSheet::drawNextPreview() {
    // The task takes itself off the schedule once no preview is left to draw.
    if (previewsDone())
        return getView()->unschedule("previews");
    engine::wantFrame();
    // Counted before the work is done, so a picture whose preview fails is passed over and not
    // tried again on the next frame.
    const size_t index = previewed_++;
    const std::string preview = pictures::preview(pictures_[index], previewPixels,
                                                  engine::files::writableDirectory() + previewFolder);
    engine::Node* shown = cell(index);
    // The cell then stays without a preview but can still be picked.
    if (preview.empty() || !shown)
        return;
    auto* image = ui::find<CustomUIImageView>(shown, "preview");
    // Taken before the picture is set, because the callback reads the content size again as the
    // size of the picture.
    const engine::Size room = image->contentSize();
    image->setImage(preview, true, false, [image, room] {
        // The whole picture, as large as its room allows.
        const engine::Size size = image->contentSize();
        // Guards the divisions against an empty size. In a room of 128 by 128 a preview of 256 by
        // 192 gets the smaller of 0.5 and 0.67, and so shows as 128 by 96.
        if (size.width > 0 && size.height > 0)
            image->setScale(std::min(room.width / size.width, room.height / size.height));
        image->runAction(engine::act::fadeIn(previewFadeSeconds));
    });
}

void PicturePickerSheet::on_pick(int index) {
    // An index outside the list changes nothing, and an earlier pick stays.
    if (index < 0 || index >= static_cast<int>(pictures_.size()))
        return;
    picked_ = index;
    // Goes through all cells, so the earlier pick loses its frame and mark without being tracked.
    for (size_t each = 0; each < pictures_.size(); ++each) {
        engine::Node* shown = cell(each);
        ui::setVisible(shown, "chosen_frame", static_cast<int>(each) == index);
        ui::setVisible(shown, "chosen_mark", static_cast<int>(each) == index);
    }
    // Removes the reason that a failed copy of an earlier pick may have left.
    ui::setText(this, "note", "");
    enable(ui::find(this, "choose_button"), true);
}

void PicturePickerSheet::on_choose() {
    // A negative `picked_` stands for no pick yet.
    if (picked_ < 0)
        return;
    // The copy comes before the answer, so the picture is already at `path_` when the callback
    // hears true. After either failure the sheet stays open with its callback unspent, and the
    // player can pick another picture or cancel.
    switch (pictures::copy(pictures_[static_cast<size_t>(picked_)], path_)) {
    case pictures::Copy::copied:
        // Answered before the close, since the removal would otherwise report false.
        answer(true);
        return ui::close(this);
    case pictures::Copy::tooLarge:
        return ui::setText(this, "note", app_string::text(texts, "PICTURE_TOO_LARGE"));
    case pictures::Copy::unreadable:
        return ui::setText(this, "note", app_string::text(texts, "PICTURE_UNREADABLE"));
    }
}

void PicturePickerSheet::on_cancel() {
    answer(false);
    ui::close(this);
}

void PicturePickerSheet::answer(bool stored) {
    // Swapped out before the call, so a second answer finds an empty callback and does nothing.
    if (Answer answer = std::exchange(answer_, {}))
        answer(stored);
}
