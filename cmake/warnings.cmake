# Warnings are errors on the project's own code (not on third-party headers,
# which come in as system includes).
function(saikoro_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  # With optimisation GCC 12 takes the disengaged std::optional members of
  # designated-initializer aggregates for uninitialized (a known false
  # positive of its "maybe" analysis). Definite uses of uninitialized values
  # are still errors.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()
