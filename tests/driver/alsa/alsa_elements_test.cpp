// The element table of kvalsa.drv and the user's element file.
#include "alsa/alsa_elements.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace kvalsa;

// Builds a vector from a braced list so EXPECT_EQ compares whole vectors, order included.
std::vector<ElementName> Names(std::initializer_list<ElementName> names) { return names; }

TEST(AlsaElementsTest, DefaultsNameTheUsualElements)
{
    const ElementChoices choices = DefaultElementChoices();
    // Choices are indexed by the role's value. Each choice is an element name and an index, which
    // is 0 when none is given.
    EXPECT_EQ(choices[unsigned(Role::Voice)], Names({{"PCM", 0}, {"Wave", 0}}));
    EXPECT_EQ(choices[unsigned(Role::Midi)], Names({{"Synth", 0}, {"MIDI", 0}, {"FM", 0}}));
    EXPECT_EQ(choices[unsigned(Role::Master)], Names({{"Master", 0}, {"Front", 0}}));
    EXPECT_EQ(choices[unsigned(Role::Speaker)], Names({{"Beep", 0}, {"PC Speaker", 0}}));
    EXPECT_EQ(RoleKey(Role::Gain), "gain");
}

// Keys are lower-case role names, and the spaces around key, name and index are trimmed. CRLF
// endings are accepted, and an empty value clears the role. A line without '=' is skipped, the
// last line needs no newline, and a repeated key keeps its last value.
TEST(AlsaElementsTest, ElementFileReplacesOrClearsARolesChoices)
{
    const struct {
        const char* text;
        Role role;
        std::vector<ElementName> expected;
    } cases[] = {
        {"voice = Headphone\n", Role::Voice, {{"Headphone", 0}}},
        {"  mic=Mic,1  \n", Role::Mic, {{"Mic", 1}}},
        {"master = Speaker , 2\r\n", Role::Master, {{"Speaker", 2}}},
        {"cd =\n", Role::Cd, {}},
        {"line = Line Boost,x\n", Role::Line, {{"Line", 0}}},  // bad index: ignored
        {"# voice = Headphone\n", Role::Voice, {{"PCM", 0}, {"Wave", 0}}},
        {"speaker Beep\nbass = Bass Boost", Role::Bass, {{"Bass Boost", 0}}},
        {"treble = A\ntreble = B\n", Role::Treble, {{"B", 0}}},
        {"volume = Master\n", Role::Master, {{"Master", 0}, {"Front", 0}}},  // unknown key
    };
    for (const auto& c : cases) {
        // Each case starts from fresh defaults, so each text is judged alone.
        ElementChoices choices = DefaultElementChoices();
        ApplyElementFile(c.text, choices);
        EXPECT_EQ(choices[unsigned(c.role)], c.expected) << c.text;
    }
}

TEST(AlsaElementsTest, ElementFileIsFoundByEnvironment)
{
    // KV_ALSA_ELEMENTS is taken as given. Otherwise an absolute XDG_CONFIG_HOME is used, and
    // failing that HOME's .config; a relative XDG_CONFIG_HOME is ignored. The variables stay set
    // after the test.
    setenv("KV_ALSA_ELEMENTS", "/somewhere/elements", 1);
    EXPECT_EQ(ElementFilePath(), "/somewhere/elements");
    unsetenv("KV_ALSA_ELEMENTS");
    setenv("XDG_CONFIG_HOME", "/config", 1);
    EXPECT_EQ(ElementFilePath(), "/config/korvan16/alsa-elements");
    setenv("XDG_CONFIG_HOME", "relative", 1);
    setenv("HOME", "/home/user", 1);
    EXPECT_EQ(ElementFilePath(), "/home/user/.config/korvan16/alsa-elements");
}

}  // namespace
