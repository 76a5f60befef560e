#pragma once

#include "app/options.h"
#include "engine/device/device.h"
#include "platform/audio/loudspeaker.h"
#include "platform/canvas/sdl_typeface.h"
#include "platform/network/real_network.h"
#include "platform/storage/content_folder.h"
#include "platform/storage/disk_cache.h"
#include "platform/storage/file_preferences.h"
#include "platform/system/desktop_shell.h"
#include "platform/system/environment.h"
#include "platform/system/log_file.h"
#include "platform/system/system_wall_clock.h"
#include "platform/window/window.h"

namespace brinvale {

/// Every port made real, and the window. It must outlive the engine that runs on it.
struct RealDevice {
    /// Throws with one line fit for the player when the game cannot run here.
    explicit RealDevice(const DeviceOptions& options);

    Device Ports();

    const UserFolders folders;
    LogFile log;
    ContentFolder content;
    SdlTypeface typeface;
    Window window;
    FilePreferences preferences;
    DiskCache cache;
    RealNetwork network;
    Loudspeaker audio;
    DesktopShell shell;
    SystemWallClock wallClock;
};

}  // namespace brinvale
