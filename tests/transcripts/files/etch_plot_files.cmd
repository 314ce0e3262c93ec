# A small plot file, native and byte-swapped, etched into items: a vector
# series of the three drawn segments and a circle, the same either way. A
# plot with no end record ends at its last word; a dash number outside the
# table is refused. An etch switches partitions on, so the second plot is
# the partition.
ETCH data/square
M2ASCII native
ETCH data/swapped
M2ASCII swapped, partition
TYPE swapped.asc
ETCH data/noend
IFERROR TELL 'never shown: the plot ended at its last word'
ETCH data/baddash
IFERROR TELL 'bad record refused'
ETCH data/square, hatch
