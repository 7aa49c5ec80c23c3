/* The icon is drawn by code into a table once: a raised grey panel, three
 * sunken slider slots and a knob on each, at three different levels. */
#include "app/resources/icon.h"

#include <array>

namespace {

/* The classic 16-colour palette, opaque. */
constexpr DWORD kBlack = 0xFF000000;
constexpr DWORD kDarkGray = 0xFF808080;
constexpr DWORD kLightGray = 0xFFC0C0C0;
constexpr DWORD kWhite = 0xFFFFFFFF;
constexpr DWORD kRed = 0xFFFF0000;
constexpr DWORD kYellow = 0xFFFFFF00;
constexpr DWORD kLime = 0xFF00FF00;
constexpr DWORD kNavy = 0xFF000080;
constexpr DWORD kTransparent = 0x00000000;

using IconImage = std::array<DWORD, kProgramIconSize * kProgramIconSize>;

struct Canvas {
    IconImage pixels{};

    void Fill(int left, int top, int right, int bottom, DWORD colour) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) pixels[static_cast<size_t>(y * kProgramIconSize + x)] = colour;
    }
    /* A one-pixel 3-D edge: `light` on the top and left, `dark` on the
     * bottom and right, inside [left, right) x [top, bottom). */
    void Edge(int left, int top, int right, int bottom, DWORD light, DWORD dark) {
        Fill(left, top, right, top + 1, light);
        Fill(left, top, left + 1, bottom, light);
        Fill(left, bottom - 1, right, bottom, dark);
        Fill(right - 1, top, right, bottom, dark);
    }
};

/* The slider slots: left edge, and the knob's top with its colour. */
struct Slider {
    int slotLeft;
    int knobTop;
    DWORD knobColour;
};
constexpr Slider kSliders[] = {{7, 17, kLime}, {14, 8, kYellow}, {21, 12, kRed}};

constexpr int kSlotTop = 6;
constexpr int kSlotBottom = 27;

IconImage DrawIcon() {
    Canvas c;
    c.Fill(0, 0, kProgramIconSize, kProgramIconSize, kTransparent);
    /* The panel: a black outline around a raised light grey face. */
    c.Fill(1, 2, 31, 30, kBlack);
    c.Fill(2, 3, 30, 29, kLightGray);
    c.Edge(2, 3, 30, 29, kWhite, kDarkGray);
    /* A navy title strip along the top of the panel. */
    c.Fill(3, 4, 29, 5, kNavy);
    for (const Slider &s : kSliders) {
        /* A sunken slot, two pixels of black inside a grey and white rim. */
        c.Edge(s.slotLeft + 1, kSlotTop, s.slotLeft + 5, kSlotBottom, kDarkGray, kWhite);
        c.Fill(s.slotLeft + 2, kSlotTop + 1, s.slotLeft + 4, kSlotBottom - 1, kBlack);
        /* The knob: wider than the slot, raised, a coloured grip line. */
        c.Fill(s.slotLeft - 1, s.knobTop, s.slotLeft + 7, s.knobTop + 5, kLightGray);
        c.Edge(s.slotLeft - 1, s.knobTop, s.slotLeft + 7, s.knobTop + 5, kWhite, kBlack);
        c.Fill(s.slotLeft, s.knobTop + 2, s.slotLeft + 6, s.knobTop + 3, s.knobColour);
    }
    return c.pixels;
}

} // namespace

const DWORD *ProgramIconPixels()
{
    static const IconImage icon = DrawIcon();
    return icon.data();
}

BOOL RegisterProgramIcon(HINSTANCE instance)
{
    return KvRegisterIcon(instance, kProgramIconName, kProgramIconSize, kProgramIconSize, ProgramIconPixels());
}
