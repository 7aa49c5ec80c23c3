/*
 * Checks kv::mm::DriversToLoad against a table of configured values. When nothing is configured,
 * the result is the single default driver. A configured value is split on colons and its empty
 * pieces are dropped, so an empty string or a lone colon names no driver at all.
 */
#include "mm/driver_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

struct DriverListCase {
    std::optional<std::string_view> configured;
    Names expected;
};

// Lets gtest name a failing case by its configured string in quotes, or by "unset" for
// std::nullopt.
void PrintTo(const DriverListCase &c, std::ostream *out)
{
    *out << (c.configured ? "\"" + std::string(*c.configured) + "\"" : std::string("unset"));
}

class DriverListTest : public testing::TestWithParam<DriverListCase> {};

TEST_P(DriverListTest, NamesTheDriversInLoadOrder)
{
    EXPECT_EQ(kv::mm::DriversToLoad(GetParam().configured), GetParam().expected);
}

// Each case compares the whole result vector, so both the order of the names and their count are
// checked; the last case shows that leading, doubled and trailing colons all vanish.
INSTANTIATE_TEST_SUITE_P(Cases, DriverListTest,
    testing::Values(
        DriverListCase{std::nullopt, {"korvn.drv"}},
        DriverListCase{"", {}},
        DriverListCase{":", {}},
        DriverListCase{"a.drv", {"a.drv"}},
        DriverListCase{"a.drv:/opt/b.drv", {"a.drv", "/opt/b.drv"}},
        DriverListCase{"::a.drv::b.drv:", {"a.drv", "b.drv"}}));

} // namespace
