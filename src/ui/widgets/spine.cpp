#include "ui/widgets/spine.h"

void CustomUISpine::setSpine(std::string_view json, std::string_view atlas, float scale) {
    removeChild(skeleton_);
    skeleton_ = engine::make<engine::Skeleton>(json, atlas, scale);
    skeleton_->setCascadeOpacity(true);
    skeleton_->setNormalizedPosition(engine::centerAnchor);
    addChild(skeleton_);
}

void CustomUISpine::run_anim(std::string_view name, bool loop) {
    if (skeleton_)
        skeleton_->play(name, loop);
}

void CustomUISpine::onSizeChanged() {
    Widget::onSizeChanged();
    if (skeleton_)
        skeleton_->setContentSize(contentSize());
}
