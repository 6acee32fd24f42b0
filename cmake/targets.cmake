# kavrel5_library(<name> [PUBLIC <libraries>] [PRIVATE <libraries>] [EXCLUDE <regex>])
# Makes a library of every source in the calling folder and below it.
function(kavrel5_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# kavrel5_game(FAMILY) adds the game family in src/games/FAMILY. Its FAMILY_games.cpp defines
# games::register_FAMILY(), which registers the records of its games; the shell calls it at start, and the
# practice server calls practice::FAMILY::addGames when tools/practice_server/FAMILY exists.
function(kavrel5_game family)
  add_subdirectory(games/${family})
  set_property(GLOBAL APPEND PROPERTY KAVREL5_GAMES ${family})
endfunction()
