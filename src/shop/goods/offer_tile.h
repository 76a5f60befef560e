#pragma once

#include "engine/graphics/sprite.h"
#include "foundations/kit/buttons.h"

/// How goods are put on show, in the shop and wherever else they are sold or given.
namespace brinvale::ui {

/// The backdrops that tell the kinds of goods apart.
namespace backdrop {
inline constexpr Color bait = Color::Hex(0x7FDCF2);
inline constexpr Color bucks = Color::Hex(0xB4EC8C);
inline constexpr Color crystals = Color::Hex(0xDDBBFF);
inline constexpr Color booster = Color::Hex(0x9CCBFF);
inline constexpr Color wood = Color::Hex(0xFFD59A);
inline constexpr Color gold = Color::Hex(0xFFE28A);
}  // namespace backdrop

/// A picture on a coloured sunburst.
struct ShowcaseWidget {
    /// Without a picture it shows that it is loading.
    void Show(SpritePtr sprite) const;
    void SetBackdrop(Color color) const;

    SceneObject& object;
    Image& back;
    Image& icon;
    SceneObject& loading;
    /// In the lower right corner: "×20".
    Text& amount;
};
ShowcaseWidget Showcase(SceneObject& parent, Color color, const Placement& placement);

/// The picture stands above the texts, or beside them in a tile as wide as the screen.
enum class TileShape { Upright, Wide };

struct OfferTileWidget {
    /// An empty detail takes no room.
    void SetDetail(std::string_view text) const;

    SceneObject& object;
    ShowcaseWidget showcase;
    Text& title;
    Text& detail;
    /// A row whose buttons share its width.
    SceneObject& prices;
};
/// A card that takes the size of its grid cell.
OfferTileWidget OfferTile(SceneObject& grid, TileShape shape, Color color);

/// "BuyWithGold"
ButtonWidget GoldPrice(SceneObject& parent, const Placement& placement = {});

}  // namespace brinvale::ui
