load nothere.dll
numerics v1
v1 = 2 + nothere(1)
v1 = 2
