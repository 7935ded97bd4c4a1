# Unity builds: a target's sources are compiled a few at a time as one
# translation unit, so the headers they share (GoogleTest, Qt, Boost, ours)
# are parsed once per batch instead of once per file. A clean build of the
# many small test files costs a fraction of its time this way.
#
# Files that share a batch share their file-local names: helpers in an
# unnamed namespace or declared static must differ between the files of one
# target. VELMORA_UNITY_BUILD=OFF builds every file on its own again (to
# find such a clash or to bisect a fault).
option(VELMORA_UNITY_BUILD "Compile the test programs and the larger libraries in batches of sources" ON)
# Four measured best on two cores: a clean dev tree used the least time and
# processor time with 4 (198 s, 386 s), ahead of 8 (214 s, 408 s) and 2
# (229 s, 438 s); fewer larger batches leave a core idle at the end.
set(VELMORA_UNITY_BATCH_SIZE 4 CACHE STRING "Sources per batch of a unity build")

function(velmora_unity_build target)
  if(VELMORA_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                                               UNITY_BUILD_BATCH_SIZE ${VELMORA_UNITY_BATCH_SIZE})
  endif()
endfunction()

# How many translation units `count` sources of one target compile as: a
# precompiled header only pays when more than one of them reads it.
function(velmora_translation_units out count)
  if(VELMORA_UNITY_BUILD)
    math(EXPR count "(${count} + ${VELMORA_UNITY_BATCH_SIZE} - 1) / ${VELMORA_UNITY_BATCH_SIZE}")
  endif()
  set(${out} ${count} PARENT_SCOPE)
endfunction()
