// The boxes' texts are loaded into fixed buffers: an over-long string-table
// entry is cut to its buffer, never overruns it.  The program's instance is
// pointed at a table of long texts for these tests.
#include "scripted_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// A text whose every position is recognisable, so a cut shows where it fell.
std::string Pattern(size_t length, char first)
{
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text.push_back(static_cast<char>(first + i % 26));
    return text;
}

class BoxTextLimitsTest : public ScriptedDeviceTest {
protected:
    void SetUp() override
    {
        ScriptedDeviceTest::SetUp();
        savedInstance_ = appInstance;
        appInstance = kLongTextsInstance;
    }
    void TearDown() override
    {
        appInstance = savedInstance_;
        KvRegisterStringTable(kLongTextsInstance, nullptr, 0);
        ScriptedDeviceTest::TearDown();
    }

    // Registers the texts under the instance the program now loads from.
    void UseTexts(const std::vector<std::pair<UINT, std::string>> &texts)
    {
        texts_ = texts;
        std::vector<KV_STRING_ENTRY> entries;
        for (const auto &[id, text] : texts_)
            entries.push_back({id, text.c_str()});
        ASSERT_TRUE(KvRegisterStringTable(appInstance, entries.data(), static_cast<UINT>(entries.size())));
    }

    const HINSTANCE kLongTextsInstance = reinterpret_cast<HINSTANCE>(0x00710000);
    HINSTANCE savedInstance_ = nullptr;
    std::vector<std::pair<UINT, std::string>> texts_;
};

struct MessageBoxLimitCase {
    size_t captionLength;
    size_t textLength;
    size_t captionShown;
    size_t textShown;
};

void PrintTo(const MessageBoxLimitCase &c, std::ostream *out)
{
    *out << "caption " << c.captionLength << ", text " << c.textLength;
}

class MessageBoxLimitsTest : public BoxTextLimitsTest, public testing::WithParamInterface<MessageBoxLimitCase> {};

// The caption buffer holds 64 bytes and the text buffer 255, each with its
// terminating zero.
TEST_P(MessageBoxLimitsTest, CaptionAndTextAreCutToTheirBuffers)
{
    const std::string caption = Pattern(GetParam().captionLength, 'A');
    const std::string text = Pattern(GetParam().textLength, 'a');
    UseTexts({{IDS_EXECUTION_ERROR, caption}, {IDS_CARD_NOT_ACCESSIBLE, text}});

    ShowWarningBox(IDS_EXECUTION_ERROR, IDS_CARD_NOT_ACCESSIBLE);
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(nullptr, caption.substr(0, GetParam().captionShown),
                                                        text.substr(0, GetParam().textShown))));
}

INSTANTIATE_TEST_SUITE_P(Lengths, MessageBoxLimitsTest,
                         testing::Values(MessageBoxLimitCase{63, 254, 63, 254}, MessageBoxLimitCase{64, 255, 63, 254},
                                         MessageBoxLimitCase{300, 1000, 63, 254}));

struct SourceListLimitCase {
    const char *name;
    size_t headLength;   // string 100
    size_t nameLength;   // each source name, 101 + item
    std::string expected;  // the text shown, built from the head and names
};

void PrintTo(const SourceListLimitCase &c, std::ostream *out)
{
    *out << c.name;
}

class SourceListLimitsTest : public BoxTextLimitsTest, public testing::WithParamInterface<SourceListLimitCase> {};

const std::string kHead20 = Pattern(20, 'a');
const std::string kHead250 = Pattern(250, 'a');
const std::string kName100 = Pattern(100, 'A');
const std::string kName10 = Pattern(10, 'A');

// The completeness box builds its text in 256 bytes (255 characters) and
// loads each source name into 64 bytes (63 characters).
TEST_P(SourceListLimitsTest, TextAndNamesAreCutToTheirBuffers)
{
    const std::string caption = Pattern(100, 'A');
    UseTexts({{IDS_INIT_ERROR, caption},
              {IDS_SOURCES_MISSING, Pattern(GetParam().headLength, 'a')},
              {IDS_FIRST_SOURCE_NAME + Voice, Pattern(GetParam().nameLength, 'A')},
              {IDS_FIRST_SOURCE_NAME + Midi, Pattern(GetParam().nameLength, 'A')}});
    UseDevices({{2, 1}, {2, 2}, {2, 4}, {2, 8}, {2, 16}});  // no voice, no MIDI

    CheckDriverSources();
    EXPECT_THAT(RecordedBoxes(), ElementsAre(WarningBox(GetFocus(), caption.substr(0, 63), GetParam().expected)));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, SourceListLimitsTest,
    testing::Values(
        SourceListLimitCase{"LongNamesCutTo63", 20, 100,
                            kHead20 + "\n" + kName100.substr(0, 63) + "\n" + kName100.substr(0, 63)},
        SourceListLimitCase{"LastNameCutAtTheTextEnd", 250, 10, (kHead250 + "\n" + kName10).substr(0, 255)},
        SourceListLimitCase{"HeadFillsTheText", 300, 10, Pattern(255, 'a')}),
    [](const testing::TestParamInfo<SourceListLimitCase> &info) { return info.param.name; });

} // namespace
