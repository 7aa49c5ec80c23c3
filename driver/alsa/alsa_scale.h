// How the card's levels sit on the range of an ALSA mixer element.
//
// A level is a fraction of the slider: level / maxLevel.  Where the element
// states its gain in dB, that fraction is placed on the dB scale, because the
// ear hears ratios, not steps: a slider spread evenly over raw steps does
// all its audible work near the top.  Over a narrow span (up to 24 dB) the
// dB scale itself is even enough and the fraction is laid on it linearly.
// Over a wider span a linear dB slider spends most of its travel in the
// nearly silent bottom, so the fraction follows 10^(dB / 60) instead (the
// cube root of the amplitude ratio), lifted so that the element's lowest
// gain is the slider's bottom.  Common Linux mixers use the same curve, so a
// level set here sits where alsamixer shows it.  Elements without dB
// information get the plain linear spread over their raw range.
//
// Reading goes the other way and rounds to the nearest level, so a value
// set by another program reads back as the level closest to it.
#ifndef KV_DRIVER_ALSA_SCALE_H
#define KV_DRIVER_ALSA_SCALE_H

namespace kvalsa {

// dB values are in hundredths of a dB, as ALSA gives them.  A span of at
// most this much is laid out linearly in dB.
inline constexpr long kLinearDbSpan = 2400;

// Where `db` sits between dbMin and dbMax, 0.0 to 1.0.
double FractionForDb(long db, long dbMin, long dbMax);
// The dB value at `fraction` of the way from dbMin to dbMax.
long DbForFraction(double fraction, long dbMin, long dbMax);

// The nearest level to a fraction, and a level's fraction.
unsigned LevelForFraction(double fraction, unsigned maxLevel);
double FractionForLevel(unsigned level, unsigned maxLevel);

// The linear spread of levels over a raw range without dB information.
long RawForLevel(unsigned level, unsigned maxLevel, long rawMin, long rawMax);
unsigned LevelForRaw(long raw, unsigned maxLevel, long rawMin, long rawMax);

}  // namespace kvalsa

#endif
