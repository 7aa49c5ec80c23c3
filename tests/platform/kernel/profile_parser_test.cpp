// The profile parser and editor as pure functions over a file's bytes.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/profile_parser.h"

namespace {

namespace profile = kv::kernel::profile;
using profile::LineKind;
using namespace std::string_literals;

// Each case pairs a file's bytes with the (text, end) pairs SplitLines must give. A line ends at
// "\n", at "\r\n" or at a lone "\r", and the last line may have an empty end. For example,
// "a\r\r\n" gives "a" ended by the first "\r", because that "\r" is not followed by "\n". Then
// comes an empty line ended by "\r\n". A NUL inside a line stays in its text at this stage.
TEST(ProfileParser, SplitsLinesKeepingEachLineEnd) {
    struct Case {
        std::string file;
        std::vector<std::pair<std::string, std::string>> lines;
    };
    // The s suffix on the last case makes a std::string that keeps the embedded NUL. A plain
    // literal would stop at the NUL, so the case would only test "x".
    const Case cases[] = {
        {"", {}},
        {"a", {{"a", ""}}},
        {"a\nb", {{"a", "\n"}, {"b", ""}}},
        {"a\r\nb\r\n", {{"a", "\r\n"}, {"b", "\r\n"}}},
        {"a\rb\n", {{"a", "\r"}, {"b", "\n"}}},
        {"\n\r", {{"", "\n"}, {"", "\r"}}},
        {"a\r\r\n", {{"a", "\r"}, {"", "\r\n"}}},
        {"x\0y\n"s, {{"x\0y"s, "\n"}}},
    };
    for (const auto &c : cases) {
        std::vector<std::pair<std::string, std::string>> got;
        // The lines are flattened into pairs so that one EXPECT_EQ compares the whole result.
        // PrintToString shows control bytes of the failing file escaped.
        for (const auto &line : profile::SplitLines(c.file)) got.emplace_back(line.text, line.end);
        EXPECT_EQ(got, c.lines) << testing::PrintToString(c.file);
    }
}

// ParseLine sorts a line into Section, Key or Other. A header name is cut at "]", trimmed of
// spaces, and anything after the "]" is ignored; a header with no "]" is still a section. A key
// line splits at the first "=", and both sides are trimmed of spaces and tabs. One matching pair
// of surrounding quotes is removed from the value.
TEST(ProfileParser, ClassifiesLines) {
    struct Case {
        std::string text;
        LineKind kind;
        std::string name;
        std::string value;
    };
    // Worked cases: "k=\"x'" keeps its quotes because the two quote marks differ. "k=ab\0cd"s
    // gives "ab" because the value ends at the NUL. "\0k=v"s is Other because the line starts with
    // a NUL. "=v" is Other because the name is empty.
    const Case cases[] = {
        {"[Section]", LineKind::Section, "Section", ""},
        {"  [ Sec Name ]  ; note", LineKind::Section, "Sec Name", ""},
        {"[NoClose", LineKind::Section, "NoClose", ""},
        {"[]", LineKind::Section, "", ""},
        {"key=value", LineKind::Key, "key", "value"},
        {"\t Key  =  spaced value \t", LineKind::Key, "Key", "spaced value"},
        {"k=a=b", LineKind::Key, "k", "a=b"},
        {"k=", LineKind::Key, "k", ""},
        {"k=\"quoted \"", LineKind::Key, "k", "quoted "},
        {"k='x'", LineKind::Key, "k", "x"},
        {"k=\"x'", LineKind::Key, "k", "\"x'"},
        {"k=\"", LineKind::Key, "k", "\""},
        {"k=\xff\x01\x7f", LineKind::Key, "k", "\xff\x01\x7f"},
        {"k=ab\0cd"s, LineKind::Key, "k", "ab"},
        {"\0k=v"s, LineKind::Other, "", ""},
        {"=v", LineKind::Other, "", ""},
        {"; comment=1", LineKind::Other, "", ""},
        {"  ;[not a section]", LineKind::Other, "", ""},
        {"no equals sign", LineKind::Other, "", ""},
        {"", LineKind::Other, "", ""},
        {"   ", LineKind::Other, "", ""},
    };
    for (const auto &c : cases) {
        // Kind, name and value are checked one by one, so a failure shows which of the three
        // differs.
        profile::ParsedLine parsed = profile::ParseLine(c.text);
        EXPECT_EQ(parsed.kind, c.kind) << testing::PrintToString(c.text);
        EXPECT_EQ(parsed.name, c.name) << testing::PrintToString(c.text);
        EXPECT_EQ(parsed.value, c.value) << testing::PrintToString(c.text);
    }
}

// Reading from files good and bad.
TEST(ProfileParser, FindsValues) {
    // 1 << 20 makes a line of 1048576 'x' bytes. It is used both as an unrelated line the search
    // must get past and as a value that must come back uncut.
    const std::string megabyteLine(1 << 20, 'x');
    struct Case {
        std::string what;
        std::string file;
        std::string section;
        std::string key;
        std::optional<std::string> value;
    };
    // The cases fix these lookup rules: section and key names match without regard to case, and
    // only the first matching section is searched. So a key that exists only in a later duplicate
    // such as "[S]" is reported missing. The first matching key wins, and a key above every header
    // belongs to no section. An empty value comes back as "" rather than nullopt. A leading UTF-8
    // byte-order mark does not hide the first header.
    const Case cases[] = {
        {"plain", "[s]\na=1\n", "s", "a", "1"},
        {"names without case", "[Korvan]\nVoiceVolume=9\n", "KORVAN", "voicevolume", "9"},
        {"missing key", "[s]\na=1\n", "s", "b", std::nullopt},
        {"missing section", "[s]\na=1\n", "t", "a", std::nullopt},
        {"key of another section", "[s]\na=1\n[t]\nb=2\n", "s", "b", std::nullopt},
        {"key before any section", "a=1\n[s]\n", "s", "a", std::nullopt},
        {"empty value is not missing", "[s]\na=\n", "s", "a", ""},
        {"no final newline", "[s]\na=1", "s", "a", "1"},
        {"CR LF", "[s]\r\na=1\r\n", "s", "a", "1"},
        {"lone CR", "[s]\ra=1\rb=2", "s", "b", "2"},
        {"mixed ends", "[s]\r\na=1\n\rb=2\r\n", "s", "b", "2"},
        {"first duplicate section wins", "[s]\na=1\n[s]\na=2\nb=3\n", "s", "a", "1"},
        {"second duplicate section unseen", "[s]\na=1\n[S]\nb=3\n", "s", "b", std::nullopt},
        {"first duplicate key wins", "[s]\na=1\nA=2\n", "s", "a", "1"},
        {"binary bytes around", "\x01\x02\xff\n[s]\n\x80\x81=\x82\na=1\n", "s", "a", "1"},
        {"binary key", "[s]\n\x80\x81=\x82\n", "s", "\x80\x81", "\x82"},
        {"NUL cuts a value", "[s]\na=1\0 2\n"s, "s", "a", "1"},
        {"NUL line skipped", "[s]\n\0a=0\na=1\n"s, "s", "a", "1"},
        {"megabyte line", "[s]\n" + megabyteLine + "\na=1\n", "s", "a", "1"},
        {"megabyte value", "[s]\na=" + megabyteLine + "\n", "s", "a", megabyteLine},
        {"byte-order mark", "\xEF\xBB\xBF[s]\na=1\n", "s", "a", "1"},
        {"empty file", "", "s", "a", std::nullopt},
        {"only NULs", std::string(64, '\0'), "s", "a", std::nullopt},
        {"comment", "[s]\n;a=0\na=1\n", "s", "a", "1"},
    };
    // FindValue returns nullopt when the section or the key is absent.
    for (const auto &c : cases)
        EXPECT_EQ(profile::FindValue(c.file, c.section, c.key), c.value) << c.what;
}

// As Windows lists them: every name as it stands in the file, in file
// order, names that differ only in case each in its own spelling; the keys
// are those of the section that lookups find.
TEST(ProfileParser, ListsEveryNameAsItStandsInFileOrder) {
    // Worked through this file: "k=0" sits above any header and belongs to no section. "[]" has an
    // empty name and is left out of SectionNames, which gives the four named sections in file
    // order. KeyNames("one") reads only the first section named "One" and gives b, a and B, each
    // in its own spelling. ";c=4" is a comment, and z from the later "[ONE]" is never seen.
    const std::string file = "k=0\n[One]\nb=1\na=2\nB=3\n;c=4\n[two]\n[ONE]\nz=9\n[]\n[Three]\n";
    EXPECT_EQ(profile::SectionNames(file), (std::vector<std::string>{"One", "two", "ONE", "Three"}));
    EXPECT_EQ(profile::KeyNames(file, "one"), (std::vector<std::string>{"b", "a", "B"}));
    // A section with no keys and a section that does not exist both give an empty list.
    EXPECT_TRUE(profile::KeyNames(file, "two").empty());
    EXPECT_TRUE(profile::KeyNames(file, "four").empty());
}

// Edits: the expected bytes of the whole file, so that any lost or
// changed line shows.
TEST(ProfileParser, EditsChangeOnlyTheirLines) {
    // The big line has no "=", so it parses as Other and must be copied through byte for byte.
    const std::string bigLine = "junk" + std::string(1 << 20, 'x');
    enum Op { Set, DeleteKey, DeleteSection };
    struct Case {
        std::string what;
        std::string file;
        Op op;
        std::string section;
        std::string key;
        std::string value;
        std::string expected;
    };
    // An update rewrites only the value. It keeps the key's spelling and the spaces before "=",
    // and drops the spaces after the old value. A new key goes right after the section's last key
    // line, or right after the header if the section has none, so blank and comment lines stay
    // below it. A new section is added at the end after one blank line, unless the file is empty
    // or already ends in a blank line. In the mixed-ends case the added line ends in CR LF like
    // the header, not in the lone CR of the line before it.
    const Case cases[] = {
        {"update keeps spelling and spacing", "[s]\r\n  Key = 1 \r\nb=2\r\n", Set, "S", "key", "5",
         "[s]\r\n  Key = 5\r\nb=2\r\n"},
        {"update empty value", "[s]\na=\nb=1\n", Set, "s", "a", "7", "[s]\na=7\nb=1\n"},
        {"add after the section's last key", "[s]\na=1\n\n[t]\nx=1\n", Set, "s", "b", "2",
         "[s]\na=1\nb=2\n\n[t]\nx=1\n"},
        {"add to a section without keys", "[s]\n; note\n[t]\n", Set, "s", "b", "2", "[s]\nb=2\n; note\n[t]\n"},
        {"add a section at the end", "[s]\na=1\n", Set, "t", "k", "v", "[s]\na=1\n\n[t]\nk=v\n"},
        {"add to an empty file", "", Set, "t", "k", "v", "[t]\nk=v\n"},
        {"add after a blank last line", "[s]\na=1\n\n", Set, "t", "k", "v", "[s]\na=1\n\n[t]\nk=v\n"},
        {"no final newline, key", "[s]\na=1", Set, "s", "b", "2", "[s]\na=1\nb=2\n"},
        {"no final newline, section", "[s]\na=1", Set, "t", "b", "2", "[s]\na=1\n\n[t]\nb=2\n"},
        {"no final newline, update", "[s]\na=1", Set, "s", "a", "2", "[s]\na=2"},
        {"header is the last line", "[s]", Set, "s", "a", "1", "[s]\na=1\n"},
        {"new lines take the file's CR LF", "[s]\r\na=1\r\n", Set, "s", "b", "2", "[s]\r\na=1\r\nb=2\r\n"},
        {"mixed ends stay as they were", "[s]\r\na=1\nb=2\r", Set, "s", "c", "3", "[s]\r\na=1\nb=2\rc=3\r\n"},
        {"first duplicate section is updated", "[s]\na=1\n[s]\na=2\n", Set, "s", "a", "9", "[s]\na=9\n[s]\na=2\n"},
        {"first duplicate section gets the key", "[s]\na=1\n[s]\nb=2\n", Set, "s", "b", "9",
         "[s]\na=1\nb=9\n[s]\nb=2\n"},
        {"first duplicate key is updated", "[s]\na=1\na=2\n", Set, "s", "a", "3", "[s]\na=3\na=2\n"},
        {"comments and other lines stay", "; top\nstray line\n[s]\n; note\na=1\n", Set, "s", "a", "2",
         "; top\nstray line\n[s]\n; note\na=2\n"},
        {"binary lines stay", "[s]\n\x01\x02\xff\nbin\0ary\na=1\n"s, Set, "s", "a", "2",
         "[s]\n\x01\x02\xff\nbin\0ary\na=2\n"s},
        {"NUL tail of the updated line goes", "[s]\na=1\0zz\nb=1\n"s, Set, "s", "a", "2", "[s]\na=2\nb=1\n"},
        {"megabyte line stays", "[s]\n" + bigLine + "\na=1\n", Set, "s", "a", "2", "[s]\n" + bigLine + "\na=2\n"},
        {"byte-order mark stays", "\xEF\xBB\xBF[s]\na=1\n", Set, "s", "a", "2", "\xEF\xBB\xBF[s]\na=2\n"},
        {"delete every copy of the key", "[s]\na=1\nb=2\nA=3\n[t]\na=4\n", DeleteKey, "s", "a", "",
         "[s]\nb=2\n[t]\na=4\n"},
        {"delete the last line without newline", "[s]\nb=2\na=1", DeleteKey, "s", "a", "", "[s]\nb=2\n"},
        {"delete a missing key", "[s]\na=1\n", DeleteKey, "s", "b", "", "[s]\na=1\n"},
        {"delete from a missing section", "[s]\na=1\n", DeleteKey, "t", "a", "", "[s]\na=1\n"},
        {"delete every copy of the section", "[s]\na=1\n; c\n[t]\nx=1\n[S]\nb=2\n", DeleteSection, "s", "", "",
         "[t]\nx=1\n"},
        {"delete a missing section", "[s]\na=1\n", DeleteSection, "t", "", "", "[s]\na=1\n"},
    };
    for (const auto &c : cases) {
        std::string got;
        switch (c.op) {
        case Set:
            got = profile::SetValue(c.file, c.section, c.key, c.value);
            break;
        case DeleteKey:
            got = profile::DeleteKey(c.file, c.section, c.key);
            break;
        case DeleteSection:
            got = profile::DeleteSection(c.file, c.section);
            break;
        }
        // This uses == instead of EXPECT_EQ so that a failure involving the megabyte cases prints
        // only the first 200 bytes of each side.
        EXPECT_TRUE(got == c.expected) << c.what << "\n got: " << testing::PrintToString(got.substr(0, 200))
                                       << "\nwant: " << testing::PrintToString(c.expected.substr(0, 200));
        // After a Set, FindValue must return exactly the value written. This holds only because
        // SetValue and FindValue follow the same rule of using the first duplicate section and the
        // first duplicate key.
        if (c.op == Set) {
            EXPECT_EQ(profile::FindValue(got, c.section, c.key), c.value) << c.what;
        }
    }
}

// The IsWritable checks refuse text that would read back as something else. A section name may not
// be empty or hold "]", CR, LF or NUL. A key may not be empty, hold "=", CR, LF or NUL, or start
// with "[" or ";". A value may hold "=", ";" and brackets, but not a line end or a NUL:
// "1\n[evil]" would turn into a new header line.
TEST(ProfileParser, RefusesNamesAndValuesThatWouldNotReadBack) {
    EXPECT_TRUE(profile::IsWritableSection("Korvan 16 Driver"));
    EXPECT_TRUE(profile::IsWritableKey("VoiceVolume"));
    EXPECT_TRUE(profile::IsWritableValue(""));
    EXPECT_TRUE(profile::IsWritableValue("C:\\path with = and ; [x]"));
    // The s suffix keeps the NUL in "a\0b", so the check actually sees it.
    const std::string badSections[] = {"", "a]b", "a\nb", "a\rb", "a\0b"s};
    for (const auto &s : badSections) EXPECT_FALSE(profile::IsWritableSection(s)) << testing::PrintToString(s);
    const std::string badKeys[] = {"", "a=b", "[a", ";a", "a\nb", "a\0b"s};
    for (const auto &k : badKeys) EXPECT_FALSE(profile::IsWritableKey(k)) << testing::PrintToString(k);
    const std::string badValues[] = {"1\n[evil]", "1\r", "1\0"s};
    for (const auto &v : badValues) EXPECT_FALSE(profile::IsWritableValue(v)) << testing::PrintToString(v);
}

}  // namespace
