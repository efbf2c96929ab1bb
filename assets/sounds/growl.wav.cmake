# The yeti wakes, more puzzled than cross: a snort, then a rumbling yawn that ends as a question.
noise(LENGTH 0.18 PITCH "500 + 2000*t" WIDTH 300 LEVEL "0.2*sin(PI*t/0.18)^0.5*(1 + sin(2*PI*38*t))")
voice(LENGTH 0.18 PITCH "75 + 150*t" HARMONICS 24 FORMANTS 300 900 LEVEL "0.8*sin(PI*t/0.18)^0.5")
# The question trails off into a sigh.
voice(AT 0.22 LENGTH 1.25 HARMONICS 32
      PITCH "88 + 42*sin(PI*min(t/0.85, 1)) + 230*max(t - 0.85, 0) + 3*sin(2*PI*7*t)"
      FORMANTS "320 + 380*sin(PI*t/1.15)" "750 + 450*sin(PI*t/1.15)" 2400
      LEVEL "1.5*sin(PI*min(t, 0.9)/1.15)^0.5 * exp(-12*max(t - 0.9, 0))
             * (1 + 0.55*exp(-t)*sin(2*PI*27*t))")
noise(AT 0.22 LENGTH 1.0 PITCH "600 + 400*sin(PI*t)" WIDTH 400
      LEVEL "0.07*sin(PI*t)*(1 + sin(2*PI*27*t))")
