/*
 * Exercises the loader that brings one media file from the cache or the web into memory.
 * GetDownloadRequest() picks the cached file's address if there is one and the record's web
 * address otherwise; the caller fetches the bytes and hands them to SetData(), which checks them,
 * sets the state and saves them. If DroppedCachedFile() is true after that, the cached copy was
 * bad and the caller has to ask and fetch once more. GetSprite() and GetFilePath() give results
 * only after the bytes are in. The MediaLoader tests play the caller by hand, while the
 * MediaDownload tests use the real web client against a local server.
 */
#include "promotion/cache/promot_resource_info_loader.h"

#include "platform/crypto/digests.h"
#include "platform/os/desktop_os.h"
#include "promotion/cache/promot_cache.h"
#include "promotion/protocol/promot_game_records.h"
#include "support/engine_test.h"
#include "support/web_server.h"

#include <atomic>
#include <fstream>

using namespace PromotSystem;
using State = PromotResourceInfoLoaderState;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

PromotResponseResourceInfo Record(std::string id, std::string name, std::string md5 = "",
                                  PromotResourceType kind = PromotResourceType::InterstitialHouseAd) {
    PromotResponseResourceInfo record;
    record.resource_id = std::move(id);
    record.resource_type = kind;
    record.name = std::move(name);
    record.md5 = std::move(md5);
    record.url = "https://media.example.org/" + record.name.value_or("");
    return record;
}

/// Loaders over a media cache of their own.
class MediaLoader : public EngineTest {
public:
    MediaLoader() { platform::DesktopOs::Get().cacheFolder = cache; }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// A PNG file's bytes, of a picture of that size.
    std::vector<uint8_t> Png(engine::Pixels size) const {
        engine::Image image{size, std::vector<engine::PackedColor>(size.x * size.y, {10, 20, 30, 128})};
        // Written beside the cache folder, not into it, so it does not disturb the tests that
        // count cached files.
        const fs::path file = folder.path / "picture.png";
        image.WritePng(file);
        const std::string text = Read(file);
        return Bytes(text);
    }

    /// Runs a download as the queue does, giving the bytes that each request reads.
    void Download(PromotResourceInfoLoader& loader, const std::function<std::vector<uint8_t>(std::string)>& serve) {
        // Two rounds are enough: the first may read a cached copy, and if SetData drops that one,
        // the second goes to the web. Without a request the loader gets no bytes, which counts as
        // a failure.
        for (int request = 0; request < 2; ++request) {
            const std::optional<platform::HttpRequest> fetch = loader.GetDownloadRequest();
            loader.SetData(fetch ? serve(fetch->address) : std::vector<uint8_t>());
            if (!loader.DroppedCachedFile())
                return;
        }
    }

    void ClearCache() const {
        // CachesDir() makes the folder if needed, so this also works before anything was saved.
        for (const fs::directory_entry& entry : fs::directory_iterator(PromotCache::CachesDir()))
            fs::remove_all(entry.path());
    }

    const fs::path cache = folder.path / "cache";
};

// An empty digest means no check. Otherwise the text must match exactly in lower-case hex: the
// same digest in capitals fails, and so does one that lacks its first character.
TEST_F(MediaLoader, KeepsBytesThatMatchTheirDigest) {
    const std::vector<uint8_t> bytes = Bytes("picture");
    const std::string md5 = platform::Md5Hex(bytes);
    std::string upper = md5;
    std::ranges::transform(upper, upper.begin(), ::toupper);
    const struct {
        std::string md5;
        State state;
    } cases[] = {{"", State::Success}, {md5, State::Success}, {upper, State::Failed}, {md5.substr(1), State::Failed}};

    for (const auto& row : cases) {
        // All rows save under 1_77.png, so a file left by an earlier row would make a failed one
        // look as if it had been saved.
        ClearCache();
        PromotResourceInfoLoader loader(Record("77", "a.png", row.md5));
        loader.SetData(bytes);
        EXPECT_EQ(loader.state, row.state) << row.md5;
        EXPECT_EQ(fs::exists(cache / "1_77.png"), row.state == State::Success) << row.md5;
    }
    EXPECT_TRUE(TakeError("FileMD5:" + upper + ", current md5 " + md5));
    EXPECT_TRUE(TakeError("FileMD5:" + md5.substr(1) + ", current md5 " + md5));
    EXPECT_TRUE(TakeError("Error Data File MD5(77,InterstitialHouseAd,https://media.example.org/a.png)"));
}

