# The fanfare of a win.
score(LENGTH 2.3 LEVEL "min((2.3 - t)/0.5, 1)")
