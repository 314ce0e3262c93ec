// The rendering statements (LIGHT, BACKDROP, DISPLACEMENT, PATTERN,
// FOREGROUND, TRANSPARENCY, STATE, SPACE, REFLECTANCE, REGENERATE,
// REDISPLAY, IMAGE, VRESET): read and checked like every statement of the
// family, with no effect. Their option words stand on generic option
// tokens by the kind of value they take (RenderValueToken).
#pragma once

// The option tokens of the rendering words (positions of the solid
// statements' option tokens, which no rendering statement uses otherwise).
enum RenderValueToken {
    kRvNumber = 507,   // a number
    kRvInteger = 508,  // an integer
    kRvPoint = 509,    // a point
    kRvTriple = 510,   // three numbers in brackets, read as a point
    kRvSwitch = 511,   // "on" or "off"
    kRvName = 512,     // a name
    kRvText = 513,     // a text
    kRvNumVar = 514,   // a numeric variable
    kRvValueWord = 515,  // "j" of "sub=", "a", "v", "b", "p" of "vis="
    kRvSub = 516,      // four numbers or "j"
    kRvVis = 517,      // "a", "v", "b" or "p"
    kRvCover = 518,    // a number or "on" / "off" (TRANSPARENCY's "cov=" and "ver=")
};

bool rendering_command(int command);
// The start action: the statement's words are registered in its order.
void rendering_start(int command);
// LIGHT alone takes "on" and "off" as options of their own.
void rendering_note_bare_switch(void);
// "?" asks for the statement's settings (not REGENERATE, REDISPLAY, IMAGE).
void rendering_note_question(void);
// The final action: nothing to do but refuse a bare switch or a "?"
// where the statement has none.
void rendering_check(void);
