# The SDK knows nothing of the game: no file under sdk/ includes a header of
# components/ or core/. The game reaches the SDK, and fills the SDK's
# registries (promotion popups, receivers) from its own files.
file(GLOB_RECURSE SDK_FILES ${CMAKE_SOURCE_DIR}/sdk/*.h ${CMAKE_SOURCE_DIR}/sdk/*.cpp)
set(SDK_GAME_INCLUDES)
foreach(file ${SDK_FILES})
  file(STRINGS ${file} found REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](components|core)/")
  foreach(line ${found})
    file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${file})
    list(APPEND SDK_GAME_INCLUDES "${name}: ${line}")
  endforeach()
endforeach()
if(SDK_GAME_INCLUDES)
  list(JOIN SDK_GAME_INCLUDES "\n  " listed)
  message(FATAL_ERROR "sdk/ includes game headers:\n  ${listed}")
endif()
