/*
 * Reads and writes the stereo levels of source items 0-4 as auxiliary volume words of the device
 * that SourceDeviceTable assigns, converting through the stereo volume encoding.
 */
#include "core/mixer_device.h"

#include "core/volume_encoding.h"

#include <mmsystem.h>

BOOL MixerReadVolume(MixerItem item, int *left, int *right)
{
    const SHORT device = SourceDeviceTable[item];
    // A negative entry means no device, and deviceOk is left untouched.
    if (device < 0)
        return FALSE;
    DWORD word = 0;
    if (auxGetVolume(static_cast<UINT>(device), &word) != MMSYSERR_NOERROR) {
        ReportDeviceError();
        return FALSE;
    }
    deviceOk = 1;
    const StereoLevels levels = DecodeStereoVolume(word);
    *left = levels.left;
    *right = levels.right;
    return TRUE;
}

void MixerWriteVolume(MixerItem item, int left, int right)
{
    const SHORT device = SourceDeviceTable[item];
    if (device < 0)
        return;
    if (auxSetVolume(static_cast<UINT>(device), EncodeStereoVolume(left, right)) != MMSYSERR_NOERROR) {
        ReportDeviceError();
        return;
    }
    deviceOk = 1;
}
