// The automatic recovery copy of the active model (SAVE ON): written in the
// ordinary flow of commands, never from a signal handler.
#pragma once

// Writes the active model's foreground items to the recovery file when the
// recovery save is on: the copy is written to a new file beside it and
// renamed over it, so an old copy survives a failed write. Messages of the
// writer are kept quiet. 1 written, else 0.
int recovery_save_write(void);
// The check after each command: when the recovery save is on and as many
// commands as the interval have changed the model since the last copy (an
// interval never given counts every changing command), the copy is written
// with message (11,29) and the file name; when it cannot be written,
// message (11,28) and the recovery save is switched off.
void recovery_save_tick(void);
// The copy written when the program is ending on a fatal signal: with the
// recovery save on, the model is written to the recovery file (beside the
// old copy first, so the old one survives a write that fails) with message
// (11,29) and the file name, or message (11,28) when it cannot be written.
// Nothing when the recovery save is off.
void recovery_save_at_abort(void);
// Puts the check into the per-command tick of the command language (after
// whatever the tick did before).
void recovery_copy_attach(void);
