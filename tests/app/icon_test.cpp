// The program's icon: 32 x 32 in the 16 classic colours, found by its name.
#include "app/resources/icon.h"
#include "app/shell_state.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::set<DWORD> kClassicColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

TEST(ProgramIcon, EveryPixelIsTransparentOrAClassicColour)
{
    const DWORD *pixels = ProgramIconPixels();
    std::set<DWORD> used;
    for (int i = 0; i < kProgramIconSize * kProgramIconSize; ++i) {
        const DWORD alpha = pixels[i] >> 24;
        ASSERT_TRUE(alpha == 0 || alpha == 0xFF) << "pixel " << i;
        if (alpha != 0) {
            EXPECT_TRUE(kClassicColours.contains(pixels[i] & 0xFFFFFF)) << "pixel " << i;
            used.insert(pixels[i] & 0xFFFFFF);
        }
    }
    EXPECT_LE(used.size(), 16u);
    // The corners lie outside the panel.
    EXPECT_EQ(pixels[0] >> 24, 0u);
    EXPECT_EQ(pixels[kProgramIconSize * kProgramIconSize - 1] >> 24, 0u);
    // The middle is the panel's face or a slider on it.
    EXPECT_EQ(pixels[16 * kProgramIconSize + 16] >> 24, 0xFFu);
}

TEST(ProgramIcon, IsFoundByItsNameUnderTheProgramInstance)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    ASSERT_TRUE(RegisterProgramIcon(instance));
    HICON icon = LoadIconA(instance, "de16vuda");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIconA(instance, "DE16VUDA"), icon);
}

} // namespace
