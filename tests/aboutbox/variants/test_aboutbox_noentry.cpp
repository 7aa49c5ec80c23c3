// A qxres32.dll without the entry: nothing is shown, and the library is
// unloaded again.
#include <dlfcn.h>

#include <filesystem>

#include "about_box_fixture.h"
#include "app/about_box.h"

namespace abouttest {
namespace {

using LibraryWithoutEntry = AboutBoxTest;

TEST_F(LibraryWithoutEntry, ShowsNothingAndUnloadsIt) {
    const std::string library = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "qxres32.dll").string();
    ASSERT_TRUE(std::filesystem::exists(library));
    ShowAboutBox(owner_);
    EXPECT_EQ(KvTestMessageBoxCount(), 0);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(StepsRun(), 0);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_EQ(GetModuleHandleA("qxres32.dll"), nullptr);
    EXPECT_EQ(dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

}  // namespace
}  // namespace abouttest
