/*
 * Checks that shop purchases, exchanges, deals, packs and gold products charge what was listed and
 * hand over what was promised. Most tests read an offer from the server, set or note the balance,
 * buy, and compare the totals, so prices follow the game's tables and few are written out here.
 * Deals, packs and sales depend on time, which the tests move by the countdowns the server
 * reports. The last test walks through the tables to see that what is offered can be shown.
 */
#include "rules/text.h"
#include "server_fixture.h"

#include <fmt/format.h>

namespace brinvale::devserver {
namespace {

TEST_F(Veteran, PaysTheListedPriceAndNeverMoreThanTheBalance) {
    // Tries a purchase one short of the price and then one over it. At a price of 100, a balance
    // of 99 is refused with nothing changed, and 101 must leave exactly 1.
    const auto buy = [&](const char* name, const Json& fields, const std::string& currency,
                         int price, const std::string& goods, int amount) {
        SCOPED_TRACE(fields.dump());
        Own(currency, price - 1);
        EXPECT_EQ(Refused(name, fields), "not_enough_" + currency);
        Own(currency, price + 1);
        const int before = Count(goods);
        EXPECT_EQ(Ask(name, fields)["stats"][currency], 1);
        EXPECT_EQ(Count(goods), before + amount);
    };

    Json items = Ask("shop_items");
    ASSERT_EQ(items["bait"].size(), 11u);
    for (Json bait : items["bait"]) {
        for (const char* currency : {"bucks", "gold"}) {
            const Json fields = {{"bait_name", bait["bait_name"]}, {"currency", currency}};
            // A price of 0 means that the bait is not sold for that currency, not that it is free.
            if (bait[currency] == 0) {
                EXPECT_EQ(Refused("shop_buy_bait", fields), "wrong_currency");
                continue;
            }
            buy("shop_buy_bait", fields, currency, bait[currency], bait["bait_name"],
                bait["durability"]);
        }
    }
    for (const std::string currency : {"bucks", "crystals"}) {
        const std::string name = "shop_buy_" + currency;
        Json offer = items[currency][1];
        // The amount is what picks the offer, sent as text. An amount that is not on the list,
        // such as 7, is an unknown offer.
        buy(name.c_str(), {{currency, offer[currency].dump()}}, "gold", offer["gold"], currency,
            offer[currency]);
        EXPECT_EQ(Refused(name, {{currency, "7"}}), "unknown_offer");
    }
    Json booster = items["boosters"][0];
    buy("shop_buy_booster", {{"booster_name", booster["booster_name"]}}, "gold", booster["gold"],
        booster["booster_name"], booster["durability"]);

    Json wood = items["wood"]["full"];
    // A refill gives the difference between the two levels. Once it has filled the storage, the
    // half refill has nothing left to offer and shows 0.
    buy("shop_buy_wood", {{"variant", "full"}}, "gold", wood["gold"], "wood",
        wood["to"].get<int>() - wood["from"].get<int>());
    EXPECT_EQ(Ask("shop_items")["wood"]["half"]["to"], 0);
    // Offered before the storage filled up, it sells nothing and takes no gold.
    const int gold = Count("gold"), full = Count("wood");
    // Only 1 gold is left from the purchase before, yet the reply is a normal one and not a
    // refusal.
    EXPECT_EQ(Ask("shop_buy_wood", {{"variant", "full"}})["stats"]["wood"], full);
    EXPECT_EQ(Count("gold"), gold);
}

TEST_F(NewPlayer, SellsTheBaitsOfEveryOpenLocationWhereverThePlayerIs) {
    const std::string lakeBait = "bait_location_lake_george";
    EXPECT_EQ(Refused("shop_buy_bait", {{"bait_name", lakeBait}, {"currency", "bucks"}}),
              "unknown_offer")
        << "not open yet";

    // Enough stars to open the second location, whose bait was refused just above.
    Own("stars", 180);
    // With replies slow, the shop still shows a location that the player has since left.
    Ask("location_select", {{"location", "lake_george"}});
    // Kept from before the player moves away, so the prices checked below are those shown at the
    // other location.
    const Json there = Ask("shop_items")["bait"];
    Ask("location_select", {{"location", "belize"}});
    Own("bucks", 10'000);
    for (const Json& bait : there) {
        SCOPED_TRACE(bait.dump());
        const int bucks = Count("bucks"), baits = Count(bait["bait_name"]);
        Json bought =
            Ask("shop_buy_bait", {{"bait_name", bait["bait_name"]}, {"currency", "bucks"}});
        EXPECT_EQ(bought["bait"]["bait_left"], baits + bait["durability"].get<int>());
        // Buying a bait for another location must not switch the player over to it.
        EXPECT_EQ(bought["bait"]["is_selected"], false);
        EXPECT_EQ(Count("bucks"), bucks - bait["bucks"].get<int>()) << "at the price there";
    }
    EXPECT_EQ(Me().location, "belize");
    EXPECT_EQ(Me().selectedBait, belizeBait);
}

TEST_F(NewPlayer, ExchangesAtTheQuotedPriceOnly) {
    Json missing = {{"bucks", "31"}, {"wood", "10"}};
    // Without a gold field the request only asks for the price. Sent with one, it must name that
    // same price: 1 is refused and 6 goes through.
    EXPECT_EQ(Ask("currency_exchange_2", missing)["gold_price"], 6);
    missing["gold"] = "1";
    EXPECT_EQ(Refused("currency_exchange_2", missing), "wrong_price");
    missing["gold"] = "6";
    Json totals = Ask("currency_exchange_2", missing);
    EXPECT_EQ(totals["bucks"], 531);
    EXPECT_EQ(totals["wood"], 10);
    EXPECT_EQ(totals["gold"], 44);
}

TEST_F(Veteran, TakesEachDealOnceADay) {
    for (int days = 0; days < 6; ++days) {
        for (const char* name : {"daily_deal", "free_deal"}) {
            Json deal = Ask("shop_items")[name];
            // Takes off the deal's cost first, or 0 where it lists none; the gold it contains is
            // added back in the check below.
            const int gold = Count("gold") - deal.value("gold", 0), bucks = Count("bucks");
            Json totals = Ask("shop_buy_deal", {{"deal_name", name}});
            EXPECT_EQ(totals["gold"], gold + deal["contents"].value("gold", 0));
            EXPECT_EQ(totals["bucks"], bucks + deal["contents"].value("bucks", 0));
            for (Json bait : totals["baits"]) EXPECT_EQ(bait["amount"], Count(bait["bait_name"]));
            EXPECT_EQ(Refused("shop_buy_deal", {{"deal_name", name}}), "deal_not_available");
        }
        // Moves to the moment the next daily deal starts. The free deal has to be available again
        // by then too, or the next round would fail.
        now += Ask("shop_items")["daily_deal"]["next_deal"].get<int>();
    }
}

TEST_F(NewPlayer, PaysForTheTankOnlyWhenItIsSold) {
    const Json freeDeal = {{"deal_name", "free_deal"}};
    Ask("shop_buy_deal", freeDeal);
    Cast();
    Catch();
    // Noted after the catch, so the check that follows shows that reloading the data pays nothing
    // for the fish in the tank.
    const int bucks = Count("bucks");
    EXPECT_EQ(Ask("user_data")["stats"]["bucks"], bucks);
    EXPECT_EQ(Ask("shop_items")["free_deal"]["skip_ad"], false);
    EXPECT_EQ(Refused("shop_buy_deal", freeDeal), "deal_not_available");

    // at() throws on an empty tank, which ends the test here instead of selling a fish that isn't
    // there.
    const Json fish = Ask("fish_tank")["fishes"].at(0);
    const Json sale = {{"fish_name", fish["fish_name"]}, {"amount", 1}};
    EXPECT_EQ(Ask("fish_tank_sell", {{"fishes", Json::array({sale})}})["bucks"],
              bucks + fish["bucks_reward"].get<int>());
}

TEST_F(Veteran, BuysEachPackOnceWhileItIsOffered) {
    for (const char* type : {"starter_pack", "location_pack", "scheduled_pack"}) {
        EXPECT_GT(Ask("user_data")[type]["expires_in"], 0);
        const int gold = Count("gold");
        // Asked before buying, so the gold promised is compared with the gold received. The
        // refused second purchase must add nothing.
        const int inPack = Ask("pack_contents", {{"pack_type", type}})["pack"]["gold"];
        EXPECT_EQ(Post("/sandbox_purchase", {{"product_id", type}})["purchase"], "granted");
        EXPECT_EQ(Post("/sandbox_purchase", {{"product_id", type}})["error"], "pack_not_available");
        EXPECT_EQ(Count("gold"), gold + inPack);
        // A total time of -1 marks a pack that is no longer offered, whether bought, as here, or
        // run out, as below.
        EXPECT_EQ(Ask("user_data")[type]["total_time"], -1);
    }

    const Json bay = {{"location", "tokyo_bay"}};
    EXPECT_EQ(Ask("location_select", bay)["location_pack"]["expires_in"], 2 * day);
    now += 5 * day;
    EXPECT_EQ(Ask("location_select", bay)["location_pack"]["total_time"], -1);
    EXPECT_EQ(Ask("user_data")["scheduled_pack"]["pack_id"], "2");
}

TEST_F(NewPlayer, GetsExtraGoldDuringTheSaleOnly) {
    // Empties the purse first, so the count afterwards is just what the product gave.
    const auto granted = [&] {
        Own("gold", 0);
        Post("/sandbox_purchase", {{"product_id", "gold_550"}});
        return Count("gold");
    };
    Json sale = Ask("user_data")["sale"];
    // The clock starts on Monday at noon UTC, so four and a half days later is midnight at the
    // start of Saturday.
    EXPECT_EQ(sale["starts_in"], 4 * day + day / 2);
    now = mondayNoon + sale["starts_in"].get<int>() - 1;
    EXPECT_EQ(granted(), 550);
    ++now;
    // A quarter more than 550 is 687.5, rounded up to 688.
    EXPECT_EQ(granted(), 688);
    // The end itself is already outside the sale, while its first second is inside. Both
    // countdowns are measured from the starting clock.
    now = mondayNoon + sale["ends_in"].get<int>();
    EXPECT_EQ(granted(), 550);
    EXPECT_EQ(Post("/sandbox_purchase", {{"product_id", "small"}})["error"], "unknown_product");
}

TEST_F(Veteran, IsOfferedNothingThatLacksAPictureTextOrPrice) {
    const std::string texts = server.Answer({"/json/brin-vale/en/2"}).body;
    const auto expectText = [&](const std::string& key) {
        // The quotes make it match the whole key, not the beginning of a longer one.
        EXPECT_NE(texts.find('"' + key + '"'), texts.npos) << key;
    };
    const auto expectSprite = [](const std::string& name) {
        EXPECT_TRUE(FileContents(fmt::format("{}/{}.png", CLIENT_CONTENT, name))) << name;
    };

    const Catalogue& tables = server.Tables();
    for (const Place& place : tables.places) {
        expectText("country_" + place.country);
        expectSprite("flags/" + place.country);
        // The shop lists the baits of the location the player is in, so each has to be visited in
        // turn.
        Ask("location_select", {{"location", place.name}});
        const std::string bundle =
            server.Answer({"/downloads/asset_bundles/ios/" + place.name + "_bait_v1"}).body;
        // A location without baits gives a null value, which the loop passes over.
        for (const Json& offer : Ask("shop_items").value("bait", Json())) {
            const std::string bait = offer["bait_name"];
            // Drops the leading "bait_", so bait_location_belize looks for the text
            // fish_location_belize.
            expectText("fish_" + bait.substr(5));
            // The picture may come from the location's bundle or from the client's own files; one
            // of them is enough.
            if (bundle.find(bait + ".png") == bundle.npos) expectSprite("bait/" + bait);
        }
    }
    for (const ShopOffer& offer : tables.shop) {
        const std::string amount = std::to_string(offer.amount);
        if (offer.name == "bucks") expectSprite("Shop/Bucks/bucks_" + amount);
        if (offer.name == "crystals") expectSprite("Shop/Crystals/crystals_" + amount);
    }
    Json products = Post("/sandbox_products");
    // File names carry the amount, so a product of 550 gold needs GoldStore/gold_550.png.
    for (Json product : products["gold"]) expectSprite("GoldStore/gold_" + product["gold"].dump());
    for (const PackOffer& pack : tables.packs) {
        EXPECT_EQ(server.Answer({"/assets/offer-" + pack.id + ".png"}).status, 200) << pack.id;
        EXPECT_TRUE(products["pack_prices"].contains(pack.size)) << pack.size;
        if (pack.type == "scheduled_pack") expectText("offer_live_" + pack.id);
    }
    for (const SaleOffer& sale : tables.sales) expectText(sale.type);
}

}  // namespace
}  // namespace brinvale::devserver
