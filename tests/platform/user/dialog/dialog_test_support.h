// Dialog tests: templates built in memory, a dialog procedure and a control
// class that log every message, and a loop that runs IsDialogMessageA.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "msg_log.h"

namespace dialogtest {

// Builds a DLGTEMPLATE (with DS_SETFONT when a face is given) and its items
// in Windows' layout.
class TemplateBuilder {
public:
    TemplateBuilder(DWORD style, int x, int y, int cx, int cy, const char *title, const char *cls = nullptr,
                    const char *face = "MS Sans Serif");
    TemplateBuilder &Item(const char *cls, const char *text, DWORD style, int x, int y, int cx, int cy, WORD id,
                          DWORD exStyle = 0);
    // Names a menu resource; call before adding items.
    TemplateBuilder &Menu(const char *name);
    TemplateBuilder &Item(WORD clsOrdinal, const char *text, DWORD style, int x, int y, int cx, int cy, WORD id);
    LPCDLGTEMPLATEA Get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(words_.data()); }
    size_t Bytes() const { return words_.size() * sizeof(WORD); }

private:
    void Header(DWORD style, DWORD exStyle, int x, int y, int cx, int cy);
    void Text(const char *text);
    void ItemHeader(DWORD style, DWORD exStyle, int x, int y, int cx, int cy, WORD id);
    std::vector<WORD> words_;
};

constexpr const char *kLogControlClass = "LogCtl";

// What the logging dialog procedure answers.
struct DialogAnswers {
    INT_PTR initDialog = TRUE;
    HBRUSH dialogBrush = nullptr;  // WM_CTLCOLORDLG
    HBRUSH staticBrush = nullptr;  // WM_CTLCOLORSTATIC, with the colours below
    COLORREF staticText = RGB(0, 0, 0);
    COLORREF staticBack = RGB(255, 255, 255);
};
DialogAnswers &Answers();
// WM_GETDLGCODE answers of the logging controls, by control id.
std::map<int, LRESULT> &DialogCodes();

INT_PTR CALLBACK LoggingDlgProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam);

// Delivers every queued message through IsDialogMessageA(dlg) first, as a
// program's loop with a modeless dialog does.
void PumpDialog(HWND dlg);
// Presses and releases a key (with Shift held when asked), then pumps.
void PressKey(HWND dlg, UINT vk, bool shift = false);

class DialogTest : public usertest::UserTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Creates the dialog and names it and its controls for the log.
    HWND Create(const TemplateBuilder &t, HWND owner = nullptr);
};

}  // namespace dialogtest
