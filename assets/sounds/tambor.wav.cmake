# A bounce on a drum: the slap of the skin, and its note springing upwards with the jumper.
tone(LENGTH 0.42 PITCH "135 + 60*exp(-70*t) + 330*t" LEVEL "exp(-6*t)*(1 - t/0.42)"
     PARTIALS "1:1" "1.59:0.45*exp(-12*t)" "2:0.45" "2.65:0.25*exp(-18*t)" "3:0.2")
noise(LENGTH 0.06 PITCH 1100 WIDTH 700 LEVEL "0.5*exp(-70*t)")
noise(LENGTH 0.2 PITCH 4500 WIDTH 1800 LEVEL "0.1*exp(-22*t)")
