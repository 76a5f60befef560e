#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundations/text/weight_units.h"

namespace brinvale {

class LanguageDictionaryDefinition;
class Text;
struct LabFish;
struct SOSettings;

/// The research view's figures: this level against the next, and the next one's price.
class FishLabResearchScreen : public Component {
public:
    struct Config {
        Text& levelComparitionText;
        Text& starsComparitionText;
        Text& weightComparitionText;
        Text& priceText;
        SceneObject& researchButton;
        const LanguageDictionaryDefinition& language;
        const SOSettings& settings;
    };
    explicit FishLabResearchScreen(Config config) : config(config) {}

    void SetSelectedFishInfo(const LabFish& fish);
    /// "1.50000 KG", or converted to pounds.
    static std::string WeightText(float kilograms, WeightUnits units);

private:
    Config config;
};

}  // namespace brinvale
