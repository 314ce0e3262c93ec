// String services: caret references and tilde escapes, literal expansion
// under PATCH1740, trimming, cutting, searching, number tests, splitting and
// the accumulators of expressions.
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/messages/print_text.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/state/settings.h"
#include "cmdlang/tests/variables_fixture.h"

namespace {

// The variables are built so that a number can pick a string: N is 3 and M is 7, which lead to S3
// and S7, and A[2] is 5, which leads to S5. Changing one of these values changes the expected
// texts of the caret tests below.
class StringServicesTest : public VariablesTest {
protected:
    void SetUp() override {
        VariablesTest::SetUp();
        int st = 0;
        auto str = [&](const char *name, const char *text) {
            var_set_str_at_level(name, int(std::strlen(name)), 1, text, int(std::strlen(text)), &st);
            ASSERT_EQ(st, 0);
        };
        str("S3", "abc");
        str("S5", "five");
        str("S7", "seven");
        var_set_num_at_level("N", 1, 1, 3, &st);
        var_set_num_at_level("M", 1, 1, 7, &st);
        // The arguments after the name are its length, the level and the size, so A gets two
        // elements in level 1. The hst_ calls then address an element by an index that counts from
        // 1.
        var_decl_num_array("A", 1, 1, 2, &st);
        hst_set_num("A", 2, 5);
        var_decl_str_array("SA", 2, 1, 3, &st);
        hst_set_str("SA", 2, "two");
        hst_set_str("SA", 3, "three");
    }
    // Runs one of the two expanders on the same source. They differ only where a caret resolves to
    // nothing: the text form keeps that caret and the scanner form drops it.
    static std::string carets(const char *src, bool scanner = false) {
        char out[133];
        if (scanner) lex_expand_carets(out, src);
        else text_expand_carets(out, src);
        return out;
    }
};

TEST_F(StringServicesTest, CaretReferencesResolveThroughStringAndNumericVariables) {
    // Each row gives the source, the result of the text form and that of the scanner form. In
    // "^SM" no variable SM exists, so M is read as 7 and S7 gives "seven". In "^A[2]" the element
    // is 5, so S5 gives "five" and the bracket is copied after it. In "a^^3" the first caret has
    // no reference behind it, while the second one resolves to "abc".
    const struct {
        const char *source, *text, *scanner;
    } cases[] = {
        {"x^3y", "xabcy", "xabcy"},
        {"^S3", "abc", "abc"},
        {"^S[3]", "abc", "abc"},      // S with an index is S<index>
        {"^S[N]", "abc", "abc"},      // the index names a numeric variable
        {"^ 3!", "abc!", "abc!"},     // blanks after the caret
        {"^N", "abc", "abc"},         // a numeric variable selects S<value>
        {"^SM", "seven", "seven"},    // S dropped: M selects S7
        {"^SA[2]", "two", "two"},     // an element of a string array
        {"^SA[N]", "three", "three"},
        {"^SA", "^SA", "SA"},         // an array without index does not resolve
        {"^A[2]", "five[2]", "five[2]"},  // the index chose A's element; the bracket stays
        {"^N[9]", "abc[9]", "abc[9]"},    // the index was not used by the read
        {"^NOSUCH", "^NOSUCH", "NOSUCH"},
        {"^Q[1] ^", "^Q[1] ^", "Q[1] "},
        {"a^^3", "a^abc", "aabc"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(carets(c.source), c.text) << c.source;
        EXPECT_EQ(carets(c.source, true), c.scanner) << c.source;
    }
    // A reference that does not resolve is not an error and prints no message.
    EXPECT_TRUE(lines().empty());
}

TEST_F(StringServicesTest, ExpansionIsCutAt131CharactersAndReported) {
    const std::string long_text(120, 'x');
    // S3 now holds 120 characters, so the length of each expansion follows from the characters
    // around the reference: 11 + 120 = 131 still fits and returns 0, 14 + 120 = 134 is cut and
    // returns 1. The plain call tells of the cut by its return value alone.
    hst_set_str("S3", 0, long_text.c_str());
    char out[133];
    EXPECT_EQ(text_expand_carets(out, "^3"), 0);
    EXPECT_EQ(text_expand_carets(out, std::string(11, 'y').append("^3").c_str()), 0);  // exactly 131
    EXPECT_EQ(std::strlen(out), 131u);
    EXPECT_EQ(text_expand_carets(out, "12345678901234^3"), 1);
    EXPECT_EQ(std::strlen(out), 131u);
    EXPECT_TRUE(lines().empty());

    open_level("! ^3^3\n");
    // Two references make 240 characters. This variant cuts to the same 131 but also prints the
    // error and sets the error number to 3.
    text_expand_or_report(out, "^3^3");
    EXPECT_EQ(std::strlen(out), 131u);
    ASSERT_EQ(lines().size(), 1u);
    // A search backwards that may only match at position 0 is a test for the start of the line, so
    // whatever follows the message is left open.
    EXPECT_EQ(lines()[0].rfind("(E) command text too long, cut to 131 characters", 0), 0u) << lines()[0];
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(StringServicesTest, TildeEscapes) {
    // A tilde turns the next character into a control character: J is 74, and 74 - 64 = 10 is the
    // newline. Small letters give the same codes as capitals, so "~a" is 1. "~@" gives the zero
    // byte, which ends the text after "a". A tilde or a caret after the tilde stands for itself,
    // and a tilde at the end of the text stays.
    const struct {
        const char *source, *decoded;
    } cases[] = {
        {"a~Jb", "a\nb"}, {"~~", "~"}, {"~^", "^"}, {"end~", "end~"}, {"~[", "\x1b"}, {"a~@b", "a"}, {"~a", "\x01"},
    };
    char out[133];
    for (const auto &c : cases) {
        text_decode_tilde(out, c.source);
        EXPECT_STREQ(out, c.decoded) << c.source;
    }
    // Carets are expanded before tildes are decoded: "~^" keeps a caret
    // only where no reference resolves, and a resolved text meets the tilde.
    text_expand(out, "~^NOSUCH ^3 ~^3", 0);
    // After the carets the text is "~^NOSUCH abc ~abc"; decoding then turns "~^" into a caret and
    // "~a" into the code 1. The literal is written in two parts because "\x01bc" would be read as
    // one longer hexadecimal escape.
    EXPECT_STREQ(out, "^NOSUCH abc \x01" "bc");
}

TEST_F(StringServicesTest, DoubleQuotesOfLiteralsFollowPatch1740) {
    char out[133];
    vel_putenv("PATCH1740=NO");
    // The switch is kept between calls, so a value read by an earlier test would still count here.
    // Setting the environment takes effect only together with this call.
    text_expand_forget_switch();
    text_expand(out, "say \"hi\"", 1);
    EXPECT_STREQ(out, "say \"hi\"");
    // With 0 as the last argument the switch plays no part and double quotes become single ones,
    // even though PATCH1740 is NO.
    text_expand(out, "say \"hi\"", 0);
    EXPECT_STREQ(out, "say 'hi'");
    // The switch is read once: a later change is not seen...
    vel_putenv("PATCH1740=yes");
    text_expand(out, "\"", 1);
    EXPECT_STREQ(out, "\"");
    // ...until it is read afresh; any case of YES turns it on.
    text_expand_forget_switch();
    text_expand(out, "\"", 1);
    EXPECT_STREQ(out, "'");
    // The environment belongs to the whole process, so NO is put back and the kept value dropped
    // before the next check starts.
    vel_putenv("PATCH1740=NO");
    text_expand_forget_switch();

    // A text without quotes reads the switch as well, when it is asked for.
    text_expand(out, "plain", 1);
    EXPECT_STREQ(out, "plain");
    vel_putenv("PATCH1740=yes");
    // The quote stays although the environment says yes, because the call with "plain" had already
    // read and kept NO.
    text_expand(out, "\"", 1);
    EXPECT_STREQ(out, "\"");
    vel_putenv("PATCH1740=NO");
    text_expand_forget_switch();
}

TEST_F(StringServicesTest, PlainTextsComeOutAsTheyAreUpToTheLongestText) {
    char out[300];
    const std::string longest(131, 'w');
    for (const std::string &text : {std::string("x"), std::string(""), std::string("a b, c"), longest}) {
        text_expand(out, text.c_str(), 0);
        EXPECT_EQ(std::string(out), text);
    }
    // One character more is cut, as every longer text.
    const std::string longer(132, 'w');
    // The cut leaves the first 131 characters and adds no mark, unlike text_cut, which ends a
    // shortened text with " ...".
    text_expand(out, longer.c_str(), 0);
    EXPECT_EQ(std::string(out), longest);
}

TEST_F(StringServicesTest, TrimmingCuttingAndCopying) {
    char out[300];
    const struct {
        // Mode 1 drops leading blanks, 2 drops both ends and 3 drops trailing ones; mode 7 copies
        // the text unchanged. Tabs count as blanks, and the blank inside the text stays.
        int mode;
        const char *expected;
    } trims[] = {{1, "a b \t "}, {2, "a b"}, {3, "  \ta b"}, {7, "  \ta b \t "}};
    for (const auto &t : trims) {
        text_trim(t.mode, out, "  \ta b \t ");
        EXPECT_STREQ(out, t.expected) << t.mode;
    }
    std::strcpy(out, " \t ");
    text_skip_leading_blanks(out);
    EXPECT_STREQ(out, "");

    // The length goes in as that of the source and comes back as that of the result. With a size
    // of 133, a text of 131 passes unchanged, while 132 and 200 both come back as 132 characters
    // of which the last four are the mark.
    for (int n : {200, 132, 131}) {
        const std::string text(size_t(n), 'c');
        int length = n;
        text_cut(out, text.c_str(), &length, 133);
        EXPECT_EQ(length, n == 131 ? 131 : 132) << n;
        EXPECT_EQ(std::string(out).size(), size_t(length));
        EXPECT_EQ(std::string(out).substr(size_t(length) - 4) == " ...", n != 131) << n;
    }

    // Blanks go only outside the single quotes; inside them they stay, and the double quotes there
    // become single ones.
    text_strip(out, " a 'b \"c\" d' e ");
    EXPECT_STREQ(out, "a'b 'c' d'e");
    // With 1 the single quotes are dropped and the double quotes become single ones in the same
    // pass, so the new single quotes are not dropped in turn. With 0 the double quotes stay.
    EXPECT_EQ(text_copy_unquoted(out, "'a' \"b\"", 1), 1);
    EXPECT_STREQ(out, "a 'b'");
    EXPECT_EQ(text_copy_unquoted(out, "\"b\"", 0), 0);
    EXPECT_STREQ(out, "\"b\"");
    // Only the outer pair is removed; the quote in the middle belongs to the text.
    text_unquote(out, "'x'y'");
    EXPECT_STREQ(out, "x'y");
    text_quote(out, "q");
    EXPECT_STREQ(out, "'q'");
    text_remove_blanks(out, " a\tb\nc ");
    EXPECT_STREQ(out, "abc");
    text_remove_tabs_newlines(out, " a\tb\nc ");
    EXPECT_STREQ(out, " abc ");
    string_upper(out, "mixed 1a");
    EXPECT_STREQ(out, "MIXED 1A");

    const char *src = "one\ntwo";
    // The line is copied with its newline, and the returned pointer is where the next line begins.
    const char *next = text_copy_line(out, src);
    EXPECT_STREQ(out, "one\n");
    EXPECT_STREQ(next, "two");
    // The source has seven characters, so src + 8 is one past its zero byte.
    EXPECT_EQ(text_copy(out, src), src + 8);

    const struct {
        const char *path, *dir;
    } dirs[] = {{"c:\\a\\b.cmd", "c:\\a\\"}, {"x/y@z", "x/y@"}, {"plain", ""}};
    for (const auto &d : dirs) {
        // The separator stays at the end of the directory part, and an @ counts as one besides the
        // two slashes. A path without a separator gives an empty text.
        text_dir_part(out, d.path);
        EXPECT_STREQ(out, d.dir) << d.path;
    }
    // A path written wholly in capitals is turned to small letters, while one of mixed case keeps
    // its spelling. Blanks and tabs around it are dropped either way.
    text_normalize_path(out, "  \tDIR/FILE.CMD ");
    EXPECT_STREQ(out, "dir/file.cmd");
    text_normalize_path(out, "  Dir/File.CMD\t");
    EXPECT_STREQ(out, "Dir/File.CMD");

    // The substring is appended to what the target already holds. The two numbers are the first
    // and last position, counted from 1 and pulled into range: 0 to 2 adds "ab" and 5 to 99 adds
    // "ef". A last position below the first returns 1 and adds nothing.
    std::strcpy(out, ">");
    EXPECT_EQ(text_substring(out, "abcdef", 0, 2), 0);
    EXPECT_EQ(text_substring(out, "abcdef", 5, 99), 0);
    EXPECT_EQ(text_substring(out, "abcdef", 4, 3), 1);
    EXPECT_STREQ(out, ">abef");
}

TEST_F(StringServicesTest, SearchingAndNumberTests) {
    int position = -1;
    const struct {
        const char *text, *part;
        int position;
    } indexes[] = {{"ABCABC", "CA", 3}, {"ABC", "X", 0}, {"", "A", 0}, {"ABC", "", 0}};
    // Positions count from 1, which leaves 0 free to mean not found; an empty text or an empty
    // part gives 0 too.
    for (const auto &c : indexes) {
        text_index(&position, c.text, c.part);
        EXPECT_EQ(position, c.position) << c.text << " " << c.part;
    }

    // Blanks are ignored wherever they stand, so "1 2" passes. Otherwise a number is at most one
    // leading sign, at least one digit and at most one point; an exponent is not accepted.
    const struct {
        const char *text;
        int number;
    } numbers[] = {{" - 12.5", 1}, {"1 2", 1}, {"1-", 0}, {".", 0}, {"", 0}, {"+", 0},
                   {"+.5", 1}, {"--1", 0}, {"1.2.3", 0}, {"1e3", 0}};
    for (const auto &c : numbers) EXPECT_EQ(text_is_number(c.text), c.number) << "'" << c.text << "'";

    // The result is the count of characters, made negative when the text has a minus sign: "-12"
    // has three, so -3. Zero means the text is not a number.
    EXPECT_EQ(text_digits_length("12.5"), 4);
    EXPECT_EQ(text_digits_length("-12"), -3);
    EXPECT_EQ(text_digits_length("12a"), 0);
    EXPECT_EQ(text_digits_length("-"), 0);
    double value = 0;
    int status = -1;
    // Only the first four characters are read, so the letters behind "42.5" do no harm. In the
    // next call the length takes in the x, and the status becomes 1.
    text_to_number("42.5xyz", 4, &value, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, 42.5);
    text_to_number("4x", 2, &value, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(text_read_unsigned(&value, "7."), 1);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(text_read_unsigned(&value, "-7"), 0);

    EXPECT_EQ(text_is_value("3.5"), 1);
    EXPECT_EQ(text_is_value("n"), 1);  // a numeric variable
    EXPECT_EQ(text_is_value("a"), 1);  // a numeric array
    EXPECT_EQ(text_is_value("S3"), 0);

    EXPECT_EQ(text_starts_with(" \tDraw x", "DRAW", 1), 1);
    EXPECT_EQ(text_starts_with("Draw", "DRAW", 0), 0);
    EXPECT_EQ(text_equal_ignoring_blanks(" e n d \n", "END"), 1);
    EXPECT_EQ(text_equal_ignoring_blanks("end x", "END"), 0);
    EXPECT_EQ(text_equal_ignoring_blanks("en", "END"), 0);
    EXPECT_EQ(text_is_blank(" \t\n"), 1);
    EXPECT_EQ(text_is_blank(" x"), 0);

    char word[16];
    std::strcpy(word, "V2A");
    // The word is shortened in place and must therefore be a writable array. V2A loses its suffix,
    // while BA and a lone a are turned down.
    EXPECT_EQ(text_strip_a_suffix(word), 1);
    EXPECT_STREQ(word, "V2");
    std::strcpy(word, "BA");
    EXPECT_EQ(text_strip_a_suffix(word), 0);
    std::strcpy(word, "a");
    EXPECT_EQ(text_strip_a_suffix(word), 0);

    char name[133];
    int index = -1;
    // A bare number is short for a point variable, so 12 becomes P12 with index 0, which stands
    // for no index. A name with a bracket is split into the array name and its index.
    text_point_ref(name, &index, "12");
    EXPECT_STREQ(name, "P12");
    EXPECT_EQ(index, 0);
    text_point_ref(name, &index, "PA[3]");
    EXPECT_STREQ(name, "PA");
    EXPECT_EQ(index, 3);
}

TEST_F(StringServicesTest, SplittingIntoItemsTokensAndLines) {
    char line[64] = " a b ,c,, d";
    char item[64];
    std::vector<std::string> items;
    for (int i = 0; i < 4; ++i) {
        // Each call takes the text up to the next comma off the front of line, which is changed in
        // place. Blanks are dropped even inside an item, and two commas in a row give an empty
        // one.
        text_take_item(item, line);
        items.push_back(item);
    }
    EXPECT_EQ(items, (std::vector<std::string>{"ab", "c", "", "d"}));
    EXPECT_STREQ(line, "");

    char text[] = "a,'b,c',d";
    std::vector<std::string> tokens;
    // The text is passed on the first call only; nullptr goes on from a position kept between
    // calls, so two splittings cannot be interleaved. A separator inside quotes does not split,
    // and the array is written to.
    for (char *t = text_token(text, ","); t; t = text_token(nullptr, ",")) tokens.push_back(t);
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "'b,c'", "d"}));
    char doubled[] = "x;;y";
    EXPECT_STREQ(text_token(doubled, ";"), "x");
    // Unlike strtok, an empty token between two separators is handed out and not skipped.
    EXPECT_STREQ(text_token(nullptr, ";"), "");
    EXPECT_STREQ(text_token(nullptr, ";"), "y");
    EXPECT_EQ(text_token(nullptr, ";"), nullptr);

    int count = 0, lengths[2] = {0, 0};
    // The count covers all three lines even though the array has room for two lengths. A length
    // includes the byte that ends the line, so "ab" and its newline make 3.
    text_line_lengths("ab\ncde\nf", &count, lengths, 2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(lengths[0], 3);
    EXPECT_EQ(lengths[1], 4);
    int last[3];
    text_line_lengths("ab\ncde\nf", &count, last, 3);
    EXPECT_EQ(last[2], 2);  // "f" and the zero byte
}

TEST_F(StringServicesTest, AccumulatorsOfExpressions) {
    char out[300];
    strbuf_set("abcdef");
    // The numbers are the first and last position in the text given to strbuf_set: 2 to 3 adds
    // "bc" and 6 to 6 adds "f". Taking the result empties the accumulator, so the second take is
    // empty.
    strbuf_append_formatted(2, 3);
    strbuf_append_formatted(6, 6);
    strbuf_append_formatted(9, 1);  // nothing
    strbuf_take(out);
    EXPECT_STREQ(out, "bcf");
    strbuf_take(out);
    EXPECT_STREQ(out, "");
    strbuf_set(std::string(300, 'z').c_str());
    // Twice 300 characters are offered, but the accumulator holds no more than 255 and drops the
    // rest.
    strbuf_append_formatted(1, 300);
    strbuf_append_formatted(1, 300);
    strbuf_take(out);
    EXPECT_EQ(std::strlen(out), 255u);

    double value = 1;
    minmax_add(-2);
    minmax_add(5);
    minmax_add(1);
    expr_max_take(&value);
    EXPECT_EQ(value, 5);
    // Had the earlier values survived the take, the minimum would be -2 and not 4.
    minmax_add(4);  // taking reset the gatherer
    expr_min_take(&value);
    EXPECT_EQ(value, 4);

    char name[20];
    numbered_v_name(name, 12);
    EXPECT_STREQ(name, "V12");
    numbered_s_name(name, 3);
    EXPECT_STREQ(name, "S3");
    numbered_p_name(name, 0);
    EXPECT_STREQ(name, "P0");
}

}  // namespace
