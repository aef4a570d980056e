#pragma once

#include "engine/render/texture.h"
#include "engine/scene/reflection/describe.h"

#include <memory>
#include <string>

namespace MobileScreenshot {

class MobileScreenshotManager;

/// One screenshot file during the run, and its picture once it has been taken or read. Nothing of it is stored.
class ScreenshotData final {
public:
    /// The picture in memory, top row first; none until captured or read.
    std::shared_ptr<const engine::Image> tex;
    /// Made from `tex` for the gallery; none until first needed.
    engine::Asset<engine::Texture> sprite;
    /// The file; empty for an empty record.
    std::string path;

    ScreenshotData() = default;
    explicit ScreenshotData(std::string path) : path(std::move(path)) {}

    /// The one shared record without a path.
    static const std::shared_ptr<ScreenshotData>& Empty();

    /// The UI picture of the file, read when it is not in memory; none when there is no such file or it does not
    /// decode.
    engine::Asset<engine::Texture> Load(const MobileScreenshotManager& manager);
    /// The picture of a file at its own size; none when it cannot be read or decoded. The size is only a hint.
    static std::shared_ptr<const engine::Image> LoadTextureByIO(const std::string& path, engine::Vec2 size);
    /// Lets go of the pictures; a later Load reads the file again.
    void Dispose();

    /// True for no record and for one without a path.
    static bool IsNullOrEmpty(const std::shared_ptr<ScreenshotData>& record);
    /// The path after its last separator.
    std::string shotFileName() const;

    /// Records stand for the same file when their paths are equal.
    bool Equals(const ScreenshotData* other) const;
    /// By identity: two records of one file hash apart.
    size_t GetHashCode() const;
    /// The same record, both none, or records of the same file.
    static bool op_Equality(const std::shared_ptr<ScreenshotData>& a, const std::shared_ptr<ScreenshotData>& b);
    static bool op_Inequality(const std::shared_ptr<ScreenshotData>& a, const std::shared_ptr<ScreenshotData>& b) {
        return !op_Equality(a, b);
    }

private:
    /// The picture that `sprite` was made from.
    std::weak_ptr<const engine::Image> spriteSource;

    DESCRIBE_RECORD(ScreenshotData, path, sprite)
};

using ScreenshotDataList = std::vector<std::shared_ptr<ScreenshotData>>;

} // namespace MobileScreenshot
