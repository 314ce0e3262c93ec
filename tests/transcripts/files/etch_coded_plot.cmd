# The older word-coded plot form: the draws of one pen become a vector
# series, then a text, a quarter arc and a solid triangle. A hatched
# polygon of that form takes a hatch entry of its pen, angle and gaps: none
# is defined, so the highest entry (256) is defined for this reading and
# the surface made with it (its fill word 2050, 8 x 256 + 2, in the listing).
ETCH data/coded
M2ASCII coded
TYPE coded.asc
KILL all
ETCH data/codedhatch
IFERROR TELL 'never shown: the hatched polygon is made'
NUMERICS N
COUNT N
TELL N
M2ASCII hatched
TYPE hatched.asc
