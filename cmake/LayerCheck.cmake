# Refuses an include that breaks the game's layering. Run as a script:
#   cmake -DROOT=<source folder> [-DSTAMP=<file>] -P LayerCheck.cmake
# and, through the build, before anything is compiled (see the top CMakeLists.txt).
#
# The order of the game's folders is in Layers.cmake. Refused, in the game's folders:
#   - a folder later in the order, written "layer/…" or <layer/…>;
#   - a way round the order: "../…" (or any path through ..);
#   - the programs, tests and tools beside the game (bench/, tests/, tools/, mk/, settings_tool/),
#     which the game never links;
#   - in the rules (everything outside ui/ and app/), a Qt header of the windows: the rules link
#     Qt Core alone.
cmake_minimum_required(VERSION 3.19)
if(NOT ROOT)
  message(FATAL_ERROR "LayerCheck.cmake: ROOT is not set")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
set(LAYERS ${KUHAMO_LAYERS})
set(OUTSIDE bench sim tests tools mk settings_tool)
string(JOIN " " _order ${LAYERS})

set(_faults)
foreach(layer ${LAYERS})
  list(FIND LAYERS ${layer} _rank)
  file(GLOB_RECURSE _sources RELATIVE ${ROOT} ${ROOT}/${layer}/*.cpp ${ROOT}/${layer}/*.h)
  list(SORT _sources)
  foreach(src ${_sources})
    set(_rules TRUE)
    if(layer STREQUAL "app" OR src MATCHES "/ui/")
      set(_rules FALSE)
    endif()
    file(STRINGS ${ROOT}/${src} _includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${_includes})
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
        continue()
      endif()
      set(_path "${CMAKE_MATCH_1}")
      if(_path MATCHES "(^|/)\\.\\.(/|$)")
        list(APPEND _faults "${src}: ${_path}: an include through \"..\" goes round the layers, name the folder")
        continue()
      endif()
      if(_path MATCHES "^([A-Za-z_]+)/")
        set(_first "${CMAKE_MATCH_1}")
        list(FIND OUTSIDE ${_first} _out)
        if(_out GREATER -1)
          list(APPEND _faults "${src}: ${_path}: the game never includes ${_first}/")
          continue()
        endif()
        list(FIND LAYERS ${_first} _usedRank)
        if(_usedRank GREATER _rank)
          list(APPEND _faults "${src}: ${_path}: ${layer}/ must not include ${_first}/ (order: ${_order})")
          continue()
        endif()
      endif()
      if(_rules AND _path MATCHES "^Qt(Gui|Widgets|Svg|OpenGL)")
        list(APPEND _faults "${src}: ${_path}: part of the rules, which link Qt Core alone")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "Includes against the layers:\n  ${_text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
