# The layer check refuses each way an include can go up, and a plain build keeps it:
#   cmake -DCHECK=<LayerCheck.cmake> -DHERE=<this folder> -DWORK=<scratch folder> -DCXX=<compiler>
#         -DQT_INCLUDES=<Qt's include folders, joined by |> -DSOURCE=<the source tree>
#         -DGENERATOR=<the build's generator> -P LayerCheckTest.cmake
# Each folder beside this script holds one small fault, laid over the headers of base/ into a tree of
# its own under WORK, and is named with what the check must say about it; "allowed" holds includes
# that must pass. Then a tiny project built with the game's own wiring shows that a plain build fails
# on an upward include made in a header after a first good build, and on a rules file calling a view.
cmake_minimum_required(VERSION 3.19)

# tree | what the refusal must say
set(REFUSED
  "upward|hub/Records.cpp: trolling/TrollingGame.h: hub/ must not include trolling/"
  "angle|hub/Records.cpp: competition/Series.h: hub/ must not include competition/"
  "parent|gear/ui/ShopPanel.cpp: hub/Hub.h: an include through \"..\""
  "bench|trolling/TrollingBites.cpp: bench/career/Bots.h: the game never includes bench/"
  "widgets|core/Game.cpp: QtWidgets/QWidget: part of the rules, which link Qt Core alone"
  "view|core/Rules.cpp: core/ui/Frame.h: part of the rules, which include no view"
  "dotslash|hub/Records.cpp: competition/Series.h: hub/ must not include competition/"
  "symlink|hub/Records.cpp: competition/Series.h: hub/ must not include competition/"
  "macro|hub/Records.cpp: competition/Series.h: hub/ must not include competition/"
  "inl|hub/Bridge.inl: competition/Series.h: hub/ must not include competition/"
  "hpp|hub/Bridge.hpp: competition/Series.h: hub/ must not include competition/"
  "root|hub/Records.cpp: Bridge.h: the game never includes a file at the repository's root"
  "hashcomment|hub/Records.cpp: competition/Series.h: hub/ must not include competition/"
  "includecomment|hub/Records.cpp: competition/Series.h: hub/ must not include competition/"
  "continuation|hub/Records.cpp: competition/Series.h: hub/ must not include competition/"
  "digraph|hub/Records.cpp: competition/Series.h: hub/ must not include competition/"
  "absolute|hub/Records.cpp: competition/Series.h: hub/ must not include competition/"
  "next|hub/Records.cpp: competition/Series.h: hub/ must not include competition/"
  "probe|hub/Records.cpp: __has_include competition/Series.h: hub/ must not include competition/"
  "probemacro|hub/Records.cpp: __has_include(SERIES…): name the header plainly")

include(${HERE}/../../cmake/Layers.cmake)
file(REMOVE_RECURSE ${WORK})
string(REPLACE "|" ";" QT_INCLUDES "${QT_INCLUDES}")
set(failed FALSE)

