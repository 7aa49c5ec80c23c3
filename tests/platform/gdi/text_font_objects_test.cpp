// Font objects: creation, what GetObjectA gives back, selection, deletion,
// the stock fonts, and no leak over many uses.
#include <cstddef>
#include <cstring>

#include "kv/kvtest_gdi.h"
#include "text_support.h"

// Pin the layouts to the Win32 ones: five 4-byte LONGs take LOGFONTA to offset 20, eight single
// bytes to 28, and the 32-byte face name to 60.
static_assert(sizeof(LOGFONTA) == 60);
static_assert(offsetof(LOGFONTA, lfWeight) == 16);
static_assert(offsetof(LOGFONTA, lfItalic) == 20);
static_assert(offsetof(LOGFONTA, lfPitchAndFamily) == 27);
static_assert(offsetof(LOGFONTA, lfFaceName) == 28);
// Eleven LONGs end at 44, then four character bytes and four flag bytes put tmCharSet at 52,
// padded to 56.
static_assert(sizeof(TEXTMETRICA) == 56);
static_assert(offsetof(TEXTMETRICA, tmDigitizedAspectY) == 40);
static_assert(offsetof(TEXTMETRICA, tmFirstChar) == 44);
static_assert(offsetof(TEXTMETRICA, tmPitchAndFamily) == 51);
static_assert(offsetof(TEXTMETRICA, tmCharSet) == 52);

namespace {

using namespace gditest;

// LOGFONTA starts zeroed and strncpy copies at most 31 characters, so the name always ends in a
// zero byte and the rest of the field stays zero.
LOGFONTA Font(LONG height, LONG weight = FW_NORMAL, const char *face = "MS Sans Serif") {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

HFONT NewFont(LONG height, LONG weight = FW_NORMAL) {
    const LOGFONTA lf = Font(height, weight);
    return CreateFontIndirectA(&lf);
}

// The count of live font objects, read through the test hook.
int LiveFonts() {
    KVTEST_GDI_COUNTS c{};
    KvTestGetGdiCounts(&c);
    return c.fonts;
}

TEST(FontObject, GivesBackWhatItWasCreatedWith) {
    LOGFONTA asked = Font(-11, FW_BOLD, "Some Face");
    asked.lfItalic = 1;
    asked.lfUnderline = 1;
    asked.lfCharSet = ANSI_CHARSET;
    asked.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    HFONT font = CreateFontIndirectA(&asked);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
    // A null buffer asks only for the size needed.
    EXPECT_EQ(GetObjectA(font, 0, nullptr), static_cast<int>(sizeof(LOGFONTA)));
    LOGFONTA back{};
    EXPECT_EQ(GetObjectA(font, sizeof back, &back), static_cast<int>(sizeof(LOGFONTA)));
    // All 60 bytes are compared, face-name tail included; both sides are zero-filled there, so the
    // object must hand back exactly what it was given.
    EXPECT_EQ(std::memcmp(&back, &asked, sizeof back), 0);
    // A buffer one byte short gets nothing.
    EXPECT_EQ(GetObjectA(font, sizeof back - 1, &back), 0);
    EXPECT_TRUE(DeleteObject(font));
    // Type 0 means the handle no longer names an object.
    EXPECT_EQ(GetObjectType(font), 0u);
    EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
}

TEST(FontObject, CreateFontAFillsTheLogFont) {
    // The arguments fill the LOGFONTA fields in order: italic FALSE, underline and strike-out
    // TRUE.
    HFONT font = CreateFontA(-13, 0, 0, 0, FW_SEMIBOLD, FALSE, TRUE, TRUE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, FIXED_PITCH | FF_MODERN, "Courier");
    LOGFONTA lf{};
    ASSERT_EQ(GetObjectA(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
    EXPECT_EQ(lf.lfHeight, -13);
    EXPECT_EQ(lf.lfWeight, FW_SEMIBOLD);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfStrikeOut, 1);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(lf.lfOutPrecision, OUT_TT_PRECIS);
    EXPECT_EQ(lf.lfQuality, NONANTIALIASED_QUALITY);
    EXPECT_EQ(lf.lfPitchAndFamily, FIXED_PITCH | FF_MODERN);
    EXPECT_STREQ(lf.lfFaceName, "Courier");
    DeleteObject(font);
}

TEST(FontObject, ATooLongFaceNameIsCut) {
    const std::string longName(40, 'x');
    HFONT font = CreateFontA(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, longName.c_str());
    LOGFONTA lf{};
    GetObjectA(font, sizeof lf, &lf);
    // 40 characters are cut to LF_FACESIZE - 1, leaving room for the terminator.
    EXPECT_EQ(std::string(lf.lfFaceName), std::string(LF_FACESIZE - 1, 'x'));
    DeleteObject(font);
}

TEST(FontObject, ADcStartsWithTheSystemFontAndSelectAnswersThePrevious) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    HFONT font = NewFont(-11);
    EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    // a selected font stays until the DC lets it go
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)), font);
    EXPECT_TRUE(DeleteObject(font));
    DeleteDC(dc);
}

