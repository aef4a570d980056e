/*
 * Checks what the desktop offers in place of a phone's system services: opening addresses and
 * folders, language, player folders, installed apps and screen orientation. The calls go through
 * Os(), while DesktopOs::Get() gives the test the same service from behind, to set fixed answers
 * and to read what was recorded. A refused address or folder returns false, logs an error that
 * TakeError picks up, and adds nothing to the recorded addresses.
 */
#include "engine/input/input.h"
#include "platform/os/desktop_os.h"
#include "platform/os/folders.h"
#include "support/engine_test.h"

#include <fstream>

using namespace platform;
using namespace std::string_literals;

namespace {

using OsTest = EngineTest;

TEST_F(OsTest, OpensOnlyWebAndStoreAddresses) {
    // The scheme is compared without regard to case, and spaces or semicolons further on do no
    // harm.
    const std::vector<std::string> sound{"https://example.org/a b;c", "HTTP://example.org", "market://x", "Itms://x"};
    for (const std::string& address : sound)
        EXPECT_TRUE(Os().OpenAddress(address));

    // The scheme must match in full from the first character, so a leading space and "httpsx" both
    // fail. The s suffix keeps the zero byte inside its string. U+0085 is a control character
    // beyond ASCII, which a check for bytes below 32 would miss.
    for (const std::string& address : {""s, "file:///etc/passwd"s, "/bin/sh"s, "--help"s, " https://x"s, "httpsx://x"s,
                                       "mailto:a@example.org"s, "https://x\n"s, "https://x\0y"s, "https://x\u0085"s}) {
        EXPECT_FALSE(Os().OpenAddress(address)) << address;
        EXPECT_TRUE(TakeError("not opened"));
    }
    EXPECT_EQ(DesktopOs::Get().openedAddresses, sound);
}

TEST_F(OsTest, OpensMailAddressesOnlyWhenAskedFor) {
    EXPECT_TRUE(Os().OpenMailAddress("mailto:a@example.org"));
    EXPECT_TRUE(Os().OpenMailAddress("MailTo:b@example.org?subject=Hi there"));

    // A web address is refused here just as a mail address is refused by the general opener, so
    // neither of the two can stand in for the other.
    for (const std::string& address : {"file:///etc/passwd"s, "https://example.org"s, " mailto:a@example.org"s,
                                       "mailto:a@example.org\n--help"s, "mailto:a\0b"s}) {
        EXPECT_FALSE(Os().OpenMailAddress(address)) << address;
        EXPECT_TRUE(TakeError("not opened"));
    }
    EXPECT_THAT(DesktopOs::Get().openedAddresses,
                testing::ElementsAre("mailto:a@example.org", "MailTo:b@example.org?subject=Hi there"));
}

TEST_F(OsTest, OpensAFolderAsAnEncodedFileAddress) {
    const std::filesystem::path folder = testing::TempDir() + "/media cache/ü%#";
    // The folder has to exist, because a path that is not a folder is refused.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "clip.mp4") << "bytes";

    EXPECT_TRUE(Os().OpenFolder(folder));
    EXPECT_THAT(DesktopOs::Get().openedAddresses.back(), testing::EndsWith("/media%20cache/%C3%BC%25%23"));
    EXPECT_THAT(DesktopOs::Get().openedAddresses.back(), testing::StartsWith("file:///"));

    // A file, a path that does not exist and an empty path are all refused for the same reason.
    for (const std::filesystem::path& refused : {folder / "clip.mp4", folder / "missing", std::filesystem::path()}) {
        EXPECT_FALSE(Os().OpenFolder(refused)) << refused;
        EXPECT_TRUE(TakeError("is not opened: it is no folder."));
    }
    EXPECT_EQ(DesktopOs::Get().openedAddresses.size(), 1);
    // The general opener goes on refusing the folder's address.
    EXPECT_FALSE(Os().OpenAddress(OsServices::FolderAddress(folder)));
    EXPECT_TRUE(TakeError("no web or store address"));
}

TEST(PlayerFolders, FollowTheBaseDirectoriesWhereThoseAreAbsolute) {
    setenv("HOME", "/home/driver", true);
    setenv("XDG_DATA_HOME", "/srv/data", true);
    // A relative path counts as if the variable were not set, so the state folder falls back to
    // its default place under HOME.
    setenv("XDG_STATE_HOME", "relative", true);
    setenv("XDG_CACHE_HOME", "/srv/cache", true);

    EXPECT_EQ(PlayerFolders::OfUser().data, "/srv/data/kerbside");
    EXPECT_EQ(PlayerFolders::OfUser().state, "/home/driver/.local/state/kerbside");
    EXPECT_EQ(PlayerFolders::OfUser().cache, "/srv/cache/kerbside");

    // With the variable gone altogether, the cache falls back under HOME in the same way.
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(PlayerFolders::OfUser().cache, "/home/driver/.cache/kerbside");
}

TEST_F(OsTest, SpeaksTheFixedLanguageAndWritesNumbersAsItDoes) {
    DesktopOs& os = DesktopOs::Get();
    os.fixedLanguage = "German";
    os.fixedLocationZone = "AT";
    EXPECT_EQ(Os().Language(), "German");
    EXPECT_EQ(Os().LocationZone(), "AT");
    // German swaps the two signs: 1234.5 is written as 1.234,5.
    EXPECT_EQ(Os().Numbers().decimal, ',');
    EXPECT_EQ(Os().Numbers().group, '.');

    os.fixedLanguage = "English";
    os.fixedLocationZone = "";
    EXPECT_EQ(Os().LocationZone(), "");
    EXPECT_EQ(Os().Numbers().decimal, '.');
}

TEST_F(OsTest, LaunchesOnlyTheAppsThatAreInstalled) {
    EXPECT_FALSE(Os().HasLaunchEntry("org.example.ferry"));

    DesktopOs::Get().installedApps.insert("org.example.ferry");
    EXPECT_TRUE(Os().HasLaunchEntry("org.example.ferry"));
    // The whole name has to match; the beginning of an installed one is not enough.
    EXPECT_FALSE(Os().HasLaunchEntry("org.example"));
    EXPECT_FALSE(Os().HasLaunchEntry(""));
}

TEST_F(OsTest, TurnsWithTheWindowAndOnlyRecordsWhatItIsAsked) {
    // The orientation follows from the window's sides: taller than wide is portrait, and a square
    // counts as landscape.
    const std::pair<engine::Vec2, ScreenOrientation> cases[] = {
        {{1280, 720}, ScreenOrientation::LandscapeRight},
        {{720, 1280}, ScreenOrientation::Portrait},
        {{800, 800}, ScreenOrientation::LandscapeRight},
    };
    for (const auto& [size, orientation] : cases) {
        engine::Input::SetScreenSize(size);
        EXPECT_EQ(Os().GetScreenOrientation(), orientation) << size.x;
        // These are two separate enums compared by number, so their values have to stay in step.
        EXPECT_EQ(static_cast<int>(Os().GetDeviceOrientation()), static_cast<int>(orientation)) << size.x;
    }

    EXPECT_EQ(Os().GetAutoRotation(), (AutoRotation{false, false, true, true}));
    // Both requests are recorded, but only the auto rotation reads back as set. The screen
    // orientation still follows the last window size, the square one, so it stays landscape.
    Os().SetScreenOrientation(ScreenOrientation::Portrait);
    Os().SetAutoRotation({true, false, false, false});
    EXPECT_EQ(Os().GetScreenOrientation(), ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Os().GetAutoRotation(), (AutoRotation{true, false, false, false}));
    EXPECT_EQ(DesktopOs::Get().requestedOrientation, ScreenOrientation::Portrait);
}

} // namespace
