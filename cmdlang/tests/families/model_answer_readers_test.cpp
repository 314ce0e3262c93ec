// The model library's readers of typed answers and variable lists, through
// the hooks the command language fills: file names from typed answers, the
// line editor's line numbers, references, ranges, column ranges and
// insertion points, and sorted variable names with the point listing.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/families/token_array.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/containers/arrays.h"
#include "model/text/edit_buffer.h"
#include "model/model_files/item_list_file.h"
#include "model/text/token_reader_hooks.h"
#include "model/text/name_services.h"
#include "cmdlang/tests/variables_fixture.h"

namespace {

// Feeds typed texts to the model library's readers and checks their results, the reading position
// and the printed lines. Most tests load the shared token array with tok_set_text, call one reader
// and compare its outputs; a return of 1 means the text was taken, 0 that it was refused. The edit
// buffer, the last status and the answer hooks are global, so SetUp and TearDown clear the first
// two, and tests that install a hook put the default back themselves. three_lines() and point()
// supply the line table and the variables that several cases rely on.
class AnswerReadersTest : public VariablesTest {
protected:
    void SetUp() override {
        VariablesTest::SetUp();
        edit_buffer_clear();
        set_last_status(0);
    }
    void TearDown() override {
        edit_buffer_clear();
        set_last_status(0);
        int all = -1;  // the kernel arrays keep freed buffers until this
        mafree(&all);
        VariablesTest::TearDown();
    }
    // The buffer's table: lines numbered 10, 20, 30, the first current.
    static void three_lines() {
        EditBuffer &b = edit_buffer();
        b.numbers[1] = 1000;
        b.numbers[2] = 2000;
        b.numbers[3] = 3000;
        b.count = 3;
        b.current = 1;
    }
    // A failed ASSERT returns from this helper alone; the calling test records the failure and
    // goes on.
    static void point(const char *name, double x) {
        int status = 0, length = int(std::strlen(name));
        const double p[3] = {x, 0, 0};
        var_set_pnt_at_level(name, length, 0, p, &status);
        ASSERT_EQ(status, 0);
        modpva(name, &length, p, &status);
        ASSERT_EQ(status, 0);
    }
};

// The name comes back in upper case with a four-character extension, blanks filling it up:
// "plant.x" ends in X and three blanks, the last of them added in the comparison. A name without
// an extension gets the caller's MOD, but "pl*", which ends in the wildcard, stays without one.
// Text in angle brackets is replaced by its value, so "part<k>.x" becomes PART7.X with K at 7.
TEST_F(AnswerReadersTest, FileNamesFromTypedAnswers) {
    struct Case {
        const char *typed;
        int wildcards;
        const char *name;  // without the blank behind it; null for an error
        int error;         // message (14, 20 + error) when name is null
        int wildcard_used;
    } cases[] = {
        {"plant", 0, "PLANT.MOD", 0, 0},
        {"plant.x", 0, "PLANT.X  ", 0, 0},
        {"a.", 0, "A.MOD", 0, 0},
        {"@lib/part<12>", 0, "@LIB/PART12.MOD", 0, 0},
        {"part<k>.x", 0, "PART7.X  ", 0, 0},  // the value of a numeric variable
        {"//server/a-b_c", 0, "//SERVER/A-B_C.MOD", 0, 0},
        {"*.bak", 1, "*.BAK", 0, 1},
        {"pl*", 1, "PL*", 0, 1},
        {"pl*x", 1, "PL*X.MOD", 0, 1},
        {"a//b", 0, nullptr, 1, 0},
        {"@/x", 0, nullptr, 1, 0},
        {"_a", 0, nullptr, 2, 0},
        {"a/_b", 0, nullptr, 2, 0},
        {"a<x>", 0, nullptr, 4, 0},
        {"a<12", 0, nullptr, 4, 0},
        {"", 0, nullptr, 5, 0},
        {"a/", 0, nullptr, 5, 0},
        {".mod", 0, nullptr, 5, 0},
        {"a.abcd", 0, nullptr, 7, 0},
        {"a.b_c", 0, nullptr, 8, 0},
        {"a b", 0, nullptr, 0, 0},
        {"pl*", 0, nullptr, 0, 0},
    };
    int status = 0;
    var_set_num_at_level("K", 1, 0, 7, &status);
    ASSERT_EQ(status, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        tok_set_text(c.typed);
        // The extension goes in as the default and comes out as the one used, so it has to be set
        // afresh for each case; otherwise the X of "plant.x" would carry over to the next name.
        char name[132], extension[4] = {'M', 'O', 'D', ' '};
        // wildcard works both ways: it goes in as the permission to use "*" and comes back telling
        // whether one was used. The 7 in terminator is neither expected result, so 0 or -1 must
        // come from the call.
        int length = 0, wildcard = c.wildcards, terminator = 7;
        // The error state and the output are cleared in each round, so that what is checked below
        // stems from this case alone.
        set_iferr_state(0);
        out_.clear();
        int done = file_name_from_tokens(name, extension, &length, "", 0, &wildcard, &terminator);
        if (c.name) {
            EXPECT_EQ(done, 1) << out_.text();
            EXPECT_EQ(std::string(name, size_t(length)), std::string(c.name) + " ");
            EXPECT_EQ(terminator, 0);
            EXPECT_EQ(wildcard, c.wildcard_used);
            EXPECT_TRUE(lines().empty());
        } else {
            char text[84];
            // The expected wording is fetched from the message table instead of being repeated
            // here: error 1 of "a//b" is message 21 of group 14.
            get_message_text_by_value(14, 20 + c.error, text);
            EXPECT_EQ(done, 0);
            EXPECT_EQ(terminator, -1);
            EXPECT_EQ(get_iferr(), 3);
            ASSERT_EQ(lines().size(), 1u);
            EXPECT_EQ(lines()[0].rfind(text, 0), 0u) << lines()[0];
            // The typed text read so far follows the message.
            if (c.typed[0]) {
                EXPECT_EQ(lines()[0].find(std::string(text) + " " + c.typed[0]), 0u) << lines()[0];
            }
        }
    }

    // Too long before the extension; a terminator ends the name.
    tok_set_text(std::string(128, 'a').c_str());
    char name[132], extension[4] = {'M', 'O', 'D', ' '};
    int length = 0, wildcard = 0, terminator = 0;
    out_.clear();
    EXPECT_EQ(file_name_from_tokens(name, extension, &length, "", 0, &wildcard, &terminator), 0);
    EXPECT_NE(out_.text().find("too long"), std::string::npos) << out_.text();
    // terminator reports the place in the given set, counted from 1: ";" is second in ",;", hence
    // 2. It is also consumed: it is character 10 of the text and reading stops at 11.
    tok_set_text("dir/x.txt;rest");
    EXPECT_EQ(file_name_from_tokens(name, extension, &length, ",;", 2, &wildcard, &terminator), 1);
    EXPECT_EQ(std::string(name, size_t(length)), "DIR/X.TXT ");
    EXPECT_EQ(std::string(extension, 4), "TXT ");
    EXPECT_EQ(terminator, 2);
    EXPECT_EQ(tok_position(), 11);
}

// Typed line numbers turn into hundredths, so "12.5" is 1250 and "1.05" is 105. The cases reach
// from 0.01 to 999.99, and 1000 is refused.
TEST_F(AnswerReadersTest, LineNumbersReferencesAndRanges) {
    struct Number {
        const char *typed;
        int number;  // -1: refused
    } numbers[] = {{"12", 1200}, {"12.5", 1250}, {"1.05", 105}, {"999.99", 99999}, {"0.01", 1},
                   {"1000", -1}, {"x", -1}};
    for (const Number &c : numbers) {
        SCOPED_TRACE(c.typed);
        tok_set_text(c.typed);
        int number = -7;
        EXPECT_EQ(edit_line_number_parse(&number), c.number >= 0 ? 1 : 0);
        if (c.number >= 0) {
            EXPECT_EQ(number, c.number);
        }
    }

    three_lines();
    edit_buffer().current = 2;
    struct Range {
        const char *typed;
        int first, last;  // 0, 0: refused
    } ranges[] = {{"ALL", 1, 3}, {"all", 1, 3},  {"10/30", 1, 3}, {"10:25", 1, 2}, {"15/30", 2, 3},
                  {"B", 3, 3},   {"t/*", 1, 2},  {"20", 2, 2},    {"10/5", 0, 0},  {"15", 0, 0},
                  {"15/18", 0, 0}, {"5/8", 0, 0}, {"35/40", 0, 0}, {"5/40", 0, 0}, {"5/20", 1, 2}};
    for (const Range &c : ranges) {
        SCOPED_TRACE(c.typed);
        tok_set_text(c.typed);
        int first = -1, last = -1, r1 = 9, r2 = 9;
        int done = edit_range_parse(&first, &last, &r1, &r2);
        EXPECT_EQ(done, c.first ? 1 : 0);
        if (c.first) {
            EXPECT_EQ(first, c.first);
            EXPECT_EQ(last, c.last);
        }
    }
}

// Brackets and the second S are optional, but an opened bracket has to be closed. An end beyond
// the limit is cut back to it, as with 200, whereas a start beyond it, as with 133, is refused. A
// backslash with no end after it gives a single column.
TEST_F(AnswerReadersTest, ColumnRanges) {
    struct Case {
        const char *typed;
        int status_word;
        int first, last;  // 0: refused, position back at the start
    } cases[] = {
        {"S(3\\S7)", 0, 3, 7}, {"s3\\7", 0, 3, 7}, {"S3\\200", 0, 3, kEditColumnLimit},
        {"SALL", 0, 1, kEditColumnLimit}, {"S1\\", 0, 1, 1}, {"S5", 1, 5, 5},
        {"S5", 0, 0, 0}, {"S5\\2", 0, 0, 0}, {"S(3\\7", 0, 0, 0}, {"S0\\4", 0, 0, 0},
        {"S133\\140", 0, 0, 0}, {"X3\\4", 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        tok_set_text(c.typed);
        // "S5" depends on this status: with 1 it means column 5 alone, with 0 it is refused.
        set_last_status(c.status_word);
        int first = -1, last = -1;
        int done = edit_column_range_parse_s(&first, &last);
        EXPECT_EQ(done, c.first ? 1 : 0);
        if (c.first) {
            EXPECT_EQ(first, c.first);
            EXPECT_EQ(last, c.last);
        } else {
            // With the position back at 1, another reader can still try the same text from its
            // start.
            EXPECT_EQ(tok_position(), 1);
        }
    }
}

TEST_F(AnswerReadersTest, InsertionPoints) {
    three_lines();
    struct Case {
        const char *typed;
        int current;
        int index, first, free_count, step;
    } cases[] = {
        {"", 1, 1, 1001, 999, 1},    // after the current line, up to line 20
        {"", 3, 3, 3100, 497, 100},  // the current line is the last
        {"15", 1, 1, 1500, 500, 1},  // between lines 10 and 20
        {"5", 1, 0, 500, 500, 1},    // before the first line
        {"20", 1, 2, 2001, 999, 1},  // after a line that is not the last
        {"30", 1, 3, 3100, 497, 100},
        {"40.5", 1, 3, 4050, 497, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " from line " + std::to_string(c.current));
        edit_buffer().current = c.current;
        tok_set_text(c.typed);
        int index = -1, first = -1, free_count = -1, step = -1;
        ASSERT_EQ(edit_insert_point(&index, &first, &free_count, &step), 1);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(free_count, c.free_count);
        EXPECT_EQ(step, c.step);
    }
    edit_buffer_clear();
    tok_set_text("");
    int index = -1, first = -1, free_count = -1, step = -1;
    ASSERT_EQ(edit_insert_point(&index, &first, &free_count, &step), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(first, 100);
    EXPECT_EQ(free_count, kEditMaxLines);
}

TEST_F(AnswerReadersTest, NewLineTextIsTheRestOfTheAnswer) {
    tok_set_text("I 'first line' ");
    // These two calls move the position past the command letter and the blank; without them both
    // would become part of the line's text.
    tok_accept('I');
    tok_accept(' ');
    char text[133];
    int length = 0, number = 1000, first_line = 0;
    ASSERT_EQ(edit_line_text_read(&number, text, &length, &first_line), 1);
    EXPECT_EQ(std::string(text, size_t(length)), "'first line' ");
    EXPECT_TRUE(tok_at_end());
    // A longer answer is cut to 132 characters, which fits the 133 bytes of text.
    tok_set_text(std::string(200, 'w').c_str());
    ASSERT_EQ(edit_line_text_read(&number, text, &length, &first_line), 1);
    EXPECT_EQ(length, 132);
}

// With first_line at 1 the text comes from the ask_line hook instead of the token array, and 1250
// is shown as 12.5. The hook returns the length of its answer, 10 here.
TEST_F(AnswerReadersTest, FirstNewLineIsAskedForUnderItsNumber) {
    answer_hooks().ask_line = [](const char *, int, char *answer, int capacity) {
        std::snprintf(answer, size_t(capacity), "%s", "TYPED TEXT");
        return 10;
    };
    char text[133];
    int length = 0, number = 1250, first_line = 1;
    ASSERT_EQ(edit_line_text_read(&number, text, &length, &first_line), 1);
    // The hook is global; left in place, it would give this fixed answer to later tests.
    answer_hooks() = AnswerHooks();
    EXPECT_EQ(std::string(text, size_t(length)), "TYPED TEXT");
    EXPECT_EQ(lines(), std::vector<std::string>{" 12.5   "});
}

TEST_F(AnswerReadersTest, SortedNamesAndThePointListing) {
    point("b", 1);
    point("A", 2);
    point("ab", 3);
    int count = 0, pairs = 0, bytes = 0;
    var_rewind_all();
    var_names_sorted(1, &count, &pairs, &bytes);
    ASSERT_EQ(count, 3);
    std::vector<std::string> names;
    for (int k = 0; k < count; ++k) {
        // pairs holds two numbers for each name, its start in bytes and its length, counted from
        // 1. The pair of k = 1 therefore begins at element 3.
        int pair[2], first = 2 * k + 1, two = 2;
        maretr(&pairs, &first, &two, pair);
        // The string gets its full length first because maretr writes straight into its storage.
        std::string name(size_t(pair[1]), ' ');
        maretr(&bytes, &pair[0], &pair[1], &name[0]);
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "AB", "B"}));
    // Both arrays belong to the caller once the names are read, so they are freed here.
    mafree(&pairs);
    mafree(&bytes);

    int status = 0, length = 1, two = 2, three = 3;
    // Elements 1 and 3 alone get values and P[2] is left out of the listing: three single points,
    // two elements and a closing empty line make the six lines.
    var_decl_pnt_array("P", 1, 0, 3, &status);
    const double e1[3] = {1, 1, 1}, e3[3] = {3, 3, 3};
    int one = 1;
    modpaa("P", &length, &one, e1, &status);
    modpaa("P", &length, &three, e3, &status);
    (void)two;
    out_.clear();
    point_vars_list();
    std::vector<std::string> listed = lines();
    ASSERT_EQ(listed.size(), 6u) << out_.text();
    EXPECT_EQ(listed[0].find("Point A"), 0u) << listed[0];
    EXPECT_NE(listed[1].find("AB"), std::string::npos);
    EXPECT_NE(listed[2].find("B "), std::string::npos);
    EXPECT_NE(listed[3].find("P[1]"), std::string::npos) << listed[3];
    EXPECT_NE(listed[4].find("P[3]"), std::string::npos) << listed[4];
    EXPECT_EQ(listed[5], "");
}

// count starts at 5 so that the 0 must come from the call. Both handles remain 0, so there is no
// array to free.
TEST_F(AnswerReadersTest, EmptyPointListingIsOneEmptyLine) {
    int count = 5, pairs = 0, bytes = 0;
    var_names_sorted(1, &count, &pairs, &bytes);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(pairs, 0);
    EXPECT_EQ(bytes, 0);
    point_vars_list();
    EXPECT_EQ(lines(), std::vector<std::string>{""});
}

// The question for the part files' base name: an empty answer and a bad
// name ask again, "!" cancels, and without dialogue no question is put.
TEST_F(AnswerReadersTest, PartFileNameQuestion) {
    // Static storage lets the hook's lambda use these without a capture. They are assigned below
    // rather than initialised, so a repeated run in the same process starts afresh.
    static std::vector<std::string> answers;
    static int asked;
    answers = {"", "a//b", "plant", "!"};
    asked = 0;
    answer_hooks().ask_line = [](const char *, int, char *answer, int capacity) {
        // -1 tells the reader that no line is left, which the third call runs into.
        if (asked >= int(answers.size())) return -1;
        std::string a = answers[size_t(asked++)];
        std::snprintf(answer, size_t(capacity), "%s", a.c_str());
        return int(a.size());
    };
    char name[133];
    int length = 0;
    EXPECT_EQ(part_file_name_ask("Name:", 5, name, &length, "MOD "), 1);
    EXPECT_EQ(std::string(name, size_t(length)), "PLANT.MOD");
    // The empty answer and "a//b" each cost one question before "plant" is taken, which leaves "!"
    // for the next call.
    EXPECT_EQ(asked, 3);
    EXPECT_NE(out_.text().find("two separators"), std::string::npos) << out_.text();
    EXPECT_EQ(part_file_name_ask("Name:", 5, name, &length, "MOD "), 0);  // "!"
    EXPECT_EQ(part_file_name_ask("Name:", 5, name, &length, "MOD "), 0);  // no more lines
    answer_hooks() = AnswerHooks();

    // With prompts off the name is built from the process number, so process 4711 would get
    // 4711OV.MOD. The flag is global and is set back right after the call.
    kernel_flags().prompts_off = 1;
    EXPECT_EQ(part_file_name_ask("Name:", 5, name, &length, "MOD "), 1);
    kernel_flags().prompts_off = 0;
    EXPECT_EQ(std::string(name, size_t(length)), std::to_string(getpid()) + "OV.MOD");
}

}  // namespace
