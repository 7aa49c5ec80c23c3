// The built-in classes are global classes of no module, registered when a
// window of theirs is first asked for.
#include "user/controls/builtin_classes.h"

#include <strings.h>

#include "user/controls/control_state.h"
#include "user/dialog/dialog.h"

namespace kv::user {
namespace {

bool IsNamed(LPCSTR name, const char *builtin) { return !IS_INTRESOURCE(name) && strcasecmp(name, builtin) == 0; }

bool RegisterControlClass(const char *name, WNDPROC proc) {
    WNDCLASSA wc{};
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = kControlExtraBytes;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    return RegisterClassA(&wc) != 0;
}

}  // namespace

bool RegisterBuiltinClass(LPCSTR name) {
    if (name == nullptr) return false;
    if (name == WC_DIALOG || IsNamed(name, "#32770")) {
        EnsureDialogClass();
        return true;
    }
    if (IsNamed(name, "Static")) return RegisterControlClass("Static", StaticProc);
    if (IsNamed(name, "Button")) return RegisterControlClass("Button", ButtonProc);
    return false;
}

}  // namespace kv::user
