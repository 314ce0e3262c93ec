NUMERICS V1, V2
V1 = 1 +; V2 = 2
V2 = 3
frobnicate 3
do data/errors.mac
TELL V1, V2
