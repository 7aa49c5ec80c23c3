// Saving a surface as PNG, read back with libpng.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "gdi/gdi_internal.h"
#include "windows.h"

namespace {

using kv::gdi::Surface;

// Each test gets its own directory from mkdtemp and a 3 by 2 surface whose pixels all differ, so a
// shifted, cropped or reordered readback cannot match by chance.
class WritePng : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array rather
        // than a pointer to a literal.
        char pattern[] = "/tmp/kvgdi-png-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/out.png";
        surface.Resize(3, 2, 0);
        // Pixel (x, y) gets red 40x, green 90y and blue 7; for example (2, 1) becomes 0x505A07.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) surface.Row(y)[x] = static_cast<uint32_t>((x * 40) << 16 | (y * 90) << 8 | 7);
    }
    void TearDown() override {
        // The file goes first because rmdir refuses a directory that still holds anything.
        unlink(path.c_str());
        rmdir(dir.c_str());
    }

    // The file's pixels as 0x00RRGGBB, with its size.
    std::vector<uint32_t> ReadBack(int &w, int &h) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
        // Setting the format after begin_read makes libpng convert whatever the file holds to
        // three bytes per pixel, and PNG_IMAGE_SIZE below depends on it: 3 by 2 gives 18 bytes.
        image.format = PNG_FORMAT_RGB;
        std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
        w = static_cast<int>(image.width);
        h = static_cast<int>(image.height);
        std::vector<uint32_t> out;
        // Repacks each RGB triple as 0x00RRGGBB so the result compares directly with the surface's
        // pixels.
        for (size_t i = 0; i + 2 < rgb.size(); i += 3) out.push_back(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
        return out;
    }

    std::string dir, path;
    Surface surface;
};

TEST_F(WritePng, SavesTheWholeSurface) {
    ASSERT_TRUE(kv::gdi::WritePng(surface, nullptr, path.c_str()));
    int w = 0, h = 0;
    EXPECT_EQ(ReadBack(w, h), surface.pixels);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
}

TEST_F(WritePng, SavesAPartCutToTheSurface) {
    // Clipped to the 3 by 2 surface this is (1, 1, 3, 2): two pixels of row 1.
    const RECT part{1, 1, 10, 10};
    ASSERT_TRUE(kv::gdi::WritePng(surface, &part, path.c_str()));
    int w = 0, h = 0;
    EXPECT_EQ(ReadBack(w, h), (std::vector<uint32_t>{surface.Row(1)[1], surface.Row(1)[2]}));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
}

TEST_F(WritePng, FailsWithNothingToWriteOrNowhereToWriteIt) {
    const RECT outside{5, 5, 9, 9};
    EXPECT_FALSE(kv::gdi::WritePng(surface, &outside, path.c_str()));
    EXPECT_FALSE(kv::gdi::WritePng(surface, nullptr, (dir + "/missing/x.png").c_str()));
    EXPECT_FALSE(kv::gdi::WritePng(surface, nullptr, nullptr));
    EXPECT_FALSE(kv::gdi::WritePng(Surface{}, nullptr, path.c_str()));
}

TEST(SurfaceResize, KeepsTheSharedPartAndFillsTheRest) {
    Surface s;
    s.Resize(2, 2, 0x111111);
    s.Row(1)[1] = 0x222222;
    // Growing to 3 by 3 keeps the old 2 by 2 corner in place and fills the new column and row with
    // 0x333333.
    s.Resize(3, 3, 0x333333);
    EXPECT_EQ(s.pixels, (std::vector<uint32_t>{0x111111, 0x111111, 0x333333, 0x111111, 0x222222, 0x333333, 0x333333,
                                               0x333333, 0x333333}));
    s.Resize(-1, 4);
    EXPECT_EQ(s.width, 0);
    EXPECT_TRUE(s.pixels.empty());
}

}  // namespace
