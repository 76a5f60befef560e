/*
 * Builds the scene objects of the main interface and connects them to the events that hide, show
 * or rearrange them. BuildMainMenu first makes the MainInterface, then hangs a top and a bottom
 * panel on it, each with one bar for normal play and one for duels. What both kinds of play share,
 * the bait and the boosters, hangs directly on the bottom panel. The options displayer receives
 * both sets of containers and updates its setup when the play changes.
 */
#include "fishing/hud/menu_view.h"

#include "fishing/fishing_layout.h"
#include "fishing/fishing_needs.h"
#include "fishing/fishing_session.h"
#include "fishing/hud/main_interface.h"
#include "foundations/data/listen.h"
#include "foundations/display/number_text_displayer.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/screens/main_ui_options_displayer.h"
#include "model/worldmap/worldmap_data.h"

namespace brinvale {
namespace {

constexpr float buttonSize = 200;
constexpr float edge = 28;

SceneObject& AddRail(SceneObject& parent, std::string name, Vector2 corner) {
    // A corner with a positive x is on the right, so the edge offset is negative there and points
    // inwards on both sides.
    const Vector2 offset{corner.x > 0 ? -edge : edge, -theme::statusBarHeight};
    return ui::Column(parent, std::move(name), Placement::At(corner, {buttonSize, 0}, offset),
                      {.spacing = theme::gap, .alignment = anchors::top});
}

/// Level with the main button.
Placement InCorner(Vector2 corner) {
    // Half the button's height is taken off the main button's y: a y of 300 would give a lift of
    // 200.
    const float lift = fishing_layout::mainButton.position.y - buttonSize / 2;
    return Placement::At(corner, Vector2(buttonSize), {corner.x > 0 ? -edge : edge, lift});
}

void AddLocationName(SceneObject& parent, const WorldMapData& worldmap) {
    // Keeps 200 + 2 * 28 = 256 units free on each side, the width of a rail with its edge and as
    // much again as a gap, so that a long title does not run under the buttons.
    const float sides = buttonSize + 2 * edge;
    SceneObject& title = ui::Column(parent, "Location",
                                    Placement::Top(150, {sides, theme::statusBarHeight, sides, 0}),
                                    {.alignment = anchors::top, .stretch = true});
    // The name is translated once, while the menu is being built, and nothing here renews it. The
    // star count below is different: its displayer is given the variable itself.
    const std::string name =
        ui::DataOf(parent).language.GetTranslation(worldmap.playerLocationName.Value);
    ui::Label(title, name, theme::title).Object().name = "LocationName";

    SceneObject& stars = ui::Row(title, "LocationStars", {}, {.spacing = 8});
    ui::Icon(stars, "icons/stars", ui::Sized(52, 52));
    ui::Label(stars, "", theme::fishing::locationStars)
        .Object()
        .Add<UintTextDisplayer>(worldmap.playerLocationStars);
}

MainInterface& AddMainInterface(SceneObject& canvas, FoundationData& data,
                                FishingSession& session) {
    SceneObject& root = canvas.AddChild("MainInterface", Placement::Fill());
    // The group is added first, as the argument, because MainInterface keeps a reference to it.
    // Both sit on the root, so the fade covers everything below it.
    auto& main = root.Add<MainInterface>(root.Add<CanvasGroup>());
    // The attempt and the screens set separate flags. Closing a screen during an attempt therefore
    // clears only `covered`, and the buttons stay away until the attempt's own event arrives.
    Listen(session.startCastButtonPressed, main, &MainInterface::SetFishing, true);
    Listen(session.showMainUIButtonsNowEvent, main, &MainInterface::SetFishing, false);
    Listen(data.onScreenOpened, main, &MainInterface::SetCovered, true);
    Listen(data.onScreenClosed, main, &MainInterface::SetCovered, false);
    return main;
}

}  // namespace

MainMenu BuildMainMenu(SceneObject& canvas, const FishingNeeds& data, FishingSession& session) {
    MainInterface& main = AddMainInterface(canvas, data.foundation, session);
    // The top panel leaves upwards and the bottom one downwards. Anything added to them must fit
    // within these distances to be moved out of the way completely.
    SceneObject& top = main.AddPanel("Top", {0, 260});
    SceneObject& bottom = main.AddPanel("Bottom", {0, -560});
    // Bars fill their panel, so the duel bar covers the same area as the normal one that it stands
    // in for.
    const auto bar = [](SceneObject& panel, const char* name) -> SceneObject& {
        return panel.AddChild(name, Placement::Fill());
    };
    SceneObject& normalTop = bar(top, "Normal");
    SceneObject& normalBottom = bar(bottom, "Normal");

    // Over the main button: the rails beside it grow with every screen that the game has.
    const Placement overButton = Placement::At(anchors::bottom, {0, 160}, {0, 355});
    // An empty marker with the same placement as the boosters row. Both setups below name it as
    // the place for the boosters.
    const RectTransform& boosterPlace = bottom.AddChild("BoosterPlace", overButton).Frame();
    AddLocationName(normalTop, data.worldmap);
    const MainMenu menu{
        .screens = AddRail(normalTop, "ScreenButtons", anchors::topRight),
        .offers = AddRail(normalTop, "Offers", anchors::topLeft),
        .corner = normalBottom.AddChild("Corner", InCorner(anchors::bottomRight)),
        .duelTop = bar(top, "Duel"),
        .duelBottom = bar(bottom, "Duel"),
        .bait = bottom.AddChild("BaitPlace", InCorner(anchors::bottomLeft)),
        .boosters = ui::Row(bottom, "Boosters", overButton, {.spacing = 48}),
    };
    // Comes after the menu, since it takes the duel bars and the boosters row from it.
    auto& options = main.Object().Add<MainUI_Options_Displayer>({
        .normal = {normalTop, normalBottom, boosterPlace},
        .duel = {menu.duelTop, menu.duelBottom, boosterPlace},
        .boostersContainer = menu.boosters.Frame(),
        .fishingGameStatusReference = data.foundation.fishingGameStatus,
    });
    Listen(session.place.playChanged, options, &MainUI_Options_Displayer::UpdateSetup);
    return menu;
}

}  // namespace brinvale
