DO data/blocks.mac
TELL 'end'
