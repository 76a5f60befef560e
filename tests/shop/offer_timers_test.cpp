/*
 * Checks when the pack buttons and the sale appear and vanish on the main interface. Times are set
 * as seconds from now and kept as dates. Ticks count them down only when the next change is within
 * ten hours, which is 36000 seconds; otherwise they stand still until a check takes them from the
 * dates again. A test sets its offers first, then calls Build, and then moves the clock and ticks
 * by hand.
 */
#include <gmock/gmock.h>

#include "foundations/kit/kit.h"
#include "model/game_data.h"
#include "shop/offers/offer_button.h"
#include "shop/packs/pack_icons_main_ui_buttons.h"
#include "shop/sales/sales_main_ui_manager.h"
#include "support/stage.h"

namespace brinvale {
namespace {

using enum PackType;

/// The pack buttons and the sale's on a main interface, for a player away from Belize.
struct Offers {
    Offers() { data.worldmap.playerLocationEnum.playerLocation = Locations::lake_george; }

    void Build() {
        SceneObject& canvas =
            ui::NewCanvas(stage.scene, "Main", data.foundation, theme::order::Main);
        auto& starter = BuildOfferButton(canvas, "StarterPack", "packs/starter", "");
        auto& location = BuildOfferButton(canvas, "LocationPack", "packs/location", "");
        auto& scheduled = BuildOfferButton(canvas, "ScheduledPack", "packs/scheduled", "");
        icons = &canvas.Add<PackIconsMainUIButtons>({data, starter, location, scheduled});
        SceneObject& label = canvas.AddChild("SaleLabel");
        sale = &canvas.Add<SalesMainUIManager>({label,
                                                BuildOfferButton(canvas, "Sale", "icons/sale", ""),
                                                data.shop.packsStatus, data.shop.currentSale});
        stage.RunFor(0.2f);
    }

    void Offer(PackType type, int appearsIn, int expiresIn) {
        data.shop.packsStatus.Of(type).Set(
            {.total_time = 40000, .appears_in = appearsIn, .expires_in = expiresIn},
            stage.device.wallClock);
    }
    bool Shown(PackType type) { return data.shop.packsStatus.Of(type).active; }
    /// As the ticker does over that time, without the frames.
    void PackTicksFor(int seconds) {
        stage.device.wallClock.Advance(seconds);
        icons->Tick(seconds);
    }
    void SaleTicks(int count) {
        for (int tick = 0; tick < count; ++tick) {
            stage.device.wallClock.Advance(1);
            sale->Tick();
        }
    }
    bool SaleLabelShown() { return stage.scene.FindDescendant("SaleLabel")->IsActive(); }

