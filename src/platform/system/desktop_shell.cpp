/*
 * Carries out the game's requests to the desktop: dialogs go into a queue for others to show,
 * links to SDL, and vibration to the first haptic device. A null motor stands for every case
 * without rumble, so Vibrate has one test to make.
 */
#include "platform/system/desktop_shell.h"

#include "engine/core/log.h"

#include <SDL.h>

namespace brinvale {

DesktopShell::DesktopShell(Config wanted)
    : config(std::move(wanted)), motor(nullptr, SDL_HapticClose) {
    if (config.headless || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    if (SDL_NumHaptics() > 0) motor.reset(SDL_HapticOpen(0));
    // A device that can be opened may still lack rumble; it is closed again.
    if (motor && SDL_HapticRumbleInit(motor.get()) != 0) motor.reset();
}

DesktopShell::~DesktopShell() {
    // Closed by hand because members are destroyed after this body, when the haptic subsystem has
    // already been shut down.
    motor.reset();
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void DesktopShell::ShowDialog(NativeDialog dialog) {
    // Headless, the terminal is the only place where anyone will read it.
    WriteLog(config.headless ? LogKind::Error : LogKind::Info,
             fmt::format("Dialog \"{}\": {}", dialog.title, dialog.message));
    // Headless, the dialog is not queued, so none of its button actions runs. The move comes after
    // the log has used the text.
    if (!config.headless) dialogs.Add(std::move(dialog));
}

void DesktopShell::OpenLink(const std::string& url) {
    Log("Opening the link {}", url);
    if (!config.headless && SDL_OpenURL(url.c_str()) != 0) {
        LogError("Cannot open {}: {}", url, SDL_GetError());
    }
}

void DesktopShell::Vibrate(Haptic haptic) {
    const bool heavy = haptic == Haptic::HeavyImpact;
    // A heavy impact is full strength for 60 ms, anything else half strength for 120 ms.
    if (motor) SDL_HapticRumblePlay(motor.get(), heavy ? 1.0f : 0.5f, heavy ? 60 : 120);
}

}  // namespace brinvale
