#pragma once

#include "engine/device/shell.h"
#include "platform/system/dialog_queue.h"

#include <memory>

struct _SDL_Haptic;

namespace brinvale {

/// The desktop around the game. Headless, dialogs and links are only logged.
class DesktopShell : public Shell {
public:
    struct Config {
        DeviceFacts facts;
        bool headless = false;
    };
    explicit DesktopShell(Config config);
    ~DesktopShell() override;

    void ShowDialog(NativeDialog dialog) override;
    void OpenLink(const std::string& url) override;
    void Vibrate(Haptic haptic) override;
    const DeviceFacts& Facts() const override { return config.facts; }
    void Poll() override { dialogs.Poll(); }

    /// For a DialogPresenter to show.
    DialogQueue& Dialogs() { return dialogs; }

private:
    Config config;
    DialogQueue dialogs;
    /// Most desktops have none.
    std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> motor;
};

}  // namespace brinvale
