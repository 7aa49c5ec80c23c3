/*
 * Builds dialog templates in memory as a vector of WORDs and runs dialogs for the tests. The
 * constructor writes the header, menu, class, title and font, and each Item appends a
 * DWORD-aligned DLGITEMTEMPLATE and adds one to the header's item count. LoggingDlgProc and
 * LogControlProc record every message in the shared MessageLog and answer from the process-wide
 * Answers() and DialogCodes(). DialogTest::SetUp resets both of these, and TearDown deletes the
 * brushes a test stored. PressKey issues key events and then PumpDialog drains the queue through
 * IsDialogMessageA.
 */
#include "dialog_test_support.h"

#include <cstring>

namespace dialogtest {

TemplateBuilder::TemplateBuilder(DWORD style, int x, int y, int cx, int cy, const char *title, const char *cls,
                                 const char *face) {
    // A zero word for the class selects the predefined dialog class. DS_SETFONT is set only when a
    // face is given, and then the point size 8 and the face close the header.
    Header(style | (face != nullptr ? DS_SETFONT : 0), 0, x, y, cx, cy);
    words_.push_back(0);  // no menu
    if (cls != nullptr) {
        Text(cls);
    } else {
        words_.push_back(0);
    }
    Text(title);
    if (face != nullptr) {
        words_.push_back(8);
        Text(face);
    }
}

// Replaces the one zero menu word that follows the fixed header with the name and its terminator,
// so a name of n characters makes the template n words longer. Items added earlier took their
// alignment padding from the old offsets, and an insertion of odd length would leave them
// misaligned.
TemplateBuilder &TemplateBuilder::Menu(const char *name) {
    const size_t at = sizeof(DLGTEMPLATE) / sizeof(WORD);  // the menu word
    std::vector<WORD> text;
    // The cast through unsigned char keeps a byte such as 0xFF as 0x00FF. Sign extension would
    // give 0xFFFF, which a reader takes as the start of an ordinal. Text does the same.
    for (const char *p = name; *p != '\0'; ++p) text.push_back(static_cast<unsigned char>(*p));
    words_.erase(words_.begin() + static_cast<long>(at));
    text.push_back(0);
    words_.insert(words_.begin() + static_cast<long>(at), text.begin(), text.end());
    return *this;
}

void TemplateBuilder::Header(DWORD style, DWORD exStyle, int x, int y, int cx, int cy) {
    DLGTEMPLATE header{style, exStyle, 0, static_cast<short>(x), static_cast<short>(y), static_cast<short>(cx),
                       static_cast<short>(cy)};
    // Called only from the constructor, while words_ is still empty, so the header fills words_
    // exactly and its item count starts at 0.
    words_.resize(sizeof header / sizeof(WORD));
    std::memcpy(words_.data(), &header, sizeof header);
}

void TemplateBuilder::Text(const char *text) {
    // Each byte becomes one WORD, so only ASCII and Latin-1 map one to one. An empty string
    // becomes a single zero word.
    for (const char *p = text; *p != '\0'; ++p) words_.push_back(static_cast<unsigned char>(*p));
    words_.push_back(0);
}

void TemplateBuilder::ItemHeader(DWORD style, DWORD exStyle, int x, int y, int cx, int cy, WORD id) {
    // When the word count is odd, the next byte offset is 2 past a DWORD boundary, so one zero
    // word aligns the item.
    if (words_.size() % 2 != 0) words_.push_back(0);  // DWORD alignment
    DLGITEMTEMPLATE item{style, exStyle, static_cast<short>(x), static_cast<short>(y), static_cast<short>(cx),
                         static_cast<short>(cy), id};
    size_t at = words_.size();
    words_.resize(at + sizeof item / sizeof(WORD));
    std::memcpy(words_.data() + at, &item, sizeof item);
    // One more item in the header's count.
    auto *header = reinterpret_cast<DLGTEMPLATE *>(words_.data());
    // The header pointer is taken after the resize because the resize may move the vector's
    // storage.
    header->cdit = static_cast<WORD>(header->cdit + 1);
}

TemplateBuilder &TemplateBuilder::Item(const char *cls, const char *text, DWORD style, int x, int y, int cx, int cy,
                                       WORD id, DWORD exStyle) {
    ItemHeader(style, exStyle, x, y, cx, cy, id);
    Text(cls);
    Text(text);
    // Items built here never carry creation data, so the count word is always 0.
    words_.push_back(0);  // no creation data
    return *this;
}

TemplateBuilder &TemplateBuilder::Item(WORD clsOrdinal, const char *text, DWORD style, int x, int y, int cx, int cy,
                                       WORD id) {
    ItemHeader(style, 0, x, y, cx, cy, id);
    // The ordinal form writes 0xFFFF and then the class ordinal, for example 0x0080 for a button.
    words_.push_back(0xFFFF);
    words_.push_back(clsOrdinal);
    Text(text);
    words_.push_back(0);
    return *this;
}

DialogAnswers &Answers() {
    // Function-local statics are shared by every test in the process. Values a test stores last
    // until the next DialogTest::SetUp resets them.
    static DialogAnswers answers;
    return answers;
}

std::map<int, LRESULT> &DialogCodes() {
    static std::map<int, LRESULT> codes;
    return codes;
}

INT_PTR CALLBACK LoggingDlgProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    usertest::MessageLog::Get().Add(dlg, msg, wParam, lParam);
    const DialogAnswers &a = Answers();
    switch (msg) {
    case WM_INITDIALOG:
        return a.initDialog;
    case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(a.dialogBrush);
    case WM_CTLCOLORSTATIC:
        // With no brush stored, FALSE leaves the static control to its default colours. Otherwise
        // the colours are set on the HDC passed in wParam.
        if (a.staticBrush == nullptr) return FALSE;
        SetTextColor(reinterpret_cast<HDC>(wParam), a.staticText);
        SetBkColor(reinterpret_cast<HDC>(wParam), a.staticBack);
        return reinterpret_cast<INT_PTR>(a.staticBrush);
    default:
        return FALSE;
    }
}

