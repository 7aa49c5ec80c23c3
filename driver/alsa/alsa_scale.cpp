/*
 * Converts between slider fractions, dB values in hundredths and raw steps. Narrow dB spans and
 * raw ranges are laid out linearly, while wider dB spans use a power-of-ten curve lifted so that
 * dbMin maps to 0. Each function handles an empty or inverted range and clamps fractions to 0..1,
 * so no input divides by zero.
 */
#include "alsa/alsa_scale.h"

#include <algorithm>
#include <cmath>

namespace kvalsa {

namespace {

// 60 dB of span is one decade of the curve's fraction.
constexpr double kCurveDbPerDecade = 6000.0;

double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

// The curve's value at the bottom of the span, which maps to fraction 0.
double CurveFloor(long dbMin, long dbMax) { return std::pow(10.0, (dbMin - dbMax) / kCurveDbPerDecade); }

}  // namespace

double FractionForDb(long db, long dbMin, long dbMax)
{
    if (dbMax <= dbMin)
        return db >= dbMax ? 1.0 : 0.0;
    if (dbMax - dbMin <= kLinearDbSpan)
        return Clamp01(static_cast<double>(db - dbMin) / static_cast<double>(dbMax - dbMin));
    const double floor = CurveFloor(dbMin, dbMax);
    // For example, -3000 in a span of -6000..0 gives (10^-0.5 - 0.1) / 0.9, about 0.24.
    return Clamp01((std::pow(10.0, (db - dbMax) / kCurveDbPerDecade) - floor) / (1.0 - floor));
}

long DbForFraction(double fraction, long dbMin, long dbMax)
{
    fraction = Clamp01(fraction);
    if (dbMax <= dbMin)
        return dbMax;
    if (fraction <= 0.0)
        return dbMin;
    if (dbMax - dbMin <= kLinearDbSpan)
        return dbMin + std::lround(fraction * static_cast<double>(dbMax - dbMin));
    const double floor = CurveFloor(dbMin, dbMax);
    const double curve = fraction * (1.0 - floor) + floor;
    // This inverts FractionForDb's curve; the clamp guards the ends against floating-point error.
    return std::clamp(dbMax + std::lround(kCurveDbPerDecade * std::log10(curve)), dbMin, dbMax);
}

unsigned LevelForFraction(double fraction, unsigned maxLevel)
{
    // For example, 0.516 of a maxLevel of 31 rounds to 16.
    return static_cast<unsigned>(std::lround(Clamp01(fraction) * maxLevel));
}

double FractionForLevel(unsigned level, unsigned maxLevel)
{
    if (maxLevel == 0)
        return 0.0;
    return static_cast<double>(std::min(level, maxLevel)) / maxLevel;
}

long RawForLevel(unsigned level, unsigned maxLevel, long rawMin, long rawMax)
{
    if (rawMax <= rawMin)
        return rawMin;
    return rawMin + std::lround(FractionForLevel(level, maxLevel) * static_cast<double>(rawMax - rawMin));
}

unsigned LevelForRaw(long raw, unsigned maxLevel, long rawMin, long rawMax)
{
    if (rawMax <= rawMin)
        return raw >= rawMax ? maxLevel : 0;
    return LevelForFraction(static_cast<double>(raw - rawMin) / static_cast<double>(rawMax - rawMin), maxLevel);
}

}  // namespace kvalsa
