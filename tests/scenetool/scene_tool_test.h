#pragma once

#include "scenetool/edit_session.h"
#include "support/engine_test.h"

/// Runs the scene tool's steps on copies of the game's content files, in the test's own content folder.
class SceneTool : public EngineTest {
public:
    SceneTool();

    struct Outcome {
        std::string before;
        std::string after;
        std::string printed;
    };

    /// Copies a file of the game's content, such as "templates/Bus/car1.yaml", so that the tool works on the copy.
    void Copy(std::string_view file);
    /// The words of a command line after the program's name. A change is loaded again and compared with the values
    /// that the steps left in memory.
    Outcome Run(std::vector<std::string_view> arguments);
    /// The same, where the change is refused; gives the refusal's message.
    std::string Refused(std::vector<std::string_view> arguments);

    /// The lines that a change adds and removes, each with its "+" or "-".
    static std::vector<std::string> ChangedLines(const Outcome& outcome);
    /// Each value by the path of its object, its component and its key.
    static std::map<std::string, std::string> ValuesByPath(const scenetool::EditSession& session);
};
