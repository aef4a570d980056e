/*
 * Reads a record's picture from its file when it is asked for and keeps it in two forms, the
 * decoded pixels and the texture made from them. Load reuses what is still there, and Dispose
 * drops both but leaves the path, so a later Load reads the file again. Records count as equal
 * when their paths are.
 */
#include "services/screenshots/screenshot_data.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "platform/media/pictures.h"
#include "services/screenshots/mobile_screenshot_manager.h"

#include <fstream>
#include <iterator>
#include <set>

namespace MobileScreenshot {

using namespace engine;

namespace {

/// The files whose fault has been logged: the gallery reads them again as it turns, and says so once a run.
PerRun<std::set<std::string>> unreadableFiles;

template <class... Arguments>
void WarnOnce(const std::string& path, fmt::format_string<Arguments...> text, Arguments&&... arguments) {
    // Both kinds of fault share the set, so a path is logged once whichever comes first.
    if (unreadableFiles->insert(path).second)
        LogWarning(text, std::forward<Arguments>(arguments)...);
}

} // namespace

const std::shared_ptr<ScreenshotData>& ScreenshotData::Empty() {
    // One record shared by all callers, so it must stay unchanged; being static, it can be
    // returned by reference.
    static const auto empty = std::make_shared<ScreenshotData>();
    return empty;
}

Asset<Texture> ScreenshotData::Load(const MobileScreenshotManager& manager) {
    // The texture is good only while it was made from the pixels now held; when those are
    // replaced, it is built anew.
    if (sprite && tex && spriteSource.lock() == tex)
        return sprite;

    std::error_code ignored;
    if (path.empty() || !std::filesystem::exists(path, ignored))
        return nullptr;

    if (!tex)
        tex = LoadTextureByIO(path, manager.screenshotTargetSize);
    if (!tex)
        return sprite;

    sprite = Texture::Blank(tex->size);
    sprite->Write({0, 0}, tex->size,
                  {reinterpret_cast<const uint8_t*>(tex->pixels.data()), tex->pixels.size() * sizeof(PackedColor)});
    spriteSource = tex;
    return sprite;
}

std::shared_ptr<const Image> ScreenshotData::LoadTextureByIO(const std::string& path, Vec2) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The iterators read from the buffer and leave the stream's state alone, so this catches a
    // file that did not open; an empty one goes on to the decoder.
    if (!file) {
        WarnOnce(path, "The screenshot {} cannot be read", path);
        return nullptr;
    }

    std::string error;
    std::optional<Image> picture = platform::DecodePicture(bytes, error);
    if (!picture) {
        WarnOnce(path, "The screenshot {} shows nothing: {}", path, error);
        return nullptr;
    }
    return std::make_shared<const Image>(std::move(*picture));
}

void ScreenshotData::Dispose() {
    sprite = nullptr;
    tex = nullptr;
    spriteSource.reset();
}

bool ScreenshotData::IsNullOrEmpty(const std::shared_ptr<ScreenshotData>& record) {
    return !record || record->path.empty();
}

std::string ScreenshotData::shotFileName() const {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

bool ScreenshotData::Equals(const ScreenshotData* other) const {
    return other && other->path == path;
}

size_t ScreenshotData::GetHashCode() const {
    return std::hash<const ScreenshotData*>()(this);
}

bool ScreenshotData::op_Equality(const std::shared_ptr<ScreenshotData>& a, const std::shared_ptr<ScreenshotData>& b) {
    // Two null pointers are equal here, while a null and a record are not.
    if (a == b)
        return true;
    return a && b && a->Equals(b.get());
}

} // namespace MobileScreenshot
