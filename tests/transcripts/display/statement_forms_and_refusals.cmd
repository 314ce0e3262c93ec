# The display statements' forms: refused values print their line and the
# statement goes on; a word the statement did not register, a missing
# operand or an opposite PAN offset is a syntax error.
ISOMETRIC 5
IFERROR TELL 'quadrant 5 refused'
ISOMETRIC 2.9
SEE 300
SEE 5\3, 400\2
SEE
TREAT display
IGNORE background
SEE b
PAN up=1, down=2
ROTATEDVIEW
HIDE m=300, t=-1, x=0, y=-2, app=-1
BOX d7
BOX d9, (0,0,0)
DISORDER 3\1, 300
DISORDER on
DISORDER off
SHOW PART
SHOW 5
FIT b
PLANIMETRIC
ELEVATION 95
VISTA J
PAN input=12, output=1, up=0.1
SHRINK partition, input=11, background, output=0
SPIN box
JOYSTICK
ROTATEDVIEW window=3, x=(1,0,0), y=(0,1,0)
ROTATEDVIEW on, off, window=0
PLANIMETRIC
