/*
 * Builds the full-screen fish list of a location and connects it. BuildFishList lays water behind
 * a two-column grid, fills the grid through AddFrame and hands the frames to PopUp_AvailableFish,
 * which also receives the fish response and the presses. The last frame is the legendary one and
 * gets a lock overlay where the others get a level and a bait icon. Each card is stacked by fixed
 * heights: the name on top, the swimming room, the stars, then the hint at the foot.
 */
#include "engine/core/engine.h"
#include "engine/world/particle_effect.h"
#include "foundations/data/listen.h"
#include "foundations/effects/simple_motion.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/language/set_localized_text.h"
#include "model/worldmap/worldmap_data.h"
#include "worldmap/fish_list/available_fish_frame.h"
#include "worldmap/fish_list/pop_up_available_fish.h"
#include "worldmap/live_fish/fish_ui_instancer.h"
#include "worldmap/worldmap_needs.h"

namespace brinvale {
namespace {

constexpr float frameHeight = 560;
constexpr float nameHeight = 96;
constexpr float starsHeight = 56;
constexpr float hintHeight = 108;
constexpr float inset = 18;
constexpr theme::Surface glass{"worldmap/glass", Insets::All(48)};

void BuildWater(SceneObject& body) {
    Resources& resources = body.GetEngine().resources;
    // Added first, so that bubbles, grid and cards are drawn over it.
    body.AddChild("Water", Placement::Fill())
        .Add<Image>({.sprite = resources.GetSprite("worldmap/aquarium"), .fit = Image::Fit::Cover});
    body.AddChild("Bubbles", Placement::At(anchors::center, {0, 0}, {0, -300}))
        .Add<ParticleEffect>({
            .sprite = resources.GetSprite("effects/bubble"),
            .playOnEnable = true,
            .burst = 12,
            .rate = 4,
            .loop = true,
            .lifetime = {4, 7},
            .area = {750, 800, 0},
            .spread = 6,
            .speed = {70, 150},
            .size = {18, 52},
            .alphaOverLife = {{0, 0}, {0.15f, 0.7f}, {0.8f, 0.7f}, {1, 0}},
        });
}

/// The room between the name and the stars.
SceneObject& AddSwimmingRoom(SceneObject& pane) {
    // From a frame 560 high this takes 96 above and 108 + 56 + 36 = 200 below, which leaves 264
    // for the fish.
    return pane.AddChild(
        "Room", Placement::Fill({inset, nameHeight, inset, hintHeight + starsHeight + 2 * inset}));
}

/// A cream strip along the foot, with room for an icon before its text.
Text& AddHint(SceneObject& pane, ui::Caption caption) {
    SceneObject& strip = ui::Panel(pane, "Hint", theme::rounded.Scaled(0.8f),
                                   Placement::Bottom(hintHeight, Insets::All(10)), theme::cream);
    return ui::Label(strip, std::move(caption), theme::worldmap::fishHint,
                     Placement::Fill({hintHeight + 8, 8, 14, 8}));
}

Image& AddHintIcon(Text& hint, std::string_view sprite) {
    // Expects a text made by AddHint, whose parent is the strip. The icon is 98 wide and starts at
    // 10, so it ends at 108, 8 short of the text at 116.
    return ui::Icon(*hint.Object().Parent(), sprite,
                    Placement::At(anchors::left, Vector2(hintHeight - 10), {10, 0}));
}

Text& AddTag(SceneObject& row, ui::Caption caption, const theme::Accent& accent, float width) {
    SceneObject& tag =
        ui::Panel(row, "Tag", theme::fill, ui::Sized(width, starsHeight), accent.color);
    return ui::Label(tag, std::move(caption), theme::worldmap::tag.Outlined(accent.outline),
                     Placement::Fill(Insets::Symmetric(16, 4)));
}

ui::BarWidget AddStarsBar(SceneObject& row) {
    SceneObject& place = row.AddChild("Stars", ui::Sized(0, starsHeight));
    // The tag beside it has a fixed width, and the bar stretches over what the row has left.
    place.Add<LayoutElement>({.flexibleWidth = 1});
    const auto bar = ui::IconBar(place, "Bar", theme::gold.color, "icons/stars",
                                 Placement::Fill({.left = 40}), 72, -4);
    bar.label.SetFontSize(theme::worldmap::tag.size);
    return bar;
}

AvailableFishFrame& AddFrame(SceneObject& grid, const WorldMapNeeds& data,
                             WorldMapOperations& server, ResourcesLoader& loader,
                             const ScreenAnimation& animation, bool legendary) {
    // Read before the pane is added, so it counts from 0. It sets the swaying of the fish slightly
    // apart: the first gets the frequencies 0.6 and 1.5, the fourth 0.75 and 1.32.
    const float place = static_cast<float>(grid.ChildCount());
    SceneObject& pane = ui::Panel(grid, "Fish", glass, ui::Sized(0, 0),
                                  legendary ? theme::sunshine : colors::white);
    // SetFrame fills the card but does not switch it on; that is left to whoever uses the frame.
    pane.SetActive(false);

    SceneObject& room = AddSwimmingRoom(pane);
    Image& glow = ui::Icon(room, legendary ? "effects/rays" : "effects/glow", ui::Sized(420, 420));
    glow.SetColor(legendary ? theme::cream.WithAlpha(0.8f) : colors::white.WithAlpha(0.35f));
    if (legendary) ui::Spin(glow.Object(), 24);
    // AvailableFishFrame takes this object's position to decide whether the model is in view, so
    // it must lie where the fish is shown.
    SceneObject& swimmer = room.AddChild("LiveFish", Placement::Fill());
    swimmer.Add<OscilateTransform>({.amplitudeX = 10,
                                    .frequencyX = 0.6f + 0.05f * place,
                                    .amplitudeY = 7,
                                    .frequencyY = 1.5f - 0.06f * place});

    // Its foot is 134 up and it is 56 high, so it ends at 190, 10 below the swimming room.
    SceneObject& row = ui::Row(pane, "Standing",
                               Placement::Bottom(starsHeight, {inset, 0, inset, hintHeight + 26}),
                               {.spacing = 10});
    const auto stars = AddStarsBar(row);
    AvailableFishFrame::Config config{
        .data = data,
        .loader = loader,
        .fish = swimmer.Add<FishUIInstancer>({data, loader, server}),
        .animation = animation,
        .loadingIcon = ui::LoadingIcon(room, 90),
        .fishName = ui::Label(pane, "", theme::caption.OneLine(),
                              Placement::Top(nameHeight, Insets::Symmetric(theme::gap, 0))),
        .fishStars = stars.label,
        .starsFill = stars.fill,
    };
    // The pointers set here tell SetFrame the kind of card: with a lock icon it returns early,
    // without one it needs the other three.
    if (legendary) {
        AddTag(row, DictionaryKeys::availablefish_LEGENDARY, theme::gold, 210);
        AddHintIcon(AddHint(pane, DictionaryKeys::fish_caught_fish_legendary), "icons/crown");
        // Its hint lies over the other.
        SceneObject& lock = pane.AddChild("LegendaryLock", Placement::Fill());
        // SetFrame hides the whole lock object once the fish is unlocked, which uncovers the hint
        // beneath.
        AddHintIcon(AddHint(lock, DictionaryKeys::availablefish_legendary_BarText), "icons/crown");
        ui::Icon(AddSwimmingRoom(lock), "icons/lock",
                 Placement::At(anchors::bottomRight, {120, 120}));
        config.legendaryLockIcon = &lock;
    } else {
        config.fishLevel = &AddTag(row, "", theme::green, 170);
        config.barText = &AddHint(pane, "");
        config.baitIcon = &AddHintIcon(*config.barText, "");
    }

    // The frame takes its config by value, so the optional pointers have to be set before this
    // line.
    auto& frame = pane.Add<AvailableFishFrame>(config);
    ui::Pressable(pane).onClick.Add(frame, &AvailableFishFrame::FrameCLicked);
    return frame;
}

}  // namespace

PopUp_AvailableFish& BuildFishList(SceneObject& canvas, const WorldMapNeeds& data,
                                   WorldMapOperations& server, ResourcesLoader& loader) {
    const auto screen = ui::FullScreen(canvas, "FishList", "");
    BuildWater(screen.body);

    const auto grid = ui::ScrollGrid(screen.body, 2, frameHeight);
    std::array<AvailableFishFrame*, PopUp_AvailableFish::frameCount> frames{};
    // The loop variable is a reference to the slot, so its address matches that of the last slot
    // just once, and only that frame is made legendary. A copy would never match.
    for (auto& frame : frames)
        frame = &AddFrame(grid.content, data, server, loader, screen.animation,
                          &frame == &frames.back());

    const auto caught = ui::Counter(screen.footer, "Caught", "icons/fish",
                                    Placement::At(anchors::left, {410, 84}, {theme::margin, 0}));
    const auto baitShop =
        ui::PriceButton(screen.footer, "BaitShop", theme::green, "icons/bait",
                        Placement::At(anchors::right, {380, 140}, {-theme::margin, 0}));
    baitShop.label.Object().Add<SetLocalizedText>(
        {DictionaryKeys::mainUI_Shop_btn, data.foundation.language});

    auto& list = screen.holder.Add<PopUp_AvailableFish>({
        .data = data,
        .server = server,
        .animation = screen.animation,
        .title = screen.title,
        .caught = caught.text,
        .loadingIcon = ui::LoadingIcon(screen.body),
        .availableFishFrames = frames,
    });
    Listen(data.worldmap.locationFishResponseReceivedEvent, list, &PopUp_AvailableFish::LoadFishes);
    screen.close.onClick.Add(list, [&list] { list.CloseScreen(true); });
    baitShop.onClick.Add(list, &PopUp_AvailableFish::OpenBaitShop);
    // Each frame sends the name of its own fish, so one handler serves them all.
    for (auto* frame : frames)
        frame->openFishInfo.Add(list, &PopUp_AvailableFish::OpenFishInfoPopUp);
    return list;
}

}  // namespace brinvale
