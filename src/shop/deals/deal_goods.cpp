/*
 * Turns the contents of a pack into goods that a panel can show. Small makers supply the picture
 * and backdrop, and for currencies also the kind and count that the flying tokens need; Labelled
 * then adds the translated texts. The daily deal gets a list of goods, the free deal at most one.
 */
#include "shop/deals/deal_goods.h"

#include "economy/goods/bait_names.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/text/number_formater.h"
#include "model/shop/packs.h"
#include "shop/goods/offer_tile.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

DealGood Bucks(int count) {
    return {"currencys/fish_bucks_2", ui::backdrop::bucks, "", "", Currencies::FishBuck, count};
}

DealGood Crystals(int count) {
    return {"currencys/research_crystals_2",
            ui::backdrop::crystals,
            "",
            "",
            Currencies::ResearchCrystal,
            count};
}

DealGood Gold(int count) {
    return {"currencys/fish_gold_2", ui::backdrop::gold, "", "", Currencies::FishGold, count};
}

// Currency stays unset and count 0, so no tokens fly for boosters or, below, for baits.
DealGood Of(const Booster& booster) {
    return {"boosters/" + booster.booster_name, ui::backdrop::booster};
}

DealGood Of(const Bait& bait) {
    return {"bait/" + NameKey(bait.bait_name), ui::backdrop::bait};
}

// The amount stays empty for the free deal, which has it in the description.
DealGood Labelled(DealGood good, std::string description, std::string amount = "") {
    good.description = std::move(description);
    good.amount = std::move(amount);
    return good;
}

}  // namespace

std::vector<DealGood> GoodsOfDailyDeal(const PackContent& contents,
                                       const LanguageDictionaryDefinition& language) {
    std::vector<DealGood> goods;
    const auto addCurrency = [&](const DealGood& good, DictionaryKeys name) {
        // A currency that the pack lacks has a count of 0 and must not take up a ribbon.
        if (good.count <= 0) return;
        goods.push_back(
            Labelled(good, language.GetTranslation(name), NumberFormater::Format(good.count)));
    };
    // Currencies have to stay ahead of boosters and baits, since DailyDeal::FlyCurrencies ends at
    // the first good that is not a currency.
    addCurrency(Bucks(contents.bucks), shop_screen_bucks_subtitle);
    addCurrency(Crystals(contents.crystals), shop_screen_crystals_subtitle);
    for (const Booster& booster : contents.boosters) {
        // The booster's name serves twice, as the sprite's file name and as the translation key.
        goods.push_back(Labelled(Of(booster), language.GetTranslation(booster.booster_name),
                                 language.Format(pack_boosters_amount_format, booster.amount)));
    }
    for (const Bait& bait : contents.baits) {
        goods.push_back(Labelled(Of(bait), language.GetTranslation(FishKeyOfBait(bait.bait_name)),
                                 language.Format(pack_baits_amount_format, bait.amount)));
    }
    return goods;
}

std::optional<DealGood> GoodOfFreeDeal(const PackContent& contents,
                                       const LanguageDictionaryDefinition& language) {
    // Puts the number before the name: 3 and "Worm" give "3 Worm".
    const auto counted = [](int amount, const std::string& name) {
        return fmt::format("{} {}", amount, name);
    };
    // The order of these tests is the priority. Contents with two baits and 50 gold show only the
    // first bait, and the gold goes unmentioned.
    if (!contents.baits.empty()) {
        const Bait& bait = contents.baits.front();
        const std::string key = NameKey(FishKeyOfBait(bait.bait_name));
        Log("LLOKING FOR BAIT KEY {}", key);
        return Labelled(Of(bait),
                        counted(bait.amount, language.Format(popUp_baitSelection_baitNameFormat,
                                                             language.GetTranslation(key))));
    }
    if (!contents.boosters.empty()) {
        const Booster& booster = contents.boosters.front();
        return Labelled(Of(booster),
                        counted(booster.amount, language.GetTranslation(booster.booster_name)));
    }
    if (contents.gold > 0) {
        return Labelled(
            Gold(contents.gold),
            counted(contents.gold, language.GetTranslation(gold_store_item_fish_gold_lbl)));
    }
    // Crystals and bucks pass their count to a translated format, so each language can place the
    // number itself, where gold puts it in front.
    if (contents.crystals > 0) {
        return Labelled(Crystals(contents.crystals),
                        language.Format(shop_crystals_title_format, contents.crystals));
    }
    if (contents.bucks > 0) {
        return Labelled(Bucks(contents.bucks),
                        language.Format(shop_bucks_title_format, contents.bucks));
    }
    // Reached when both lists are empty and no currency is above 0; the caller has to handle the
    // missing good.
    return {};
}

}  // namespace brinvale
