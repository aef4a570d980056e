/*
 * Checks how a list of words becomes Options: the file, the settings that hold for the whole run,
 * and the ordered steps. Wrong command lines must throw std::invalid_argument.
 */
#include "scenetool/command_line.h"

#include <gmock/gmock.h>

using namespace scenetool;

TEST(SceneToolCommandLine, KeepsTheStepsInTheirOrderWithTheirWords) {
    const Options options = ReadCommandLine(
        {{"--size", "800x480", "templates/Bus/car1", "--on", "/Hull", "--call", "SetParent", "/Hull", "/ParkCube",
          "--run", "Cull Result", "--call", "CullDuplicateItems", "--print", "A.b", "--write"}});
    EXPECT_EQ(options.file, "templates/Bus/car1");
    EXPECT_EQ(options.size, engine::Vec2(800, 480));
    EXPECT_TRUE(options.write);
    // Only --on, the two --call, --run and --print become steps; --size and --write fill fields of
    // their own.
    ASSERT_EQ(options.steps.size(), 5u);
    EXPECT_EQ(options.steps[0].kind, Step::Kind::On);
    // How many words --call takes depends on the operation: two for SetParent, none for
    // CullDuplicateItems.
    EXPECT_THAT(options.steps[1].arguments, testing::ElementsAre("SetParent", "/Hull", "/ParkCube"));
    EXPECT_THAT(options.steps[2].arguments, testing::ElementsAre("Cull Result"));
    EXPECT_THAT(options.steps[3].arguments, testing::ElementsAre("CullDuplicateItems"));
    EXPECT_EQ(options.steps[4].kind, Step::Kind::Print);
}

TEST(SceneToolCommandLine, RejectsWhatItCannotRun) {
    using Words = std::vector<std::string_view>;
    // No file, two files, half a size, a zero width, a missing word, and an unknown operation or
    // option.
    for (const Words& words :
         {Words{}, Words{"a", "b"}, Words{"a", "--size", "800"}, Words{"a", "--size", "0x480"}, Words{"a", "--on"},
          Words{"a", "--call", "Destroy", "/x"}, Words{"a", "--call", "SetParent", "/x"}, Words{"a", "--later", "x"}})
        EXPECT_THROW(ReadCommandLine(words), std::invalid_argument) << testing::PrintToString(words);
    // Help needs no file, unlike the empty command line above.
    EXPECT_TRUE(ReadCommandLine(Words{"--help"}).help);
}
