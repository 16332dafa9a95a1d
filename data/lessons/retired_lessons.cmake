# Lessons once shipped under names the course no longer uses, with the SHA-256 of each file as the
# build put it in place. Lessons are put in place only when absent, so an old lesson would stay in
# the walk beside its new name: one still exactly as shipped (game file and comment) is removed;
# one the user changed, in either file, is left alone.
#   cmake -DFOLDER=<program folder>/Problemes -P retired_lessons.cmake
set(RETIRED
  lecon1_deux_pour_un    4c548f625102ffc050a2c2b1ff87e788e37f037ca5a9532acfec015eb426305a
                         0bd075a4f1da6abcb09169ee91104c859f2e2cc52cabd002dfe799242da5f6cb
  lecon2_coup_de_dame    1102a8e14e2aeaac70ca0a055a1965a094be1a73423e8c14f4e6b5c87a9535c4
                         66f98b3a92799dabb8a8da4b11386cafbf726769ec2e78df9ebd0375800bd4e0
  lecon3_trois_pour_un   be97ba0404e2d74661fd480df811eebb127f0dfd9c6515b1b3b1ae8ecfadc69d
                         05d3c27ddafbbcd8ef4a0c56796d3852bbcbf3262f6988dfb286407a91bdb333
  probleme1_noirs_jouent a311297fdf7a620f2a176579ace2a639a4538b8d08f7fb8847f03b4611741ca8
                         270b4ae8559cf30b85ada0e86b257dc24dc4164a55b33cab50648b94d26dc4b3)

# A file is as shipped when it is absent or has the shipped content.
function(as_shipped path sha result)
  set(${result} TRUE PARENT_SCOPE)
  if(EXISTS ${path})
    file(SHA256 ${path} actual)
    if(NOT actual STREQUAL sha)
      set(${result} FALSE PARENT_SCOPE)
    endif()
  endif()
endfunction()

list(LENGTH RETIRED count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 3)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  list(GET RETIRED ${i} name)
  list(GET RETIRED ${j} dam_sha)
  list(GET RETIRED ${k} damt_sha)
  set(dam ${FOLDER}/${name}.dam)
  set(damt ${FOLDER}/${name}.damt)
  as_shipped(${dam} ${dam_sha} dam_ok)
  as_shipped(${damt} ${damt_sha} damt_ok)
  if(dam_ok AND damt_ok AND (EXISTS ${dam} OR EXISTS ${damt}))
    message(STATUS "Removing the retired lesson ${name}")
    file(REMOVE ${dam} ${damt})
  endif()
endforeach()
