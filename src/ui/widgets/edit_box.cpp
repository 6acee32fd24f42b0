/*
 * Creates edit boxes of a given size, with a background taken from an image file or a sprite.
 */
#include "ui/widgets/edit_box.h"

#include "platform/engine/render/sprite.h"
#include "platform/engine/widgets/image_view.h"

CustomUIEditBox* CustomUIEditBox::create(engine::Size size, std::string_view backgroundFile) {
    return create(size, engine::create<engine::Sprite>(backgroundFile));
}

CustomUIEditBox* CustomUIEditBox::create(engine::Size size, engine::Sprite* background) {
    auto* box = engine::createAndInit<CustomUIEditBox>();
    box->setContentSize(size);
    // Only the frame and patch centre are read from the sprite, and the image starts hidden. A
    // null sprite skips this step.
    if (background) {
        engine::ImageView* image = box->backgroundImage();
        image->setFrame(background->frame());
        image->setNinePatch(true);
        image->setCaps(background->patchCenter());
        image->setVisible(false);
    }
    return box;
}
