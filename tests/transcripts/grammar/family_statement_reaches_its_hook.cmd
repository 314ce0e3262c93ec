zoom 2; V1 = 1
circle P0, 10
@entity 3
