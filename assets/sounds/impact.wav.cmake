# A hollow wooden box is struck, and rattles twice as it settles.
set(box "1:1" "1.58:0.7*exp(-8*t)" "2.31:0.6*exp(-16*t)" "3.9:0.4*exp(-40*t)")
tone(LENGTH 0.18 PITCH "290 + 60*exp(-90*t)" PARTIALS ${box} LEVEL "exp(-18*t)")
noise(LENGTH 0.05 PITCH 1700 WIDTH 900 LEVEL "0.45*exp(-70*t)")
tone(AT 0.07 LENGTH 0.13 PITCH 385 PARTIALS ${box} LEVEL "0.7*exp(-38*t)")
noise(AT 0.07 LENGTH 0.03 PITCH 2200 WIDTH 800 LEVEL "0.3*exp(-130*t)")
tone(AT 0.125 LENGTH 0.12 PITCH 335 PARTIALS ${box} LEVEL "0.4*exp(-42*t)")
