/*
 * Checks what the shop shows and sells: amounts raised by a sale, pack ribbons, a countdown label
 * and purchases without a back end. The first two tests compare plain function results with
 * expected values. The other two put a component on a Stage and record what its callbacks report.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"
#include "model/shop/packs.h"
#include "services/store/store_manager.h"
#include "shop/gold_store/gold_store_item.h"
#include "shop/offers/date_time_countdown_displayer.h"
#include "shop/packs/pack_ribbons.h"
#include "support/stage.h"

namespace brinvale {
namespace {

// The extra is rounded, not the sum: 10 percent of 25 is 2.5, which goes to the even 2 and gives
// 27, while 3.5 goes to 4 and gives 39.
TEST(SaleExtra, RoundsHalvesToEvenAndDoesNotOverflow) {
    EXPECT_EQ(WithSaleExtra(1000, 20), 1200);
    EXPECT_EQ(WithSaleExtra(25, 10), 27);
    EXPECT_EQ(WithSaleExtra(35, 10), 39);
    EXPECT_EQ(WithSaleExtra(INT32_MAX, INT32_MAX), INT32_MAX);
}

// An item's colour depends on the whole order: bait_b is green between two bait_a but blue when
// bucks follow it.
TEST(PackRibbons, TakeTheirColoursByTheOrderAndSkipWhatThePackLacks) {
    using enum RibbonColor;
    const struct {
        std::vector<std::string> order;
        std::vector<RibbonColor> colors;
    } cases[] = {
        {{"gold", "booster_a", "bucks"}, {Gold, Blue, Green}},
        {{"booster_a", "booster_b", "booster_a"}, {Green, Blue, Green}},
        {{"bait_a", "bait_b", "bait_a"}, {Blue, Green, Blue}},
        {{"bait_a", "bait_b", "bucks"}, {Blue, Blue, Green}},
        {{"booster_c", "bait_c", "crystals", "pearls", "gold"}, {Gold}},
    };
    const LanguageDictionaryDefinition language;
    PacksContentsInfo info;
    info.pack.gold = info.pack.bucks = 1;
    for (const std::string name : {"a", "b"}) {
        info.pack.baits.emplace_back().bait_name = "bait_" + name;
        info.pack.boosters.emplace_back().booster_name = "booster_" + name;
    }
    for (const auto& [order, colors] : cases) {
        info.pack_order = order;
        std::vector<RibbonColor> shown;
        for (const PackRibbon& ribbon : RibbonsOfPack(info, language))
            shown.push_back(ribbon.color);
        EXPECT_EQ(shown, colors) << testing::PrintToString(order);
    }
}

TEST(CountdownText, RunsDownToZeroAndCallsBackOnce) {
    LanguageDictionaryDefinition language;
    Stage stage;
    SceneObject& label = stage.scene.AddChild("Label", Placement::Fill());
    const Text& text = label.Add<Text>();
    int ends = 0;
    label.Add<DateTimeCountdownDisplayer>({language}).StartCounter(3, [&] { ++ends; });
    EXPECT_NE(text.GetText(), "");

    stage.RunFor(2.5f);
    EXPECT_EQ(ends, 0);
    // This makes 6.5 seconds in all, so a counter that ran below zero or kept calling back would
    // show.
    stage.RunFor(4);
    EXPECT_EQ(text.GetText(), "0s");
    EXPECT_EQ(ends, 1);
}

TEST(StoreManager, WithoutABackEndNoPurchaseSucceeds) {
    LanguageDictionaryDefinition language;
    Stage stage;
    auto& store = stage.scene.AddChild("Store").Add<StoreManager>({language});
    std::vector<PurchaseOutcome> outcomes;
    store.onPurchaseEnded.Add(store,
                              [&](const auto& result) { outcomes.push_back(result.outcome); });

    store.LoadCatalogue();
    // No frame has run, so loading has to end within the call itself, and so do both purchases
    // below.
    EXPECT_FALSE(store.IsLoadingCatalogue());
    store.Buy({"gold_100"});
    store.Buy({"starter_pack"});
    EXPECT_EQ(outcomes, std::vector(2, PurchaseOutcome::Failed));
}

}  // namespace
}  // namespace brinvale
