/*
 * Changes YAML by splicing text instead of writing the whole tree anew. The public methods check
 * how a node is written, refuse what they cannot keep in style, and otherwise record an edit as a
 * byte range of the original text. That text stays as it is until Result applies the edits to a
 * copy, so the places in the nodes hold through any number of calls. Edits must not overlap, since
 * Result does not check for it.
 */
#include "scenetool/yaml_patcher.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

namespace scenetool {
namespace {

// Tells the style from the character at the node's place; a node can also stand at the very end of
// the text, where there is none to read.
bool IsFlow(std::string_view text, const Node& node) {
    const size_t at = node.Place().begin;
    return at < text.size() && (text[at] == '[' || text[at] == '{');
}

// Single quotes escape a quote by doubling it, so it's becomes 'it''s'; double quotes put a
// backslash before a quote or a backslash.
std::string Quoted(std::string_view text, char quote) {
    std::string quoted(1, quote);
    for (const char each : text) {
        if (quote == '\'' && each == '\'')
            quoted += "''";
        else if (quote == '"' && (each == '"' || each == '\\'))
            quoted += {'\\', each};
        else
            quoted += each;
    }
    return quoted + quote;
}

} // namespace

std::string QuotedIfNeeded(std::string_view text) {
    return Node::Scalar(std::string(text)).ToFlowYaml();
}

// Keys keep the order in which they were first asked for. The reference points into a vector, so
// adding another key to the same Addition can invalidate it.
Addition& Addition::At(std::string_view key) {
    const auto found = std::ranges::find(entries, key, [](const auto& entry) { return std::string_view(entry.first); });
    return found != entries.end() ? found->second : entries.emplace_back(std::string(key), Addition{}).second;
}

// Nested entries recurse, as in `{a: 1, b: {c: 2}}`. The outer pairs of braces in the format below
// are escapes for one literal brace.
std::string Addition::ToFlow() const {
    if (IsValue())
        return value;
    std::vector<std::string> parts;
    for (const auto& [key, addition] : entries)
        parts.push_back(fmt::format("{}: {}", QuotedIfNeeded(key), addition.ToFlow()));
    return fmt::format("{{{}}}", fmt::join(parts, ", "));
}

void YamlPatcher::Refuse(const Node& where, std::string_view problem) {
    throw Refusal(fmt::format("{}:{}: {}", where.FileName(), where.Line(), problem));
}

void YamlPatcher::Replace(const Node& old, const Node& value) {
    // An aliased value has one text that serves several places, so an edit there would change them
    // all.
    if (old.IsShared())
        Refuse(old, "the value is shared through a YAML alias, so the tool does not change it");
    edits.push_back({old.Place().begin, old.Place().end, Written(old, value)});
}

std::string YamlPatcher::Written(const Node& old, const Node& value) const {
    const size_t at = old.Place().begin;
    const char first = at < original.size() ? original[at] : '\0';
    if (value.IsScalar() && old.IsScalar() && (first == '\'' || first == '"'))
        return Quoted(value.Text(), first);

    // The block form needs items on both sides: the old list supplies the column, and an empty new
    // list can only be written in flow style.
    const bool blockList = old.IsList() && !IsFlow(original, old) && !old.Items().empty();
    if (!blockList || !value.IsList() || value.Items().empty())
        return value.ToFlowYaml();

    // The first item gets no indent because the edit starts where the old list did, behind the
    // indent already in the text. At column 4, a and b become "- a\n    - b".
    const std::string indent(old.Place().column, ' ');
    std::vector<std::string> items;
    for (const Node& item : value.Items())
        items.push_back("- " + item.ToFlowYaml());
    return fmt::format("{}", fmt::join(items, "\n" + indent));
}

void YamlPatcher::Add(const Node& map, const Addition& additions) {
    if (map.IsShared())
        Refuse(map, "the entry is shared through a YAML alias, so the tool does not change it");
    // An empty node passes when it is written with brackets, since there is a place between them
    // for the keys.
    if (!map.IsMap() && !(map.IsEmpty() && IsFlow(original, map)))
        Refuse(map, "the tool can only add keys to a map of keys and values");

    // Collected first, so that Insert places them with one edit. The pointers lead into
    // `additions`, which outlives the call.
    std::vector<const std::pair<std::string, Addition>*> missing;
    for (const auto& entry : additions.entries) {
        // A value replaces what the key has; entries go down into an existing map, or fill a key
        // that has no value yet.
        const Node* existing = map.IsMap() ? map.Find(entry.first) : nullptr;
        if (!existing)
            missing.push_back(&entry);
        else if (entry.second.IsValue())
            Replace(*existing, Node::Parse(entry.second.value, "change"));
        else if (existing->IsMap() || (existing->IsEmpty() && IsFlow(original, *existing)))
            Add(*existing, entry.second);
        else if (existing->IsEmpty())
            edits.push_back({existing->Place().begin, existing->Place().end, " " + entry.second.ToFlow()});
        else
            Refuse(*existing, fmt::format("\"{}\" is no map, so the tool cannot add to it", entry.first));
    }
    if (!missing.empty())
        Insert(map, missing);
}

void YamlPatcher::Insert(const Node& map, const std::vector<const std::pair<std::string, Addition>*>& entries) {
    if (IsFlow(original, map)) {
        // Steps back over the padding before the closing bracket, so `{ a: 1 }` becomes `{ a: 1,
        // b: 2 }`. The bound keeps it behind the opening bracket.
        size_t close = map.Place().end - 1;
        while (close > map.Place().begin + 1 && original[close - 1] == ' ')
            --close;
        std::string text;
        // True when nothing but blanks lies between the brackets; the first new key then takes no
        // comma.
        bool first = original.find_first_not_of(" \t\r\n", map.Place().begin + 1) == map.Place().end - 1;
        for (const auto* entry : entries) {
            text += fmt::format("{}{}: {}", first ? "" : ", ", QuotedIfNeeded(entry->first), entry->second.ToFlow());
            first = false;
        }
        edits.push_back({close, close, text});
        return;
    }

    // A new key of a block map goes on a line of its own after the map's last, indented like its siblings; a key with
    // several entries of its own takes a block of them.
    const std::string indent(map.Place().column, ' ');
    std::string text;
    for (const auto* entry : entries) {
        const Addition& addition = entry->second;
        text += fmt::format("\n{}{}:", indent, QuotedIfNeeded(entry->first));
        // A value or a single entry stays on the key's line, as in `key: {a: 1}`.
        if (addition.entries.size() < 2) {
            text += " " + addition.ToFlow();
            continue;
        }
        for (const auto& [key, inner] : addition.entries)
            text += fmt::format("\n{}  {}: {}", indent, QuotedIfNeeded(key), inner.ToFlow());
    }
    const size_t at = LineEnd(map.Place().end);
    edits.push_back({at, at, text});
}

void YamlPatcher::Cut(const Node& item) {
    // The cut runs from the line break before the item up to the one after it, so that one break
    // remains: taking b from "- a\n- b\n- c" removes bytes 3 to 7 and leaves "- a\n- c".
    size_t begin = original.rfind('\n', item.Place().begin);
    begin = begin == std::string::npos ? 0 : begin;
    const std::string_view lead = std::string_view(original).substr(begin, item.Place().begin - begin);
    // Before the item there may be only its indent and dash. Any other character means that it
    // shares the line with something, which the cut would take along.
    if (lead.find_first_not_of("\n\r -") != std::string_view::npos || lead.find('-') == std::string_view::npos)
        Refuse(item, "the tool moves only an entry that stands on lines of its own in a block list");
    size_t end = LineEnd(item.Place().end);
    // Between two blank lines, one of them goes too.
    const bool blankBefore = begin > 0 && original[begin - 1] == '\n';
    const bool blankAfter = end + 1 < original.size() && original[end] == '\n' && original[end + 1] == '\n';
    if (blankBefore && blankAfter)
        ++end;
    edits.push_back({begin, end, ""});
}

// Starts with a line break, as it is put at the end of an existing line. Later lines get two more
// spaces, the width of `- `.
std::string YamlPatcher::Item(std::string_view indent, std::string_view itemText) {
    std::string text = fmt::format("\n{}- ", indent);
    for (const char each : itemText)
        text += each == '\n' ? fmt::format("\n{}  ", indent) : std::string(1, each);
    return text;
}

void YamlPatcher::Append(const Node& list, std::string_view itemText) {
    // The new dash is lined up with the list's column, which needs a block list that has items.
    if (!list.IsList() || IsFlow(original, list) || list.Items().empty())
        Refuse(list, "the tool adds only to a list written as a block");
    const size_t at = LineEnd(list.Place().end);
    edits.push_back({at, at, Item(std::string(list.Place().column, ' '), itemText)});
}

// The key is written as given and not looked up first, so it must be plain YAML and absent from
// the map. In a map at column 2, the key goes to column 2 and its dash to column 4.
void YamlPatcher::AddList(const Node& map, std::string_view key, std::string_view itemText) {
    if (!map.IsMap() || IsFlow(original, map))
        Refuse(map, fmt::format("the tool adds \"{}\" only to an entry written as a block", key));
    const std::string indent(map.Place().column, ' ');
    const size_t at = LineEnd(map.Place().end);
    edits.push_back({at, at, fmt::format("\n{}{}:{}", indent, key, Item(indent + "  ", itemText))});
}

// With a "\r\n" break this is the place of the '\r', so inserted text does not split the pair. A
// last line without a break ends with the text.
size_t YamlPatcher::LineEnd(size_t at) const {
    const size_t end = original.find('\n', at);
    if (end == std::string::npos)
        return original.size();
    return end > 0 && original[end - 1] == '\r' ? end - 1 : end;
}

std::string YamlPatcher::Result() const {
    // Sorting indices leaves the edits untouched and keeps the order of the calls for breaking
    // ties.
    std::vector<size_t> order(edits.size());
    for (size_t index = 0; index < order.size(); ++index)
        order[index] = index;
    // From the back, so that the places of the others hold; of two at one place the first given comes out first.
    std::ranges::sort(order, [&](size_t a, size_t b) {
        // With A and then B recorded at place 10, B goes in first and A is then put in front of
        // it, giving AB.
        return edits[a].begin != edits[b].begin ? edits[a].begin > edits[b].begin : a > b;
    });

    std::string text = original;
    for (const size_t index : order)
        text.replace(edits[index].begin, edits[index].end - edits[index].begin, edits[index].text);
    return text;
}

} // namespace scenetool
