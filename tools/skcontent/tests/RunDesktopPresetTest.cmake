# Runs the desktop host with --preset veteran --saves WORK/saves for a few
# frames: the preset's files must be in the folder and the host that runs the
# library must see the folder in SK_SAVE_FOLDER.
file(REMOVE_RECURSE ${WORK})
set(env_args)
foreach(item IN LISTS ENVIRONMENT)
  list(APPEND env_args ${item})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env_args}
                        ${JAVA} -cp ${JAR} org.skengine.DesktopHost --library ${LIBRARY}
                        --preset veteran --saves ${WORK}/saves --frames 3 --fps 0
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the host failed (${result}):\n${output}\n${errors}")
endif()
if(NOT output MATCHES "save folder ${WORK}/saves/")
  message(FATAL_ERROR "the library's host did not run on the save folder:\n${output}")
endif()
foreach(file playerData.bbf DebugFlagData.bbf)
  if(NOT EXISTS ${WORK}/saves/${file})
    message(FATAL_ERROR "the preset's ${file} is not in the save folder")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "the host ran on a copy of the veteran preset")
