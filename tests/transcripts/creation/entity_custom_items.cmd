# ENTITY ctype=n adds one custom item of that custom type, with no user
# words, two zero corner points and the fragment of the last definition
# unless fragment= names another; a bad value is refused.
NUMERICS V1
ENTITY ctype=7
COUNT i=27, V1
TELL 'custom items:', V1
CHECK all, l
ENTITY ctype=9, fragment=3
CHECK all
ENTITY ctype=x
COUNT i=27, V1
TELL 'custom items:', V1
