# Makes one gzipped manual page: cmake -DNAME=.. -DSOURCE=data/man -DOUT=..gz
#   -DVERSION=.. -DDATE=.. -P manpage.cmake
# A program's page is the shared template filled from NAME.cmake; a tool's
# page is NAME.1.in of its own.
set(SUITE_VERSION ${VERSION})
set(PROGRAM ${NAME})
get_filename_component(page ${OUT} NAME_WE)
set(plain ${OUT}.tmp)
if(EXISTS ${SOURCE}/${NAME}.cmake)
  include(${SOURCE}/${NAME}.cmake)
  set(PLACE_SYNOPSIS "")
  set(PLACE_NOTE "")
  if(PLACES)
    set(PLACE_SYNOPSIS "\n.RI [ PLACE ]")
    set(PLACE_NOTE ".PP
A
.I PLACE
option opens the program at that place; when a copy of the program already runs on the same
data folder for the same user, the place is handed to it and it comes to the front instead.\n")
  endif()
  configure_file(${SOURCE}/program.1.in ${plain} @ONLY)
else()
  configure_file(${SOURCE}/${NAME}.1.in ${plain} @ONLY)
endif()
# -n: no name or time in the header, so the same sources make the same bytes.
execute_process(COMMAND gzip -9n -c ${plain} OUTPUT_FILE ${OUT} RESULT_VARIABLE failed)
file(REMOVE ${plain})
if(failed)
  message(FATAL_ERROR "gzip failed for ${NAME}")
endif()
