/*
 * Checks how long a cache keeps the uploaded copy of a resource. Each copy is a running number, so
 * a repeated number shows that the copy was kept and a new one that it had been dropped and made
 * again. BeginFrame drives the clean-up: its first argument announces a new scene, its second a
 * hidden view. What was drawn between two such calls counts as used in that frame.
 */
#include "engine/render/gl/upload_cache.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Picture : Resource {};

// The path marks the picture as one that can be read again, which decides whether its copy may be
// dropped at a change of scene.
Asset<Picture> FromFile(std::string_view path) {
    auto picture = std::make_shared<Picture>();
    picture->path = path;
    return picture;
}

/// Numbers the copies in the order that they are made.
struct Copies {
    int Draw(const Asset<Picture>& picture) {
        return cache.Get(picture, [&](const Picture&) { return ++made; });
    }

    UploadCache<Picture, int> cache;
    int made = 0;
};

} // namespace

TEST(UploadCache, KeepsOnlyWhatANewSceneDrawsInItsFirstFrame) {
    const Asset<Picture> town = FromFile("town");
    const Asset<Picture> title = FromFile("title");
    const Asset<Picture> written = std::make_shared<Picture>(); // made at run time, so it cannot be read again
    Copies copies;
    copies.cache.BeginFrame(false);
    for (const Asset<Picture>& picture : {town, title, written})
        copies.Draw(picture);

    // In the first frame of the new scene only town is drawn. The next BeginFrame then drops
    // title, while written stays because it has no path to be read from.
    copies.cache.BeginFrame(true);
    EXPECT_EQ(copies.Draw(town), 1);
    copies.cache.BeginFrame(false);
    EXPECT_EQ(copies.Draw(town), 1);
    EXPECT_EQ(copies.Draw(written), 3);
    // Town, title and written had taken 1, 2 and 3, so 4 means a fresh copy.
    EXPECT_EQ(copies.Draw(title), 4) << "read again";
}

TEST(UploadCache, LetsGoOfWhatHasLongBeenOutOfSight) {
    constexpr int framesOfTenSeconds = 600;

    const Asset<Picture> sign = FromFile("sign");
    Copies copies;
    copies.cache.BeginFrame(false);
    copies.Draw(sign);
    for (int frame = 0; frame < framesOfTenSeconds; ++frame)
        copies.cache.BeginFrame(false);
    // The picture itself is still alive here; its copy goes merely because nothing drew it for 600
    // frames.
    EXPECT_EQ(copies.Draw(sign), 2);
}

TEST(UploadCache, KeepsWhatAHiddenViewDrewUntilItShowsAgain) {
    constexpr int framesOfTenSeconds = 600;

    const Asset<Picture> town = FromFile("town");
    Copies copies;
    copies.cache.BeginFrame(false);
    copies.Draw(town);
    // Frames of a hidden view must not count as time out of sight, or everything would have to be
    // uploaded again when it shows.
    for (int frame = 0; frame < framesOfTenSeconds; ++frame)
        copies.cache.BeginFrame(false, true);
    copies.cache.BeginFrame(false);
    EXPECT_EQ(copies.Draw(town), 1) << "shown again as it was";

    for (int frame = 0; frame < framesOfTenSeconds; ++frame)
        copies.cache.BeginFrame(false);
    EXPECT_EQ(copies.Draw(town), 2) << "then out of sight for long";
}

TEST(UploadCache, LetsGoOfWhatHasGoneWhileTheViewIsHidden) {
    constexpr int framesOfASecond = 60;

    UploadCache<Picture, std::shared_ptr<int>> cache;
    Asset<Picture> written = std::make_shared<Picture>();
    cache.BeginFrame(false, true);
    // Only the cache owns the copy, so the weak pointer expires exactly when the cache lets go of
    // it.
    const std::weak_ptr<int> copy = cache.Get(written, [](const Picture&) { return std::make_shared<int>(); });
    // This destroys the picture, provided that the cache holds no owning reference to it. Its copy
    // must then go even though the view stays hidden.
    written.reset();
    for (int frame = 0; frame < framesOfASecond; ++frame)
        cache.BeginFrame(false, true);
    EXPECT_TRUE(copy.expired());
}
