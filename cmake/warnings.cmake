# Warnings are errors on the project's own code (not on third-party headers,
# which come in as system includes).
function(saikoro_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
