# Fails when a translation file is out of date with the code, or has a string without a finished
# translation. Each .ts is updated in a copy, with the options update_translations uses, and
# the copy compared with the file as it stands: a string added, changed or removed in the code
# makes them differ.
#   cmake -DLUPDATE=... -DOPTIONS=... -DINCLUDE=<src> -DSOURCES=<list file> -DTS_FILES=... \
#         -DWORK=<scratch dir> -P CheckTranslations.cmake

if(NOT TS_FILES)
  message(FATAL_ERROR "No translation files to check.")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failed FALSE)
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} -I ${INCLUDE} @${SOURCES} -ts ${copy}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
  endif()
  # lupdate's complaints (a tr() it cannot place in a context) leave strings untranslatable.
  string(REGEX MATCHALL "[^\n]*(lacks Q_OBJECT|Cannot invoke|unknown namespace)[^\n]*" complaints
         "${out}")
  foreach(line ${complaints})
    message(SEND_ERROR "${line}")
    set(failed TRUE)
  endforeach()
  file(READ ${ts} before)
  file(READ ${copy} after)
  if(NOT before STREQUAL after)
    message(SEND_ERROR "${name} is out of date with the code: build the target "
                       "update_translations and translate what it marks unfinished.")
    set(failed TRUE)
  endif()
  # Every string without a finished translation, by its source text: one marked unfinished,
  # vanished or obsolete, or one whose translation is empty (lrelease would leave it Swedish).
  string(REPLACE ";" "\\;" after "${after}")
  string(REPLACE "</message>" "</message>;" messages "${after}")
  foreach(message ${messages})
    if(NOT message MATCHES "<source>([^<]*)</source>")
      continue()
    endif()
    set(source "${CMAKE_MATCH_1}")
    if(message MATCHES "<translation type=\"(unfinished|vanished|obsolete)\"")
      message(SEND_ERROR "${name}: ${CMAKE_MATCH_1}: ${source}")
      set(failed TRUE)
    elseif(message MATCHES "<translation>[ \n]*</translation>")
      message(SEND_ERROR "${name}: empty translation: ${source}")
      set(failed TRUE)
    endif()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "The translations need work (see above).")
endif()
