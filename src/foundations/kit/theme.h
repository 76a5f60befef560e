#pragma once

#include "engine/core/rect_transform.h"
#include "engine/graphics/color.h"
#include "engine/maths/maths.h"

/// The game's colours, lettering, surfaces and sizes. Sizes are canvas units.
namespace brinvale::theme {

inline constexpr Color cream = Color::Hex(0xFFF6E0);
inline constexpr Color sand = Color::Hex(0xF3E4C0);
inline constexpr Color deepSea = Color::Hex(0x0F4C75);
inline constexpr Color navy = Color::Hex(0x12324A);
inline constexpr Color slate = Color::Hex(0x5B7385);
inline constexpr Color sunshine = Color::Hex(0xFFD83D);

/// A button colour. Green goes on, blue looks, gold spends, red refuses.
struct Accent {
    const char* name;
    Color color;
    /// Of lettering that stands on it.
    Color outline;
};
inline constexpr Accent green{"green", Color::Hex(0x4CC23A), Color::Hex(0x1D6318)};
inline constexpr Accent blue{"blue", Color::Hex(0x2D9CDB), Color::Hex(0x0E4470)};
inline constexpr Accent gold{"gold", Color::Hex(0xF4B201), Color::Hex(0x7F4C00)};
inline constexpr Accent red{"red", Color::Hex(0xE5533D), Color::Hex(0x7A1D14)};

struct TextStyle {
    float size = 44;
    Color color = navy;
    Color outline = colors::clear;
    bool bold = false;
    bool wrap = true;
    Vector2 alignment{0.5f};

    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Outlined(Color value) const { return With(&TextStyle::outline, value); }
    constexpr TextStyle Aligned(Vector2 value) const { return With(&TextStyle::alignment, value); }
    constexpr TextStyle OneLine() const { return With(&TextStyle::wrap, false); }

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};
// Navy, on cream.
inline constexpr TextStyle heading{.size = 54, .bold = true};
inline constexpr TextStyle body{.size = 46};
inline constexpr TextStyle note{.size = 36, .color = slate};
// White and outlined, on colour or over the world.
inline constexpr TextStyle caption{
    .size = 44, .color = colors::white, .outline = navy, .bold = true};
inline constexpr TextStyle buttonText = caption.Sized(54).OneLine();
inline constexpr TextStyle title = caption.Sized(68).OneLine();
inline constexpr TextStyle shout = caption.Sized(110).Colored(sunshine);
// Smaller and larger kin of the above, for roles that several screens share.
inline constexpr TextStyle smallBody = body.Sized(42);
/// On the kit's small widgets: bars, badges, ribbons, menu captions.
inline constexpr TextStyle smallCaption = caption.Sized(38).OneLine();
/// On tags and switches.
inline constexpr TextStyle tinyCaption = caption.Sized(36).OneLine();
/// On a button as large as the main one.
inline constexpr TextStyle largeButtonText = buttonText.Sized(88);
/// Beside a tick box.
inline constexpr TextStyle tickBoxLabel = body.Sized(40).Aligned(anchors::left);
/// The name of a figure in a table of them, such as a player's records.
inline constexpr TextStyle statName = body.Sized(40).Aligned(anchors::left).OneLine();
/// On a button that also shows a price.
inline constexpr TextStyle smallButtonText = buttonText.Sized(42);

/// A sprite that stretches to any size and keeps its corners.
struct Surface {
    const char* sprite;
    Insets border;
    float scale = 1;

