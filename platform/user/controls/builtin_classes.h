// Registration of the window system's own classes at their first use.
// Internal to the platform library.
#pragma once

#include "windows.h"

namespace kv::user {

// Registers the built-in class of that name or atom ("Static", "Button",
// "#32770"); false when `name` is none of them.
bool RegisterBuiltinClass(LPCSTR name);

LRESULT CALLBACK StaticProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ButtonProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace kv::user
