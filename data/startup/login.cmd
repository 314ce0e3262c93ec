# The start-up command file of a fresh installation: the usual line styles
# and hatches. A user's own start-up file (the setting Login, section
# programs) runs instead of this one; copy these lines into it to keep them.
#
# Line styles: dash lengths, then gap lengths, in the drawing's units on
# the screen (add "actual" for model lengths).
DASH 1 = 4, 2
DASH 2 = 2, 1
DASH 3 = 8, 1.5, 1.5, 1.5
DASH 4 = 8, 1.5, 1.5, 1.5, 1.5, 1.5
DASH 5 = 0.3, 1.2
#
# Hatches: an angle and its line spacing, one or two line families.
HATCH 1 = 45 (3)
HATCH 2 = 45 (3), 135 (3)
HATCH 3 = 135 (3)
HATCH 4 = 0 (3)
HATCH 5 = 90 (3)
HATCH 6 = 0 (3), 90 (3)
HATCH 7 = 45 (1.5)
HATCH 8 = 45 (4.5), 135 (1.5)
HATCH 9 = fm1
#
# The pointer's coordinates in the status bar while an input waits. The
# read-out is bound to the first button of the shipped toolbar (panel 60);
# with the status-bar read-out on, the status bar shows it instead.
ENVIRONMENT STATUSBAR_COORDINATES=yes
NUMERICS LOGINPANEL
LOGINPANEL = INFOPANEL(60)
IF LOGINPANEL > 0 : COORDINATE panel=60, button=1, on
