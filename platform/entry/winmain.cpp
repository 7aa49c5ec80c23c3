// main for programs that define WinMain: the platform's entry library.
#include "windows.h"

extern "C" __attribute__((weak)) void KvRegisterProgramResources(HINSTANCE instance);

int main(int argc, char **argv) { return KvRunWinMain(argc, argv, WinMain, KvRegisterProgramResources); }
