# Plays the score <abc> into the file <wav>, and sets <samples> to its length as written, which
# leaves out what rings on after the last bar.
function(play_score abc wav samples)
  # abc2midi reports success whatever it finds, and a bar of the wrong length is only a warning.
  run(abc2midi "${abc}" -o score.mid)
  if(log MATCHES "Error|Warning" OR NOT EXISTS "${WORK_DIR}/score.mid")
    message(FATAL_ERROR "${abc}: the score has a mistake:\n${log}")
  endif()

  find_file(instruments TimGM6mb.sf2 PATHS /usr/share /usr/local/share
            PATH_SUFFIXES sounds/sf2 soundfonts REQUIRED)
  run(fluidsynth -n -i -q -r ${RATE} -g 0.5 -O float -F "${wav}"
      -o synth.chorus.active=0 -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.4
      -o synth.reverb.level=0.7 -o synth.reverb.width=1 "${instruments}" score.mid)

  # A score keeps one tempo. Its tracks end a few ticks after the last quaver, which has 240.
  run(mftext score.mid)
  string(REGEX MATCH "microseconds-per-MIDI-quarter-note=([0-9]+)" tempo "${log}")
  set(crotchet_microseconds ${CMAKE_MATCH_1})
  string(REGEX MATCHALL "[0-9]+ +Meta event, end of track" ends "${log}")
  list(SORT ends COMPARE NATURAL ORDER DESCENDING)
  string(REGEX MATCH "^[0-9]+" ticks "${ends}")
  math(EXPR length "(${ticks} + 120) / 240 * ${crotchet_microseconds} * ${RATE} / 2000000")
  set(${samples} ${length} PARENT_SCOPE)
endfunction()
