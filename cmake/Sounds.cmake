# Bakes the tunes, the effects and the film's sound; assets/README.md describes their sources.
# Sets PELKO_SOUNDS to what the game plays and PELKO_FILM_SOUND to the film's sound track.

# pelko_sound(<source> <output> LOUDNESS <LUFS> CEILING <dBFS> [DEPENDS <file>...])
#
# Bakes a score or a recipe as loud as LOUDNESS, or as near to it as a peak at CEILING allows.
function(pelko_sound source output)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "LOUDNESS;CEILING" "DEPENDS")
  cmake_path(GET output FILENAME name)
  set(scripts "${PROJECT_SOURCE_DIR}/cmake/sound")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${source}" "-DOUTPUT=${output}"
            "-DLOUDNESS=${arg_LOUDNESS}" "-DCEILING=${arg_CEILING}"
            "-DWORK_DIR=${PROJECT_BINARY_DIR}/sounds/${name}" "-DASSETS_DIR=${PELKO_ASSETS_DIR}"
            -P "${scripts}/Bake.cmake"
    DEPENDS "${source}" ${arg_DEPENDS} "${scripts}/Bake.cmake" "${scripts}/Layers.cmake"
            "${scripts}/Score.cmake"
    COMMENT "Baking ${name}"
    VERBATIM)
endfunction()

set(sources "${PROJECT_SOURCE_DIR}/assets")

# Two effects at their ceiling and a level's tune at its own add up to just under full scale.
file(GLOB recipes CONFIGURE_DEPENDS "${sources}/sounds/*.cmake")
set(effects "")
foreach(recipe IN LISTS recipes)
  cmake_path(GET recipe STEM LAST_ONLY name)
  cmake_path(GET recipe STEM stem)
  file(GLOB score CONFIGURE_DEPENDS "${sources}/sounds/${stem}.abc")
  pelko_sound("${recipe}" "${PELKO_ASSETS_DIR}/${name}" LOUDNESS -20.0 CEILING -8.5 DEPENDS ${score})
  list(APPEND effects "${PELKO_ASSETS_DIR}/${name}")
endforeach()

file(GLOB scores CONFIGURE_DEPENDS "${sources}/music/*.abc")
set(PELKO_SOUNDS ${effects})
foreach(score IN LISTS scores)
  cmake_path(GET score STEM name)
  # The levels play their tunes at volume 0.3, 10.5 dB down; the menu and the credits play at 1.
  if(name MATCHES "^musicbkg")
    pelko_sound("${score}" "${PELKO_ASSETS_DIR}/${name}.mp3" LOUDNESS -17.5 CEILING -2.0)
  else()
    pelko_sound("${score}" "${PELKO_ASSETS_DIR}/${name}.mp3" LOUDNESS -22.0 CEILING -8.0)
  endif()
  list(APPEND PELKO_SOUNDS "${PELKO_ASSETS_DIR}/${name}.mp3")
endforeach()

set(PELKO_FILM_SOUND "${PROJECT_BINARY_DIR}/film/gameintro.wav")
pelko_sound("${sources}/film/gameintro.wav.cmake" "${PELKO_FILM_SOUND}" LOUDNESS -20.0 CEILING -3.0
            DEPENDS "${sources}/film/gameintro.abc" ${effects})
