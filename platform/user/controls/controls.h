// The built-in control classes STATIC and BUTTON (group box and push
// button): registration at first use, their procedures, and what they share
// (colours from the parent, text, system icons).  Internal to the platform
// library.
//   builtin_classes    registers STATIC, BUTTON and the dialog class lazily
//   control_state      the controls' extra bytes and the parent's colours
//   control_text       text placement inside a control
//   system_icons       the four message-box icons
//   static_control     STATIC
//   button_control, button_paint   BUTTON
#pragma once
