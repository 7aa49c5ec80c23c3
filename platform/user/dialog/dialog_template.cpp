// Reading DLGTEMPLATE and DLGTEMPLATEEX.  Every field is read with bounds
// checks, so a template cut short is refused rather than read past its end.
#include "user/dialog/dialog_template.h"

#include <cstdint>
#include <cstring>

namespace kv::user {
namespace {

// The in-memory layout is read field by field from these packed sizes.
static_assert(sizeof(DLGTEMPLATE) == 18, "DLGTEMPLATE is packed as on Windows");
static_assert(sizeof(DLGITEMTEMPLATE) == 18, "DLGITEMTEMPLATE is packed as on Windows");
static_assert(sizeof(WCHAR) == 2, "template text is 16-bit");

// With a version word of 1, this marks a DLGTEMPLATEEX.
constexpr WORD kExtendedSignature = 0xFFFF;

// The predefined control classes a template names by ordinal.
const char *PredefinedClass(WORD ordinal) {
    switch (ordinal) {
    case 0x0080: return "Button";
    case 0x0081: return "Edit";
    case 0x0082: return "Static";
    case 0x0083: return "ListBox";
    case 0x0084: return "ScrollBar";
    case 0x0085: return "ComboBox";
    default: return nullptr;
    }
}

// Failure is sticky: once a read would pass the end, ok_ stays false, and every later read returns
// a zero value without moving.
class Reader {
public:
    Reader(const BYTE *base, size_t size) : base_(base), size_(size) {}

    bool ok() const { return ok_; }
    const BYTE *here() const { return base_ + pos_; }

