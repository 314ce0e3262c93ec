// Packing a run of expression characters of the token array into an int.
#include "cmdlang/families/token_int_name.h"

#include "cmdlang/families/token_array.h"
#include "kernel/containers/bytes.h"

extern "C" int tok_read_int_name(int *value) {
    const int start = tok_position();
    const int n = tok_skip_expression_text();
    if (n < 1 || n > 4) {
        tok_set_position(start);
        return 0;
    }
    int codes[4];
    for (int i = 0; i < n; ++i) codes[i] = tok_char_at(start + i);
    int word = 0;
    pack(&word, 1, codes, n);
    *value = word;
    return 1;
}
