// The level mappings of kvalsa.drv, as pure functions.
#include "alsa/alsa_scale.h"

#include <gtest/gtest.h>

namespace {

using namespace kvalsa;

// Spans of up to 24 dB map linearly as (dB − min) / (max − min). Wider spans use the curve
// 10^(dB/60), less its value at the bottom, scaled so the top (0 dB here) is 1. For example, -600
// in -6000..0 gives (0.794 − 0.1) / 0.9 = 0.7715.
TEST(AlsaScaleTest, DbSpansMapToFractions)
{
    const struct {
        long db, dbMin, dbMax;
        double fraction;
    } cases[] = {
        // Up to 24 dB: linear in dB.
        {-1050, -1050, 1050, 0.0},
        {0, -1050, 1050, 0.5},
        {1050, -1050, 1050, 1.0},
        {1200, 0, 2400, 0.5},
        // Wider: 10^(dB/60), lifted so the bottom is 0.
        {0, -9450, 0, 1.0},
        {-9450, -9450, 0, 0.0},
        {-1738, -9450, 0, 0.5},
        {-600, -6000, 0, 0.7715},
        {-3000, -6000, 0, 0.2403},
        // A muted bottom (no gain at all) is the curve without lift.
        {-9999999, -9999999, 0, 0.0},
        {-1800, -9999999, 0, 0.5012},
        // Outside the span: clamped.
        {500, -9450, 0, 1.0},
        {-12000, -9450, 0, 0.0},
    };
    for (const auto& c : cases) {
        // A tolerance of 0.0005 covers the expectations given to four decimals.
        EXPECT_NEAR(FractionForDb(c.db, c.dbMin, c.dbMax), c.fraction, 0.0005)
            << c.db << " in " << c.dbMin << ".." << c.dbMax;
    }
}

// The inverse, rounded to whole hundredths of a dB. For example, 0.7 on -6000..0 is 0.1 + 0.7 ×
// 0.9 = 0.73 on the curve, and 6000 × log10 0.73 ≈ -820. Fractions beyond 0..1 clamp to the span's
// ends.
TEST(AlsaScaleTest, FractionsMapToDb)
{
    const struct {
        double fraction;
        long dbMin, dbMax, db;
    } cases[] = {
        {0.0, -1050, 1050, -1050}, {0.5, -1050, 1050, 0},      {1.0, -1050, 1050, 1050},
        {0.0, -9450, 0, -9450},    {0.5, -9450, 0, -1738},     {1.0, -9450, 0, 0},
        {0.7, -6000, 0, -820},     {0.0, -9999999, 0, -9999999}, {0.5, -9999999, 0, -1806},
        {1.5, -6000, 0, 0},        {-0.5, -6000, 0, -6000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DbForFraction(c.fraction, c.dbMin, c.dbMax), c.db) << c.fraction << " of " << c.dbMin << ".." << c.dbMax;
}

// On a fine scale every level survives the trip to dB and back.
TEST(AlsaScaleTest, LevelsRoundTripThroughDb)
{
    const struct {
        long dbMin, dbMax;
    } spans[] = {{-9450, 0}, {-3450, 1200}, {-1050, 1050}, {-9999999, 0}, {0, 2250}};
    for (const auto& span : spans) {
        for (unsigned maxLevel : {3u, 15u, 31u}) {
            for (unsigned level = 0; level <= maxLevel; ++level) {
                // A level goes to a fraction, then to dB and back. Rounding to hundredths of a dB
                // must never move it to a neighbouring level.
                const long db = DbForFraction(FractionForLevel(level, maxLevel), span.dbMin, span.dbMax);
                EXPECT_EQ(LevelForFraction(FractionForDb(db, span.dbMin, span.dbMax), maxLevel), level)
                    << "level " << level << "/" << maxLevel << " over " << span.dbMin << ".." << span.dbMax;
            }
        }
    }
}

// Raw = rawMin + level / maxLevel × (rawMax − rawMin), rounded. So 16/31 × 100 = 51.6 gives 52,
// and 8/15 × 30 = 16 on -15..15 gives 1. A level above the maximum gives rawMax, and a one-value
// range gives that value.
TEST(AlsaScaleTest, LevelsSpreadLinearlyOverRawRanges)
{
    const struct {
        unsigned level, maxLevel;
        long rawMin, rawMax, raw;
    } cases[] = {
        {0, 31, 0, 31, 0},    {17, 31, 0, 31, 17},  {31, 31, 0, 31, 31},   {16, 31, 0, 100, 52},
        {31, 31, 0, 100, 100}, {2, 3, 0, 15, 10},    {1, 3, 0, 15, 5},      {8, 15, -15, 15, 1},
        {40, 31, 0, 31, 31},  {5, 31, 7, 7, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RawForLevel(c.level, c.maxLevel, c.rawMin, c.rawMax), c.raw)
            << c.level << "/" << c.maxLevel << " on " << c.rawMin << ".." << c.rawMax;
    }
}

// A raw value set elsewhere reads as the nearest level.
TEST(AlsaScaleTest, RawValuesReadAsTheNearestLevel)
{
    // Reads the nearest level, with halves rounding up: raw 50 is 15.5 of 31 and reads 16, while
    // raw 48 is 14.9 and reads 15. Values beyond the range clamp, and a one-value range reads as
    // the top level.
    const struct {
        long raw, rawMin, rawMax;
        unsigned maxLevel, level;
    } cases[] = {
        {51, 0, 100, 31, 16}, {50, 0, 100, 31, 16}, {48, 0, 100, 31, 15}, {1, 0, 100, 31, 0},
        {2, 0, 100, 31, 1},   {7, 0, 15, 3, 1},     {8, 0, 15, 3, 2},     {-15, -15, 15, 15, 0},
        {120, 0, 100, 31, 31}, {7, 7, 7, 31, 31},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelForRaw(c.raw, c.maxLevel, c.rawMin, c.rawMax), c.level)
            << c.raw << " on " << c.rawMin << ".." << c.rawMax;
    }
}

TEST(AlsaScaleTest, EveryLevelRoundTripsOnRangesWithEnoughSteps)
{
    // Every range here has at least 31 steps, so no two levels share a raw value.
    for (long rawMax : {31L, 63L, 100L, 255L, 65535L}) {
        for (unsigned level = 0; level <= 31; ++level)
            EXPECT_EQ(LevelForRaw(RawForLevel(level, 31, 0, rawMax), 31, 0, rawMax), level) << rawMax;
    }
}

}  // namespace
