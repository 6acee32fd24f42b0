// Where a node is, and the spaces that it converts between.
#include "platform/engine/scene/node.h"

namespace engine {
namespace {

// A rotation in space, about x, then y, then z, as it looks from the front without perspective.
Transform turned(Vec3 degrees) {
    if (degrees == Vec3{})
        return {};
    // Degrees become radians here because the trigonometric functions below take radians.
    const float x = radians(degrees.x);
    const float y = radians(degrees.y);
    const float z = radians(degrees.z);
    // Seen from the front, a tilt only foreshortens: y = 60 leaves the x axis half its length, and
    // y = 180 gives -1, which mirrors the picture.
    const Transform tilt{{std::cos(y), 0}, {std::sin(x) * std::sin(y), std::cos(x)}, {}};
    // A positive z turns the x axis toward negative y: at 90 degrees it becomes (0, -1).
    const Transform spin{{std::cos(z), -std::sin(z)}, {std::sin(z), std::cos(z)}, {}};
    return spin * tilt;
}

// Each angle leans the other axis: x = 45 makes the y axis (1, 1), so the point (0, 10) lands on
// (10, 10).
Transform skewed(Vec2 degrees) {
    if (degrees == Vec2{})
        return {};
    return {{1, std::tan(radians(degrees.y))}, {std::tan(radians(degrees.x)), 1}, {}};
}

float finiteOrZero(float length) {
    return std::isfinite(length) ? length : 0;
}

} // namespace

void Node::setPosition(Vec2 position) {
    // A fraction left in place would overwrite this position at the parent's next resize.
    normalizedPosition_.reset();
    change(position_, position);
}

void Node::setNormalizedPosition(Vec2 fraction) {
    normalizedPosition_ = fraction;
    // Without a parent the fraction is only stored and the position stays as it was. In a parent
    // of 200 by 100, (0.5, 0.5) gives (100, 50).
    followParentSize();
}

void Node::setContentSize(Size size) {
    // What is not a number never equals itself, and layouts would chase it without end.
    size = {finiteOrZero(size.width), finiteOrZero(size.height)};
    // Ends the round when a layout answers a resize by setting the same size again.
    if (size_ == size)
        return;
    // The new size is stored first, because the nodes below compute their positions from their
    // parent's width and height.
    change(size_, size);
    for (const auto* list : {&parts_, &children_}) {
        for (Node* node : *list)
            node->followParentSize();
    }
    onSizeChanged();
    // A part never reports its resize to its parent; an ordinary child does, after its own subtree
    // has followed.
    if (parent_ && !isPart_)
        parent_->onChildResized(this);
}

void Node::followParentSize() {
    if (normalizedPosition_ && parent_)
        change(position_,
               {normalizedPosition_->x * parent_->width(), normalizedPosition_->y * parent_->height()});
}

const Transform& Node::toParentTransform() const {
    if (transformStale_) {
        const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
        const Transform mirror{{flippedX_ ? -1.0f : 1.0f, 0},
                               {0, flippedY_ ? -1.0f : 1.0f},
                               Vec2{flippedX_ ? size_.width : 0, flippedY_ ? size_.height : 0} - pivot};
        // The rightmost step applies first: mirror and shift the pivot to the origin, scale, skew,
        // then turn. With width 100, anchor 0.5 and a flip in x, a point at 20 goes to 80, then to
        // 30 from the pivot.
        transform_ = turned(rotation_) * skewed(skew_) * Transform::scaling(scale_.x, scale_.y) * mirror;
        // Adding the pivot back puts the unscaled, unturned node's corner, not its anchor, at the
        // position.
        transform_.origin += ignoresAnchor_ ? position_ + pivot : position_;
        transformStale_ = false;
    }
    return transform_;
}

Transform Node::toSceneTransform() const {
    return parent_ ? parent_->toSceneTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::fromScene(Vec2 point) const {
    constexpr Vec2 nowhere{-1e9f, -1e9f};
    // There is no inverse when the transform flattens the plane, as a scale of 0 does; the point
    // returned then lies far outside any ordinary node.
    const auto back = toSceneTransform().inverse();
    return back ? back->apply(point) : nowhere;
}

} // namespace engine
