// Variable files: the bytes the writer gives for every kind against a
// hand-built image, the reading of that image in both byte orders, the
// placement of records in blocks, damaged files refused without reading
// past their end, the older float layout, lookups, single updates and the
// selection rules.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cmdlang/io/var_file.h"
#include "cmdlang/io/var_statements.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/state/variable_state.h"
#include "cmdlang/tests/variables_fixture.h"

namespace {

// A file image built word by word, in this machine's order or swapped.
class Image {
public:
    // With swapped set, word, real and the header words are stored with their bytes reversed, so
    // one builder gives both the native image and the one from a machine of the other order.
    explicit Image(bool swapped) : swapped_(swapped) {}
    // Starts a block; the header is filled by end_block.
    void begin_block(int kind) {
        // The zero fill matters beyond tidiness: chars writes only the characters and skips the
        // rest of the field, and the unused tail of a block is compared byte for byte with what
        // the writer produces.
        block_.assign(kVarBlockWords * 4, 0);
        kind_ = kind;
        // The first block carries the file mark before kind, used and more, so its records begin
        // at word 4; later blocks have no mark and begin at word 3.
        next_ = first_ ? 4 : 3;
    }
    void word(int32_t w) { put(next_++, &w, 4); }
    // All eight bytes are reversed together, which also exchanges the two words of the double.
    // Swapping each word on its own would give a different layout.
    void real(double d) {
        unsigned char b[8];
        std::memcpy(b, &d, 8);
        if (swapped_) reverse(b, 8);
        std::memcpy(&block_[size_t(next_) * 4], b, 8);
        next_ += 2;
    }
    // A field of one word a character: the characters first, zeros after.
    void chars(const std::string &s) {
        std::memcpy(&block_[size_t(next_) * 4], s.data(), s.size());
        next_ += int(s.size());
    }
    // The header can only be filled here, since used is known once the records are in. It is the
    // index of the next free word, so it counts the header words too. Passing a value for used
    // forges a count that disagrees with the records.
    void end_block(int more, int used = -1) {
        const int head = first_ ? 1 : 0;
        if (first_) header(0, kVarFileMark);
        header(head, kind_);
        header(head + 1, used < 0 ? next_ : used);
        header(head + 2, more);
        bytes_.insert(bytes_.end(), block_.begin(), block_.end());
        // Cleared only after the header is written, because head above and the start word chosen
        // by the next begin_block both depend on it.
        first_ = false;
    }
    std::vector<unsigned char> &bytes() { return bytes_; }

private:
    static void reverse(unsigned char *b, int n) {
        for (int i = 0; i < n / 2; ++i) std::swap(b[i], b[n - 1 - i]);
    }
    void put(int at, const void *p, int n) {
        unsigned char b[4];
        std::memcpy(b, p, size_t(n));
        if (swapped_) reverse(b, 4);
        std::memcpy(&block_[size_t(at) * 4], b, 4);
    }
    // Writes at a fixed word and leaves next_ alone, so filling the header does not disturb the
    // count of used words.
    void header(int at, int32_t w) { put(at, &w, 4); }

    bool swapped_;
    bool first_ = true;
    // next_ is counted in words from the start of the current block, not in bytes or from the
    // start of the file.
    int kind_ = 0, next_ = 0;
    std::vector<unsigned char> block_, bytes_;
};

// One variable of every kind: V1, A[1..2], S1, T[1], P1, Q[1].
Image every_kind(bool swapped) {
    Image m(swapped);
    m.begin_block(1);
    m.word(2); m.chars("V1"); m.real(1.5);
    m.end_block(1);
    m.begin_block(4);
    m.word(1); m.chars("A"); m.word(1); m.real(-2.25);
    m.word(1); m.chars("A"); m.word(2); m.real(1e10);
    m.end_block(1);
    m.begin_block(2);
    m.word(2); m.chars("S1"); m.word(5); m.chars("hello");
    m.end_block(1);
    m.begin_block(5);
    // An empty text still has its length word, here 0, and no character words after it.
    m.word(1); m.chars("T"); m.word(1); m.word(0); m.chars("");
    m.end_block(1);
    m.begin_block(3);
    m.word(2); m.chars("P1"); m.real(1); m.real(2); m.real(3);
    m.end_block(1);
    m.begin_block(6);
    m.word(1); m.chars("Q"); m.word(1); m.real(-1); m.real(0.5); m.real(7);
    m.end_block(0);
    return m;
}

// Each test gets its own temporary folder and starts with an empty selection and a zero global
// status, because both of these live outside the fixture and would otherwise carry over from the
// test before.
class VarFileTest : public VariablesTest {
protected:
    void SetUp() override {
        VariablesTest::SetUp();
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/velko-varfile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        var_select_clear();
        kernel_flags().global_status = 0;
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + dir_ + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        VariablesTest::TearDown();
    }
    std::string path(const std::string &name) { return dir_ + "/" + name; }

