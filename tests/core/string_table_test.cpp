/*
 * Registers the program's string table under appInstance. Then checks that every entry loads back
 * by its id with identical text and that no id appears twice.
 */
#include "app/resources/strings.h"
#include "app/shell_state.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(StringTableTest, EveryEntryLoadsBackUnderTheProgramInstance)
{
    ASSERT_TRUE(RegisterStringTable(appInstance));
    std::set<UINT> ids;
    for (UINT i = 0; i < StringTableSize; ++i) {
        const KV_STRING_ENTRY &entry = StringTable[i];
        // A repeated id would hide one of the two texts.
        EXPECT_TRUE(ids.insert(entry.id).second) << "id " << entry.id << " appears twice";
        char text[256];
        LoadStringA(appInstance, entry.id, text, sizeof text);
        EXPECT_STREQ(text, entry.text) << "id " << entry.id;
    }
}

} // namespace
