// Turns one description in content/models into its meshes and its template.

#include "bake/models/language/model_library.h"
#include "bake/models/language/model_template.h"
#include "engine/core/text.h"

#include <fmt/format.h>
#include <fstream>

namespace {

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Flushing brings out write errors while the stream can still be tested; its destructor would
    // hide them.
    if (!(std::ofstream(file) << text << std::flush))
        throw std::runtime_error(file.string() + " cannot be written");
}

std::string Escaped(const std::filesystem::path& file) {
    return engine::ReplaceAll(file.string(), " ", "\\ ");
}

void Bake(const char* sources, const std::string& path, const std::filesystem::path& baked,
          const char* dependencyFile) {
    bake::ModelLibrary library(sources);
    const auto model = bake::ModelTemplate::From(library.Build(path), path);

    const std::filesystem::path meshFile = baked / "meshes" / (path + ".glb");
    WriteGlb(meshFile, model.meshes);
    WriteText(baked / "templates/Models" / (path + ".yaml"), model.root.ToYaml());

    std::string rule = Escaped(meshFile) + ':';
    // FilesRead is asked after Build, which does the reading; before it, the list would lack the
    // model's own files.
    for (const std::filesystem::path& file : library.FilesRead())
        rule += ' ' + Escaped(file);
    // This comes last, so a model that fails to bake leaves any earlier rule as it was.
    WriteText(dependencyFile, rule + '\n');
}

} // namespace

int main(int count, char** arguments) try {
    // The program's own name is one of the five.
    if (count != 5)
        throw std::runtime_error("usage: bake_models MODELS_FOLDER MODEL BAKED_FOLDER DEPENDENCY_FILE");
    Bake(arguments[1], arguments[2], arguments[3], arguments[4]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
