# Item text code 7 gives the two texts of a dimension: TEXT(7) joined, the
# list form W[1] = INF(7) apart, one element each. The dimension comes
# from an item list; TEXT(-2) is its second text line.
A2MODEL data/dimension
STRINGS S1, W[3]
LAST 1
S1 = TEXT(7)
TELL '[' S1 ']'
W[1] = INF(7)
TELL '[' W[1] '] [' W[2] ']'
S1 = TEXT(-2)
TELL '[' S1 ']'
