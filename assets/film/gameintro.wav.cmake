# The film's sound track: its score, with the wind and the two friends on top.
score(LENGTH 18 LEVEL "min((18 - t)/0.5, 1)")

# The gust: a broad rush, and a whistle that circles in it.
noise(AT 4.5 LENGTH 5 PITCH "600 + 500*sin(PI*t/5) + 200*sin(2*PI*0.9*t)" WIDTH 450
      LEVEL "0.06*sin(PI*t/5)^1.5")
noise(AT 4.8 LENGTH 4.4 PITCH "700 + 600*sin(PI*t/4.4) + 170*sin(2*PI*1.3*t)" WIDTH 35
      LEVEL "0.03*sin(PI*t/4.4)^2")

# The band creaks faster and higher with each of Dorna's three tugs.
noise(AT 12.35 LENGTH 1.65 PITCH "600 + 400*t" WIDTH 120
      LEVEL "0.14*max(sin(PI*mod(t, 0.6)/0.42), 0)*exp(-6*mod(22*t + 6*t*t, 1))")

effect(AT 1.6 LENGTH 0.5 NAME voz_pelko.mp3 LEVEL 0.45)
effect(AT 3.3 LENGTH 0.5 NAME Dorna.wav LEVEL 0.4)
effect(AT 10.45 LENGTH 1.2 NAME pieza.wav LEVEL 0.5)
effect(AT 14.5 LENGTH 0.7 NAME boing03.wav)
effect(AT 14.7 LENGTH 0.8 NAME grito_pelko.mp3 LEVEL 0.7)
