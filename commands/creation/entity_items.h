// ENTITY: custom items of a plug-in's custom type, and the execute of the
// definition in progress when the statement comes without options.
#pragma once

// The option word "ctype=" of ENTITY (a token of the creation grammar).
constexpr int kOwCtype = 3801;

extern "C" {
// The statement's set-up: custom type 0 and no option given yet.
void entity_reset(void);
// "ctype=" n: the custom type of the new item.
void entity_set_type(int type);
// An option ("ctype=" or "fragment=") was given: the statement builds a
// custom item at its end.
void entity_note_option(void);
// Adds a custom item of the custom type on the creation fragment (the one
// left by the previous definition unless "fragment=" was given), with no
// user words and two zero corner points, and draws it. 1 when it was
// created; 0 with IF-error 3 otherwise.
int entity_create(void);
// The end of the statement: with an option a custom item; without any the
// definition in progress is built (whatever kind the creation parameters
// hold).
void entity_end(void);
// Registers ENTITY's option words.
void entity_register_words(void);
}
