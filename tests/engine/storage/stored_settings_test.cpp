/*
 * Checks that stored settings survive restarts, kills, full disks, read-only folders, damaged
 * files and a second copy of the game. Values are set through StoredSettings, reach the file as
 * frames pass or a run ends, and are read back in a new run. Trouble that would harm the test
 * process itself is staged in a child made by RunAndKill, whose signal tells the parent whether
 * the checks inside held. The parent then looks at what the child left on disk.
 */
#include "engine/storage/settings_file.h"
#include "support/engine_test.h"

#include <bit>
#include <csignal>
#include <fstream>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace engine;

namespace {

/// The superuser writes anywhere. This gives up overriding permissions, but stays root, so that a checkout in root's
/// own folder can still be read.
bool GiveUpOverridingPermissions() {
    // A pid of 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, capabilities) != 0)
        return false;
    // Each word of the set holds 32 capabilities. CAP_DAC_OVERRIDE is number 1, so it is bit 1 of
    // word 0, and the mask clears the value 2. Only the effective set changes.
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        capabilities[capability / 32].effective &= ~(1u << (capability % 32));
    return syscall(SYS_capset, &header, capabilities) == 0;
}

} // namespace

class StoredSettingsTest : public EngineTest {
public:
    /// Runs the code in a process that is then killed, and begins a run on what it left. False if the code said so.
    bool RunAndKill(const std::function<bool()>& code) {
        // The run ends before the fork, so that parent and child do not share an open one. This
        // also stores what the test has set so far.
        engine.reset();
        const pid_t child = fork();
        if (child == 0) {
            Restart();
            // SIGKILL cannot be caught, so no destructor or closing save runs in the child.
            // SIGTERM carries the answer false.
            code() ? raise(SIGKILL) : raise(SIGTERM);
        }
        int status = 0;
        waitpid(child, &status, 0);
        Restart();
        // A child that exits by itself has no ending signal, which counts as false too.
        return WTERMSIG(status) == SIGKILL;
    }
};

TEST_F(StoredSettingsTest, ValuesComeBackExactlyAfterARestart) {
    // The length is given because the key holds a zero byte. Without it the string would end
    // there, after 10 of its 13 characters.
    const std::string oddKey("it's \"odd\"\0;\n", 13);
    const std::vector<float> floats{0.1f, -0.0f, 3, 1e-42f, INFINITY};
    for (size_t index = 0; index < floats.size(); ++index)
        StoredSettings::SetFloat(std::to_string(index), floats[index]);
    StoredSettings::SetInt(oddKey, 0);
    StoredSettings::SetText("", "12");
    StoredSettings::SetText("gone", "soon");
    Frames();
    // The entry was set before a frame went by, and no frame follows its removal, so ending the
    // run has to store the removal.
    StoredSettings::Remove("gone");
    Restart();

    // Comparing bits tells -0.0 from 0, which are equal as floats. The fallback 9 would give away
    // a lost key.
    for (size_t index = 0; index < floats.size(); ++index)
        EXPECT_EQ(std::bit_cast<int>(StoredSettings::Float(std::to_string(index), 9)),
                  std::bit_cast<int>(floats[index]));
    EXPECT_EQ(StoredSettings::Int(oddKey, 9), 0);
    EXPECT_EQ(StoredSettings::Text(""), "12");
    EXPECT_EQ(StoredSettings::Int("", 9), 9) << "another type reads as the fallback";
    EXPECT_FALSE(StoredSettings::Has("gone"));
}

TEST_F(StoredSettingsTest, AKillKeepsWholeFramesOnly) {
    ASSERT_TRUE(RunAndKill([&] {
        StoredSettings::SetInt("cash", 500);
        Frames();
        // No frame follows, so the kill comes before this is stored and 500 remains.
        StoredSettings::SetInt("cash", 0);
        return true;
    }));
    EXPECT_EQ(StoredSettings::Int("cash"), 500);
}

TEST_F(StoredSettingsTest, AFullDiskIsReportedOnceAndLosesNothingStored) {
    StoredSettings::SetInt("cash", 500);
    EXPECT_TRUE(RunAndKill([&] {
        const rlimit noRoom{};
        // A write past the size limit sends SIGXFSZ, which would end the process. Once ignored,
        // the write fails with an error instead, as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &noRoom);
        StoredSettings::SetInt("cash", 600);
        Frames(3);
        // The game goes on with 600 in memory, and three frames of failed saving log a single
        // message. The restart then falls back to the stored 500.
        const bool playsOn = StoredSettings::Int("cash") == 600 && Logged("cannot be saved") == 1;
        Restart();
        return playsOn && StoredSettings::Int("cash") == 500;
    }));
    EXPECT_EQ(StoredSettings::Int("cash"), 500);
}

TEST_F(StoredSettingsTest, AReadOnlyFolderIsReportedOnceAndStaysReadable) {
    StoredSettings::SetInt("cash", 500);
    EXPECT_TRUE(RunAndKill([&] {
        constexpr mode_t readOnly = 0555;
        engine.reset();
        chmod(folder.path.c_str(), readOnly);
        // Root ignores the permission bits, so without this the folder would not be read-only at
        // all.
        if (geteuid() == 0 && !GiveUpOverridingPermissions())
            return false;

        Restart();
        const bool readable = StoredSettings::Int("cash") == 500;
        StoredSettings::SetInt("cash", 600);
        Frames(3);
        const bool playsOn = StoredSettings::Int("cash") == 600 && Logged("cannot be saved") == 1;
        Restart();
        // The parent begins a run in this same folder after the kill and needs to write there
        // again.
        chmod(folder.path.c_str(), S_IRWXU);
        return readable && playsOn && StoredSettings::Int("cash") == 500;
    }));
    EXPECT_EQ(StoredSettings::Int("cash"), 500);
}

TEST_F(StoredSettingsTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
    for (const char* rubbish : {"first rubbish", "second rubbish"}) {
        StoredSettings::Open({});
        StoredSettings::Open(folder.Write("save.db", std::string(rubbish) + std::string(200, '\n')));
        EXPECT_TRUE(TakeError("damaged"));
        EXPECT_TRUE(StoredSettings::All().empty());
    }

    std::string word;
    // Reading stops at the first blank. The word "first" shows that the second damaged file got a
    // name of its own and did not replace the earlier one.
    std::ifstream(folder.path / "save.db.damaged-1") >> word;
    EXPECT_EQ(word, "first");
    EXPECT_TRUE(exists(folder.path / "save.db.damaged-2"));
}

TEST_F(StoredSettingsTest, TwoCopiesOfTheGameKeepEachOthersKeys) {
    const auto path = folder.path / "what? 100%" / "save.db";
    SettingsFile first(path), second(path);
    first.Load();
    // Both load before either stores, so the second does not know of "a". It must still leave that
    // key in the file when it stores "b".
    second.Load();
    EXPECT_TRUE(first.Store({"a"}, {{"a", 1}}));
    EXPECT_TRUE(second.Store({"b"}, {{"b", 2}}));
    EXPECT_EQ(SettingsFile(path).Load(), (StoredSettings::Entries{{"a", 1}, {"b", 2}}));
    // The folder is new, and its name has characters with a meaning in URIs, so this shows that
    // the path was taken literally.
    EXPECT_TRUE(exists(path));
}
