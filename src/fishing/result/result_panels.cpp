/*
 * Builds the two panels of the catch screen, the header above the fish and the card below it, and
 * hands back references to the parts that change later. Nothing here reads the catch: texts that
 * depend on it start empty, and the golden dress, the record ribbon, the pearl notice and the duel
 * notices start inactive. The animators made here only hold states, which others set off through
 * the trigger "show" and the parameter "bounce_speed". The names of those must stay in step with
 * the code that uses them.
 */
#include "fishing/result/result_panels.h"

#include "economy/flying/flying_3d_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/shine_effect.h"
#include "fishing/quality/quality_view.h"
#include "fishing/result/result_effects.h"
#include "foundations/kit/kit.h"
#include "foundations/sound/sound_manager.h"

namespace brinvale {
namespace {

// Shared by the header and the card, so that their edges line up.
constexpr float panelWidth = 1045;
// Proceed comes up under the card.
constexpr float cardBottom = 325;

constexpr theme::Surface blueBanner{"ui/ribbon_blue", theme::ribbon.border, 1.3f};
// Border and scale match the blue banner, so the gold covers it exactly when it is laid on top.
constexpr theme::Surface goldBanner{"ui/ribbon_gold", theme::ribbon.border, 1.3f};

struct Notice {
    SceneObject& object;
    SceneObject& icon;
    Text& text;
};

/// An icon and a line beside it.
Notice AddNotice(SceneObject& parent, std::string name, std::string_view icon, ui::Caption caption,
                 const theme::TextStyle& style = theme::smallBody) {
    // The icon scales with the text: a style of size 50 gets an icon of 80. Switching the returned
    // row off hides the icon and the line together.
    SceneObject& row = ui::Row(parent, std::move(name), Placement::Fill(), {.spacing = 16});
    return {row, ui::Icon(row, icon, ui::Sized(style.size * 1.6f, style.size * 1.6f)).Object(),
            ui::Label(row, std::move(caption), style.OneLine())};
}

// Fills the banner and stays inactive until the legendary entrance activates it. The fish's name
// is no part of it, but a child of the banner, so one label serves both looks.
SceneObject& BuildLegendaryDress(SceneObject& banner) {
    SceneObject& dress = ui::Panel(banner, "Legendary", goldBanner, Placement::Fill());
    dress.SetActive(false);
    dress.Add<ShineEffect>({.repeatAfter = 1.2f});
    SceneObject& title =
        dress.AddChild("Title", Placement::Around(anchors::top, {700, 90}, {0, 30}));
    AddNotice(title, "Crowned", "icons/crown", DictionaryKeys::fish_caught_fish_legendary,
              theme::fishing::crowned);
    ui::Pulse(title);
    return dress;
}

// One bounce swells to 1.3 in 0.25 s and settles by 0.8 s, then repeats. The parameter scales the
// pace: at 2 a bounce takes 0.4 s, and at 0 the icon stands still.
Animator& AnimateStarIcon(SceneObject& icon) {
    auto& animator = icon.Add<Animator>();
    animator.AddState({
        .name = "bounce",
        .clip = {.tracks = {{property::Scale(icon), {{0, 1}, {0.25f, 1.3f}, {0.8f, 1}}}},
                 .loop = true},
        .speedParameter = "bounce_speed",
    });
    return animator;
}

struct RecordRibbon {
    Animator& animator;
    Text& gain;
};

// Built hidden, with the confetti beside the ribbon rather than inside it, so that the ribbon's
// pop does not scale the burst.
RecordRibbon BuildRecordRibbon(SceneObject& card) {
    SceneObject& holder =
        card.AddChild("RecordHolder", Placement::Around(anchors::top, {700, 112}, {0, 28}));
    // Takes the holder out of the card's column. Otherwise it would be stacked among the rows and
    // push them down, instead of straddling the top edge.
    holder.Add<LayoutElement>({.ignore = true});
    SceneObject& confetti = result_effects::Confetti(holder);
    SceneObject& ribbon = ui::Panel(holder, "NewRecord", theme::ribbon, Placement::Fill());
    ribbon.Add<ShineEffect>({.repeatAfter = 2});
    confetti.SetActive(false);
    ribbon.SetActive(false);

    const auto style = theme::fishing::record;
    SceneObject& row = ui::Row(ribbon, "Row", Placement::Fill(Insets::Symmetric(50, 8)));
    ui::Label(row, DictionaryKeys::fish_caught_new_stars, style);
    Text& gain = ui::Label(row, "", style.Colored(theme::sunshine));
    gain.Object().name = "StarGain";

    // The animator sits on the holder, which stays active, because the ribbon and the confetti are
    // inactive until the "shown" clip turns them on. Activating the confetti is also what makes it
    // burst.
    auto& animator = holder.Add<Animator>();
    animator.AddState({.name = "hidden"});
    animator.AddState({
        .name = "shown",
        .clip = {.tracks = {{property::Active(ribbon), Curve::Constant(1)},
                            {property::Active(confetti), Curve::Constant(1)},
                            {property::Scale(ribbon), {{0, 0, 0, 8}, {0.2f, 1.25f}, {0.4f, 1}}}},
                 .events = {{0, [] { PlaySfx(SfxKeys::sfx_021_perfect_text); }}}},
    });
    // Only once: a skip asks for it again.
    animator.AddTransition({.from = "hidden", .to = "shown", .trigger = "show"});
    return {animator, gain};
}

// The notices start inactive, but the strip itself is left active here; both are returned so that
// the scenes can choose what to show.
FishCaughtScreen::DuelNotices BuildDuelNotices(SceneObject& card) {
    SceneObject& strip =
        ui::Panel(card, "DuelNotices", theme::rounded, ui::Sized(0, 96), theme::deepSea);
    const auto add = [&](const char* name, ui::Caption caption, Color color) {
        const Notice notice =
            AddNotice(strip, name, "icons/duel", std::move(caption), theme::caption.Colored(color));
        notice.object.SetActive(false);
        return notice;
    };
    // Built ahead of the list below because both its object and its text are returned. The list is
    // positional, so its order has to match the fields of DuelNotices.
    const Notice gained = add("NewDuelStars", "", theme::sunshine);
    return {
        strip,
        add("NotADuelFish", DictionaryKeys::fish_caught_duel_not_duel_fish, colors::white).object,
        add("NoNewDuelStars", DictionaryKeys::fish_caught_duel_no_new_stars, colors::white).object,
        gained.object,
        gained.text,
    };
}

}  // namespace

CatchHeader BuildCatchHeader(SceneObject& screen, const SOSettings& settings) {
    SceneObject& header = screen.AddChild(
        "Header",
        Placement::At(anchors::top, {panelWidth, 280}, {0, -theme::statusBarHeight - 80}));
    SceneObject& banner = ui::Panel(header, "Banner", blueBanner, Placement::Top(150));
    SceneObject& legendary = BuildLegendaryDress(banner);
    Text& name =
        ui::Label(banner, "", theme::fishing::fishName, Placement::Fill(Insets::Symmetric(70, 14)));
    name.Object().name = "FishName";

    SceneObject& scales = ui::Panel(header, "Scales", theme::track,
                                    Placement::At(anchors::bottom, {600, 104}, {0, 10}));
    ui::Icon(scales, "icons/weight", Placement::Around(anchors::left, {130, 130}, {30, 4}));
    // The left inset of 100 keeps the figures clear of the weight icon.
    WeightIncremental& weight =
        BuildWeight(scales, settings, theme::title, Placement::Fill({100, 6, 36, 6}));

    SceneObject& newSpecies = header.AddChild(
        "NewSpecies", Placement::Around(anchors::bottomRight, {380, 84}, {-190, -60}));
    newSpecies.SetLocalEulerAngles({0, 0, 8});
    ui::Ribbon(newSpecies, DictionaryKeys::fish_caught_screen_new, Placement::Fill())
        .text.SetFontSize(theme::fishing::newSpeciesSize);
    ui::Pulse(newSpecies);
    return {header, name, weight, legendary, newSpecies};
}

CatchCard BuildCatchCard(SceneObject& screen, Flying3dManager& flying) {
    // The height of 0 is only a start: the fitter below sets it from the rows. As the card is
    // anchored at its bottom, it grows upwards and leaves the room for Proceed alone. Rows given a
    // width of 0 are stretched to the card's.
    SceneObject& card =
        ui::Column(screen, "Card", Placement::At(anchors::bottom, {panelWidth, 0}, {0, cardBottom}),
                   {.padding = {40, 36, 40, 44}, .spacing = 12, .stretch = true});
    ui::Skin(card, theme::panel);
    card.Add<ContentFitter>({.height = true});

    const Notice count = AddNotice(card, "StarCount", "icons/stars", "", theme::fishing::starCount);
    // Ties the star icon to the star tokens of the flying manager, as the pearl icon is tied to
    // the pearls below.
    count.icon.Add<FlyingGeneratorSuscriber>(flying, Currencies::Star);
    StarsBar& bar = BuildStarsBar(card, ui::Sized(0, 100));

    SceneObject& notices = ui::Row(card, "Notices", ui::Sized(0, 0), {.spacing = theme::margin});
    const Notice inTank =
        AddNotice(notices, "InTank", "icons/fish", DictionaryKeys::fish_caught_fish_added_tank);
    const Notice released =
        AddNotice(notices, "Released", "icons/heart", DictionaryKeys::fish_caught_fish_released);
    const Notice pearl =
        AddNotice(notices, "PearlFound", "icons/pearls", DictionaryKeys::fish_caught_pearl_found);
    // Only a legendary entrance turns this on; the tank and release notices are left to the
    // screen.
    pearl.object.SetActive(false);
    pearl.icon.Add<FlyingGeneratorSuscriber>(flying, Currencies::LegendaryPearl);

    const auto duel = BuildDuelNotices(card);
    const RecordRibbon ribbon = BuildRecordRibbon(card);
    return {.object = card,
            .starIcon = AnimateStarIcon(count.icon),
            .starCount = count.text,
            .bar = bar,
            .ribbon = ribbon.animator,
            .gain = ribbon.gain,
            .inTank = inTank.object,
            .released = released.object,
            .pearlFound = pearl.object,
            .duel = duel};
}

}  // namespace brinvale
