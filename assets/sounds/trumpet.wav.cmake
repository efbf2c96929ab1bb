# A horn is bumped and blares "ta-daa". It sounds with the jingle of a loss, and shares its key.
score(LENGTH 1.1 LEVEL "min((1.1 - t)/0.3, 1)")
noise(LENGTH 0.05 PITCH 1500 WIDTH 700 LEVEL "0.015*exp(-60*t)")
