/*
 * Turns two texts into one unified diff. Both are split into lines, Compare merges these into a
 * single list marked as kept, removed or added, and UnifiedDiff cuts that list into hunks. The
 * lines are views into the caller's texts, which must stay alive until the result is built.
 */
#include "scenetool/unified_diff.h"

#include "engine/core/text.h"

#include <algorithm>
#include <fmt/format.h>
#include <vector>

namespace scenetool {
namespace {

constexpr int contextLines = 3;

struct Line {
    char mark; // ' ', '-' or '+'
    std::string_view text;
    // On an added line, `before` counts the old lines already passed; on a removed one, `after`
    // does so for the new text.
    int before; // the numbers of the line in each text, counting from 0
    int after;
};

std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines = engine::Split(text, '\n');
    // A final line break leaves an empty last piece, which is no line: "a\nb\n" has two lines.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

/// The longest common subsequence, walked from the front; files of content are small enough for it.
std::vector<Line> Compare(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
    const size_t n = a.size();
    const size_t m = b.size();
    // at(i, j) is the length of the longest common subsequence of a from i and b from j. The extra
    // row and column stay 0 for an exhausted side, and filling runs backwards because a cell needs
    // its neighbours at i + 1 and j + 1.
    std::vector<int> common((n + 1) * (m + 1), 0);
    const auto at = [&](size_t i, size_t j) -> int& { return common[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            at(i, j) = a[i] == b[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));

    std::vector<Line> lines;
    size_t i = 0;
    size_t j = 0;
    // A tie takes the removal first, so a changed line shows as `-` and then `+`.
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j])
            lines.push_back({' ', a[i], static_cast<int>(i++), static_cast<int>(j++)});
        else if (i < n && (j == m || at(i + 1, j) >= at(i, j + 1)))
            lines.push_back({'-', a[i], static_cast<int>(i++), static_cast<int>(j)});
        else
            lines.push_back({'+', b[j], static_cast<int>(i), static_cast<int>(j++)});
    }
    return lines;
}

} // namespace

std::string UnifiedDiff(std::string_view before, std::string_view after, std::string_view fileName) {
    const std::vector<Line> lines = Compare(LinesOf(before), LinesOf(after));
    std::string diff;
    for (size_t start = 0; start < lines.size();) {
        const auto changed = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(start), lines.end(),
                                          [](const Line& line) { return line.mark != ' '; });
        if (changed == lines.end())
            break;

        // A hunk runs until more than twice the context lies between two changes.
        const size_t first = std::max<std::ptrdiff_t>(changed - lines.begin() - contextLines, 0);
        // Six kept lines between two changes still join them; with seven, the next hunk begins one
        // line past this one's end at the earliest, so hunks never overlap.
        size_t last = changed - lines.begin();
        for (size_t at = last; at < lines.size(); ++at)
            if (lines[at].mark != ' ')
                last = at;
            else if (at - last > 2 * contextLines)
                break;
        const size_t end = std::min(last + contextLines + 1, lines.size());

        int beforeCount = 0;
        int afterCount = 0;
        std::string body;
        for (size_t at = first; at < end; ++at) {
            beforeCount += lines[at].mark != '+';
            afterCount += lines[at].mark != '-';
            body += fmt::format("{}{}\n", lines[at].mark, lines[at].text);
        }
        // Hunk headers count from 1, but a side without lines names the line before it: adding one
        // line to an empty text gives `@@ -0,0 +1,1 @@`.
        const int beforeStart = lines[first].before + (beforeCount > 0);
        const int afterStart = lines[first].after + (afterCount > 0);
        diff += fmt::format("@@ -{},{} +{},{} @@\n{}", beforeStart, beforeCount, afterStart, afterCount, body);
        start = end;
    }
    return diff.empty() ? "" : fmt::format("--- {0}\n+++ {0}\n{1}", fileName, diff);
}

} // namespace scenetool
