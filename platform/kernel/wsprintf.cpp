// wsprintfA: the Windows subset of printf.  Conversions c d i u x X s p and
// %%, flags '-' '#' '0', a width and a precision (no '*'), the size prefixes
// h and l (both 32-bit here, as long is on Win32) and I64.  No floating
// point.  The output, terminator included, never exceeds 1024 characters.

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <string>

#include "windows.h"

namespace {

// The limit includes the terminator. The loop stops taking directives once the output reaches it,
// and the end trims the output to 1023 characters.
constexpr size_t kMaxOutput = 1024;

// A precision of -1 means none was given. wide64 is set only by the I64 prefix.
struct FieldFormat {
    bool left = false;
    bool alternate = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1;
    bool wide64 = false;
};

// Digits are still consumed after value reaches 10000, but it stops growing, so int cannot
// overflow. Example: "123456" gives 12345.
int ReadNumber(const char *&p) {
    int value = 0;
    while (*p >= '0' && *p <= '9') {
        if (value < 10000) value = value * 10 + (*p - '0');
        ++p;
    }
    return value;
}

void Pad(std::string &out, size_t count, char c) { out.append(count, c); }

// Zero padding goes between prefix and body: "%#06x" of 255 has length 4 and width 6, so it gives
// "0x00ff". '-' wins over '0', and fields that are not numbers always pad with spaces.
void EmitField(std::string &out, const FieldFormat &field, const std::string &prefix, const std::string &body,
               bool numeric) {
    size_t length = prefix.size() + body.size();
    size_t width = static_cast<size_t>(field.width);
    size_t padding = width > length ? width - length : 0;
    if (field.left) {
        out += prefix;
        out += body;
        Pad(out, padding, ' ');
    } else if (field.zeroPad && numeric) {
        out += prefix;
        Pad(out, padding, '0');
        out += body;
    } else {
        Pad(out, padding, ' ');
        out += prefix;
        out += body;
    }
}

// With precision 0 and value 0 the result is empty. Without a precision there is at least "0", and
// a precision pads with zeros: 7 with precision 3 gives "007".
std::string Digits(uint64_t value, unsigned base, bool upper, int precision) {
    const char *digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    while (value != 0) {
        text.insert(text.begin(), digits[value % base]);
        value /= base;
    }
    if (precision < 0 && text.empty()) text = "0";
    if (precision >= 0 && text.size() < static_cast<size_t>(precision))
        text.insert(0, static_cast<size_t>(precision) - text.size(), '0');
    return text;
}

}  // namespace

// The caller's buffer must hold up to 1024 bytes, since no size is passed. The return value is the
// length without the terminator.
KV_API int WINAPIV wsprintfA(LPSTR buffer, LPCSTR format, ...) {
    if (buffer == nullptr || format == nullptr) return 0;
    std::string out;
    va_list args;
    va_start(args, format);
    // The limit is checked only between directives, so one wide field can run past it until the
    // final trim.
    for (const char *p = format; *p != '\0' && out.size() < kMaxOutput;) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        FieldFormat field;
        // Flags may come in any order and may repeat.
        for (;; ++p) {
            if (*p == '-') field.left = true;
            else if (*p == '#') field.alternate = true;
            else if (*p == '0') field.zeroPad = true;
            else break;
        }
        field.width = ReadNumber(p);
        if (*p == '.') {
            ++p;
            field.precision = ReadNumber(p);
        }
        // 'h' and 'l' are skipped without effect, since the argument is read as 32 bits either
        // way.
        if (*p == 'h' || *p == 'l') {
            ++p;
        } else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
            field.wide64 = true;
            p += 3;
        }
        char type = *p;
        // A '%' at the very end of the format ends the output without printing anything.
        if (type == '\0') break;
        ++p;
        switch (type) {
        case 'c':
        case 'C':
            EmitField(out, field, "", std::string(1, static_cast<char>(va_arg(args, int))), false);
            break;
        case 'd':
        case 'i': {
            int64_t value = field.wide64 ? va_arg(args, int64_t) : va_arg(args, int32_t);
            // Negating in unsigned arithmetic handles the most negative 64-bit value: 0 - 2^63
            // taken as unsigned is 2^63.
            uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
            EmitField(out, field, value < 0 ? "-" : "", Digits(magnitude, 10, false, field.precision), true);
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            uint64_t value = field.wide64 ? va_arg(args, uint64_t) : va_arg(args, uint32_t);
            unsigned base = type == 'u' ? 10 : 16;
            std::string prefix;
            // "0x" or "0X" is added only with '#' and only for a nonzero value.
            if (field.alternate && base == 16 && value != 0) prefix = type == 'X' ? "0X" : "0x";
            EmitField(out, field, prefix, Digits(value, base, type == 'X', field.precision), true);
            break;
        }
        case 'p': {
            auto value = reinterpret_cast<uintptr_t>(va_arg(args, void *));
            // A pointer always shows all its hex digits in upper case, 16 of them with 8-byte
            // pointers.
            EmitField(out, field, "", Digits(value, 16, true, static_cast<int>(sizeof(void *) * 2)), true);
            break;
        }
        case 's':
        case 'S': {
            const char *s = va_arg(args, const char *);
            if (s == nullptr) s = "(null)";
            size_t length = std::strlen(s);
            // The precision cuts the string, and strlen runs over the whole string before the cut.
            if (field.precision >= 0 && static_cast<size_t>(field.precision) < length)
                length = static_cast<size_t>(field.precision);
            EmitField(out, field, "", std::string(s, length), false);
            break;
        }
        default:
            // Windows prints an unknown conversion character as it is; '%%'
            // is the common case.
            out += type;
            break;
        }
    }
    va_end(args);
    // Trimming to 1023 leaves room for the terminator that memcpy copies with the size() + 1
    // bytes.
    if (out.size() > kMaxOutput - 1) out.resize(kMaxOutput - 1);
    std::memcpy(buffer, out.c_str(), out.size() + 1);
    return static_cast<int>(out.size());
}
