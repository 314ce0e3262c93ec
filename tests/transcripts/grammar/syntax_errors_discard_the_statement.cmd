V1 = 1 +; V2 = 2
V2 = 3
frobnicate 3
TELL V1, V2
