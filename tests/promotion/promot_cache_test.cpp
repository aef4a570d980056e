/*
 * Checks the media cache against real files on disk: which names it accepts, how it saves, finds
 * and deletes, where it turns when its folder cannot be made, and what it trims. The fixture
 * points the platform's cache folder into the test's own folder, so a test can lay links, foreign
 * files and obstacles around the cache and then look at what is left. Tests that change the cache
 * folder do so before their first call to PromotCache. Failures show as an empty path plus a
 * logged error, and the tests check both.
 */
#include "promotion/cache/promot_cache.h"

#include "platform/os/desktop_os.h"
#include "support/engine_test.h"

#include <csignal>
#include <fstream>
#include <set>
#include <sys/resource.h>

using namespace PromotSystem;
namespace fs = std::filesystem;

namespace {

/// A media cache in a folder of its own, beside files that are not the cache's.
class MediaCache : public EngineTest {
public:
    // Members are initialised before this body runs, so cache, declared further down, already
    // holds its path. Nothing is made on disk here.
    MediaCache() { platform::DesktopOs::Get().cacheFolder = cache; }

    /// Every file and folder below the test's folder, as relative paths.
    std::set<std::string> Tree() const {
        // A set makes two listings comparable, since the order in which a folder is iterated is
        // unspecified.
        std::set<std::string> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path))
            found.insert(fs::relative(entry.path(), folder.path).string());
        return found;
    }

    // A file that cannot be opened reads as an empty string, so a match with some text also shows
    // that the file exists.
    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// A file in the cache folder, last written so many hours ago.
    fs::path Put(const std::string& name, double hoursAgo = 0) const {
        // The file's content is its own name. The age is cut to whole minutes, so 0.5 hours
        // becomes 30 minutes.
        const fs::path path = folder.Write(fs::path("cache") / name, name);
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(int(hoursAgo * 60)));
        return path;
    }

    const fs::path cache = folder.path / "cache";
};

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST_F(MediaCache, LivesInTheGamesOwnCacheFolder) {
    EXPECT_EQ(PromotCache::CachesDir(), cache.string() + "/");
    EXPECT_EQ(PromotCache::SelfCacheDir(), cache.string() + "/");
    // The fixture only set the path, so asking for the folder is what makes it.
    EXPECT_TRUE(fs::is_directory(cache));
    EXPECT_EQ(PromotCache::GetCacheFullPath("0_5.png"), (cache / "0_5.png").string());
}

// The length limit is inclusive, and two dots in a row are refused even inside a name, as in
// "0_..png". Separators, blanks, control characters and bytes beyond ASCII are refused as well.
// GetCacheFullPath has to agree with IsSafeFileName by giving an empty path for each refused name.
TEST_F(MediaCache, UsesOnlyPlainShortNames) {
    const std::string longest(PromotCache::maxFileNameLength, 'a');
    const struct {
        // The row with a zero byte passes its length of 8 explicitly; built from the literal
        // alone, the string would end at "0_a".
        std::string name;
        bool safe;
    } cases[] = {
        {"1_77.png", true},
        {"0_5icon", true},
        {"4_v.mp4", true},
        {"102_clip-2.MOV", true},
        {longest, true},
        {longest + "a", false},
        {"", false},
        {".", false},
        {"..", false},
        {"0_..png", false},
        {"0_/../../escape.png", false},
        {"0_a/b.png", false},
        {"0_a\\b.png", false},
        {std::string("0_a\0.png", 8), false},
        {"0_a\n.png", false},
        {"0_a\x7f.png", false},
        {"0_a b.png", false},
        {"0_\xc3\xa9.png", false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(PromotCache::IsSafeFileName(row.name), row.safe) << row.name;
        EXPECT_EQ(PromotCache::GetCacheFullPath(row.name).empty(), !row.safe) << row.name;
    }
}

TEST_F(MediaCache, NeverWritesANameThatCouldLeaveItsFolder) {
    // The folder "0_" has to exist, because a path such as "0_/../escape.png" resolves only
    // through a real folder. Without it the writes would fail for that reason alone and prove
    // nothing about the name check.
    folder.Write("cache/0_/keep", "");
    const std::set<std::string> before = Tree();

    for (const std::string name : {"0_/../../escape.png", "../escape.png", "0_/../escape.png", ".."}) {
        EXPECT_EQ(PromotCache::SaveFileToCachesDir(name, Bytes("x"), true), "") << name;
        EXPECT_FALSE(PromotCache::CheckCachesDirFileExit(name)) << name;
    }
    // The whole tree is compared, so a stray part file would be noticed as well as a finished one.
    EXPECT_EQ(Tree(), before);
}

// The last argument decides about an existing file. With false the old bytes stay and the path is
// still returned, so "second" is dropped without an error; with true, "third" replaces them.
TEST_F(MediaCache, SavesThroughAPartFileAndKeepsWhatIsThere) {
    const std::string path = PromotCache::SaveFileToCachesDir("1_77.png", Bytes("first"), false);
    EXPECT_EQ(path, (cache / "1_77.png").string());
    EXPECT_EQ(Read(path), "first");

    EXPECT_EQ(PromotCache::SaveFileToCachesDir("1_77.png", Bytes("second"), false), path);
    EXPECT_EQ(Read(path), "first");
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("1_77.png", Bytes("third"), true), path);
    EXPECT_EQ(Read(path), "third");
    EXPECT_FALSE(fs::exists(path + ".part"));
}

