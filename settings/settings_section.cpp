/*
 * Picks the program's section of "system.ini" from the system version and loads string-table
 * entries into fixed shared buffers.
 */
#include "settings/settings_store.h"

#include "app/shell_state.h"

char settingsSection[kSettingsSectionSize] = "";

namespace {

constexpr int kResourceStringSize = 256;
/* Version 3.10: the major version in the high byte, the minor in the low. */
constexpr int kFirstDriverSectionVersion = 0x30A;

char resourceString[kResourceStringSize];

} // namespace

void ChooseSettingsSection()
{
    const DWORD version = GetVersion();
    // GetVersion keeps the major version in the low byte and the minor in the high byte; 3.10
    // gives 3 * 256 + 10 = 0x30A, which selects IDS_SECTION_FROM_310.
    const int major = LOBYTE(LOWORD(version));
    const int minor = HIBYTE(LOWORD(version));
    const UINT id = major * 256 + minor >= kFirstDriverSectionVersion ? IDS_SECTION_FROM_310 : IDS_SECTION_BEFORE_310;
    LoadStringA(appInstance, id, settingsSection, sizeof settingsSection);
}

LPCSTR LoadResourceString(UINT id)
{
    resourceString[0] = '\0';
    LoadStringA(appInstance, id, resourceString, sizeof resourceString);
    return resourceString;
}
