# split_symbols.cmake — run by CPack on the staged packages. The program moves from bin to games,
# where Debian keeps the programs of its games section (both lie one folder below the prefix, so it
# still finds its module in ../lib). Then each program file is stripped as Debian strips them and its
# debugging symbols go to the debugging package under lib/debug/.build-id, where debuggers look.
set(game ${CPACK_TEMPORARY_DIRECTORY}/game${CPACK_PACKAGING_INSTALL_PREFIX})
set(debug ${CPACK_TEMPORARY_DIRECTORY}/debug${CPACK_PACKAGING_INSTALL_PREFIX})

file(MAKE_DIRECTORY ${game}/games)
file(RENAME ${game}/bin/nubo ${game}/games/nubo)
file(GLOB left ${game}/bin/*)
if(left)
  message(FATAL_ERROR "split_symbols.cmake: bin holds more than the game: ${left}")
endif()
file(REMOVE_RECURSE ${game}/bin)

find_program(OBJCOPY objcopy REQUIRED)
find_program(READELF readelf REQUIRED)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(failed)
    message(FATAL_ERROR "split_symbols.cmake: ${ARGN}: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE staged LIST_DIRECTORIES false ${game}/*)
foreach(file IN LISTS staged)
  file(READ ${file} magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46" OR IS_SYMLINK ${file})
    continue()
  endif()
  run(env LC_ALL=C ${READELF} -n ${file})
  if(NOT out MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "split_symbols.cmake: ${file} has no build id")
  endif()
  set(symbols ${debug}/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
  get_filename_component(folder ${symbols} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  run(${OBJCOPY} --only-keep-debug --compress-debug-sections ${file} ${symbols})
  file(CHMOD ${symbols} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  # The module is a shared object: what it needs for its relocations only. The program keeps its
  # dynamic symbols either way. .comment and .note are the compiler's notes.
  set(strip --strip-all)
  if(file MATCHES "\\.so$")
    set(strip --strip-unneeded)
  endif()
  run(${OBJCOPY} ${strip} --remove-section=.comment --remove-section=.note ${file})
  run(${OBJCOPY} --add-gnu-debuglink=${symbols} ${file})
endforeach()
