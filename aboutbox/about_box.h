// The about box's pieces, internal to the library: the caller's parameter
// block, the box's state, its geometry, its painting and its window class.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

namespace qx {

// What the library takes from the caller's block (fourteen 32-bit words).
struct AboutParams {
    HINSTANCE caller = nullptr;
    HWND owner = nullptr;
    DWORD iconName = 0;  // a global atom of the icon's name, or a resource number
};

// False when the block is missing or says it is shorter than the words read.
bool ReadAboutParams(const void *block, AboutParams &params);

// The icon's name as LoadIconA takes it: the atom's text, or the number.
// Empty (and `number` 0) when the word names nothing.
struct IconName {
    std::string text;
    WORD number = 0;
    LPCSTR AsResourceName() const {
        return number != 0 ? MAKEINTRESOURCEA(number) : (text.empty() ? nullptr : text.c_str());
    }
};
IconName ResolveIconName(DWORD word);

// The caller's string entries the box shows, one line each, in this order.
constexpr std::array<UINT, 5> kTextIds = {200, 201, 202, 203, 204};

struct AboutBox {
    HICON icon = nullptr;
    std::array<std::string, kTextIds.size()> texts;
    bool tracking = false;     // the mouse went down on OK and is held
    bool spaceDown = false;    // Space went down with OK focused
    bool buttonDown = false;   // OK drawn pushed in
    bool closed = false;       // the user closed the box
};

// Geometry, in client coordinates.
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 168;
POINT IconPosition();
RECT TextLineRect(size_t line);
RECT ButtonRect();
// The rectangle of the focus dots inside the button.
RECT FocusRect();

void PaintAboutBox(HDC dc, const AboutBox &box);

// The box's window class, registered for the length of one call.
constexpr char kAboutClassName[] = "QXAboutBox";
bool RegisterAboutClass(HINSTANCE library);
LRESULT CALLBACK AboutWindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace qx
