# A plot drawn in inches is scaled to the model's millimetres, its attribute
# text goes to the line it follows, and the pen parts the statement gives
# replace the plot's. A colour becomes the fill of the items. With "hatch"
# the dash and hatch definitions are kept in the display's tables. After
# the first etch partitions are on: the next items are the partition.
ETCH data/inches, m=5, t=2
M2ASCII inches
TYPE inches.asc
ETCH data/patterns, col=9
IFERROR TELL 'never shown: definitions are passed over without hatch'
M2ASCII patterns, partition
TYPE patterns.asc
ETCH data/patterns, hatch
IFERROR TELL 'never shown: the hatch definitions are kept'
