/* A little-endian byte writer for resource images: the dialog templates,
 * the menu and the accelerator table are built with it rather than typed
 * in as bytes. */
#ifndef KV_APP_RESOURCES_RESOURCE_WRITER_H
#define KV_APP_RESOURCES_RESOURCE_WRITER_H

#include <windows.h>

#include <string_view>
#include <vector>

class ResourceWriter {
public:
    void Byte(BYTE value);
    void Word(WORD value);
    void Short(int value);
    void Dword(DWORD value);
    /* Zero bytes up to the next multiple of `boundary`. */
    void Align(size_t boundary);
    /* Text as UTF-16 units (the texts are ASCII) with a terminating 0. */
    void WideString(std::string_view text);
    /* 0xFFFF then the ordinal. */
    void Ordinal(WORD ordinal);

    const std::vector<BYTE> &Bytes() const { return bytes_; }

private:
    std::vector<BYTE> bytes_;
};

#endif
