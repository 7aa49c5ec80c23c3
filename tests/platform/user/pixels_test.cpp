// Reading a window's pixels and saving it as PNG.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "msg_log.h"

namespace usertest {
namespace {

using PixelsTest = UserTest;

TEST_F(PixelsTest, ClientPixelsAreReadThroughTheWindowsOwnCoordinates) {
    HWND top = MakeTop("top", 300, 200, 100, 80);
    HWND child = MakeChild("child", top, 1, 10, 20, 30, 30);
    KvTestPump();
    HDC dc = GetDC(child);
    SetPixel(dc, 0, 0, RGB(12, 34, 56));
    ReleaseDC(child, dc);
    EXPECT_EQ(KvTestGetClientPixel(child, 0, 0), RGB(12, 34, 56));
    // The child sits at (10, 20) in the top window's client area, so the pixel set at the child's
    // origin reads back at top's (10, 20).
    EXPECT_EQ(KvTestGetClientPixel(top, 10, 20), RGB(12, 34, 56));
    // The child is 30 pixels wide, so x runs from 0 to 29; both 30 and -1 lie outside and give
    // CLR_INVALID, as a null window does.
    EXPECT_EQ(KvTestGetClientPixel(child, 30, 0), CLR_INVALID);
    EXPECT_EQ(KvTestGetClientPixel(child, -1, 0), CLR_INVALID);
    EXPECT_EQ(KvTestGetClientPixel(nullptr, 0, 0), CLR_INVALID);
}

TEST_F(PixelsTest, AWindowSavesAsAPngFile) {
    HWND top = MakeTop("top", 0, 0, 40, 30);
    HWND child = MakeChild("child", top, 1, 5, 5, 10, 10);
    KvTestPump();
    char folder[] = "/tmp/kvuserpngXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string path = std::string(folder) + "/window.png";
    // The save is asked of the child, yet the file holds the whole 40 by 30 top-level window, as
    // the header bytes below show.
    ASSERT_TRUE(KvTestSaveWindowPng(child, path.c_str()));
    FILE *f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char head[24] = {};
    ASSERT_EQ(std::fread(head, 1, sizeof head, f), sizeof head);
    std::fclose(f);
    // The first eight bytes are the PNG signature, whose bytes 1 to 3 spell "PNG". The IHDR chunk
    // follows, with its big-endian width in bytes 16 to 19 and its height in bytes 20 to 23, so
    // bytes 19 and 23 are their low bytes.
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ(head[2], 'N');
    EXPECT_EQ(head[3], 'G');
    // The whole top-level window is saved: the IHDR width and height.
    EXPECT_EQ(head[19], 40);
    EXPECT_EQ(head[23], 30);
    // A folder that does not exist makes the save report failure.
    EXPECT_FALSE(KvTestSaveWindowPng(child, "/nonexistent-folder/x.png"));
    unlink(path.c_str());
    rmdir(folder);
}

}  // namespace
}  // namespace usertest
