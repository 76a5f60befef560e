/*
 * Builds the bar of currency counters and makes each counter's icon the landing place of its
 * flying tokens. The amounts follow the shared balances, and the spending sounds listen to three
 * of the same variables, so nothing has to be passed to the bar when a balance changes. The plus
 * buttons raise events in the shop data and open no screen themselves. The StatusBar given back
 * refers to the pluses, through which AllowShopping switches them off and on.
 */
#include "shop/status_bar/status_bar_view.h"

#include "economy/flying/flying_3d_manager.h"
#include "engine/animation/animator.h"
#include "foundations/data/listen.h"
#include "foundations/display/number_text_displayer.h"
#include "foundations/kit/kit.h"
#include "foundations/kit/tags.h"
#include "foundations/sound/sound_triggers.h"
#include "model/currencies/currencies_data.h"
#include "model/shop/shop_data.h"
#include "model/startup/startup_data.h"
#include "shop/shop_needs.h"

namespace brinvale {
namespace {

constexpr float pillHeight = 70;
constexpr float iconSize = 88;
constexpr float plusSize = 62;
/// Between an amount and the icon or plus beside it, so that long amounts shrink short of them.
constexpr float amountGap = 10;

/// An icon and an amount on a dark pill. Tokens land on the icon, which bounces.
template <class Number>
SceneObject& AddCounter(SceneObject& parent, std::string name, Currencies currency,
                        const Variable<Number>& balance, Flying3dManager& flying) {
    const ui::CounterWidget counter =
        ui::Counter(parent, std::move(name), "icons/" + std::string(WireName(currency)),
                    ui::Sized(0, pillHeight));
    SceneObject& icon = counter.icon.Object();
    icon.Frame().Place(Placement::Around(anchors::left, Vector2(iconSize), {iconSize * 0.42f, 0}));
    // One target per currency: a counter built later for the same currency takes over the landing.
    flying.targets[currency] = icon;
    flying.onArrived[currency].Add(ui::Animate(icon, {.muteButton = true}), &UIAnimations::Bounce);

    SceneObject& amount = counter.text.Object();
    // AddPlus finds the text by this name, so the two must change together.
    amount.name = "Amount";
    // The icon's centre lies 36.96 from the left and its right edge 44 further, at 80.96, so the
    // amount begins at 90.96. The factor 0.42 must match the one that places the icon above.
    const float iconRight = iconSize * 0.42f + iconSize / 2;
    amount.Frame().Place(Placement::Fill({iconRight + amountGap, 4, 16, 4}));
    counter.text.SetFontSize(theme::smallCaption.size);
    amount.Add<NumberTextDisplayer<Number>>(balance);
    return counter.object;
}

/// The plus at a counter's right end. It takes touches all over the counter, and the bar's height.
ui::PressableWidget AddPlus(SceneObject& counter, std::string name) {
    RectTransform& amount = counter.FindChild("Amount")->Frame();
    // Moves the right edge from 16 to 72 short of the counter's end, 62 for the plus and 10 for
    // the gap, and leaves the upper edge as it was.
    amount.SetOffsetMax({-plusSize - amountGap, amount.OffsetMax().y});

    // The pill is lower than the bar, so the negative inset lets the touch area stick out by half
    // the difference above and below. Were the bar 110 high, that would be 20 on each side.
    const float reach = (theme::statusBarHeight - pillHeight) / 2;
    const ui::PressableWidget plus = ui::Pressable(
        counter.AddChild(std::move(name), Placement::Fill(Insets::Symmetric(0, -reach))));
    ui::GreenDot(plus.object, "Plus", "icons/plus", plusSize)
        .Frame()
        .Place(Placement::At(anchors::right, Vector2(plusSize), {-3, -1}));
    return plus;
}

void ShowOnlyWhenEarned(SceneObject& counter, Signal<>& onTokenLaunched) {
    // Starts invisible. Touches pass through, because the counter can lie over an open screen's
    // title bar even while it cannot be seen.
    auto& group = counter.Add<CanvasGroup>({.alpha = 0, .blocksTouches = false});
    auto& animator = counter.Add<Animator>();
    animator.AddState({.name = "hidden"});
    // Blends in over 0.2 seconds, holds full alpha until 3.5 and is gone at 4, so nothing has to
    // hide the counter afterwards.
    animator.AddState({
        .name = "shown",
        .clip = {{{property::Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha),
                   {{3.5f, 1}, {4, 0}}}}},
        .blend = 0.2f,
    });
    onTokenLaunched.Add(animator, [&animator] { animator.Play("shown"); });
}

void AddSpendingSounds(SceneObject& holder, const ShopNeeds& data) {
    using Sounds = SpendingCurrenciesSounds;
    const CurrenciesData& owned = data.currencies;
    // Stars, pearls and wood have no spending sound here.
    auto& sounds = holder.Add<Sounds>(
        {owned.playerBucks, owned.playerCrystals, owned.playerGold, data.startup.activeScene});
    Listen(owned.playerBucks.onIntVariableChanged, sounds, &Sounds::OnBucksValueChanged);
    Listen(owned.playerCrystals.onIntVariableChanged, sounds, &Sounds::OnCrystalValueChanged);
    Listen(owned.playerGold.onIntVariableChanged, sounds, &Sounds::OnGoldValueChanged);
}

}  // namespace

