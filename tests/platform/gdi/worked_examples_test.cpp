// Whole pictures drawn the way the program's panels and controls draw them,
// with plain GDI calls, compared pixel for pixel.
#include "canvas.h"

namespace {

using namespace gditest;

// The light grey panel with a raised edge and an etched groove `inset` pixels in.
void DrawPanel(HDC dc, RECT rc, int bevel, int inset) {
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    // The grey pen is created here and deleted only after the old pen is back in the DC.
    HPEN grey = CreatePen(PS_SOLID, 1, 0x808080);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    // The black outline of the light grey fill covers columns l to r - 1 and rows t to b - 1.
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    Rectangle(dc, l, t, r, b);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    // LineTo excludes its end point. So for i = 1 on a 100 x 50 panel, the white column covers
    // rows 1-48 and the white row covers columns 1-98.
    for (int i = 1; i <= bevel; ++i) {
        MoveToEx(dc, l + i, t + i, nullptr);
        LineTo(dc, l + i, b - 1);
        MoveToEx(dc, l + i, t + i, nullptr);
        LineTo(dc, r - 1, t + i);
    }
    // The groove's white outline is drawn while the light grey brush is still selected. With inset
    // 5 it outlines columns 6 and 94 and rows 6 and 44.
    if (inset != 0) Rectangle(dc, l + inset + 1, t + inset + 1, r - inset, b - inset);
    SelectObject(dc, grey);
    // Grey goes on after white, so it covers the lower end of the white column. For i = 1, the
    // grey row 48 spans columns 1-98, and the grey column 98 runs from row 48 up to row 2.
    for (int i = 1; i <= bevel; ++i) {
        MoveToEx(dc, l + i, b - 1 - i, nullptr);
        LineTo(dc, r - 1, b - 1 - i);
        MoveToEx(dc, r - 1 - i, b - 2, nullptr);
        LineTo(dc, r - 1 - i, t + i);
    }
    // The current position stays at each LineTo's end, so the next segment starts at the corner
    // and draws the corner pixel the previous segment left out.
    if (inset != 0) {
        MoveToEx(dc, l + inset, b - inset - 1, nullptr);
        LineTo(dc, l + inset, t + inset);
        LineTo(dc, r - inset, t + inset);
        MoveToEx(dc, l + inset + 2, b - inset - 2, nullptr);
        LineTo(dc, r - inset - 2, b - inset - 2);
        LineTo(dc, r - inset - 2, t + inset + 1);
    }
    // The stock objects are restored before the grey pen is deleted, so it is never deleted while
    // selected.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(grey);
}

TEST(PanelFrame, HundredByFiftyPanelMatchesItsLinesPixelForPixel) {
    // The canvas starts in kRed, a colour the legend does not list, so every pixel must be painted
    // by the panel.
    Canvas c(100, 50, kRed);
    DrawPanel(c.dc(), RECT{0, 0, 100, 50}, 1, 5);

    // The expected picture, built from the lines as inclusive pixel runs, in
    // drawing order (later runs cover earlier ones).
    std::vector<std::string> want(50, std::string(100, '.'));
    // run marks an inclusive block of want, including both ends, unlike GDI's lines, which leave
    // out their last point.
    auto run = [&](int x0, int y0, int x1, int y1, char ch) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) want[y][x] = ch;
    };
    // The black outline of the 100 x 50 rectangle covers columns 0-99 and rows 0-49.
    run(0, 0, 99, 0, '#');
    run(0, 49, 99, 49, '#');
    run(0, 0, 0, 49, '#');
    run(99, 0, 99, 49, '#');
    run(1, 1, 1, 48, 'o');    // white column 1
    run(1, 1, 98, 1, 'o');    // white row 1
    run(6, 6, 94, 6, 'o');    // the groove's white rectangle (6, 6, 95, 45)
    run(6, 44, 94, 44, 'o');
    run(6, 6, 6, 44, 'o');
    run(94, 6, 94, 44, 'o');
    run(1, 48, 98, 48, '+');  // grey row 48, over the white column's end
    run(98, 2, 98, 48, '+');  // grey column 98
    run(5, 5, 5, 44, '+');    // groove: (5, 44) up to (5, 5), on to (95, 5)
    run(5, 5, 94, 5, '+');
    run(7, 43, 92, 43, '+');  // groove: (7, 43) to (93, 43), up to (93, 6)
    run(93, 7, 93, 43, '+');

    EXPECT_EQ(c.Art({{kBlack, '#'}, {kWhite, 'o'}, {kGrey, '+'}, {kLight, '.'}}), want);
    // Where white and grey meet, grey wins at (1, 48), while (98, 1) stays white because the grey
    // column starts at row 2.
    EXPECT_EQ(c.At(1, 48), kGrey);
    EXPECT_EQ(c.At(98, 1), kWhite);
}

