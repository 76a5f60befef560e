#pragma once

#include "engine/core/component.h"

namespace brinvale {

/// Marks the close control of a pop-up or screen: the one that the back gesture, or Escape on a
/// desktop, presses. Only the topmost such control that a tap at its centre would reach is pressed,
/// so a window that has none, or a veil over one, leaves the back gesture without effect.
class BackButton : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brinvale
