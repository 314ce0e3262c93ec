# The font named by VelkoFontFile points past its stroke data: it is refused
# at start with the reason, and texts draw as device text instead.
A2MODEL data/texts
COUNT
