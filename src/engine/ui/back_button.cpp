/*
 * Adds a back button to the engine's list when enabled and removes it when disabled.
 */
#include "engine/ui/back_button.h"

#include "engine/core/engine.h"

namespace brinvale {

void BackButton::OnEnable() {
    GetEngine().ui.backButtons.push_back(this);
}

void BackButton::OnDisable() {
    std::erase(GetEngine().ui.backButtons, this);
}

}  // namespace brinvale
