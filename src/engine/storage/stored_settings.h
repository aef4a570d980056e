#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// What the game remembers between runs, under keys that may be any text. Reads and writes go to memory, and a frame's
/// changes reach the disk together at its end.
class StoredSettings {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    /// An absent key, and a value of another type, give the fallback.
    static int Int(std::string_view key, int fallback = 0);
    static float Float(std::string_view key, float fallback = 0);
    static std::string Text(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static void Remove(std::string_view key);
    static void RemoveAll();
    static const Entries& All();

    // For whoever drives the engine.

    /// Reads the file, which is made if need be. Without a file the settings last only for the run.
    static void Open(const std::filesystem::path& file);
    /// Writes what has changed, all of it or none.
    static void Commit();
};

} // namespace engine
