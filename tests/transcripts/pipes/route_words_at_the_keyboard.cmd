# A route typed over several lines: the sizes change with "pd" and "br",
# a bend takes the bend radius of the leg it turns into, "k" takes back the
# last leg, and an empty line ends the route. "!" abandons a route.
NUMERICS V1
KILL all
PIPES
A (0,0,0),pd 200,(2000,0,0)
br*2,(2000,2000,0),(2000,2000,500)
k 1

COUNT i=p, V1
TELL 'pipe items', V1
PIPES
A (0,0,0),(100,0,0)
!
COUNT i=p, V1
TELL 'still', V1
