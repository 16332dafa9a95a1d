# Script mode (cmake -P): builds the instrumented engine tool in PGO_DIR/train, runs the training
# set from its program folder and leaves the counts in PGO_DIR/profile. Any failure leaves no
# profile (the engine then builds without one) and never fails the build.
set(train ${PGO_DIR}/train)
set(fresh ${PGO_DIR}/profile-new)

function(pgo_give_up why)
  file(REMOVE_RECURSE ${fresh} ${PGO_DIR}/profile)
  message(WARNING "Profile-guided engine: ${why}; the engine is built without a profile.")
  file(TOUCH ${STAMP})
endfunction()

function(pgo_run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${train}/Solvagen RESULT_VARIABLE rc OUTPUT_QUIET
    ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    set(pgo_failed "the training command ${ARGN} failed (${rc}: ${err})" PARENT_SCOPE)
  endif()
endfunction()

if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
  set(jobs $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
else()
  set(jobs 4)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${train} -G ${GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release
    -DSOLVAGEN_GUI=OFF -DSOLVAGEN_BENCH=OFF -DSOLVAGEN_PGO=OFF
    "-DCMAKE_CXX_FLAGS=-fprofile-generate=${fresh} -fprofile-prefix-path=${train} -fprofile-update=single"
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${train} --parallel ${jobs} --target enginetool program_data
    RESULT_VARIABLE rc OUTPUT_QUIET)
endif()
if(NOT rc EQUAL 0)
  pgo_give_up("the instrumented build failed")
  return()
endif()

# The counts of the data generators' runs are not wanted: only the training's are kept.
file(REMOVE_RECURSE ${fresh})
set(tool ${train}/tools/enginetool/enginetool)
file(STRINGS ${SOURCE_DIR}/bench/search.cpp search_lines REGEX "\"[WB]:[^\"]*\"")
file(STRINGS ${SOURCE_DIR}/bench/perft.cpp perft_lines REGEX "\"[WB]:[^\"]*\"")
set(pgo_failed "")
foreach(line IN LISTS search_lines perft_lines)
  string(REGEX MATCH "[WB]:[^\"]*" fen "${line}")
  pgo_run(${tool} think ${fen} depth 9)
endforeach()
foreach(line IN LISTS perft_lines)
  string(REGEX MATCH "[WB]:[^\"]*" fen "${line}")
  if(fen MATCHES "K")
    pgo_run(${tool} perft ${fen} 7)
  else()
    pgo_run(${tool} perft ${fen} 9)
  endif()
endforeach()
if(pgo_failed OR NOT search_lines)
  pgo_give_up("${pgo_failed}")
  return()
endif()
file(REMOVE_RECURSE ${PGO_DIR}/profile)
file(RENAME ${fresh} ${PGO_DIR}/profile)
file(TOUCH ${STAMP})
