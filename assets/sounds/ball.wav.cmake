# A coin: a ripple of three small bells. Ten ring in a row, so it is short and softer than the rest.
# They ring D, A and D, which all three level tunes hold: the jig in D, the walk in A minor and
# the waltz in B flat.
set(LOUDNESS -23.0)
set(bell "1:1" "2.01:0.25*exp(-20*t)" "2.76:0.2*exp(-35*t)" "5.4:0.08*exp(-80*t)")
tone(LENGTH 0.1 PITCH 1175 PARTIALS ${bell} LEVEL "0.8*exp(-45*t)")
tone(AT 0.028 LENGTH 0.12 PITCH 1760 PARTIALS ${bell} LEVEL "0.8*exp(-40*t)")
tone(AT 0.056 LENGTH 0.28 PITCH 2349 PARTIALS ${bell} LEVEL "exp(-17*t)")
noise(LENGTH 0.02 PITCH 6500 WIDTH 1500 LEVEL "0.15*exp(-250*t)")
