/*
 * Runs the mixer program under the test harness and gives scenario steps their helpers. MixerEntry
 * wraps RunMixer. Once the program returns, it copies each message box the host recorded into a
 * text file one folder above KV_WINDIR, and MessageBoxes reads that file back from the outcome's
 * folder. Kvcard runs the kvcard tool that sits beside the test executable and returns what it
 * printed. The window lookups search by class or title on every call, so they always see the
 * current windows.
 */
#include "mixer_run.h"

#include <cstdio>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/startup.h"
#include "settings/settings_store.h"

namespace mixertest {
namespace {

constexpr char kBoxesFile[] = "/boxes.txt";

}  // namespace

int WINAPI MixerEntry(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    const int code = RunMixer(instance, show);
    std::string boxes;
    KVTEST_MSGBOX box;
    // Boxes are fetched by index until KvTestGetMessageBox reports that none is left.
    for (int i = 0; KvTestGetMessageBox(i, &box); ++i) {
        char style[16];
        // For example, a style of 48 is written as "0x30".
        std::snprintf(style, sizeof style, "0x%x", box.style);
        boxes += std::string(box.caption) + "|" + box.text + "|" + style + "\n";
    }
    // The file is written even when it is empty, so a run with no boxes reads back as "".
    std::ofstream(std::string(std::getenv("KV_WINDIR")) + "/.." + kBoxesFile) << boxes;
    return code;
}

namespace {

std::string BuildFolder() {
    char path[PATH_MAX] = {};
    // The buffer is one byte short of its size, and a failed readlink (n = -1) gives an empty
    // name, and so an empty folder.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string exe(path, n > 0 ? static_cast<size_t>(n) : 0);
    // Drops the file name, so "/a/b/tests" becomes "/a/b".
    return exe.substr(0, exe.rfind('/'));
}

void PressWith(UINT modifier, UINT vk) {
    KvTestKeyDown(modifier);
    // Press sends the key's down and its up, so the modifier is held around both.
    Press(vk);
    KvTestKeyUp(modifier);
}

}  // namespace

kvharness::Outcome RunMixerProgram(const kvharness::Scenario &scenario) {
    return kvharness::Run(MixerEntry, RegisterProgramResources, scenario);
}

std::string MessageBoxes(const kvharness::Outcome &out) {
    std::ifstream in(out.folder + kBoxesFile);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Press(UINT vk) {
    KvTestKeyDown(vk);
    KvTestKeyUp(vk);
}
void PressShifted(UINT vk) { PressWith(VK_SHIFT, vk); }
void PressWithControl(UINT vk) { PressWith(VK_CONTROL, vk); }

std::string Kvcard(const std::string &arguments) {
    // The path is quoted so that spaces in it survive the shell. "2>&1" puts the tool's errors
    // into the returned text, where a failed expectation shows them.
    const std::string command = "'" + BuildFolder() + "/kvcard' " + arguments + " 2>&1";
    std::string out;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

HWND MainWindow() { return FindWindowA("DE16VUDA", nullptr); }
HWND RecordDialogWindow() { return FindWindowA(nullptr, "KV16: Recording Control"); }

std::string WindowTitle(HWND wnd) {
    char title[128] = {};
    GetWindowTextA(wnd, title, sizeof title);
    return title;
}

int FocusedId() {
    HWND focus = GetFocus();
    return focus != nullptr ? GetDlgCtrlID(focus) : 0;
}

std::string MenuMarks(UINT command) {
    const UINT state = GetMenuState(GetMenu(MainWindow()), command, MF_BYCOMMAND);
    // GetMenuState returns -1, as a UINT, when the command is not in the menu.
    if (state == static_cast<UINT>(-1)) return "missing";
    std::string marks;
    if (state & MF_CHECKED) marks = "checked";
    // When both bits are set the result is "checked,grayed".
    if (state & MF_GRAYED) marks += marks.empty() ? "grayed" : ",grayed";
    return marks.empty() ? "plain" : marks;
}

void AnswerBox(kvharness::Probe &) {
    HWND active = GetActiveWindow();
    // Enter is pressed only when the active window is neither the main window nor the dialog, so
    // the step does nothing when no box is up.
    if (active != nullptr && active != MainWindow() && active != RecordDialogWindow()) Press(VK_RETURN);
}

// The message is posted rather than sent, so the step returns before the program handles the
// close.
void CloseMain(kvharness::Probe &) { PostMessageA(MainWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); }

std::string ProgramPath() { return ProgramFilePath(); }
std::string ProgramSection() { return WindowSectionFromPath(ProgramFilePath()); }

}  // namespace mixertest
