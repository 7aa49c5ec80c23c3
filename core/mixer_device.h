/* The mixer device protocol: finding the card's driver, and reading and
 * writing its mixer through auxiliary volumes and register messages.
 *
 * An error-reporting call sets deviceOk to 1 on success and runs
 * ReportDeviceError on failure; its caller tests deviceOk afterwards. */
#ifndef KV_CORE_MIXER_DEVICE_H
#define KV_CORE_MIXER_DEVICE_H

#include "core/device_errors.h"
#include "core/mixer_items.h"

/* Start-up probe: looks for the card's driver among the auxiliary devices
 * and asks the probe device for its volume.  Shows why and returns false when
 * the program cannot run. */
bool MixerOpenDevice();

/* Fills SourceDeviceTable from the devices' technologies and warns, in one
 * box owned by the focus window, about every source without a device. */
void CheckDriverSources();

/* One mixer register, 0-255; error-reporting.  A failed read gives 0. */
WORD MixerReadRegister(BYTE reg);
void MixerWriteRegister(BYTE reg, BYTE value);

/* Items 5-10: the two register bytes of the item, or for Mic and Speaker
 * the byte image of the mono level (right = 0).  Returns FALSE, with (0, 0),
 * when the pair carries no value: the first register read failed (the second
 * is then not read), or the mono device did not answer. */
BOOL MixerReadPair(MixerItem item, BYTE *left, BYTE *right);
/* Items 5, 6, 9, 10 write both registers, the second even when the first
 * failed; Mic and Speaker set their device's volume from the left byte. */
void MixerWritePair(MixerItem item, BYTE left, BYTE right);

/* Items 0-4, through the item's source device; error-reporting.  The read
 * returns FALSE and delivers no levels on failure or when the source has no
 * device; the write does nothing when the source has no device. */
BOOL MixerReadVolume(MixerItem item, int *left, int *right);
void MixerWriteVolume(MixerItem item, int left, int right);

/* Switch register n: 0 output, 1 left recording input, 2 right. */
WORD MixerReadSwitches(int n);
void MixerWriteSwitches(int n, WORD mask);

/* Automatic gain control: 1 on, 0 off. */
int MixerReadAgc();
void MixerWriteAgc(int on);

/* Connects (on) or disconnects the microphone from the output, keeping the
 * card's other output switches. */
void MixerSetMicOutput(int on);

#endif
