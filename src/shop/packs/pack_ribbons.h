#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/currencies/currencies.h"

namespace brinvale {

class LanguageDictionaryDefinition;
struct PacksContentsInfo;

enum class RibbonColor { Gold, Crystals, Green, Blue };

/// One good of a pack, as the pop-up shows it.
struct PackRibbon {
    RibbonColor color;
    std::string sprite;
    std::string mainText;
    std::string secondText;
    /// For goods whose tokens fly.
    std::optional<Currencies> currency;
};

/// In the server's order, without the entries that the pack does not hold.
std::vector<PackRibbon> RibbonsOfPack(const PacksContentsInfo& info,
                                      const LanguageDictionaryDefinition& language);

}  // namespace brinvale
