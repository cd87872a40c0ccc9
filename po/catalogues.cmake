# The texts' catalogues: every language in po/LINGUAS, its po/LANG.po checked and compiled by msgfmt,
# and the compiled catalogues built into the game's core as a table (platform/language.h).
find_program(NUBO_MSGFMT msgfmt REQUIRED)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS NUBO_LANGUAGES REGEX "^[a-zA-Z_@]+$")
set(NUBO_CATALOGUE_DIR ${CMAKE_BINARY_DIR}/po)
set(NUBO_CATALOGUE_FILES "")
foreach(language ${NUBO_LANGUAGES})
  set(mo ${NUBO_CATALOGUE_DIR}/${language}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${NUBO_CATALOGUE_DIR}
    COMMAND ${NUBO_MSGFMT} --check -o ${mo} ${CMAKE_SOURCE_DIR}/po/${language}.po
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${language}.po VERBATIM)
  list(APPEND NUBO_CATALOGUE_FILES ${mo})
endforeach()
set(NUBO_CATALOGUE_TABLE ${NUBO_CATALOGUE_DIR}/catalogues.cpp)
add_custom_command(OUTPUT ${NUBO_CATALOGUE_TABLE}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${NUBO_CATALOGUE_TABLE} -DFOLDER=${NUBO_CATALOGUE_DIR}
          "-DLANGUAGES=${NUBO_LANGUAGES}" -P ${CMAKE_SOURCE_DIR}/po/embed_catalogues.cmake
  DEPENDS ${NUBO_CATALOGUE_FILES} ${CMAKE_SOURCE_DIR}/po/embed_catalogues.cmake VERBATIM)
