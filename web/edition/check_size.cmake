# Checks that the browser edition's files together stay within the budget of 3 MB (3145728
# bytes), so that the page loads quickly on a tablet.
#   cmake -DFILES="index.html;kvantolab.js;..." -P check_size.cmake
set(budget 3145728)
set(total 0)
foreach(file IN LISTS FILES)
    file(SIZE ${file} size)
    math(EXPR total "${total} + ${size}")
endforeach()
if(total GREATER budget)
    message(FATAL_ERROR "the browser edition is larger than 3 MB: ${total} bytes")
endif()
