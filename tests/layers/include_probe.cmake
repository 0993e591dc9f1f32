# One probe of the include rule. In: COMPILER, SOURCE (includes one header of layer UPPER),
# OWN_ROOTS (UPPER's include roots), LOWER_ROOTS (LOWER's). The header compiles with its own
# layer's roots, and does not with the lower layer's.

function(compile roots result)
  set(flags -std=c++20 -fsyntax-only)
  foreach(root ${roots})
    list(APPEND flags -I${root})
  endforeach()
  execute_process(COMMAND ${COMPILER} ${flags} ${SOURCE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${status} PARENT_SCOPE)
  set(compilerOutput "${out}" PARENT_SCOPE)
endfunction()

compile("${OWN_ROOTS}" own)
if(NOT own EQUAL 0)
  message(FATAL_ERROR "The probe's header does not compile in its own layer (${UPPER}), so the probe "
                      "proves nothing:\n${compilerOutput}")
endif()
compile("${LOWER_ROOTS}" lower)
if(lower EQUAL 0)
  message(FATAL_ERROR "The ${LOWER} layer reaches the ${UPPER} layer above it: ${SOURCE} compiles with "
                      "the ${LOWER} layer's include roots (${LOWER_ROOTS}).")
endif()
message(STATUS "${LOWER} cannot include ${UPPER}")
