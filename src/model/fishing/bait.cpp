#include "model/fishing/bait.h"

namespace brinvale {

void SelectedBait::SetBait(Bait newBait) {
    bait = std::move(newBait);
    onSelectedBaitUpdated.Raise();
}

void SelectedBait::SetAmount(int amount) {
    bait.amount = amount;
    onSelectedBaitUpdated.Raise();
    // A listener may have put another bait on the hook.
    if (bait.amount == 0) bait.bait_name.clear();
}

}  // namespace brinvale
