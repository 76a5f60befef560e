/*
 * Declares a list entry that keeps its own copy of a bait and hands it to a callback when clicked.
 */
#pragma once

#include "fishing/baits/bait_display.h"
#include "model/fishing/bait.h"

namespace brinvale {

/// One entry of the bait list.
class BaitItem : public Component {
public:
    using OnButtonClicked = std::function<void(const Bait&)>;

    struct Config {
        BaitRibbon ribbon;
        Image& background;
        /// Marks the entries that are not selected.
        SceneObject& shine;
        SceneObject& tick;
    };
    explicit BaitItem(Config config) : config(std::move(config)) {}

    void SetBait(const Bait& newBait, bool selected, OnButtonClicked callback);
    void ToggleSelection(bool selected);
    // SetBait must have run with a callback first, since calling an empty std::function throws.
    void ClickedBait() const { onbuttonclicked(bait); }
    const std::string& BaitName() const { return bait.bait_name; }

private:
    Config config;
    Bait bait;
    OnButtonClicked onbuttonclicked;
};

}  // namespace brinvale
