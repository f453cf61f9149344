# Runs one scenario script with its transcript shown and checks that the script passed and that the
# transcript holds the lines of EXPECTED (one text per line, each found in a transcript line after
# the previous one's). Called as: cmake -DSAMCITY=... -DCONTENT=... -DSCRIPT=... -DEXPECTED=... -P this
execute_process(COMMAND ${SAMCITY} run --fresh --seed 1 --content ${CONTENT} ${SCRIPT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the script failed (exit ${rc}):\n${out}\n${err}")
endif()
file(STRINGS ${EXPECTED} wanted)
set(rest "${out}")
foreach(line ${wanted})
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the transcript lacks, in this order, the line: ${line}\n--- transcript ---\n${out}")
  endif()
  string(LENGTH "${line}" n)
  math(EXPR at "${at} + ${n}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
