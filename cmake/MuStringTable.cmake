# mu_add_string_table(<target> <script.rc>)
#
# Gives <target>, an executable, the string tables of a resource script, for
# CMuString::LoadStringW. Where MuString comes with mustring-rc (POSIX), it
# compiles the script's STRINGTABLE statements into a C++ source of the
# target, and the target exports the table's symbol so that the library
# finds it at run time. Without it (Windows) the script goes to the resource
# compiler (windres with mingw-w64, read as UTF-8): the project enables the
# RC language (project(... LANGUAGES CXX RC)). Headers that the script
# includes are looked up beside it and in the target's include directories.
#
# Inside this project mustring-rc is the target built here; an installed
# package (find_package(MuString)) runs MuString::mustring-rc. Which one the
# build has is the only thing asked: the package and the project that uses
# it need no test of the system of their own.
function(mu_add_string_table target script)
    get_filename_component(script_path ${script} ABSOLUTE)
    if(TARGET mustring-rc)
        set(rc_compiler mustring-rc)
    elseif(TARGET MuString::mustring-rc)
        set(rc_compiler MuString::mustring-rc)
    else()
        get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
        if(NOT RC IN_LIST languages)
            message(FATAL_ERROR "mu_add_string_table(${target}): enable the RC language first "
                "(project(... LANGUAGES CXX RC) or enable_language(RC))")
        endif()
        target_sources(${target} PRIVATE ${script_path})
        # windres (known by its name, as CMake knows it) reads the script in
        # the ANSI code page unless told.
        if(CMAKE_RC_COMPILER MATCHES "windres[^/]*$")
            set_property(SOURCE ${script_path} APPEND PROPERTY COMPILE_OPTIONS "--codepage=65001")
        endif()
        return()
    endif()
    get_filename_component(script_name ${script} NAME_WE)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}-strings/${script_name}.cpp)
    set(includes $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/${target}-strings
        COMMAND ${rc_compiler} "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>" -d ${out}.d -o ${out} ${script_path}
        MAIN_DEPENDENCY ${script_path}
        DEPENDS ${rc_compiler}
        DEPFILE ${out}.d
        COMMAND_EXPAND_LISTS
        COMMENT "Compiling the string tables of ${script}"
        VERBATIM)
    target_sources(${target} PRIVATE ${out})
    # The library looks the table up in the executable's dynamic symbols.
    target_link_options(${target} PRIVATE "LINKER:--export-dynamic-symbol=MuStringTableImage")
endfunction()
