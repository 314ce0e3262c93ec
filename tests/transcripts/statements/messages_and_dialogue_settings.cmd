strings s1; s1 = 'world'
! hello ^s1;tell 'after the bang'
tell 'sent:'; send 'one'; send 'two'
suppress error; nosuch 1
unsuppress error; nosuch 2
numerics v1, v2
suppress message; v1 = 3; unsuppress message; v2 = 4; tell v1
beep; beep on; beep of
suppress; unsuppress; suppress viewport; unsuppress v
suppress document
event of
wraparound of; tell 'wraparound off'; wraparound on
faults ?
funkey 3, 'tell 1'
keys l
dde initiate, topic='x'
faults
tell 'after faults'
lprint 'x', 'y'
tell 'after lprint'
