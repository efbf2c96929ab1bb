# Pelko's "wa-hooo!" as he takes off: the mouth opens, a breath, then a long hoot that sails away.
voice(LENGTH 0.17 PITCH "380 + 800*t" HARMONICS 12 FORMANTS "450 + 3500*t" "900 + 4200*t" 3300
      LEVEL "min(t/0.015, 1) * min((0.17 - t)/0.04, 1)")
noise(AT 0.14 LENGTH 0.12 PITCH 1300 WIDTH 500 LEVEL "0.07*sin(PI*t/0.12)")
voice(AT 0.21 LENGTH 0.52 HARMONICS 8 FORMANTS "800 - 300*t" "1600 - 600*t" 3200
      PITCH "(880 - 330*exp(-22*t) - 1000*t*t) * (1 + 0.05*t*sin(2*PI*9*t))"
      LEVEL "min(t/0.03, 1) * cos(PI/2*t/0.52)^1.5")
