# Bakes one score or recipe, SOURCE, into OUTPUT. Run as a script by pelko_sound.
cmake_minimum_required(VERSION 3.22)

set(RATE 44100)

# Runs a command and leaves what it printed in `log`. A failure names the source.
function(run)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "")
  execute_process(COMMAND ${arg_UNPARSED_ARGUMENTS} WORKING_DIRECTORY "${WORK_DIR}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SOURCE}: ${ARGV0} failed (${status}):\n${log}")
  endif()
  set(log "${log}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/Score.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/Layers.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
cmake_path(GET OUTPUT PARENT_PATH output_dir)
file(MAKE_DIRECTORY "${WORK_DIR}" "${output_dir}")

if(SOURCE MATCHES "\\.abc$")
  # What rings on after the last bar is laid over the first, so the tune loops without a seam.
  play_score("${SOURCE}" score.wav samples)
  set(graph "amovie=score.wav, highpass=40, asplit [bars][tail];
             [bars] atrim=end_sample=${samples} [loop];
             [tail] atrim=start_sample=${samples}, asetpts=N/SR/TB [ring];
             [loop][ring] amix=duration=first:normalize=0")
else()
  include("${SOURCE}")
  mix_layers(graph)
endif()
run(ffmpeg -nostdin -v error -filter_complex "${graph}" -c:a pcm_f32le mix.wav)

# The meter listens in blocks of 400 ms, so a shorter sound needs silence around it.
run(ffmpeg -nostdin -i mix.wav
    -af "adelay=400:all=1, apad=pad_dur=0.4, ebur128=peak=true:framelog=verbose" -f null -)
if(NOT log MATCHES "I: +(-?[0-9.]+) LUFS.*Peak: +(-?[0-9.]+) dBFS")
  message(FATAL_ERROR "${SOURCE}: there is nothing to hear")
endif()
set(gain "pow(10, min(${LOUDNESS} - (${CMAKE_MATCH_1}), ${CEILING} - (${CMAKE_MATCH_2})) / 20)")

cmake_path(GET OUTPUT EXTENSION type)
if(type STREQUAL ".mp3")
  set(codec -c:a libmp3lame -q:a 2)
else()
  set(codec -c:a pcm_s16le)
endif()
run(ffmpeg -nostdin -v error -i mix.wav -af "volume='${gain}'" ${codec} "baked${type}")
file(COPY_FILE "${WORK_DIR}/baked${type}" "${OUTPUT}")
file(REMOVE_RECURSE "${WORK_DIR}")
