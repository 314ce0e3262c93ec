hook 2; V1 = 1
circle P0, 10
@dimension 3
