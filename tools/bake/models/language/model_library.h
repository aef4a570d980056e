#pragma once

#include "bake/models/language/finish.h"
#include "bake/models/language/part.h"

namespace bake {

/// Builds the models of one folder from their YAML descriptions, which docs/models.md explains.
class ModelLibrary {
public:
    explicit ModelLibrary(std::filesystem::path folder);

    /// The model at a path such as "props/bench"; `parameters` is a map that overrides its own. Throws ContentError.
    Part Build(const std::string& path, const engine::Node& parameters = {});

    /// Every file that has been read so far, so that the build knows what a result depends on.
    std::vector<std::filesystem::path> FilesRead() const;

private:
    const engine::Node& File(const engine::Node& path);
    Part Use(const engine::Node& path, const engine::Node& arguments, const Scope& user, const Finish& finish);
    Part BuildEntry(const Value& entry, const Finish& inherited);
    Part BuildContents(const Value& entry, const Finish& finish);

    std::filesystem::path folder;
    std::map<std::filesystem::path, engine::Node> files;
    Scope palette;
    std::vector<const engine::Node*> inUse; // the models being built, outermost first
};

} // namespace bake
