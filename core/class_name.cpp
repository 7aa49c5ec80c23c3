#include "core/mixer_model.h"

namespace {

int Folded(char c)
{
    return static_cast<unsigned char>(c) | 0x20;
}

} // namespace

int ClassNameStartsWith(LPCSTR name, LPCSTR prefix, int n)
{
    int compared = 0;
    // The walk also ends with the prefix, so a short prefix is never read past.
    while (*name != '\0' && *prefix != '\0' && compared < n - 1 && Folded(*name) == Folded(*prefix)) {
        ++name;
        ++prefix;
        ++compared;
    }
    return Folded(*name) == Folded(*prefix) ? 0 : 1;
}
