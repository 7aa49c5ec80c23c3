/*
 * Appends values to a byte vector, least significant byte first. Every wider writer goes through
 * Byte, so Align counts from the start of the image.
 */
#include "app/resources/resource_writer.h"

void ResourceWriter::Byte(BYTE value)
{
    bytes_.push_back(value);
}

void ResourceWriter::Word(WORD value)
{
    Byte(LOBYTE(value));
    Byte(HIBYTE(value));
}

void ResourceWriter::Short(int value)
{
    // Negative values keep their low 16 two's-complement bits, so -1 is written as FF FF.
    Word(static_cast<WORD>(value));
}

void ResourceWriter::Dword(DWORD value)
{
    Word(LOWORD(value));
    Word(HIWORD(value));
}

void ResourceWriter::Align(size_t boundary)
{
    while (bytes_.size() % boundary != 0)
        Byte(0);
}

void ResourceWriter::WideString(std::string_view text)
{
    // Going through unsigned char stops bytes above 0x7F from sign-extending, so they become units
    // 0x0080 to 0x00FF.
    for (char c : text)
        Word(static_cast<unsigned char>(c));
    Word(0);
}

void ResourceWriter::Ordinal(WORD ordinal)
{
    Word(0xFFFF);
    Word(ordinal);
}
