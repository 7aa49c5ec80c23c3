/* The program's start, message loop and the resources it registers. */
#ifndef KV_APP_STARTUP_H
#define KV_APP_STARTUP_H

#include <windows.h>

/* The main window class "DE16VUDA"; nonzero on success. */
ATOM RegisterMainClass(HINSTANCE instance);
/* QXIncDec, QXCheckBox, QXSlider in this order; 1 when all three are
 * registered, 0 at the first failure. */
int RegisterControlClasses(HINSTANCE instance);
/* Hands over to a running copy (found by class and either title): raises,
 * restores and activates it.  TRUE when this copy is to end: one was found,
 * or there was no memory to look for it. */
BOOL HandOverToRunningCopy();
/* The whole run: start-up, message loop, shutdown.  The program's exit
 * code. */
int RunMixer(HINSTANCE instance, int showCommand);
/* Takes messages until the quit message; offers each to the accelerators,
 * the main window's and the dialog's navigation first. */
void RunMessageLoop();
/* The dialog templates, menu, accelerator table and string table. */
void RegisterProgramResources(HINSTANCE instance);

#endif
