# Exchange files that cannot be read or written fail visibly and flag the
# error; DWG has no library on this platform at all; IGES export runs only
# while the setting DO_IGES switches it on.
EXPORT model.iges
IFERROR TELL 'iges refused'
IMPORT model.igs, a
IFERROR TELL 'igs refused'
EXPORT model
IFERROR TELL 'dwg refused'
IMPORT model.sat
IFERROR TELL 'sat is export only'
EXPORT model.txt
