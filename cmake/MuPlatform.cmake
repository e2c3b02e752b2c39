# The one place where the build looks at the system it targets. Everything
# that differs between Windows and the POSIX systems is decided here and
# handed on: the platform's name, which is also the folder of its sources
# (src/platform/<name>, which lists its own files, tests/support/<name>,
# tools/mupath/<name>), and the switches and flags below, named for what
# they give. The other CMake files read these
# and never ask which system this is, so a new platform is one more branch
# here and one more folder of sources.
#
#   MU_PLATFORM                win32 or posix
#   MU_CXX_ABI                 itanium (g++, mingw-w64 g++, clang on POSIX) or
#                              microsoft (clang for x86_64-pc-windows-msvc):
#                              how the exported classes' members are named
#                              and laid out, which each DLL serves
#   MU_HAS_CXX_STANDARD_LIBRARY
#                              the toolchain has a C++ standard library, which
#                              GoogleTest, mupath, the examples, the fuzz
#                              replays and the differential check need; the
#                              library itself needs none
#   MU_SYSTEM_LIBS             what the boundary's system services link
#   MU_CONSOLE_LIBS            what mupath's console (its arguments) links
#   MU_HAS_RESOURCE_COMPILER   string tables go through the RC language;
#                              otherwise mustring-rc is built for them
#   MU_HAS_STAND_INS           the library's own code stands in for the
#                              Windows services, and the stand-ins have
#                              tests and fuzz replays of their own
#   MU_HAS_REAL_SERVICES       the real Windows services answer, and the
#                              rules can be checked against them
#   MU_HAS_16BIT_WCHAR         wchar_t is 16 bits wide without any flag
#   MU_BARE_MODULE_NAMES       modules are named as the framework loads them
#                              (MuString64d.dll, no lib prefix)
#   MU_VERSIONED_SONAMES       shared libraries carry the interface version
#   MU_EXPORT_VERSION_SCRIPT   the exports are listed by a linker version
#                              script (MuString64d.map)
#   MU_INSTALL_RPATH           installed programs and libraries find the
#                              libraries through $ORIGIN
#   MU_LIBRARY_COMPILE_OPTIONS, MU_LIBRARY_LINK_OPTIONS
#                              the library's own calls and thread-local
#                              values bound within it
#   MU_INLINE_EXPORT_OPTIONS   for the file whose inline members are exported
#   MU_EXPORT_ALL_OPTIONS      how the test flavour exports every symbol of
#                              its layers (on POSIX they are visible already
#                              and nothing limits its exports)
#   MU_PEER_BENCHMARKS         the peer string classes (Qt 5, ICU) can be
#                              looked for
#   MU_SCAN_AVX2_OPTIONS, MU_SCAN_AVX512_OPTIONS
#                              for the files of the AVX2 and AVX-512 scans,
#                              whose functions are compiled for their level
#                              one by one (src/textscan/)
if(WIN32)
    set(MU_PLATFORM win32)
    # String tables go through the resource compiler.
    enable_language(RC)
    set(MU_HAS_RESOURCE_COMPILER ON)
    set(MU_HAS_STAND_INS OFF)
    set(MU_HAS_REAL_SERVICES ON)
    set(MU_HAS_16BIT_WCHAR ON)
    # The Windows services behind the platform boundary.
    set(MU_SYSTEM_LIBS shlwapi shell32 user32 advapi32)
    # CommandLineToArgvW: the arguments as UTF-16.
    set(MU_CONSOLE_LIBS shell32)
    # MuString64d.dll and CMuError64.dll, as the framework's modules load them.
    set(MU_BARE_MODULE_NAMES ON)
    set(MU_VERSIONED_SONAMES OFF)
    # The headers' MUSTRING_API (dllexport) states the exports.
    set(MU_EXPORT_VERSION_SCRIPT OFF)
    # Windows finds the DLLs beside the program.
    set(MU_INSTALL_RPATH OFF)
    set(MU_LIBRARY_COMPILE_OPTIONS "")
    set(MU_LIBRARY_LINK_OPTIONS "")
    set(MU_PEER_BENCHMARKS OFF)
    if(CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC" OR MSVC)
        # The DLLs that programs built with the Microsoft compiler load
        # (cmake/clang-msvc-x86_64.cmake): the Microsoft C++ ABI, with no
        # C++ standard library but the few headers the toolchain brings.
        set(MU_CXX_ABI microsoft)
        set(MU_HAS_CXX_STANDARD_LIBRARY OFF)
        # An exported class exports its inline members in this ABI.
        set(MU_INLINE_EXPORT_OPTIONS "")
        # The test flavour exports what the headers mark, the seams'
        # switches included: its tests here are plain programs that reach
        # the library through the public headers (tests/msvc/).
        set(MU_EXPORT_ALL_OPTIONS "")
        # In this mode clang's <immintrin.h> declares the intrinsics of an
        # instruction set only where the preprocessor says the file is
        # compiled for it. The scans' functions name their level one by
        # one, so only the declarations are asked for: -mavx2 would compile
        # the inline members that every level shares (Sse2Blocks, the
        # folding helpers) for AVX2 too, and the linker may keep that copy
        # for all.
        set(MU_SCAN_AVX2_OPTIONS -D__SSE3__ -D__SSSE3__ -D__SSE4_1__ -D__SSE4_2__ -D__AVX__ -D__AVX2__ -D__BMI__ -D__BMI2__ -D__POPCNT__)
        set(MU_SCAN_AVX512_OPTIONS ${MU_SCAN_AVX2_OPTIONS} -D__AVX512F__ -D__AVX512BW__ -D__AVX512VL__)
    else()
        # mingw-w64 g++: the DLL serves programs built with mingw-w64 too.
        set(MU_CXX_ABI itanium)
        set(MU_HAS_CXX_STANDARD_LIBRARY ON)
        # Keeps the members that CMuString.h defines inline in the DLL's
        # export table (the project hides inline members everywhere else).
        set(MU_INLINE_EXPORT_OPTIONS -fkeep-inline-dllexport)
        # A DLL exports only what is marked for export: the test flavour
        # exports every symbol of the library's own objects too, and none of
        # the run-time libraries that -static links into it.
        set(MU_EXPORT_ALL_OPTIONS -Wl,--export-all-symbols -Wl,--exclude-libs,ALL)
        set(MU_SCAN_AVX2_OPTIONS "")
        set(MU_SCAN_AVX512_OPTIONS "")
    endif()
else()
    set(MU_PLATFORM posix)
    set(MU_CXX_ABI itanium)
    set(MU_HAS_CXX_STANDARD_LIBRARY ON)
    set(MU_SCAN_AVX2_OPTIONS "")
    set(MU_SCAN_AVX512_OPTIONS "")
    set(MU_HAS_RESOURCE_COMPILER OFF)
    set(MU_HAS_STAND_INS ON)
    set(MU_HAS_REAL_SERVICES OFF)
    # 32 bits: wide literals are 16-bit text only with -fshort-wchar.
    set(MU_HAS_16BIT_WCHAR OFF)
    # dlopen/dlsym find the executable's string tables and libX11.
    set(MU_SYSTEM_LIBS ${CMAKE_DL_LIBS})
    set(MU_CONSOLE_LIBS "")
    set(MU_BARE_MODULE_NAMES OFF)
    # libMuString64d.so.0: programs record the interface version they need.
    set(MU_VERSIONED_SONAMES ON)
    set(MU_EXPORT_VERSION_SCRIPT ON)
    set(MU_INSTALL_RPATH ON)
    set(MU_LIBRARY_COMPILE_OPTIONS "")
    set(MU_LIBRARY_LINK_OPTIONS "")
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        # Calls between the library's own exported functions (SetLastError,
        # the members) bind within the library instead of going through the
        # PLT, as in a DLL, and its few thread-local values (last-error code,
        # heap fault injector) are reached without a call to __tls_get_addr:
        # every operation sets the last-error code, so both are on every path.
        set(MU_LIBRARY_COMPILE_OPTIONS -fno-semantic-interposition -ftls-model=initial-exec)
        set(MU_LIBRARY_LINK_OPTIONS -Wl,-Bsymbolic-functions)
    endif()
    set(MU_INLINE_EXPORT_OPTIONS "")
    set(MU_EXPORT_ALL_OPTIONS "")
    # Debian ships Qt 5 and ICU; other systems' packages are not tried.
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        set(MU_PEER_BENCHMARKS ON)
    else()
        set(MU_PEER_BENCHMARKS OFF)
    endif()
endif()
