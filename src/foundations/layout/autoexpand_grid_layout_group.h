#pragma once

#include "engine/ui/layout/grid_layout.h"

namespace brinvale {

/// A grid whose cells can stretch to fill its rectangle. Stretching takes no account of padding.
///
///     panel.Add<AutoexpandGridLayoutGroup>({.expandSetting = ExpandSetting::x, .grid = {...}});
class AutoexpandGridLayoutGroup : public GridLayout {
public:
    enum class ExpandSetting { x, y, both, none };

    struct Config {
        ExpandSetting expandSetting = ExpandSetting::both;
        GridLayout::Config grid;
    };
    explicit AutoexpandGridLayoutGroup(const Config& config)
        : GridLayout(config.grid), expandSetting(config.expandSetting) {}

private:
    Vector2 PlacedCellSize(glm::ivec2 cells, int childCount) const override;

    ExpandSetting expandSetting;
};

}  // namespace brinvale
