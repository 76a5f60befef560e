#pragma once
#ifndef NDEBUG

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "startup/startup_needs.h"

// Aids that a developer adds to a scene by hand. No scene holds them, and a release has none.
namespace brinvale {

class BundleDownloader;
class Image;
class SceneLoader;
class Text;
struct SOAssetBundleHolder;

/// For a button: forgets the account and every other preference, and restarts.
class DeletePlayerPrefsAndReload : public Component {
public:
    explicit DeletePlayerPrefsAndReload(SceneLoader& loader) : loader(loader) {}

    void DeletePFAndReload() const;

private:
    SceneLoader& loader;
};

/// Lets its object's button be pressed only when the device reports a debug build.
class DebugButtonEnabler : public Component {
    void OnCreate() override;
};

/// Writes a line for every pause and resume.
class TestPauseAndFocus : public Component {
public:
    explicit TestPauseAndFocus(Text& lines) : lines(lines) {}

private:
    void OnPause(bool paused) override;

    Text& lines;
    const float sceneLoadedAt = Now();
};

/// Fetches one location, shows the progress, and logs what its bundles hold.
class DownloadAssetBundleTest : public Component {
public:
    struct Config {
        StartupNeeds data;
        SOAssetBundleHolder& bundles;
        BundleDownloader& downloader;
        Image& progress;
        std::string location = "lake_george";
    };
    explicit DownloadAssetBundleTest(Config config) : config(std::move(config)) {}

private:
    void OnStart() override { StartRoutine(Track()); }
    Routine Track();

    Config config;
};

/// Shows every model of the bundles at these addresses, from the cache or else the server.
class LoadBundlesTest : public Component {
public:
    explicit LoadBundlesTest(std::vector<std::string> urls) : urls(std::move(urls)) {}

private:
    void OnStart() override { StartRoutine(Load()); }
    Routine Load();

    std::vector<std::string> urls;
};

}  // namespace brinvale

#endif
