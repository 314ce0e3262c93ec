// The option words of PIPES data (commands/creation/pipes/pipe_words.h).
#include "commands/creation/pipes/pipe_words.h"

#include "cmdlang/scanner/option_words.h"

void pipe_register_words(void) {
    primer_add(kOwPd, "pd=", 2);
    primer_add(kOwPd, "pd?", 2);
    primer_add(kOwPd, "pd", 2);
    primer_add(kOwBr, "br=", 2);
    primer_add(kOwBr, "br?", 2);
    primer_add(kOwBr, "br", 2);
    primer_add(kOwG, "g=", 1);
    primer_add(kOwG, "g?", 1);
    primer_add(kOwG, "g", 1);
    primer_add(kOwCs, "cs?", 2);
    primer_add(kOwCs, "cs", 2);
    primer_add(kOwCd, "cd*", 2);
    primer_add(kOwPipeR, "r*", 1);
}