    // A load fills only variables that exist, so tests that expect every value back call this
    // first. The start values differ from those in the image, except for T[1], whose text is empty
    // there as well.
    void declare_every_kind() {
        int s = 0;
        var_set_num_at_level("V1", 2, 1, 0, &s);
        var_decl_num_array("A", 1, 1, 2, &s);
        var_set_str_at_level("S1", 2, 1, "", 0, &s);
        var_decl_str_array("T", 1, 1, 1, &s);
        var_set_pnt_at_level("P1", 2, 1, kZero, &s);
        var_decl_pnt_array("Q", 1, 1, 1, &s);
    }
    void write_file(const std::string &name, const std::vector<unsigned char> &bytes) {
        // The stream is a temporary that is destroyed at the end of the statement, so the bytes
        // are flushed and the file closed before a test loads it. Writing to a name again replaces
        // the old contents.
        std::ofstream(path(name), std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()),
                                                           std::streamsize(bytes.size()));
    }
    std::vector<unsigned char> read_bytes(const std::string &name) {
        std::ifstream in(path(name), std::ios::binary);
        // A file that cannot be opened also yields an empty vector, so callers check the size
        // before they copy words out.
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }
    // Writes the store's variables (all) into the file.
    void save_all(const std::string &name, int all = 1) {
        int unit = 0, status = 0;
        mf_open_host_path(path(name).c_str(), 1, &unit, &status);
        ASSERT_EQ(status, 0);
        var_file_write(&unit, all, 0);
    }
    // Reads the file with the flags; the unit is closed afterwards.
    void load(const std::string &name, int all = 1, int level_copy = 0, int collect = 0) {
        int unit = 0, status = 0;
        mf_open_host_path(path(name).c_str(), 0, &unit, &status);
        ASSERT_EQ(status, 0);
        // The bare name goes in separately from the opened path; it is the name the damaged-file
        // test looks for in the error message.
        var_file_read(&unit, name.c_str(), int(name.size()), all, level_copy, collect);
        mf_close(unit, &status);
    }
    double num(const char *name, int index = 0) {
        // A value no test stores, so a failed lookup cannot pass for a real result.
        double v = -99;
        EXPECT_EQ(hst_get_num(name, index, &v), 0) << name;
        return v;
    }
    std::string str(const char *name, int index = 0) {
        char t[140] = {};
        EXPECT_EQ(hst_get_str(name, index, t), 0) << name;
        return t;
    }
    void expect_point(const char *name, int index, double x, double y, double z) {
        double p[3] = {0, 0, 0};
        ASSERT_EQ(hst_get_pnt(name, index, p), 0) << name;
        EXPECT_EQ(p[0], x);
        EXPECT_EQ(p[1], y);
        EXPECT_EQ(p[2], z);
    }
    void expect_every_kind() {
        EXPECT_EQ(num("V1"), 1.5);
        EXPECT_EQ(num("A", 1), -2.25);
        EXPECT_EQ(num("A", 2), 1e10);
        EXPECT_EQ(str("S1"), "hello");
        EXPECT_EQ(str("T", 1), "");
        expect_point("P1", 0, 1, 2, 3);
        expect_point("Q", 1, -1, 0.5, 7);
    }

    static constexpr double kZero[3] = {0, 0, 0};
    std::string dir_;
};

// The mark is spelled out as a number instead of taken from kVarFileMark, so a change of that
// constant, which would make existing files unreadable, shows up here.
TEST_F(VarFileTest, OneNumberGivesTheWordsOfOneBlock) {
    int s = 0;
    var_set_num_at_level("V1", 2, 1, 1.5, &s);
    save_all("one.var");
    const std::vector<unsigned char> bytes = read_bytes("one.var");
    ASSERT_EQ(bytes.size(), 1024u);
    int32_t w[9];
    std::memcpy(w, bytes.data(), sizeof w);
    EXPECT_EQ(w[0], 250392);
    EXPECT_EQ(w[1], 1);  // kind: numeric
    EXPECT_EQ(w[2], 9);  // used: header 4 + L 1 + name 2 + double 2
    EXPECT_EQ(w[3], 0);  // no further block
    EXPECT_EQ(w[4], 2);
    // Two characters occupy two words: the letters fill the first two bytes and the other six are
    // zero. The double therefore starts at word 7.
    EXPECT_EQ(std::memcmp(&w[5], "V1\0\0\0\0\0\0", 8), 0);
    double d = 0;
    std::memcpy(&d, &w[7], 8);
    EXPECT_EQ(d, 1.5);
}

