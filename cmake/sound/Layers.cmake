# The words that recipes are written in. Each adds a layer to the sound: a chain of FFmpeg filters.
#
# Every layer takes
#   AT <s>          when it starts; 0 unless given
#   LENGTH <s>      how long it lasts
#   LEVEL <curve>   its amplitude; 1 unless given
# A curve is an FFmpeg expression of t, the seconds since the layer started.

# Reads the calling function's arguments: those above and the given ones.
macro(read_layer single_values lists)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "AT;LENGTH;LEVEL;${single_values}" "${lists}")
  if(DEFINED arg_UNPARSED_ARGUMENTS OR NOT DEFINED arg_LENGTH)
    message(FATAL_ERROR "${SOURCE}: a layer lacks its LENGTH or has an unknown word")
  endif()
endmacro()

# Gives <chain> the caller's level, length and start. The two short fades keep it from clicking.
function(add_layer chain)
  if(DEFINED arg_LEVEL)
    string(APPEND chain ", aeval='val(ch) * (${arg_LEVEL})':c=same")
  endif()
  string(APPEND chain ", apad, atrim=duration=${arg_LENGTH}, afade=d=0.0005"
                      ", areverse, afade=d=0.01, areverse")
  if(DEFINED arg_AT)
    # In milliseconds, since FFmpeg 5 misreads a fraction of a second.
    string(APPEND chain ", adelay=${arg_AT}e3:all=1")
  endif()
  get_property(graph GLOBAL PROPERTY graph)
  get_property(layers GLOBAL PROPERTY layers)
  list(LENGTH layers index)
  set_property(GLOBAL PROPERTY graph "${graph}${chain} [layer${index}];\n")
  set_property(GLOBAL APPEND PROPERTY layers "[layer${index}]")
endfunction()

# Multiplies <source> by <wave>, in which ld(0) is the phase and ld(1) the caller's pitch.
function(add_oscillator source wave)
  add_layer("${source}, aeval='st(1, ${arg_PITCH}); st(0, ld(0) + 2*PI*ld(1)/s); val(0) * (${wave})',
             pan=stereo|c0=c0|c1=c0")
endfunction()

# tone(PITCH <curve> [PARTIALS <ratio>:<curve>...])
#
# A sine wave of PITCH hertz, or a sum of them at multiples of it, each with its own amplitude.
function(tone)
  read_layer(PITCH PARTIALS)
  if(NOT DEFINED arg_PARTIALS)
    set(arg_PARTIALS "1:1")
  endif()
  list(TRANSFORM arg_PARTIALS REPLACE "^([^:]+):(.+)$" "sin(\\1 * ld(0)) * (\\2)")
  list(JOIN arg_PARTIALS " + " wave)
  add_oscillator("aevalsrc=1:s=${RATE}" "${wave}")
endfunction()

# voice(PITCH <curve> HARMONICS <count> FORMANTS <curve>...)
#
# A buzz sung through resonances at the FORMANTS, in hertz. Moving them changes the vowel.
function(voice)
  read_layer("PITCH;HARMONICS" FORMANTS)
  set(wave 0)
  foreach(harmonic RANGE 1 ${arg_HARMONICS})
    set(strength 0.05)
    foreach(formant IN LISTS arg_FORMANTS)
      string(APPEND strength " + 1 / (1 + 25 * (${harmonic} * ld(1) / (${formant}) - 1)^2)")
    endforeach()
    string(APPEND wave " + sin(${harmonic} * ld(0)) * (${strength}) / ${harmonic}")
  endforeach()
  add_oscillator("aevalsrc=1:s=${RATE}" "${wave}")
endfunction()

# noise(PITCH <curve> WIDTH <Hz>)
#
# A band of noise that reaches WIDTH to each side of PITCH, about as strong as a tone.
function(noise)
  read_layer("PITCH;WIDTH" "")
  add_oscillator("anoisesrc=r=${RATE}:seed=${arg_WIDTH}, lowpass=${arg_WIDTH}"
                 "sin(ld(0)) * sqrt(s / ${arg_WIDTH})")
endfunction()

# score()
#
# The score of the recipe's own name, which lies beside it.
function(score)
  read_layer("" "")
  string(REGEX REPLACE "\\.[a-z0-9]+\\.cmake$" ".abc" abc "${SOURCE}")
  play_score("${abc}" score.wav samples)
  add_layer("amovie=score.wav, silenceremove=start_periods=1:start_threshold=-70dB:window=0.001")
endfunction()

# effect(NAME <file>)
#
# One of the game's baked effects; for the film, which is baked after them.
function(effect)
  read_layer(NAME "")
  file(COPY "${ASSETS_DIR}/${arg_NAME}" DESTINATION "${WORK_DIR}")
  add_layer("amovie=${arg_NAME}, aformat=sample_fmts=flt:channel_layouts=stereo")
endfunction()

# Sets <result> to the filter graph that adds up all the layers.
function(mix_layers result)
  get_property(graph GLOBAL PROPERTY graph)
  get_property(layers GLOBAL PROPERTY layers)
  list(LENGTH layers count)
  list(JOIN layers "" inputs)
  set(${result} "${graph}${inputs} amix=inputs=${count}:normalize=0" PARENT_SCOPE)
endfunction()