// An up/down control of 12 x 20 pixels, border 1: frame, separator, the two
// halves' 3-D frames and arrows.
void DrawIncDec(HDC dc, int pushed /* 0 none, 2 upper, 1 lower */) {
    // m is the separator row: the upper half spans rows 1-8 and the lower half rows 10-18, inside
    // the one-pixel frame.
    const int W = 12, H = 20, m = 9;
    RECT client{0, 0, W, H};
    // The face brush fills the client area and is then selected, so Rectangle fills with it while
    // the frame pen draws the outline. Both are deleted only after the old objects are back.
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &client, face);
    HGDIOBJ oldBrush = SelectObject(dc, face);
    HPEN frame = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME));
    HGDIOBJ oldPen = SelectObject(dc, frame);
    Rectangle(dc, 0, 0, W, H);
    // LineTo excludes its end, so the separator covers columns 1-10 of row 9.
    MoveToEx(dc, 1, m, nullptr);
    LineTo(dc, W - 1, m);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(frame);
    DeleteObject(face);

    HBRUSH shadow = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    HBRUSH light = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // A two-pixel shadow goes on the right and bottom, then white on the left and top. The white
    // is filled last, so it wins where they overlap; for the upper half {1, 1, 11, 9}, that is at
    // (9, 1) and (1, 7).
    auto raised = [&](RECT h) {
        RECT parts[4] = {{h.right - 2, h.top, h.right, h.bottom},
                         {h.left, h.bottom - 2, h.right, h.bottom},
                         {h.left, h.top, h.left + 1, h.bottom - 1},
                         {h.left, h.top, h.right - 1, h.top + 1}};
        FillRect(dc, &parts[0], shadow);
        FillRect(dc, &parts[1], shadow);
        FillRect(dc, &parts[2], light);
        FillRect(dc, &parts[3], light);
    };
    // A pushed half gets a single shadow line on its left and top and no white; the face colour
    // shows everywhere else.
    auto sunk = [&](RECT h) {
        RECT parts[2] = {{h.left, h.top, h.left + 1, h.bottom}, {h.left, h.top, h.right, h.top + 1}};
        FillRect(dc, &parts[0], shadow);
        FillRect(dc, &parts[1], shadow);
    };
    // Fills a triangle in the button text colour, with a pen of the same colour, in R2_COPYPEN
    // whatever the DC's mode. The mode, pen and brush are then restored and the pen and brush
    // deleted.
    auto arrow = [&](RECT h, bool up) {
        COLORREF color = GetSysColor(COLOR_BTNTEXT);
        HBRUSH brush = CreateSolidBrush(color);
        HPEN pen = CreatePen(PS_SOLID, 1, color);
        HGDIOBJ ob = SelectObject(dc, brush);
        HGDIOBJ op = SelectObject(dc, pen);
        int oldRop = SetROP2(dc, R2_COPYPEN);
        // For the raised upper half, cx = (1 + 11) / 2 - 1 = 5 and cy = (1 + 9) / 2 - 2 = 3. That
        // gives an apex at (5, 3) and a base from (2, 6) to (8, 6).
        const int cx = (h.left + h.right) / 2 - 1;
        POINT pts[3];
        if (up) {
            const int cy = (h.top + h.bottom) / 2 - 2;
            pts[0] = {cx, cy}, pts[1] = {cx - 3, cy + 3}, pts[2] = {cx + 3, cy + 3};
        } else {
            // For the raised lower half (rows 10 to 19), cy = 29 / 2 + 1 = 15, so the apex is at
            // (5, 15) and the base lies on row 12.
            const int cy = (h.top + h.bottom) / 2 + 1;
            pts[0] = {cx, cy}, pts[1] = {cx - 3, cy - 3}, pts[2] = {cx + 3, cy - 3};
        }
        Polygon(dc, pts, 3);
        SetROP2(dc, oldRop);
        SelectObject(dc, op);
        SelectObject(dc, ob);
        DeleteObject(pen);
        DeleteObject(brush);
    };
    const RECT upper{1, 1, W - 1, m};
    const RECT lower{1, m + 1, W - 1, H - 1};
    // The pushed arrow's rectangle starts 1 further right and 2 lower. For the upper half this
    // gives cx = 13 / 2 - 1 = 5 and cy = 12 / 2 - 2 = 4, an apex one row below the raised one.
    if (pushed == 2) {
        sunk(upper);
        arrow(RECT{upper.left + 1, upper.top + 2, upper.right, upper.bottom}, true);
    } else {
        raised(upper);
        arrow(upper, true);
    }
    if (pushed == 1) {
        sunk(lower);
        arrow(RECT{lower.left + 1, lower.top + 2, lower.right, lower.bottom}, false);
    } else {
        raised(lower);
        arrow(lower, false);
    }
    // Only the created shadow brush is deleted; light is a stock brush.
    DeleteObject(shadow);
}

// Maps the four colours the controls use to characters. kRed, the colour the canvases start with,
// is absent.
const std::map<COLORREF, char> kButtonLegend = {{kBlack, '#'}, {kWhite, 'o'}, {kGrey, '+'}, {kLight, '.'}};

