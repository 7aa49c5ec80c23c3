/* The hexadecimal keys of "system.ini": switch masks, AGC and the option
 * flags. */
#include "settings/settings_store.h"

#include "app/shell_state.h"

#include <cstdio>

namespace {

constexpr int kReadBufferSize = 8;
constexpr int kLastHexIndex = 3;
constexpr int kParseError = -1;

/* The digit a character stands for, or kParseError for a letter beyond
 * 'f'.  Characters below 'A' are taken as they come, which makes a blank
 * the digit -16. */
bool HexDigit(unsigned char ch, int *digit)
{
    if (ch > 'f')
        return false;
    if (ch >= 'a') {
        *digit = ch - 'a' + 10;
        return true;
    }
    if (ch > 'F')
        return false;
    if (ch >= 'A') {
        *digit = ch - 'A' + 10;
        return true;
    }
    *digit = ch - '0';
    return true;
}

} // namespace

int ParseHex(LPCSTR text, int lastIndex)
{
    int result = 0;
    for (int i = 0; i <= lastIndex && text[i] != '\0'; ++i) {
        int digit = 0;
        // Bytes above 127 are letters beyond 'f' too, whatever the
        // signedness of char.
        if (!HexDigit(static_cast<unsigned char>(text[i]), &digit))
            return kParseError;
        result = result * 16 + digit;
    }
    return result;
}

int ReadHexSetting(UINT id, LPCSTR defaultText)
{
    char buffer[kReadBufferSize] = "";
    GetPrivateProfileStringA(settingsSection, LoadResourceString(id), defaultText, buffer, sizeof buffer, kSystemIni);
    return ParseHex(buffer, kLastHexIndex);
}

void WriteHexSetting(UINT id, unsigned value)
{
    char text[16];
    snprintf(text, sizeof text, "%x", value);
    WritePrivateProfileStringA(settingsSection, LoadResourceString(id), text, kSystemIni);
}

void ReadOptionFlags()
{
    SliderLock = static_cast<WORD>(ReadHexSetting(IDS_SLIDER_LOCK_KEY, "1"));
    SaveOnExit = static_cast<WORD>(ReadHexSetting(IDS_SAVE_ON_EXIT_KEY, "0"));
    AlwaysOnTop = static_cast<WORD>(ReadHexSetting(IDS_ALWAYS_ON_TOP_KEY, "0"));
}
