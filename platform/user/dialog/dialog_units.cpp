// Dialog units: MapDialogRect and GetDialogBaseUnits.
#include "user/dialog/dialog_units.h"

#include <cstdint>
#include <cstdlib>

#include "user/user_internal.h"

namespace kv::user {

int RoundedMulDiv(int value, int numerator, int denominator) {
    // A zero denominator gives -1.
    if (denominator == 0) return -1;
    // The 64-bit product cannot overflow for any int arguments.
    int64_t product = static_cast<int64_t>(value) * numerator;
    int64_t half = std::llabs(static_cast<int64_t>(denominator)) / 2;
    bool negative = (product < 0) != (denominator < 0);
    // The half divisor is added to the magnitude, so halves round away from zero: 3 × 6 / 4 = 4.5
    // gives 5, and -3 gives -5.
    int64_t magnitude = (std::llabs(product) + half) / std::llabs(static_cast<int64_t>(denominator));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace kv::user

using namespace kv::user;

// Each edge is converted on its own, as Windows does.
KV_API BOOL WINAPI MapDialogRect(HWND dlg, LPRECT rect) {
    Window *w = Find(dlg);
    if (w == nullptr || rect == nullptr) return FALSE;
    // Each edge is rounded on its own, so left 3 becomes 5 (from 4.5) and right 7 becomes 11 (from
    // 10.5), and the width can change by a pixel.
    rect->left = DluToPixelsX(rect->left);
    rect->right = DluToPixelsX(rect->right);
    rect->top = DluToPixelsY(rect->top);
    rect->bottom = DluToPixelsY(rect->bottom);
    return TRUE;
}

// The low word is the 6-pixel width and the high word the 13-pixel height.
KV_API LONG WINAPI GetDialogBaseUnits(void) { return MAKELONG(kDialogBaseX, kDialogBaseY); }
