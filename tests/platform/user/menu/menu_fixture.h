// Shared pieces of the menu tests: the mixer's menu built by calls and as a
// Windows menu template, and a program's message loop that offers every
// message to an accelerator table first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kvtest.h"

namespace menutest {

enum Command : UINT {
    kLock = 150,
    kExit = 151,
    kAbout = 152,
    kRecording = 154,
    kOnTop = 155,
};

// "&Settings" (Recording..., separator, Exit), "&Options" (Lock L/R Vol,
// Always On Top), "&Help" (About).
inline HMENU BuildMixerMenu() {
    HMENU bar = CreateMenu();
    HMENU settings = CreatePopupMenu();
    AppendMenuA(settings, MF_STRING, kRecording, "&Recording...");
    AppendMenuA(settings, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(settings, MF_STRING, kExit, "E&xit");
    HMENU options = CreatePopupMenu();
    AppendMenuA(options, MF_STRING, kLock, "&Lock L/R Vol");
    AppendMenuA(options, MF_STRING, kOnTop, "Always On &Top");
    HMENU help = CreatePopupMenu();
    AppendMenuA(help, MF_STRING, kAbout, "&About DE16VUDA...");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(settings), "&Settings");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(options), "&Options");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
    return bar;
}

// Writes a menu template as a resource compiler lays it out.
class TemplateWriter {
public:
    TemplateWriter() { Word(0), Word(0); }  // MENUITEMTEMPLATEHEADER
    TemplateWriter &Popup(const char *text, bool last = false) {
        Word(static_cast<WORD>(MF_POPUP | (last ? MF_END : 0)));
        Text(text);
        return *this;
    }
    TemplateWriter &Item(WORD id, const char *text, WORD flags = 0, bool last = false) {
        Word(static_cast<WORD>(flags | (last ? MF_END : 0)));
        Word(id);
        Text(text);
        return *this;
    }
    TemplateWriter &Separator(bool last = false) { return Item(0, "", 0, last); }
    const std::vector<uint8_t> &Bytes() const { return bytes_; }

private:
    void Word(WORD w) {
        bytes_.push_back(static_cast<uint8_t>(w & 0xFF));
        bytes_.push_back(static_cast<uint8_t>(w >> 8));
    }
    void Text(const char *s) {
        for (; *s; ++s) Word(static_cast<unsigned char>(*s));
        Word(0);
    }
    std::vector<uint8_t> bytes_;
};

inline std::vector<uint8_t> MixerMenuTemplate() {
    TemplateWriter t;
    t.Popup("&Settings").Item(kRecording, "&Recording...").Separator().Item(kExit, "E&xit", 0, true);
    t.Popup("&Options").Item(kLock, "&Lock L/R Vol").Item(kOnTop, "Always On &Top", 0, true);
    t.Popup("&Help", true).Item(kAbout, "&About DE16VUDA...", 0, true);
    return t.Bytes();
}

// The program's loop: every message goes to the accelerator table first,
// with `target` as its window, then is translated and dispatched.  Runs
// until nothing is left to do.
inline void RunProgramLoop(HWND target, HACCEL table) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) break;
        if (table != nullptr && TranslateAcceleratorA(target, table, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

inline std::string MenuText(HMENU menu, UINT item, UINT flags) {
    char buffer[64] = {};
    GetMenuStringA(menu, item, buffer, sizeof buffer, flags);
    return buffer;
}

}  // namespace menutest
