/*
 * Builds the fish tank pop-up from kit widgets and wires it to the town's data. BuildFishTank lays
 * out the progress bar, the scrolling grid, the foot and the sell button, then hands references to
 * them to PopUp_ManageFishTank, which does the work. Buttons come from a pool whose build function
 * needs that pop-up, while the pop-up needs the pool, so a small owner component closes the
 * circle. Two town events then bring the server's answers back to the pop-up.
 */
#include "town/tank/tank_view.h"

#include "economy/currency/token_delivery.h"
#include "economy/economy.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/util/pool.h"
#include "model/town/town_data.h"
#include "model/worldmap/worldmap_data.h"
#include "town/tank/manage_fish_tank.h"

namespace brinvale {
namespace {

using Dk = DictionaryKeys;

// Sizes both the button and the grid's rows, so the two stay in step.
constexpr float cellHeight = 220;

// Holds the pop-up's address for the pool's build function, which is set up before the pop-up
// exists.
struct TankOwner : Component {
    PopUp_ManageFishTank* tank = nullptr;
};

// Fills one pooled object with its widgets and its FishTankButton. The resting flag is held by
// reference, so the button sees each change the pop-up makes to it; the flag and the viewport must
// outlive the button.
void BuildFishButton(SceneObject& object, const TownNeeds& data, const bool& resting,
                     const TankFishMaker& liveFish, const SceneObject& viewport) {
    object.Frame().SetSizeDelta({300, cellHeight});
    Image& face = ui::Skin(object, theme::card);
    const ui::PressableWidget press = ui::Pressable(object);
    // Fractions of the cell: with 300 by 220, the picture gets 240 by about 117.
    const Placement picture = Placement::Between({0.1f, 0.42f}, {0.9f, 0.95f});
    TankFishSlot fish;
    // Without a maker the slot's functions stay empty and a flat icon takes the same place.
    if (liveFish) {
        fish = liveFish(object.AddChild("Fish", picture));
    } else {
        ui::Icon(object, "icons/fish", picture);
    }
    Text& name = ui::Label(object, "", theme::note.Colored(theme::navy),
                           Placement::Between({0.05f, 0.2f}, {0.95f, 0.44f}));
    SceneObject& price = ui::Row(object, "Price", Placement::Between({0.2f, 0.02f}, {0.8f, 0.22f}));
    ui::Spacer(price);
    ui::Icon(price, "icons/bucks", ui::Sized(50, 50));
    Text& reward = ui::Label(price, "", theme::note.Colored(theme::navy).OneLine());
    ui::Spacer(price);
    auto& button = object.Add<FishTankButton>(
        {face, name, reward, data.foundation.language, resting, std::move(fish), &viewport});
    press.onClick.Add(button, &FishTankButton::ButtonTouched);
}

}  // namespace

PopUp_ManageFishTank& BuildFishTank(SceneObject& popUps, const TownNeeds& data,
                                    const Economy& economy, TownOperations& server,
                                    const TankFishMaker& liveFish) {
    TownData& town = data.town;
    const auto popUp = ui::PopUp(popUps, "FishTank", "");
    SceneObject& bar = ui::Row(popUp.body, "Progress", ui::Sized(0, 80), {.spacing = 40});
    Text& label = ui::Label(bar, "", theme::note.Colored(theme::slate).OneLine());
    const ui::BarWidget progress =
        ui::IconBar(bar, "Bar", theme::gold.color, "icons/stars", ui::Sized(360, 70), 70);
    SceneObject& list = popUp.body.AddChild("List", ui::Sized(0, 700));
    const ui::ScrollWidget grid = ui::ScrollGrid(list, 3, cellHeight);
    SceneObject& loading = ui::LoadingIcon(list);
    // The herb's line and the reward row are both children of this strip; the pop-up receives them
    // separately as herbDialog and bucksRewars.
    SceneObject& foot = popUp.body.AddChild("Foot", ui::Sized(0, 170));
    Text& herb =
        ui::Label(foot, Dk::manage_fish_tank_herb_dialog, theme::body.Colored(theme::navy));
    SceneObject& reward = ui::Row(foot, "Reward", Placement::Fill());
    ui::Spacer(reward);
    ui::Icon(reward, "icons/bucks", ui::Sized(90, 90));
    Text& bucks = ui::Label(reward, "", theme::heading.Colored(theme::navy).OneLine());
    ui::Spacer(reward);
    const auto sell = ui::TextButton(popUp.footer, "Sell", theme::green, "");

    auto& tokens = popUp.holder.Add<TokenDelivery>({economy.currencies, economy.flying});
    // The buttons are made as they are needed, once the pop-up exists.
    auto& owner = popUp.holder.Add<TankOwner>();
    // The build function outlives this call, so data and liveFish are copied into it; owner and
    // the viewport are scene objects and are held by reference.
    auto& pool = grid.content.Add<Pool>(
        {.name = "FishTankButton",
         .build = [data, &owner, liveFish, &viewport = grid.object](SceneObject& object) {
             BuildFishButton(object, data, owner.tank->WaitingSellFinishAnimation(), liveFish,
                             viewport);
         }});
    auto& popUpTank = popUp.holder.Add<PopUp_ManageFishTank>({
        .currentLanguage = data.foundation.language,
        .tokens = tokens,
        .notices = economy.notices,
        .server = server,
        .reads = {.buildings = town.buildings,
                  .fishTankInfo = town.fishTankInfo,
                  .fishLabList = data.worldmap.fishLabList},
        .window = {.popUpAnimations = popUp.animations,
                   .loadingIcon = loading,
                   .title = popUp.title,
                   .fishContainer = grid.content,
                   .fishButtonPool = pool,
                   .herbDialog = herb.Object()},
        .sale = {.bucksRewars = reward,
                 .bucksRewardText = bucks,
                 .sellButton = sell.object,
                 .sellButtonText = sell.label,
                 .bucksTransform = reward},
        .progress = {.progressBarLbl = label,
                     .progressBar = progress.fill,
                     .progressText = progress.label,
                     .starTransform = progress.object},
    });
    // Must be set before the pool builds its first button, because the build function follows this
    // pointer without a check.
    owner.tank = &popUpTank;
    sell.onClick.Add(popUpTank, &PopUp_ManageFishTank::SellFish);
    popUp.close.onClick.Add(popUpTank, &PopUp_ManageFishTank::ClosePopUp);
    Listen(town.onFishTankInfoResponseReceived, popUpTank, &PopUp_ManageFishTank::DisplayFishes);
    Listen(town.onFishTankSellDone, popUpTank, &PopUp_ManageFishTank::FishSold);
    return popUpTank;
}

}  // namespace brinvale
