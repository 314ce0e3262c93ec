# REVOLUTION turns a profile about an axis (points form: the profile's
# points and flags, two axis points, the angle; data-file form: the file,
# the axis, the angle and the number of points); SWEEP carries a profile
# along a path (points form: path, profile and axis ranges after the
# profile's and the path's flags; data-file form: two files, the axis
# range and the two counts, written as expressions). Statements that miss
# what their form needs are refused; item forms wait for the shape layer.
APPROXIMATION 12
POINTS P1\P20
P1 = (0,0,0)
P2 = (5,0,0)
P3 = (5,5,0)
P4 = (0,-0.5,-0.5)
P5 = (0,0.5,-0.5)
P6 = (0,0.5,0.5)
P7 = (0,-0.5,0.5)
P8 = (0,0,0)
P9 = (1,0,0)
P10 = (0,1,0)
P11 = (0,0,1)
REVOLUTION f=data/ring_profile, P8, P11, 180, 4, res=half
REVOLUTION '1111', P4\P7, P8, P11, 90, res=quarter
REVOLUTION '1111', P4\P7, P8, P11, 90
REVOLUTION entity=5, P8, P11, 90
REVOLUTION '1111', P4\P7, P8, P11, 400, res=over
IFERROR TELL 'nothing written'
SWEEP '1111', '111', P1\P3, P4\P7, P8\P10, ell
SWEEP file=data/ell_path, file=data/square, P8\P10, (3), (4), ell2
SWEEP '1111', P4\P7, ell3
SWEEP '1111', '111', P1\P3, P4\P7, P8\P9, ell4
IFERROR TELL 'the axis range names two points'
# CHAMFER and CUT change the solid of the first PARTITION item; FILLET
# rounds an edge of it or picks edges for a loop blend (edge 1 went with
# the chamfer).
CHAMFER cham, 1, 2
IFERROR TELL 'nothing in the partition'
FRAGMENT 1
UFO ell
PARTITION f=1
CHAMFER cham, 1
CHAMFER cham, 1, 20
IFERROR TELL 'the cut runs past the edge'
CHAMFER cham, 1, 0.2, r
FILLET round = 1, 1, 0, 1, 2
IFERROR TELL 'no fillet'
FILLET round = 1, 2, 0, 1, 2, 3
FILLET loop = 1, 3, 1, 1
FILLET loop = 1, 3, 1, 1, 2
FILLET loop = 4, 3, 1, 1, 2
