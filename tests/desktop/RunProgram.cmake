# Runs PROGRAM with ARGUMENTS ("|"-separated), with the variables of UNSET
# removed from the environment, and checks its exit status (STATUS) and that
# its standard output and error match OUT and ERR (regular expressions).
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
set(env_args)
foreach(variable ${UNSET})
  list(APPEND env_args --unset=${variable})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env_args} ${PROGRAM} ${arguments}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED OUT AND NOT out MATCHES "${OUT}")
  message(FATAL_ERROR "stdout does not match ${OUT}:\n${out}")
endif()
if(DEFINED ERR AND NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "stderr does not match ${ERR}:\n${err}")
endif()
