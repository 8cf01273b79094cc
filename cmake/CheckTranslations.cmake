# cmake -DLUPDATE=… -DSOURCES=<src> -DWORK=<dir> -DCATALOGUES=<a.ts;b.ts> -DSTAMP=<file> -P CheckTranslations.cmake
#
# Runs lupdate over the sources into a copy of each catalogue and fails when the copy has a text
# without a finished translation (a new tr() text, or one left unfinished) or a translation whose
# text is gone from the code. Prints one line per catalogue, e.g. "quorvel_fr.ts: 0 unfinished".
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(_failed "")
foreach(_ts IN LISTS CATALOGUES)
  get_filename_component(_name "${_ts}" NAME)
  file(COPY "${_ts}" DESTINATION "${WORK}")
  execute_process(COMMAND "${LUPDATE}" -silent -locations none -extensions cpp,h "${SOURCES}"
                          -ts "${WORK}/${_name}"
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${_name}: ${_out}${_err}")
  endif()
  if(_err)
    # lupdate's warnings name texts it cannot extract (tr() on a non-literal, a class without
    # Q_OBJECT): such a text would never be translated.
    message(FATAL_ERROR "lupdate warnings for ${_name}:\n${_err}")
  endif()
  file(READ "${WORK}/${_name}" _content)
  string(REGEX MATCHALL "type=\"unfinished\"" _unfinished "${_content}")
  string(REGEX MATCHALL "type=\"(vanished|obsolete)\"" _vanished "${_content}")
  list(LENGTH _unfinished _u)
  list(LENGTH _vanished _v)
  message(STATUS "${_name}: ${_u} unfinished, ${_v} vanished")
  if(_u GREATER 0 OR _v GREATER 0)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" _which "${_content}")
    list(SUBLIST _which 0 20 _which)
    string(REPLACE ";" "\n" _which "${_which}")
    list(APPEND _failed "${_name}: ${_u} unfinished, ${_v} vanished (run 'make translations' and translate)\n${_which}")
  endif()
endforeach()
if(_failed)
  message(FATAL_ERROR "${_failed}")
endif()
file(TOUCH "${STAMP}")
