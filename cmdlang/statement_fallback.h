// The statement runner used while no main grammar is installed in the hook
// table: it runs empty statements, NONE, DO and CALL of a command file or
// alone, BREAK and PAUSE, and answers every other statement with an "(E) "
// line naming it, so that input levels, command files and the scanner work
// end to end.
#pragma once

// One run over the current level: one statement line, or the end of input.
// Results as the main grammar's: 0 after a line or at the end of input.
int statement_fallback_run();
