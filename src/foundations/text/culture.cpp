/*
 * Takes the decimal and grouping separators from ICU's locale data as UTF-8 text, and falls back
 * to a point and a comma when that fails.
 */
#include "foundations/text/culture.h"

#include <unicode/dcfmtsym.h>

namespace brinvale {

Culture Culture::Named(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(name), status);
    if (U_FAILURE(status)) return {};

    const auto symbol = [&](auto which) {
        std::string text;
        return symbols.getSymbol(which).toUTF8String(text);
    };
    return {symbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol),
            symbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)};
}

const Culture& Culture::OfDevice() {
    // Read on the first call only, so a later change of the default locale has no effect during
    // the run.
    static const Culture culture = Named(icu::Locale::getDefault().getName());
    return culture;
}

}  // namespace brinvale
