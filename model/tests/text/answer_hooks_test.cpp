// The readers of typed answers and variable lists while the command
// language has not filled their hooks: each fails with an "(E) " line.
#include <gtest/gtest.h>

#include <string>

#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/text/edit_buffer.h"
#include "model/text/name_services.h"
#include "model/text/token_reader_hooks.h"

namespace {

// Resets the three hook tables to their defaults, then calls four readers in a loop and expects
// each to refuse with an error line. Lambdas hide the readers' different signatures and return 0
// when the refusal looks as expected.
TEST(AnswerHooksTest, ReadersFailVisiblyWithoutTheirServices) {
    int status = 1;
    message_file_reopen(VELKO_MSG_FILE, &status);
    ASSERT_EQ(status, 0);
    token_reader_hooks() = TokenReaderHooks();
    variable_store_hooks() = VariableStoreHooks();
    answer_hooks() = AnswerHooks();

    struct Case {
        const char *what;
        int (*call)();
    } cases[] = {
        {"file name", [] {
             char name[132], extension[4] = {'M', 'O', 'D', ' '};
             int length = 0, wildcard = 0, terminator = 0;
             int done = file_name_from_tokens(name, extension, &length, "", 0, &wildcard, &terminator);
             // The terminator starts at 0, so -1 shows that the reader set it; a result of 0 alone
             // is not enough.
             return done == 0 && terminator == -1 ? 0 : 1;
         }},
        {"line range", [] {
             int a = 0, b = 0, c = 0, d = 0;
             return edit_range_parse(&a, &b, &c, &d);
         }},
        {"new line typed", [] {
             char text[133];
             int length = 0, number = 100, first = 1;
             return edit_line_text_read(&number, text, &length, &first);
         }},
        {"variable names", [] {
             int count = 1, pairs = 1, bytes = 1;
             var_names_sorted(1, &count, &pairs, &bytes);
             // All three start at 1, so a sum of 0 shows that the reader cleared them.
             return count + pairs + bytes;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so one reader's message cannot stand in for another's.
        OutputCapture out;
        EXPECT_EQ(c.call(), 0);
        EXPECT_NE(out.text().find("(E) "), std::string::npos) << out.text();
    }
}

}  // namespace