TEST_F(VarFileTest, EveryKindWritesTheHandBuiltImage) {
    declare_every_kind();
    hst_set_num("V1", 0, 1.5);
    hst_set_num("A", 1, -2.25);
    hst_set_num("A", 2, 1e10);
    hst_set_str("S1", 0, "hello");
    const double p1[3] = {1, 2, 3}, q1[3] = {-1, 0.5, 7};
    hst_set_pnt("P1", 0, p1);
    hst_set_pnt("Q", 1, q1);
    save_all("all.var");
    // The comparison covers padding, block order and the chain of more words, not just the values.
    EXPECT_EQ(read_bytes("all.var"), every_kind(false).bytes());
}

TEST_F(VarFileTest, EveryKindReadsInBothByteOrders) {
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "swapped" : "native");
        // Without the reset, the second pass would find the values the first one loaded and would
        // succeed even if the swapped image were not read.
        cmdlang_variables_reset();
        declare_every_kind();
        write_file("in.var", every_kind(swapped).bytes());
        load("in.var");
        EXPECT_EQ(get_iferr(), 0);
        expect_every_kind();
    }
}

// The image holds six variables but only two are declared; the records of the others are passed
// over without creating anything.
TEST_F(VarFileTest, PlainLoadChangesOnlyExistingVariables) {
    int s = 0;
    var_set_num_at_level("V1", 2, 1, 0, &s);
    var_set_pnt_at_level("P1", 2, 1, kZero, &s);  // declared, undefined
    write_file("in.var", every_kind(false).bytes());
    load("in.var");
    EXPECT_EQ(num("V1"), 1.5);
    expect_point("P1", 0, 1, 2, 3);
    EXPECT_EQ(var_type_of("S1"), kVarNone);
    EXPECT_EQ(var_type_of("A"), kVarNone);
}

TEST_F(VarFileTest, RecordsStayInsideTheirBlock) {
    // 60 numbers of 5 and 6 words: a block of kind 1 takes records while
    // the next free word plus 19 stays below 256, i.e. up to word 236.
    int s = 0;
    for (int n = 1; n <= 60; ++n) {
        const std::string name = "V" + std::to_string(n);
        var_set_num_at_level(name.c_str(), int(name.size()), 1, n * 0.5, &s);
    }
    save_all("many.var");
    const std::vector<unsigned char> bytes = read_bytes("many.var");
    // Two blocks of 256 words, 1024 bytes each. The second header has no mark, so its more word is
    // at index 2 where the first block has it at index 3.
    ASSERT_EQ(bytes.size(), 2048u);
    int32_t first[4], second[3];
    std::memcpy(first, bytes.data(), sizeof first);
    std::memcpy(second, bytes.data() + 1024, sizeof second);
    EXPECT_EQ(first[3], 1);
    EXPECT_GE(first[2], 237);      // another record would have fitted below
    EXPECT_LE(first[2], 236 + 6);  // the last one began at word 236 at most
    EXPECT_EQ(second[0], 1);
    EXPECT_EQ(second[2], 0);
    // Used words less the header are the record words of each block. V1 to V9 take 5 words, V10 to
    // V60 take 6, 351 in all. Written in number order, the first block would end at word 241 and
    // the second at 117: 237 + 114 = 351.
    EXPECT_EQ((first[2] - 4) + (second[1] - 3), 9 * 5 + 51 * 6);
    // Zeroing the variables first makes sure the values checked below come from the file.
    for (int n = 1; n <= 60; ++n) {
        const std::string name = "V" + std::to_string(n);
        hst_set_num(name.c_str(), 0, 0);
    }
    load("many.var");
    EXPECT_EQ(num("V1"), 0.5);
    EXPECT_EQ(num("V60"), 30);
}

