#pragma once

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"

#include <functional>

namespace brinvale {

class GridLayout;
class ScrollView;

/// A scrolling grid of tiles, whose columns and rows are fitted to the screen's shape.
class Shelf : public Component {
public:
    struct Fit {
        float minCellWidth;
        /// The rows fill the view, unless that takes them beyond the two heights.
        float rowsInView;
        float minCellHeight;
        float maxCellHeight;
        /// When set, the rows in view are as many as these tiles take.
        int tilesInView = 0;
    };
    struct Config {
        ScrollView& view;
        GridLayout& grid;
        Fit fit;
    };
    explicit Shelf(Config config) : config(config) {}

    SceneObject& Grid() const;
    void ScrollToTop();

    /// Shows one tile for each item. Tiles are kept for the next time, and missing ones are added
    /// one a frame by `build(grid)`. Each has a `Displayer` with `Display(item)`.
    template <class Item, class Build>
    void Stock(std::vector<Item> items, Build build) {
        using Displayer = std::remove_reference_t<std::invoke_result_t<Build, SceneObject&>>;
        const int count = static_cast<int>(items.size());
        Stock(count, build, [items = std::move(items)](auto& tile, int index) {
            tile.template Get<Displayer>().Display(items[index]);
        });
    }

private:
    using AddTile = std::function<void(SceneObject& grid)>;
    using FillTile = std::function<void(SceneObject& tile, int index)>;

    void OnEnable() override { OnResized(); }
    void OnResized() override;
    void Stock(int count, AddTile add, FillTile fill);
    Routine FillTiles(int count, AddTile add, FillTile fill);

    Config config;
};

Shelf& BuildShelf(SceneObject& parent, Shelf::Fit fit,
                  const Placement& placement = Placement::Fill());

}  // namespace brinvale
