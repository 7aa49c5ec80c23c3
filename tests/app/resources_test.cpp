// The window resources decoded from their bytes and compared with the
// program's layout of the main window, the Recording Control dialog, the
// menu and the accelerator keys.
#include "resource_decoder.h"

#include "app/resources/resources.h"

#include <gmock/gmock.h>

#include <ostream>
#include <sstream>

namespace {

using testing::ElementsAreArray;

// Each expected item's style is compared whole with the decoded style, so one extra or missing bit
// fails the match.
constexpr uint32_t kGroupBox = 0x50000007;     // child, visible, group box
constexpr uint32_t kCentred = 0x50020001;      // child, visible, centred, group
constexpr uint32_t kLeft = 0x50020000;         // child, visible, left, group
constexpr uint32_t kTabStop = 0x50010000;      // child, visible, tab stop
constexpr uint32_t kVerticalSlider = 0x50010001; // and the slider's vertical bit

// One decoded dialog item, with its class resolved to a name. The id is signed, so an id stored as
// 0xFFFF reads as -1, the value the expected tables use for labels and frames.
struct Item {
    int id;
    std::string windowClass;
    std::string text;
    int x, y, cx, cy;
    uint32_t style;
    // The defaulted comparison lets ElementsAreArray compare items field by field.
    bool operator==(const Item &) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so a mismatch prints each item in this
// form, with its style in hex, instead of as raw bytes.
void PrintTo(const Item &item, std::ostream *out)
{
    *out << "{" << item.id << ", " << item.windowClass << ", \"" << item.text << "\", " << item.x << "," << item.y
         << " " << item.cx << "x" << item.cy << ", 0x" << std::hex << item.style << std::dec << "}";
}

// The template header fields plus the font, with items kept in the order the template stores them.
struct Dialog {
    uint32_t style = 0;
    uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string menu, windowClass, title, face;
    int pointSize = 0;
    std::vector<Item> items;
};

// Walks a DLGTEMPLATE in its fixed order: style, extended style, item count, rectangle, menu,
// class, title, then font. Each item then starts on a 4-byte boundary and is read in
// DLGITEMTEMPLATE order. A read past the end throws from the reader, and leftover bytes fail the
// final check.
Dialog Decode(const std::vector<BYTE> &bytes)
{
    ResourceReader in(bytes);
    Dialog d;
    d.style = in.U32();
    d.exStyle = in.U32();
    // The count is read before the rectangle and drives the item loop. A wrong count therefore
    // shows as a read past the end or as trailing bytes.
    const int count = in.U16();
    d.x = in.S16();
    d.y = in.S16();
    d.cx = in.S16();
    d.cy = in.S16();
    d.menu = in.NameOrOrdinal();
    d.windowClass = in.NameOrOrdinal();
    d.title = in.Text();
    // Point size and face are read next regardless. The layout holds them only when this style bit
    // is set, so this expectation marks a template whose following reads would be misaligned.
    EXPECT_TRUE(d.style & 0x40) << "no font without DS_SETFONT";
    d.pointSize = in.U16();
    d.face = in.Text();
    for (int i = 0; i < count; ++i) {
        // The padding before each item must be zero bytes; any other byte throws.
        in.AlignTo4();
        Item item;
        item.style = in.U32();
        EXPECT_EQ(in.U32(), 0u) << "extended style of item " << i;
        item.x = in.S16();
        item.y = in.S16();
        item.cx = in.S16();
        item.cy = in.S16();
        item.id = in.S16();
        const std::string cls = in.NameOrOrdinal();
        // Predefined classes come as ordinals: 0x0080 (128) is the button class and 0x0082 (130)
        // the static class. Custom classes such as QXSlider arrive as names and are kept as they
        // are.
        item.windowClass = cls == "#128" ? "BUTTON" : cls == "#130" ? "STATIC" : cls;
        item.text = in.NameOrOrdinal();
        // The creation-data size word must be zero, so no item carries extra bytes.
        EXPECT_EQ(in.U16(), 0) << "creation data of item " << i;
        d.items.push_back(item);
    }
    // Confirms that the item count accounts for the whole image.
    EXPECT_TRUE(in.AtEnd());
    return d;
}

TEST(ResourcesTest, MainWindowTemplate)
{
    const Dialog d = Decode(MainDialogTemplate());
    EXPECT_EQ(d.style, 0x00CA0040u); // caption, system menu, minimise box, font; hidden
    EXPECT_EQ(d.exStyle, 0u);
    EXPECT_EQ(d.cx, 235);
    EXPECT_EQ(d.cy, 105);
    EXPECT_EQ(d.menu, "DE16VUdaMenu");
    EXPECT_EQ(d.windowClass, "DE16VUDA");
    EXPECT_EQ(d.title, " ");
    EXPECT_EQ(d.pointSize, 8);
    EXPECT_EQ(d.face, "MS Sans Serif");
    // ElementsAreArray compares in order, so the template's item order is pinned along with each
    // item. For example, sliders 114 and 115 sit after 107 and before 108, following their place
    // on screen rather than their numbers.
    const Item expected[] = {
        {-1, "BUTTON", "Device Control", 8, 4, 112, 93, kGroupBox},
        {-1, "STATIC", "Voc", 13, 15, 15, 8, kCentred},
        {210, "STATIC", "MIDI", 33, 15, 15, 8, kCentred},
        {211, "STATIC", "CD", 53, 15, 15, 8, kCentred},
        {212, "STATIC", "Lin", 73, 15, 15, 8, kCentred},
        {213, "STATIC", "Mic", 89, 15, 15, 8, kCentred},
        {-1, "STATIC", "Spk", 105, 15, 14, 8, kCentred},
        {-1, "BUTTON", "Master Control", 123, 4, 67, 93, kGroupBox},
        {-1, "STATIC", "Vol", 127, 15, 18, 8, kCentred},
        {-1, "STATIC", "Treble", 145, 15, 24, 8, kCentred},
        {-1, "STATIC", "Bass", 167, 15, 21, 8, kCentred},
        {100, "QXSlider", "", 12, 25, 8, 68, kVerticalSlider},
        {101, "QXSlider", "", 21, 25, 8, 68, kVerticalSlider},
        {102, "QXSlider", "", 32, 25, 8, 68, kVerticalSlider},
        {103, "QXSlider", "", 41, 25, 8, 68, kVerticalSlider},
        {104, "QXSlider", "", 52, 25, 8, 68, kVerticalSlider},
        {105, "QXSlider", "", 61, 25, 8, 68, kVerticalSlider},
        {106, "QXSlider", "", 72, 25, 8, 68, kVerticalSlider},
        {107, "QXSlider", "", 81, 25, 8, 68, kVerticalSlider},
        {114, "QXSlider", "", 92, 25, 8, 68, kVerticalSlider},
        {115, "QXSlider", "", 108, 25, 8, 68, kVerticalSlider},
        {108, "QXSlider", "", 127, 25, 8, 68, kVerticalSlider},
        {109, "QXSlider", "", 136, 25, 8, 68, kVerticalSlider},
        {110, "QXSlider", "", 148, 25, 8, 68, kVerticalSlider},
        {111, "QXSlider", "", 157, 25, 8, 68, kVerticalSlider},
        {112, "QXSlider", "", 169, 25, 8, 68, kVerticalSlider},
        {113, "QXSlider", "", 178, 25, 8, 68, kVerticalSlider},
        {144, "BUTTON", "Gain", 193, 4, 33, 45, kGroupBox},
        {-1, "STATIC", "L", 195, 18, 8, 7, kLeft},
        {-1, "STATIC", "R", 195, 35, 8, 7, kLeft},
        {137, "STATIC", "", 204, 18, 10, 9, kCentred},
        {138, "STATIC", "", 204, 35, 10, 9, kCentred},
        {145, "BUTTON", "Output", 193, 49, 33, 48, kGroupBox},
        {-1, "STATIC", "L", 209, 60, 7, 8, kLeft},
        {-1, "STATIC", "R", 218, 60, 7, 8, kLeft},
        {-1, "STATIC", "CD", 195, 68, 12, 8, kLeft},
        {-1, "STATIC", "Lin", 195, 77, 12, 8, kLeft},
        {-1, "STATIC", "Mic", 195, 86, 15, 8, kLeft},
        {133, "QXIncDec", "", 216, 16, 8, 12, kTabStop},
        {134, "QXIncDec", "", 216, 33, 8, 12, kTabStop},
        {141, "QXCheckBox", "", 208, 68, 8, 8, kTabStop},
        {140, "QXCheckBox", "", 217, 68, 8, 8, kTabStop},
        {143, "QXCheckBox", "", 208, 77, 8, 8, kTabStop},
        {142, "QXCheckBox", "", 217, 77, 8, 8, kTabStop},
        {139, "QXCheckBox", "", 212, 86, 8, 8, kTabStop},
    };
    EXPECT_THAT(d.items, ElementsAreArray(expected));
}

TEST(ResourcesTest, RecordingDialogTemplate)
{
    const Dialog d = Decode(RecordDialogTemplate());
    EXPECT_EQ(d.style, 0x90C80040u); // pop-up, visible, caption, system menu, font
    EXPECT_EQ(d.x, 100);
    EXPECT_EQ(d.y, 100);
    EXPECT_EQ(d.cx, 130);
    EXPECT_EQ(d.cy, 68);
    EXPECT_EQ(d.menu, "");
    EXPECT_EQ(d.windowClass, "");
    EXPECT_EQ(d.title, "KV16: Recording Control");
    EXPECT_EQ(d.pointSize, 8);
    EXPECT_EQ(d.face, "MS Sans Serif");
    // Order matters here as well. The check boxes follow the dialog's rows and columns, so their
    // ids run 122, 121, 118 and so on, not upward.
    const Item expected[] = {
        {214, "BUTTON", "Left In", 8, 4, 38, 57, kGroupBox},
        {-1, "STATIC", "L", 28, 15, 8, 8, kLeft},
        {-1, "STATIC", "R", 36, 15, 8, 8, kLeft},
        {-1, "STATIC", "MIDI", 10, 23, 17, 8, kLeft},
        {-1, "STATIC", "CD", 10, 32, 17, 8, kLeft},
        {-1, "STATIC", "Lin", 10, 41, 17, 8, kLeft},
        {-1, "STATIC", "Mic", 10, 50, 17, 8, kLeft},
        {215, "BUTTON", "Right In", 49, 4, 38, 57, kGroupBox},
        {-1, "STATIC", "L", 69, 15, 8, 8, kLeft},
        {-1, "STATIC", "R", 77, 15, 8, 8, kLeft},
        {-1, "STATIC", "MIDI", 51, 23, 17, 8, kLeft},
        {-1, "STATIC", "CD", 51, 32, 17, 8, kLeft},
        {-1, "STATIC", "Lin", 51, 41, 17, 8, kLeft},
        {-1, "STATIC", "Mic", 51, 50, 17, 8, kLeft},
        {-1, "BUTTON", "Gain", 90, 4, 33, 45, kGroupBox},
        {-1, "STATIC", "L", 92, 18, 8, 7, kLeft},
        {-1, "STATIC", "R", 92, 35, 8, 7, kLeft},
        {135, "STATIC", "", 101, 17, 10, 9, kCentred},
        {136, "STATIC", "", 101, 34, 10, 9, kCentred},
        {-1, "STATIC", "AGC", 102, 52, 22, 10, kLeft},
        {122, "QXCheckBox", "", 27, 23, 8, 8, kTabStop},
        {121, "QXCheckBox", "", 35, 23, 8, 8, kTabStop},
        {118, "QXCheckBox", "", 27, 32, 8, 8, kTabStop},
        {117, "QXCheckBox", "", 35, 32, 8, 8, kTabStop},
        {120, "QXCheckBox", "", 27, 41, 8, 8, kTabStop},
        {119, "QXCheckBox", "", 35, 41, 8, 8, kTabStop},
        {116, "QXCheckBox", "", 31, 50, 8, 8, kTabStop},
        {129, "QXCheckBox", "", 68, 23, 8, 8, kTabStop},
        {128, "QXCheckBox", "", 77, 23, 8, 8, kTabStop},
        {125, "QXCheckBox", "", 68, 32, 8, 8, kTabStop},
        {124, "QXCheckBox", "", 77, 32, 8, 8, kTabStop},
        {127, "QXCheckBox", "", 68, 41, 8, 8, kTabStop},
        {126, "QXCheckBox", "", 77, 41, 8, 8, kTabStop},
        {123, "QXCheckBox", "", 72, 50, 8, 8, kTabStop},
        {131, "QXIncDec", "", 113, 16, 8, 12, kTabStop},
        {132, "QXIncDec", "", 113, 33, 8, 12, kTabStop},
        {130, "QXCheckBox", "", 93, 52, 8, 9, kTabStop},
    };
    EXPECT_THAT(d.items, ElementsAreArray(expected));
}

// One line per menu entry, indented by level: "popup TEXT", "ID TEXT" or
// "separator".  Each level ends at its MF_END item.
void DecodeMenuLevel(ResourceReader &in, int depth, std::vector<std::string> &lines)
{
    // Each entry starts with a flags word. A popup (0x0010) has only its text, and its children
    // follow at once, read by the recursive call. A plain item has an id before its text.
    for (;;) {
        const uint16_t flags = in.U16();
        // Two spaces per level, matching the indented lines the menu test expects.
        const std::string indent(2 * depth, ' ');
        if (flags & 0x0010) {
            lines.push_back(indent + "popup " + in.Text());
            DecodeMenuLevel(in, depth + 1, lines);
        } else {
            const uint16_t id = in.U16();
            const std::string text = in.Text();
            // A separator (0x0800) still carries an id and a text. They are read so that the
            // position stays right, then dropped.
            lines.push_back(indent + ((flags & 0x0800) ? "separator" : std::to_string(id) + " " + text));
        }
        // The end bit (0x0080) is tested only after a popup's children have been read. So a popup
        // that is last in its level ends that level once its own children are done.
        if (flags & 0x0080)
            return;
    }
}

TEST(ResourcesTest, MainMenu)
{
    ResourceReader in(MainMenuTemplate());
    // The MENUITEMTEMPLATEHEADER has version 0 and offset 0, which puts the first item right after
    // these four bytes.
    EXPECT_EQ(in.U16(), 0); // version
    EXPECT_EQ(in.U16(), 0); // header size
    std::vector<std::string> lines;
    DecodeMenuLevel(in, 0, lines);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_THAT(lines, ElementsAreArray({"popup &Settings", "  154 &Recording...", "  separator", "  151 E&xit",
                                         "popup &Options", "  150 &Lock L/R Vol", "  155 Always On &Top",
                                         "popup &Help", "  152 &About DE16VUDA..."}));
}

TEST(ResourcesTest, AcceleratorKeys)
{
    const std::vector<BYTE> &bytes = AcceleratorTable();
    // Each ACCELTABLEENTRY is eight bytes: flags, key, command and a padding word. So this size
    // fixes the table at 38 entries, the length of the expected list below.
    ASSERT_EQ(bytes.size(), 38u * 8);
    ResourceReader in(bytes);
    std::vector<std::string> keys;
    while (!in.AtEnd()) {
        const uint16_t flags = in.U16();
        const uint16_t key = in.U16();
        const uint16_t command = in.U16();
        EXPECT_EQ(in.U16(), 0) << "padding";
        // The table holds no count. Bit 0x80 marks the last entry, so it must be set there and
        // nowhere else.
        EXPECT_EQ((flags & 0x80) != 0, in.AtEnd()) << "only the last entry ends the table";
        const uint8_t fVirt = static_cast<uint8_t>(flags & 0x7F);
        // Every entry is a virtual key that does not highlight the menu.
        EXPECT_EQ(fVirt & 0x03, 0x03);
        // Only the virtual-key, no-invert, Shift and Ctrl bits may be set, so no entry uses Alt.
        EXPECT_EQ(fVirt & ~0x0F, 0);
        std::ostringstream line;
        if (fVirt & 0x08)
            line << "Ctrl+";
        if (fVirt & 0x04)
            line << "Shift+";
        // Printing the key as a character works because the virtual-key codes of letters and
        // digits equal their upper-case ASCII codes, so 0x52 prints as R.
        line << static_cast<char>(key) << " " << command;
        keys.push_back(line.str());
    }
    // With "R 446" last, the end-bit check above requires R's entry to carry bit 0x80.
    EXPECT_THAT(keys, ElementsAreArray({"V 300",      "D 302",       "C 304",       "L 306",       "I 314",
                                        "P 315",      "M 308",       "T 310",       "B 312",       "G 333",
                                        "Ctrl+C 341", "Ctrl+L 343",  "Ctrl+M 339",  "0 450",       "1 451",
                                        "2 452",      "3 453",       "4 454",       "5 455",       "6 456",
                                        "7 457",      "8 458",       "9 459",       "Shift+1 460", "Shift+L 350",
                                        "Shift+R 351", "Shift+D 422", "Shift+C 418", "Shift+N 420", "Shift+I 416",
                                        "Shift+G 431", "Shift+A 430", "Ctrl+N 440",  "Ctrl+F 441",  "Ctrl+O 442",
                                        "Ctrl+U 443", "A 444",       "R 446"}));
}

} // namespace
