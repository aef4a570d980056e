/*
 * Gives tests their folders and whole-file reading and writing, with a temporary folder that is
 * removed with its object.
 */
#include "support/folders.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

fs::path SourceFolder() {
    return SOURCE_DIR;
}

fs::path BakedFolder() {
    return BAKED_DIR;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<uint8_t> BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// mkdtemp replaces the X's in the temporary string itself, which lives until path has copied it.
TemporaryFolder::TemporaryFolder() : path(mkdtemp((fs::temp_directory_path() / "kerbside-XXXXXX").string().data())) {}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing, as a destructor must.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path TemporaryFolder::Write(const fs::path& relative, std::string_view text) const {
    const fs::path file = path / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file;
}
