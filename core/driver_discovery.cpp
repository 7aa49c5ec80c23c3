/*
 * Finds the sound card among the auxiliary audio devices and maps each mixer source item to a
 * device. MixerOpenDevice must succeed before deviceOk becomes 1. CheckDriverSources refills
 * SourceDeviceTable with device indices, or -1 where no device serves an item; ReadLevelItem skips
 * items marked -1. A warning then lists every source still missing.
 */
#include "core/mixer_device.h"

#include "app/shell_state.h"

#include <mmsystem.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kSourceListBufferSize = 256;
constexpr int kSourceNameBufferSize = 64;
constexpr int kCaptionBufferSize = 64;

bool QueryCaps(UINT device, AUXCAPSA *caps)
{
    return auxGetDevCapsA(device, caps, sizeof *caps) == MMSYSERR_NOERROR;
}

/* The source item a device serves, by the technology it reports; -1 for a
 * technology that names no source. */
int SourceItemForTechnology(WORD technology)
{
    switch (technology) {
    case 32: return Voice;
    case 64: return Midi;
    case 1: return Cd;
    case 2: return Line;
    case 8: return Master;
    case 4: return Mic;
    case 16: return Speaker;
    default: return -1;
    }
}

/* Appends as much of `tail` as fits, keeping the buffer terminated. */
void AppendBounded(char *buffer, size_t size, const char *tail)
{
    // Nothing is appended once the buffer is full. Otherwise at most size - used - 1 characters
    // are copied; for example, with size 256 and 250 used, 5 are copied.
    const size_t used = strlen(buffer);
    if (used + 1 >= size)
        return;
    strncat(buffer, tail, size - used - 1);
}

} // namespace

bool MixerOpenDevice()
{
    const UINT count = auxGetNumDevs();
    bool found = false;
    // The search stops at the first device with the card's manufacturer id. Devices whose
    // capabilities cannot be read are passed over.
    for (UINT i = 0; i < count && !found; ++i) {
        AUXCAPSA caps{};
        if (QueryCaps(i, &caps) && caps.wMid == kCardManufacturerId)
            found = true;
    }
    if (!found) {
        ShowWarningBox(IDS_INIT_ERROR, IDS_DRIVER_NOT_INSTALLED);
        return false;
    }
    DWORD volume = 0;
    // Finding the driver is not enough: a volume read on the probe device must also succeed before
    // the card counts as usable.
    if (auxGetVolume(kProbeDevice, &volume) != MMSYSERR_NOERROR) {
        ShowWarningBox(IDS_INIT_ERROR, IDS_CARD_NOT_ACCESSIBLE);
        return false;
    }
    deviceOk = 1;
    return true;
}

void CheckDriverSources()
{
    for (SHORT &entry : SourceDeviceTable)
        entry = -1;
    // Tone goes through registers, which every card has.
    SourceDeviceTable[Treble] = 0;
    SourceDeviceTable[Bass] = 0;

    const UINT count = auxGetNumDevs();
    // When several devices report the same technology, the last one wins.
    for (UINT i = 0; i < count; ++i) {
        AUXCAPSA caps{};
        if (!QueryCaps(i, &caps))
            continue;
        const int item = SourceItemForTechnology(caps.wTechnology);
        if (item >= 0)
            SourceDeviceTable[item] = static_cast<SHORT>(i);
    }

    char text[kSourceListBufferSize] = "";
    LoadStringA(appInstance, IDS_SOURCES_MISSING, text, sizeof text);
    bool missing = false;
    for (int item = 0; item < kSourceItemCount; ++item) {
        if (SourceDeviceTable[item] != -1)
            continue;
        missing = true;
        char name[kSourceNameBufferSize] = "";
        LoadStringA(appInstance, IDS_FIRST_SOURCE_NAME + item, name, sizeof name);
        // The extra two bytes leave room for the leading newline and the terminator next to a name
        // of up to 63 characters.
        char line[kSourceNameBufferSize + 2];
        snprintf(line, sizeof line, "\n%s", name);
        AppendBounded(text, sizeof text, line);
    }
    if (!missing)
        return;
    char caption[kCaptionBufferSize] = "";
    LoadStringA(appInstance, IDS_INIT_ERROR, caption, sizeof caption);
    MessageBeep(0);
    // This box is owned by the focused window and bypasses ShowMessageBox, so messageBoxShowing is
    // neither checked nor set.
    MessageBoxA(GetFocus(), text, caption, MB_ICONWARNING);
}
