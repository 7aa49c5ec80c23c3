// "kvwin.ini": window positions under the program file's name, and the
// program's own path.
#include "settings_test_support.h"

#include "platform/mm/scripted_driver_client.h"

#include <sys/wait.h>

#include <cstdio>

namespace {

namespace fs = std::filesystem;

// The section is the last path component, cut at its last dot. Dots in folder names are ignored,
// and a name whose only dot is its first character stays whole, as with ".mixer".
TEST(WindowSectionTest, IsTheFileNameUpToItsLastDot)
{
    const struct {
        const char *path;
        const char *section;
    } cases[] = {
        {"MIX.EXE", "MIX"},
        {"/usr/local/bin/de16vuda", "de16vuda"},
        {"/home/u/.local/bin/de16vuda", "de16vuda"},
        {"/opt/mixer.d/de16vuda", "de16vuda"},
        {"/opt/a.b/MIX.EXE", "MIX"},
        {"/srv/v1.2/de16vuda.tar.gz", "de16vuda.tar"},
        {"/home/u/.mixer", ".mixer"},
        {"de16vuda", "de16vuda"},
        {"/x.y/z", "z"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WindowSectionFromPath(c.path), c.section) << c.path;
}

class WindowPositionTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        KvTestResetHost(0, 0);
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = appInstance;
        wc.lpszClassName = "KvPlaced";
        ASSERT_NE(RegisterClassA(&wc), 0);
    }
    void TearDown() override
    {
        KvTestResetHost(0, 0);
        SettingsTest::TearDown();
    }
    static HWND WindowAt(int x, int y)
    {
        return CreateWindowExA(0, "KvPlaced", "placed", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, x, y, 120, 80, NULL,
                               NULL, appInstance, NULL);
    }
    // The section comes from the test program's own path, so the expected file text follows
    // wherever the binary runs from.
    static std::string Section() { return WindowSectionFromPath(ProgramFilePath()); }
};

// Without the file, both windows default to (100, 100), and loading does not create the file.
TEST_F(WindowPositionTest, MissingFilePlacesBothWindowsAt100)
{
    for (BOOL isMain : {TRUE, FALSE}) {
        const POINT corner = LoadWindowPosition(isMain);
        EXPECT_EQ(corner.x, 100);
        EXPECT_EQ(corner.y, 100);
    }
    EXPECT_FALSE(Exists(kWindowIni));
}

// The main window uses WndX/WndY and the other window uses DlgX/DlgY, both in the same section.
// Negative coordinates are kept.
TEST_F(WindowPositionTest, EachWindowKeepsItsOwnKeys)
{
    SaveWindowPosition(WindowAt(37, 52), TRUE);
    SaveWindowPosition(WindowAt(-40, 600), FALSE);
    EXPECT_EQ(ReadFile(kWindowIni), "[" + Section() + "]\nWndX=37\nWndY=52\nDlgX=-40\nDlgY=600\n");
    const POINT main = LoadWindowPosition(TRUE);
    const POINT dialog = LoadWindowPosition(FALSE);
    EXPECT_EQ(main.x, 37);
    EXPECT_EQ(main.y, 52);
    EXPECT_EQ(dialog.x, -40);
    EXPECT_EQ(dialog.y, 600);
}

// Saving with a destroyed window's handle leaves the file byte for byte as it was.
TEST_F(WindowPositionTest, AWindowWithoutPlacementLeavesTheSavedPosition)
{
    WriteFile(kWindowIni, "[" + Section() + "]\nWndX=5\nWndY=6\n");
    const HWND gone = WindowAt(1, 2);
    DestroyWindow(gone);
    SaveWindowPosition(gone, TRUE);
    EXPECT_EQ(ReadFile(kWindowIni), "[" + Section() + "]\nWndX=5\nWndY=6\n");
}

TEST_F(WindowPositionTest, MixerPathIsTheWholeProgramPath)
{
    RegisterMixerPath();
    // Mixer holds the full path of the running executable, as /proc/self/exe resolves it.
    EXPECT_EQ(ReadFile(kWindowIni), "[General]\nMixer=" + fs::read_symlink("/proc/self/exe").string() + "\n");
}

// The probe program copied into `folder` under `name` and run there.
class ProbeRun {
public:
    // Copying the probe gives it a chosen program path and so a chosen window section. It is
    // always placed at (250, -30).
    ProbeRun(const fs::path &folder, const std::string &name, const std::string &windir)
    {
        fs::create_directories(folder);
        path_ = folder / name;
        fs::copy_file(fs::path(BuildFolder()) / "settings_path_probe", path_, fs::copy_options::overwrite_existing);
        const std::string command = "KV_WINDIR='" + windir + "' LD_LIBRARY_PATH='" + BuildFolder() + "' '" +
                                    path_.string() + "' 250 -30";
        FILE *out = popen(command.c_str(), "r");
        // If popen fails, status_ stays -1 and output_ stays empty.
        if (out == nullptr)
            return;
        char line[64] = "";
        // Only the first output line is kept, up to 63 characters.
        if (fgets(line, sizeof line, out) != nullptr)
            output_ = line;
        status_ = pclose(out);
    }
    const fs::path &Path() const { return path_; }
    const std::string &Output() const { return output_; }
    bool Succeeded() const { return WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }

private:
    fs::path path_;
    std::string output_;
    int status_ = -1;
};

TEST_F(WindowPositionTest, DottedFoldersNeverNameTheSection)
{
    // The folders ".local" and "u/.local/bin" contain dots but the file name does not, so the
    // section is the whole name. A blank line separates the window section from [General].
    const ProbeRun run(fs::path(windir_) / "home/u/.local/bin", "de16vuda", windir_);
    ASSERT_TRUE(run.Succeeded());
    EXPECT_EQ(run.Output(), "250 -30\n");
    EXPECT_EQ(ReadFile(kWindowIni),
              "[de16vuda]\nWndX=250\nWndY=-30\n\n[General]\nMixer=" + run.Path().string() + "\n");
}

TEST_F(WindowPositionTest, ALongPathIsKeptWhole)
{
    fs::path folder = fs::path(windir_) / "mixer.versions";
    // Folder names are added until the path reaches 200 characters, each one adding more dots. The
    // section must still come from "MIX.EXE" alone, and Mixer must hold the whole path.
    while (folder.string().size() < 200)
        folder /= "release.1.2.3";
    const ProbeRun run(folder, "MIX.EXE", windir_);
    ASSERT_GT(run.Path().string().size(), 200u);
    ASSERT_TRUE(run.Succeeded());
    EXPECT_EQ(ReadFile(kWindowIni), "[MIX]\nWndX=250\nWndY=-30\n\n[General]\nMixer=" + run.Path().string() + "\n");
}

} // namespace
