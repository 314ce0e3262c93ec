# With PATCH4235=NO an etch leaves partitions as they are: both plots stay
# in the foreground and the partition is empty.
ETCH data/square
ETCH data/swapped
NUMERICS N
COUNT N
TELL 'foreground', N
COUNT partition, N
TELL 'partition', N
