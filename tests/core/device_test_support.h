// Shared by the device protocol tests: a clean program state per test and
// readable views of the recorded message boxes.
#pragma once

#include "app/resources/strings.h"
#include "app/shell_state.h"
#include "core/mixer_device.h"

#include <kvtest.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

inline const std::string kInitializationError = "Initialization Error";
inline const std::string kExecutionError = "Execution Error";
inline const std::string kDriverNotInstalled = "Korvan 16 auxiliary driver is not installed.";
inline const std::string kNotAccessible = "Korvan 16 is not accessible.";
inline const std::string kSourcesMissing =
    "Korvan 16 drivers are not completely loaded. The volume for the following source(s)\ncannot be controlled:";

// Where the card's devices sit: voice, MIDI, CD, line, master, tone (always
// 0), microphone, speaker.
inline const std::vector<SHORT> kCardSourceDevices = {0, 1, 2, 3, 5, 0, 0, 4, 6};

struct Box {
    HWND owner;
    std::string caption;
    std::string text;
    UINT style;
    bool operator==(const Box &) const = default;
};

inline void PrintTo(const Box &box, std::ostream *out)
{
    *out << "{owner " << box.owner << ", \"" << box.caption << "\", \"" << box.text << "\", style 0x" << std::hex
         << box.style << std::dec << "}";
}

inline std::vector<Box> RecordedBoxes()
{
    std::vector<Box> boxes;
    for (int i = 0; i < KvTestMessageBoxCount(); ++i) {
        KVTEST_MSGBOX box{};
        KvTestGetMessageBox(i, &box);
        boxes.push_back({box.owner, box.caption, box.text, box.style});
    }
    return boxes;
}

inline Box WarningBox(HWND owner, const std::string &caption, const std::string &text)
{
    return {owner, caption, text, static_cast<UINT>(MB_ICONWARNING)};
}

inline std::vector<SHORT> SourceDevices()
{
    return {std::begin(SourceDeviceTable), std::end(SourceDeviceTable)};
}

inline void SetSourceDevices(const std::vector<SHORT> &devices)
{
    std::copy(devices.begin(), devices.end(), SourceDeviceTable);
}

// Answers every box with OK at once, without a window: the unit tests of
// the core have no one to press a key.
inline int AnswerOk(HWND, LPCSTR, LPCSTR, UINT, void *)
{
    return IDOK;
}

// The program as it is before start-up: card not yet opened, no box up, no
// main window, and a fresh box record whose boxes are answered with OK.
inline void ResetProgramState()
{
    RegisterStringTable(appInstance);
    deviceOk = 0;
    deviceErrorShowing = 0;
    messageBoxShowing = 0;
    mainWindow = nullptr;
    SetSourceDevices(kCardSourceDevices);
    KvTestSetMessageBoxHook(AnswerOk, nullptr);
    KvTestClearMessageBoxes();
}

// Runs a callable as the message box hook: it acts while the box is up.
template <typename F>
void WhileBoxIsUp(F &action)
{
    KvTestSetMessageBoxHook(
        [](HWND, LPCSTR, LPCSTR, UINT, void *context) {
            (*static_cast<F *>(context))();
            return IDOK;
        },
        &action);
}
