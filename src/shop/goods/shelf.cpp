/*
 * Fits the grid to the view and fills it with tiles. OnResized works out columns and cell height,
 * while Stock hides surplus tiles and starts FillTiles, which reuses those present and adds the
 * rest.
 */
#include "shop/goods/shelf.h"

#include "engine/ui/layout/grid_layout.h"
#include "foundations/kit/kit.h"

namespace brinvale {

SceneObject& Shelf::Grid() const {
    return config.grid.Object();
}

void Shelf::ScrollToTop() {
    config.view.StopMovement();
    config.view.ScrollToTop();
}

void Shelf::OnResized() {
    const Fit& fit = config.fit;
    const Vector2 room = Object().Frame().Size() - theme::gap;
    // With a gap of 20, a room of 1000 and cells of 440, 1000 / 460 gives two columns. A view
    // narrower than one cell still gets one.
    const float columns = std::max(1.0f, std::floor(room.x / (fit.minCellWidth + theme::gap)));
    config.grid.SetConstraintCount(static_cast<int>(columns));
    const float rows = fit.tilesInView > 0 ? std::ceil(fit.tilesInView / columns) : fit.rowsInView;
    const float height = std::floor(room.y / rows - theme::gap);
    config.grid.SetCellSize({0, std::clamp(height, fit.minCellHeight, fit.maxCellHeight)});
}

void Shelf::Stock(int count, AddTile add, FillTile fill) {
    for (int i = 0; i < Grid().ChildCount(); ++i) Grid().Child(i).SetActive(i < count);
    // An unfinished fill would go on writing the old items and adding tiles.
    StopAllRoutines();
    StartRoutine(FillTiles(count, std::move(add), std::move(fill)));
}

Routine Shelf::FillTiles(int count, AddTile add, FillTile fill) {
    for (int i = 0; i < count; ++i) {
        // Tiles are added in order, so an index equal to the child count has no tile yet.
        const bool isNew = i == Grid().ChildCount();
        if (isNew) add(Grid());
        fill(Grid().Child(i), i);
        // Reading a tile's picture takes a good part of a frame.
        if (isNew) co_await NextFrame();
    }
}

Shelf& BuildShelf(SceneObject& parent, Shelf::Fit fit, const Placement& placement) {
    const ui::ScrollWidget list = ui::ScrollGrid(parent, 1, fit.minCellHeight, placement);
    return list.object.Add<Shelf>({list.view, list.content.Get<GridLayout>(), fit});
}

}  // namespace brinvale
