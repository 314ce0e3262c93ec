# A command file runs a script that meets two of three lines along a line
# (both are listed, in order, and become the partition), picks one at a
# point, then asks for a point that is not given (None, not the item
# picked before), latches a point onto an end and moves the partition to
# the buffer and back.
PYTHON data/meet
