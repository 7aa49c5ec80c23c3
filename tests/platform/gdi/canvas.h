// A small memory-DC framebuffer for pixel tests, and a way to compare its
// pixels with a picture drawn in characters.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "windows.h"

namespace gditest {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kLight = RGB(192, 192, 192);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A w x h bitmap selected into a memory DC, filled with `background`.
class Canvas {
public:
    Canvas(int w, int h, COLORREF background = kWhite) : width_(w), height_(h) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(dc_, w, h);
        old_ = SelectObject(dc_, bitmap_);
        Clear(background);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void Clear(COLORREF c) {
        HBRUSH b = CreateSolidBrush(c);
        RECT r{0, 0, width_, height_};
        FillRect(dc_, &r, b);
        DeleteObject(b);
    }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

    // The pixels as rows of characters: each colour in `legend` by its
    // character, any other colour as '?'.
    std::vector<std::string> Art(const std::map<COLORREF, char> &legend) const {
        std::vector<std::string> rows;
        for (int y = 0; y < height_; ++y) {
            std::string row;
            for (int x = 0; x < width_; ++x) {
                auto it = legend.find(At(x, y));
                row += it == legend.end() ? '?' : it->second;
            }
            rows.push_back(row);
        }
        return rows;
    }
    // '#' for `ink`, '.' for `paper`.
    std::vector<std::string> Art(COLORREF ink = kBlack, COLORREF paper = kWhite) const {
        return Art({{ink, '#'}, {paper, '.'}});
    }

    // The points whose colour is `c`, in row order.
    std::vector<POINT> PointsOf(COLORREF c) const {
        std::vector<POINT> points;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (At(x, y) == c) points.push_back(POINT{x, y});
            }
        }
        return points;
    }

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// Selects a tool into a DC for a scope, then puts back the previous one and
// deletes the tool.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ tool) : dc_(dc), tool_(tool), old_(SelectObject(dc, tool)) {}
    ~Selected() {
        SelectObject(dc_, old_);
        DeleteObject(tool_);
    }
    Selected(const Selected &) = delete;
    Selected &operator=(const Selected &) = delete;

private:
    HDC dc_;
    HGDIOBJ tool_;
    HGDIOBJ old_;
};

}  // namespace gditest

inline bool operator==(const POINT &a, const POINT &b) { return a.x == b.x && a.y == b.y; }
inline bool operator==(const RECT &a, const RECT &b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline void PrintTo(const POINT &p, std::ostream *os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const RECT &r, std::ostream *os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