// With nothing pushed, the two halves mirror each other across the separator row: the upper
// arrow's apex is on row 3 and the lower one's on row 15.
TEST(UpDownControl, RaisedHalvesWithTheirArrowTriangles) {
    Canvas c(12, 20, kRed);
    DrawIncDec(c.dc(), 0);
    EXPECT_EQ(c.Art(kButtonLegend), (std::vector<std::string>{
                                        "############",
                                        "#ooooooooo+#",
                                        "#o.......++#",
                                        "#o...#...++#",
                                        "#o..###..++#",
                                        "#o.#####.++#",
                                        "#o#######++#",
                                        "#o+++++++++#",
                                        "#++++++++++#",
                                        "############",
                                        "#ooooooooo+#",
                                        "#o.......++#",
                                        "#o#######++#",
                                        "#o.#####.++#",
                                        "#o..###..++#",
                                        "#o...#...++#",
                                        "#o.......++#",
                                        "#o+++++++++#",
                                        "#++++++++++#",
                                        "############",
                                    }));
}

// The pushed upper half has only a grey line on its left and top and its arrow one row lower,
// while the lower half stays the same as in the raised picture.
TEST(UpDownControl, PushedUpperHalfMovesItsArrowDownAndRight) {
    Canvas c(12, 20, kRed);
    DrawIncDec(c.dc(), 2);
    EXPECT_EQ(c.Art(kButtonLegend), (std::vector<std::string>{
                                        "############",
                                        "#++++++++++#",
                                        "#+.........#",
                                        "#+.........#",
                                        "#+...#.....#",
                                        "#+..###....#",
                                        "#+.#####...#",
                                        "#+#######..#",
                                        "#+.........#",
                                        "############",
                                        "#ooooooooo+#",
                                        "#o.......++#",
                                        "#o#######++#",
                                        "#o.#####.++#",
                                        "#o..###..++#",
                                        "#o...#...++#",
                                        "#o.......++#",
                                        "#o+++++++++#",
                                        "#++++++++++#",
                                        "############",
                                    }));
}

// A window-coloured 12 x 13 box gets focus dots on its outer ring, then a one-pixel border with
// shadow on the left and top and white on the right and bottom, and a red dot at its centre.
TEST(CheckBox, FocusedOnBoxWithItsDotInTheFiveFiveSevenSevenBox) {
    Canvas c(12, 13, kBlue);
    HDC dc = c.dc();
    RECT r{0, 0, 12, 13};
    HBRUSH window = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    FillRect(dc, &r, window);
    DeleteObject(window);
    HBRUSH shadow = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    HBRUSH light = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    DrawFocusRect(dc, &r);
    // After InflateRect by -1, r is {1, 1, 11, 12}.
    InflateRect(&r, -1, -1);
    RECT parts[4] = {{r.right - 1, r.top, r.right, r.bottom},
                     {r.left, r.bottom - 1, r.right, r.bottom},
                     {r.left, r.top, r.left + 1, r.bottom - 1},
                     {r.left, r.top, r.right - 1, r.top + 1}};
    // White is filled before shadow, so the shadow top row covers columns 1-9 and the white right
    // column keeps (10, 1).
    FillRect(dc, &parts[0], light);
    FillRect(dc, &parts[1], light);
    FillRect(dc, &parts[2], shadow);
    FillRect(dc, &parts[3], shadow);
    // cx = 12 / 2 = 6, cy = 13 / 2 = 6 and radius = (10 - 4) / 4 = 1, so the ellipse's box is (5,
    // 5)-(7, 7), which paints columns 5-6 of rows 5-6.
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2, radius = (r.right - r.left - 4) / 4;
    ASSERT_EQ(cx - radius, 5);
    ASSERT_EQ(cy + radius, 7);
    {
        // The braces end both Selected objects right after the Ellipse call.
        Selected brush(dc, CreateSolidBrush(kRed));
        Selected pen(dc, CreatePen(PS_SOLID, 1, kRed));
        Ellipse(dc, cx - radius, cy - radius, cx + radius, cy + radius);
    }
    DeleteObject(shadow);
    // On the outer ring, pixels where x + y is even are black dots; the ring pixels between them
    // keep the window colour, since the border drawn one pixel in does not reach them.
    EXPECT_EQ(c.Art({{kBlack, '#'}, {kWhite, 'o'}, {kGrey, '+'}, {kRed, 'r'}}), (std::vector<std::string>{
                                                                                      "#o#o#o#o#o#o",
                                                                                      "o+++++++++o#",
                                                                                      "#+oooooooooo",
                                                                                      "o+ooooooooo#",
                                                                                      "#+oooooooooo",
                                                                                      "o+ooorroooo#",
                                                                                      "#+ooorrooooo",
                                                                                      "o+ooooooooo#",
                                                                                      "#+oooooooooo",
                                                                                      "o+ooooooooo#",
                                                                                      "#+oooooooooo",
                                                                                      "ooooooooooo#",
                                                                                      "#o#o#o#o#o#o",
                                                                                  }));
}

}  // namespace
