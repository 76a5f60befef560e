#pragma once

#include "engine/core/component.h"
#include "engine/maths/maths.h"

#include <string_view>

namespace brinvale {

class Text;
class UIAnimations;

/// A line that flies up and fades, from the same place every time.
class StartCastMessages : public Component {
public:
    struct Config {
        Text& text;
        UIAnimations& textUIAnimations;
    };
    explicit StartCastMessages(Config config);

    void Show(std::string_view message);

private:
    Config config;
    Vector2 originalPos;
};

}  // namespace brinvale
