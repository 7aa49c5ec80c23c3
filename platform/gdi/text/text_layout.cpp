// DrawTextA's line breaking.
#include "gdi/text/text_layout.h"

namespace kv::gdi::text {
namespace {

// A character after prefix processing, or the end of a line.
struct Item {
    // The byte to draw; 0 in line-end items.
    unsigned char c = 0;
    // Set for the character after a prefix '&' unless DT_HIDEPREFIX.
    bool underline = false;
    bool lineEnd = false;
};

// Unless DT_SINGLELINE, each CR LF, lone CR or lone LF becomes one line end; under it they stay as
// characters. A prefix '&' makes the next byte literal: "&File" gives an underlined F then "ile",
// and "&&" gives one plain '&'.
std::vector<Item> ReadItems(std::string_view text, UINT flags) {
    const bool prefixes = (flags & DT_NOPREFIX) == 0;
    const bool showUnderline = (flags & DT_HIDEPREFIX) == 0;
    const bool lineEnds = (flags & DT_SINGLELINE) == 0;
    std::vector<Item> items;
    items.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (lineEnds && (c == '\r' || c == '\n')) {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            items.push_back(Item{0, false, true});
            continue;
        }
        if (prefixes && c == '&') {
            if (++i == text.size()) break;  // a lone '&' at the end shows nothing
            const auto next = static_cast<unsigned char>(text[i]);
            items.push_back(Item{next, next != '&' && showUnderline, false});
            continue;
        }
        items.push_back(Item{static_cast<unsigned char>(c), false, false});
    }
    return items;
}

class LineBuilder {
public:
    // Wrapping needs DT_WORDBREAK without DT_SINGLELINE; the tab width is tabChars times the
    // strike's average character width.
    LineBuilder(Strike &strike, const TextFormat &format, int width)
        : strike_(strike),
          expandTabs_((format.flags & DT_EXPANDTABS) != 0),
          wrap_((format.flags & DT_WORDBREAK) != 0 && (format.flags & DT_SINGLELINE) == 0),
          width_(width),
          tabWidth_(format.tabChars * strike.Metrics().aveCharWidth) {}

    // Lines for items [begin, end), one logical line.
    void Add(const std::vector<Item> &items, size_t begin, size_t end, std::vector<TextLine> &out) const {
        // The do-while gives an empty logical line one empty TextLine, so blank lines still take a
        // line's height.
        size_t i = begin;
        do {
            i = OneLine(items, i, end, out);
        } while (i < end);
    }

private:
    int Advance(unsigned char c, int x) const {
        // An expanded tab moves to the next multiple of tabWidth: at x 25 with tabWidth 40 it
        // advances 15. Unexpanded tabs use the strike's own advance.
        if (c == '\t' && expandTabs_) return tabWidth_ > 0 ? tabWidth_ - x % tabWidth_ : 0;
        return strike_.Advance(c);
    }

    // Places a line from `i`; answers where the next one starts.
    size_t OneLine(const std::vector<Item> &items, size_t i, size_t end, std::vector<TextLine> &out) const {
        TextLine line;
        int x = 0;
        size_t breakAt = end;  // the first space of the last run of spaces after a word
        size_t breakChars = 0;
        int breakX = 0;
        bool word = false;
        for (size_t j = i; j < end; ++j) {
            const Item &item = items[j];
            const int advance = Advance(item.c, x);
            if (item.c == ' ') {
                if (word) {
                    breakAt = j;
                    breakChars = line.chars.size();
                    breakX = x;
                }
                word = false;
            } else {
                if (wrap_ && breakAt != end && x + advance > width_) {
                    // The word reaches past the edge: the line ends before the spaces ahead of it.
                    line.chars.resize(breakChars);
                    line.width = breakX;
                    out.push_back(std::move(line));
                    size_t next = breakAt;
                    while (next < end && items[next].c == ' ') ++next;
                    return next;
                }
                word = true;
            }
            // An expanded tab only moves x; no character is placed for it.
            if (!(item.c == '\t' && expandTabs_)) line.chars.push_back(PlacedChar{item.c, x, item.underline});
            x += advance;
        }
        line.width = x;
        out.push_back(std::move(line));
        return end;
    }

    Strike &strike_;
    bool expandTabs_;
    bool wrap_;
    int width_;
    int tabWidth_;
};

}  // namespace

// Under DT_TABSTOP, bits 8 to 15 hold the tab size in characters and are cleared from the flags so
// they are not read as other DT_ flags.
TextFormat ReadFormat(UINT format) {
    TextFormat f;
    f.flags = format;
    if ((format & DT_TABSTOP) != 0) {
        f.tabChars = static_cast<int>((format >> 8) & 0xFF);
        f.flags &= ~0xFF00u;
    }
    return f;
}

std::vector<TextLine> LayOutText(Strike &strike, std::string_view text, const TextFormat &format, int width) {
    const std::vector<Item> items = ReadItems(text, format.flags);
    const LineBuilder builder(strike, format, width);
    std::vector<TextLine> lines;
    size_t begin = 0;
    // The loop runs one past the end, so text after the last line end forms a line. Empty text
    // gives one empty line, and text ending in a line end gets a trailing empty line.
    for (size_t i = 0; i <= items.size(); ++i) {
        if (i < items.size() && !items[i].lineEnd) continue;
        builder.Add(items, begin, i, lines);
        begin = i + 1;
    }
    return lines;
}

}  // namespace kv::gdi::text