// The name is the kind's number, "_", the id and the extension from the last dot on, so
// "clip.x.mov" with id "clip" gives 102_clip.mov. A name without a dot is appended whole, as in
// 0_5icon, and without an id the name itself is used, as in 4_v.mp4. An empty or absent name gives
// no cache file, yet the load succeeds from memory.
TEST_F(MediaLoader, NamesItsCachedFileByKindAndId) {
    using enum PromotResourceType;
    const struct {
        PromotResourceType kind;
        Nullable<std::string> id, name;
        // An empty file means that nothing may be cached. The id of 127 digits belongs here
        // because prefix and extension bring it to 133 characters. The id with the control
        // character is split into two literals, since "\x01b" would be read as a single escape.
        std::string file;
    } cases[] = {
        {InterstitialHouseAd, "77", "a.png", "1_77.png"},
        {Icon, "5", "icon", "0_5icon"},
        {ShortVideo, std::nullopt, "v.mp4", "4_v.mp4"},
        {BroadcastVideo, "clip", "clip.x.mov", "102_clip.mov"},
        {Icon, "5", "", ""},
        {Icon, "5", std::nullopt, ""},
        {Icon, "/../../escape", "e.png", ""},
        {Icon, "..", "e.png", ""},
        {Icon, std::string("a\0b", 3), "e.png", ""},
        {Icon,
         "a\x01"
         "b",
         "e.png", ""},
        {Icon, std::string(127, '7'), "e.png", ""},
    };
    for (const auto& row : cases) {
        ClearCache();
        PromotResponseResourceInfo record = Record("", "", "", row.kind);
        // Record() takes plain strings, so an absent id or name can only be set afterwards.
        record.resource_id = row.id;
        record.name = row.name;
        PromotResourceInfoLoader loader(record);
        loader.SetData(Bytes("media"));

        EXPECT_EQ(loader.state, State::Success) << row.file;
        EXPECT_EQ(loader.GetFilePath(), row.file.empty() ? "" : (cache / row.file).string()) << row.file;
        // Counts recursively, so a file that ended up in a subfolder would be noticed too.
        const auto files = std::distance(fs::recursive_directory_iterator(cache), {});
        EXPECT_EQ(files, row.file.empty() ? 0 : 1) << row.file;
    }
    // The five unsafe ids log one line each; the two records without a usable name log none.
    EXPECT_EQ(Logged("PromotCache. unsafe cache file name ("), 5);
}

// No bytes at all is a failure even for a record without a digest. ToString() has a text of its
// own for a loader that was never given a record.
TEST_F(MediaLoader, FailsOnNoBytes) {
    PromotResourceInfoLoader loader(Record("77", "a.png"));
    loader.SetData({});
    EXPECT_EQ(loader.state, State::Failed);
    EXPECT_EQ(loader.ToString(), "(77,Failed)");
    EXPECT_EQ(PromotResourceInfoLoader().ToString(), "(Null Resource Info,None)");
}