    // Declared before the stage so that it outlives the scene, whose components are given
    // references to it.
    GameData data;
    Stage stage;
    // Null until Build; the scene owns both components.
    PackIconsMainUIButtons* icons = nullptr;
    SalesMainUIManager* sale = nullptr;
};

TEST(PackIcons, AreCountedDownOnlyWithinTenHoursOfTheirNextChange) {
    const struct {
        PackType type;
        int appearsIn, expiresIn;
        bool shownAtFirst;
        int later;
        bool shownLater;
        /// After the times have been taken from the dates again.
        bool shownOnCheck;
    } cases[] = {
        {starter_pack, 0, 30000, true, 30000, false, false},
        {starter_pack, 0, 50000, true, 50000, true, false},
        {starter_pack, 100, 3700, false, 100, true, true},
        {starter_pack, 40000, 50000, false, 40000, false, true},
        {starter_pack, 0, 0, false, 1, false, false},
        {location_pack, 0, 30000, true, 30000, false, false},
        // Its expiry is not counted before it appears.
        {scheduled_pack, 100, 3000, false, 100, true, true},
    };
    for (const auto& pack : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", WireName(pack.type), pack.appearsIn, pack.expiresIn));
        Offers offers;
        offers.Offer(pack.type, pack.appearsIn, pack.expiresIn);
        offers.Build();
        EXPECT_EQ(offers.Shown(pack.type), pack.shownAtFirst);
        offers.PackTicksFor(pack.later);
        EXPECT_EQ(offers.Shown(pack.type), pack.shownLater);
        offers.icons->CheckTimers();
        EXPECT_EQ(offers.Shown(pack.type), pack.shownOnCheck);
    }
}

TEST(PackIcons, TheStarterPackHidesTheOthersAndBelizeHasNoLocationPack) {
    Offers offers;
    for (const PackType type : {starter_pack, location_pack, scheduled_pack})
        offers.Offer(type, 0, 30000);
    // Replaces the time just set, so that the starter pack runs out long before the other two.
    offers.Offer(starter_pack, 0, 100);
    offers.Build();
    EXPECT_TRUE(offers.Shown(starter_pack));
    EXPECT_FALSE(offers.Shown(location_pack));
    EXPECT_FALSE(offers.Shown(scheduled_pack));

    offers.PackTicksFor(100);
    EXPECT_FALSE(offers.Shown(starter_pack));
    EXPECT_TRUE(offers.Shown(location_pack));
    EXPECT_TRUE(offers.Shown(scheduled_pack));

    offers.data.worldmap.playerLocationEnum.playerLocation = Locations::Belize;
    // The new location takes effect on the location pack by this check, without any tick.
    offers.icons->CheckButtons();
    EXPECT_FALSE(offers.Shown(location_pack));
    EXPECT_TRUE(offers.Shown(scheduled_pack));
}

TEST(Sale, IsCountedDownOnlyWithinTenHoursOfItsNextChange) {
    const struct {
        int startsIn, endsIn;
        bool activeAtFirst;
        /// Ticks of a second.
        int ticks;
        bool activeLater;
        int endsInLater;
    } cases[] = {
        // Not counted yet: the ticks leave it where the dates put it.
        {0, 40000, true, 100, true, 39999},
        {100, 3700, false, 100, true, 3599},
        {0, 3, true, 3, false, 0},
        {0, -1, false, 1, false, -1},
    };
    for (const auto& sale : cases) {
        SCOPED_TRACE(fmt::format("{} {}", sale.startsIn, sale.endsIn));
        Offers offers;
        SOSale& status = offers.data.shop.currentSale;
        status.SetSale({.starts_in = sale.startsIn, .ends_in = sale.endsIn},
                       offers.stage.device.wallClock);
        offers.Build();
        EXPECT_EQ(status.saleIsActive, sale.activeAtFirst);
        EXPECT_EQ(offers.SaleLabelShown(), sale.activeAtFirst);
        offers.SaleTicks(sale.ticks);
        EXPECT_EQ(status.saleIsActive, sale.activeLater);
        EXPECT_EQ(offers.SaleLabelShown(), sale.activeLater);
        EXPECT_EQ(status.EndsIn, sale.endsInLater);
    }
}

TEST(Sale, ACheckOnReturnStartsTheCountOnceTheEndIsNear) {
    Offers offers;
    SOSale& status = offers.data.shop.currentSale;
    // Beyond ten hours at first, so nothing is counted until the check finds about 35000 seconds
    // left.
    status.SetSale({.starts_in = 0, .ends_in = 40000}, offers.stage.device.wallClock);
    offers.Build();
    offers.stage.device.wallClock.Advance(5000);
    offers.sale->CheckTimeLeft();
    // Copied, because the tick below changes the field it is compared with.
    const int left = status.EndsIn;
    EXPECT_NEAR(left, 35000, 1);
    offers.SaleTicks(1);
    EXPECT_EQ(status.EndsIn, left - 1);

    offers.stage.device.wallClock.Advance(40000);
    offers.sale->CheckTimeLeft();
    // An end long past is given as -1, not as the number of seconds since.
    EXPECT_EQ(status.EndsIn, -1);
    EXPECT_FALSE(status.saleIsActive);
    EXPECT_FALSE(offers.SaleLabelShown());
}

}  // namespace
}  // namespace brinvale
