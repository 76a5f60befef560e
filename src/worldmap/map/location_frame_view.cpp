/*
 * Builds the widgets of a location's card and wires them to the component that fills them. Each
 * call appends one row to the list, and the number of rows already there decides the card's side
 * and whether a route leads to it. Children added later lie over earlier ones, so the order of
 * construction is also the order of the layers. The card comes back without content, and the
 * caller has to set its frame.
 */
#include "foundations/kit/kit.h"
#include "worldmap/map/location_frame.h"

namespace brinvale {
namespace {

constexpr Vector2 cardSize{900, 620};
constexpr float routeHeight = 90;
constexpr float border = 22;
constexpr float nameplateHeight = 160;
constexpr float starsWidth = 290;
constexpr Color dusk = theme::navy.WithAlpha(0.28f);

/// The dotted way that leads here from the postcard above. `side` is where this one lies.
void AddRoute(SceneObject& row, float side) {
    // The strip is 30 taller than the gap between two cards.
    SceneObject& route = ui::Icon(row, "worldmap/route",
                                  Placement::At(anchors::top, {360, routeHeight + 30}, {0, 15}))
                             .Object();
    // A side of -1 mirrors the picture, so the route bends towards the card it leads to.
    route.SetLocalScale({side, 1, 1});
}

// Covers the whole picture. What belongs to one status is hung on the returned object, so a single
// SetActive shows or hides all of it.
SceneObject& AddVeil(SceneObject& picture, std::string name, Color color) {
    return picture.AddChild(std::move(name), Placement::Fill())
        .Add<Image>({.color = color})
        .Object();
}

ui::BarWidget AddBar(SceneObject& parent, std::string name, Color color, std::string_view icon,
                     const Placement& placement) {
    return ui::IconBar(parent, std::move(name), color, icon, placement, 92);
}

/// Sticks out over the picture's top right corner.
Image& AddAvatar(SceneObject& card) {
    // The sprite is supplied later by OnAvatarChanged.
    Image& avatar =
        ui::Icon(card, "", Placement::Around(anchors::topRight, {190, 190}, {-80, -70}));
    avatar.Object().name = "Avatar";
    ui::Pulse(avatar.Object(), 0.06f, 1.8f);
    return avatar;
}

SceneObject& AddTravelSign(SceneObject& picture) {
    // Hung on the picture but placed around its corner, so it reaches over the edge.
    SceneObject& sign = ui::Icon(picture, "ui/round_green",
                                 Placement::Around(anchors::bottomRight, {140, 140}, {-90, 86}))
                            .Object();
    sign.name = "TravelSign";
    ui::Icon(sign, "icons/forward", Placement::Between({0.2f, 0.25f}, {0.8f, 0.85f}));
    ui::Pulse(sign);
    return sign;
}

}  // namespace

WorldMap_Location_Frame& BuildLocationFrame(SceneObject& list, const WorldMapNeeds& data,
                                            ResourcesLoader& loader) {
    // Both values are taken before the new row is added, because adding it changes the count.
    const bool first = list.ChildCount() == 0;
    // Cards alternate: the first, third and fifth get -1 and are centred at 0.45 of the row's
    // width, the second and fourth get 1 and sit at 0.55.
    const float side = list.ChildCount() % 2 == 0 ? -1 : 1;
    // The first row is 620 high; the others are 710, to leave room for the route above the card.
    SceneObject& row = list.AddChild("Row", ui::Sized(0, cardSize.y + (first ? 0 : routeHeight)));
    if (!first) AddRoute(row, side);

    // Anchored to the row's bottom and raised by half its own height, so the extra 90 of a later
    // row stays free at the top.
    SceneObject& card = row.AddChild(
        "Location", Placement::Around({0.5f + 0.05f * side, 0}, cardSize, {0, cardSize.y / 2}));
    const auto pressable = ui::Pressable(card);
    // The shadow reaches beyond the card on all sides. It takes no touches, so a tap beside the
    // card does not land on it.
    ui::Skin(card.AddChild("Shadow", Placement::Fill({-44, -30, -44, -62})), theme::shadow,
             theme::navy.WithAlpha(0.45f))
        .SetTakesTouches(false);
    // Added before the paper, which covers its middle and leaves only a narrow sunny rim in sight.
    SceneObject& unlockedFrame = ui::Panel(card, "HereFrame", theme::rounded.Scaled(1.5f),
                                           Placement::Fill({-14, -14, -14, -8}), theme::sunshine);
    ui::Panel(card, "Paper", theme::card, Placement::Fill());

    // The bottom inset keeps 160 free for the nameplate, which is 144 high and sits 16 above the
    // card's edge.
    SceneObject& picture =
        card.AddChild("Preview", Placement::Fill({border, border, border, nameplateHeight}));
    auto& preview = picture.Add<Image>({.fit = Image::Fit::Cover});
    SceneObject& loadingIcon = ui::LoadingIcon(picture);

    // The three veils fill the same area. ShowPanels activates at most one of them, as each
    // belongs to a different status.
    SceneObject& locked = AddVeil(picture, "Locked", dusk);
    ui::Icon(locked, "icons/lock", Placement::At(anchors::center, {170, 170}, {0, 105}));
    const auto ribbon = ui::Ribbon(locked, "", Placement::At(anchors::center, {620, 88}, {0, -38}));
    ribbon.text.SetFontSize(theme::worldmap::lockedRibbonSize);
    const auto unlockProgress = AddBar(locked, "UnlockProgress", theme::green.color, "icons/stars",
                                       Placement::At(anchors::center, {500, 68}, {16, -144}));

    SceneObject& dated = AddVeil(picture, "Dated", dusk);
    ui::Icon(dated, "icons/clock", Placement::At(anchors::center, {180, 180}, {0, 60}));
    SceneObject& undated = AddVeil(picture, "ComingSoon", theme::deepSea);
    ui::Icon(undated, "icons/world_map", ui::Sized(260, 260));
    SceneObject& travelSign = AddTravelSign(picture);
    // Paper-coloured corners round the picture off.
    ui::Panel(picture, "Mount", {"worldmap/mount", Insets::All(28)},
              Placement::Fill(Insets::All(-2)));

    SceneObject& nameplate =
        card.AddChild("Nameplate", Placement::Bottom(nameplateHeight - 16, {36, 0, 36, 16}));
    // Places a line of text between the flag and the stars. The nameplate is 900 - 72 = 828 wide;
    // 128 are kept free on the left and 290 + 56 = 346 on the right, which leaves 354 for the
    // text.
    const auto line = [&](const theme::TextStyle& style, float from, float to) -> Text& {
        return ui::Label(nameplate, "", style.OneLine().Aligned(anchors::left),
                         Placement::Between({0, from}, {1, to}, {128, 0, starsWidth + 56, 0}));
    };
    SceneObject& flagEdge = ui::Panel(nameplate, "Flag", theme::rounded.Scaled(0.25f),
                                      Placement::At(anchors::left, {108, 83}), theme::sand);

    // Braced initialisers are evaluated in the order written, so the widgets made here are layered
    // in that order too; the download bar thus lies over the mount. The designators must follow
    // the order of the fields in Config. The text for an undated location hangs 122 below the
    // picture, in the band that its hidden nameplate leaves empty.
    auto& frame = row.Add<WorldMap_Location_Frame>({
        .data = data,
        .loader = loader,
        .button = pressable.button,
        .preview = preview,
        .loadingIcon = loadingIcon,
        .nameplate = nameplate,
        .flag = ui::Icon(flagEdge, "", Placement::Fill(Insets::All(4))),
        .name = line(theme::worldmap::locationName, 0.44f, 0.92f),
        .country = line(theme::note, 0.12f, 0.46f),
        .stars = AddBar(nameplate, "Stars", theme::gold.color, "icons/stars",
                        Placement::At(anchors::right, {starsWidth, 68})),
        .download = AddBar(picture, "Download", theme::green.color, "icons/download",
                           Placement::Bottom(84, {70, 0, 30, 30})),
        .unlockedFrame = unlockedFrame,
        .avatar = AddAvatar(card),
        .travelSign = travelSign,
        .lockedVeil = locked,
        .requirement = ribbon.text,
        .unlockProgress = unlockProgress,
        .datedPanel = dated,
        .remainingTime = ui::Label(dated, "", theme::worldmap::remainingTime,
                                   Placement::At(anchors::center, {780, 100}, {0, -95})),
        .comingSoonPanel = undated,
        .comingSoonText = ui::Label(undated, "", theme::heading.OneLine(),
                                    Placement::Bottom(100, {.bottom = -nameplateHeight + 38})),
    });
    // Connected last, since the handler needs the finished frame. Until SetFrame is called the
    // frame keeps its default status, under which OnUpdate does not touch the location list.
    pressable.onClick.Add(frame, &WorldMap_Location_Frame::Click);
    return frame;
}

}  // namespace brinvale
