// The hook tables through which the model library's readers of typed
// answers reach the token array, the user's typed lines and the variable
// store of the command language, and the report of a service not there.
#include "model/text/token_reader_hooks.h"


TokenReaderHooks &token_reader_hooks() {
    static TokenReaderHooks hooks;
    return hooks;
}

AnswerHooks &answer_hooks() {
    static AnswerHooks hooks;
    return hooks;
}

VariableStoreHooks &variable_store_hooks() {
    static VariableStoreHooks hooks;
    return hooks;
}
