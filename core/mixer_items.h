/* The mixer items: every value the program exchanges with the card belongs to
 * one of them, and the item number indexes every per-source table. */
#ifndef KV_CORE_MIXER_ITEMS_H
#define KV_CORE_MIXER_ITEMS_H

#include <windows.h>

enum MixerItem : int {
    Voice = 0,
    Midi = 1,
    Cd = 2,
    Line = 3,
    Master = 4,
    Treble = 5,
    Bass = 6,
    Mic = 7,
    Speaker = 8,
    InputGain = 9,
    OutputGain = 10,
};

constexpr int kMixerItemCount = 11;
/* Items 0-8 are sources with an auxiliary device of their own (or, for
 * treble and bass, the register path that is always there). */
constexpr int kSourceItemCount = 9;

/* First (left) register of each item, in item order; the right channel's
 * register is always the next one.  Kept as characters because the register
 * numbers happen to be printable. */
extern const char PairRegisterTable[kMixerItemCount + 1];

/* Auxiliary device serving each source item, -1 when the driver installed
 * none.  Filled once at start by CheckDriverSources. */
extern SHORT SourceDeviceTable[kSourceItemCount];

/* Driver messages for the mixer chip, sent to auxiliary device 0. */
constexpr UINT AUX_MSG_READ_REGISTER = 0x4000;
constexpr UINT AUX_MSG_WRITE_REGISTER = 0x4001;

/* The register device and the devices the program addresses by number. */
constexpr UINT kRegisterDevice = 0;
constexpr UINT kMicDevice = 4;
constexpr UINT kProbeDevice = 5;
constexpr UINT kSpeakerDevice = 6;

/* The card's auxiliary devices identify themselves by this manufacturer. */
constexpr WORD kCardManufacturerId = 2;

/* Registers outside the item table. */
constexpr BYTE kOutputSwitchRegister = 0x3C; /* + n: 0 output, 1 left input, 2 right input */
constexpr BYTE kAgcRegister = 0x43;

/* Bit 0 of the output switch register connects the microphone. */
constexpr WORD kMicOutputBit = 0x01;

#endif
