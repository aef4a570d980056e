// Plays the game from a script; docs/playtest.md has the commands.

#include "playtest/arguments.h"
#include "playtest/playthrough.h"
#include "playtest/script.h"

#include <CLI/CLI.hpp>
#include <iostream>

using namespace playtest;

namespace {

/// An option that is written as in a script.
template <class T>
CLI::Option* AddWritten(CLI::App& app, const std::string& name, T& value, T (Arguments::*take)()) {
    // The word passes through the parser that script arguments use, so both accept the same
    // spelling. `value` is held by reference and filled during parsing, so it must outlive the
    // app's parse.
    return app.add_option_function<std::string>(name, [=, &value](const std::string& word) {
        try {
            value = (Arguments::OneWord(word).*take)();
        } catch (const BadArguments& problem) {
            // CLI11 handles its own error types, so the problem is turned into one that carries
            // the option's name.
            throw CLI::ValidationError(name, problem.what());
        }
    });
}

void DescribeOptions(CLI::App& app, Options& options, std::string& script) {
    app.add_option("script", script, "The script's file, or - for standard input")->required();
    app.add_option("--data", options.data, "The folder of the player's files; without it, a temporary one");
    app.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
    // `run_callback_for_default` has to come before `default_val`, which then runs the callback at
    // once and fills `options.now` even when the option is not given.
    AddWritten(app, "--now", options.now, &Arguments::Moment)
        ->description("The local wall clock at the start")
        ->run_callback_for_default()
        ->default_val("2027-03-10T12:00:00");
    app.add_option("--fps", options.framesPerSecond, "Frames a simulated second")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    // `default_str` changes the help text alone; the size itself comes from the initialiser in
    // `Options`, so the two must be kept equal.
    AddWritten(app, "--size", options.size, &Arguments::Size)->description("Of the screen")->default_str("1280x720");
    app.add_flag("--window", options.window, "Show the run in a window, in real time");
    app.add_flag("--strict", options.strict, "Fail when the game logs an error that the script does not expect");
    // Frames are counted from 1 when the limit is compared, so 0 would never match.
    app.add_option("--kill-after", options.killAfter, "Ends the run as a crash would after so many frames")
        ->check(CLI::Range(int64_t{1}, int64_t{1} << 40));
    // Each `--content` takes one folder; without this limit the list would also swallow the
    // script's name after it.
    app.add_option("--content", options.extraContent, "A content folder that is searched before the game's own")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
}

} // namespace

int main(int count, char** arguments) {
    Options options;
    std::string script;
    CLI::App app("Plays Kerbside from a script.");
    DescribeOptions(app, options, script);
    CLI11_PARSE(app, count, arguments);

    // Declared outside the try block, so a failure is printed first and the destructor then cleans
    // up on the way out of main.
    Playthrough play(options);
    try {
        play.Open();
        if (script == "-")
            RunScript(play, std::cin, "script");
        else
            RunScript(play, script);
        play.Finish();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
