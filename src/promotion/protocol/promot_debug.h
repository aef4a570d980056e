#pragma once

#include <string>
#include <string_view>

namespace engine {
class Entity;
}

namespace PromotSystem {

/// The cross-promotion client's log: every line reads "PromotSystem:\t<message> -> Time:<seconds since start>". Debug
/// lines are written only while the switch is on; the other kinds always.
class PromotDebug {
public:
    // Fail texts that callers compare.
    static constexpr std::string_view WaitForLastOneRequest = "Wait For Last One Request";
    static constexpr std::string_view HasDisablePromot = "Has Disable Promot";
    static constexpr std::string_view HasReachTheEnd = "Has Reach The End";

    static constexpr std::string_view additionInfoFormat = "PromotSystem:\t{0} -> Time:{1}";

    static bool showDebugLog();
    static void SetDebug(bool show);

    // Each second form names the object that the line is about.

    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::Entity& context);
    static void PrintMessage(std::string_view message);
    static void PrintMessage(std::string_view message, const engine::Entity& context);
    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const engine::Entity& context);
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const engine::Entity& context);
    /// A warning that marks a line kept for testing.
    static void LogToDoTestInfo(std::string_view message);
    static void LogToDoTestInfo(std::string_view message, const engine::Entity& context);

    static std::string AppendInfo(std::string_view message);
    /// Outside text as a log line may hold it: damaged UTF-8 shows as U+FFFD, and a long text is cut short.
    static std::string Quote(std::string_view outsideText);
};

} // namespace PromotSystem