TEST_F(MediaLoader, ReadsTheCachedFileBeforeTheNetwork) {
    PromotCache::SaveFileToCachesDir("1_77.png", Bytes("cached"), false);
    PromotResourceInfoLoader loader(Record("77", "a.png"));

    const std::optional<platform::HttpRequest> request = loader.GetDownloadRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->address, platform::FileAddress(cache / "1_77.png"));
    // File addresses are allowed only for the cached copy. The request for the server's address,
    // checked below, permits web schemes alone.
    EXPECT_EQ(request->schemes, platform::HttpRequest::Schemes::WebAndFiles);
    EXPECT_TRUE(loader.ReadsCachedFile());

    // The source is chosen anew on each call, so once the file is gone the same loader turns to
    // the web and ReadsCachedFile() is false again.
    fs::remove(cache / "1_77.png");
    EXPECT_EQ(loader.GetDownloadRequest()->address, "https://media.example.org/a.png");
    EXPECT_EQ(loader.GetDownloadRequest()->schemes, platform::HttpRequest::Schemes::Web);
    EXPECT_FALSE(loader.ReadsCachedFile());
}

TEST_F(MediaLoader, FetchesOnlyWebAddressesFromTheServer) {
    const struct {
        std::string address;
        bool fetched;
    } cases[] = {
        {"https://media.example.org/a.png", true},
        {"HTTP://media.example.org/a.png", true},
        {"file:///etc/passwd", false},
        {"ftp://media.example.org/a.png", false},
        {"//media.example.org/a.png", false},
        {"httpx://a", false},
        {"", false},
        {" https://media.example.org/a.png", false},
    };
    for (const auto& row : cases) {
        PromotResponseResourceInfo record = Record("77", "a.png");
        record.url = row.address;
        PromotResourceInfoLoader loader(record);
        const std::optional<platform::HttpRequest> request = loader.GetDownloadRequest();
        EXPECT_EQ(request.has_value(), row.fetched) << row.address;
        if (request) {
            EXPECT_EQ(request->address, row.address);
        }
    }
}

TEST_F(MediaLoader, FetchesAgainACachedFileThatFailsItsDigest) {
    const std::vector<uint8_t> fresh = Bytes("fresh");
    // This copy cannot match the digest of "fresh". SetData has to drop it, and the second request
    // must then go to the server.
    PromotCache::SaveFileToCachesDir("1_77.png", Bytes("broken"), false);
    PromotResourceInfoLoader loader(Record("77", "a.png", platform::Md5Hex(fresh)));

    std::vector<std::string> asked;
    Download(loader, [&](std::string address) {
        asked.push_back(address);
        return address.starts_with("file:") ? Bytes(Read(cache / "1_77.png")) : fresh;
    });

    // Pins both the order and the number of requests: the file once, then the web once.
    EXPECT_EQ(asked,
              (std::vector<std::string>{platform::FileAddress(cache / "1_77.png"), "https://media.example.org/a.png"}));
    EXPECT_EQ(loader.state, State::Success);
    EXPECT_EQ(Read(cache / "1_77.png"), "fresh");
    EXPECT_TRUE(TakeError("Error Data File MD5"));
    EXPECT_TRUE(TakeError("FileMD5:"));
}

TEST_F(MediaLoader, FetchesAgainAnEmptyCachedFile) {
    const std::vector<uint8_t> fresh = Bytes("fresh");
    // The temporary stream creates an empty file and closes it at the end of the statement. It
    // would not create the folder, which CachesDir() does.
    std::ofstream(fs::path(PromotCache::CachesDir()) / "1_77.png");
    PromotResourceInfoLoader loader(Record("77", "a.png", platform::Md5Hex(fresh)));

    std::vector<std::string> asked;
    Download(loader, [&](std::string address) {
        asked.push_back(address);
        return address.starts_with("file:") ? std::vector<uint8_t>() : fresh;
    });

    EXPECT_EQ(asked,
              (std::vector<std::string>{platform::FileAddress(cache / "1_77.png"), "https://media.example.org/a.png"}));
    EXPECT_EQ(loader.state, State::Success);
    EXPECT_EQ(Read(cache / "1_77.png"), "fresh");
    // An empty copy is reported as empty, not as a digest mismatch, but leads to the same second
    // fetch.
    EXPECT_TRUE(TakeError("Error Data File Empty"));
}