TEST(FontObject, StockFontsAreFontsThatStay) {
    for (int index : {SYSTEM_FONT, DEFAULT_GUI_FONT, ANSI_VAR_FONT, ANSI_FIXED_FONT, OEM_FIXED_FONT,
                      SYSTEM_FIXED_FONT, DEVICE_DEFAULT_FONT}) {
        HGDIOBJ font = GetStockObject(index);
        EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT)) << index;
        LOGFONTA lf{};
        EXPECT_EQ(GetObjectA(font, sizeof lf, &lf), static_cast<int>(sizeof lf)) << index;
        EXPECT_NE(lf.lfHeight, 0) << index;
        // DeleteObject answers TRUE for a stock font, yet the object stays, as the next check
        // shows.
        EXPECT_TRUE(DeleteObject(font)) << index;
        EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT)) << index;
    }
}

TEST(FontObject, TheSystemFontIsBoldWithASixteenPixelCell) {
    TextCanvas c(10, 10);
    SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
    const TEXTMETRICA tm = Metrics(c.dc());
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_EQ(tm.tmHeight, 16);
}

TEST(FontObject, NoneLeakOverManyCreateSelectDrawDelete) {
    TextCanvas c(60, 20);
    // The baseline is read after the canvas exists, so any fonts the canvas itself holds are
    // already counted.
    const int before = LiveFonts();
    HFONT one = NewFont(-11);
    EXPECT_EQ(LiveFonts(), before + 1);
    DeleteObject(one);
    EXPECT_EQ(LiveFonts(), before);
    for (int i = 0; i < 1000; ++i) {
        // Heights -9 to -13 and alternating weights give the engine several distinct fonts to
        // build; the old font goes back before each delete, which fails while selected.
        HFONT font = NewFont(-(9 + i % 5), i % 2 ? FW_BOLD : FW_NORMAL);
        ASSERT_NE(font, nullptr);
        HGDIOBJ old = SelectObject(c.dc(), font);
        Out(c.dc(), 0, 0, "Treble");
        SelectObject(c.dc(), old);
        ASSERT_TRUE(DeleteObject(font));
    }
    EXPECT_EQ(LiveFonts(), before);
}

TEST(FontObject, SaveAndRestoreBringBackTheFont) {
    TextCanvas c(10, 10);
    HFONT font = NewFont(-20);
    // At save time the canvas holds DEFAULT_GUI_FONT, which is what the restore brings back.
    const int saved = SaveDC(c.dc());
    SelectObject(c.dc(), font);
    // While selected, the font refuses deletion; once the restore unselects it, deletion succeeds.
    EXPECT_FALSE(DeleteObject(font));
    RestoreDC(c.dc(), saved);
    EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_FONT), GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_TRUE(DeleteObject(font));
}

}  // namespace
