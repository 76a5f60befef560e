#pragma once

#include "model/needs.h"

namespace brinvale {

/// What the settings, the profile and the account's pop-ups read and write of the game's data.
using AccountNeeds = Needs<FoundationData, CurrenciesData, AccountData>;

}  // namespace brinvale
