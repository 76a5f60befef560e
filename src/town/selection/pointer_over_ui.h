#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

/// Publishes whether the touch began on any interface of the scene, so that the town neither
/// glides nor takes the tap under a button, a menu or a window.
class PointerOverUI : public Component {
public:
    explicit PointerOverUI(BoolVariable& isOverUI) : isOverUI(isOverUI) {}

private:
    void OnUpdate() override;

    BoolVariable& isOverUI;
};

}  // namespace brinvale
