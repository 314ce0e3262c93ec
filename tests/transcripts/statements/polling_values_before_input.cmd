NUMERICS V1, V2
V1 = VB
V2 = WT
TELL 'VB and WT before any input:', V1, V2
TELL 'LN RN MN BN:', LN, RN, MN, BN
