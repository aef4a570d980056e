/*
 * Shows a running clock and the application's folders, and copies a list of files from the
 * streaming assets into the cache folder. The copy is a task spread over frames: WriteItemToCache
 * reads one file at a time through the HTTP client and hands its bytes to CacheOne, which writes
 * them. Progress and failures alike are reported through AsppendInfo, on the info label or,
 * without one, in the error log.
 */
#include "devtools/testpanels/log_application_path.h"

#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/label.h"
#include "foundation/sceneflow/scene_loading.h"
#include "platform/net/http_client.h"
#include "platform/os/folders.h"
#include "platform/os/os_services.h"
#include "promotion/cache/promot_cache.h"
#include "services/links/exit_game.h"
#include "services/log_words.h"

using namespace engine;

namespace {

std::string StreamingAssetsPath() {
    return platform::Os().StreamingAssetsFolder().string();
}

} // namespace

std::string LogApplicationPath::CachesDir() {
    return PromotSystem::PromotCache::CachesDir();
}

void LogApplicationPath::OnFrame() {
    if (!timeText)
        return;
    // The format is a field read at run time, so a mistake in it shows up only here, as an
    // exception. The plain time is shown instead, and the clock keeps running.
    try {
        timeText->SetText(fmt::format(fmt::runtime(timeFormat), RealTimeText()));
    } catch (const fmt::format_error&) {
        timeText->SetText(RealTimeText());
    }
}

void LogApplicationPath::AsppendInfo(std::string_view info) {
    const std::string line = fmt::format("{} ->Time  {}", info, RealTimeText());
    if (!infoText)
        LogError("{}", line);
    else
        infoText->SetText(infoText->Text() + "\n" + line);
}

void LogApplicationPath::LogApplicationPathInfo() {
    // Starts from an empty label, since AsppendInfo only ever adds to the text and a second report
    // would otherwise follow the first.
    if (infoText)
        infoText->SetText("");
    AsppendInfo("CachesDir:             \n  " + CachesDir());
    AsppendInfo("\ndataPath:           \n  " + platform::FindContentFolders().front().string());
    AsppendInfo("\ntemporaryCachePath: \n  " + platform::Os().CacheFolder().string());
    AsppendInfo("\npersistentDataPath: \n  " + platform::Os().DataFolder().string());
    AsppendInfo("\nstreamingAssetsPath:\n  " + StreamingAssetsPath());
}

void LogApplicationPath::TryToCacheItem() {
    StartTask(WriteItemToCache(ItemPaths));
}

// The names are taken by value because the task lives on after TryToCacheItem returns. It works on
// its own copy, so later changes to ItemPaths do not disturb the loop.
Task LogApplicationPath::WriteItemToCache(std::vector<std::string> names) {
    AsppendInfo(fmt::format("Start ToCache Item Count:{}", names.size()));
    for (const std::string& name : names) {
        AsppendInfo("WriteItemToCache:  " + name);
        // The game's own media are a plain folder, which the client reads by a file address.
        const std::string address = "file://" + StreamingAssetsPath() + "/" + name;
        AsppendInfo("WriteItemToCache:  " + address);

        platform::HttpTransfer transfer = platform::HttpClient::Get().Send(
            {.address = address, .schemes = platform::HttpRequest::Schemes::WebAndFiles});
        // Looks once per frame and yields in between, so that waiting for the file does not hold
        // up the frame.
        while (!transfer.IsDone())
            co_await EndOfFrame();

        const platform::HttpResult& result = transfer.Result();
        // A failed read is only logged, and the loop goes on with the next name.
        if (result.error.empty())
            CacheOne(name, result.body);
        else
            AsppendInfo("www.error:     " + result.error);
        co_await EndOfFrame();
    }
    // This is the number of files asked for, not written: three names with one failure still end
    // with 3.
    AsppendInfo(fmt::format("End ToCache Item Count:{}", names.size()));
    co_await EndOfFrame();
}

void LogApplicationPath::CacheOne(const std::string& name, const std::vector<uint8_t>& bytes) {
    // If the two folders are the same, each file would be written over its own source, so the
    // write is skipped.
    if (Contains(CachesDir(), StreamingAssetsPath())) {
        AsppendInfo("Ignore Same streamingAssetsPath:");
        return;
    }
    // An exception from the write becomes a log line here, so that one bad file does not end the
    // task for the rest.
    try {
        const std::string written = SaveFileToCachesDir(name, bytes);
        // An empty path is a failure, which must not read like a file written.
        AsppendInfo(written.empty() ? "Write ToCache File Error:" + name : "Write ToCache File :" + written);
    } catch (const std::exception& problem) {
        AsppendInfo(std::string("Write ToCache File Error:") + problem.what());
    }
}

std::string LogApplicationPath::SaveFileToCachesDir(std::string_view fileName, std::span<const uint8_t> bytes) {
    return PromotSystem::PromotCache::SaveFileToCachesDir(fileName, bytes, false);
}

void LogApplicationPath::OpenCacheFolder() {
    platform::Os().OpenFolder(CachesDir());
}

void LogApplicationPath::Reload() {
    // Loads the active scene again by its own name, so the button works in whichever scene holds
    // the panel.
    SceneLoading::LoadLevel(Scenes::ActiveName());
}

void LogApplicationPath::Quit() {
    ExitGame::QuitGame();
}
