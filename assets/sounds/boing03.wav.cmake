# The catapult lets go: the band snaps, twangs upwards as it wobbles, and the air rushes by.
noise(LENGTH 0.04 PITCH 1900 WIDTH 1100 LEVEL "0.35*exp(-120*t)")
tone(LENGTH 0.12 PITCH "80 + 140*exp(-45*t)" LEVEL "0.3*exp(-35*t)")
voice(LENGTH 0.65 PITCH "(235 - 115*exp(-9*t)) * (1 + 0.2*exp(-3*t)*sin(2*PI*15*t))" HARMONICS 16
      FORMANTS "430 - 130*t" "700 + 1700*(1 - exp(-6*t))" LEVEL "1.6*exp(-3*t)*(1 - t/0.65)")
noise(LENGTH 0.35 PITCH "900 + 5000*t" WIDTH 500 LEVEL "0.05*sin(PI*t/0.35)^2")
