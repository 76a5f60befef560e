#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brinvale {

struct NativeDialog {
    struct Choice {
        std::string label;
        std::function<void()> action;
    };

    std::string title;
    std::string message;
    /// One to three.
    std::vector<Choice> buttons;
};

enum class Haptic { Success, HeavyImpact };

struct DeviceFacts {
    std::string uniqueId;
    std::string platform;
    /// A locale name such as "en_US".
    std::string locale;
    std::string appVersion;
    bool debugBuild = false;
};

/// The operating system around the game.
class Shell {
public:
    virtual ~Shell() = default;
    /// Returns at once; the chosen action runs in a later Poll.
    virtual void ShowDialog(NativeDialog dialog) = 0;
    virtual void OpenLink(const std::string& url) = 0;
    virtual void Vibrate(Haptic haptic) = 0;
    virtual const DeviceFacts& Facts() const = 0;
    virtual void Poll() = 0;
};

}  // namespace brinvale
