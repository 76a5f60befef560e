/*
 * Checks how the contents of a pack become the goods shown for a deal, with every kind of good
 * present at first. The daily deal lists several goods as an amount and a description, while the
 * free deal puts a single good into one text.
 */
#include "shop/deals/deal_goods.h"

#include <gmock/gmock.h>

#include "foundations/language/language_dictionary_definition.h"
#include "model/shop/packs.h"

namespace brinvale {
namespace {

struct DealGoods : testing::Test {
    DealGoods() {
        language.SetLanguage({{"shop_screen_bucks_subtitle", "Bucks"},
                              {"shop_screen_crystals_subtitle", "Crystals"},
                              {"shop_bucks_title_format", "{0} Bucks"},
                              {"shop_crystals_title_format", "{0} Crystals"},
                              {"gold_store_item_fish_gold_lbl", "Gold"},
                              {"pack_boosters_amount_format", "x{0}"},
                              {"pack_baits_amount_format", "{0} Bait"},
                              {"popUp_baitSelection_baitNameFormat", "{0} Bait"},
                              {"booster_bite", "Bite"},
                              {"fish_pike", "Pike"}});
        contents.baits = {{.bait_name = "bait_pike", .amount = 4}};
        contents.boosters = {{.booster_name = "booster_bite", .amount = 2}};
        contents.gold = 7;
        contents.crystals = 12;
        contents.bucks = 1500;
    }

    LanguageDictionaryDefinition language;
    PackContent contents;
};

TEST_F(DealGoods, TheDailyDealListsItsCurrenciesFirst) {
    std::vector<std::string> shown;
    for (const DealGood& good : GoodsOfDailyDeal(contents, language)) {
        shown.push_back(good.amount + "|" + good.description);
    }
    // The 7 gold is not listed. Bucks are grouped by thousands here, but not in the free deal.
    EXPECT_THAT(shown,
                testing::ElementsAre("1 500|Bucks", "12|Crystals", "x2|Bite", "4 Bait|Pike"));
}

TEST_F(DealGoods, TheFreeDealShowsOnlyItsFirstGood) {
    // Reads the contents anew on each call, so removing the good just shown uncovers the next in
    // rank: baits, boosters, gold, crystals, bucks.
    const auto shown = [&] { return GoodOfFreeDeal(contents, language).value().description; };
    EXPECT_EQ(shown(), "4 Pike Bait");
    contents.baits.clear();
    EXPECT_EQ(shown(), "2 Bite");
    contents.boosters.clear();
    EXPECT_EQ(shown(), "7 Gold");
    contents.gold = 0;
    EXPECT_EQ(shown(), "12 Crystals");
    // An amount below zero is passed over just as zero is.
    contents.crystals = -1;
    EXPECT_EQ(shown(), "1500 Bucks");
    EXPECT_FALSE(GoodOfFreeDeal({}, language));
}

}  // namespace
}  // namespace brinvale
