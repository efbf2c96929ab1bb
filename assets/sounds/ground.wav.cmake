# A soft body lands on turf. The partials carry the thud on speakers too small for its bass.
tone(LENGTH 0.24 PITCH "85 + 150*exp(-24*t)" LEVEL "min(exp(-22*(t - 0.035)), 1)"
     PARTIALS "1:1" "2:0.45*exp(-8*t)" "3:0.3*exp(-14*t)")
noise(LENGTH 0.12 PITCH 420 WIDTH 260 LEVEL "0.4*exp(-35*t)")
noise(AT 0.01 LENGTH 0.18 PITCH 2800 WIDTH 1400 LEVEL "0.07*exp(-24*t)")
