# Fails when a file in FOLDER includes anything but the standard C++ library and the layers named
# in ALLOWED (comma-separated). SDL and POSIX headers belong to platform/ alone.

string(REPLACE "," "|" layers "${ALLOWED}")
file(GLOB files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "<[a-z_]+>" AND NOT line MATCHES "\"(${layers})/[a-z0-9_]+\\.h\"")
      message(SEND_ERROR "${file}: ${line} goes against the layers (allowed: ${ALLOWED})")
    endif()
  endforeach()
endforeach()
