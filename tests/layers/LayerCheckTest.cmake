# The layer check refuses each way an include can go up, and passes the game as it is:
#   cmake -DCHECK=<LayerCheck.cmake> -DHERE=<this folder> -DSOURCE=<the source tree> -P LayerCheckTest.cmake
# Each folder beside this script is a small source tree with one fault, named with what the check
# must say about it; "allowed" holds includes that must pass.
cmake_minimum_required(VERSION 3.19)

# tree | what the refusal must say
set(REFUSED
  "upward|hub/Records.cpp: trolling/TrollingGame.h: hub/ must not include trolling/"
  "angle|hub/Records.cpp: competition/Series.h: hub/ must not include competition/"
  "parent|gear/ui/ShopPanel.cpp: ../../hub/Hub.h: an include through \"..\""
  "bench|trolling/TrollingBites.cpp: bench/career/Bots.h: the game never includes bench/"
  "widgets|core/Game.cpp: QtWidgets/QWidget: part of the rules")

function(run_check root result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK}
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  set(${result} ${_rc} PARENT_SCOPE)
  set(${output} "${_out}${_err}" PARENT_SCOPE)
endfunction()

set(_failed FALSE)
foreach(entry ${REFUSED})
  string(FIND "${entry}" "|" _bar)
  string(SUBSTRING "${entry}" 0 ${_bar} tree)
  math(EXPR _from "${_bar} + 1")
  string(SUBSTRING "${entry}" ${_from} -1 expected)
  run_check(${HERE}/${tree} rc out)
  string(FIND "${out}" "${expected}" _at)
  if(rc EQUAL 0)
    message(SEND_ERROR "${tree}: the check let it pass")
    set(_failed TRUE)
  elseif(_at EQUAL -1)
    message(SEND_ERROR "${tree}: refused, but without \"${expected}\":\n${out}")
    set(_failed TRUE)
  endif()
endforeach()

foreach(root ${HERE}/allowed ${SOURCE})
  run_check(${root} rc out)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "${root}: refused what the layers allow:\n${out}")
    set(_failed TRUE)
  endif()
endforeach()

if(_failed)
  message(FATAL_ERROR "the layer check is wrong")
endif()
