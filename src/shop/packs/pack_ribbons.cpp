/*
 * Turns a pack's contents into the ribbons that the pop-up draws. RibbonsOfPack walks the names in
 * pack_order, finds each as a currency, a booster or a bait, and appends a ribbon with its sprite,
 * texts and colour. Currencies have fixed colours, while boosters and baits get theirs from
 * ChooseColor, which looks at the ribbons made so far, so the order of the names affects the
 * colours.
 */
#include "shop/packs/pack_ribbons.h"

#include <algorithm>

#include "economy/goods/bait_names.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/text/number_formater.h"
#include "model/shop/packs.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;
using enum RibbonColor;

/// Boosters are green and baits blue by choice. Each takes the other colour while its own is taken
/// and the other is free.
RibbonColor ChooseColor(RibbonColor own, const std::vector<PackRibbon>& before, bool hasBucks) {
    const auto isTaken = [&](RibbonColor color) {
        // Green is kept for the bucks, wherever they come.
        return (color == Green && hasBucks) ||
               std::ranges::count(before, color, &PackRibbon::color) > 0;
    };
    const RibbonColor other = own == Green ? Blue : Green;
    // Three boosters without bucks become green, blue and green again, as with both taken each
    // falls back on its own. With bucks in the pack the first booster is already blue.
    return isTaken(own) && !isTaken(other) ? other : own;
}

}  // namespace

std::vector<PackRibbon> RibbonsOfPack(const PacksContentsInfo& info,
                                      const LanguageDictionaryDefinition& language) {
    const PackContent& pack = info.pack;
    // Looked up ahead of the loop, since the bucks may come after a booster that would otherwise
    // take green.
    const bool hasBucks = std::ranges::count(info.pack_order, "bucks") > 0;
    std::vector<PackRibbon> ribbons;

    const auto addCurrency = [&](Currencies currency, int amount, RibbonColor color,
                                 const char* sprite, DictionaryKeys name) {
        // A negative amount means no ribbon, but zero still gets one.
        if (amount < 0) return;
        ribbons.push_back({color, sprite, NumberFormater::Format(amount),
                           language.GetTranslation(name), currency});
    };
    const auto addItem = [&](int amount, RibbonColor color, std::string sprite,
                             DictionaryKeys format, const std::string& nameKey) {
        // The currency is left unset, and so the pop-up neither flies nor waits for tokens of this
        // good.
        ribbons.push_back({ChooseColor(color, ribbons, hasBucks), std::move(sprite),
                           language.Format(format, NumberFormater::Format(amount)),
                           language.GetTranslation(nameKey)});
    };

    for (const std::string& name : info.pack_order) {
        const auto booster = std::ranges::find(pack.boosters, name, &Booster::booster_name);
        const auto bait = std::ranges::find(pack.baits, name, &Bait::bait_name);
        // The currency names are tried first, and a name that matches nothing is passed over.
        if (name == "gold") {
            addCurrency(Currencies::FishGold, pack.gold, Gold, "currencys/fish_gold_2",
                        gold_store_item_fish_gold_lbl);
        } else if (name == "crystals") {
            addCurrency(Currencies::ResearchCrystal, pack.crystals, Crystals,
                        "currencys/research_crystals_2", shop_screen_crystals_subtitle);
        } else if (name == "bucks") {
            addCurrency(Currencies::FishBuck, pack.bucks, Green, "currencys/fish_bucks_2",
                        shop_screen_bucks_subtitle);
        } else if (booster != pack.boosters.end()) {
            addItem(booster->amount, Green, "boosters/" + name, pack_boosters_amount_format, name);
        } else if (bait != pack.baits.end()) {
            addItem(bait->amount, Blue, "bait/" + name, pack_baits_amount_format,
                    FishKeyOfBait(name));
        }
    }
    return ribbons;
}

}  // namespace brinvale
