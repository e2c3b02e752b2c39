# Runs mupath as a program and checks its exit status and its standard
# output, byte for byte (the Windows build under the cross-compiling
# emulator, wine), and, given ERROR, that standard error matches it:
#   cmake -DMUPATH=<program> [-DEMULATOR=<runner>] [-DINPUT=<file>]
#         -DSTATUS=<n> -DOUTPUT=<file> [-DERROR=<regex>] -P RunProgram.cmake
#         -- ARGUMENTS...
# <FF> in an argument stands for the byte 0xFF, which no UTF-8 holds.
string(ASCII 255 byte_ff)
set(arguments "")
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(after_dashes)
        string(REPLACE "<FF>" "${byte_ff}" argument "${CMAKE_ARGV${i}}")
        list(APPEND arguments "${argument}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(after_dashes TRUE)
    endif()
endforeach()

set(input_option "")
if(INPUT)
    set(input_option INPUT_FILE ${INPUT})
endif()
execute_process(COMMAND ${EMULATOR} ${MUPATH} ${arguments}
    ${input_option}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE error)
file(READ ${OUTPUT} expected)
set(error_differs FALSE)
if(DEFINED ERROR AND NOT error MATCHES "${ERROR}")
    set(error_differs TRUE)
endif()
if(NOT status STREQUAL STATUS OR NOT output STREQUAL expected OR error_differs)
    message(FATAL_ERROR "mupath ${arguments}\n"
        "exit status ${status}, expected ${STATUS}\n"
        "standard output:\n${output}\nexpected:\n${expected}\n"
        "standard error:\n${error}")
endif()
