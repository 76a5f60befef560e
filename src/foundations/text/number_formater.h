#pragma once

#include <cstdint>
#include <string>

#include "foundations/text/culture.h"
#include "foundations/text/weight_units.h"

/// Counts and weights as the player reads them.
namespace brinvale::NumberFormater {

/// The short count: "12 345", "150.0K", "1.99M". The short forms never round up.
std::string Format(int number, const Culture& culture = Culture::OfDevice());
std::string Format(float number, const Culture& culture = Culture::OfDevice());
std::string Format(std::uint32_t number, const Culture& culture = Culture::OfDevice());

/// Every digit, in groups of three: "1 500 000".
std::string Grouped(std::int64_t number);

/// Up to seven significant digits and no trailing zeros: "12.5".
std::string General(float number, const Culture& culture = Culture::OfDevice());

/// Rich text with five decimals drawn smaller, and no unit: "3<size=88%>.25000</size>".
std::string FormatWeightValueIntoString(float kilograms, WeightUnits units,
                                        const Culture& culture = Culture::OfDevice());

}  // namespace brinvale::NumberFormater
