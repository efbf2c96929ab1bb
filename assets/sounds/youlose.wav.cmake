# The shrug of a loss.
score(LENGTH 2.3 LEVEL "min((2.3 - t)/0.3, 1)")
