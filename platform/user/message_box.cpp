// MessageBoxA and MessageBeep: each box and beep is recorded; a box is
// answered by the test hook when one is set and gives an answer (it runs
// while the box counts as on screen), else it comes up as a modal window.
#include "user/message_box_record.h"

#include "user/dialog/message_box_window.h"

#include "host/host.h"
#include "user/modal.h"

#include <kv/kvtest_user.h>
#include <kv/winuser.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct RecordedBox {
    HWND owner;
    std::string caption;
    std::string text;
    UINT style;
};

struct MessageBoxRecord {
    std::vector<RecordedBox> boxes;
    std::vector<UINT> beeps;
    KVTEST_MSGBOX_HOOK hook = nullptr;
    void *hookContext = nullptr;
};

MessageBoxRecord &Record()
{
    static MessageBoxRecord record;
    return record;
}

// Copies as much of `text` as fits, always terminated.
template <size_t N>
void CopyBounded(char (&dst)[N], const std::string &text)
{
    const size_t n = std::min(text.size(), N - 1);
    text.copy(dst, n);
    dst[n] = '\0';
}

} // namespace

namespace kv::user {

void ResetMessageBoxRecord()
{
    Record() = MessageBoxRecord{};
}

} // namespace kv::user

KV_API int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    // Windows shows "Error" when a box is given no caption.
    const char *shownCaption = caption != nullptr ? caption : "Error";
    const char *shownText = text != nullptr ? text : "";
    // A box takes over the mouse and keyboard: a press or drag under way ends.
    kv::user::CancelModesForModalBox();
    MessageBoxRecord &record = Record();
    record.boxes.push_back({owner, shownCaption, shownText, type});
    // The hook may open further boxes or replace itself; take it first.
    const KVTEST_MSGBOX_HOOK hook = record.hook;
    void *const context = record.hookContext;
    if (hook != nullptr) {
        const int answer = hook(owner, shownText, shownCaption, type, context);
        if (answer != 0)
            return answer;
    }
    return kv::user::ShowMessageBoxWindow(owner, shownText, shownCaption, type);
}

KV_API BOOL WINAPI MessageBeep(UINT type)
{
    Record().beeps.push_back(type);
    kv::host::Current().Beep(type);
    return TRUE;
}

KV_API void KvTestClearMessageBoxes(void)
{
    MessageBoxRecord &record = Record();
    record.boxes.clear();
    record.beeps.clear();
}

KV_API int KvTestMessageBoxCount(void)
{
    return static_cast<int>(Record().boxes.size());
}

KV_API BOOL KvTestGetMessageBox(int index, KVTEST_MSGBOX *box)
{
    const MessageBoxRecord &record = Record();
    if (box == nullptr || index < 0 || static_cast<size_t>(index) >= record.boxes.size())
        return FALSE;
    const RecordedBox &recorded = record.boxes[static_cast<size_t>(index)];
    box->owner = recorded.owner;
    CopyBounded(box->caption, recorded.caption);
    CopyBounded(box->text, recorded.text);
    box->style = recorded.style;
    return TRUE;
}

KV_API void KvTestSetMessageBoxHook(KVTEST_MSGBOX_HOOK hook, void *context)
{
    MessageBoxRecord &record = Record();
    record.hook = hook;
    record.hookContext = context;
}

KV_API int KvTestBeepCount(void)
{
    return static_cast<int>(Record().beeps.size());
}

KV_API UINT KvTestGetBeep(int index)
{
    const MessageBoxRecord &record = Record();
    if (index < 0 || static_cast<size_t>(index) >= record.beeps.size())
        return 0;
    return record.beeps[static_cast<size_t>(index)];
}
