/* Pure encodings between mixer levels and what the card's driver exchanges:
 * auxiliary volume words and mixer register bytes. */
#ifndef KV_CORE_VOLUME_ENCODING_H
#define KV_CORE_VOLUME_ENCODING_H

#include "core/mixer_items.h"

struct StereoLevels {
    int left;
    int right;
};

/* Register numbers of an item's two channels. */
BYTE FirstRegister(MixerItem item);
BYTE SecondRegister(MixerItem item);

/* Items 0-4: one 16-bit half per channel (left low), the 5-bit level in bits
 * 15-11.  A non-zero level also sets the eleven bits below it, so that full
 * scale is 0xFFFF, as a driver that works in 16-bit volumes expects.  Levels
 * outside 0-31 are clamped so they can never spill into the other channel. */
DWORD EncodeStereoVolume(int left, int right);
StereoLevels DecodeStereoVolume(DWORD word);

/* Items 7 and 8 travel through the volume word of a fixed device, but the
 * program keeps them as the byte their mixer register would hold (Mic: level
 * in bits 7-3, Speaker: bits 7-6).  The word carries that byte in bits 15-8
 * of its left half; the right half is 0. */
DWORD MonoVolumeFromRegisterImage(BYTE image);
BYTE RegisterImageFromMonoVolume(MixerItem item, DWORD word);

/* Register 0x43: bit 0 set means automatic gain control is off. */
BYTE AgcRegisterValue(int on);
int AgcFromRegister(WORD value);

/* The output switch byte with the microphone bit set or cleared and every
 * other switch kept. */
BYTE WithMicOutput(WORD switches, int on);

#endif
