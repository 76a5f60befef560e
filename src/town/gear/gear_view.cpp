/*
 * Builds the gear pop-up and wires it to its screen component. The current gear stands in a row at
 * the top, followed by three siblings of which the screen shows one at a time: the loading icon,
 * the next level with its prices, and the line for fully upgraded gear. The widgets are made first
 * because the component takes references to them in its config. Button clicks and the two server
 * replies are then bound to its methods.
 */
#include "town/gear/gear_view.h"

#include "economy/currency/confirmation_text.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/text.h"
#include "foundations/data/listen.h"
#include "foundations/kit/kit.h"
#include "foundations/popups/ui_animations.h"
#include "model/town/town_data.h"
#include "town/gear/equipment_upgrade_screen.h"

namespace brinvale {
namespace {

using Dk = DictionaryKeys;

Text& Line(SceneObject& parent, const theme::TextStyle& style, float height = 70) {
    return ui::Label(parent, "", style, ui::Sized(0, height));
}

/// What the next level is and what it is good for; with or without a requirement below.
struct NextLevelLines {
    SceneObject& panel;
    Text& upgradeTo;
    Text& stars;
};

// The height of 226 fits three lines of 70 with two gaps of 8. Only two lines are made here; the
// caller adds the requirement as the third where there is one. The panel without it keeps the same
// height, so the buttons below don't move between the two.
NextLevelLines NextLevel(SceneObject& parent, std::string name) {
    SceneObject& panel =
        ui::Column(parent, std::move(name), ui::Sized(0, 226), {.spacing = 8, .stretch = true});
    Text& upgradeTo = Line(panel, theme::heading.Colored(theme::navy).OneLine());
    Text& stars = Line(panel, theme::body.Colored(theme::navy));
    return {panel, upgradeTo, stars};
}

}  // namespace

PopUp_EquipmentUpgradeScreen& BuildGear(SceneObject& popUps, const TownNeeds& data,
                                        CurrenciesExchanger& exchanger, TownOperations& server) {
    // The title is left empty because the screen writes the location and level into it with each
    // display.
    const auto popUp = ui::PopUp(popUps, "Gear", "");
    SceneObject& current = ui::Row(popUp.body, "Current", ui::Sized(0, 200));
    SceneObject& hook = ui::Icon(current, "icons/hook", ui::Sized(180, 180)).Object();
    // A child of the hook's icon, so the level tag stays attached to its lower edge wherever the
    // row puts the icon.
    SceneObject& tag =
        ui::Panel(hook, "LevelTag", theme::pill,
                  Placement::At(anchors::bottom, {150, 64}, {0, -14}), theme::deepSea);
    Text& level =
        ui::Label(tag, "", theme::smallCaption, Placement::Fill(Insets::Symmetric(14, 2)));
    SceneObject& texts =
        ui::Column(current, "Texts", ui::Sized(640, 200), {.spacing = 4, .stretch = true});
    Text& location = Line(texts, theme::heading.Colored(theme::deepSea).OneLine());
    Text& stars = Line(texts, theme::body.Colored(theme::navy));
    Text& description = Line(popUp.body, theme::body.Colored(theme::slate), 130);
    SceneObject& loading = ui::LoadingIcon(popUp.body);

    // One requirement panel shows at a time, so 384 covers a panel of 226, a gap of 8 and 150 for
    // the buttons.
    SceneObject& next =
        ui::Column(popUp.body, "Next", ui::Sized(0, 384), {.spacing = 8, .stretch = true});
    const NextLevelLines withRequirement = NextLevel(next, "WithRequirement");
    Text& requirement = Line(withRequirement.panel, theme::body);
    const NextLevelLines withoutRequirement = NextLevel(next, "WithoutRequirement");
    SceneObject& buttons = ui::Row(next, "Buttons", ui::Sized(0, theme::buttonSize.y));
    // Spacers on both sides keep the buttons in the middle, also when one of them is hidden for
    // having no price.
    ui::Spacer(buttons);
    const auto bucks = ui::PriceButton(buttons, "BuyWithBucks", theme::green, "icons/bucks");
    const auto gold = ui::PriceButton(buttons, "BuyWithGold", theme::gold, "icons/gold");
    ui::Spacer(buttons);
    Text& top = ui::Label(popUp.body, Dk::equipmentupgrade_completely_upgraded,
                          theme::heading.Colored(theme::deepSea), ui::Sized(0, 120));
    // On the plate of every confirmation, which keeps it legible over the window's rows.
    SceneObject& notice = BuildConfirmationText(popUp.window).Object();
    // Takes the notice out of the window's layout, which would otherwise give it a row of its own
    // and work against its flying animation.
    notice.Add<LayoutElement>({.ignore = true});
    notice.name = "Upgraded";

    // Sits on the pop-up's holder rather than on the window that it opens and closes. The state
    // panels passed here are the ones the screen switches, so the buttons, being inside `next`,
    // disappear with it during loading and at the top level.
    auto& screen = popUp.holder.Add<PopUp_EquipmentUpgradeScreen>({
        .data = data,
        .exchanger = exchanger,
        .server = server,
        .window = {.uiAnimations = popUp.animations,
                   .loadingGO = loading,
                   .hasUpgradeGO = next,
                   .hasntUpgradeGO = top.Object()},
        .current = {.titleText = popUp.title,
                    .descriptionText = description,
                    .locationEquipmentText = location,
                    .lvlFrameText = level,
                    .currentStarsText = stars},
        .next = {.upgradeToNextLevelWithReqText = withRequirement.upgradeTo,
                 .upgradeToNextLevelWithoutReqText = withoutRequirement.upgradeTo,
                 .nextLevelStarsWithReqText = withRequirement.stars,
                 .nextLevelStarsWithoutReqText = withoutRequirement.stars,
                 .requirementsText = requirement,
                 .hasRequirementsGO = withRequirement.panel,
                 .hasntRequirementsGO = withoutRequirement.panel},
        .prices = {.bucksPriceText = bucks.label,
                   .goldPriceText = gold.label,
                   .bucksBttn = bucks.object,
                   .goldBttn = gold.object},
        .notification = {.equipmentUpgradedNotificationtxt = *notice.FindInChildren<Text>(),
                         .equipmentUpgradedNotification = notice.Get<UIAnimations>()},
    });
    bucks.onClick.Add(screen, &PopUp_EquipmentUpgradeScreen::BuyUpgradeWithBucks);
    gold.onClick.Add(screen, &PopUp_EquipmentUpgradeScreen::BuyUpgradeWithGold);
    popUp.close.onClick.Add(screen, &PopUp_EquipmentUpgradeScreen::CloseWindow);
    // The reply to a purchase doesn't fill the window itself: EquipmentHasBeenUpgraded requests
    // the info again, and the new level arrives through this first listener.
    Listen(data.town.equipmentInfoResponseReceivedEvent, screen,
           &PopUp_EquipmentUpgradeScreen::DislpayData);
    Listen(data.town.equipmentUpgradeResponseReceivedEvent, screen,
           &PopUp_EquipmentUpgradeScreen::EquipmentHasBeenUpgraded);
    return screen;
}

}  // namespace brinvale