// A wrong copy in a folder that keeps it, such as a read-only one, is read once and then no more: the bytes come from
// the server and are written over it.
TEST_F(MediaLoader, ReadsAWrongCachedFileThatCannotBeRemovedOnlyOnce) {
    const std::vector<uint8_t> fresh = Bytes("fresh");
    PromotResourceInfoLoader loader(Record("77", "a.mp4", platform::Md5Hex(fresh), PromotResourceType::ShortVideo));
    PromotCache::SaveFileToCachesDir(loader.resourceInfo->GetCacheFileName(), Bytes("broken"), false);
    const std::string copy = loader.GetCachesDirFilePath();

    EXPECT_EQ(loader.GetDownloadRequest()->address, platform::FileAddress(copy));
    loader.SetData(Bytes(Read(copy)));
    // Puts the copy back after SetData has dealt with it, to act as a folder that would not let it
    // go.
    std::ofstream(copy, std::ios::binary) << "broken";
    EXPECT_TRUE(loader.DroppedCachedFile());

    // The copy exists again, yet the loader asks the server. Choosing by the file's existence
    // alone would read the wrong copy over and over.
    EXPECT_EQ(loader.GetDownloadRequest()->address, "https://media.example.org/a.mp4");
    loader.SetData(fresh);
    EXPECT_EQ(loader.state, State::Success);
    // Saving normally keeps an existing file; here the fresh bytes have to replace it, or the next
    // run would find "broken" again.
    EXPECT_EQ(Read(copy), "fresh");
    EXPECT_EQ(loader.GetFilePath(), copy);
    EXPECT_TRUE(TakeError("Error Data File MD5"));
    EXPECT_TRUE(TakeError("FileMD5:"));
}

TEST_F(MediaLoader, KeepsAFileWhoseDownloadFailsItsDigest) {
    folder.Write("cache/1_78.png", "other");
    PromotResourceInfoLoader loader(Record("77", "a.png", platform::Md5Hex(Bytes("good"))));
    // With no 1_77.png in the cache this picks the web address, so the bad bytes below count as
    // the server's.
    loader.GetDownloadRequest();
    loader.SetData(Bytes("bad"));
    // No cached copy was involved, so there is nothing to drop and the caller is not told to fetch
    // again. The neighbouring 1_78.png must stay untouched.
    EXPECT_FALSE(loader.DroppedCachedFile());
    EXPECT_FALSE(fs::exists(cache / "1_77.png"));
    EXPECT_TRUE(fs::exists(cache / "1_78.png"));
    TakeError("MD5");
}

TEST_F(MediaLoader, ServesAnUnsafeNamesPictureFromMemoryOnly) {
    // The folder "0_" has to exist for "0_/../../escape.png" to resolve at all; otherwise a write
    // would fail whether or not the name was checked.
    folder.Write("cache/0_/x", "");
    PromotResourceInfoLoader loader(Record("/../../escape", "e.png", "", PromotResourceType::Icon));

    EXPECT_EQ(loader.GetDownloadRequest()->address, "https://media.example.org/e.png");
    loader.SetData(Png({3, 2}));
    // The load still succeeds: the sprite is made from the bytes in memory, and only the file path
    // stays empty.
    EXPECT_EQ(loader.state, State::Success);
    ASSERT_TRUE(loader.GetSprite());
    EXPECT_EQ(loader.GetSprite()->Size(), engine::Pixels(3, 2));
    EXPECT_EQ(loader.GetFilePath(), "");

    EXPECT_EQ(Logged("PromotCache. unsafe cache file name (0_/../../escape.png)"), 1);
    EXPECT_FALSE(fs::exists(folder.path.parent_path() / "escape.png"));
    EXPECT_FALSE(fs::exists(cache / "escape.png"));
    // The two entries are the folder "0_" and the file x that were put there above.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(cache), {}), 2);
}

