DO data/outer.mac
DO data/mismatch.mac(5)
TELL 'done'
