# The calls of the real Windows services, by the part of the library that
# takes them in (src/CMakeLists.txt); cmake/MuPlatform.cmake reads this file
# on Windows.
set(mu_here ${CMAKE_CURRENT_LIST_DIR})

# The system locations and names behind the boundary (MuSystemServices).
set(MU_PLATFORM_SERVICE_SOURCES
    ${mu_here}/ComputerName.cpp
    ${mu_here}/Modules.cpp
    ${mu_here}/SpecialFolders.cpp
    ${mu_here}/SystemDirectories.cpp
    ${mu_here}/UserName.cpp
    ${mu_here}/WindowText.cpp
)
# Character typing and string tables, each also compiled alone for its test.
set(MU_PLATFORM_CHAR_TYPE_SOURCES ${mu_here}/CharType.cpp)
set(MU_PLATFORM_RESOURCE_SOURCES ${mu_here}/Resources.cpp)
# The rest of the boundary in the library's code (MuStringObjects): the
# last-error code is kernel32's.
set(MU_PLATFORM_LIBRARY_SOURCES
    ${MU_PLATFORM_CHAR_TYPE_SOURCES}
    ${MU_PLATFORM_RESOURCE_SOURCES}
)
# The shell path functions (shlwapi).
set(MU_PLATFORM_SHELL_PATH_SOURCES ${mu_here}/ShellPath.cpp)
# Formatted output through the C runtime.
set(MU_PLATFORM_WIDE_FORMAT_SOURCES ${mu_here}/WideFormat.cpp)
set(MU_PLATFORM_CODE_PAGE_SOURCES ${mu_here}/CodePages.cpp)
# The heap, compiled for each build of the library.
set(MU_PLATFORM_HEAP_SOURCES ${mu_here}/Heap.cpp)
unset(mu_here)
