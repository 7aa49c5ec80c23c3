/* The mixer program's entry: the platform's kvwinmain supplies main, which
 * registers the resources below and calls WinMain. */
#include "app/startup.h"

extern "C" void KvRegisterProgramResources(HINSTANCE instance) { RegisterProgramResources(instance); }

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) { return RunMixer(instance, showCommand); }
