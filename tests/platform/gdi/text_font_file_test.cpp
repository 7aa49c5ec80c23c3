// The font file text is drawn with: KV_FONT names another one, and a missing
// or broken file still gives readable text from the built-in font, with one
// warning.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "kv/kvtest_gdi.h"
#include "text_support.h"

namespace {

using namespace gditest;

// Restarting the search one past each hit also counts overlapping matches; the tests use it with
// "\n" to count warning lines.
int CountOf(const std::string &haystack, const std::string &needle) {
    int n = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
    return n;
}

class FontFile : public ::testing::Test {
protected:
    // Clearing KV_FONT and restarting the engine keeps each test's font choice from reaching the
    // next; the broken file is removed only if one was made.
    void TearDown() override {
        unsetenv("KV_FONT");
        KvTestResetText();
        if (!brokenFile_.empty()) std::remove(brokenFile_.c_str());
    }

    // Points KV_FONT at `path` and starts the engine afresh.
    void UseFontFile(const std::string &path) {
        setenv("KV_FONT", path.c_str(), 1);
        // The reset makes the engine take up the new value.
        KvTestResetText();
    }

    std::string BrokenFontFile() {
        brokenFile_ = ::testing::TempDir() + "kv_broken_font.ttf";
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before its path is returned.
        std::ofstream(brokenFile_) << "this is not a font file, whatever its name says";
        return brokenFile_;
    }

    // Draws and measures a few times; answers what went to stderr.
    std::string DrawSome(TextCanvas &c) {
        ::testing::internal::CaptureStderr();
        // Four different entry points (drawing, DrawTextA, measuring, metrics), so a warning given
        // per call would show as several lines.
        Out(c.dc(), 2, 2, "Treble");
        RECT r{2, 20, 100, 40};
        DrawTextA(c.dc(), "&Settings", -1, &r, DT_SINGLELINE);
        Extent(c.dc(), "MIDI");
        Metrics(c.dc());
        return ::testing::internal::GetCapturedStderr();
    }

private:
    std::string brokenFile_;
};

TEST_F(FontFile, AMissingFileStillDrawsAndWarnsOnce) {
    UseFontFile("/nonexistent/kv-font.ttf");
    TextCanvas c(120, 44);
    const std::string errors = DrawSome(c);
    EXPECT_EQ(CountOf(errors, "\n"), 1) << errors;
    EXPECT_NE(errors.find("/nonexistent/kv-font.ttf"), std::string::npos) << errors;
    // More than 20 black pixels show the built-in font still drew readable text.
    EXPECT_GT(c.Count(kBlack), 20);
    char face[LF_FACESIZE] = {};
    GetTextFaceA(c.dc(), sizeof face, face);
    EXPECT_STREQ(face, "Fallback");
}

TEST_F(FontFile, ABrokenFileStillDrawsAndWarnsOnce) {
    UseFontFile(BrokenFontFile());
    TextCanvas c(120, 44);
    const std::string errors = DrawSome(c);
    EXPECT_EQ(CountOf(errors, "\n"), 1) << errors;
    EXPECT_GT(c.Count(kBlack), 20);
}

TEST_F(FontFile, MeasuresWhatItDraws) {
    UseFontFile("/nonexistent/kv-font.ttf");
    ::testing::internal::CaptureStderr();
    // Stderr is captured only to keep the expected warning out of the test log.
    TextCanvas whole(120, 20), pieces(120, 20);
    Out(whole.dc(), 1, 1, "Right In");
    Out(pieces.dc(), 1, 1, "Right");
    // The second piece starts where the measured width of "Right" ends, so equal pixels mean
    // measuring and drawing advance alike.
    Out(pieces.dc(), 1 + Extent(pieces.dc(), "Right").cx, 1, " In");
    const SIZE s = Extent(whole.dc(), "Right In");
    const TEXTMETRICA tm = Metrics(whole.dc());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(whole.Pixels(), pieces.Pixels());
    // All ink must stay within the box the measured extent gives at the drawing origin.
    EXPECT_TRUE(Inside(whole.Bounds(kBlack), RECT{1, 1, 1 + s.cx, 1 + s.cy}));
    EXPECT_EQ(s.cy, tm.tmHeight);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
}

// Each printable character has a picture of its own.
TEST_F(FontFile, DrawsEveryPrintableCharacter) {
    UseFontFile("/nonexistent/kv-font.ttf");
    ::testing::internal::CaptureStderr();
    std::vector<std::vector<COLORREF>> seen;
    // 33 to 126 are the printable ASCII characters except space, 94 in all.
    for (int ch = 33; ch <= 126; ++ch) {
        TextCanvas c(12, 14);
        Out(c.dc(), 0, 0, std::string(1, static_cast<char>(ch)));
        EXPECT_GT(c.Count(kBlack), 0) << static_cast<char>(ch);
        seen.push_back(c.Pixels());
    }
    ::testing::internal::GetCapturedStderr();
    for (size_t i = 0; i < seen.size(); ++i) {
        for (size_t j = i + 1; j < seen.size(); ++j) {
            EXPECT_NE(seen[i], seen[j]) << static_cast<char>(33 + i) << " looks like " << static_cast<char>(33 + j);
        }
    }
}

int InkOf(const char *text, LONG weight) {
    TextCanvas c(120, 20);
    HFONT font = CreateFontA(-11, 0, 0, 0, weight, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SelectObject(c.dc(), font);
    Out(c.dc(), 0, 0, text);
    // The stock font goes back in before deletion, since a font still selected in a DC cannot be
    // deleted.
    SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    return c.Count(kBlack);
}

// KV_FONT names the regular face; bold text is then made from it.
TEST_F(FontFile, KvFontNamesTheFileTextIsDrawnWith) {
    const int regular = InkOf("Master Control", FW_NORMAL);
    const int bold = InkOf("Master Control", FW_BOLD);
    // Named as the regular face, this bold file should draw normal text with the same ink as bold
    // from the default font, and bold from it is emboldened further.
    UseFontFile("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf");
    ::testing::internal::CaptureStderr();
    const int boldFile = InkOf("Master Control", FW_NORMAL);
    const int emboldened = InkOf("Master Control", FW_BOLD);
    // No warning: the file was found and loaded.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(bold, regular);
    EXPECT_EQ(boldFile, bold);
    EXPECT_GT(emboldened, boldFile);
}

TEST_F(FontFile, TheFontFileComesBackAfterAReset) {
    UseFontFile("/nonexistent/kv-font.ttf");
    ::testing::internal::CaptureStderr();
    TextCanvas c(10, 10);
    Metrics(c.dc());
    ::testing::internal::GetCapturedStderr();
    unsetenv("KV_FONT");
    // c was made under the fallback, yet after the reset the same DC reports the default face.
    KvTestResetText();
    char face[LF_FACESIZE] = {};
    GetTextFaceA(c.dc(), sizeof face, face);
    EXPECT_STREQ(face, "Liberation Sans");
}

}  // namespace
