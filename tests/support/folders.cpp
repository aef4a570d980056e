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

TemporaryFolder::TemporaryFolder() : path(mkdtemp((fs::temp_directory_path() / "kerbside-XXXXXX").string().data())) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path TemporaryFolder::Write(const fs::path& relative, std::string_view text) const {
    const fs::path file = path / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file;
}
