DETAILS
cmdroute, PA, PM
(, PC, )
PB

TYPE cmdroute.dat
