/*
 * Checks how flags are read from and written to stored text, and that the install flag survives a
 * restart.
 */
#include "promotion/platform/promot_stored_settings.h"

#include "engine/storage/stored_settings.h"
#include "support/engine_test.h"

#include <optional>

using namespace PromotSystem;
using engine::StoredSettings;

namespace {

using StoredFlags = EngineTest;

TEST_F(StoredFlags, ReadTheWordsTrueAndFalseOnly) {
    // Each stored row carries a fallback opposite to its expected value, so a read that wrongly
    // fell back would show: "1" with fallback true must read false. The fallback counts only when
    // nothing is stored.
    const struct {
        std::optional<std::string> stored;
        bool fallback, read;
    } cases[] = {
        {std::nullopt, true, true}, {std::nullopt, false, false}, {"True", false, true},
        {"true", false, true},      {" tRUE\t", false, true},     {"False", true, false},
        {"1", true, false},         {"yes", true, false},         {"", true, false},
    };
    for (const auto& row : cases) {
        if (row.stored)
            StoredSettings::SetText("PromotSystem.Flag", *row.stored);
        else
            StoredSettings::Remove("PromotSystem.Flag");
        EXPECT_EQ(PromotStoredSettings::GetBool("PromotSystem.Flag", row.fallback), row.read)
            << row.stored.value_or("absent");
    }
}

TEST_F(StoredFlags, KeepTheInstallReportAcrossRuns) {
    EXPECT_FALSE(PromotStoredSettings::hasSendInstalledEvent());
    PromotStoredSettings::hasSendInstalledEvent(true);
    Frames();
    // After the restart the flag must come back from the stored text, so a setter that changed
    // only memory would fail here.
    Restart();
    EXPECT_EQ(StoredSettings::Text("PromotSystem.HasSendInstallEvent"), "True");
    EXPECT_TRUE(PromotStoredSettings::hasSendInstalledEvent());

    PromotStoredSettings::hasSendInstalledEvent(false);
    EXPECT_EQ(StoredSettings::Text("PromotSystem.HasSendInstallEvent"), "False");
}

} // namespace
