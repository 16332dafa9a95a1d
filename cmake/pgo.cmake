# Profile-guided build of the engine (GCC, Release, no sanitizer). An instrumented copy of the engine
# and its tool is built in pgo/train inside the build tree and runs a training set of searches and
# move-generation counts; the engine is then compiled with the counts it wrote to pgo/profile.
# Without a profile (training failed) the engine builds as usual, with a message.
option(SOLVAGEN_PGO "Compile the engine with a profile from a training run (GCC Release builds)" ON)

if(NOT SOLVAGEN_PGO)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR SOLVAGEN_SANITIZE)
  message(STATUS "Profile-guided engine: off (needs GCC, a Release build and no sanitizer)")
  return()
endif()
message(STATUS "Profile-guided engine: on (SOLVAGEN_PGO=OFF builds without the training run)")

set(PGO_DIR ${CMAKE_BINARY_DIR}/pgo)
set(PGO_STAMP ${PGO_DIR}/profile.stamp)
# The training runs again whenever the engine, its tool or the training positions change.
file(GLOB_RECURSE PGO_ENGINE_INPUTS CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/engine/*.cpp ${CMAKE_SOURCE_DIR}/src/engine/*.h ${CMAKE_SOURCE_DIR}/tools/enginetool/*.cpp)
add_custom_command(OUTPUT ${PGO_STAMP}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DPGO_DIR=${PGO_DIR}
          -DGENERATOR=${CMAKE_GENERATOR} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DCXX=${CMAKE_CXX_COMPILER}
          -DSTAMP=${PGO_STAMP} -P ${CMAKE_SOURCE_DIR}/cmake/pgo_train.cmake
  DEPENDS ${PGO_ENGINE_INPUTS} ${CMAKE_SOURCE_DIR}/cmake/pgo_train.cmake
          ${CMAKE_SOURCE_DIR}/bench/search.cpp ${CMAKE_SOURCE_DIR}/bench/perft.cpp
  COMMENT "Training run of the instrumented engine for the profile-guided build"
  USES_TERMINAL VERBATIM)
add_custom_target(pgo_profile DEPENDS ${PGO_STAMP})
add_dependencies(solvagen_engine pgo_profile)
# A new profile compiles the engine again. The object files of both builds sit at the same paths
# below their build folders, so the profile files are named relative to them. Functions the
# training never reached keep the usual optimisation, and a missing profile file is no error.
get_target_property(PGO_ENGINE_SOURCES solvagen_engine SOURCES)
set_property(SOURCE ${PGO_ENGINE_SOURCES} DIRECTORY ${CMAKE_SOURCE_DIR}/src/engine
  APPEND PROPERTY OBJECT_DEPENDS ${PGO_STAMP})
target_compile_options(solvagen_engine PRIVATE -fprofile-use=${PGO_DIR}/profile
  -fprofile-prefix-path=${CMAKE_BINARY_DIR} -fprofile-partial-training -Wno-missing-profile -Wno-error=coverage-mismatch)
