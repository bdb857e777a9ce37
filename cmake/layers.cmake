# add_layer(name USES other...) makes src/<name>/ one library, veldrake_<name>, and has the build
# fail when one of its files includes a layer that it does not stand on.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" USES)
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  file(GLOB files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)

  set(allowed ${name})
  foreach(used IN LISTS layer_USES)
    get_property(inherited GLOBAL PROPERTY veldrake_${used}_allowed)
    list(APPEND allowed ${used} ${inherited})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY veldrake_${name}_allowed ${allowed})

  set(checker ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_includes.checked)
  list(JOIN allowed "," allowed)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DALLOWED=${allowed} -P ${checker}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${checker}
    COMMENT "Checking the includes of ${name}/"
    VERBATIM)

  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  list(TRANSFORM layer_USES PREPEND veldrake_)
  add_library(veldrake_${name} STATIC ${files} ${stamp})
  set_target_properties(veldrake_${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_libraries(veldrake_${name} PUBLIC ${layer_USES})
endfunction()
