#pragma once

#include <string_view>

namespace brinvale {

/// Names a full-screen screen. Each feature declares its own beside the screen, so that a new
/// screen touches no list shared with others: `inline constexpr ScreenKey shopScreen{"Shop"};`
struct ScreenKey {
    std::string_view name;

    friend bool operator==(ScreenKey, ScreenKey) = default;
};

/// A screen that covers the whole display; ScreensManager keeps at most one open.
class IScreenable {
public:
    ScreenKey ScreenId() const { return screenId; }
    bool IsOpened() const { return opened; }

    virtual void OpenScreen() = 0;
    /// `triggerEvent` brings the main interface back afterwards; it is false when another screen is
    /// about to open.
    virtual void CloseScreen(bool triggerEvent) = 0;

protected:
    explicit IScreenable(ScreenKey screenId) : screenId(screenId) {}
    ~IScreenable() = default;

    void SetOpened(bool value) { opened = value; }

private:
    ScreenKey screenId;
    bool opened = false;
};

}  // namespace brinvale
