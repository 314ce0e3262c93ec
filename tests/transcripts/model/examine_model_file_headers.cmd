# EXAMINE prints what the header of each named model file holds, its
# version and the box of its items; a name without an extension gets
# ".mod". A missing file, or one that is no model file, is an error line
# with the IF-error flag, and the files after it are still examined; so
# is a model file cut inside its header.
# EXAMINE alone reports the model in memory.
: rm -f boxed.mod plain.mod cut.mod
LINES 1;(0,0,0),(4,2,0);;
LINES 2;(-1,0,0),(0,0,3);;
SAVE boxed;
EXAMINE boxed
EXAMINE missing, BOXED.MOD
IFERROR TELL 'a file could not be examined'
: printf 'not a model file at all, only text that runs on past sixty-four bytes\n' > plain.mod
EXAMINE plain
: printf 'VV\000\000' > cut.mod
EXAMINE cut
EXAMINE
