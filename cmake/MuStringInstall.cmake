# Installation (cmake --install): the public headers, the shipped libraries,
# mustring-rc and mupath, a CMake package and a pkg-config file.
#
#   find_package(MuString) gives the imported targets MuString::MuString64d
#   and MuString::CMuError64, and mu_add_string_table (MuStringTable.cmake),
#   which on POSIX runs the installed MuString::mustring-rc.
#   pkg-config --cflags --libs mustring gives the same to other build systems;
#   its variable mustring_rc names the string-table compiler.
#
# Components: Runtime (the libraries and mupath) and Development (headers,
# import libraries, mustring-rc, the package files).
include(CMakePackageConfigHelpers)

set(MUSTRING_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/MuString)
set(MUSTRING_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/MuString)

install(DIRECTORY include/
    DESTINATION ${MUSTRING_INSTALL_INCLUDEDIR}
    COMPONENT Development
    FILES_MATCHING PATTERN "*.h")

# Installed programs and libraries find the libraries beside them: the
# libraries in their own folder, the programs in the library folder.
if(MU_INSTALL_RPATH)
    file(RELATIVE_PATH mu_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
    set_target_properties(MuString64d CMuError64 PROPERTIES INSTALL_RPATH "$ORIGIN")
    if(TARGET mupath)
        set_target_properties(mupath PROPERTIES INSTALL_RPATH "$ORIGIN/${mu_bin_to_lib}")
    endif()
endif()

install(TARGETS MuString64d CMuError64 EXPORT MuStringTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
    INCLUDES DESTINATION ${MUSTRING_INSTALL_INCLUDEDIR})
if(TARGET mustring-rc)
    # A build tool: it belongs with the headers, not with what programs run.
    install(TARGETS mustring-rc EXPORT MuStringTargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Development)
endif()
if(TARGET mupath)
    install(TARGETS mupath RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
endif()

install(EXPORT MuStringTargets
    NAMESPACE MuString::
    DESTINATION ${MUSTRING_INSTALL_CMAKEDIR}
    COMPONENT Development)
configure_package_config_file(cmake/MuStringConfig.cmake.in
    ${PROJECT_BINARY_DIR}/package/MuStringConfig.cmake
    INSTALL_DESTINATION ${MUSTRING_INSTALL_CMAKEDIR}
    NO_SET_AND_CHECK_MACRO)
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/MuStringConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES
        ${PROJECT_BINARY_DIR}/package/MuStringConfig.cmake
        ${PROJECT_BINARY_DIR}/package/MuStringConfigVersion.cmake
        cmake/MuStringTable.cmake
    DESTINATION ${MUSTRING_INSTALL_CMAKEDIR}
    COMPONENT Development)

# pkg-config: the prefix is found from the file's own place, so the tree
# can be installed anywhere (cmake --install --prefix) and moved.
if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR})
    set(MUSTRING_PC_PREFIX ${CMAKE_INSTALL_PREFIX})
    set(MUSTRING_PC_LIBDIR ${CMAKE_INSTALL_LIBDIR})
else()
    file(RELATIVE_PATH mu_pc_to_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
    string(REGEX REPLACE "/$" "" mu_pc_to_prefix ${mu_pc_to_prefix})
    set(MUSTRING_PC_PREFIX "\${pcfiledir}/${mu_pc_to_prefix}")
    set(MUSTRING_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
foreach(dir MUSTRING_INSTALL_INCLUDEDIR CMAKE_INSTALL_BINDIR)
    if(IS_ABSOLUTE ${${dir}})
        set(MUSTRING_PC_${dir} ${${dir}})
    else()
        set(MUSTRING_PC_${dir} "\${prefix}/${${dir}}")
    endif()
endforeach()
set(MUSTRING_PC_RC "")
if(TARGET mustring-rc)
    set(MUSTRING_PC_RC [[
# The string-table compiler: mustring-rc -o OUT.cpp SCRIPT.rc, then link the
# program with -Wl,--export-dynamic-symbol=MuStringTableImage.
mustring_rc=${bindir}/mustring-rc]])
endif()
configure_file(cmake/mustring.pc.in ${PROJECT_BINARY_DIR}/package/mustring.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/mustring.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT Development)