    template <typename T>
    T Read() {
        T value{};
        // A read that does not fit returns the value-initialised zero.
        if (!Fits(sizeof(T))) return value;
        std::memcpy(&value, base_ + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }
    void Skip(size_t n) {
        if (Fits(n)) pos_ += n;
    }
    void AlignTo(size_t n) {
        // Alignment is of the offset from the template's start: at offset 22 with n 4, two bytes
        // are skipped, reaching 24.
        size_t rem = pos_ % n;
        if (rem != 0) Skip(n - rem);
    }

    // A zero-terminated 16-bit string.
    std::string String() {
        std::vector<WCHAR> text;
        for (;;) {
            WCHAR c = Read<WCHAR>();
            // The string ends at its terminator; a string cut off by the end of the data fails the
            // reader.
            if (!ok_ || c == 0) break;
            text.push_back(c);
        }
        return NarrowText(text.data(), text.size());
    }

    // A menu, class or title field.
    TemplateName Name() {
        TemplateName name;
        WORD first = Read<WORD>();
        // A first word of 0x0000 means the field is absent.
        if (!ok_ || first == 0x0000) return name;
        name.present = true;
        // 0xFFFF means an ordinal follows in the next word.
        if (first == 0xFFFF) {
            name.isOrdinal = true;
            name.ordinal = Read<WORD>();
            return name;
        }
        // Any other first word is the string's first character, so the position steps back to read
        // it again as part of the string.
        pos_ -= sizeof(WORD);
        name.text = String();
        return name;
    }

private:
    bool Fits(size_t n) {
        // Testing pos_ > size_ first keeps size_ - pos_ from wrapping around.
        if (!ok_ || pos_ > size_ || size_ - pos_ < n) ok_ = false;
        return ok_;
    }

    const BYTE *base_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};

void NamePredefinedClass(TemplateName &cls) {
    if (!cls.isOrdinal) return;
    // Only the six predefined ordinals turn into names; any other ordinal stays an ordinal.
    if (const char *name = PredefinedClass(cls.ordinal)) {
        cls.isOrdinal = false;
        cls.text = name;
    }
}

void ReadHeader(Reader &in, ParsedDialogTemplate &t) {
    if (t.extended) {
        // The extended header begins with version, signature and help id, and puts exStyle before
        // style, the reverse of DLGTEMPLATE.
        in.Skip(2 * sizeof(WORD));  // version, signature
        in.Skip(sizeof(DWORD));     // help id
        t.exStyle = in.Read<DWORD>();
        t.style = in.Read<DWORD>();
    } else {
        t.style = in.Read<DWORD>();
        t.exStyle = in.Read<DWORD>();
    }
    WORD count = in.Read<WORD>();
    t.x = in.Read<int16_t>();
    t.y = in.Read<int16_t>();
    t.cx = in.Read<int16_t>();
    t.cy = in.Read<int16_t>();
    // Items are set up only when the header read so far succeeded; an item count too large for the
    // data fails later, in the item reads.
    t.items.resize(in.ok() ? count : 0);
    t.menu = in.Name();
    t.cls = in.Name();
    t.title = in.Name();
    if (t.style & DS_SETFONT) {
        t.hasFont = true;
        t.pointSize = in.Read<WORD>();
        // Only the extended template carries weight, italic and charset; for a plain one they keep
        // their zero defaults.
        if (t.extended) {
            t.weight = in.Read<WORD>();
            t.italic = in.Read<BYTE>() != 0;
            t.charset = in.Read<BYTE>();
        }
        t.face = in.String();
    }
}

void ReadItem(Reader &in, bool extended, DialogItemTemplate &item) {
    // Each item begins on a DWORD boundary, counted from the start of the template.
    in.AlignTo(sizeof(DWORD));
    if (extended) {
        in.Skip(sizeof(DWORD));  // help id
        item.exStyle = in.Read<DWORD>();
        item.style = in.Read<DWORD>();
    } else {
        item.style = in.Read<DWORD>();
        item.exStyle = in.Read<DWORD>();
    }
    item.x = in.Read<int16_t>();
    item.y = in.Read<int16_t>();
    item.cx = in.Read<int16_t>();
    item.cy = in.Read<int16_t>();
    // Ids are 32-bit in DLGITEMTEMPLATEEX and 16-bit in DLGITEMTEMPLATE.
    item.id = extended ? in.Read<DWORD>() : in.Read<WORD>();
    item.cls = in.Name();
    NamePredefinedClass(item.cls);
    item.title = in.Name();
    // The creation data: a DLGITEMTEMPLATE's count includes its own word, a
    // DLGITEMTEMPLATEEX's counts the bytes after it.
    const BYTE *countAt = in.here();
    WORD count = in.Read<WORD>();
    // A count of zero leaves creationData null.
    if (count == 0) return;
    if (extended) {
        item.creationData = in.here();
        in.Skip(count);
    } else {
        // For a plain template the creation data begins at the count word itself, so only the rest
        // is skipped; a count below 2 skips nothing.
        item.creationData = countAt;
        in.Skip(count >= sizeof(WORD) ? count - sizeof(WORD) : 0);
    }
}

}  // namespace

std::string NarrowText(const WCHAR *text, size_t count) {
    std::string out;
    out.reserve(count);
    // 0x00E9 becomes the byte 0xE9, and 0x20AC becomes '?'.
    for (size_t i = 0; i < count; ++i) out.push_back(text[i] < 0x100 ? static_cast<char>(text[i]) : '?');
    return out;
}

std::optional<ParsedDialogTemplate> ParseDialogTemplate(const void *data, size_t size) {
    if (data == nullptr) return std::nullopt;
    Reader in(static_cast<const BYTE *>(data), size);
    ParsedDialogTemplate t;
    // The first two words are read only to tell the two forms apart; in a plain template they are
    // the two halves of the style.
    WORD version = in.Read<WORD>();
    WORD signature = in.Read<WORD>();
    if (!in.ok()) return std::nullopt;
    t.extended = version == 1 && signature == kExtendedSignature;
    // A fresh reader starts again at offset 0, because ReadHeader reads those two words itself as
    // part of the header.
    Reader body(static_cast<const BYTE *>(data), size);
    ReadHeader(body, t);
    for (DialogItemTemplate &item : t.items) ReadItem(body, t.extended, item);
    // A read past the end anywhere in the header or the items refuses the whole template.
    if (!body.ok()) return std::nullopt;
    return t;
}

}  // namespace kv::user
