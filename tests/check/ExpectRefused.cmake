# Runs `samcity check` and `samcity run` on a content folder whose scene is bad and checks that both
# exit 2 and name the fault. Called as: cmake -DSAMCITY=... -DCONTENT=... -DSCRIPT=... -DMESSAGE=... -P this
foreach(mode check run)
  if(mode STREQUAL "check")
    execute_process(COMMAND ${SAMCITY} check --content ${CONTENT} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  else()
    execute_process(COMMAND ${SAMCITY} run --fresh --quiet --content ${CONTENT} ${SCRIPT}
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  endif()
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "samcity ${mode} exited ${rc}, not 2:\n${out}\n${err}")
  endif()
  string(FIND "${out}${err}" "${MESSAGE}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "samcity ${mode} did not say: ${MESSAGE}\n${out}\n${err}")
  endif()
endforeach()
