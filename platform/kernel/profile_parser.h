// Profile (initialisation) files as bytes: reading values and listing names,
// and edits that return the file's new bytes.  Pure functions, no file
// system; profile_file.h reads and replaces the files.
//
// The format as read here: lines end with "\n", "\r\n" or a lone "\r"; a
// line whose first non-blank character is '[' starts a section (its name
// runs to the first ']'); a line starting with ';' is a comment; a line with
// '=' is a key.  Names compare without case (ASCII letters); blanks round
// names and values are trimmed, and a value quoted with matching " or ' loses
// its quotes.  A NUL byte ends what a line means; the rest of it is kept but
// not read.  Keys before the first section belong to none and are never
// found.  When a section or a key appears twice, the first one counts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::kernel::profile {

// One line as it is in the file: its text and its line end ("" for a last
// line without one).
struct Line {
    std::string_view text;
    std::string_view end;
};
std::vector<Line> SplitLines(std::string_view file);

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // key value, trimmed and unquoted
    size_t valueStart = 0;   // where the key's value begins in the line's text
};
ParsedLine ParseLine(std::string_view text);

// Reading.  A missing section or key gives nullopt / an empty list.
std::optional<std::string> FindValue(std::string_view file, std::string_view section, std::string_view key);
// Every name as it stands in the file, in file order, as Windows lists them:
// a name given twice, in any case, is listed twice.  Section names that are
// empty are left out, since the list they go into ends at an empty name.
// The keys are those of the first section of that name, the one lookups
// find.
std::vector<std::string> SectionNames(std::string_view file);
std::vector<std::string> KeyNames(std::string_view file, std::string_view section);

// Editing.  Every line not named by the edit keeps its bytes and its line
// end.  SetValue updates the first key of the first section of that name,
// or adds the key after the section's last key, or adds the section at the
// end of the file.  DeleteKey removes the key (every copy of it) from that
// section; DeleteSection removes every section of that name with its lines.
std::string SetValue(std::string_view file, std::string_view section, std::string_view key,
                     std::string_view value);
std::string DeleteKey(std::string_view file, std::string_view section, std::string_view key);
std::string DeleteSection(std::string_view file, std::string_view section);

// Whether a write with these names (already trimmed) and value can be stored
// so that it reads back as written: no line ends, a key without '=' that does
// not look like a section or a comment, a section name without ']'.
bool IsWritableSection(std::string_view section);
bool IsWritableKey(std::string_view key);
bool IsWritableValue(std::string_view value);

std::string_view TrimBlanks(std::string_view text);
bool SameName(std::string_view a, std::string_view b);

}  // namespace kv::kernel::profile
