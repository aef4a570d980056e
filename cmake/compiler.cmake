# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# GCC 12 reports overlapping copies inside std::string that cannot happen, hence -Wno-restrict.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)
# Code gets pages of its own, as the system's linker gives it: without that this mold can lay the read-only-after-
# relocation part out so that the loader cannot protect it, and the program does not start.
add_link_options(-fuse-ld=mold -Wl,-z,separate-code)

option(KERBSIDE_SANITIZE "Build under the address and undefined-behaviour sanitizers" OFF)
if(KERBSIDE_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

# Relative paths let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)

# The library headers that nearly every file needs, compiled once.
set(PRECOMPILED_HEADERS <algorithm> <any> <array> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector> <boost/describe/enum.hpp> <boost/describe/enumerators.hpp> <fmt/format.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
