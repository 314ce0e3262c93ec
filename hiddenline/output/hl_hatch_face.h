// The hatching of a section face in the edge method's output pass: the
// face lies in the near plane, so nothing is in front of it and its whole
// outline is hatched.
#pragma once

struct HlObject;

// Hatches face o with its hatch (its kind, or its number) when it is a
// section face with a hatch frame; nothing otherwise.
void hl_hatch_face(const HlObject *o);
