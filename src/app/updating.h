#pragma once

/// A controller whose `update` runs every frame for as long as it is in the tree.
template <class Base>
class Updating : public Base {
public:
    void onLinked() override {
        Base::onLinked();
        this->scheduleUpdate();
    }

    void onRemove() override {
        this->unscheduleUpdate();
        Base::onRemove();
    }
};
