# stamp_version(source) defines, for that one source, VELDRAKE_BUILD_DATE as yyyymmdd and
# VELDRAKE_BUILD_NUMBER as the number of commits (0 outside a Git checkout).
function(stamp_version source)
  string(TIMESTAMP date "%Y%m%d" UTC)
  execute_process(
    COMMAND git rev-list --count HEAD
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE number
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT number)
    set(number 0)
  endif()
  set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS VELDRAKE_BUILD_DATE=${date}
                                                VELDRAKE_BUILD_NUMBER=${number})
endfunction()
