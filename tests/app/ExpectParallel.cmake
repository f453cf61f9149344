# Runs a folder of scripts side by side (-j) and checks that the children's outcomes reach the
# parent: the worst exit code, the summary with a line per failing script, and the JUnit report.
# Called as: cmake -DSAMCITY=... -DCONTENT=... -DSCRIPTS=... -DREPORT=... -P this
execute_process(COMMAND ${SAMCITY} run -j 3 --fresh --seed 7 --quiet --junit ${REPORT} --content ${CONTENT} ${SCRIPTS}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "exit ${rc}, not 2:\n${out}\n${err}")
endif()
foreach(wanted
    "FAIL ${SCRIPTS}/bad.samcity:2: unknown command lanch (did you mean launch?)"
    "FAIL ${SCRIPTS}/fail.samcity:2: expect scene.active == \"Elsewhere\""
    "1 passed, 2 failed\nFAILED ${SCRIPTS}/bad.samcity: exit 2, seed 7\nFAILED ${SCRIPTS}/fail.samcity: exit 1, seed 7\n")
  string(FIND "${out}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output lacks: ${wanted}\n--- output ---\n${out}\n${err}")
  endif()
endforeach()
file(READ ${REPORT} xml)
foreach(wanted "tests=\"3\" failures=\"1\" errors=\"1\"" "<error message=\"${SCRIPTS}/bad.samcity:2: unknown command lanch"
               "<failure message=\"${SCRIPTS}/fail.samcity:2: expect scene.active == &quot;Elsewhere&quot;")
  string(FIND "${xml}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the JUnit report lacks: ${wanted}\n${xml}")
  endif()
endforeach()
