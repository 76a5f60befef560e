#include "fishing/hud/menu_view.h"

#include "fishing/fishing_layout.h"
#include "fishing/fishing_session.h"
#include "fishing/hud/main_interface.h"
#include "foundations/data/listen.h"
#include "foundations/kit/kit.h"
#include "foundations/screens/main_ui_options_displayer.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

constexpr float buttonSize = 200;
constexpr float edge = 28;

SceneObject& AddRail(SceneObject& parent, std::string name, Vector2 corner) {
    const Vector2 offset{corner.x > 0 ? -edge : edge, -theme::statusBarHeight};
    return ui::Column(parent, std::move(name), Placement::At(corner, {buttonSize, 0}, offset),
                      {.spacing = theme::gap, .alignment = anchors::top});
}

/// `side` is -1 for the left and 1 for the right.
Placement BesideMainButton(float side) {
    Placement place = fishing_layout::mainButton;
    place.position.x = side * ((place.size.x + buttonSize) / 2 + 56);
    place.size = Vector2(buttonSize);
    return place;
}

MainInterface& AddMainInterface(SceneObject& canvas, FoundationData& data,
                                FishingSession& session) {
    SceneObject& root = canvas.AddChild("MainInterface", Placement::Fill());
    auto& main = root.Add<MainInterface>(root.Add<CanvasGroup>());
    Listen(session.startCastButtonPressed, main, &MainInterface::SetFishing, true);
    Listen(session.showMainUIButtonsNowEvent, main, &MainInterface::SetFishing, false);
    Listen(data.onScreenOpened, main, &MainInterface::SetCovered, true);
    Listen(data.onScreenClosed, main, &MainInterface::SetCovered, false);
    return main;
}

}  // namespace

MainMenu BuildMainMenu(SceneObject& canvas, GameData& data, FishingSession& session) {
    MainInterface& main = AddMainInterface(canvas, data.foundation, session);
    SceneObject& top = main.AddPanel("Top", {0, 260});
    SceneObject& bottom = main.AddPanel("Bottom", {0, -560});
    const auto bar = [](SceneObject& panel, const char* name) -> SceneObject& {
        return panel.AddChild(name, Placement::Fill());
    };
    SceneObject& normalTop = bar(top, "Normal");
    SceneObject& normalBottom = bar(bottom, "Normal");

    const Placement overMainButton = Placement::Around(anchors::bottom, {560, 170}, {0, 410});
    const RectTransform& boosterPlace = bottom.AddChild("BoosterPlace", overMainButton).Frame();
    const MainMenu menu{
        .screens = AddRail(normalTop, "ScreenButtons", anchors::topRight),
        .offers = AddRail(normalTop, "Offers", anchors::topLeft),
        .corner = normalBottom.AddChild("Corner", BesideMainButton(1)),
        .duelTop = bar(top, "Duel"),
        .duelBottom = bar(bottom, "Duel"),
        .bait = bottom.AddChild("BaitPlace", BesideMainButton(-1)),
        .boosters = ui::Row(bottom, "Boosters", overMainButton),
    };
    auto& options = main.Object().Add<MainUI_Options_Displayer>({
        .normal = {normalTop, normalBottom, boosterPlace},
        .duel = {menu.duelTop, menu.duelBottom, boosterPlace},
        .boostersContainer = menu.boosters.Frame(),
        .fishingGameStatusReference = data.foundation.fishingGameStatus,
    });
    Listen(data.duels.onFishingGameStatusHasBeenUpdated, options,
           &MainUI_Options_Displayer::UpdateSetup);
    return menu;
}

}  // namespace brinvale
