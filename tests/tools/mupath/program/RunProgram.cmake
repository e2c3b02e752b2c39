# Runs mupath as a program and checks its exit status and its standard
# output, byte for byte (the Windows build under the cross-compiling
# emulator, wine):
#   cmake -DMUPATH=<program> [-DEMULATOR=<runner>] [-DINPUT=<file>]
#         -DSTATUS=<n> -DOUTPUT=<file> -P RunProgram.cmake -- ARGUMENTS...
set(arguments "")
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(after_dashes)
        list(APPEND arguments "${CMAKE_ARGV${i}}")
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
if(NOT status STREQUAL STATUS OR NOT output STREQUAL expected)
    message(FATAL_ERROR "mupath ${arguments}\n"
        "exit status ${status}, expected ${STATUS}\n"
        "standard output:\n${output}\nexpected:\n${expected}\n"
        "standard error:\n${error}")
endif()
