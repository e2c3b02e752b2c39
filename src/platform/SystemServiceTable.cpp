// This system's services, as the boundary calls them (SystemServices.h).
#include "SystemServices.h"

namespace MuPlatform {

const SystemServices kSystemServices = {
    System::GetModuleHandleW,     System::GetModuleFileNameW,       System::GetWindowsDirectoryW,
    System::GetSystemDirectoryW,  System::GetSystemWow64DirectoryW, System::SHGetFolderPathW,
    System::GetComputerNameW,     System::GetComputerNameExW,       System::GetUserNameW,
    System::GetWindowTextLengthW, System::GetWindowTextW,
};

}  // namespace MuPlatform
