// Reads the resource images back in the layouts the window system defines,
// independently of the program's writer: little-endian fields, UTF-16
// texts, 0xFFFF-prefixed ordinals and 4-byte aligned dialog items.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class ResourceReader {
public:
    explicit ResourceReader(const std::vector<BYTE> &bytes) : bytes_(bytes) {}

    uint8_t U8()
    {
        if (at_ >= bytes_.size())
            throw std::out_of_range("read past the end of the resource");
        return bytes_[at_++];
    }
    uint16_t U16()
    {
        const uint16_t low = U8();
        return static_cast<uint16_t>(low | U8() << 8);
    }
    uint32_t U32()
    {
        const uint32_t low = U16();
        return low | static_cast<uint32_t>(U16()) << 16;
    }
    int16_t S16() { return static_cast<int16_t>(U16()); }
    std::string Text()
    {
        std::string text;
        for (uint16_t unit = U16(); unit != 0; unit = U16())
            text.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
        return text;
    }
    // A name or "#n" for an ordinal.
    std::string NameOrOrdinal()
    {
        const size_t start = at_;
        if (U16() == 0xFFFF)
            return "#" + std::to_string(U16());
        at_ = start;
        return Text();
    }
    void AlignTo4()
    {
        while (at_ % 4 != 0)
            if (U8() != 0)
                throw std::runtime_error("non-zero padding");
    }
    size_t Offset() const { return at_; }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    const std::vector<BYTE> &bytes_;
    size_t at_ = 0;
};
