# `samcity check` on a file with three problems reports all three, in file order, each with its line
# and column, then the warning, and exits 2. Called as: cmake -DSAMCITY=... -DCONTENT=... -P this
execute_process(COMMAND ${SAMCITY} check --content ${CONTENT} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "samcity check exited ${rc}, not 2:\n${out}\n${err}")
endif()
set(file "${CONTENT}/scenes/Bad.json")
set(expected
  "${file}:3:43: error: Lamp: tag: \"Vehicel\" is not a tag of this content (build.json \"tags\") (did you mean Vehicle?)\n"
  "${file}:4:52: error: Lamp: Light.intensity: expected a number, found the text \"high\"\n"
  "${file}:6:30: error: Camera: components[0]: unknown component type \"FolowCamera\" (did you mean FollowCamera?)\n"
  "${file}:7:5: warning: Empty: carries only a Transform and nothing in this file refers to it\n"
  "3 errors, 1 warnings\n")
string(JOIN "" expected ${expected})
if(NOT err STREQUAL expected)
  message(FATAL_ERROR "samcity check said:\n${err}\nnot:\n${expected}")
endif()