namespace {

LRESULT CALLBACK LogControlProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    usertest::MessageLog::Get().Add(wnd, msg, wParam, lParam);
    if (msg == WM_GETDLGCODE) {
        // A control with no entry answers 0 and claims no keys, so IsDialogMessageA handles Tab
        // and the arrows itself. For example, DialogCodes()[2] = DLGC_WANTARROWS lets control 2
        // keep the arrows.
        auto it = DialogCodes().find(GetDlgCtrlID(wnd));
        return it != DialogCodes().end() ? it->second : 0;
    }
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

}  // namespace

void PumpDialog(HWND dlg) {
    MSG msg;
    // PeekMessageA with no window filter drains all of the thread's pending messages without
    // blocking. A WM_QUIT is posted again so an outer loop still sees it.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // Messages that IsDialogMessageA does not take are translated, which creates WM_CHAR from
        // key presses, and are then dispatched.
        if (!IsDialogMessageA(dlg, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

void PressKey(HWND dlg, UINT vk, bool shift) {
    // Shift goes down before the key and comes up after it, so the key's press and release both
    // happen with Shift held. All events are issued before the single pump.
    if (shift) KvTestKeyDown(VK_SHIFT);
    KvTestKeyDown(vk);
    KvTestKeyUp(vk);
    if (shift) KvTestKeyUp(VK_SHIFT);
    PumpDialog(dlg);
}

void DialogTest::SetUp() {
    UserTest::SetUp();
    WNDCLASSA wc{};
    wc.lpfnWndProc = LogControlProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kLogControlClass;
    // The test stops here if RegisterClassA returns 0, for example when the class is still
    // registered.
    ASSERT_NE(RegisterClassA(&wc), 0);
    Answers() = DialogAnswers{};
    DialogCodes().clear();
}

void DialogTest::TearDown() {
    UserTest::TearDown();
    // The fixture deletes the brushes a test stored in Answers(), then resets Answers() so no
    // handle is left behind for the next test.
    for (HBRUSH b : {Answers().dialogBrush, Answers().staticBrush})
        if (b != nullptr) DeleteObject(b);
    Answers() = DialogAnswers{};
}

HWND DialogTest::Create(const TemplateBuilder &t, HWND owner) {
    // The dialog gets 0 as its WM_INITDIALOG parameter. The loop walks the children in z-order and
    // names each one "c" plus its id, which fits in 16 characters for any int.
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), owner, LoggingDlgProc, 0);
    usertest::MessageLog::Get().Name(dlg, "dlg");
    for (HWND c = GetWindow(dlg, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        char name[16];
        std::snprintf(name, sizeof name, "c%d", GetDlgCtrlID(c));
        usertest::MessageLog::Get().Name(c, name);
    }
    return dlg;
}

}  // namespace dialogtest
