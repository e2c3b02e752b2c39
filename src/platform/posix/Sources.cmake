# The POSIX stand-ins for the Windows services, by the part of the library
# that takes them in (src/CMakeLists.txt); cmake/MuPlatform.cmake reads this
# file on POSIX systems.
set(mu_here ${CMAKE_CURRENT_LIST_DIR})

# The system locations and names behind the boundary (MuSystemServices).
set(MU_PLATFORM_SERVICE_SOURCES
    ${mu_here}/ComputerName.cpp
    ${mu_here}/Modules.cpp
    ${mu_here}/SpecialFolders.cpp
    ${mu_here}/SystemDirectories.cpp
    ${mu_here}/UnixText.cpp
    ${mu_here}/UserName.cpp
    ${mu_here}/WindowText.cpp
)
# Character typing and string tables, each also compiled alone for its test.
set(MU_PLATFORM_CHAR_TYPE_SOURCES ${mu_here}/CharType.cpp)
set(MU_PLATFORM_RESOURCE_SOURCES ${mu_here}/Resources.cpp)
# The rest of the boundary in the library's code (MuStringObjects): the
# last-error code is the library's own here.
set(MU_PLATFORM_LIBRARY_SOURCES
    ${MU_PLATFORM_CHAR_TYPE_SOURCES}
    ${mu_here}/LastError.cpp
    ${MU_PLATFORM_RESOURCE_SOURCES}
)
# The shell path functions, with the mapping of Windows paths onto the Unix
# file system.
set(MU_PLATFORM_SHELL_PATH_SOURCES
    ${mu_here}/ShellPath.cpp
    ${mu_here}/ShellPathContentType.cpp
    ${mu_here}/ShellPathFileSystem.cpp
    ${mu_here}/UnixPathMapping.cpp
)
# Formatted output through the rules' format engine.
set(MU_PLATFORM_WIDE_FORMAT_SOURCES ${mu_here}/WideFormat.cpp)
# Code pages, with the double-byte pages' tables.
set(MU_PLATFORM_CODE_PAGE_SOURCES
    ${mu_here}/CodePages.cpp
    ${mu_here}/DoubleByteTables.cpp
)
# The heap, compiled for each build of the library.
set(MU_PLATFORM_HEAP_SOURCES ${mu_here}/Heap.cpp)
unset(mu_here)
