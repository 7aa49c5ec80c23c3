// Strikes by size and weight, made on first use and kept until a reset.
#include "gdi/text/engine.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "gdi/text/font_files.h"
#include "gdi/text/outline_strike.h"
#include "gdi/text/text.h"

namespace kv::gdi::text {
namespace {

// Strikes are keyed only by height and boldness, so fonts differing in underline, strike-out or
// face name share one strike.
struct Engine {
    FontFiles files;
    std::map<std::pair<LONG, bool>, std::unique_ptr<Strike>> strikes;  // by (LOGFONT height, bold)
};

Engine &TheEngine() {
    static Engine *engine = new Engine;  // outlives static destructors that might still draw
    return *engine;
}

// Weights from FW_SEMIBOLD (600) up pick the bold strike; 500 does not.
bool IsBold(const LOGFONTA &font) { return font.lfWeight >= FW_SEMIBOLD; }

// A negative height is the em itself; a positive height is a cell height, converted by
// EmForCellHeight and also used as the cell limit; 0 means kDialogEm. Without a face, or when the
// outline strike fails, the fallback font is scaled by the em rounded to multiples of kDialogEm:
// height 16 gives em 16*11/13 = 13, then (13+5)/11 = 1; height -30 gives (30+5)/11 = 3.
std::unique_ptr<Strike> MakeStrike(FontFiles &files, LONG height, bool bold) {
    const Face face = files.Get(bold);
    const LONG clamped = std::clamp<LONG>(height, -kLargestEm, kLargestEm);
    if (face.face != nullptr) {
        int em = kDialogEm;
        int maxCell = 0;
        if (clamped < 0) em = -clamped;
        if (clamped > 0) {
            maxCell = clamped;
            em = EmForCellHeight(face.face, clamped);
        }
        if (auto strike = MakeOutlineStrike(face, std::min(em, kLargestEm), maxCell, bold)) return strike;
    }
    const int em = clamped < 0 ? -clamped : clamped > 0 ? clamped * 11 / 13 : kDialogEm;
    return MakeFallbackStrike((em + kDialogEm / 2) / kDialogEm, bold);
}

}  // namespace

// Made on the first request; the entry stays in the map until Reset, so the returned reference
// lasts until then.
Strike &StrikeFor(const LOGFONTA &font) {
    Engine &e = TheEngine();
    const auto key = std::make_pair(font.lfHeight, IsBold(font));
    auto it = e.strikes.find(key);
    if (it == e.strikes.end()) it = e.strikes.emplace(key, MakeStrike(e.files, key.first, key.second)).first;
    return *it->second;
}

// A handle that no longer names a font falls back to the stock SYSTEM_FONT; FW_DONTCARE (0) is
// reported as FW_NORMAL.
TextFont FontOf(DcObject &dc) {
    const FontObject *font = FindAs<FontObject>(dc.state.font, Kind::Font);
    if (font == nullptr) font = FindAs<FontObject>(StockObject(SYSTEM_FONT), Kind::Font);
    const LOGFONTA &lf = font->logFont;
    TextFont t;
    t.strike = &StrikeFor(lf);
    t.underline = lf.lfUnderline != 0;
    t.strikeOut = lf.lfStrikeOut != 0;
    t.weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
    return t;
}

std::string FamilyName() { return TheEngine().files.FamilyName(); }

// The faces are not reopened here; FontFiles::Get opens them again on the next strike request.
void Reset() {
    Engine &e = TheEngine();
    e.strikes.clear();  // before the faces they were made from
    e.files.Close();
}

HFONT UiFont() { return static_cast<HFONT>(StockObject(DEFAULT_GUI_FONT)); }

}  // namespace kv::gdi::text

KV_API void KvTestResetText(void) { kv::gdi::text::Reset(); }
