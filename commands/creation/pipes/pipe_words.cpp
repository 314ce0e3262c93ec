// The option words of PIPES data (commands/creation/pipes/pipe_words.h).
#include "commands/creation/pipes/pipe_words.h"

#include "commands/family/family_parser.h"

namespace {

// Spellings of one word share its token: pd=, pd? and pd all give kOwPd. The cs word has no =
// spelling; cd and r have just the starred one.
const FamilyOptionWord kPipeDataWords[] = {
    {kOwPd, "pd=", 2}, {kOwPd, "pd?", 2}, {kOwPd, "pd", 2}, {kOwBr, "br=", 2}, {kOwBr, "br?", 2}, {kOwBr, "br", 2},
    {kOwG, "g=", 1}, {kOwG, "g?", 1}, {kOwG, "g", 1}, {kOwCs, "cs?", 2}, {kOwCs, "cs", 2}, {kOwCd, "cd*", 2},
    {kOwPipeR, "r*", 1}};

}  // namespace

void pipe_register_words(void) { family_register_words(kPipeDataWords); }
