// Reading and editing profile files as bytes.

#include "kernel/profile_parser.h"

#include <algorithm>

namespace kv::kernel::profile {

namespace {

// The UTF-8 byte-order mark. Analyse skips it only at the start of the first line.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr size_t npos = std::string_view::npos;

// CR and LF never reach this test. SplitLines has already cut each line before its line end, so
// only these four count as blanks.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// Only 'A' to 'Z' are lowered. Every other byte, non-ASCII included, compares as it is, so names
// match without case for ASCII letters only.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// One pair of quotes is removed, and only when the two ends hold the same quote. A lone quote
// (size 1) stays, and so do the quotes in "'abc\"".
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The file's lines with what each one means.
struct Layout {
    // The two vectors run in parallel: parsed[i] describes lines[i]. Both hold views into the
    // analysed file, so that file must outlive the layout.
    std::vector<Line> lines;
    std::vector<ParsedLine> parsed;
};

Layout Analyse(std::string_view file) {
    Layout layout;
    layout.lines = SplitLines(file);
    layout.parsed.reserve(layout.lines.size());
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        std::string_view text = layout.lines[i].text;
        // A byte-order mark written by an editor is not part of the first line.
        size_t skipped = i == 0 && text.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
        ParsedLine parsed = ParseLine(text.substr(skipped));
        // ParseLine measured valueStart from just after the mark. Adding `skipped` makes it an
        // offset into the whole line, which SetValue adds to LineStart. Example: a first line of
        // mark plus "a=1" parses "a=1" with valueStart 2, which becomes 5.
        parsed.valueStart += skipped;
        layout.parsed.push_back(parsed);
    }
    return layout;
}

// The header line of the first section with this name, or npos.
size_t FindSection(const Layout &layout, std::string_view section, size_t from = 0) {
    // `from` lets DeleteSection go on searching after a section it has already marked, so later
    // copies of that section are found too.
    for (size_t i = from; i < layout.parsed.size(); ++i)
        if (layout.parsed[i].kind == LineKind::Section && SameName(layout.parsed[i].name, section)) return i;
    return npos;
}

// The line after the section's last line: the next header, or the end.
size_t SectionEnd(const Layout &layout, size_t header) {
    // For the file's last section this returns lines.size().
    size_t i = header + 1;
    while (i < layout.parsed.size() && layout.parsed[i].kind != LineKind::Section) ++i;
    return i;
}

// Only lines between the header and the next header are searched, and the first match wins.
size_t FindKey(const Layout &layout, size_t header, std::string_view key) {
    for (size_t i = header + 1, end = SectionEnd(layout, header); i < end; ++i)
        if (layout.parsed[i].kind == LineKind::Key && SameName(layout.parsed[i].name, key)) return i;
    return npos;
}

// Offset of a line's first byte in the file its views point into.
size_t LineStart(std::string_view file, const Line &line) { return static_cast<size_t>(line.text.data() - file.data()); }
size_t LineTextEnd(std::string_view file, const Line &line) { return LineStart(file, line) + line.text.size(); }
// LineTextEnd stops before the line end and LineFullEnd includes it, so inserting at LineFullEnd
// starts a fresh line.
size_t LineFullEnd(std::string_view file, const Line &line) { return LineTextEnd(file, line) + line.end.size(); }

// New lines take the line end the file already uses, so that a file
// written on Windows keeps its CR LF.
std::string_view LineEndOf(const Layout &layout) {
    // The first line that has an end decides. An empty file, or a single line without an end, gets
    // "\n".
    for (const Line &line : layout.lines)
        if (!line.end.empty()) return line.end;
    return "\n";
}

// The file with the lines for which `drop` is true left out.
template <typename Predicate>
std::string WithoutLines(std::string_view file, const Layout &layout, Predicate drop) {
    std::string out;
    out.reserve(file.size());
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        if (drop(i)) continue;
        const Line &line = layout.lines[i];
        // A line's text and its end lie next to each other in the file, so one substring from
        // LineStart copies both.
        out.append(file.substr(LineStart(file, line), line.text.size() + line.end.size()));
    }
    return out;
}

}  // namespace

