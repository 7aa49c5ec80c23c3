// Runs the mixer program in its own process on the headless host and helps
// its steps: keys, the card through kvcard, the windows' state.
#pragma once

#include <string>

#include "kvtest.h"
#include "program_harness.h"

namespace mixertest {

// The program's entry; afterwards it writes the message boxes it showed for
// MessageBoxes to read.
int WINAPI MixerEntry(HINSTANCE instance, HINSTANCE previous, LPSTR line, int show);

// The program's whole run, from its entry.
kvharness::Outcome RunMixerProgram(const kvharness::Scenario &scenario);

// The message boxes the program showed, one "caption|text|0xSTYLE" line
// each.
std::string MessageBoxes(const kvharness::Outcome &out);

// A key press (down and up), with Shift or Ctrl held around it.
void Press(UINT vk);
void PressShifted(UINT vk);
void PressWithControl(UINT vk);

// kvcard ARGUMENTS against the running program's card; its output, trimmed.
std::string Kvcard(const std::string &arguments);

// The main window and the Recording Control dialog as the user finds them.
HWND MainWindow();
HWND RecordDialogWindow();
std::string WindowTitle(HWND wnd);
// The id of the control that has the focus, or 0.
int FocusedId();
// MF_CHECKED / MF_GRAYED bits of a main-menu command as text: "checked",
// "grayed", "checked,grayed" or "plain".
std::string MenuMarks(UINT command);

// A step that answers a message box on screen with Enter, as a user would;
// it does nothing when no box is up.
void AnswerBox(kvharness::Probe &);

// A step that closes the main window as the system menu's Close does.  (The
// host's own close request, KvTestRequestClose, is handled inside the
// message retrieval, where the loop then waits instead of taking the quit
// message that the close posted.)
void CloseMain(kvharness::Probe &);

// The program's file path and its "kvwin.ini" section.
std::string ProgramPath();
std::string ProgramSection();

}  // namespace mixertest
