# The translations of the desktop entry and the AppStream metadata are complete:
# po/velmora.pot holds every text of the templates, every po/<language>.po of
# LINGUAS translates each of them (none untranslated, none fuzzy) and passes
# msgfmt's checks, and the desktop entry and metadata the build made carry
# every language.
#   XGETTEXT, MSGFMT, MSGCMP, XGETTEXT_OPTIONS   gettext's programs, xgettext's options as the build uses them
#   TEMPLATES    the templates, relative to SOURCE_DIR     PO_DIR     packaging/po
#   LANGUAGES    the languages of LINGUAS                  WORK       a scratch folder (removed)
#   DESKTOP      the desktop entry the build made          METAINFO   the AppStream file the build made, if any
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(problems "")

execute_process(COMMAND ${XGETTEXT} ${XGETTEXT_OPTIONS} -o ${WORK}/fresh.pot ${TEMPLATES}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "xgettext failed: ${errors}")
endif()

# The same texts in the committed template as in the templates, both ways.
foreach(pair "${PO_DIR}/velmora.pot;${WORK}/fresh.pot" "${WORK}/fresh.pot;${PO_DIR}/velmora.pot")
  execute_process(COMMAND ${MSGCMP} --use-untranslated ${pair} RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    string(APPEND problems "po/velmora.pot is not the templates' texts: build update_packaging_translations\n${errors}")
    break()
  endif()
endforeach()

foreach(language IN LISTS LANGUAGES)
  set(po ${PO_DIR}/${language}.po)
  if(NOT EXISTS ${po})
    string(APPEND problems "${language}: po/${language}.po is missing\n")
    continue()
  endif()
  execute_process(COMMAND ${MSGFMT} --check --statistics -o ${WORK}/${language}.mo ${po}
                  RESULT_VARIABLE result ERROR_VARIABLE statistics)
  if(NOT result EQUAL 0 OR statistics MATCHES "untranslated|fuzzy")
    string(APPEND problems "${language}: ${statistics}")
  endif()
  # Every text of the templates translated, finished (not fuzzy).
  execute_process(COMMAND ${MSGCMP} ${po} ${WORK}/fresh.pot RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    string(APPEND problems "${language}: texts without a finished translation\n${errors}")
  endif()
endforeach()

# What the build made carries every language.
file(READ ${DESKTOP} desktop)
foreach(language IN LISTS LANGUAGES)
  foreach(key Name GenericName Comment Keywords)
    if(NOT desktop MATCHES "\n${key}\\[${language}\\]=[^\n]")
      string(APPEND problems "${DESKTOP}: no ${key}[${language}]\n")
    endif()
  endforeach()
endforeach()
if(METAINFO)
  file(READ ${METAINFO} metainfo)
  foreach(language IN LISTS LANGUAGES)
    foreach(element summary p li caption)
      if(NOT metainfo MATCHES "<${element} xml:lang=\"${language}\">[^<]")
        string(APPEND problems "${METAINFO}: no <${element} xml:lang=\"${language}\">\n")
      endif()
    endforeach()
  endforeach()
endif()

file(REMOVE_RECURSE ${WORK})
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
list(LENGTH LANGUAGES count)
message(STATUS "The desktop entry and the AppStream metadata are translated into ${count} languages: ${LANGUAGES}")
