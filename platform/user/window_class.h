// Class lookup for window creation.
#pragma once

#include <memory>

#include "user/user_internal.h"

namespace kv::user {

// The class of that name (without case) or atom; one registered by
// `instance` first, then a global class, then any.
// The built-in classes (STATIC, BUTTON, the dialog class) are registered
// here at their first use.
std::shared_ptr<WindowClass> FindClass(LPCSTR name, HINSTANCE instance);
// The same among the classes registered so far.
std::shared_ptr<WindowClass> FindRegisteredClass(LPCSTR name, HINSTANCE instance);
void ResetClasses();

}  // namespace kv::user
