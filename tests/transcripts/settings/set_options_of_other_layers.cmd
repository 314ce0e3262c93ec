# The options whose values other layers keep: each is taken without a
# word (the values themselves are checked by the settings grammar tests);
# a value word of the wrong kind is a syntax error, and the options before
# it keep their effect.
SET mouse=graphic, plot=etch, underscore=on, mselect=on, pulltimeout=30, sth='/tmp'
SET mouse=n, plot=s, underscore=off, mselect=off, pulltimeout=0
SET mouse=on
SET plot=etch, underscore=yes
SET pulltimeout=on
SANE
TELL 'done'
