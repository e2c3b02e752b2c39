# Cross-compiling MuString64d.dll in the Microsoft C++ ABI, for programs
# built with the Microsoft compiler: clang for x86_64-pc-windows-msvc and
# lld-link, with Debian's wine headers and import libraries (libwine-dev) as
# the platform SDK: its Windows headers, its C run-time headers (the
# Universal C run-time, ucrtbase.dll) and the PE import libraries of the
# system DLLs, used as they are. A project of its own passes this file as
# CMAKE_TOOLCHAIN_FILE to build against the installed package.
#
# What the Microsoft tool chain links into each module and this SDK lacks,
# the toolchain brings (clang-msvc/): a module run-time (the DLL and program
# entry points that run the initializers, the thread-local storage
# directory, operator new and delete over the C heap, the symbols that the
# compiler's code names), built here at configure time and linked into every
# DLL and program; and the few C++ library headers that the public headers
# and the library use (<type_traits>, <functional>'s std::hash, <new> and
# <exception> in the Microsoft run-time's layout, <atomic>). There is no C++
# standard library beyond them: no containers, strings or streams.
#
# Programs run under wine (tools/wine-run). Resource scripts are read as
# UTF-8 (llvm-rc /C 65001).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(MU_MSVC_TRIPLE x86_64-pc-windows-msvc)
find_program(MU_MSVC_CLANG NAMES clang clang-14 REQUIRED)
find_program(MU_MSVC_CLANGXX NAMES clang++ clang++-14 REQUIRED)
set(CMAKE_C_COMPILER ${MU_MSVC_CLANG})
set(CMAKE_CXX_COMPILER ${MU_MSVC_CLANGXX})
set(CMAKE_C_COMPILER_TARGET ${MU_MSVC_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${MU_MSVC_TRIPLE})
find_program(CMAKE_LINKER NAMES lld-link lld-link-14 REQUIRED)
find_program(CMAKE_AR NAMES llvm-ar llvm-ar-14 REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib llvm-ranlib-14 REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES llvm-rc llvm-rc-14 REQUIRED)
find_program(CMAKE_MT NAMES llvm-mt llvm-mt-14)

# The SDK: libwine-dev's include folders and its PE import libraries.
set(MU_WINE_INCLUDE_DIR /usr/include/wine/wine CACHE PATH "wine's include folder, with windows/ and msvcrt/")
set(MU_WINE_LIBRARY_DIR /usr/lib/x86_64-linux-gnu/wine/x86_64-windows CACHE PATH
    "wine's PE import libraries for x86-64 (libkernel32.a, libucrtbase.a, ...)")
if(NOT EXISTS ${MU_WINE_INCLUDE_DIR}/windows/windows.h OR NOT EXISTS ${MU_WINE_LIBRARY_DIR}/libucrtbase.a)
    message(FATAL_ERROR "The wine headers and import libraries are missing (Debian: libwine-dev; "
        "tools/install-deps installs it), or MU_WINE_INCLUDE_DIR and MU_WINE_LIBRARY_DIR do not name them")
endif()

set(MU_MSVC_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR}/clang-msvc)
execute_process(COMMAND ${MU_MSVC_CLANGXX} -print-resource-dir
    OUTPUT_VARIABLE MU_MSVC_RESOURCE_DIR OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# Include folders in this order: the toolchain's C++ headers, the
# compiler's own (intrinsics, stddef.h, stdarg.h), the C run-time's, then
# Windows'. WCHAR is wchar_t (WINE_UNICODE_NATIVE), as in the Windows SDK;
# clang knows _InterlockedCompareExchange128 as a builtin, which winnt.h
# would define again. Templates are checked when they are defined, as
# /permissive- does, rather than when they are used.
set(mu_msvc_flags
    -nostdinc
    -isystem ${MU_MSVC_SUPPORT_DIR}/include
    -isystem ${MU_MSVC_RESOURCE_DIR}/include
    -isystem ${MU_WINE_INCLUDE_DIR}/msvcrt
    -isystem ${MU_WINE_INCLUDE_DIR}/windows
    -D__WINE_PE_BUILD -DWINE_UNICODE_NATIVE -D_InterlockedCompareExchange128=MuInterlockedCompareExchange128
    -fms-extensions -fms-compatibility -fno-delayed-template-parsing
    # The link runs through the compiler too, which has no use for the above.
    -Wno-unused-command-line-argument)
list(JOIN mu_msvc_flags " " mu_msvc_flags_string)
set(CMAKE_C_FLAGS_INIT "${mu_msvc_flags_string}")
set(CMAKE_CXX_FLAGS_INIT "${mu_msvc_flags_string}")

# Where the module run-time and the SDK's libraries under their Windows
# names (kernel32.lib, ...) are put for this build tree.
set(MU_MSVC_SDK_LIB_DIR ${CMAKE_BINARY_DIR}/clang-msvc/lib)
# The checks of the configuration compile without linking: the module
# run-time that a link needs is not built for them.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
get_property(mu_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT mu_in_try_compile)
    include(${MU_MSVC_SUPPORT_DIR}/ModuleRuntime.cmake)
    mu_msvc_prepare_sdk_libraries(${MU_MSVC_SDK_LIB_DIR})
    mu_msvc_build_module_runtime(${MU_MSVC_SDK_LIB_DIR} "${mu_msvc_flags}")
endif()

# Every DLL and program links the module run-time, the Universal C run-time
# (C library, exception handling) and kernel32; ntdll has __chkstk, which
# large stack frames call. The default libraries that objects name (the
# Microsoft run-time's msvcrt.lib, oldnames.lib) do not exist here.
set(mu_msvc_link_flags "-L${MU_MSVC_SDK_LIB_DIR} -Xlinker /nodefaultlib")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${mu_msvc_link_flags} -Xlinker /entry:mainCRTStartup")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${mu_msvc_link_flags}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${mu_msvc_link_flags}")
foreach(lang C CXX)
    set(CMAKE_${lang}_STANDARD_LIBRARIES "-lMuModuleRuntime -lucrtbase -lkernel32 -lntdll" CACHE STRING
        "Libraries linked into every module of the Microsoft-ABI build")
endforeach()

# Resource scripts are UTF-8, as mu_add_string_table's are everywhere: the
# resource compiler is told so, not the preprocessor in front of it.
set(CMAKE_USER_MAKE_RULES_OVERRIDE ${MU_MSVC_SUPPORT_DIR}/ResourceRules.cmake)

set(CMAKE_FIND_ROOT_PATH ${MU_WINE_INCLUDE_DIR} ${MU_WINE_LIBRARY_DIR})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs run under wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run)
