# Dorna's "pi-pi-wee!": two pips and a squeal with a trill in it, well above Pelko's voice.
set(LOUDNESS -21.5) # A squeal seems louder than it measures.
voice(LENGTH 0.07 PITCH "900 + 4500*t" HARMONICS 6 FORMANTS 1100 3200 LEVEL "0.8*sin(PI*t/0.07)^0.6")
voice(AT 0.09 LENGTH 0.07 PITCH "1000 + 4500*t" HARMONICS 6 FORMANTS 1200 3400
      LEVEL "0.8*sin(PI*t/0.07)^0.6")
# The squeal rings out and dies away.
voice(AT 0.19 LENGTH 0.28 PITCH "(950 + 560*sin(PI*t/0.34)) * (1 + 0.035*sin(2*PI*24*t))" HARMONICS 6
      FORMANTS 1300 "2300 + 5000*t" LEVEL "sin(PI*min(t, 0.16)/0.25)^0.8 * exp(-36*max(t - 0.16, 0))")
noise(LENGTH 0.44 PITCH 4200 WIDTH 900 LEVEL "0.015*sin(PI*t/0.44)")
