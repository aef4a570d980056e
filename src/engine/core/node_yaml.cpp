/*
 * Reads YAML text into nodes and writes nodes as YAML. The parser calls NodeParser's handlers in
 * document order: At stamps a node with file, line and position, and Add hangs it on the innermost
 * open list or map. A collection waits on the stack `open` until its end event, when Close passes
 * it to Add like a finished scalar. Anchored nodes are kept as copies for later aliases. When the
 * document is complete, FindEnd reads from the text where the nodes end. Emit does the writing,
 * walking the tree recursively.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace engine {

/// Builds nodes straight from the parser's events, which is several times quicker than going through its own tree.
class NodeParser : public YAML::EventHandler {
public:
    // Keeps only a view of the source, so the text must outlive the parser. The file name is
    // shared by the nodes and lives on with them.
    NodeParser(std::string fileName, std::string_view source)
        : file(std::make_shared<const std::string>(std::move(fileName))), source(source) {}

    // To be called once, as it moves the document out. It reads the first document of the text;
    // with none there, the result is the empty node that `document` starts as.
    Node Parse() {
        std::istringstream stream{std::string(source)};
        try {
            YAML::Parser(stream).HandleNextDocument(*this);
        } catch (const YAML::Exception& error) {
            // Turns the library's errors into a ContentError at the same spot. A ContentError
            // thrown by a handler is no YAML::Exception and passes through as it is.
            At(error.mark, {}).Fail(error.msg);
        }
        FindEnd(document, false);
        return std::move(document);
    }

private:
    /// A list or map whose end has not been read yet.
    struct OpenNode {
        Node node;
        YAML::anchor_t anchor;
        // Filled between a map's key event and its value event; lists leave it unset.
        std::optional<Node> key;
    };

    /// Aliases of aliases can describe more nodes than fit in memory.
    static constexpr size_t mostAliasedNodes = 200'000;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark, {}), anchor); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Add(At(mark, Node::Scalar(text)), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchored.find(anchor);
        // A collection is put among the anchored nodes only when it closes, so an alias inside its
        // own anchor finds nothing here.
        if (found == anchored.end())
            At(mark, {}).Fail("an alias contains itself");
        // Counted before the copy is made. A list of ten scalars counts 11, so ten aliases to it
        // add 110; the list holding those counts 111, and ten aliases to that add 1110.
        if ((aliasedNodes += Count(found->second)) > mostAliasedNodes)
            At(mark, {}).Fail("the aliases repeat too much");
        // No anchor is passed on: the copy already carries the place and the shared mark of the
        // node it came from.
        Add(found->second, YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Node::List()), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Node::Map()), anchor});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void Close() {
        // Taken off the stack before Add runs, so that Add sees the parent on top and not the
        // collection itself.
        OpenNode closed = std::move(open.back());
        open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            // The order matters: FindEnd sets no end for a node already marked shared, and the
            // stored copy must have both the end and the mark.
            FindEnd(node, source[node.place.begin] == '[' || source[node.place.begin] == '{');
            MarkShared(node);
            anchored[anchor] = node;
        }

        // With nothing open this is the root. In a map, nodes arrive in turn as key and value: the
        // first is held in `key`, the second takes it out again, which leaves the slot free for
        // the next pair.
        if (open.empty())
            document = std::move(node);
        else if (open.back().node.IsList())
            open.back().node.Append(std::move(node));
        else if (!open.back().key)
            open.back().key = std::move(node);
        else
            AddEntry(open.back().node, *std::exchange(open.back().key, {}), std::move(node));
    }

    static void AddEntry(Node& map, const Node& key, Node value) {
        // Text throws if the key is itself a list, a map or empty.
        if (map.Find(key.Text()))
            key.Fail(fmt::format("\"{}\" stands twice", key.Text()));
        // An entry reports the line of its key, even when its value begins on a later line; its
        // place remains that of the value.
        value.line = key.line;
        value.key = key.Text();
        map.children.push_back(std::move(value));
    }

    static size_t Count(const Node& node) {
        size_t count = 1;
        for (const Node& child : node.children)
            count += Count(child);
        return count;
    }

    Node At(const YAML::Mark& mark, Node node) const {
        node.file = file;
        node.line = mark.line + 1;
        // A mark without a position is negative, and the end of the text is the furthest a node
        // may begin.
        node.place.begin = mark.pos < 0 ? 0 : std::min(static_cast<size_t>(mark.pos), source.size());
        node.place.column = mark.column;
        return node;
    }

    static void MarkShared(Node& node) {
        node.shared = true;
        for (Node& child : node.children)
            MarkShared(child);
    }

    // The parser tells where a node begins; where it ends is read from the text.

    void FindEnd(Node& node, bool inFlow) {
        const size_t begin = node.place.begin;
        const char first = begin < source.size() ? source[begin] : '\0';
        const bool flowCollection = !node.IsScalar() && (first == '[' || first == '{');
        // Children come first, because a block list or map takes its end from its last child.
        // Inside brackets the flag is handed down, as plain text stops earlier there.
        for (Node& child : node.children)
            FindEnd(child, inFlow || flowCollection);

        // An end already found is kept. An aliased copy keeps the place where its anchor was
        // written.
        if (node.place.end > 0 || node.IsShared())
            return;
        if (flowCollection)
            node.place.end = ClosingBracket(begin) + 1;
        else if (node.IsList() || node.IsMap())
            node.place.end = node.children.empty() ? begin : node.children.back().place.end;
        else if (node.IsEmpty())
            node.place.end = begin;
        else if (first == '"' || first == '\'')
            node.place.end = ClosingQuote(begin) + 1;
        else if ((first == '|' || first == '>') && !inFlow)
            node.place.end = BlockScalarEnd(begin);
        else
            node.place.end = PlainEnd(begin, inFlow);
    }

    size_t ClosingQuote(size_t at) const {
        const char quote = source[at];
        for (size_t i = at + 1; i < source.size(); ++i) {
            // A backslash hides the next character in double quotes; in single quotes a doubled
            // quote stands for one, so 'it''s' ends at its last mark. Both cases step over two
            // characters.
            if (quote == '"' && source[i] == '\\')
                ++i;
            else if (source[i] == quote && quote == '\'' && i + 1 < source.size() && source[i + 1] == '\'')
                ++i;
            else if (source[i] == quote)
                return i;
        }
        return source.size() - 1;
    }

    // Both sorts of bracket share one depth: in `[a, {b: c}]` it goes 1, 2, 1, 0 and index 10 is
    // returned. Quoted stretches are jumped over, so brackets in them do not count.
    size_t ClosingBracket(size_t at) const {
        int depth = 0;
        for (size_t i = at; i < source.size(); ++i) {
            const char each = source[i];
            if (each == '"' || each == '\'')
                i = ClosingQuote(i);
            else if (each == '[' || each == '{')
                ++depth;
            else if ((each == ']' || each == '}') && --depth == 0)
                return i;
        }
        return source.size() - 1;
    }

    /// A literal or folded text takes the lines below that are indented more than the line of its indicator.
    size_t BlockScalarEnd(size_t at) const {
        const size_t lineStart = source.rfind('\n', at) == std::string_view::npos ? 0 : source.rfind('\n', at) + 1;
        const size_t indent = source.find_first_not_of(' ', lineStart) - lineStart;
        // Starts at the end of the indicator's line, which is the result when no indented line
        // follows. For "a: |\n  x\n\nb: 1", `end` goes from 4 to 8, the blank line at 9 leaves it
        // there, and b, indented by 0, stops the loop.
        size_t end = LineEnd(at);
        for (size_t next = end + 1; next < source.size(); next = LineEnd(next) + 1) {
            const size_t text = std::min(source.find_first_not_of(' ', next), source.size());
            if (text >= LineEnd(next))
                continue; // a blank line belongs to the text only when more of it follows
            if (text - next <= indent)
                break;
            end = LineEnd(next);
        }
        return end;
    }

    // On a last line without a newline find returns npos, which the minimum turns into the size of
    // the text.
    size_t LineEnd(size_t at) const { return std::min(source.find('\n', at), source.size()); }

    /// A plain scalar stops at the line's end or a comment, and inside brackets also at a comma or a bracket.
    size_t PlainEnd(size_t at, bool inFlow) const {
        size_t end = at;
        for (; end < source.size(); ++end) {
            const char each = source[end];
            // A # opens a comment only after a blank: `a#b` is one text, while `a # b` stops at
            // the #, and the loop at the end takes off the blank before it.
            if (each == '\n' || each == '\r' || (each == '#' && end > at && IsBlank(source[end - 1])))
                break;
            if (inFlow && (each == ',' || each == ']' || each == '}'))
                break;
            // A colon ends the text only before a blank, the end of the source or, in brackets, a
            // comma, so 12:30 stays whole.
            if (each == ':' &&
                (end + 1 == source.size() || IsBlank(source[end + 1]) || (inFlow && source[end + 1] == ',')))
                break;
        }
        while (end > at && IsBlank(source[end - 1]))
            --end;
        return end;
    }

    static bool IsBlank(char each) { return each == ' ' || each == '\t' || each == '\n' || each == '\r'; }

    std::shared_ptr<const std::string> file;
    std::string_view source;
    std::vector<OpenNode> open;
    std::map<YAML::anchor_t, Node> anchored;
    size_t aliasedNodes = 0;
    // Must be declared after `file` and `source`: members are initialised in order of declaration,
    // and At uses both.
    Node document = At({}, {});
};

namespace {

// An empty node goes out as a null, which OnNull reads back as an empty node.
void Emit(YAML::Emitter& out, const Node& node, bool flow = false) {
    if (node.IsEmpty()) {
        out << YAML::Null;
    } else if (node.IsScalar()) {
        out << node.Text();
    } else if (node.IsList()) {
        // A list of nothing but scalars, such as a vector, goes on one line even in block style,
        // and so does an empty list.
        out << (flow || std::ranges::all_of(node.Items(), &Node::IsScalar) ? YAML::Flow : YAML::Block)
            << YAML::BeginSeq;
        for (const Node& item : node.Items())
            Emit(out, item, flow);
        out << YAML::EndSeq;
    } else {
        out << YAML::BeginMap;
        // The key and the value marker are written before the inner Emit begins, since they are
        // part of its argument.
        for (const Node& entry : node.Entries())
            Emit(out << YAML::Key << entry.Key() << YAML::Value, entry, flow);
        out << YAML::EndMap;
    }
}

} // namespace

Node Node::ReadFile(const std::filesystem::path& file) {
    // Binary, so that no line ends are translated and the positions in the nodes match the bytes
    // of the file.
    std::ifstream stream(file, std::ios::binary);
    // Some platforms open a directory as a stream without complaint, hence the second test.
    if (!stream || std::filesystem::is_directory(file))
        throw ContentError(fmt::format("{}:1: the file cannot be read", file.string()));
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    return NodeParser(file.string(), text).Parse();
}

Node Node::Parse(std::string_view yaml, std::string fileName) {
    return NodeParser(std::move(fileName), yaml).Parse();
}

std::string Node::ToFlowYaml() const {
    YAML::Emitter out;
    // Sets the style for the whole emitter, which maps depend on: Emit's own flag reaches only
    // lists.
    out.SetSeqFormat(YAML::Flow);
    out.SetMapFormat(YAML::Flow);
    Emit(out, *this, true);
    return out.c_str();
}

std::string Node::ToYaml() const {
    YAML::Emitter out;
    Emit(out, *this);
    return std::string(out.c_str()) + '\n';
}

} // namespace engine
