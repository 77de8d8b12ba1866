# Read by CTest: one test for each line of `playtest checks`. A cross build runs the tool through its emulator.

execute_process(COMMAND ${PLAYTEST_EMULATOR} ${PLAYTEST} checks OUTPUT_VARIABLE listing RESULT_VARIABLE status)
string(REGEX MATCHALL "playtest [^\n]+" calls "${listing}")
if(NOT status EQUAL 0 OR NOT calls)
  set(calls "playtest checks --listing-failed")
endif()

get_filename_component(build_folder ${PLAYTEST} DIRECTORY)
foreach(call ${calls})
  separate_arguments(arguments UNIX_COMMAND "${call}")
  list(POP_FRONT arguments)
  string(STRIP "${call}" call)
  string(REGEX REPLACE " +-*" "." name "${call}")
  add_test(${name} ${PLAYTEST_EMULATOR} ${PLAYTEST} ${arguments})
  # The cost makes the long tests start first.
  # Under the sanitizers a whole game keeps its checks, but not the leak check at exit: with the game's threads still
  # winding down, the leak checker's own tracer has been seen to crash after a play-through had passed.
  set_tests_properties(${name} PROPERTIES LABELS playthrough COST 100 TIMEOUT 1200 WORKING_DIRECTORY ${build_folder}
                                          ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  # The real windows are judged against the clock and clicked at real speed, so they have the machine to themselves.
  if(call MATCHES "^playtest (window|kills)")
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
endforeach()
