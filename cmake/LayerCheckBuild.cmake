# How the build keeps the layers (the check itself is LayerCheck.cmake):
#
#   kuhamo_check_layers()
#     Every file of the game's folders (Layers.cmake) gets a step that preprocesses it with the
#     flags of the target that compiles it and refuses it on an include against the layers; the step
#     runs again when the file or any header it opened changes (a dependency file), so a build with
#     nothing to do costs nothing. Every target that compiles a game file, whoever added it, compiles
#     nothing before every step has passed. Call it once every target and source property is set:
#     cmake_language(DEFER CALL kuhamo_check_layers) in the top CMakeLists.txt.
#
#   kuhamo_link_alone(<name> <library>…)
#     A small program that links every object of the libraries and nothing else, built in every
#     build: a rules file that calls a view (declared by hand, no header needed) cannot link.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
set(KUHAMO_LAYER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)
set(KUHAMO_LAYER_ORDER ${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# The preprocessor flags of <target> as a compiler response file: the language level, the build's
# own flags (a macro such as NDEBUG can choose an include), the definitions and include folders,
# each with what the target's libraries bring.
function(_kuhamo_layer_flags target out)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(build_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  set(lines ${CMAKE_CXX${CMAKE_CXX_STANDARD}_EXTENSION_COMPILE_OPTION} ${build_flags})
  set(text "")
  foreach(line ${lines})
    string(REGEX REPLACE "([\\\\'])" "\\\\\\1" line "${line}")
    string(APPEND text "'${line}'\n")
  endforeach()
  set(defs "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  set(dirs "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  string(APPEND text "$<$<BOOL:${defs}>:'-D$<JOIN:${defs},'\n'-D>'>"
                     "\n$<$<BOOL:${dirs}>:'-I$<JOIN:${dirs},'\n'-I>'>\n")
  set(file ${CMAKE_BINARY_DIR}/layers/${target}.flags)
  file(GENERATE OUTPUT ${file} CONTENT "${text}")
  set(${out} ${file} PARENT_SCOPE)
endfunction()

function(_kuhamo_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _kuhamo_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(kuhamo_check_layers)
  # The dependency files name absolute paths; the build tools are told how to read them.
  cmake_policy(PUSH)
  cmake_policy(SET CMP0116 NEW)
  set(stamps)
  set(seen)
  set(compiling)
  set(view_flags "")
  set(rules_flags "")
  _kuhamo_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    set(flags "")
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(src ${sources})
      get_filename_component(src "${src}" ABSOLUTE BASE_DIR "${dir}")
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
      if(NOT rel MATCHES "^([^/]+)/" OR NOT CMAKE_MATCH_1 IN_LIST KUHAMO_LAYERS OR src IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${src})
      if(NOT flags)
        _kuhamo_layer_flags(${target} flags)
        list(APPEND compiling ${target})
      endif()
      get_source_file_property(defs ${src} COMPILE_DEFINITIONS)
      if(NOT defs)
        set(defs "")
      endif()
      _kuhamo_layer_step(${src} ${rel} ${flags} "${defs}")
      # The other files of the game's folders are read with the flags of a target of their kind.
      if(rel MATCHES "^app/|/ui/")
        set(view_flags ${flags})
      elseif(NOT rules_flags)
        set(rules_flags ${flags})
      endif()
    endforeach()
  endforeach()
  # Headers no target lists, and any other file a game file could include (.inl, .hpp, …), checked
  # on their own too: a header opened before under its include guard is not opened again, so only
  # reading each header by itself shows every include it makes.
  set(globs)
  foreach(layer ${KUHAMO_LAYERS})
    list(APPEND globs ${CMAKE_SOURCE_DIR}/${layer}/*)
  endforeach()
  file(GLOB_RECURSE others CONFIGURE_DEPENDS ${globs})
  foreach(src ${others})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    if(src IN_LIST seen OR NOT rel MATCHES "(/[^./]+|\\.(h|hh|hpp|hxx|h\\+\\+|inl|inc|ipp|tpp|tcc|txx|cpp|cc|cxx|c\\+\\+|c))$")
      continue()
    endif()
    if(rel MATCHES "^app/|/ui/")
      set(flags ${view_flags})
    else()
      set(flags ${rules_flags})
    endif()
    _kuhamo_layer_step(${src} ${rel} ${flags} "")
  endforeach()
  add_custom_target(layer_check ALL DEPENDS ${stamps})
  foreach(target ${compiling})
    add_dependencies(${target} layer_check)
  endforeach()
  cmake_policy(POP)
endfunction()

macro(_kuhamo_layer_step src rel flags defs)
  set(_stamp ${CMAKE_BINARY_DIR}/layers/${rel}.checked)
  add_custom_command(OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -DFILE=${src} -DROOT=${CMAKE_SOURCE_DIR} -DBINARY=${CMAKE_BINARY_DIR}
            -DCXX=${CMAKE_CXX_COMPILER} -DFLAGS=${flags} "-DDEFINES=${defs}" -DSTAMP=${_stamp}
            -DDEPTARGET=layers/${rel}.checked -P ${KUHAMO_LAYER_SCRIPT}
    DEPENDS ${src} ${flags} ${KUHAMO_LAYER_SCRIPT} ${KUHAMO_LAYER_ORDER}
    DEPFILE ${_stamp}.d
    COMMENT "Layers: ${rel}"
    VERBATIM)
  list(APPEND stamps ${_stamp})
endmacro()

function(kuhamo_link_alone name)
  set(main ${CMAKE_BINARY_DIR}/layers/${name}.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT "int main() { return 0; }\n")
  add_executable(${name} ${main})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers
                                           AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  # Every object, needed by main or not, so that each must find all it calls.
  foreach(lib ${ARGN})
    if(CMAKE_VERSION VERSION_LESS 3.24)
      target_link_libraries(${name} PRIVATE -Wl,--whole-archive $<TARGET_FILE:${lib}> -Wl,--no-whole-archive)
    else()
      set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE_${lib} WHOLE_ARCHIVE)
    endif()
    target_link_libraries(${name} PRIVATE ${lib})
  endforeach()
  target_link_options(${name} PRIVATE LINKER:--no-undefined)
endfunction()
