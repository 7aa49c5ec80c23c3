// The drawing attributes of a DC.
#include "gdi/dc.h"

using namespace kv::gdi;

namespace {

// Sets one attribute and answers the old value, or `failure` without a DC.
template <typename T>
T Exchange(HDC handle, T DcState::*field, T value, T failure) {
    // A pointer to a DcState member lets each Set and Get pair share one body and differ only in
    // the field and the failure value.
    DcObject *dc = FindDc(handle);
    if (dc == nullptr) return failure;
    T previous = dc->state.*field;
    dc->state.*field = value;
    return previous;
}

template <typename T>
T Read(HDC handle, T DcState::*field, T failure) {
    DcObject *dc = FindDc(handle);
    return dc == nullptr ? failure : dc->state.*field;
}

}  // namespace

KV_API int WINAPI SetROP2(HDC dc, int mode) {
    // A mode outside R2_BLACK..R2_WHITE gives 0 before the DC is looked up, the same answer as an
    // unknown handle.
    if (mode < R2_BLACK || mode > R2_WHITE) return 0;
    return Exchange(dc, &DcState::rop2, mode, 0);
}
KV_API int WINAPI GetROP2(HDC dc) { return Read(dc, &DcState::rop2, 0); }

KV_API COLORREF WINAPI SetTextColor(HDC dc, COLORREF color) {
    // Only the low 24 bits are stored, so a high byte in the colour is dropped. The old colour is
    // returned, or CLR_INVALID without a DC.
    return Exchange(dc, &DcState::textColor, color & 0xFFFFFF, static_cast<COLORREF>(CLR_INVALID));
}
KV_API COLORREF WINAPI GetTextColor(HDC dc) { return Read(dc, &DcState::textColor, static_cast<COLORREF>(CLR_INVALID)); }

KV_API COLORREF WINAPI SetBkColor(HDC dc, COLORREF color) {
    return Exchange(dc, &DcState::bkColor, color & 0xFFFFFF, static_cast<COLORREF>(CLR_INVALID));
}
KV_API COLORREF WINAPI GetBkColor(HDC dc) { return Read(dc, &DcState::bkColor, static_cast<COLORREF>(CLR_INVALID)); }

KV_API int WINAPI SetBkMode(HDC dc, int mode) {
    // Only the two listed modes are stored; anything else gives 0, the same as a missing DC.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return Exchange(dc, &DcState::bkMode, mode, 0);
}
KV_API int WINAPI GetBkMode(HDC dc) { return Read(dc, &DcState::bkMode, 0); }

KV_API int WINAPI SetPolyFillMode(HDC dc, int mode) {
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return Exchange(dc, &DcState::polyFillMode, mode, 0);
}
KV_API int WINAPI GetPolyFillMode(HDC dc) { return Read(dc, &DcState::polyFillMode, 0); }

KV_API BOOL WINAPI GetCurrentPositionEx(HDC handle, LPPOINT position) {
    // A null output pointer fails just as an unknown DC does.
    DcObject *dc = FindDc(handle);
    if (dc == nullptr || position == nullptr) return FALSE;
    *position = dc->state.position;
    return TRUE;
}
