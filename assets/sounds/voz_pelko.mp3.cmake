# Pelko's "yip-yap!" when he is ready: two small barks, the second one higher.
voice(LENGTH 0.11 PITCH "440 + 200*sin(PI*t/0.14)" HARMONICS 10
      FORMANTS "500 + 2500*t" "2900 - 6000*t" LEVEL "sin(PI*t/0.11)^0.5")
# The second bark dies away instead of stopping.
voice(AT 0.16 LENGTH 0.26 PITCH "520 + 290*sin(PI*t/0.25)" HARMONICS 10
      FORMANTS "600 + 3000*t" "2800 - 7000*t"
      LEVEL "1.2*sin(PI*min(t, 0.1)/0.17)^0.7 * exp(-28*max(t - 0.1, 0))")
noise(AT 0.15 LENGTH 0.06 PITCH 2600 WIDTH 800 LEVEL "0.04*sin(PI*t/0.06)")
