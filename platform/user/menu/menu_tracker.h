// The state of one modal menu tracking: the levels open (the bar, then
// each pop-up), the selection in each, and what the keys and the mouse do
// to them.  Internal to the platform library.
#pragma once

#include <vector>

#include "user/menu/menu.h"
#include "user/user_internal.h"

namespace kv::user::menu {

// One open level: the bar (no window) or a pop-up.
struct Level {
    HMENU menu = nullptr;
    HWND window = nullptr;
    RECT screen{0, 0, 0, 0};
    std::vector<RECT> items;  // screen coordinates
    int selected = -1;
};

class Tracker {
public:
    Tracker(HWND frame, bool bar, UINT flags) : frame_(frame), bar_(bar), flags_(flags) {}

    // Enters menu mode with `top` as the first level (the bar, or a pop-up
    // at `at`); false when the menu could not be shown.
    bool Begin(HMENU top, POINT at);
    // Selects bar item `item` (-1: the first), opening its pop-up if asked.
    void SelectBarItem(int item, bool open, bool selectFirst);
    bool OpenMnemonicOnBar(char ch);
    // Runs the loop; the command chosen, 0 for none.
    UINT Run();

private:
    bool Notify() const { return !(flags_ & TPM_NONOTIFY); }
    Item *ItemOf(const Level &l, int i) const;
    int Deepest() const { return static_cast<int>(levels_.size()) - 1; }
    bool IsBarLevel(int level) const { return bar_ && level == 0; }

    void Select(int level, int item);
    bool OpenPopup(int level, bool selectFirst);
    bool OpenAt(HMENU menu, int index, const RECT &screen, bool selectFirst);
    void CloseFrom(int level);
    void Choose(int level, int item);
    void End() { done_ = true; }
    int Step(int level, int from, int delta) const;

    bool Filter(MSG &msg);
    void OnKeyDown(MSG &msg);
    void OnKeyUp(const MSG &msg);
    void OnChar(char ch);
    void Horizontal(int delta);
    void OnMouse(const MSG &msg);
    bool HitTest(POINT pt, int *level, int *item) const;

    HWND frame_;
    bool bar_;
    UINT flags_;
    std::vector<Level> levels_;
    bool done_ = false;
    bool altPressed_ = false;
    bool byMouse_ = false;  // the input being handled is the mouse's
    UINT chosen_ = 0;
};

}  // namespace kv::user::menu
