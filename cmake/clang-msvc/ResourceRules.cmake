# Part of the Microsoft-ABI toolchain (clang-msvc-x86_64.cmake), read after
# each language's rules: llvm-rc reads resource scripts as UTF-8. The flag
# goes to llvm-rc alone, behind the preprocessor that runs first (the
# preprocessor would take it for a file).
if(CMAKE_RC_COMPILE_OBJECT AND NOT CMAKE_RC_COMPILE_OBJECT MATCHES "<CMAKE_RC_COMPILER> /C 65001")
    string(REPLACE "++ <CMAKE_RC_COMPILER>" "++ <CMAKE_RC_COMPILER> /C 65001" CMAKE_RC_COMPILE_OBJECT
        "${CMAKE_RC_COMPILE_OBJECT}")
endif()
