#pragma once

namespace brinvale::SkipTimeFormula {

/// The price in gold of skipping a wait. Longer waits are cheaper by the minute.
int CalculateFishGold(int seconds);

}  // namespace brinvale::SkipTimeFormula
