/*
 * Turns a list of command words into Options and holds the help text. ReadCommandLine walks the
 * words once from left to right: flags and --size set fields, a bare word becomes the file, and
 * the remaining options become Steps in the order given. KindOf and CallArity decide which options
 * and operations exist and how many words follow them, so whoever runs a step can index its
 * arguments without counting them again. Bad input ends in std::invalid_argument; no file is
 * opened here.
 */
#include "scenetool/command_line.h"

#include "engine/core/text.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace scenetool {

// The steps, operations and default size named here repeat what KindOf, CallArity and
// Options::size hold, so a change to one of those needs a change to this text too.
const char* const usage =
    R"(Runs the edit-time scene tools on one scene or template file, and writes back only what they
changed: every other byte of the file stays as it was, comments included. A value that a scene's included files wrote
is changed in those files.

Usage: scenetool FILE [--size WxH] STEP... [--write]

  FILE            scenes/NAME or templates/PATH, or a .yaml file inside a content folder
  --size WxH      the screen that canvases are laid out for (default 1280x720)

Steps, run in order:
  --on PATH       the object that the next steps work on, a path from the file's top such as /Canvas/Heading
                  (default: a template's own object). Given again, it moves the tools added so far there.
  --add YAML      adds a tool component there as the editor would: first the component it requires, each with its
                  reset, then the given fields; e.g. 'SelectorNameCondition: {selfExpectWords: [wheel]}'.
                  Components added this way are never written to the file.
  --run ITEM      a command of the components on that object: SearchType, "Cull Result", Replace...;
                  Class:ITEM when several components offer it
  --call OP ARGS  RenameWithChildCount PATH, SetParent PATH NEWPARENT, or CullDuplicateItems (on the results of
                  the selector there)
  --print VALUE   a field of a component there, such as SceneObjectSelector.results or
                  RectTransformInfoViewer.valueInfo

  --write         writes the change; without it the change is printed as a unified diff and nothing is written

The tool refuses, leaving the file as it is and exiting with status 1, to change a value shared through a YAML alias, a
file that the build has baked, or the objects that a template brings rather than the file itself. The changed file must
load again before it replaces the old one.
)";

namespace {

Step::Kind KindOf(std::string_view option) {
    static const std::map<std::string_view, Step::Kind> kinds{{"--on", Step::Kind::On},
                                                              {"--add", Step::Kind::Add},
                                                              {"--run", Step::Kind::Run},
                                                              {"--call", Step::Kind::Call},
                                                              {"--print", Step::Kind::Print}};
    const auto found = kinds.find(option);
    if (found == kinds.end())
        throw std::invalid_argument(fmt::format("unknown option \"{}\"; see --help", option));
    return found->second;
}

/// How many words follow the operation of a --call.
size_t CallArity(std::string_view operation) {
    // A new operation needs its word count here and its own branch in EditSession::Call, whose
    // last branch takes any name that the earlier ones do not.
    static const std::map<std::string_view, size_t> arities{
        {"RenameWithChildCount", 1}, {"SetParent", 2}, {"CullDuplicateItems", 0}};
    const auto found = arities.find(operation);
    if (found == arities.end())
        throw std::invalid_argument(
            fmt::format("--call takes RenameWithChildCount, SetParent or CullDuplicateItems, not \"{}\"", operation));
    return found->second;
}

engine::Vec2 ReadSize(std::string_view text) {
    const std::vector<std::string_view> sides = engine::Split(text, 'x');
    const std::optional<int> width = sides.size() == 2 ? engine::ParseInt(sides[0]) : std::nullopt;
    const std::optional<int> height = sides.size() == 2 ? engine::ParseInt(sides[1]) : std::nullopt;
    // A missing side, a third side, a side that is no integer and a side of zero or less all end
    // here: "1280", "1280x720x2" and "0x720" get the same message.
    if (!width || !height || *width <= 0 || *height <= 0)
        throw std::invalid_argument(fmt::format("--size takes WIDTHxHEIGHT, such as 1280x720, not \"{}\"", text));
    return {*width, *height};
}

} // namespace

Options ReadCommandLine(std::span<const std::string_view> arguments) {
    Options options;
    for (size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // Moves the loop's own index, so a word taken as a value is not read again as an option.
        // The word is taken whatever it looks like: in "--on --write" the path is "--write". The
        // message still names the option, because argument was copied before the index moved.
        const auto next = [&]() -> std::string {
            if (++at >= arguments.size())
                throw std::invalid_argument(fmt::format("{} needs a value", argument));
            return std::string(arguments[at]);
        };

        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--write") {
            options.write = true;
        } else if (argument == "--size") {
            options.size = ReadSize(next());
        } else if (!argument.starts_with("--")) {
            if (!options.file.empty())
                throw std::invalid_argument(fmt::format("one file at a time: \"{}\" is a second", argument));
            options.file = argument;
        } else {
            // Braces evaluate from left to right, so an unknown option is reported before a
            // missing value. For "--call SetParent A B" the first word gives the arity 2, and the
            // step ends up with three arguments: SetParent, A and B.
            Step step{KindOf(argument), {next()}};
            if (step.kind == Step::Kind::Call)
                for (size_t count = CallArity(step.arguments[0]); count > 0; --count)
                    step.arguments.push_back(next());
            options.steps.push_back(std::move(step));
        }
    }
    // Checked only after the whole line is read, since the file may stand anywhere in it. Asking
    // for help lifts this one demand; a bad option beside --help still throws.
    if (options.file.empty() && !options.help)
        throw std::invalid_argument("no file given; see --help");
    return options;
}

} // namespace scenetool
