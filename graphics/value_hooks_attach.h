// Attaching the current view and the pen colours to the expression values
// of the command language (cmdlang/functions/value_hooks.h).
#pragma once

// Fills the entries of value_hooks() that the display answers: B1 and B2
// (the view's model box), F (the focus), I (the eye), V (the view code),
// COL (the pen colours in percent), FRAG (the fragment switches) and SYS
// (the inquiry tables). Called at the program's start-up.
void attach_view_value_hooks();