TEST_F(MediaCache, ReplacesAPartFileLeftByAnEarlierRun) {
    // The leftover holds its own name, 13 characters, and so is longer than "whole". Writing over
    // it without cutting it first would leave a visible tail.
    Put("1_77.png.part");
    const std::string path = PromotCache::SaveFileToCachesDir("1_77.png", Bytes("whole"), false);
    EXPECT_EQ(Read(path), "whole");
    EXPECT_FALSE(fs::exists(path + ".part"));
}

TEST_F(MediaCache, LeavesNoFileWhenSavingFails) {
    // A folder that is not empty sits where the part file belongs, so the part file can be neither
    // opened nor cleared by a plain remove. That "held" survives shows that saving does not delete
    // recursively.
    folder.Write("cache/1_77.png.part/held", "");
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("1_77.png", Bytes("bytes"), false), "");
    EXPECT_TRUE(TakeError("SaveFileToCachesDir WriteAllBytes :" + (cache / "1_77.png").string() + "-> bytes:5"));
    EXPECT_FALSE(fs::exists(cache / "1_77.png"));
    EXPECT_TRUE(fs::exists(cache / "1_77.png.part/held"));
}

TEST_F(MediaCache, SaysWhyAFileCannotBeSaved) {
    // Makes the folder before the limit applies, so that it is the save which runs into it.
    PromotCache::CachesDir();
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit drops to zero. The hard limit stays, since an ordinary process could not
    // raise it again afterwards.
    const rlimit full{0, room.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once ignored, the
    // write fails with an error code instead.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const std::string saved = PromotCache::SaveFileToCachesDir("1_77.png", Bytes("bytes"), false);
    // Both settings hold for the whole process, so they are restored before any expectation can
    // report something. The limit goes first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &room);
    std::signal(SIGXFSZ, signal);

    EXPECT_EQ(saved, "");
    EXPECT_TRUE(TakeError("1_77.png cannot be written: File too large"));
    // An empty folder shows that the unfinished part file is gone too.
    EXPECT_EQ(std::distance(fs::directory_iterator(cache), {}), 0);
}

TEST_F(MediaCache, FindsOnlyRegularFiles) {
    Put("0_file.png");
    folder.Write("cache/0_folder.png/x", "");
    // The link leads to an existing regular file, so a check that follows links would wrongly
    // accept it.
    fs::create_symlink(folder.Write("outside.png", "secret"), cache / "0_link.png");

    EXPECT_EQ(PromotCache::CheckCachesDirFileExitPath("0_file.png"), (cache / "0_file.png").string());
    for (const char* name : {"0_folder.png", "0_link.png", "0_missing.png"}) {
        // Starts as true, so the call itself has to lower it.
        bool found = true;
        EXPECT_EQ(PromotCache::CheckCachesDirFileExit(name, found), "") << name;
        EXPECT_FALSE(found) << name;
    }

    // Even with overwriting allowed, a link is refused, and the file behind it keeps its bytes.
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_link.png", Bytes("x"), true), "");
    EXPECT_TRUE(TakeError("not a file"));
    EXPECT_EQ(Read(folder.path / "outside.png"), "secret");
}

TEST_F(MediaCache, DeletesOneBadFileByItsName) {
    Put("0_bad.png");
    Put("0_good.png");
    PromotCache::DeleteCachedFile("0_bad.png");
    PromotCache::DeleteCachedFile("0_/../outside.png");
    EXPECT_FALSE(fs::exists(cache / "0_bad.png"));
    EXPECT_TRUE(fs::exists(cache / "0_good.png"));
}

TEST_F(MediaCache, FallsBackToTheLastFolderWhenNoneCanBeMade) {
    // A regular file named "blocker" makes every folder below it impossible to create, both the
    // cache folder and its cachePromot subfolder.
    folder.Write("blocker", "");
    platform::DesktopOs::Get().cacheFolder = folder.path / "blocker/cache";

    EXPECT_EQ(PromotCache::CachesDir(), (folder.path / "blocker/cache/").string());
    const std::string first =
        fmt::format("CacheFolder:({}). CreateDirectory Access Denied!", (folder.path / "blocker/cache/").string());
    EXPECT_TRUE(TakeError(first));
    // TakeError removes the error it finds, so a second match would mean that the folder was tried
    // twice.
    EXPECT_FALSE(TakeError(first)) << "the first folder is the last too, and is tried once";
    EXPECT_TRUE(TakeError("cachePromot/). CreateDirectory Access Denied!"));
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_5.png", Bytes("x"), false), "");
    TakeError("SaveFileToCachesDir");
}

TEST_F(MediaCache, MovesToItsOwnSubfolderAfterAFailedRead) {
    // Settles on the main folder first, which gives the reset something to change from.
    PromotCache::CachesDir();
    PromotCache::ResetCacheToSelf();
    EXPECT_TRUE(TakeError("PromotCache.CachesDir, change from"));
    EXPECT_EQ(PromotCache::CachesDir(), (cache / "cachePromot/").string());
    EXPECT_TRUE(fs::is_directory(cache / "cachePromot"));
}

// Without a folder the paths are empty, not "/", so nothing can be written at the root of the
// disk.
TEST_F(MediaCache, WithoutACacheFolderKeepsNothing) {
    platform::DesktopOs::Get().cacheFolder.clear();
    EXPECT_EQ(PromotCache::CachesDir(), "");
    EXPECT_EQ(PromotCache::SelfCacheDir(), "");
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_5.png", Bytes("x"), false), "");
    PromotCache::ClaimCachesDirFiles(1, 1);
    EXPECT_EQ(Logged("no cache folder"), 1);
}

TEST_F(MediaCache, TrimsTheOldestOfItsOwnFilesOnly) {
    // Ages run from 11 hours for 4_0.mp4 down to 1 hour for 4_10.mp4. With the part file of 20
    // hours that makes 12 videos, so a limit of 10 removes the part file and 4_0.mp4, while
    // 4_1.mp4 stays.
    for (int video = 0; video < 11; ++video)
        Put(fmt::format("4_{}.mp4", video), 11 - video);
    Put("4_10.mp4.part", 20);
    for (const char* image : {"0_a.png", "1_b.png", "102_c.mp4"})
        Put(image, 30);
    // These are the oldest files, so they would go first if they counted. Each just misses the
    // cache's naming: "40_x" lacks the "_" after the 4, "0_" has nothing behind it, and "0_a
    // b.png" has a blank.
    const char* foreign[] = {"40_x", "notes.txt", "7_x.png", "0_", "0_a b.png"};
    for (const char* name : foreign)
        Put(name, 100);
    // A folder and a link do not count either, despite their matching prefix: the image count
    // below stays at 3.
    folder.Write("cache/0_folder/x", "");
    fs::create_symlink(folder.Write("outside.png", ""), cache / "0_link.png");

    PromotCache::ClaimCachesDirFiles(10, 2);

    EXPECT_EQ(Logged("Video Count:12 maxVideoCount:10"), 1);
    EXPECT_EQ(Logged("Image Count:3 maxImageCount:2"), 1);
    EXPECT_EQ(Logged("Delete Cache File4_10.mp4.part -> "), 1);
    EXPECT_FALSE(fs::exists(cache / "4_10.mp4.part"));
    EXPECT_FALSE(fs::exists(cache / "4_0.mp4"));
    EXPECT_TRUE(fs::exists(cache / "4_1.mp4"));
    // The three images were given the same age, so which one goes is left open and only the number
    // of survivors is checked. The prefix decides the group, which is why 102_c.mp4 counts as an
    // image.
    EXPECT_EQ(fs::exists(cache / "0_a.png") + fs::exists(cache / "1_b.png") + fs::exists(cache / "102_c.mp4"), 2);
    for (const char* name : foreign)
        EXPECT_TRUE(fs::exists(cache / name)) << name;
    EXPECT_TRUE(fs::exists(cache / "0_folder/x"));
    EXPECT_TRUE(fs::is_symlink(cache / "0_link.png"));
    EXPECT_TRUE(fs::exists(folder.path / "outside.png"));
}

// Ten videos at a limit of 10 are not too many, and a limit of 0 means no limit, so the single
// image stays. All 11 files are left.
TEST_F(MediaCache, TrimsNothingAtOrBelowTheLimitOrWithoutOne) {
    for (int video = 0; video < 10; ++video)
        Put(fmt::format("4_{}.mp4", video), video);
    Put("0_a.png");
    PromotCache::ClaimCachesDirFiles(10, 0);
    PromotCache::ClaimCachesDirFiles(0, 0);
    EXPECT_EQ(Logged("Delete Cache File"), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(cache), {}), 11);
}

} // namespace
