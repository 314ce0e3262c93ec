# The older word-coded plot form: the draws of one pen become a vector
# series, then a text, a quarter arc and a solid triangle. A hatched
# polygon of that form needs the hatch-definition table, which the display
# does not have: the failure is reported, the rest of the plot is made.
ETCH data/coded
M2ASCII coded
TYPE coded.asc
KILL all
ETCH data/codedhatch
IFERROR TELL 'the hatched polygon was not made'
NUMERICS N
COUNT N
TELL N
