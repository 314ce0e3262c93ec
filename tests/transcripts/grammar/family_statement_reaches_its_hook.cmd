regenerate; V1 = 1
pipes P0, 10
@entity ctype=3
COUNT i=27
