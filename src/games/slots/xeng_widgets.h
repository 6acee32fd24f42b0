#pragma once

#include "app/controller.h"

/// The small widgets of the Xèng machine's face. Each drives a piece of layout whose pictures name their
/// frames in attributes ("atlas_custom" and one per look), and hears nothing.

/// One lamp of the ring, showing a symbol and, from 3 up, the factor of its small variant; also the window
/// that shows the drawn symbol.
class XengItemController : public Controller {
public:
    static XengItemController* create();

    void setID(int id);
    int getID() const { return id_; }
    void setNumber(int number);
    int getNumber() const { return number_; }
    /// Lights the lamp, and puts it out again `duration` seconds later unless `keep`.
    void setMark(float duration, bool keep);
    void clearMark();
    /// The symbol's large variant, without the lamp's light.
    void setResult(int id);

private:
    int id_ = 0;
    int number_ = 0;
};

/// One of the eight bet buttons, numbered 1 to 8 from the most valuable symbol.
class ItemXengButton : public Controller {
public:
    void setNumber(int number);
    int getNumber() const { return number_; }
    void touchDown();
    void touchUp();
    /// Dims the button; it still takes touches, which the machine ignores by its state.
    void setDisable();
    void setEnable();

private:
    int number_ = 0;
};

/// The units bet on one symbol.
class InfoBetController : public Controller {
public:
    void setBet(int units);
    int getBet() const { return units_; }

private:
    int units_ = 0;
};

/// A lamp that cycles through three colours, twice a second.
class DotEffect : public Controller {
public:
    static constexpr int colours = 3;

    void setColor(int colour);
    void changeColor();
    int colour() const { return colour_; }

private:
    int colour_ = 0;
};