void StatusBar::AllowShopping(bool allowed) const {
    for (SceneObject* plus : {&bucksPlus, &goldPlus}) {
        // The button is on the touch area and the picture is a child of it, as AddPlus builds
        // them, so each is looked up in its own way.
        plus->Get<Button>().SetInteractable(allowed);
        plus->FindInChildren<Image>()->SetGreyed(!allowed);
    }
}

StatusBar BuildStatusBar(SceneObject& canvas, const ShopNeeds& data, Flying3dManager& flying,
                         WoodCounter wood) {
    SceneObject& bar = canvas.AddChild("StatusBar", Placement::Top(theme::statusBarHeight));
    SceneObject& row = ui::Row(bar, "Counters", Placement::Fill(),
                               {.padding = Insets::Symmetric(16, 0), .spacing = 10});
    // The counters are made with no width of their own and divide the row by share. The shares add
    // up to 10.6; in a row 1080 wide, 1008 remain after padding and spacing, of which the bucks at
    // 2.7 get about 257 and the pearls at 1.5 about 143.
    const auto inRow = [&](const char* name, Currencies currency, const UintVariable& balance,
                           float share) -> SceneObject& {
        return AddCounter(row, name, currency, balance, flying)
            .Add<LayoutElement>({.flexibleWidth = share})
            .Object();
    };
    const CurrenciesData& owned = data.currencies;
    inRow("StarsCounter", Currencies::Star, owned.playerStars, 2);
    // Pearls stay few; bucks and gold reach five digits beside their plus.
    inRow("PearlsCounter", Currencies::LegendaryPearl, owned.playerPearls, 1.5f);
    inRow("CrystalsCounter", Currencies::ResearchCrystal, owned.playerCrystals, 1.9f);
    SceneObject& bucks = inRow("BucksCounter", Currencies::FishBuck, owned.playerBucks, 2.7f);
    SceneObject& gold = inRow("GoldCounter", Currencies::FishGold, owned.playerGold, 2.5f);

    // Until a duel's bar gives places of its own.
    flying.starTargets.normal = flying.starTargets.duel = flying.targets[Currencies::Star];
    // Reads targets that AddCounter registered, so this must come after the star and pearl
    // counters are built.
    flying.pearlTargets.normal = flying.pearlTargets.duel =
        flying.targets[Currencies::LegendaryPearl];

    // A child of the bar and not of the row, so it takes no share of the width from the others.
    SceneObject& logs = AddCounter(bar, "WoodCounter", Currencies::Wood, owned.playerWood, flying);
    // Below the bar, and within a screen's title bar when one is open.
    logs.Frame().Place(Placement::At(anchors::bottomRight, {230, pillHeight},
                                     {-20, -(theme::titleBarHeight + pillHeight) / 2}));
    if (wood == WoodCounter::WhenEarned)
        ShowOnlyWhenEarned(logs, flying.onLaunched[Currencies::Wood]);

    const ui::PressableWidget bucksPlus = AddPlus(bucks, "BucksPlus");
    bucksPlus.onClick.Add(bar, [&shop = data.shop] {
        // The tab must be set before the event, because the shop reads it as it opens.
        shop.shopTypeToBeShown.SetValue(ShopPurchaseType::bucks);
        shop.showShopEvent.Raise();
    });
    const ui::PressableWidget goldPlus = AddPlus(gold, "GoldPlus");
    goldPlus.onClick.Add(bar, [&shop = data.shop] { shop.openGoldStore.Raise(); });

    AddSpendingSounds(bar, data);
    // The row is handed out and not the bar, so hiding it would leave the wood counter in place.
    return {row, bucksPlus.object, goldPlus.object};
}

}  // namespace brinvale
