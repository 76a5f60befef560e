/*
 * Builds the card on which goods are shown: a picture on a coloured back, with a column of title,
 * detail and prices. Showcase and OfferTile create the objects and return widgets, which are
 * bundles of references that callers fill in afterwards. The widgets own nothing, so they are
 * valid just as long as their objects.
 */
#include "shop/goods/offer_tile.h"

#include "foundations/kit/kit.h"

namespace brinvale::ui {
namespace {

constexpr float inset = 18;
constexpr float priceHeight = 136;
constexpr Insets cardPadding{inset, inset, inset, inset + 10};

SceneObject& TextColumn(SceneObject& card, TileShape shape) {
    SceneObject& texts = Column(card, "Texts", Sized(0, 0),
                                {.padding = Insets::Symmetric(shape == TileShape::Wide ? 30 : 6, 0),
                                 .spacing = shape == TileShape::Wide ? 22.0f : 10.0f,
                                 .stretch = true});
    // In a wide tile this weight of 4 stands against the picture's 3, so the texts take four
    // sevenths of the spare width.
    if (shape == TileShape::Wide) texts.Add<LayoutElement>({.flexibleWidth = 4});
    return texts;
}

}  // namespace

void ShowcaseWidget::Show(SpritePtr sprite) const {
    loading.SetActive(!sprite);
    icon.Object().SetActive(sprite != nullptr);
    // The move comes last because both lines above still test the pointer.
    icon.SetSprite(std::move(sprite));
}

void ShowcaseWidget::SetBackdrop(Color color) const {
    // A channel at 0.5 falls to 0.25 at the bottom, while one at full strength stays as it is.
    back.SetColor(color);
    // Multiplied by itself, a colour deepens and keeps its hue.
    back.SetBottomTint(color);
}

ShowcaseWidget Showcase(SceneObject& parent, Color color, const Placement& placement) {
    SceneObject& object = parent.AddChild("Showcase", placement);
    Image& back = Skin(object, theme::rounded.Scaled(0.75f));
    Icon(object, "effects/rays", Placement::Fill(Insets::All(2)));

    // The order must match the members of ShowcaseWidget. It is also the order in which the
    // children are added, with the amount after the picture.
    const ShowcaseWidget widget{
        object, back, Icon(object, "", Placement::Between({0.1f, 0.06f}, {0.9f, 0.94f})),
        LoadingIcon(object),
        Label(object, "", theme::shop::showcaseAmount, Placement::Bottom(76, {20, 0, 20, 8}))};
    widget.SetBackdrop(color);
    // A new showcase starts as loading and stays so until a caller shows a sprite.
    widget.Show(nullptr);
    return widget;
}

void OfferTileWidget::SetDetail(std::string_view text) const {
    detail.SetText(text);
    detail.Object().SetActive(!text.empty());
}

OfferTileWidget OfferTile(SceneObject& grid, TileShape shape, Color color) {
    const bool wide = shape == TileShape::Wide;
    SceneObject& card = Panel(grid, "Tile", theme::card, Sized(0, 0));
    const LinearLayout::Config layout{.padding = cardPadding, .spacing = 14, .stretch = true};
    if (wide) {
        card.Add<HorizontalLayout>(layout);
    } else {
        card.Add<VerticalLayout>(layout);
    }

    const ShowcaseWidget showcase = Showcase(card, color, Sized(0, 0));
    // The flexible height lets the picture of an upright tile grow into the room that the texts
    // leave.
    showcase.object.Add<LayoutElement>({.flexibleWidth = 3, .flexibleHeight = 1});

    SceneObject& texts = TextColumn(card, shape);
    // The labels and the row join the column in this order, so the prices come below the title and
    // the detail.
    const OfferTileWidget tile{
        card, showcase,
        Label(texts, "", wide ? theme::shop::wideTileTitle : theme::shop::tileTitle),
        Label(texts, "", wide ? theme::shop::wideTileDetail : theme::shop::tileDetail),
        Row(texts, "Prices", Sized(0, 0), {.spacing = 12, .stretch = true, .equalShares = true})};
    tile.title.Object().name = "Title";
    tile.detail.Object().name = "Detail";
    tile.prices.Add<LayoutElement>({.height = priceHeight});
    // The detail starts hidden, so callers that have none can leave it alone.
    tile.SetDetail("");
    return tile;
}

ButtonWidget GoldPrice(SceneObject& parent, const Placement& placement) {
    return PriceButton(parent, "BuyWithGold", theme::gold, "icons/gold", placement);
}

}  // namespace brinvale::ui
