#pragma once

#include "engine/core/component.h"

// Components that move a panel clear of an on-screen keyboard. Bind MoveUp and MoveDown to an input
// field's selection and deselection.
namespace brinvale {

class ScrollView;

/// Scrolls a list up and holds it there.
class KeyboardSpaceForScrollRect : public Component {
public:
    struct Config {
        ScrollView& scrollRect;
        /// Of the screen's height.
        float moveScreenPercentage = 0;
    };
    explicit KeyboardSpaceForScrollRect(Config config) : config(config) {}

    void MoveUp();
    /// Lets the list scroll again, from where it is.
    void MoveDown();

private:
    Config config;
};

/// Lifts its own rectangle, and lowers it again.
class MoveUpWhenInput : public Component {
public:
    /// Of the screen's height.
    explicit MoveUpWhenInput(float moveUpPercentage) : moveUpPercentage(moveUpPercentage) {}

    void MoveUp();
    void MoveDown() { MoveTo(0); }

private:
    void MoveTo(float y);

    float moveUpPercentage;
};

}  // namespace brinvale
