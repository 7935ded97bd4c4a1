# Fails when a file of a lower layer includes a file of a higher one:
#   catalogue < numbers < battle, planning < analysis < window < form < script, desktop, web
# Folders of one rank may not include each other either (battle and planning,
# the three faces). Run as: cmake -DROOT=<source tree> -P CheckLayers.cmake
set(ranks catalogue 0 numbers 1 battle 2 planning 2 analysis 3 window 4 form 5 script 6
          desktop 6 web 6)

function(rank_of folder out)
  list(FIND ranks ${folder} at)
  if(at EQUAL -1)
    set(${out} "" PARENT_SCOPE)
  else()
    math(EXPR at "${at} + 1")
    list(GET ranks ${at} value)
    set(${out} ${value} PARENT_SCOPE)
  endif()
endfunction()

set(faults "")
list(LENGTH ranks count)
math(EXPR last "${count} - 2")
foreach(index RANGE 0 ${last} 2)
  list(GET ranks ${index} folder)
  rank_of(${folder} own)
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
      string(REGEX MATCH "^[^/]+" target_folder "${included}")
      if(target_folder STREQUAL folder)
        continue()
      endif()
      rank_of("${target_folder}" theirs)
      if(theirs STREQUAL "")
        continue()  # not a layer of ours
      endif()
      if(theirs GREATER_EQUAL own)
        file(RELATIVE_PATH shown ${ROOT} ${source})
        list(APPEND faults "${shown} (${folder}) includes ${included} (${target_folder})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes that climb a layer:\n  ${text}")
endif()
