# A trinket is found: a harp sweeps up to a chime, and glitter hangs in the air.
score(LENGTH 1.2 LEVEL "min((1.2 - t)/0.6, 1)")
noise(LENGTH 0.9 PITCH "6000 + 3000*t" WIDTH 900 LEVEL "0.005*sin(PI*t/0.9)^2*(1 + sin(2*PI*18*t))")
