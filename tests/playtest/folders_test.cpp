/*
 * Checks that a playthrough given its own data folder keeps the media cache in that folder's
 * `cache` subfolder.
 */
#include "platform/os/os_services.h"
#include "playtest/playthrough.h"
#include "support/folders.h"

#include <gmock/gmock.h>

namespace {

TEST(ScriptedFolders, TheMediaCacheLiesInTheDataFolder) {
    const TemporaryFolder data;
    playtest::Playthrough play({.data = data.path});
    play.Open();
    EXPECT_EQ(platform::Os().CacheFolder(), data.path / "cache");
    play.Finish();
}

} // namespace
