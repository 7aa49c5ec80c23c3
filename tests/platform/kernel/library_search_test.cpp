// Where a bare library name is looked for, as a function of the program's
// path: beside the program, or nowhere when that folder is unknown.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "kernel/library_search.h"

namespace {

using kv::kernel::LibraryBesideProgram;
using kv::kernel::ProgramFolderOf;

struct SearchCase {
    const char *programPath;
    std::optional<std::string> folder;
    std::optional<std::string> library;  // for the name "qxres32.dll"
};

TEST(LibrarySearch, BareNameResolvesBesideTheProgramOrNowhere) {
    const SearchCase cases[] = {
        {"/opt/korvan/de16vuda", "/opt/korvan", "/opt/korvan/qxres32.dll"},
        {"/de16vuda", "/", "/qxres32.dll"},
        {"/a b/x.y/de16vuda", "/a b/x.y", "/a b/x.y/qxres32.dll"},
        // /proc/self/exe could not be read: no folder, and in particular
        // not the current one.
        {"", std::nullopt, std::nullopt},
        {"de16vuda", std::nullopt, std::nullopt},
        {"build/de16vuda", std::nullopt, std::nullopt},
        {"./de16vuda", std::nullopt, std::nullopt},
    };
    for (const SearchCase &c : cases) {
        EXPECT_EQ(ProgramFolderOf(c.programPath), c.folder) << '"' << c.programPath << '"';
        EXPECT_EQ(LibraryBesideProgram("qxres32.dll", c.programPath), c.library) << '"' << c.programPath << '"';
    }
}

}  // namespace
