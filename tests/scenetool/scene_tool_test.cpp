/*
 * Carries a command line through the tool inside the test process: the words become Options, the
 * file's text an EditSession, and the steps are applied in order before the patched text is taken.
 * Run returns that text without writing it to the file. The other helpers turn an outcome or a
 * session into strings that tests can compare.
 */
#include "scene_tool_test.h"

#include "engine/input/input.h"
#include "scenetool/unified_diff.h"
#include "scenetool/yaml_patcher.h"

using namespace engine;
using namespace scenetool;

SceneTool::SceneTool() {
    Input::SetScreenSize({1280, 720});
}

void SceneTool::Copy(std::string_view file) {
    WriteContent(file, ReadText(SourceFolder() / "content" / file));
}

SceneTool::Outcome SceneTool::Run(std::vector<std::string_view> arguments) {
    const Options options = ReadCommandLine(arguments);
    const ContentFile file = ContentFile::Find(options.file);
    Outcome outcome{ReadText(file.file), "", ""};

    EditSession session(file, outcome.before);
    for (const Step& step : options.steps)
        outcome.printed += session.Apply(step);
    outcome.after = session.Patched();

    // An unchanged text needs no second load. A changed one must load, and must give the same
    // values as the session in memory, which shows that the patch says what the steps did.
    if (outcome.after != outcome.before) {
        CheckLoads(file, outcome.after);
        const EditSession reloaded(file, outcome.after);
        EXPECT_EQ(ValuesByPath(reloaded), ValuesByPath(session)) << outcome.after;
    }
    return outcome;
}

std::string SceneTool::Refused(std::vector<std::string_view> arguments) {
    try {
        const Outcome outcome = Run(std::move(arguments));
        // Reaching this line means that nothing was refused, so the test fails and the caller gets
        // an empty message.
        ADD_FAILURE() << "the tool wrote:\n" << outcome.after;
    } catch (const Refusal& refusal) {
        return refusal.what();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

std::vector<std::string> SceneTool::ChangedLines(const Outcome& outcome) {
    std::vector<std::string> lines;
    const std::string diff = UnifiedDiff(outcome.before, outcome.after, "file");
    // The file headers begin with the same signs as changed lines, so they are left out.
    for (const std::string_view line : Split(diff, '\n'))
        if ((line.starts_with('+') || line.starts_with('-')) && !line.starts_with("+++") && !line.starts_with("---"))
            lines.emplace_back(line);
    return lines;
}

std::map<std::string, std::string> SceneTool::ValuesByPath(const EditSession& session) {
    const ReferenceScope scope{&session.Top(), &session.Top()};
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : session.Values().values) {
        const auto* object = static_cast<const SceneObject*>(Entity::WithId(value.object));
        std::string owner = scope.PathTo(object, ClassOf<SceneObject>());
        // A value without a component belongs to the object itself and keeps the plain path;
        // otherwise the key reads as path, space, class name, dot and key.
        if (const Entity* component = Entity::WithId(value.component))
            owner = scope.PathTo(component, component->Class()) + " " + std::string(component->Class().name);
        values[owner + "." + value.key] = value.text;
    }
    return values;
}
