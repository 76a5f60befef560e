/*
 * Checks that preferences, the disk cache, the content folder and the installation's id survive
 * kills, full disks, damaged files and awkward names. Each test works in its own temporary folder
 * and mostly opens a store anew before reading, so that what it sees has been through the disk.
 * Trouble with the disk is imitated by a limit on file size: in a child process that dies from it,
 * or for a while in the test's own process. The stage collects the errors that the code reports.
 */
#include "platform/storage/content_folder.h"
#include "platform/storage/disk_cache.h"
#include "platform/storage/file_preferences.h"
#include "platform/storage/files.h"
#include "platform/system/environment.h"
#include "support/stage.h"
#include "temporary_folder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace brinvale {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
protected:
    // Opens the file, changes it and lets go, like one run of the program. Opening may already
    // tidy up or set aside what it finds.
    void SaveToken(std::string_view token) {
        FilePreferences preferences(file);
        preferences.SetString("access_token", token);
        preferences.Save();
    }
    std::string SavedToken() { return FilePreferences(file).GetString("access_token"); }

    TemporaryFolder folder;
    const fs::path file = folder.path / "preferences";
    Stage stage;
};

TEST_F(Storage, PreferencesKeepAnyKeyAndTextForTheOwnerAlone) {
    // The length is given because the text holds a zero byte. It also has a line that reads `end`,
    // the word that closes the damaged samples further down.
    const std::string awkward("a \"b\" \\\nend\n\xff\0z", 14);
    FilePreferences first(file);
    first.SetString(awkward, awkward);
    first.SetString("", "");
    first.SetInt("location_unlocked:belize", -7);
    first.Save();

    const FilePreferences second(file);
    EXPECT_EQ(second.GetString(awkward), awkward);
    EXPECT_TRUE(second.HasKey(""));
    EXPECT_EQ(second.GetInt("location_unlocked:belize"), -7);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(stage.errors, testing::IsEmpty());
}

/// The files of the folder, by name.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(folder)) names.push_back(file.path().filename());
    // A directory is listed in no fixed order.
    std::ranges::sort(names);
    return names;
}

