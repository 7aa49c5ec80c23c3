// Line breaking, alignment and '&' prefixes of control text.
#include "user/controls/control_text.h"

#include <algorithm>
#include <vector>

namespace kv::user {
namespace {

// One line ready to draw. The underline index counts characters of the stripped text, not the raw
// string, so it still points at the right character after "&&" pairs collapse.
struct Line {
    std::string text;
    int underline = -1;  // index of the character after a single '&'
};

// Removes '&' prefixes: "&&" is one '&', "&x" underlines x.
Line StripPrefixes(const std::string &raw, bool noPrefix) {
    Line line;
    if (noPrefix) {
        line.text = raw;
        return line;
    }
    // A '&' takes the next character with it. For "a&&b&c" the text becomes "a&bc" with underline
    // 3, on the 'c'. A '&' at the very end has no next character, so it is kept as is. When
    // several single prefixes occur, the last one sets the underline.
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '&' && i + 1 < raw.size()) {
            ++i;
            if (raw[i] != '&') line.underline = static_cast<int>(line.text.size());
        }
        line.text.push_back(raw[i]);
    }
    return line;
}

// Every character, space included, takes one fixed cell, so a line's width is its character count
// times kTextCellWidth.
int Width(const std::string &text) { return static_cast<int>(text.size()) * kTextCellWidth; }

// Breaks one paragraph at spaces so that each line fits `width`; a word
// longer than the width stands on a line of its own.
void BreakParagraph(const std::string &paragraph, int width, std::vector<std::string> &out) {
    std::string line;
    size_t pos = 0;
    // The test pos <= size lets an empty paragraph, or the end after a trailing space, yield an
    // empty word. Double spaces give empty words that join back as extra spaces, so spacing is
    // kept.
    while (pos <= paragraph.size()) {
        size_t end = paragraph.find(' ', pos);
        if (end == std::string::npos) end = paragraph.size();
        std::string word = paragraph.substr(pos, end - pos);
        std::string candidate = line.empty() ? word : line + " " + word;
        // The first word of a line is taken even when too wide, so the loop always advances. With
        // a width of four cells, "ab cd" gives "ab" and then "cd".
        if (!line.empty() && Width(candidate) > width) {
            out.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        pos = end + 1;
    }
    out.push_back(line);
}

// In single-line mode each '\n' becomes a space and each '\r' is dropped, so "a\r\nb" becomes "a
// b". Otherwise each '\n' starts a paragraph, and a text ending in '\n' gives a last empty line.
std::vector<std::string> BreakLines(const std::string &text, int width, UINT format) {
    std::vector<std::string> lines;
    if (format & kTextSingleLine) {
        std::string one = text;
        std::replace(one.begin(), one.end(), '\n', ' ');
        std::erase(one, '\r');
        lines.push_back(one);
        return lines;
    }
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(pos, end - pos);
        std::erase(paragraph, '\r');
        if (format & kTextWordBreak) {
            BreakParagraph(paragraph, width, lines);
        } else {
            lines.push_back(paragraph);
        }
        pos = end + 1;
    }
    return lines;
}

// Each non-space character is drawn as a filled block inside its cell. In OPAQUE mode the line's
// cells are first filled with the DC's background colour. Both brushes are created and deleted
// here.
void DrawLine(HDC dc, const Line &line, int x, int y) {
    if (GetBkMode(dc) == OPAQUE) {
        HBRUSH back = CreateSolidBrush(GetBkColor(dc));
        RECT cell{x, y, x + Width(line.text), y + kTextLineHeight};
        FillRect(dc, &cell, back);
        DeleteObject(back);
    }
    HBRUSH ink = CreateSolidBrush(GetTextColor(dc));
    for (size_t i = 0; i < line.text.size(); ++i) {
        int cx = x + static_cast<int>(i) * kTextCellWidth;
        if (line.text[i] != ' ') {
            RECT glyph{cx + 1, y + 3, cx + 5, y + 10};
            FillRect(dc, &glyph, ink);
        }
        if (static_cast<int>(i) == line.underline) {
            RECT mark{cx, y + 11, cx + kTextCellWidth - 1, y + 12};
            FillRect(dc, &mark, ink);
        }
    }
    DeleteObject(ink);
}

}  // namespace

// With a null rectangle it returns 0. Otherwise it returns the number of lines times
// kTextLineHeight, whether measuring or drawing.
int PaintText(HDC dc, const std::string &text, RECT *rect, UINT format) {
    if (rect == nullptr) return 0;
    const bool noPrefix = (format & kTextNoPrefix) != 0;
    std::vector<Line> lines;
    // Lines are broken before prefixes are stripped, so the widths used for breaking still count
    // the '&' characters.
    for (const std::string &raw : BreakLines(text, rect->right - rect->left, format))
        lines.push_back(StripPrefixes(raw, noPrefix));
    int widest = 0;
    for (const Line &line : lines) widest = std::max(widest, Width(line.text));
    const int height = static_cast<int>(lines.size()) * kTextLineHeight;
    // Measuring only resizes the rectangle and draws nothing. Lines of 5 and 8 characters give 8
    // cells of width and two line heights of height.
    if (format & kTextCalcRect) {
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    int y = rect->top;
    // Vertical centring and bottom alignment apply only to single-line text; broken text always
    // starts at the top.
    if (format & kTextSingleLine) {
        if (format & kTextVCenter) y = rect->top + (rect->bottom - rect->top - kTextLineHeight) / 2;
        else if (format & kTextBottom) y = rect->bottom - kTextLineHeight;
    }
    for (const Line &line : lines) {
        int width = Width(line.text);
        int x = rect->left;
        if (format & kTextCenter) x = rect->left + (rect->right - rect->left - width) / 2;
        else if (format & kTextRight) x = rect->right - width;
        DrawLine(dc, line, x, y);
        y += kTextLineHeight;
    }
    return height;
}

}  // namespace kv::user