    /// With larger or smaller corners.
    constexpr Surface Scaled(float value) const { return {sprite, border, value}; }
};
inline constexpr Surface panel{"ui/panel", Insets::All(72)};
inline constexpr Surface titleBar{"ui/title_bar", {72, 72, 72, 16}};
/// A raised white tile, for cream.
inline constexpr Surface card{"ui/card", Insets::All(52)};
/// A sunken sandy area, for cream or a card.
inline constexpr Surface well{"ui/well", Insets::All(44)};
/// A dark pill, behind counters and bars.
inline constexpr Surface track{"ui/track", {64, 63, 64, 63}};
inline constexpr Surface ribbon{"ui/ribbon", {48, 0, 48, 0}};
inline constexpr Surface shadow{"ui/shadow", Insets::All(94)};
// White, to be tinted.
inline constexpr Surface rounded{"ui/rounded", Insets::All(36)};
inline constexpr Surface pill{"ui/circle", Insets::All(63)};
inline constexpr Surface fill{"ui/fill", {64, 63, 64, 63}};

inline constexpr float gap = 24;
inline constexpr float margin = 40;
inline constexpr float touchTarget = 130;
inline constexpr Vector2 buttonSize{400, 150};
/// The one large button at a pop-up's foot.
inline constexpr Vector2 footerButton{460, 160};
inline constexpr float titleBarHeight = 160;
/// Full-screen screens leave it free, so that the counters stay in view.
inline constexpr float statusBarHeight = 160;
/// On shorter screens the interface is scaled down, so a canvas is 1125 to 1500 wide and 2000 to
/// 2500 high.
inline constexpr float minCanvasHeight = 2000;

// What only one feature uses, a block each. A role named here is one that repeats or that a number
// alone would not tell.

namespace fishing {
/// A line over the water: the duel hint, the chance of a bigger fish.
inline constexpr TextStyle callout = caption.Sized(54);
/// The location's stars, under its name.
inline constexpr TextStyle locationStars = caption.Sized(40).OneLine();
/// The praise of a good cast.
inline constexpr TextStyle praise = shout.Sized(160).OneLine();
/// The hooked fish's hit points and stars, over the gauge.
inline constexpr float hitPointsSize = 46;
inline constexpr float fishStarsSize = 50;
/// The banner under the gauge while the line is about to snap.
inline constexpr TextStyle warning = buttonText.Sized(56).Outlined(red.outline);
/// In the bubble beside the reel before the fight.
inline constexpr TextStyle reelBubble = heading.Sized(50);
/// What the controls' explainer says over its demonstration.
inline constexpr TextStyle demonstration = caption.Sized(58);
/// What the boosters' tutorial says.
inline constexpr TextStyle speech = body.Sized(52);
inline constexpr TextStyle baitName = body.Sized(33);
// The catch screen.
inline constexpr TextStyle fishName = title.Sized(82);
inline constexpr TextStyle starCount = heading.Sized(70);
inline constexpr TextStyle crowned = shout.Sized(64);
inline constexpr TextStyle record = title.Sized(60).Outlined(red.outline);
inline constexpr float newSpeciesSize = 46;
/// Skips a tutorial or the catch screen's show.
inline constexpr Vector2 skipButton{320, touchTarget};
}  // namespace fishing

namespace duels {
/// Behind a score and behind each caught fish.
inline constexpr Surface scorePlate{"ui/score_level", {56, 56, 56, 72}};
inline constexpr TextStyle score = title.Sized(76);
inline constexpr TextStyle timer = title.Sized(70).OneLine();
/// The duellists' names in the status bar.
inline constexpr TextStyle barName = caption.Sized(42).OneLine();
inline constexpr TextStyle fishStars = title.Sized(46).OneLine();
inline constexpr TextStyle waiting = caption.Sized(56);
/// A dark plate over the water, with news of the duel.
inline constexpr Color notice{0.06f, 0.2f, 0.33f, 1};
inline constexpr Insets noticePadding = Insets::Symmetric(30, 10);
inline constexpr TextStyle ended = shout.Sized(64).OneLine();
/// Give up and chat, at the left edge.
inline constexpr Vector2 sideButton{touchTarget + 20, touchTarget + 20};
inline constexpr TextStyle chatMessage = heading.Sized(46);
/// Of the entry: when the next free duel comes.
inline constexpr TextStyle nextFreeDuel = body.Sized(44).OneLine();
/// Of the end screen: the duellists' names and the line under the result.
inline constexpr TextStyle result = caption.Sized(50);
inline constexpr TextStyle finalStars = title.Sized(72).OneLine();
inline constexpr TextStyle prizeCaption = heading.Sized(52);
inline constexpr TextStyle prizeAmount = title.Sized(90).Colored(navy).Outlined(colors::clear);
/// A prize on the reel.
inline constexpr TextStyle reelAmount = title.Sized(78).OneLine();
}  // namespace duels

namespace shop {
inline constexpr TextStyle subtitle = heading.Sized(60).OneLine();
/// What stands on the shop's sign while it is closed or loading.
inline constexpr TextStyle sign = heading.Sized(50);
// A tile of goods, upright or wide.
inline constexpr TextStyle tileTitle = heading.Sized(50).OneLine();
inline constexpr TextStyle wideTileTitle = heading.Sized(58).OneLine();
inline constexpr TextStyle tileDetail = note.Sized(34).OneLine();
inline constexpr TextStyle wideTileDetail = note.Sized(42);
inline constexpr TextStyle showcaseAmount = caption.Sized(60).OneLine().Aligned(anchors::right);
/// A price button shrunk to a tile's width.
inline constexpr float compactPriceSize = 48;
inline constexpr float baitTitleSize = 42;
inline constexpr TextStyle legendaryChance = heading.Sized(32).Colored(sunshine).OneLine();
inline constexpr float woodDetailSize = 64;
// The daily deals.
inline constexpr TextStyle dealTitle = title.Sized(58).Aligned(anchors::left);
inline constexpr TextStyle dealTaken = body.Sized(44);
inline constexpr float dealAmountSize = 68;
inline constexpr TextStyle dealName = heading.Sized(46).OneLine();
inline constexpr TextStyle freePrize = heading.Sized(56).OneLine();
// The gold store.
inline constexpr TextStyle extraPercent = caption.Sized(46).Outlined(red.outline).OneLine();
inline constexpr TextStyle extraWord = extraPercent.Sized(28);
inline constexpr TextStyle closedTitle = heading.Sized(68);
inline constexpr float goldTitleSize = 54;
/// The amount before the extra, struck through.
inline constexpr TextStyle regularAmount = note.Sized(40).Colored(red.color).OneLine();
// A pack's pop-up.
inline constexpr TextStyle packAmount = title.Sized(72);
inline constexpr TextStyle packGood = caption.Sized(48).OneLine();
inline constexpr TextStyle packPitch = heading.Sized(48);
/// Says that the store only plays at selling.
inline constexpr TextStyle storeLabel = note.Sized(40).OneLine();
inline constexpr TextStyle regularPrice = note.Sized(58).OneLine();
inline constexpr float buyPackSize = 68;
inline constexpr TextStyle closedMessage = note.Sized(42);
}  // namespace shop

namespace meta {
inline constexpr TextStyle statValue = heading.Sized(44).Aligned(anchors::right).OneLine();
// A row of the rankings.
inline constexpr TextStyle medalPlace = caption.Sized(40).OneLine();
inline constexpr TextStyle rankingName = heading.Sized(42).Aligned(anchors::left).OneLine();
inline constexpr TextStyle rankingAmount = heading.Sized(36).Aligned(anchors::left).OneLine();
inline constexpr TextStyle rankingWeight = heading.Sized(38).Aligned(anchors::right).OneLine();
// The competition.
inline constexpr TextStyle competitionFish = heading.Sized(34);
inline constexpr TextStyle competitionStars = heading.Sized(36).OneLine();
inline constexpr TextStyle competitionTimer = heading.Sized(40);
inline constexpr TextStyle podiumPlace = shout.Sized(130);
// The order board.
inline constexpr TextStyle orderCard = caption.Sized(40).OneLine();
inline constexpr TextStyle orderRequirement = orderCard.Sized(32);
inline constexpr TextStyle orderLevel = orderCard.Sized(36);
inline constexpr TextStyle orderPrize = caption.Sized(58).OneLine();
inline constexpr TextStyle orderTimer = title.Sized(80);
inline constexpr TextStyle pearlTutorial = body.Sized(38);
// The golden machine.
inline constexpr TextStyle machinePrize = caption.Sized(70).OneLine();
inline constexpr float machineCountdownSize = 34;
}  // namespace meta

namespace account {
// The profile.
inline constexpr TextStyle playerName = heading.Sized(52).Aligned(anchors::left).OneLine();
inline constexpr TextStyle country = body.Sized(38).Aligned(anchors::left).OneLine();
inline constexpr TextStyle statValue = heading.Sized(42).Aligned(anchors::right).OneLine();
/// A setting's or a language's name in its row.
inline constexpr TextStyle rowName = heading.Sized(46);
inline constexpr float languageRowSize = 42;
inline constexpr TextStyle settingsHeading = heading.Sized(50).OneLine();
inline constexpr TextStyle username = heading.Sized(56).Aligned(anchors::left).OneLine();
inline constexpr TextStyle reviewQuestion = heading.Sized(46);
inline constexpr TextStyle securePanelTitle = heading.Sized(44).OneLine();
}  // namespace account

namespace worldmap {
inline constexpr TextStyle locationName = heading.Sized(48);
inline constexpr float lockedRibbonSize = 46;
/// Until a dated location opens.
inline constexpr TextStyle remainingTime = title.Sized(60);
inline constexpr TextStyle comingSoon = heading.Sized(28);
/// On the small pills and bars of the map and of the fish list.
inline constexpr TextStyle tag = caption.Sized(32).OneLine();
inline constexpr TextStyle fishHint = body.Sized(34);
// The fish lab: its tiles' fish and what the tiles say, and the fish being researched.
inline constexpr TextStyle labFish = heading.Sized(38);
inline constexpr TextStyle labNote = body.Sized(32);
inline constexpr TextStyle researchedFish = heading.Sized(60).OneLine();
inline constexpr TextStyle researchResult = heading.Sized(64).OneLine();
}  // namespace worldmap

namespace startup {
inline constexpr TextStyle loadingHint = note.Sized(32);
inline constexpr TextStyle downloading = caption.Sized(54).OneLine();
/// The fish that swims along while something loads.
inline constexpr Vector2 fishBar{820, 84};
}  // namespace startup

namespace services {
/// The card that stands in for an advert.
inline constexpr TextStyle sandboxAdvert = shout.Sized(96);
}  // namespace services

/// The sort orders of the canvases, from back to front.
namespace order {
enum : int {
    World,
    Main = 10,
    Screens = 20,
    StatusBar = 30,
    PopUps = 40,
    Dialog = 50,
    Effects = 60,
    Cover = 70,
    Connection = 80
};
}

// The duels' matchmaking screen, whose panels stand on the deep sea behind it.
namespace matchmaking {
/// Dark glass behind the cards and the opponent's choice.
inline constexpr Color glass{0.06f, 0.2f, 0.33f, 0.72f};
inline constexpr Vector2 card{400, 380};
inline constexpr Insets cardPadding = Insets::All(20);
inline constexpr float avatar = 200;
/// White lettering on the sea.
inline constexpr TextStyle onSea = caption.Sized(50);
inline constexpr TextStyle name = onSea.OneLine();
inline constexpr TextStyle searching = onSea.Sized(44);
inline constexpr TextStyle stars = searching.OneLine();
inline constexpr TextStyle locationTitle = onSea.Sized(56).OneLine();
inline constexpr TextStyle country = onSea.Sized(40).OneLine();
inline constexpr TextStyle heading = onSea.Sized(54).OneLine();
inline constexpr TextStyle opponentsChoice = onSea.Sized(40);
inline constexpr TextStyle note = onSea.Sized(38).OneLine();
inline constexpr TextStyle countdown = onSea.Sized(48).OneLine();
inline constexpr TextStyle seconds = shout.Sized(72).OneLine();
/// On the fish options' and the baits' cream cards.
inline constexpr TextStyle fishName = theme::heading.Sized(46);
inline constexpr TextStyle level = theme::note.Sized(38).OneLine();
inline constexpr TextStyle yourChoice = theme::heading.Sized(42).OneLine().Colored(green.color);
inline constexpr TextStyle baitName = theme::heading.Sized(42);
inline constexpr TextStyle durability = body.Sized(40).OneLine();
/// A bait's icon and how many the player owns, in a row under a fish.
inline constexpr Vector2 baitIcon{60, 60};
inline constexpr float baitRow = 50;
inline constexpr Vector2 baitCount{120, baitRow};
inline constexpr TextStyle ownBaitCount = body.Sized(42).OneLine();
inline constexpr TextStyle opponentsBaitCount = onSea.Sized(42).OneLine();
}  // namespace matchmaking

}  // namespace brinvale::theme