# Lays base/ and <tree>/ into WORK/<tree>; returns the tree's own files in the game's folders.
function(lay tree out)
  set(root ${WORK}/${tree})
  file(COPY ${HERE}/base/ DESTINATION ${root})
  file(COPY ${HERE}/${tree}/ DESTINATION ${root})
  if(tree STREQUAL "symlink")
    file(CREATE_LINK ../competition ${root}/hub/near SYMBOLIC)
  endif()
  file(GLOB_RECURSE own RELATIVE ${HERE}/${tree} ${HERE}/${tree}/*)
  set(files)
  foreach(f ${own})
    # Placeholders a fault needs from where its tree lies.
    file(READ ${root}/${f} text)
    string(REPLACE "@TREE@" "${root}" text "${text}")
    file(WRITE ${root}/${f} "${text}")
    if(f MATCHES "^([^/]+)/" AND CMAKE_MATCH_1 IN_LIST KUHAMO_LAYERS)
      list(APPEND files ${root}/${f})
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Runs the check on each file as the build does; rc is 0 when every file passed.
function(check tree files rc output)
  set(root ${WORK}/${tree})
  set(flags "'-std=gnu++17'\n'-I${root}'\n")
  foreach(dir ${QT_INCLUDES})
    string(APPEND flags "'-I${dir}'\n")
  endforeach()
  file(WRITE ${root}.flags "${flags}")
  set(all 0)
  set(said "")
  foreach(f ${files})
    execute_process(COMMAND ${CMAKE_COMMAND} -DFILE=${f} -DROOT=${root} -DCXX=${CXX}
                            -DFLAGS=${root}.flags -P ${CHECK}
                    RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
    if(NOT r EQUAL 0)
      set(all ${r})
    endif()
    string(APPEND said "${o}${e}")
  endforeach()
  set(${rc} ${all} PARENT_SCOPE)
  set(${output} "${said}" PARENT_SCOPE)
endfunction()

foreach(entry ${REFUSED})
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} tree)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${entry}" ${from} -1 expected)
  lay(${tree} files)
  check(${tree} "${files}" rc out)
  string(FIND "${out}" "${expected}" at)
  if(rc EQUAL 0)
    message(SEND_ERROR "${tree}: the check let it pass")
    set(failed TRUE)
  elseif(at EQUAL -1)
    message(SEND_ERROR "${tree}: refused, but without \"${expected}\":\n${out}")
    set(failed TRUE)
  endif()
endforeach()

lay(allowed files)
check(allowed "${files}" rc out)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "allowed: refused what the layers allow:\n${out}")
  set(failed TRUE)
endif()

# --- a plain build with the game's wiring, under the build's generator and under Make -------------
set(PROJECT_TEXT [=[
cmake_minimum_required(VERSION 3.19)
project(layers_fixture CXX)
set(CMAKE_CXX_STANDARD 17)
include(@SOURCE@/cmake/LayerCheckBuild.cmake)
add_library(kuhamo_rules STATIC core/Game.cpp hub/Hub.cpp)
target_include_directories(kuhamo_rules PUBLIC ${CMAKE_SOURCE_DIR})
add_library(kuhamo_ui STATIC core/ui/Frame.cpp)
target_link_libraries(kuhamo_ui PUBLIC kuhamo_rules)
add_executable(game app/Main.cpp)
target_link_libraries(game PRIVATE kuhamo_ui)
kuhamo_link_alone(rules_alone kuhamo_rules)
cmake_language(DEFER CALL kuhamo_check_layers)
]=])
string(REPLACE "@SOURCE@" "${SOURCE}" PROJECT_TEXT "${PROJECT_TEXT}")
set(GAME_CPP "#include \"core/Game.h\"\nint rule() { return 1; }\n")
set(HUB_H "#pragma once\n#include \"core/Game.h\"\nint hub();\n")

function(build dir expect_ok what output)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir}
                  RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
  set(${output} "${o}${e}" PARENT_SCOPE)
  if(expect_ok AND NOT r EQUAL 0)
    message(SEND_ERROR "${dir}: ${what}: the build failed:\n${o}${e}")
    set(failed TRUE PARENT_SCOPE)
  elseif(NOT expect_ok AND r EQUAL 0)
    message(SEND_ERROR "${dir}: ${what}: the build passed")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

set(generators "${GENERATOR}")
if(NOT GENERATOR STREQUAL "Unix Makefiles")
  list(APPEND generators "Unix Makefiles")
endif()
foreach(generator ${generators})
  string(REPLACE " " "" name "${generator}")
  set(src ${WORK}/project-${name})
  set(bin ${src}/build)
  file(WRITE ${src}/CMakeLists.txt "${PROJECT_TEXT}")
  file(WRITE ${src}/core/Game.h "#pragma once\nint rule();\n")
  file(WRITE ${src}/core/Game.cpp "${GAME_CPP}")
  file(WRITE ${src}/core/ui/Frame.cpp "#include \"core/Game.h\"\nint frame() { return rule(); }\n")
  file(WRITE ${src}/hub/Hub.h "${HUB_H}")
  file(WRITE ${src}/hub/Hub.cpp "#include \"hub/Hub.h\"\nint hub() { return rule(); }\n")
  file(WRITE ${src}/competition/Series.h "#pragma once\n")
  file(WRITE ${src}/app/Main.cpp "int frame();\nint main() { return frame() == 1 ? 0 : 1; }\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${bin} -G ${generator} -DCMAKE_CXX_COMPILER=${CXX}
                  RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if(NOT r EQUAL 0)
    message(SEND_ERROR "${generator}: the fixture project did not configure:\n${o}${e}")
    set(failed TRUE)
    continue()
  endif()
  build(${bin} TRUE "first build" out)
  # Nothing changed, nothing checked: a build with nothing to do stays quick.
  build(${bin} TRUE "a build with nothing to do" out)
  if(out MATCHES "Layers: ")
    message(SEND_ERROR "${generator}: a build with nothing to do checked again:\n${out}")
    set(failed TRUE)
  endif()

  # A header that already passed turns upward through a macro; the check runs again for every file
  # that opened it.
  file(WRITE ${src}/hub/Hub.h "${HUB_H}#define UP \"competition/Series.h\"\n#include UP\n")
  build(${bin} FALSE "upward include in a header" out)
  if(NOT out MATCHES "hub/Hub.h: competition/Series.h: hub/ must not include competition/")
    message(SEND_ERROR "${generator}: refused without naming the header:\n${out}")
    set(failed TRUE)
  endif()
  file(WRITE ${src}/hub/Hub.h "${HUB_H}")
  build(${bin} TRUE "the header mended" out)

  # A rules file calling a view, declared by hand: the game links, the rules alone do not.
  file(WRITE ${src}/core/Game.cpp "${GAME_CPP}int frame();\nint viewed() { return frame(); }\n")
  build(${bin} FALSE "a rules file calling a view" out)
  if(NOT out MATCHES "undefined reference to `frame\\(\\)'")
    message(SEND_ERROR "${generator}: the rules linked alone failed, but not for the view:\n${out}")
    set(failed TRUE)
  endif()
endforeach()

if(failed)
  message(FATAL_ERROR "the layer check is wrong")
endif()
