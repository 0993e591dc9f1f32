# Every include in the project's own sources goes through the layers' include roots: an include
# that climbs with ../ would reach any layer. In: ROOT, the source tree.
file(GLOB_RECURSE sources LIST_DIRECTORIES false
     ${ROOT}/src/* ${ROOT}/tools/* ${ROOT}/tests/* ${ROOT}/bench/* ${ROOT}/fuzz/*)
set(found "")
foreach(file ${sources})
  if(NOT file MATCHES "\\.(c|cc|cpp|h|hpp)$")
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(line ${lines})
    string(APPEND found "\n  ${file}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Relative includes, which step round the layers' include roots:${found}")
endif()
