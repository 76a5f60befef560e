#pragma once

#include "engine/device/audio_output.h"
#include "engine/device/content.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/device/shell.h"
#include "engine/device/typeface.h"
#include "engine/device/wall_clock.h"
#include "support/fake_network.h"

#include <map>

namespace brinvale {

/// The files that a test adds, in front of the real built-in content.
struct FakeContent : ContentFiles {
    std::optional<std::string> Read(std::string_view name) const override;

    std::map<std::string, std::string, std::less<>> files;
};

struct FakeCache : ContentCache {
    std::optional<std::string> Read(std::string_view name, int version) const override;
    void Write(std::string_view name, int version, std::string_view bytes) override;
    void Remove(std::string_view name, int version) override;
    bool Clear() override;

    std::map<std::pair<std::string, int>, std::string> entries;
};

/// Preferences that a test can make fail to store, as on a full disk.
struct FakePreferences : Preferences {
    bool Store() override;
    /// What the last store that succeeded kept.
    std::string StoredString(std::string_view key) const;
    /// Forgets what was never stored, as a new run of the game would.
    void Reopen() { values = stored; }

    bool full = false;

private:
    Values stored;
};

struct FakeAudio : AudioOutput {
    struct Played {
        std::string name;
        float gain;
        bool loop;
        bool stopped = false;
    };

    Voice Play(std::string_view name, const WavReader& readWav, float gain, bool loop) override;
    void SetGain(Voice voice, float gain) override { played.at(voice).gain = gain; }
    void Stop(Voice voice) override { played.at(voice).stopped = true; }

    std::vector<Played> played;
};

struct FakeShell : Shell {
    void ShowDialog(NativeDialog dialog) override { dialogs.push_back(std::move(dialog)); }
    void OpenLink(const std::string& url) override { links.push_back(url); }
    void Vibrate(Haptic haptic) override { haptics.push_back(haptic); }
    const DeviceFacts& Facts() const override { return facts; }
    void Poll() override {}

    /// Closes the oldest open dialog with one of its buttons.
    void Choose(std::size_t button = 0);

    std::vector<NativeDialog> dialogs;
    std::vector<std::string> links;
    std::vector<Haptic> haptics;
    DeviceFacts facts{
        .uniqueId = "test-device", .platform = "Linux", .locale = "en_US", .appVersion = "1.0.0"};
};

struct FakeWallClock : WallClock {
    DateTime UtcNow() const override { return now; }
    std::chrono::seconds LocalOffset() const override { return offset; }
    void Advance(double seconds);

    DateTime now{std::chrono::seconds(1'780'000'000)};
    std::chrono::seconds offset{0};
};

/// Every letter is a block half an em wide.
struct FakeTypeface : Typeface {
    float Advance(char32_t) override { return 0.5f; }
    float Kerning(char32_t, char32_t) override { return 0; }
    GlyphCoverage Draw(char32_t letter) override;
};

/// A device that lives in memory, with every port open to the test.
struct FakeDevice {
    Device Ports();

    FakePreferences preferences;
    FakeNetwork network;
    FakeContent content;
    FakeCache cache;
    FakeAudio audio;
    FakeShell shell;
    FakeWallClock wallClock;
    FakeTypeface typeface;
    Vector2 screenSize{1125, 2436};
    std::uint64_t randomSeed = 1;
};

}  // namespace brinvale
