# Runs one golden script (SCRIPT) through PROGRAM and compares what it prints
# with the files beside the script; see CMakeLists.txt for the convention.
# With ARGUMENTS ("|"-separated) instead of SCRIPT, checks only that the
# program refuses its command line: status 2, one line on standard error and
# nothing on standard output; with OUT as well (a regular expression), that it
# answers it: status 0, standard output matching OUT, nothing on standard
# error.
# EMULATOR ("|"-separated, may be empty) runs the program of a cross build.
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "|" ";" emulator "${EMULATOR}")

if(DEFINED ARGUMENTS)
  string(REPLACE "|" ";" arguments "${ARGUMENTS}")
  execute_process(COMMAND ${emulator} ${PROGRAM} ${arguments} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(DEFINED OUT)
    if(NOT status EQUAL 0 OR NOT out MATCHES "${OUT}" OR NOT err STREQUAL "")
      message(FATAL_ERROR "expected status 0 and standard output matching ${OUT}, got status "
                          "${status}\nstdout: ${out}\nstderr: ${err}")
    endif()
    return()
  endif()
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines count)
  if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT count EQUAL 1)
    message(FATAL_ERROR "expected status 2 and one line on standard error, got status "
                        "${status}\nstdout: ${out}\nstderr: ${err}")
  endif()
  return()
endif()

get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
execute_process(COMMAND ${emulator} ${PROGRAM} ${SCRIPT} RESULT_VARIABLE status
                OUTPUT_FILE ${WORK}/stdout ERROR_FILE ${WORK}/stderr)

set(failed FALSE)
set(expected_status 0)
if(EXISTS ${dir}/${name}.status)
  file(STRINGS ${dir}/${name}.status expected_status LIMIT_COUNT 1)
endif()
if(NOT status STREQUAL expected_status)
  message(SEND_ERROR "exit status ${status}, expected ${expected_status}")
  set(failed TRUE)
endif()

if(EXISTS ${dir}/${name}.stderr)
  set(expected_stderr ${dir}/${name}.stderr)
else()
  set(expected_stderr ${WORK}/empty)
  file(WRITE ${expected_stderr} "")
endif()

foreach(stream stdout stderr)
  if(stream STREQUAL stdout)
    set(expected ${dir}/${name}.expected)
  else()
    set(expected ${expected_stderr})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${WORK}/${stream}
                  RESULT_VARIABLE different)
  if(different)
    execute_process(COMMAND diff -u ${expected} ${WORK}/${stream} OUTPUT_VARIABLE diff)
    message(SEND_ERROR "${stream} differs from ${expected}:\n${diff}")
    set(failed TRUE)
  endif()
endforeach()

if(failed)
  message(FATAL_ERROR "script ${name} failed; its output is in ${WORK}")
endif()
