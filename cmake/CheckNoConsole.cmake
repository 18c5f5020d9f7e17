# Fails when the library given as LIBRARY defines a symbol of the developer
# console; run after linking a build without the console.
execute_process(COMMAND ${NM} -C --defined-only ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "console check: ${NM} could not read ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]*(DebugWindow|DebugCommand|DevConsole)[^\n]*" found "${symbols}")
if(found)
  list(LENGTH found count)
  list(GET found 0 first)
  message(FATAL_ERROR "console check: ${LIBRARY} holds ${count} console symbols, e.g. ${first}")
endif()
message(STATUS "console check: no console symbol in ${LIBRARY}")
