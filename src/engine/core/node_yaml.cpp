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
    explicit NodeParser(std::string fileName) : file(std::make_shared<const std::string>(std::move(fileName))) {}

    Node Parse(std::istream& stream) {
        try {
            YAML::Parser(stream).HandleNextDocument(*this);
        } catch (const YAML::Exception& error) {
            At(error.mark, {}).Fail(error.msg);
        }
        return std::move(document);
    }

private:
    /// A list or map whose end has not been read yet.
    struct OpenNode {
        Node node;
        YAML::anchor_t anchor;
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
        if (found == anchored.end())
            At(mark, {}).Fail("an alias contains itself");
        if ((aliasedNodes += Count(found->second)) > mostAliasedNodes)
            At(mark, {}).Fail("the aliases repeat too much");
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
        OpenNode closed = std::move(open.back());
        open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor)
            anchored[anchor] = node;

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
        if (map.Find(key.Text()))
            key.Fail(fmt::format("\"{}\" stands twice", key.Text()));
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
        return node;
    }

    std::shared_ptr<const std::string> file;
    std::vector<OpenNode> open;
    std::map<YAML::anchor_t, Node> anchored;
    size_t aliasedNodes = 0;
    Node document = At({}, {});
};

namespace {

void Emit(YAML::Emitter& out, const Node& node) {
    if (node.IsEmpty()) {
        out << YAML::Null;
    } else if (node.IsScalar()) {
        out << node.Text();
    } else if (node.IsList()) {
        out << (std::ranges::all_of(node.Items(), &Node::IsScalar) ? YAML::Flow : YAML::Block) << YAML::BeginSeq;
        for (const Node& item : node.Items())
            Emit(out, item);
        out << YAML::EndSeq;
    } else {
        out << YAML::BeginMap;
        for (const Node& entry : node.Entries())
            Emit(out << YAML::Key << entry.Key() << YAML::Value, entry);
        out << YAML::EndMap;
    }
}

} // namespace

Node Node::ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file))
        throw ContentError(fmt::format("{}:1: the file cannot be read", file.string()));
    return NodeParser(file.string()).Parse(stream);
}

Node Node::Parse(std::string_view yaml, std::string fileName) {
    std::istringstream stream{std::string(yaml)};
    return NodeParser(std::move(fileName)).Parse(stream);
}

std::string Node::ToYaml() const {
    YAML::Emitter out;
    Emit(out, *this);
    return std::string(out.c_str()) + '\n';
}

} // namespace engine
