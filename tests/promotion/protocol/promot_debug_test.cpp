#include "promotion/protocol/promot_debug.h"

#include "support/engine_test.h"

using namespace PromotSystem;
using testing::MatchesRegex;

namespace {

struct Line {
    engine::LogLevel level;
    std::string text;
};

class PromotionLog : public EngineTest {
protected:
    PromotionLog() {
        previous = engine::ReplaceLogSink([this](engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~PromotionLog() override { engine::ReplaceLogSink(previous); }

    void WriteEveryKind() {
        PromotDebug::Log("debug");
        PromotDebug::PrintMessage("message");
        PromotDebug::LogWarning("warning");
        PromotDebug::LogError("error");
        PromotDebug::LogToDoTestInfo("trace");
    }

    std::vector<Line> lines;
    engine::LogSink previous;
};

TEST_F(PromotionLog, WritesDebugLinesOnlyWhileItsSwitchIsOn) {
    EXPECT_FALSE(PromotDebug::showDebugLog());
    WriteEveryKind();
    ASSERT_EQ(lines.size(), 4u);
    const std::pair<engine::LogLevel, std::string> expected[] = {
        {engine::LogLevel::Info, "PromotSystem:\tmessage -> Time:"},
        {engine::LogLevel::Warning, "PromotSystem:\twarning -> Time:"},
        {engine::LogLevel::Error, "PromotSystem:\terror -> Time:"},
        {engine::LogLevel::Warning, " <- todo test log -> PromotSystem:\ttrace -> Time:"},
    };
    for (size_t index = 0; index < lines.size(); ++index) {
        EXPECT_EQ(lines[index].level, expected[index].first);
        EXPECT_TRUE(lines[index].text.starts_with(expected[index].second)) << lines[index].text;
        EXPECT_THAT(lines[index].text, MatchesRegex(".* -> Time:[0-9.e-]+")) << lines[index].text;
    }

    lines.clear();
    PromotDebug::SetDebug(true);
    WriteEveryKind();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].text.starts_with("PromotSystem:\tdebug -> Time:"));
}

TEST_F(PromotionLog, NamesTheObjectThatALineIsAbout) {
    const engine::SceneObject& card = engine::SceneObject::Create("GameCard");
    PromotDebug::PrintMessage("shown", card);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].text.starts_with("PromotSystem:\tshown -> Time:"));
    EXPECT_TRUE(lines[0].text.ends_with(" <GameCard>"));
}

TEST_F(PromotionLog, QuotesOutsideTextsShortAndAsValidUtf8) {
    EXPECT_EQ(PromotDebug::Quote("ok \xff!"), "ok \xEF\xBF\xBD!");
    const std::string quoted = PromotDebug::Quote(std::string(1'000'000, 'x'));
    EXPECT_LT(quoted.size(), 3'000u);
    EXPECT_TRUE(quoted.ends_with("(1000000 bytes in all)"));
}

} // namespace
