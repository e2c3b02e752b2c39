# The README's first command (target run-example): a few questions for
# mupath, each shown as it would be typed, then its answer. Each demo is
# one command line, its arguments separated by ^.
#   cmake -DMUPATH=<program> [-DEMULATOR=<runner>] -P demo.cmake
set(demos
    "canonicalize^C:\\Reports\\2026\\..\\summary.txt"
    "relative^--from-dir^C:\\work\\src^--to^C:\\work\\docs\\readme.txt"
    "rename-extension^report.txt^bak"
    "is-unc-server-share^\\\\server\\share"
    "match^report.txt^*.txt"
    "format^%-8s|%6.2f|%#06x^total^3.14159^255"
    "locations^windows^CSIDL_APPDATA^user-name")
foreach(demo IN LISTS demos)
    string(REPLACE "^" ";" arguments "${demo}")
    set(shown "$ mupath")
    foreach(argument IN LISTS arguments)
        if(argument MATCHES "[\\\\ *%|]")
            string(APPEND shown " '${argument}'")
        else()
            string(APPEND shown " ${argument}")
        endif()
    endforeach()
    message("${shown}")
    execute_process(COMMAND ${EMULATOR} ${MUPATH} ${arguments})
endforeach()
message("\nMore: ${MUPATH} --help")