TEST_F(VarFileTest, DamagedFilesAreRefused) {
    struct Case {
        const char *what;
        std::vector<unsigned char> bytes;
    };
    // The fill functions capture nothing, so they convert to plain function pointers; each builds
    // a native image with one thing wrong.
    auto image = [](void (*fill)(Image &)) {
        Image m(false);
        fill(m);
        return m.bytes();
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"short first block", std::vector<unsigned char>(1000, 0)},
        {"unknown mark", std::vector<unsigned char>(1024, 7)},
        {"more blocks promised", image([](Image &m) {
             m.begin_block(1);
             m.word(2); m.chars("V1"); m.real(1.5);
             m.end_block(1);
         })},
        {"name past the used words", image([](Image &m) {
             m.begin_block(1);
             m.word(2); m.chars("V1"); m.real(1.5);
             // The record needs words 4 to 8, so used should be 9; with 8 the double in words 7
             // and 8 is cut in half.
             m.end_block(0, 8);
         })},
        {"name longer than 16", image([](Image &m) {
             m.begin_block(1);
             m.word(200); m.chars("V1"); m.real(1.5);
             m.end_block(0, 9);
         })},
        {"used past the block", image([](Image &m) {
             m.begin_block(1);
             m.word(2); m.chars("V1"); m.real(1.5);
             m.end_block(0, 300);
         })},
        {"text longer than 132", image([](Image &m) {
             m.begin_block(2);
             m.word(2); m.chars("S1"); m.word(5000); m.chars("abc");
             m.end_block(0);
         })},
        {"element index 0", image([](Image &m) {
             m.begin_block(4);
             m.word(1); m.chars("A"); m.word(0); m.real(1);
             m.end_block(0);
         })},
        {"kind 9", image([](Image &m) {
             m.begin_block(9);
             m.word(2); m.chars("V1"); m.real(1.5);
             m.end_block(0);
         })},
    };
    // No variable is declared here, so the refusal has to come from the file's contents alone. The
    // error state and output are cleared for each case, as an earlier failure would otherwise
    // satisfy the checks.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        set_iferr_state(0);
        out_.clear();
        write_file("bad.var", c.bytes);
        load("bad.var");
        EXPECT_EQ(get_iferr(), 3);
        const std::vector<std::string> got = lines();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].rfind("(E) ", 0), 0u);
        EXPECT_NE(got[0].find("bad.var"), std::string::npos);
    }
}

TEST_F(VarFileTest, OlderFloatLayoutLoadsNumberedSlots) {
    // Mark 30183: X, Y, Z and V1..V100 as one-word floats from word 2.
    std::vector<int32_t> words(256, 0);
    words[0] = kVarLegacyFloatMark;
    // Slots 1 to 3 are X, Y and Z, so Vn is slot n + 3: V1 reads 4.5 and V100 reads 103.5. Halves
    // are exact in a float, which allows comparing for equality after widening to double.
    for (int slot = 1; slot <= 103; ++slot) {
        const float f = float(slot) + 0.5f;
        std::memcpy(&words[size_t(1 + slot)], &f, 4);
    }
    std::vector<unsigned char> bytes(words.size() * 4);
    std::memcpy(bytes.data(), words.data(), bytes.size());
    write_file("old.var", bytes);
    int s = 0;
    var_set_num_at_level("X", 1, 1, 0, &s);
    var_set_num_at_level("V1", 2, 1, 0, &s);
    var_set_num_at_level("V100", 4, 1, 0, &s);
    load("old.var");
    EXPECT_EQ(get_iferr(), 0);
    EXPECT_EQ(num("X"), 1.5);
    EXPECT_EQ(num("V1"), 4.5);
    EXPECT_EQ(num("V100"), 103.5);
}

TEST_F(VarFileTest, LookupFindsElementsAndPointsByName) {
    write_file("in.var", every_kind(true).bytes());
    int unit = 0, status = 0;
    mf_open_host_path(path("in.var").c_str(), 0, &unit, &status);
    double v = 0, p[3] = {0, 0, 0};
    // The swapped image checks that lookups handle byte order too, and the lower-case name that
    // case is ignored. The unit stays open across lookups, so it is rewound before each further
    // search.
    var_file_find_num(&unit, "a[2]", 4, &v);
    EXPECT_EQ(kernel_flags().global_status, 0);
    EXPECT_EQ(v, 1e10);
    mf_rewind(&unit, &status);
    var_file_find_pnt(&unit, "Q[1]", 4, p);
    EXPECT_EQ(kernel_flags().global_status, 0);
    EXPECT_EQ(p[2], 7);
    mf_rewind(&unit, &status);
    var_file_find_num(&unit, "A", 1, &v);  // the plain name is not an element
    EXPECT_NE(kernel_flags().global_status, 0);
    mf_close(unit, &status);
}