// Only the IsBlank characters are removed: " \tkey " gives "key".
std::string_view TrimBlanks(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Lengths must match first. So "Key" matches "KEY" but not "Key ", which is why callers pass
// trimmed names.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// A CR LF pair is one line end, and a lone CR or LF is one each. Example: "a\r\n\rb" gives
// {"a","\r\n"}, {"","\r"}, {"b",""}. An empty file gives no lines, and a file ending in a line end
// gets no empty last line.
std::vector<Line> SplitLines(std::string_view file) {
    std::vector<Line> lines;
    size_t start = 0;
    for (size_t i = 0; i < file.size(); ++i) {
        if (file[i] != '\n' && file[i] != '\r') continue;
        size_t endLength = file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n' ? 2 : 1;
        lines.push_back({file.substr(start, i - start), file.substr(i, endLength)});
        // Steps over the LF of a CR LF pair, so the pair is not split into two lines.
        i += endLength - 1;
        start = i + 1;
    }
    // Trailing text without a line end becomes a last line whose end is empty.
    if (start < file.size()) lines.push_back({file.substr(start), std::string_view()});
    return lines;
}

ParsedLine ParseLine(std::string_view text) {
    ParsedLine parsed;
    // When there is no NUL, find gives npos and substr keeps the whole line.
    text = text.substr(0, text.find('\0'));
    std::string_view content = TrimBlanks(text);
    // Blank lines and comments stay LineKind::Other, with an empty name.
    if (content.empty() || content.front() == ';') return parsed;
    if (content.front() == '[') {
        std::string_view inside = content.substr(1);
        parsed.kind = LineKind::Section;
        // The name runs to the first ']', or to the end of the line when there is none, so "[abc"
        // names "abc". Anything after the ']' is ignored.
        parsed.name = TrimBlanks(inside.substr(0, inside.find(']')));
        return parsed;
    }
    // The '=' is searched for in `text`, not in `content`, so valueStart is an offset from the
    // line's first byte. A line such as "=x" has an empty key and stays Other.
    size_t equals = text.find('=');
    if (equals == npos) return parsed;
    std::string_view key = TrimBlanks(text.substr(0, equals));
    if (key.empty()) return parsed;
    size_t valueStart = equals + 1;
    while (valueStart < text.size() && IsBlank(text[valueStart])) ++valueStart;
    parsed.kind = LineKind::Key;
    parsed.name = key;
    parsed.valueStart = valueStart;
    // valueStart points at an opening quote when there is one, so SetValue replaces the quotes
    // along with the value.
    parsed.value = Unquote(TrimBlanks(text.substr(valueStart)));
    return parsed;
}

std::optional<std::string> FindValue(std::string_view file, std::string_view section, std::string_view key) {
    Layout layout = Analyse(file);
    size_t header = FindSection(layout, section);
    if (header == npos) return std::nullopt;
    size_t line = FindKey(layout, header, key);
    if (line == npos) return std::nullopt;
    // "key=" gives an empty string, not nullopt, so a present but empty value can be told from a
    // missing one.
    return std::string(layout.parsed[line].value);
}

std::vector<std::string> SectionNames(std::string_view file) {
    std::vector<std::string> names;
    for (const ParsedLine &parsed : Analyse(file).parsed)
        if (parsed.kind == LineKind::Section && !parsed.name.empty()) names.emplace_back(parsed.name);
    return names;
}

std::vector<std::string> KeyNames(std::string_view file, std::string_view section) {
    Layout layout = Analyse(file);
    std::vector<std::string> names;
    size_t header = FindSection(layout, section);
    if (header == npos) return names;
    for (size_t i = header + 1, end = SectionEnd(layout, header); i < end; ++i)
        if (layout.parsed[i].kind == LineKind::Key) names.emplace_back(layout.parsed[i].name);
    return names;
}

// Nothing here checks the names or the value. The IsWritable functions tell whether the result
// reads back as written.
std::string SetValue(std::string_view file, std::string_view section, std::string_view key,
                     std::string_view value) {
    Layout layout = Analyse(file);
    std::string eol(LineEndOf(layout));
    std::string keyLine = std::string(key) + "=" + std::string(value);
    size_t header = FindSection(layout, section);

    if (header == npos) {
        std::string out(file);
        // Example: "a=1" (no line end) becomes "a=1\n\n[s]\nk=v\n", and "x\n" becomes
        // "x\n\n[s]\n...". For "x\n\n" the last line is already blank, so nothing is added before
        // the new section.
        if (!layout.lines.empty()) {
            const Line &last = layout.lines.back();
            if (last.end.empty()) out += eol;
            if (!TrimBlanks(last.text).empty()) out += eol;
        }
        out += "[" + std::string(section) + "]" + eol + keyLine + eol;
        return out;
    }

    size_t line = FindKey(layout, header, key);
    if (line != npos) {
        // Keep the key as it is spelled and spaced; replace from the value
        // to the end of the line's text.
        size_t from = LineStart(file, layout.lines[line]) + layout.parsed[line].valueStart;
        size_t to = LineTextEnd(file, layout.lines[line]);
        return std::string(file.substr(0, from)) + std::string(value) + std::string(file.substr(to));
    }

    // `after` starts at the header, so a section with no keys gets the new key right below its
    // header. Comments and blank lines after the last key stay below the new key.
    size_t after = header;
    for (size_t i = header + 1, end = SectionEnd(layout, header); i < end; ++i)
        if (layout.parsed[i].kind == LineKind::Key) after = i;
    const Line &anchor = layout.lines[after];
    size_t at = LineFullEnd(file, anchor);
    // When the anchor is the file's last line and has no end, a line end goes in first so that the
    // key starts its own line.
    std::string insertion = anchor.end.empty() ? eol + keyLine + eol : keyLine + eol;
    return std::string(file.substr(0, at)) + insertion + std::string(file.substr(at));
}

std::string DeleteKey(std::string_view file, std::string_view section, std::string_view key) {
    Layout layout = Analyse(file);
    size_t header = FindSection(layout, section);
    // With no such section, the file comes back unchanged.
    if (header == npos) return std::string(file);
    size_t end = SectionEnd(layout, header);
    // Only lines strictly inside the first matching section are dropped. Copies of the key in
    // later sections of the same name stay.
    return WithoutLines(file, layout, [&](size_t i) {
        return i > header && i < end && layout.parsed[i].kind == LineKind::Key && SameName(layout.parsed[i].name, key);
    });
}

std::string DeleteSection(std::string_view file, std::string_view section) {
    Layout layout = Analyse(file);
    std::vector<bool> drop(layout.lines.size(), false);
    // Each pass marks a section's lines from its header up to the next header, then looks for the
    // next section of that name after them. Comments inside a section go with it.
    for (size_t header = FindSection(layout, section); header != npos;) {
        size_t end = SectionEnd(layout, header);
        std::fill(drop.begin() + static_cast<std::ptrdiff_t>(header), drop.begin() + static_cast<std::ptrdiff_t>(end),
                  true);
        header = FindSection(layout, section, end);
    }
    return WithoutLines(file, layout, [&](size_t i) { return drop[i]; });
}

namespace {

// The explicit length 3 puts the NUL into the set; a literal on its own would end at it.
bool HasLineBreakOrNul(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != npos; }

}  // namespace

bool IsWritableSection(std::string_view section) {
    // A ']' in the name would end the name early when the file is read back.
    return !section.empty() && !HasLineBreakOrNul(section) && section.find(']') == npos;
}

bool IsWritableKey(std::string_view key) {
    // A leading '[' or ';' would read back as a section or a comment, and an '=' would split the
    // key.
    return !key.empty() && !HasLineBreakOrNul(key) && key.find('=') == npos && key.front() != '[' &&
           key.front() != ';';
}

bool IsWritableValue(std::string_view value) { return !HasLineBreakOrNul(value); }

}  // namespace kv::kernel::profile
