# Runs one script whose first line says how it must end, `# exit N` or `# exit N: TEXT`, and checks
# the exit code and that TEXT is in its output. Called as:
#   cmake -DSAMCITY=... -DCONTENT=... -DSCRIPT=... -P this
file(STRINGS ${SCRIPT} header LIMIT_COUNT 1)
if(NOT header MATCHES "^# exit ([0-9]+)(: (.*))?$")
  message(FATAL_ERROR "${SCRIPT}: the first line must be `# exit N` or `# exit N: TEXT`")
endif()
set(code ${CMAKE_MATCH_1})
set(text "${CMAKE_MATCH_3}")
execute_process(COMMAND ${SAMCITY} run --fresh --seed 1 --quiet --content ${CONTENT} ${SCRIPT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc STREQUAL code)
  message(FATAL_ERROR "exited ${rc}, not ${code}:\n${out}\n${err}")
endif()
if(text)
  string(FIND "${out}${err}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "did not say: ${text}\n${out}\n${err}")
  endif()
endif()
