# A knuckle on a wooden button. A change of scene may cut it after one frame, so it is all attack.
set(CEILING -11.0)
tone(LENGTH 0.07 PITCH "820 + 420*exp(-160*t)" LEVEL "exp(-(t/0.022)^1.5)"
     PARTIALS "1:1" "2.4:0.35*exp(-90*t)" "0.5:0.35")
noise(LENGTH 0.02 PITCH 3200 WIDTH 1200 LEVEL "0.25*exp(-350*t)")
