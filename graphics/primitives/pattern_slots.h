// The 16 pattern slots of polygon fills: a bitmap with its colours, stretch
// mode and placement word per slot.
#pragma once

extern "C" {
// Slot n 1..16: a defined slot first loses its bitmap and becomes undefined;
// unless reuse is set the bitmap file (name, at most 95 characters used) is
// loaded (status 1 and the slot stays undefined when it cannot be; the name
// ends at its length or its first zero byte); with
// reuse the slot keeps the bitmap it had. Then the colours are stored (a
// foreground or background not below the palette size becomes 1; a
// background equal to the foreground becomes 0, or 1 for foreground 0; -1 is
// no background), with the stretch mode and placement word, and the slot is
// defined; status 0. n -16..-1 deletes slot -n (status 0); any other n does
// nothing.
void define_pattern_slot(const int *n, const int *reuse, const char *name, const int *name_length,
                         const int *foreground, const int *background, const int *stretch, const int *placement,
                         int *status);
// The user-cursor definition is not supported: prints "UCUR : dummy : index
// = %d - name = %s" and defines nothing.
void define_user_cursor_stub(const int *index, const char *name);
}
