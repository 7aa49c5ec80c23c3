/* de16vuda-screens: runs the mixer on the headless host and saves its
 * windows as PNG files, for a look at the program where no display is.
 *
 *   de16vuda-screens [FOLDER]     (default: "screens" in the current folder)
 *
 * It starts the program as de16vuda would, waits until it is idle, saves
 * main.png, opens the Recording Control dialog with the R key, saves
 * main-recording.png and recording.png, then closes the main window, so the
 * program ends its own way.  Settings and card state are the usual ones
 * (KV_WINDIR, KV_CARD), so a run may write kvwin.ini like any other. */
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/startup.h"
#include "kvtest.h"

namespace {

std::string folder = "screens";
int step = 0;

HWND MainWindow() { return FindWindowA("DE16VUDA", nullptr); }

void Save(HWND wnd, const char *name) {
    const std::string path = folder + "/" + name;
    if (wnd != nullptr && KvTestSaveWindowPng(wnd, path.c_str())) std::printf("%s\n", path.c_str());
}

void Idle(DWORD, void *) {
    switch (step++) {
    case 0:
        Save(MainWindow(), "main.png");
        KvTestKeyDown('R');
        KvTestKeyUp('R');
        break;
    case 1:
        Save(MainWindow(), "main-recording.png");
        Save(FindWindowA(nullptr, "KV16: Recording Control"), "recording.png");
        /* The system menu's Close, as a posted command: the host's own
         * close request is handled where the loop would miss the quit
         * message that follows it. */
        PostMessageA(MainWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    default:
        /* The program waits for something that will not come: end it. */
        std::exit(2);
    }
}

int WINAPI RunProgram(HINSTANCE instance, HINSTANCE, LPSTR, int show) { return RunMixer(instance, show); }

}  // namespace

int main(int argc, char **argv) {
    if (argc > 1) folder = argv[1];
    mkdir(folder.c_str(), 0755);
    setenv("KV_HOST", "headless", 1);
    KvTestResetHost(1024, 768);
    KvTestSetIdleHook(Idle, nullptr);
    char name[] = "de16vuda";
    char *programArgv[] = {name, nullptr};
    return KvRunWinMain(1, programArgv, RunProgram, RegisterProgramResources);
}
