# Part of the Microsoft-ABI toolchain (clang-msvc-x86_64.cmake): what it
# prepares in the build tree before the project's first target.

# The SDK's import libraries under the names that the Microsoft tool chain
# gives them (kernel32.lib for wine's libkernel32.a), as links in
# <lib_dir>, so that a target links `kernel32` as on Windows.
function(mu_msvc_prepare_sdk_libraries lib_dir)
    file(MAKE_DIRECTORY ${lib_dir})
    file(GLOB archives RELATIVE ${MU_WINE_LIBRARY_DIR} ${MU_WINE_LIBRARY_DIR}/lib*.a)
    foreach(archive IN LISTS archives)
        string(REGEX REPLACE "^lib(.*)[.]a$" "\\1.lib" name ${archive})
        if(NOT EXISTS ${lib_dir}/${name})
            file(CREATE_LINK ${MU_WINE_LIBRARY_DIR}/${archive} ${lib_dir}/${name} SYMBOLIC)
        endif()
    endforeach()
endfunction()

# <lib_dir>/MuModuleRuntime.lib from runtime/*.cpp, compiled with <flags>,
# again whenever a source is newer than the library.
function(mu_msvc_build_module_runtime lib_dir flags)
    set(runtime_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/runtime)
    set(library ${lib_dir}/MuModuleRuntime.lib)
    file(GLOB sources ${runtime_dir}/*.cpp ${runtime_dir}/*.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    set(stale FALSE)
    foreach(source IN LISTS sources ITEMS ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
        if(NOT EXISTS ${library} OR ${source} IS_NEWER_THAN ${library})
            set(stale TRUE)
        endif()
    endforeach()
    if(NOT stale)
        return()
    endif()
    set(objects_dir ${lib_dir}/module-runtime)
    file(MAKE_DIRECTORY ${objects_dir})
    set(objects "")
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "[.]cpp$")
            continue()
        endif()
        get_filename_component(name ${source} NAME_WE)
        set(object ${objects_dir}/${name}.obj)
        execute_process(COMMAND ${MU_MSVC_CLANGXX} --target=${MU_MSVC_TRIPLE} ${flags} -std=c++17 -O2
                -Wall -Wextra -Werror -c ${source} -o ${object}
            RESULT_VARIABLE result ERROR_VARIABLE errors)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "The module run-time does not compile (${source}):\n${errors}")
        endif()
        list(APPEND objects ${object})
    endforeach()
    file(REMOVE ${library})
    execute_process(COMMAND ${CMAKE_AR} qc ${library} ${objects} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