TEST_F(MediaLoader, MakesAPictureOnceItsBytesAreIn) {
    PromotResourceInfoLoader loader(Record("77", "a.png"));
    EXPECT_EQ(loader.GetSprite(), nullptr);
    EXPECT_EQ(loader.GetFilePath(), "");

    loader.SetData(Png({5, 4}));
    const engine::Asset<engine::Texture> sprite = loader.GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Size(), engine::Pixels(5, 4));
    // The second call returns the same texture, so the bytes are not decoded again.
    EXPECT_EQ(loader.GetSprite(), sprite);
    EXPECT_EQ(loader.GetFilePath(), (cache / "1_77.png").string());
}

// The record has no digest, so the bad bytes pass as a success and are found out only when
// GetSprite() decodes them. It then turns the state to Failed and removes the file, so that the
// next request goes to the web.
TEST_F(MediaLoader, DropsACachedPictureThatCannotBeDecoded) {
    folder.Write("cache/1_77.png", "no picture");
    PromotResourceInfoLoader loader(Record("77", "a.png"));
    Download(loader, [&](std::string) { return Bytes(Read(cache / "1_77.png")); });
    ASSERT_EQ(loader.state, State::Success);

    EXPECT_EQ(loader.GetSprite(), nullptr);
    EXPECT_EQ(loader.state, State::Failed);
    EXPECT_FALSE(fs::exists(cache / "1_77.png"));
    EXPECT_TRUE(TakeError("https://media.example.org/a.pngexcept :"));
}

// The path carries the record's id, not its name: "v.mp4" with id "9" is kept as 4_9.mp4.
TEST_F(MediaLoader, GivesAVideoItsCachedFile) {
    PromotResourceInfoLoader loader(Record("9", "v.mp4", "", PromotResourceType::ShortVideo));
    loader.SetData(Bytes("video"));
    EXPECT_EQ(loader.GetFilePath(), (cache / "4_9.mp4").string());
}

TEST_F(MediaLoader, StartsAgainWithANewRecord) {
    PromotResourceInfoLoader loader(Record("77", "a.png"));
    loader.SetData(Png({2, 2}));
    loader.GetSprite();
    // The id stays the same, so the state and the picture must be dropped because the record was
    // replaced, not because the id changed.
    loader.ResetInfo(Record("77", "b.jpg", "0123"));
    EXPECT_EQ(loader.state, State::None);
    EXPECT_EQ(loader.GetSprite(), nullptr);
    EXPECT_EQ(loader.resourceInfo->md5, "0123");
}

TEST_F(MediaLoader, QueuesKnowEachLoaderByItselfAndKindsByResourceId) {
    const auto picture =
        std::make_shared<PromotResourceInfoLoader>(Record("pic", "pic.png", "", PromotResourceType::BroadcastImage));
    const auto video =
        std::make_shared<PromotResourceInfoLoader>(Record("pic", "pic.mp4", "", PromotResourceType::BroadcastVideo));
    PromotResourceInfoLoaders queue;
    // Adding compares the loaders themselves: both share the id "pic" and both are taken, while
    // the second attempt to add picture changes nothing.
    PromotResourceInfoLoader::AddWithCheck(queue, picture);
    PromotResourceInfoLoader::AddWithCheck(queue, video);
    PromotResourceInfoLoader::AddWithCheck(queue, picture);
    EXPECT_EQ(queue, (PromotResourceInfoLoaders{picture, video}));
    // IndexOf compares the resource id alone. This record differs from the queued ones in name and
    // kind and still finds the first of them.
    EXPECT_EQ(PromotResourceInfoLoader::IndexOf(queue, Record("pic", "other.png")), 0);

    EXPECT_TRUE(PromotResourceInfoLoader::RemoveWithCheck(queue, video.get()));
    EXPECT_FALSE(PromotResourceInfoLoader::RemoveWithCheck(queue, video.get()));
    EXPECT_TRUE(PromotResourceInfoLoader::Contains(queue, picture.get()));

    std::vector<PromotResourceInfoLoaderArray> items;
    // GetLoaders adds an entry for a kind that has none and returns that entry's own list, so
    // push_back lands in items. Use the result at once, since a later call may grow the vector.
    PromotResourceInfoLoaderArray::GetLoaders(items, PromotResourceType::Icon).push_back(picture);
    EXPECT_EQ(PromotResourceInfoLoaderArray::GetLoaders(items, PromotResourceType::ShortVideo).size(), 0u);
    EXPECT_EQ(PromotResourceInfoLoaderArray::GetLoaders(items, PromotResourceType::Icon).size(), 1u);
    // Merely asking for ShortVideo added an empty entry, hence two; asking for Icon again added
    // none.
    EXPECT_EQ(items.size(), 2u);
}