// Must run in a child process: the hard limit is lowered too, and the process does not come back.
// The handler turns the signal for a file grown too large into SIGKILL, so no destructor or
// clean-up gets a chance to run.
void DieAfterTenBytes(const std::function<void()>& write) {
    const rlimit limit{10, 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    write();
}

TEST_F(Storage, AKillInTheMiddleOfASaveLosesNothingAndLeavesNoDraftForTheNextStart) {
    using testing::ElementsAre;
    using testing::StartsWith;
    SaveToken("old");
    ReplaceFile(folder.path / "other", "kept");
    EXPECT_EXIT(DieAfterTenBytes([this] { SaveToken("new"); }), testing::KilledBySignal(SIGKILL),
                "");
    // Has to be looked at before the next start, because opening the preferences is what removes
    // the draft.
    ASSERT_THAT(FilesIn(folder.path),
                ElementsAre("other", "preferences", StartsWith("preferences.draft-")));
    EXPECT_EQ(SavedToken(), "old");
    EXPECT_THAT(FilesIn(folder.path), ElementsAre("other", "preferences"));

    const fs::path inner = folder.path / "cache";
    DiskCache(inner).Write("lake_scene_v1", 1, "whole");
    EXPECT_EXIT(DieAfterTenBytes(
                    [&] { DiskCache(inner).Write("lake_fishes_v1", 1, "a bundle cut short"); }),
                testing::KilledBySignal(SIGKILL), "");
    ASSERT_EQ(FilesIn(inner).size(), 2u);
    const DiskCache cache(inner);
    // Opening the cache has dropped the half-written entry, while the whole one can still be read.
    EXPECT_EQ(FilesIn(inner).size(), 1u);
    EXPECT_EQ(cache.Read("lake_scene_v1", 1), "whole");
}

/// Writes fail past ten bytes while it lives, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // With the signal ignored, a write past the limit returns an error instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard one stays, so that the destructor may raise the
        // soft one again.
        const rlimit full{10, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before{};
};

TEST_F(Storage, WhatAFullDiskKeptOutIsStoredAtTheFirstSaveWithRoom) {
    SaveToken("old");
    FilePreferences preferences(file);
    preferences.SetString("access_token", "new");
    {
        const FullDisk full;
        // Three saves fail, but only one error may be reported for them.
        for (int save = 0; save < 3; ++save) EXPECT_FALSE(preferences.Save());
    }
    EXPECT_EQ(SavedToken(), "old");
    EXPECT_EQ(stage.errors.size(), 1u);
    // Nothing was set since the failures, so the change must still count as unsaved.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(SavedToken(), "new");
    EXPECT_THAT(FilesIn(folder.path), testing::ElementsAre("preferences"));
}

TEST_F(Storage, EveryUnreadableFileIsSetAsideAndReported) {
    int count = 0;
    // An empty file, one without its closing line, and a number that is not one.
    for (const char* damaged : {"", "text \"access_token\" \"cut\"\n", "int \"a\" x\nend\n"}) {
        ReplaceFile(file, damaged);
        SaveToken("new");
        // The damaged bytes are kept unchanged under a running number, so a later one does not
        // replace an earlier one.
        EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", file.string(), ++count)), damaged);
        EXPECT_EQ(SavedToken(), "new");
        EXPECT_EQ(std::ssize(stage.errors), count);
    }
}

TEST_F(Storage, CacheKeepsVersionsApartAndNamesInsideItsFolder) {
    const fs::path inner = folder.path / "cache";
    // Two names that would leave the folder if taken as paths, an empty one, and one longer than
    // file systems accept.
    const std::string names[] = {"../escape", "/escape", "", std::string(5000, 'a')};
    for (const auto& name : names) DiskCache(inner).Write(name, 1, name + "!");

    DiskCache cache(inner);
    for (const auto& name : names) {
        EXPECT_EQ(cache.Read(name, 1), name + "!");
        EXPECT_FALSE(cache.Read(name, 2));
    }
    // One entry for each name, directly in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(inner), {}), 4);
    cache.Remove(names[0], 1);
    EXPECT_FALSE(cache.Read(names[0], 1));
    EXPECT_TRUE(cache.Clear());
    EXPECT_TRUE(fs::is_empty(inner));
}

TEST_F(Storage, AnOpenedCacheEntryKeepsItsBytesThroughDropsReplacementsAndClearing) {
    DiskCache cache(folder.path / "cache");
    const std::string first(70000, 'a');
    cache.Write("lake_fishes_v1", 1, first);
    cache.Write("empty", 1, "");
    const CachedBytesPtr opened = cache.Open("lake_fishes_v1", 1);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(cache.Open("lake_fishes_v1", 2));
    EXPECT_EQ(cache.Open("empty", 1)->View(), "");

    // `View` must give the same bytes after a drop, even though the name now leads to newer
    // content and, after the clearing, to nothing.
    opened->Drop();
    cache.Write("lake_fishes_v1", 1, "newer");
    EXPECT_EQ(opened->View(), first);
    EXPECT_TRUE(cache.Clear());
    opened->Drop();
    EXPECT_EQ(opened->View(), first);
    EXPECT_FALSE(cache.Open("lake_fishes_v1", 1));
}

TEST_F(Storage, ContentIsFoundByNameAndNeverByPath) {
    const fs::path content = folder.path / "content";
    // The folder does not exist yet, and that is an error at once, not at the first read.
    EXPECT_THROW(ContentFolder{content}, std::runtime_error);
    MakePrivateFolder(content / "Fishes");
    ReplaceFile(content / "Fishes/fish_pike.glb", "pike");
    // Puts a real file where the path below leads, so that finding nothing means a refusal and not
    // a missing file.
    SaveToken("secret");

    const ContentFolder files(content);
    // Neither the case of the letters nor the missing extension matters.
    EXPECT_EQ(files.Read("fishes/FISH_pike"), "pike");
    EXPECT_FALSE(files.Read("../preferences"));
    EXPECT_FALSE(files.Read(file.string()));
}

TEST_F(Storage, AnInstallationKeepsItsOwnId) {
    // The remains of an earlier start must neither be taken for the id nor stay behind.
    ReplaceFile(folder.path / "a.draft-Kd83jQ", "a write that was cut short");
    const std::string id = InstallationId(folder.path / "a");
    EXPECT_THAT(FilesIn(folder.path), testing::ElementsAre("a"));
    EXPECT_EQ(InstallationId(folder.path / "a"), id);
    EXPECT_NE(InstallationId(folder.path / "b"), id);
}

}  // namespace
}  // namespace brinvale
