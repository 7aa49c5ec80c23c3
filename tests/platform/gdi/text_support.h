// Helpers for the text tests: a canvas with the dialog font selected, and
// ways to compare what two drawings left on their canvases.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "canvas.h"

namespace gditest {

// A canvas with DEFAULT_GUI_FONT (the 8-point dialog font) selected, black
// text on white, transparent background.
class TextCanvas : public Canvas {
public:
    TextCanvas(int w, int h) : Canvas(w, h) {
        SelectObject(dc(), GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc(), TRANSPARENT);
    }

    std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> p;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) p.push_back(At(x, y));
        }
        return p;
    }
    // The smallest rectangle holding every pixel of colour c; empty if none.
    RECT Bounds(COLORREF c) const {
        RECT r{width(), height(), 0, 0};
        for (POINT p : PointsOf(c)) {
            r.left = std::min<LONG>(r.left, p.x);
            r.top = std::min<LONG>(r.top, p.y);
            r.right = std::max<LONG>(r.right, p.x + 1);
            r.bottom = std::max<LONG>(r.bottom, p.y + 1);
        }
        return r.left < r.right ? r : RECT{0, 0, 0, 0};
    }
    int Count(COLORREF c) const { return static_cast<int>(PointsOf(c).size()); }
};

inline SIZE Extent(HDC dc, const std::string &text) {
    SIZE s{-1, -1};
    EXPECT_TRUE(GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &s));
    return s;
}

inline TEXTMETRICA Metrics(HDC dc) {
    TEXTMETRICA tm{};
    EXPECT_TRUE(GetTextMetricsA(dc, &tm));
    return tm;
}

inline bool Inside(const RECT &inner, const RECT &outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

inline void Out(HDC dc, int x, int y, const std::string &text) {
    ASSERT_TRUE(TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size())));
}

}  // namespace gditest
