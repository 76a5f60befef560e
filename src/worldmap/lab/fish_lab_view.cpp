/*
 * Builds the fish lab's scene objects in code and connects them to the components that run them.
 * BuildFishLab makes the window with its tiles and research view, then the result screen, then the
 * fish that flies between them, and hands references to all of these to one FishLabScreen. Button
 * presses and game events are connected last, once that screen exists. Objects made later under
 * the same parent lie in front, so the order of construction is also the drawing order. The small
 * helpers each build one piece and return the parts that a component has to change later.
 */
#include "worldmap/lab/fish_lab_view.h"

#include "engine/animation/animator.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/language/set_localized_text.h"
#include "model/account/account_data.h"
#include "model/shop/shop_data.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"
#include "worldmap/lab/fish_lab_research_screen.h"
#include "worldmap/lab/fish_lab_screen.h"
#include "worldmap/lab/fish_lab_size_system.h"
#include "worldmap/lab/fish_researched_screen.h"
#include "worldmap/live_fish/fish_ui_instancer.h"

namespace brinvale {
namespace {

using Dk = DictionaryKeys;

/// Short enough for the window to fit a 3:4 screen.
constexpr float roomHeight = 1200;
constexpr float locationHeight = 130;
// With the gaps of 10 and 20 added below, the grid is left 1200 - 140 - 320 = 740 high.
constexpr float legendaryHeight = 300;
/// Between the location's title and the legendary card, whose top it ends a little above.
constexpr float gridHeight = roomHeight - (locationHeight + 10) - (legendaryHeight + 20);
/// Two whole rows fill the grid at rest, so that the card cuts off no fish's name.
constexpr float tileHeight = (gridHeight - 3 * theme::gap) / 2;
// Shared by the fish in a tile and the one that flies to the research view, so both have the same
// room at scale 1.
constexpr Vector2 swimRoom{400, 220};
constexpr theme::Surface tileSurface{"ui/lab_tile", Insets::All(40)};

/// What a tile holds: the frame, the shine behind the fish, the fish, its name and level.
struct TileParts {
    SceneObject& pane;
    // The pane's own image, so colouring it tints the whole tile, as the legendary card does.
    Image& frame;
    // The still holder of the shine; only the image inside it spins.
    SceneObject& shines;
    Image& shine;
    SceneObject& swim;
    SceneObject& loading;
    Text& name;
    Text& level;
};

// Builds the look shared by the grid's tiles and the legendary card, with no behaviour yet. The
// fish's room stops 110 above the foot, just clear of the name, which reaches from 52 to 108, with
// the level below it.
TileParts AddTileParts(SceneObject& parent, const std::string& name, const Placement& placement) {
    SceneObject& pane = ui::Panel(parent, name, tileSurface, placement);
    Image& frame = pane.Get<Image>();
    SceneObject& room = pane.AddChild("Room", Placement::Fill({20, 20, 20, 110}));
    SceneObject& shines = room.AddChild("Shines", Placement::Fill());
    Image& shine = ui::Icon(shines, "effects/rays", ui::Sized(360, 360));
    ui::Spin(shine.Object(), 8);
    // Added after the shine and before the loading icon, so the fish swims in front of the one and
    // behind the other.
    SceneObject& swim = room.AddChild("LiveFish", Placement::At(anchors::center, swimRoom));
    SceneObject& loading = ui::LoadingIcon(room, 90);
    Text& fishName = ui::Label(pane, "", theme::worldmap::labFish.OneLine(),
                               Placement::Bottom(56, {16, 0, 16, 52}));
    Text& level = ui::Label(pane, "", theme::worldmap::labNote.Colored(theme::slate).OneLine(),
                            Placement::Bottom(46, {16, 0, 16, 10}));
    fishName.Object().name = "Name";
    level.Object().name = "Level";
    return {pane, frame, shines, shine, swim, loading, fishName, level};
}

// Adds the fish's instancer to the tile as well as filling in the config, so call it once for each
// tile. The legendary settings keep their defaults, and AddLegendary sets them afterwards.
FishLab_Fish_Item::Config ItemConfig(const TileParts& parts, const WorldMapNeeds& data,
                                     WorldMapOperations& server, ResourcesLoader& loader,
                                     const VisibleBand& band) {
    return {
        .fish = parts.swim.Add<FishUIInstancer>({data, loader, server}),
        .band = band,
        .backGroundImg = parts.frame,
        .shinesGo = parts.shines,
        .backgroundShines = parts.shine,
        .fishName = parts.name,
        .fishLevel = parts.level,
        .loadingIcon = parts.loading,
    };
}

FishLab_Fish_Item& AddTile(SceneObject& grid, const WorldMapNeeds& data, WorldMapOperations& server,
                           ResourcesLoader& loader, const VisibleBand& band) {
    // The tile asks for no size of its own; the grid is given tileHeight and its two columns
    // instead.
    const TileParts parts = AddTileParts(grid, "LabFish", ui::Sized(0, 0));
    return parts.pane.Add<FishLab_Fish_Item>(ItemConfig(parts, data, server, loader, band));
}

// Builds the card that stays at the foot of the selection. It hangs beside the scrolling grid, not
// in it, so it does not move with the tiles. It carries two sets of parts, locked and unlocked,
// and the item gets pointers to both.
FishLab_Fish_Item& AddLegendary(SceneObject& selection, const WorldMapNeeds& data,
                                WorldMapOperations& server, ResourcesLoader& loader,
                                const VisibleBand& band) {
    const TileParts parts =
        AddTileParts(selection, "Legendary", Placement::Bottom(legendaryHeight, {12, 0, 12, 0}));
    parts.frame.SetColor(theme::sunshine);
    SceneObject& open = parts.pane.AddChild("Unlocked", Placement::Fill());
    ui::Icon(open, "icons/legendary", Placement::At(anchors::topLeft, {110, 110}, {24, -20}));
    // Over the name and level, which show once it is open.
    SceneObject& locked = parts.pane.AddChild("Locked", Placement::Fill());
    ui::Icon(locked, "icons/lock", Placement::At(anchors::topRight, {110, 110}, {-24, -20}));
    // The phrase covers the foot of the card from 10 to 118, where the name and level have their
    // places.
    SceneObject& strip = ui::Panel(locked, "Phrase", theme::rounded.Scaled(0.8f),
                                   Placement::Bottom(108, Insets::All(10)), theme::cream);
    ui::Icon(strip, "icons/stars", Placement::At(anchors::left, {80, 80}, {14, 0}));
    ui::Label(strip, Dk::fish_lab_legendary_unlocks_in_max_level, theme::worldmap::labNote,
              Placement::Fill({110, 8, 14, 8}));
    // The labels were made directly on the pane. Under the unlocked part they appear and vanish
    // with it, and since that part fills the pane, their places stay the same.
    parts.name.Object().SetParent(open);
    parts.level.Object().SetParent(open);
    FishLab_Fish_Item::Config config = ItemConfig(parts, data, server, loader, band);
    config.isLegendary = true;
    config.lockedParts = &locked;
    config.unlockedParts = &open;
    return parts.pane.Add<FishLab_Fish_Item>(config);
}

// A tile that looks like the others but holds no fish item, so it is kept apart from the items
// array and gets its own click handler.
SceneObject& AddGetMoreCrystals(SceneObject& grid) {
    SceneObject& pane = ui::Panel(grid, "GetMoreCrystals", tileSurface, ui::Sized(0, 0));
    ui::Icon(pane, "icons/crystals", Placement::At(anchors::center, {170, 170}, {0, 45}));
    // Lettered as the fish's names are.
    ui::Label(pane, Dk::fish_lab_screen_get_more_crystals, theme::worldmap::labFish,
              Placement::Bottom(110, {20, 0, 20, 20}));
    return pane;
}

FishLabScreen::Arrow AddArrow(SceneObject& row, const std::string& name, bool left) {
    const auto arrow = ui::RoundButton(row, name, theme::blue, "icons/arrow_right");
    // Both arrows use the same right-pointing picture; half a turn makes it point left.
    if (left) arrow.icon.Object().SetLocalEulerAngles({0, 0, 180});
    // The image returned is the button's background, not the arrow icon on it.
    return {arrow.object, arrow.button, arrow.object.Get<Image>()};
}

// Adds one line of the research figures and returns only its value text, which starts empty for
// the research screen to fill.
Text& AddComparison(SceneObject& column, const std::string& name, Dk caption,
                    std::string_view icon) {
    SceneObject& row = ui::Row(column, name, ui::Sized(0, 84), {.spacing = 14});
    ui::Icon(row, icon, ui::Sized(70, 70));
    ui::Label(row, caption, theme::body.Colored(theme::navy).OneLine(), ui::Sized(330, 70));
    // Takes up the spare width, so that the values of all three rows line up at the right edge.
    ui::Spacer(row);
    Text& value =
        ui::Label(row, "", theme::body.Colored(theme::deepSea).OneLine(), ui::Sized(430, 70));
    value.Object().name = "Value";
    return value;
}

// The parts of the result screen that BuildFishLab still has to connect. They are references to
// objects in the scene, so the struct itself may go once the building is done.
struct Result {
    FishResearchedScreen& screen;
    FishResearchScreenAnimations& count;
    ui::PressableWidget proceed;
    SceneObject& shine;
};

/// The count starts, and the fish begins to grow, as the screen has nearly come in.
Result BuildResult(SceneObject& popUps, const WorldMapNeeds& data, FishResearchedGrowEffect& grow) {
    SceneObject& screen = popUps.AddChild("FishResearched", Placement::Fill());
    screen.SetActive(false);
    // The dark veil sits on the screen, outside the content's fade group, so it is at full
    // strength as soon as the screen is active.
    screen.Add<Image>({.color = colors::black.WithAlpha(0.7f)});
    SceneObject& content = screen.AddChild("Content", Placement::Fill());
    auto& fade = content.Add<CanvasGroup>({.alpha = 0});
    // An empty holder that marks where the researched fish flies to. The rays spin as its child,
    // so the holder itself never turns.
    SceneObject& shine =
        content.AddChild("Shine", Placement::At(anchors::center, {0, 0}, {0, 260}));
    Image& rays = ui::Icon(shine, "effects/rays", ui::Sized(900, 900));
    rays.SetColor(theme::cream.WithAlpha(0.8f));
    ui::Spin(rays.Object(), 8);
    // Spans from 40 to 800 below the centre. The rays reach down to 190 below it, so the panel,
    // added later, covers their lowest 150.
    SceneObject& panel = ui::Panel(content, "Panel", theme::panel,
                                   Placement::At(anchors::center, {900, 760}, {0, -420}));
    SceneObject& column = ui::Column(panel, "Column", Placement::Fill(Insets::All(40)),
                                     {.spacing = 18, .stretch = true});
    Text& name = ui::Label(column, "", theme::worldmap::researchResult, ui::Sized(0, 90));
    name.Object().name = "FishName";
    Text& level =
        ui::Label(column, "", theme::heading.Colored(theme::deepSea).OneLine(), ui::Sized(0, 70));
    level.Object().name = "Level";
    ui::Label(column, Dk::fish_researched_stars_and_weight, theme::body.Colored(theme::slate),
              ui::Sized(0, 60));
    const auto stars =
        ui::IconBar(column, "Stars", theme::gold.color, "icons/stars", ui::Sized(0, 76), 90, -4);
    SceneObject& weightRow = ui::Row(column, "Weight", ui::Sized(0, 76), {.spacing = 14});
    // One spacer on each side keeps the icon and the weight together in the middle of the row.
    ui::Spacer(weightRow);
    ui::Icon(weightRow, "icons/weight", ui::Sized(70, 70));
    Text& weight =
        ui::Label(weightRow, "", theme::heading.Colored(theme::navy).OneLine(), ui::Sized(420, 70));
    weight.Object().name = "Value";
    ui::Spacer(weightRow);
    SceneObject& buttons = column.AddChild("Buttons", ui::Sized(0, theme::buttonSize.y));
    const auto proceed = ui::TextButton(buttons, "Proceed", theme::green, Dk::mainUI_proceed_btn,
                                        Placement::At(anchors::center, theme::buttonSize));
    // Its holder pops in, so that its own press animation keeps its scale.
    buttons.SetLocalScale(0);

    auto& animator = screen.Add<Animator>();
    // Has no tracks and no trigger, so it moves nothing while the screen waits to be shown.
    animator.AddState({.name = "hidden"});
    auto& result = screen.Add<FishResearchedScreen>({.data = data,
                                                     .screen = screen,
                                                     .fishNameText = name,
                                                     .levelText = level,
                                                     .animator = animator});
    auto& count = screen.Add<FishResearchScreenAnimations>({
        .data = data,
        .weightText = weight,
        .starsText = stars.label,
        .starsFill = stars.fill,
        .animator = animator,
    });
    const Property alpha = property::Of(fade, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    // Fades the content in over 0.4 seconds while the panel swells to 1.05 and settles at 1. The
    // single key for the buttons holds them at 0, because a previous result has left them at full
    // size.
    animator.AddState({
        .name = "show",
        .clip = {.tracks = {{alpha, {{0, 0}, {0.4f, 1}}},
                            {property::Scale(panel), {{0, 0.8f}, {0.3f, 1.05f}, {0.4f, 1}}},
                            {property::Scale(buttons), {{0, 0}}}},
                 .events = {{0.3f,
                             [&count, &grow] {
                                 // The lambda refers to the components themselves, not to this
                                 // function's names for them, so it may run long after the
                                 // building is over, as long as both components live.
                                 count.StartStarsAndWeightAnimation();
                                 grow.StartAnimation();
                             }}}},
        .trigger = "show",
    });
    // Brings in the Proceed button, which overshoots to 1.15 before it rests at 1. The alpha key
    // holds the content fully visible meanwhile.
    animator.AddState({
        .name = "show_g_b",
        .clip = {.tracks = {{alpha, {{0, 1}}},
                            {property::Scale(buttons), {{0, 0}, {0.2f, 1.15f}, {0.3f, 1}}}}},
        .trigger = "show_g_b",
    });
    return {result, count, proceed, shine};
}

}  // namespace

// Call it once for each lab wanted, as every call builds a new window, result screen and flying
// fish under popUps. The data, server, exchanger and loader are passed on to the components, and
// the returned screen belongs to the window's holder.
FishLabScreen& BuildFishLab(SceneObject& popUps, const WorldMapNeeds& data,
                            WorldMapOperations& server, CurrenciesExchanger& exchanger,
                            ResourcesLoader& loader) {
    const auto popUp = ui::PopUp(popUps, "FishLab", Dk::fish_lab_screen_title, 1000);
    // Fades the window alone. The result screen and the flying fish are made outside it, under
    // popUps, so they stay visible when it is gone.
    auto& general = popUp.window.Add<CanvasGroup>();
    // One band for the whole lab: the tiles only read it, while the screen gets it open to change.
    // It has to exist before the first tile is built.
    auto& band = popUp.holder.Add<VisibleBand>();
    SceneObject& room = popUp.body.AddChild("Room", ui::Sized(0, roomHeight));
    room.Add<LayoutElement>({.height = roomHeight});

    SceneObject& locations = ui::Row(room, "Location", Placement::Top(locationHeight));
    const auto left = AddArrow(locations, "LeftArrow", true);
    Text& locationTitle =
        ui::Label(locations, "", theme::heading.Colored(theme::navy).OneLine(), ui::Sized(0, 90));
    locationTitle.Object().Add<LayoutElement>({.flexibleWidth = 1});
    locationTitle.Object().name = "LocationTitle";
    const auto right = AddArrow(locations, "RightArrow", false);

    // The selection and the research view share this area, 140 below the top, so one can take the
    // other's place without anything moving.
    const Placement below = Placement::Fill({0, locationHeight + 10, 0, 0});
    SceneObject& selection = room.AddChild("Selection", below);
    auto& selectionGroup = selection.Add<CanvasGroup>();
    // The room left free at the foot is passed to the screen again as legendaryRoom, so change the
    // two together.
    const auto grid =
        ui::ScrollGrid(selection, 2, tileHeight, Placement::Fill({0, 0, 0, legendaryHeight + 20}));
    std::array<FishLab_Fish_Item*, FishLabScreen::tileCount> items{};
    // Fills every entry, so the screen can rely on none of the pointers being null.
    for (auto& item : items) item = &AddTile(grid.content, data, server, loader, band);
    // Added after the fish tiles, which makes it the last cell of the grid.
    SceneObject& crystals = AddGetMoreCrystals(grid.content);
    FishLab_Fish_Item& legendary = AddLegendary(selection, data, server, loader, band);

    SceneObject& research = room.AddChild("ResearchView", below);
    research.SetActive(false);
    auto& researchGroup = research.Add<CanvasGroup>({.alpha = 0});
    Text& fishName = ui::Label(research, "", theme::worldmap::researchedFish,
                               Placement::Top(90, {140, 0, 140, 0}));
    fishName.Object().name = "FishName";
    Text& fishLevel = ui::Label(research, "", theme::body.Colored(theme::slate).OneLine(),
                                Placement::Top(60, {140, 90, 140, 0}));
    fishLevel.Object().name = "FishLevel";
    // A bare marker for where the chosen fish comes to rest. The view is 1060 high, its titles end
    // 150 below the top and the figures begin at 560, so 330 falls in the gap between them.
    SceneObject& centre =
        research.AddChild("Centre", Placement::At(anchors::top, {10, 10}, {0, -330}));
    SceneObject& figures = ui::Column(research, "Figures", Placement::Bottom(500, {30, 0, 30, 0}),
                                      {.spacing = 10, .stretch = true});
    ui::Label(figures, Dk::fish_lab_research_info, theme::body.Colored(theme::slate),
              ui::Sized(0, 90));
    Text& levels = AddComparison(figures, "Level", Dk::fish_lab_level, "icons/arrow_up");
    Text& stars =
        AddComparison(figures, "MaxStars", Dk::fish_lab_potential_stars_to_catch, "icons/stars");
    Text& weight =
        AddComparison(figures, "MaxWeight", Dk::fish_lab_potential_catch_weight, "icons/weight");
    SceneObject& buttons = figures.AddChild("Buttons", ui::Sized(0, theme::buttonSize.y));
    const auto researchButton = ui::PriceButton(buttons, "Research", theme::green, "icons/crystals",
                                                Placement::At(anchors::center, {520, 150}));
    // Belongs to the room rather than the research view, with a group of its own, so it can fade
    // separately. It starts 10 below the view's top, in the side margin of 140 that the fish's
    // name and level leave free.
    SceneObject& backButton = room.AddChild(
        "Back",
        Placement::At(anchors::topLeft, Vector2(theme::touchTarget), {0, -locationHeight - 20}));
    auto& backGroup = backButton.Add<CanvasGroup>({.alpha = 0});
    const auto back =
        ui::RoundButton(backButton, "BackButton", theme::blue, "icons/back", Placement::Fill());
    backButton.SetActive(false);
    auto& info = research.Add<FishLabResearchScreen>({
        .levelComparitionText = levels,
        .starsComparitionText = stars,
        .weightComparitionText = weight,
        .priceText = researchButton.label,
        .researchButton = researchButton.object,
        .language = data.foundation.language,
        .settings = data.account.playerSettings,
    });

    // Above the lab and the result, which the fish stays in front of.
    auto& grow = popUp.holder.Add<FishResearchedGrowEffect>();
    // Needs grow to exist already, since the show animation starts it.
    const Result result = BuildResult(popUps, data, grow);
    // Made after the window and the result, and directly under popUps, so that it can cross from
    // one to the other without being cut off or faded with either.
    SceneObject& flying = popUps.AddChild("ResearchFish", Placement::At(anchors::center, swimRoom));
    flying.SetActive(false);
    auto& flyingFish = flying.Add<FishUIInstancer>({data, loader, server});

    // Static because the screen's config keeps only a reference to it, which must outlast this
    // function. The scale runs from 0.6 at 0 kg to 1.6 at 1000 kg; a fish of 2 kg gets 0.6 + 1 *
    // 0.3 = 0.9.
    static const FishLabSizeSystem sizes{0.6f, 1.6f};
    auto& screen = popUp.holder.Add<FishLabScreen>({
        .data = data,
        .server = server,
        .exchanger = exchanger,
        .sizeSystem = sizes,
        .openShopEvent = data.shop.showShopEvent,
        .openGoldStoreEvent = data.shop.openGoldStore,
        .window = {.popUp = popUp.animations,
                   .general = general,
                   .title = popUp.title,
                   .locationTitle = locationTitle,
                   .left = left,
                   .right = right},
        .grid = {.items = items,
                 .legendaryFrame = legendary,
                 .getMoreCrystalsButton = crystals,
                 .visibleArea = grid.object,
                 .band = band,
                 .legendaryRoom = legendaryHeight + 20},
        .research = {.fishSelectionPanel = selection,
                     .fishSelectionGroup = selectionGroup,
                     .researchPanel = research,
                     .researchGroup = researchGroup,
                     .backButton = backButton,
                     .backGroup = backGroup,
                     .researchFishName = fishName,
                     .researchFishLevel = fishLevel,
                     .researchScreen = info},
        .fish = {.researchFishObject = flying,
                 .researchFish = flyingFish,
                 .centeredFishPosition = centre,
                 .backgroundShine = result.shine,
                 .grow = grow},
    });

    for (std::size_t i = 0; i < items.size(); ++i)
        ui::Pressable(items[i]->Object()).onClick.Add(screen, [&screen, i] {
            screen.FrameClicked(i);
        });
    ui::Pressable(crystals).onClick.Add(screen, &FishLabScreen::GetMoreCrystalsButtonClicked);
    left.button.onClick.Add(screen, &FishLabScreen::LeftLocationArrowClicked);
    right.button.onClick.Add(screen, &FishLabScreen::RightLocationArrowClicked);
    popUp.close.onClick.Add(screen, &FishLabScreen::CloseWindow);
    back.onClick.Add(screen, &FishLabScreen::BackButtonPressed);
    researchButton.onClick.Add(screen, &FishLabScreen::OnResearchFishclicked);
    // One press reaches both the result screen and the count. The lab is not connected to the
    // button itself but to the result screen's own event, just below.
    result.proceed.onClick.Add(result.screen, &FishResearchedScreen::ProceedButtonPressed);
    result.proceed.onClick.Add(result.count, &FishResearchScreenAnimations::ProceedButtonPressed);
    result.screen.onProceedButtonPressedFishResearched.Add(screen,
                                                           &FishLabScreen::OnProceedButtonPressed);

    WorldMapData& world = data.worldmap;
    Listen(world.onFishLabListResponseReceived, screen,
           &FishLabScreen::FishLabListObtainedStartDownloadingFishBundles);
    Listen(data.startup.fishesBundlesAreReadyInFishesBundlesManager, screen,
           &FishLabScreen::FinishedDownloadingBundles);
    Listen(world.onFishLabResearchResponseReceived, screen,
           &FishLabScreen::OnResearchFishresponseReceived);
    // A second listener to the same response, which puts the result on show. It binds straight to
    // the screen and the window, because the local structs that name them end with this function.
    Listen(world.onFishLabResearchResponseReceived, popUp.holder,
           [&result = result.screen, &screen, &flying, &window = popUp.window] {
               // A response that arrives with no fish selected opens no result.
               if (!screen.FishSelected()) return;
               // Over the lab, and under the fish, which stays in front.
               SceneObject& shown = result.Object();
               // Must come before the reordering, which places an object among the children of its
               // current parent.
               shown.SetParent(*window.Parent());
               shown.SetAsLastSibling();
               flying.SetAsLastSibling();
               result.StartAnimation();
           });
    return screen;
}

}  // namespace brinvale
