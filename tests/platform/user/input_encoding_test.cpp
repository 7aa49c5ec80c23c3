// The pure encodings of input into message parameters.
#include <gtest/gtest.h>

#include "user/input_encoding.h"

namespace kv::user {
namespace {

// x goes in the low word and y in the high word, each cut to 16 bits. So -1 becomes 0xFFFF and
// 65536 + 2 becomes 2.
TEST(InputEncoding, MousePointsPackAsTwoSixteenBitWords) {
    struct Case {
        int x, y;
        LPARAM packed;
    };
    static const Case kCases[] = {
        {0, 0, 0},
        {5, 7, 0x00070005},
        {-1, 0, 0x0000FFFF},
        {0, -1, static_cast<LPARAM>(0xFFFF0000u)},
        {-10, -3, static_cast<LPARAM>(0xFFFDFFF6u)},
        {65535, 1, 0x0001FFFF},
        {65536 + 2, 3, 0x00030002},
    };
    for (const Case &c : kCases) EXPECT_EQ(PackMousePoint(c.x, c.y), c.packed) << c.x << "," << c.y;
}

// Per the cases, the repeat count of 1 sits in the low word and the scan code in bits 16-23, where
// 0x1FF keeps only 0xFF. Alt is bit 29, the previous key state bit 30, and release bit 31.
TEST(InputEncoding, KeyParametersCarryRepeatStateAndTransition) {
    struct Case {
        UINT scan;
        bool alt, wasDown, release;
        LPARAM lParam;
    };
    static const Case kCases[] = {
        {0, false, false, false, 0x00000001},
        {0, false, true, false, 0x40000001},
        {0, false, true, true, static_cast<LPARAM>(0xC0000001u)},
        {0, true, false, false, 0x20000001},
        {0x48, false, false, false, 0x00480001},
        {0x1FF, false, false, false, 0x00FF0001},
    };
    for (const Case &c : kCases) {
        EXPECT_EQ(KeyMessageLParam(c.scan, c.alt, c.wasDown, c.release), c.lParam);
    }
}

TEST(InputEncoding, MouseFlags) {
    // Per the cases, the arguments are left, right and middle button, then Shift and Control.
    EXPECT_EQ(MouseKeyFlags(false, false, false, false, false), 0u);
    EXPECT_EQ(MouseKeyFlags(true, false, false, true, false), static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT));
    EXPECT_EQ(MouseKeyFlags(false, true, true, false, true),
              static_cast<WPARAM>(MK_RBUTTON | MK_MBUTTON | MK_CONTROL));
}

TEST(InputEncoding, CharactersOfAUsKeyboard) {
    struct Case {
        UINT vk;
        bool shift, caps, control;
        int ch;
    };
    // Shift and Caps Lock cancel each other for letters, and Control with a letter gives its place
    // in the alphabet, C giving 3. Keys that give no character return -1, including Control with a
    // digit.
    static const Case kCases[] = {
        {'A', false, false, false, 'a'}, {'A', true, false, false, 'A'},  {'A', false, true, false, 'A'},
        {'A', true, true, false, 'a'},   {'C', false, false, true, 3},    {'1', false, false, false, '1'},
        {'1', true, false, false, '!'},  {'0', true, false, false, ')'},  {VK_NUMPAD7, false, false, false, '7'},
        {VK_SPACE, false, false, false, ' '}, {VK_RETURN, false, false, false, '\r'},
        {VK_ESCAPE, false, false, false, 0x1B}, {0xBD, false, false, false, '-'}, {0xBD, true, false, false, '_'},
        {VK_UP, false, false, false, -1}, {VK_F1, false, false, false, -1}, {VK_SHIFT, true, false, false, -1},
        {'5', false, false, true, -1},
    };
    for (const Case &c : kCases) {
        EXPECT_EQ(CharForKey(c.vk, c.shift, c.caps, c.control), c.ch) << "vk 0x" << std::hex << c.vk;
    }
}

}  // namespace
}  // namespace kv::user