TEST_F(VarFileTest, StoringOneVariableKeepsTheOthers) {
    write_file("in.var", every_kind(false).bytes());
    int s = 0;
    var_set_num_at_level("V1", 2, 1, 42, &s);  // the program's own V1 stays
    const std::string f = path("in.var");
    var_file_put_num(0, 0, f.c_str(), int(f.size()), "NEW", 3, 0, 8.5);
    EXPECT_EQ(kernel_flags().global_status, 0);
    // The new text is shorter than "hello", so the record changes size and the variables around it
    // must still come through intact.
    var_file_put_str(0, 0, f.c_str(), int(f.size()), "S1", 2, 0, "bye", 3);
    EXPECT_EQ(num("V1"), 42);
    EXPECT_EQ(var_type_of("NEW"), kVarNone);
    // This sets V1 back to 0, so the 1.5 found after the load is the file's value and not the 42
    // held by the program.
    declare_every_kind();
    var_set_num_at_level("NEW", 3, 1, 0, &s);
    load("in.var");
    EXPECT_EQ(num("NEW"), 8.5);
    EXPECT_EQ(num("V1"), 1.5);
    EXPECT_EQ(str("S1"), "bye");
    EXPECT_EQ(num("A", 2), 1e10);
    expect_point("Q", 1, -1, 0.5, 7);
}

// Storing one variable needs an existing file; the failure shows both in the global status and in
// the error state.
TEST_F(VarFileTest, StoringIntoAMissingFileFails) {
    const std::string f = path("none.var");
    var_file_put_num(0, 0, f.c_str(), int(f.size()), "X", 1, 0, 1);
    EXPECT_EQ(kernel_flags().global_status, 1);
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(VarFileTest, SelectionRules) {
    int status = 0;
    var_select_add(0, 0, "a", 1, &status);
    var_select_add(1, 3, "b", 1, &status);
    // Matches V12 in either case but compares the whole name and number, so V11, S12 and V12X stay
    // out. An element entry such as B[3] likewise selects neither B nor its other elements.
    var_select_numbered(1, 12);
    struct Case {
        const char *name;
        int selected;
    } cases[] = {{"A", 1}, {"B[3]", 1}, {"B", 0}, {"B[2]", 0}, {"A[3]", 0}, {"V12", 1}, {"v12", 1}, {"V11", 0},
                 {"S12", 0}, {"V12X", 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(var_is_selected(c.name, int(std::strlen(c.name)), c.name, int(std::strlen(c.name))), c.selected)
            << c.name;
    }
    // The list takes at most 2000 entries.
    var_select_clear();
    // Every entry has a different index, so the limit is reached by 2000 distinct entries and not
    // by repeats.
    for (int i = 0; i < 2000; ++i) var_select_add(1, i, "N", 1, &status);
    EXPECT_EQ(status, 0);
    var_select_add(0, 0, "LAST", 4, &status);
    EXPECT_EQ(status, 1);
}

TEST_F(VarFileTest, WritingNothingSelectedGivesAnEmptyFileThatIsRefused) {
    int s = 0;
    var_set_num_at_level("V1", 2, 1, 1, &s);
    // SetUp cleared the selection and all is 0, so nothing qualifies and not even a header block
    // is written; loading then fails like the empty file among the damaged ones.
    save_all("none.var", 0);
    EXPECT_TRUE(read_bytes("none.var").empty());
    load("none.var");
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(VarFileTest, WholeRetrieveShowsAndMarksThePointVariables) {
    // Static so that the lambda can count without a capture, and set to 0 on entry because the
    // value outlives a single run of the test.
    static int marks;
    marks = 0;
    declare_every_kind();
    write_file("in.var", every_kind(false).bytes());
    var_file_hooks().mark_point_variables = [] { ++marks; };
    stmt_var_load_file(path("in.var").c_str());
    stmt_var_add_num("V1", 0, 0);
    stmt_var_run_list();  // a list: no marks
    EXPECT_EQ(num("V1"), 1.5);
    EXPECT_EQ(marks, 0);
    EXPECT_EQ(point_variables_shown(), 0);
    stmt_var_load_file(path("in.var").c_str());
    stmt_var_run_all();
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(point_variables_shown(), 1);
    // With no display the load still works and the display is switched on.
    var_file_hooks() = VarFileHooks{};
    // The run before left the display on, so it is switched off to show that this load turns it on
    // by itself with no hook set.
    set_point_variables_shown(0);
    stmt_var_load_file(path("in.var").c_str());
    stmt_var_run_all();
    EXPECT_EQ(point_variables_shown(), 1);
    EXPECT_EQ(get_iferr(), 0);
    expect_every_kind();
}

}  // namespace