/// Loaders that download through the game's own web client, from a web server on this machine.
class MediaDownload : public MediaLoader {
public:
    MediaDownload() {
        // Replaces the folder set by the base class, so cache does not point to it in these tests.
        // The blank and the "#" check that file addresses are escaped: unescaped, "#" would cut
        // the path off as a fragment.
        platform::DesktopOs::Get().cacheFolder = folder.path / "my cache #1";
        server.Routes().Get("/media/a.png", [this](const httplib::Request&, httplib::Response& answer) {
            ++served;
            answer.set_content("picture", "image/png");
        });
        server.Routes().Get("/media/moved", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_redirect("file:///etc/hostname");
        });
        server.Start();
    }
    /// The run's web client goes first, and with it the connection that would keep the server waiting.
    ~MediaDownload() override { engine.reset(); }

    /// Fetches the loader's media as the queue does.
    void Download(PromotResourceInfoLoader& loader) {
        const std::optional<platform::HttpRequest> request = loader.GetDownloadRequest();
        // A failed ASSERT leaves only this function; the calling test goes on with its own checks.
        ASSERT_TRUE(request);
        platform::HttpClient& client = platform::HttpClient::Get();
        platform::HttpTransfer transfer = client.Send(*request);
        // The transfer moves on only while the client is pumped. The bounded loop makes a stuck
        // transfer fail the test instead of hanging it.
        for (int wait = 0; wait < 1000 && !transfer.IsDone(); ++wait) {
            client.AwaitActivity(10);
            client.Pump();
        }
        ASSERT_TRUE(transfer.IsDone());
        const platform::HttpResult& result = transfer.Result();
        // A transfer error becomes empty bytes, which SetData turns into the Failed state.
        loader.SetData(result.error.empty() ? result.body : std::vector<uint8_t>());
    }

    PromotResponseResourceInfo Served(std::string path) const {
        // Whatever the path, id and name are the same, so the media of each address would be
        // cached as 1_77.png.
        PromotResponseResourceInfo record = Record("77", "a.png");
        record.url = server.Address(path);
        return record;
    }

    TestWebServer server;
    // Atomic because the server's handler counts on a thread of its own while the test reads the
    // value.
    std::atomic<int> served = 0;
};

TEST_F(MediaDownload, ReadsTheCachedCopyInALaterRun) {
    PromotResourceInfoLoader first(Served("/media/a.png"));
    Download(first);
    EXPECT_EQ(first.state, State::Success);
    EXPECT_FALSE(first.ReadsCachedFile());
    EXPECT_EQ(Read(folder.path / "my cache #1/1_77.png"), "picture");

    // A second loader stands in for the later run; it shares nothing with the first but the file
    // on disk.
    PromotResourceInfoLoader later(Served("/media/a.png"));
    Download(later);
    EXPECT_EQ(later.state, State::Success);
    EXPECT_TRUE(later.ReadsCachedFile());
    // Still one request at the server, so the second load came from the cache alone.
    EXPECT_EQ(served, 1);
}

// The web request permits web schemes only, so the redirect to a file address ends in an error.
// The loader then gets empty bytes, fails and leaves nothing in the cache.
TEST_F(MediaDownload, FollowsNoRedirectToAFile) {
    PromotResourceInfoLoader loader(Served("/media/moved"));
    Download(loader);
    EXPECT_EQ(loader.state, State::Failed);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path / "my cache #1"), {}), 0);
}

} // namespace
