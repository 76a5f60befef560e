/*
 * Turns counts and weights into text, with the culture's separators in the short forms and plain
 * spaces in the full one. The float overload chooses between millions, thousands and every digit;
 * the integer overloads lead to it, except that small ints go straight to the full form. Floats
 * are bounded before they are cast to integers, so that the casts stay in range.
 */
#include "foundations/text/number_formater.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brinvale::NumberFormater {
namespace {

constexpr float thousand = 1'000;
constexpr float million = 1'000'000;
constexpr float firstShortCount = 100'000;

/// A number from the server may be anything, and must still convert to an integer.
float Bounded(float number) {
    // The largest product made from this is a weight of 1e13 times 100'000, or 1e18, which still
    // fits in 64 bits. NaN is tested apart because clamp would let it through.
    constexpr float limit = 1e13f;
    return std::isnan(number) ? 0 : std::clamp(number, -limit, limit);
}

std::string InGroups(std::int64_t number, std::string_view separator) {
    std::string text = fmt::to_string(number);
    const size_t sign = number < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the places still to come: 1234567 is
    // cut before 567, then before 234. The sign is not counted as a digit, or -123 would get a
    // separator after the minus.
    for (size_t end = text.size(); end > sign + 3; end -= 3) text.insert(end - 3, separator);
    return text;
}

}  // namespace

std::string Format(int number, const Culture& culture) {
    return number < firstShortCount ? Grouped(number) : Format(static_cast<float>(number), culture);
}

std::string Format(std::uint32_t number, const Culture& culture) {
    return Format(static_cast<float>(number), culture);
}

std::string Format(float number, const Culture& culture) {
    number = Bounded(number);
    if (number >= million) {
        // The cast cuts off instead of rounding: 1'999'999 gives 199 hundredths, hence "1.99M".
        const auto hundredths = static_cast<std::int64_t>(number / million * 100);
        return fmt::format("{}{}{:02}M", InGroups(hundredths / 100, culture.groupSeparator),
                           culture.decimalSeparator, hundredths % 100);
    }
    if (number >= firstShortCount) {
        const auto tenths = static_cast<int>(number / thousand * 10);
        return fmt::format("{}{}{}K", tenths / 10, culture.decimalSeparator, tenths % 10);
    }
    // Negative numbers of any size end up here too. This form does round: 99'999.6 becomes "100
    // 000".
    return Grouped(std::llround(number));
}

std::string Grouped(std::int64_t number) {
    return InGroups(number, " ");
}

std::string General(float number, const Culture& culture) {
    std::string text = fmt::format("{:.7G}", number);
    if (const size_t point = text.find('.'); point != text.npos) {
        text.replace(point, 1, culture.decimalSeparator);
    }
    return text;
}

std::string FormatWeightValueIntoString(float kilograms, WeightUnits units,
                                        const Culture& culture) {
    const float weight =
        Bounded(units == WeightUnits::KG ? kilograms : WeightUnitsConverter::KgToLbs(kilograms));
    // Rounded as one number, so that a fraction that rounds up carries into the whole part.
    constexpr std::int64_t scale = 100'000;
    // Multiplied in double, since a float has too few digits for the product. A weight of 2.999999
    // becomes 300000, which prints as 3 and 00000.
    const std::int64_t scaled = std::llround(static_cast<double>(weight) * scale);
    // The sign is written apart, because the whole part of -0.5 is 0 and would lose it.
    return fmt::format("{}{}<size=88%>{}{:05}</size>", scaled < 0 ? "-" : "",
                       std::abs(scaled) / scale, culture.decimalSeparator,
                       std::abs(scaled) % scale);
}

}  // namespace brinvale::NumberFormater
