// The thread's one caret.  It is drawn by inverting its pixels, so drawing
// it again takes it away; the grey caret ((HBITMAP)1) inverts only the
// high bit of each colour channel (XOR 0x808080), which shows grey on white
// and dark grey on light grey.  It blinks on the host's clock while shown,
// without any message to the program.
#include <algorithm>

#include "user/region_ops.h"
#include "user/user_internal.h"

namespace kv::user {
namespace {

// The time between blink toggles, on the host clock's scale. GetCaretBlinkTime also reports it.
constexpr UINT kBlinkTime = 530;

uint32_t CaretMask(const Caret &c) { return c.grey ? 0x00808080u : 0x00FFFFFFu; }

// XORs the mask into each pixel of the region that lies inside the surface, so a second call with
// the same region and mask restores the pixels.
void Invert(Window *top, const gdi::Region &pixels, uint32_t mask) {
    if (top == nullptr || !top->surface) return;
    gdi::Surface &surface = *top->surface;
    for (const RECT &r : pixels.Rects()) {
        int left = std::max<int>(r.left, 0), right = std::min<int>(r.right, surface.width);
        int topRow = std::max<int>(r.top, 0), bottom = std::min<int>(r.bottom, surface.height);
        for (int y = topRow; y < bottom; ++y) {
            uint32_t *row = surface.Row(y);
            for (int x = left; x < right; ++x) row[x] ^= mask;
        }
    }
    MarkDirty(top, pixels);
}

// Does nothing while already drawn. Clips the caret rectangle, in surface coordinates, to the
// owner's visible region, and keeps the exact pixels and top-level window so Erase can undo this
// draw later.
void Draw(Caret &c) {
    Window *w = Find(c.owner);
    if (w == nullptr || c.drawn) return;
    Window *top = TopLevelOf(w);
    POINT o = SurfaceOrigin(w);
    gdi::Region pixels = VisibleRegion(w, (w->style & WS_CLIPCHILDREN) != 0);
    IntersectWith(pixels, RECT{o.x + c.pos.x, o.y + c.pos.y, o.x + c.pos.x + c.width, o.y + c.pos.y + c.height});
    Invert(top, pixels, CaretMask(c));
    c.drawn = true;
    c.drawnOn = top->handle;
    c.drawnPixels = std::move(pixels);
}

// Inverts the saved pixels on the window they were drawn on, not the current owner, so an erase
// after a move still clears the old spot.
void Erase(Caret &c) {
    if (!c.drawn) return;
    Invert(Find(c.drawnOn), c.drawnPixels, CaretMask(c));
    c.drawn = false;
    c.drawnOn = nullptr;
    c.drawnPixels.Clear();
}

// A null window matches any owner, and there is no match while no caret exists.
bool OwnedBy(const Caret &c, HWND wnd) { return c.owner != nullptr && (wnd == nullptr || wnd == c.owner); }

// Hides nest: only the first one erases, and each needs its own Show.
void Hide(Caret &c) {
    if (c.hideCount == 0) Erase(c);
    ++c.hideCount;
}

// A Show with no hide pending is ignored. The last matching Show redraws and starts a full blink
// period.
void Show(Caret &c) {
    if (c.hideCount == 0) return;
    if (--c.hideCount == 0) {
        Draw(c);
        c.nextBlink = host::Current().Now() + kBlinkTime;
    }
}

}  // namespace

// Returns the caret's generation so the later show can tell whether the caret was recreated during
// the paint; 0 means nothing was hidden.
uint64_t CaretHideForPaint(Window *w) {
    Caret &c = S().caret;
    Window *owner = Find(c.owner);
    if (owner == nullptr || TopLevelOf(owner) != TopLevelOf(w)) return 0;
    Hide(c);
    return c.generation;
}

// A caret destroyed (no owner) or recreated (new generation) during the paint keeps its hide
// count.
void CaretShowAfterPaint(uint64_t generation) {
    Caret &c = S().caret;
    if (generation != 0 && c.owner != nullptr && c.generation == generation) Show(c);
}

// ticks counts the elapsed periods, and only an odd count flips the caret. With nextBlink 100 and
// now 1200, ticks is 1100/530+1 = 3, so the caret flips once and nextBlink becomes 1690.
void CaretBlink(uint64_t now) {
    Caret &c = S().caret;
    if (c.owner == nullptr || c.hideCount != 0 || now < c.nextBlink) return;
    uint64_t ticks = (now - c.nextBlink) / kBlinkTime + 1;
    if (ticks % 2 == 1) {
        if (c.drawn) {
            Erase(c);
        } else {
            Draw(c);
        }
    }
    c.nextBlink += ticks * kBlinkTime;
}

// There is no blink to wait for while no caret exists or the caret is hidden.
std::optional<uint64_t> NextCaretBlink() {
    const Caret &c = S().caret;
    if (c.owner == nullptr || c.hideCount != 0) return std::nullopt;
    return c.nextBlink;
}

// A null handle never matches, so only a real owner's removal destroys the caret.
void CaretOwnerGone(HWND wnd) {
    if (S().caret.owner == wnd && wnd != nullptr) DestroyCaret();
}

// Keeps the generation so the next CreateCaret still gets a value that no earlier hide has seen.
void ResetCaret() {
    uint64_t generation = S().caret.generation;
    S().caret = Caret{};
    S().caret.generation = generation;
}

}  // namespace kv::user

