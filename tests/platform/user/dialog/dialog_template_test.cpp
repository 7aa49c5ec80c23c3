// Reading templates in Windows' layout: strings, ordinals, fonts, word
// alignment of items, the extended form, and templates cut short.
#include <gtest/gtest.h>

#include <cstring>

#include "dialog_test_support.h"
#include "user/dialog/dialog_template.h"

namespace dialogtest {
namespace {

using kv::user::ParseDialogTemplate;

// The builder adds DS_SETFONT because its face defaults to "MS Sans Serif", and it always writes
// point size 8 before the face, so the style, pointSize and face checks all come from those
// defaults. Items mix ordinal classes and a class given by name, and the id 0xFFFF shows that an
// id of all ones is read as a plain number.
TEST(DialogTemplate, ReadsHeaderFontAndItemsOfAStandardTemplate) {
    TemplateBuilder t(WS_POPUP | WS_CAPTION, 100, 50, 130, 68, "KV16: Recording Control", "OwnClass");
    t.Item(0x0080, "Left In", BS_GROUPBOX, 8, 4, 38, 57, 214);
    t.Item("QXCheckBox", "", WS_TABSTOP, 27, 23, 8, 8, 122, WS_EX_TRANSPARENT);
    t.Item(0x0082, "x1", SS_CENTER | WS_GROUP, 101, 17, 10, 9, 0xFFFF);
    auto parsed = ParseDialogTemplate(t.Get(), t.Bytes());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_FALSE(parsed->extended);
    EXPECT_EQ(parsed->style, static_cast<DWORD>(WS_POPUP | WS_CAPTION | DS_SETFONT));
    EXPECT_EQ(parsed->x, 100);
    EXPECT_EQ(parsed->cy, 68);
    EXPECT_FALSE(parsed->menu.present);
    EXPECT_EQ(parsed->cls.text, "OwnClass");
    EXPECT_EQ(parsed->title.text, "KV16: Recording Control");
    EXPECT_TRUE(parsed->hasFont);
    EXPECT_EQ(parsed->pointSize, 8);
    EXPECT_EQ(parsed->face, "MS Sans Serif");
    ASSERT_EQ(parsed->items.size(), 3u);
    EXPECT_EQ(parsed->items[0].cls.text, "Button");  // ordinal 0x80
    EXPECT_EQ(parsed->items[0].title.text, "Left In");
    EXPECT_EQ(parsed->items[0].id, 214u);
    EXPECT_EQ(parsed->items[1].cls.text, "QXCheckBox");
    EXPECT_EQ(parsed->items[1].exStyle, static_cast<DWORD>(WS_EX_TRANSPARENT));
    EXPECT_EQ(parsed->items[1].x, 27);
    EXPECT_EQ(parsed->items[2].cls.text, "Static");  // ordinal 0x82
    EXPECT_EQ(parsed->items[2].id, 0xFFFFu);
    EXPECT_EQ(parsed->items[2].style, static_cast<DWORD>(SS_CENTER | WS_GROUP));
}

TEST(DialogTemplate, ATemplateCutShortAnywhereIsRefused) {
    TemplateBuilder t(WS_POPUP, 0, 0, 50, 40, "Title");
    t.Item("Static", "Label", 0, 1, 2, 3, 4, 5);
    t.Item("Button", "OK", 0, 1, 2, 3, 4, IDOK);
    ASSERT_TRUE(ParseDialogTemplate(t.Get(), t.Bytes()).has_value());
    // The size steps by 2 because the template is made of WORDs, so every cut on a word boundary
    // is tried, from an empty buffer up to one word short, including cuts inside the header, a
    // string, the alignment padding and the last item's creation-data count.
    for (size_t size = 0; size < t.Bytes(); size += 2)
        EXPECT_FALSE(ParseDialogTemplate(t.Get(), size).has_value()) << "cut at " << size;
}

TEST(DialogTemplate, OrdinalsAndCharactersBeyondLatin1) {
    // Header, menu by ordinal 7, class "#32770" by atom, title with U+20AC.
    std::vector<WORD> w(sizeof(DLGTEMPLATE) / sizeof(WORD));
    // The fields are style, extended style, item count 0, then x 1, y 2, cx 3 and cy 4, so the
    // parsed template has no items and no DS_SETFONT.
    DLGTEMPLATE header{WS_POPUP, 0, 0, 1, 2, 3, 4};
    std::memcpy(w.data(), &header, sizeof header);
    // A 0xFFFF word followed by a value marks an ordinal, once for the menu (7) and once for the
    // class (atom 0x8002). The title words 'A', 0x20AC and 0xE9 are expected back as "A?\xE9": a
    // character beyond Latin-1 becomes '?', and 0xE9 stays a single byte.
    for (WORD x : std::initializer_list<WORD>{0xFFFF, 7, 0xFFFF, 0x8002, 'A', 0x20AC, 0xE9, 0}) w.push_back(x);
    auto parsed = ParseDialogTemplate(w.data(), w.size() * sizeof(WORD));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->menu.isOrdinal);
    EXPECT_EQ(parsed->menu.ordinal, 7);
    EXPECT_EQ(parsed->cls.AsResource(), WC_DIALOG);
    EXPECT_EQ(parsed->title.text, "A?\xE9");
    EXPECT_FALSE(parsed->hasFont);
    EXPECT_TRUE(parsed->items.empty());
}

TEST(DialogTemplate, ReadsTheExtendedForm) {
    std::vector<WORD> w;
    // Writes the low word first and then the high word, which matches the little-endian layout of
    // a DWORD in the template.
    auto dword = [&w](DWORD v) {
        w.push_back(static_cast<WORD>(v & 0xFFFF));
        w.push_back(static_cast<WORD>(v >> 16));
    };
    // In the extended form the header starts with version 1 followed by the 0xFFFF signature, then
    // the help id, the extended style and the style, the reverse of DLGTEMPLATE's order.
    w.push_back(1);
    w.push_back(0xFFFF);
    dword(0);                                // help id
    dword(WS_EX_TOPMOST);                    // extended style
    dword(WS_POPUP | DS_SETFONT);            // style
    w.push_back(1);                          // one item
    for (WORD v : std::initializer_list<WORD>{10, 20, 30, 40}) w.push_back(v);
    for (WORD v : std::initializer_list<WORD>{0, 0, 'T', 0}) w.push_back(v);  // menu, class, title "T"
    for (WORD v : std::initializer_list<WORD>{9, 700}) w.push_back(v);  // point size, weight
    // Italic and charset are one byte each and share a word; the low byte is italic.
    w.push_back(0x0001);                     // italic 1, charset 0
    for (WORD v : std::initializer_list<WORD>{'F', 0}) w.push_back(v);
    // Items must start on a DWORD boundary. Here the header is 22 words, an even count, so no
    // padding is added.
    if (w.size() % 2) w.push_back(0);
    dword(0);                                // help id
    dword(0);                                // extended style
    dword(WS_TABSTOP);                       // style
    for (WORD v : std::initializer_list<WORD>{1, 2, 3, 4}) w.push_back(v);
    // Extended items hold a 32-bit id, so 70000, which does not fit in a WORD, must come back
    // whole.
    dword(70000);                            // a 32-bit id
    for (WORD v : std::initializer_list<WORD>{0xFFFF, 0x0080, 'O', 'K', 0}) w.push_back(v);
    // The count is in bytes, and the two words that follow are the data, so creationData must
    // point at 0xABCD.
    w.push_back(4);                          // four bytes of creation data
    w.push_back(0xABCD);
    w.push_back(0x1234);
    auto parsed = ParseDialogTemplate(w.data(), w.size() * sizeof(WORD));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->extended);
    EXPECT_EQ(parsed->exStyle, static_cast<DWORD>(WS_EX_TOPMOST));
    EXPECT_EQ(parsed->cx, 30);
    EXPECT_EQ(parsed->pointSize, 9);
    EXPECT_EQ(parsed->weight, 700);
    EXPECT_TRUE(parsed->italic);
    EXPECT_EQ(parsed->face, "F");
    ASSERT_EQ(parsed->items.size(), 1u);
    EXPECT_EQ(parsed->items[0].id, 70000u);
    EXPECT_EQ(parsed->items[0].cls.text, "Button");
    EXPECT_EQ(parsed->items[0].title.text, "OK");
    ASSERT_NE(parsed->items[0].creationData, nullptr);
    EXPECT_EQ(*static_cast<const WORD *>(parsed->items[0].creationData), 0xABCD);
    // Without its creation data the template is cut short.
    EXPECT_FALSE(ParseDialogTemplate(w.data(), (w.size() - 1) * sizeof(WORD)).has_value());
}

}  // namespace
}  // namespace dialogtest
