# zentrel_warnings(<target>): the project's warning set, applied PRIVATE so
# that it never leaks into consumers.
function(zentrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
endfunction()