using namespace kv::user;

// Refuses unknown or foreign windows and replaces any existing caret. Bumping the generation stops
// hides taken for the old caret from showing the new one.
KV_API BOOL WINAPI CreateCaret(HWND wnd, HBITMAP bitmap, int width, int height) {
    Window *w = Find(wnd);
    if (w == nullptr || w->foreign) return FALSE;
    DestroyCaret();
    Caret &c = S().caret;
    uint64_t generation = c.generation + 1;
    c = Caret{};
    c.generation = generation;
    c.owner = wnd;
    // Handle 1 selects the grey mask. Any other handle, including a real bitmap, gets the full
    // inversion.
    c.grey = bitmap == reinterpret_cast<HBITMAP>(1);
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    return TRUE;
}

KV_API BOOL WINAPI DestroyCaret(void) {
    Caret &c = S().caret;
    if (c.owner == nullptr) return FALSE;
    Erase(c);
    uint64_t generation = c.generation;
    c = Caret{};
    c.generation = generation;
    return TRUE;
}

KV_API BOOL WINAPI SetCaretPos(int x, int y) {
    Caret &c = S().caret;
    if (c.owner == nullptr) return FALSE;
    // Leaving the position unchanged also leaves the blink phase alone.
    if (c.pos.x == x && c.pos.y == y) return TRUE;
    Erase(c);
    c.pos = POINT{x, y};
    if (c.hideCount == 0) {
        Draw(c);
        c.nextBlink = kv::host::Current().Now() + kBlinkTime;
    }
    return TRUE;
}

KV_API BOOL WINAPI GetCaretPos(LPPOINT point) {
    const Caret &c = S().caret;
    if (point == nullptr || c.owner == nullptr) return FALSE;
    *point = c.pos;
    return TRUE;
}

// A null window shows the caret whoever owns it.
KV_API BOOL WINAPI ShowCaret(HWND wnd) {
    Caret &c = S().caret;
    if (!OwnedBy(c, wnd)) return FALSE;
    Show(c);
    return TRUE;
}

KV_API BOOL WINAPI HideCaret(HWND wnd) {
    Caret &c = S().caret;
    if (!OwnedBy(c, wnd)) return FALSE;
    Hide(c);
    return TRUE;
}

KV_API UINT WINAPI GetCaretBlinkTime(void) { return kBlinkTime; }
