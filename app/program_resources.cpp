/*
 * Hands the program's resources to the system under the instance handle. The string table and the
 * icon go through their own registrars. The two dialog templates, the menu and the accelerator
 * table go as byte images built by their template functions, each under its name and standard
 * resource type.
 */
#include "app/resources/icon.h"
#include "app/resources/resources.h"
#include "app/resources/strings.h"
#include "app/startup.h"

namespace {

void RegisterBytes(HINSTANCE instance, LPCSTR type, LPCSTR name, const std::vector<BYTE> &bytes) {
    KvRegisterResource(instance, type, name, bytes.data(), static_cast<DWORD>(bytes.size()));
}

}  // namespace

void RegisterProgramResources(HINSTANCE instance) {
    RegisterStringTable(instance);
    RegisterProgramIcon(instance);
    RegisterBytes(instance, RT_DIALOG, kMainDialogName, MainDialogTemplate());
    RegisterBytes(instance, RT_DIALOG, kRecordDialogName, RecordDialogTemplate());
    RegisterBytes(instance, RT_MENU, kMainMenuName, MainMenuTemplate());
    RegisterBytes(instance, RT_ACCELERATOR, kAcceleratorTableName, AcceleratorTable());
}
