/*
 * Builds the game's real services from the device options and hands them out as one Device. The
 * constructor opens them all, and Ports then bundles the finished members with the window's screen
 * size and a fresh random seed.
 */
#include "app/real_device.h"

#include "app/build_settings.h"

namespace brinvale {
namespace {

// Found relative to the program, not to the data folder: a program folder of /opt/game/bin gives
// /opt/game/share/brinvale.
std::filesystem::path ContentPath() {
    return ProgramFolder().parent_path() / "share/brinvale";
}

}  // namespace

// Members are initialised in the order the struct declares them, whatever the order here. The
// folders must stay declared first, because the log, preferences, cache and installation id take
// their paths from them.
RealDevice::RealDevice(const DeviceOptions& options)
    : folders(MakeUserFolders(options.dataDir)),
      log(folders.logs / "brinvale.log"),
      content(ContentPath()),
      typeface(ContentPath()),
      window({.size = options.windowSize, .headless = options.headless}),
      preferences(folders.data / "preferences"),
      cache(folders.cache / "downloads"),
      network({.caFile = options.caFile}),
      audio(options.headless ? Loudspeaker::Mode::Silent : Loudspeaker::Mode::Audible),
      shell({.facts = {.uniqueId = InstallationId(folders.data / "installation-id"),
                       .platform = "Linux",
                       .locale = SystemLocale(),
                       .appVersion = build::version,
                       .debugBuild = build::debug},
             .headless = options.headless}) {}

Device RealDevice::Ports() {
    return {.preferences = preferences,
            .network = network,
            .content = content,
            .cache = cache,
            .audio = audio,
            .shell = shell,
            .wallClock = wallClock,
            .typeface = typeface,
            .screenSize = window.ScreenSize(),
            .randomSeed = RandomBits()};
}

}  // namespace brinvale
