// The file family's start-up: the family grammar entry with its
// description-answer token, the recovery copy checked after every command,
// the plot output of DUMP, and the file workers behind the built-in file
// statements (COPY, RENAME, DELETE, MERGE, PROTECTION, UPPER, LOWER, SORT,
// EDIT in a command file, DIRECTORY) and the fittings of pipe routes.
#include "commands/files/files_attach.h"

#include <cstring>

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/statements/statement_services.h"
#include "commands/files/editor/line_editor.h"
#include "commands/files/listing/directory_list.h"
#include "commands/files/utilities/file_manage.h"
#include "commands/files/utilities/text_utilities.h"
#include "commands/files/file_tokens.h"
#include "commands/files/plot_output.h"
#include "commands/files/recovery_copy.h"
#include "commands/files/route_fittings.h"

namespace {

int merge_command_files(const char *target, const char *const *names, const int *lengths, int count) {
    return file_merge(target, int(std::strlen(target)), names, lengths, count);
}

}  // namespace

extern "C" void files_attach(void) {
    statement_hooks().family_grammar[kFamilyFile] = prs_file_grammar;
    // The typed lines of SAVE's description come back to this family.
    main_grammar_register_prompt_token(kFtDescriptionAnswer, kFamilyFile);
    // The recovery copy is written between commands only: a model written
    // from a fatal-signal handler may be half-changed and would replace the
    // last good copy.
    recovery_copy_attach();
    // DUMP's plot output opens and closes behind the display pipeline's entry.
    plot_output_attach();
    // The components of pipe routes are placed by the retrieval worker.
    route_fittings_attach();
    StatementServices &services = statement_services();
    services.model_file_manage = file_copy_rename_delete;
    services.command_file_merge = merge_command_files;
    services.protection_inquire = file_protection_inquire;
    services.data_file_case = text_file_change_case;
    services.data_file_sort = text_file_sort;
    services.line_editor = line_editor;
    services.directory_list = directory_list;
    directory_listing_attach();
}
