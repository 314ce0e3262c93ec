// Damaged plot and model files: small plots of both forms and both byte
// orders and a model file written by SAVE, cut at every length and with
// single words set to hostile values. Every reading must end within a bound,
// read nothing outside the file (the sanitizer build checks that), and
// either succeed quietly or fail with an "(E) " line and the IF-error flag.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "commands/files/file_params.h"
#include "commands/files/plot_etch.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/model_files/item_list_file.h"
#include "model/model_files/model_file_format.h"
#include "model/index/name_index.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/tests/model_file_fixture.h"
#include "plot_words.h"
#include "model/testing/model_testing.h"

namespace {

// Ends the program when one case runs longer than the bound, naming the
// case: a reader that loops on a damaged file fails instead of hanging. The
// cases only count up; the watcher looks a few times a second.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds bound) : bound_(bound), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void start(const std::string &what) {
        std::lock_guard<std::mutex> lock(mutex_);
        what_ = what;
        ++serial_;
    }

private:
    void watch() {
        using Clock = std::chrono::steady_clock;
        std::unique_lock<std::mutex> lock(mutex_);
        unsigned long seen = serial_;
        Clock::time_point since = Clock::now();
        while (!done_) {
            wake_.wait_for(lock, std::chrono::milliseconds(250));
            if (serial_ != seen) {
                seen = serial_;
                since = Clock::now();
            } else if (!done_ && Clock::now() - since > bound_) {
                std::fprintf(stderr, "no end within %d s: %s\n", int(bound_.count()), what_.c_str());
                std::_Exit(1);
            }
        }
    }

    std::chrono::seconds bound_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_;
    unsigned long serial_ = 0;
    bool done_ = false;
    std::thread thread_;  // last: starts once the members above exist
};

// Values a damaged word is set to: none, all ones, the extremes, counts far
// beyond any file, and a number just past the dash and fill tables.
const int32_t kHostile[] = {0, -1, INT32_MAX, INT32_MIN, 0x00ffffff, 0x10000, 300};

struct Variant {
    std::string what;
    std::vector<unsigned char> bytes;
};

// Calls use with every cut of good (lengths 0, step, 2 step ...) and with
// words set to hostile values, stored in the file's byte order: every
// (word, value) pair, or every value_step-th of them in word order (each
// word still gets some of the values, each value lands on many words).
void for_each_variant(const std::string &name, const std::vector<unsigned char> &good, bool swapped, size_t step,
                      size_t value_step, const std::function<void(const Variant &)> &use) {
    for (size_t length = 0; length < good.size(); length += step)
        use({name + " cut at " + std::to_string(length),
             std::vector<unsigned char>(good.begin(), good.begin() + std::ptrdiff_t(length))});
    size_t pair = 0;
    for (size_t at = 0; at + 4 <= good.size(); at += 4) {
        for (int32_t value : kHostile) {
            if (pair++ % value_step) continue;
            Variant v{name + " word " + std::to_string(at / 4) + " set to " + std::to_string(value), good};
            const int32_t stored = swapped ? swap_word(value) : value;
            std::memcpy(&v.bytes[at], &stored, 4);
            use(v);
        }
    }
}

std::vector<unsigned char> bytes_of(const std::vector<int32_t> &words, bool swapped) {
    std::vector<unsigned char> bytes(words.size() * 4);
    for (size_t k = 0; k < words.size(); ++k) {
        const int32_t w = swapped ? swap_word(words[k]) : words[k];
        std::memcpy(&bytes[4 * k], &w, 4);
    }
    return bytes;
}

std::vector<unsigned char> swapped_words(std::vector<unsigned char> bytes) {
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        std::swap(bytes[at], bytes[at + 3]);
        std::swap(bytes[at + 1], bytes[at + 2]);
    }
    return bytes;
}

int32_t text_word(const char four[4]) {
    int32_t w;
    std::memcpy(&w, four, 4);
    return w;
}

// A record plot with one record of every kind: header, units, fragment,
// both dash forms, the skipped record, a joined series, a text, a circle,
// an arc, both polygon forms with a hatch block, an attribute text, and a
// second plot merged behind the first end record.
std::vector<int32_t> every_record_plot() {
    int colour = 3, zero = 0, pen = 0;
    forpen(&pen, &colour, &zero, &zero);
    const auto r = real_word;
    std::vector<int32_t> w = {-50, r(100), r(50), r(0), r(0)};
    w.insert(w.end(), {-5, int32_t(('M' << 24) | ('M' << 16) | 0x2020), -11, 3});
    w.insert(w.end(), {-2, 5, r(1), r(-0.5f), r(2), r(-0.5f)});
    w.insert(w.end(), {-10, 6, r(1), r(-1), r(1), r(-1), r(1), r(-1)});
    w.insert(w.end(), {-6, 1, 2, 3, 4});
    w.insert(w.end(), {0, r(0), r(0), pen, r(10), r(0), pen, r(10), r(10)});
    w.insert(w.end(), {-1, 5, pen, r(2), r(3), r(0), text_word("HELL"), text_word("O\0\0\0")});
    w.insert(w.end(), {-7, pen, r(20), r(20), r(5)});
    w.insert(w.end(), {-8, pen, r(30), r(30), r(5), r(35), r(30), r(1.5f)});
    w.insert(w.end(), {-9, 2 * 256 + 3, pen, pen});
    for (int k = 0; k < 10; ++k) w.push_back(r(float(k)));
    w.insert(w.end(), {r(0), r(0), r(4), r(0), r(0), r(4)});
    w.insert(w.end(), {-12, 4, 0, pen, pen, r(0), r(0), r(4), r(0), r(4), r(4), r(0), r(4)});
    w.insert(w.end(), {-13, 4, 1, 0, 0, 0, text_word("ABCD")});
    w.insert(w.end(), {-4, -3, r(10), r(10), r(0), r(0), 0, r(1), r(1), pen, r(2), r(2), -4});
    return w;
}

class DamagedFiles : public ModelFileTest {
protected:
    void SetUp() override {
        ModelFileTest::SetUp();
        file_params_reset();
        // The statements lower-case file names: a folder named in lower case
        // spares every reading the resolver's search by case.
        for (int k = 0; k < 100 && lower_folder_.empty(); ++k) {
            const std::string folder =
                velko::temp_folder() + "/velko-damaged-" + std::to_string(getpid()) + "-" + std::to_string(k);
            if (mkdir(folder.c_str(), 0700) == 0) lower_folder_ = folder;
        }
        ASSERT_FALSE(lower_folder_.empty());
    }
    void TearDown() override {
        for (const char *name : {"damaged.plo", "damaged.mod"}) unlink((lower_folder_ + "/" + name).c_str());
        rmdir(lower_folder_.c_str());
        set_current_model_file_name("");
        file_params_reset();
        ModelFileTest::TearDown();
    }

    // Runs one reading of the bytes, stored as file, through read; a fault
    // is noted when the outcome is neither a quiet success nor a failure
    // with an "(E) " line and the IF-error flag. The number of items made.
    size_t run(const Variant &v, const std::string &file, void (*read)(const std::string &)) {
        watchdog_.start(v.what);
        put_file(file, v.bytes);
        MUSTK_resetStacks();
        set_vector_join_flag(0);
        set_iferr(0);
        OutputCapture out;
        read(file);
        bool error_line = false;
        for (const std::string &line : out.lines()) error_line = error_line || line.rfind("(E) ", 0) == 0;
        const int flag = get_iferr();
        if (error_line != (flag != 0))
            faults_.push_back(v.what + ": IF-error " + std::to_string(flag) + (error_line ? " with" : " without") +
                              " an (E) line");
        return chain().size();
    }

    // The first faults, when there are any.
    void report_faults() {
        const size_t shown = faults_.size() < 20 ? faults_.size() : 20;
        for (size_t k = 0; k < shown; ++k) ADD_FAILURE() << faults_[k];
        EXPECT_EQ(faults_.size(), 0u);
    }

    static void etch(const std::string &file) {
        file_params_reset();
        file_params_set_name(file.c_str(), 1);
        file_params_complete(".plo");
        plot_etch_run(0);
    }
    // GET of the file merged at twice its size, so that every item read is
    // placed too.
    static void get(const std::string &file) {
        file_params_reset();
        file_params_set_name(file.c_str(), 1);
        file_params_set_scale(3, 2.0);
        file_load_model_named(0);
    }

    std::string lower_folder_;
    Watchdog watchdog_{std::chrono::seconds(20)};
    std::vector<std::string> faults_;
};

TEST_F(DamagedFiles, PlotsOfBothFormsAndByteOrders) {
    struct Plot {
        std::string name;
        std::vector<unsigned char> bytes;
        bool swapped;
    };
    const auto fixture = [](const char *name) { return file_bytes(std::string(VELKO_TEST_DATA) + "/" + name); };
    const std::vector<Plot> plots = {
        {"square.plo", fixture("square.plo"), false},
        {"swapped.plo", fixture("swapped.plo"), true},
        {"patterns.plo", fixture("patterns.plo"), false},
        {"patterns.plo swapped", swapped_words(fixture("patterns.plo")), true},
        {"inches.plo", fixture("inches.plo"), false},
        {"inches.plo swapped", swapped_words(fixture("inches.plo")), true},
        {"coded.plo", fixture("coded.plo"), false},
        {"codedhatch.plo", fixture("codedhatch.plo"), false},
        {"every record", bytes_of(every_record_plot(), false), false},
        {"every record swapped", bytes_of(every_record_plot(), true), true},
    };
    const std::string file = lower_folder_ + "/damaged.plo";
    for (const Plot &plot : plots) {
        ASSERT_FALSE(plot.bytes.empty()) << plot.name;
        // The intact plot makes items: the damage below reaches the reader.
        EXPECT_GT(run({plot.name, plot.bytes}, file, etch), 0u) << plot.name;
        for_each_variant(plot.name, plot.bytes, plot.swapped, 1, 1,
                         [&](const Variant &v) { run(v, file, etch); });
    }
    report_faults();
}

TEST_F(DamagedFiles, ModelFileWrittenBySave) {
    // The submodel item refers to an empty model file.
    ASSERT_EQ(save(path("part.mod")), 1);
    build_every_type(path("part.mod"));
    // Without the shape layer a placed shape-layer item cannot be
    // transformed: those items are left out so that the merge places every
    // other item.
    for (ItemRecord *item : chain()) {
        const int type = std::abs(item->type);
        if (type == kProfile || (type >= kShapeBody && type <= kShapeCurve)) {
            ASSERT_EQ(item_delete(item, 1), 1);
        }
    }
    ASSERT_EQ(save(path("model.mod")), 1);
    const std::vector<unsigned char> good = file_bytes(path("model.mod"));
    // The same bytes behind the other order's mark: every field is read
    // reversed, as damaged as a file can be while its mark is good.
    std::vector<unsigned char> other = good;
    const int32_t mark = swap_word(kMarkLayout11);
    std::memcpy(other.data(), &mark, 4);

    // The item records behind a header of each older layout (box, no
    // point records): read by the older layouts' record reader, to which
    // they are damaged records of every kind.
    std::vector<Variant> older;
    for (int layout : {9, 10}) {
        const int32_t words[2] = {layout == 9 ? kMarkLayout9 : kMarkLayout10, 0};
        std::vector<unsigned char> bytes(layout == 9 ? 36 : 60, 0);
        std::memcpy(bytes.data(), &words[0], 4);
        bytes.insert(bytes.end(), good.begin() + std::ptrdiff_t(kHeaderBytes + kPointRecordBytes), good.end());
        older.push_back({"saved records under a layout-" + std::to_string(layout) + " header", bytes});
    }
    const std::string file = lower_folder_ + "/damaged.mod";
    EXPECT_GT(run({"saved model", good}, file, get), 0u);
    EXPECT_EQ(get_iferr(), 0);
    // A spread of cuts and damaged words keeps the test quick; every word
    // of the file is damaged at least in some ways.
    for_each_variant("saved model", good, false, 5, 2, [&](const Variant &v) { run(v, file, get); });
    for_each_variant("saved model in the other order", other, true, 23, 5,
                     [&](const Variant &v) { run(v, file, get); });
    for (const Variant &o : older)
        for_each_variant(o.what, o.bytes, false, 23, 5, [&](const Variant &v) { run(v, file, get); });
    report_faults();
}

// GET of a whole file as it is enters its items while it reads them: a file
// that fails midway must leave the model as it was, down to its indexes, its
// ids and the memory booked, and say why with an "(E) " line.
class DamagedGetAsIs : public DamagedFiles {
protected:
    // What GET may change: the items (ids and types), the next id, the
    // modified mark, the members (ids) of every reserved and named index, the
    // memory booked.
    struct ModelState {
        std::vector<int> ids, types;
        int next_id = 0, modified = 0;
        bool table = false;
        std::vector<std::vector<int>> reserved;
        std::vector<std::pair<std::string, std::vector<int>>> named;
        size_t records = 0, bytes = 0;
        bool operator==(const ModelState &o) const {
            return ids == o.ids && types == o.types && next_id == o.next_id && modified == o.modified &&
                   table == o.table && reserved == o.reserved && named == o.named && records == o.records &&
                   bytes == o.bytes;
        }
    };
    static std::vector<int> member_ids(const IndexHeader &index) {
        std::vector<int> ids;
        for (int k = 0; k < index.count; ++k) {
            const ItemRecord *item = index_member_at(&index, k);
            ids.push_back(item ? item->id : -1);
        }
        return ids;
    }
    static ModelState state() {
        ModelState s;
        for (const ItemRecord *item : chain()) {
            s.ids.push_back(item->id);
            s.types.push_back(item->type);
        }
        ModelStack *stack = active_stack();
        s.next_id = stack->next_id;
        s.modified = stack->modified;
        const IndexTable *table = workspace_index_table(stack, false);
        s.table = table != nullptr;
        if (table) {
            for (const IndexHeader &index : table->reserved) s.reserved.push_back(member_ids(index));
            for (const IndexHeader *index : table->named)
                s.named.push_back({std::string(index->name, kIndexNameBytes), member_ids(*index)});
        }
        s.records = item_records_alive();
        s.bytes = model_bytes_in_use();
        return s;
    }
    static std::string describe(const ModelState &s) {
        std::string text = "items";
        for (int id : s.ids) text += " " + std::to_string(id);
        text += "; next " + std::to_string(s.next_id) + ", modified " + std::to_string(s.modified) +
                (s.table ? "" : ", no index table");
        for (size_t k = 0; k < s.reserved.size(); ++k) text += "; reserved " + std::to_string(k) + ":" + ids_text(s.reserved[k]);
        for (const auto &n : s.named) text += "; " + n.first + ":" + ids_text(n.second);
        return text + "; " + std::to_string(s.records) + " records, " + std::to_string(s.bytes) + " bytes";
    }
    static std::string ids_text(const std::vector<int> &ids) {
        std::string text;
        for (int id : ids) text += " " + std::to_string(id);
        return text;
    }
    // Lines along x at height y; the ones flagged join the named index.
    static void lines(const std::vector<std::pair<double, const char *>> &rows) {
        const double direction[3] = {1, 0, 0};
        for (const auto &row : rows) {
            const double origin[3] = {0, row.first, 0};
            int id = 0, status = 0;
            ASSERT_EQ(build_line_item(1, 32769, 0, origin, direction, &id), 1);
            if (row.second) {
                ASSERT_EQ(GenericIndexAddItem(10, row.second, get_last_item(), &status), 1);
            }
        }
    }
    // The model a GET goes into: two lines, the second in LABELS; with
    // with_table false, a fresh workspace that has no index table yet.
    static void model_before(bool with_table) {
        MUSTK_resetStacks();
        if (with_table) lines({{10, nullptr}, {11, "LABELS"}});
        active_stack()->modified = 0;
    }
    static void get_as_is(const std::string &file) {
        file_params_reset();
        file_params_set_name(file.c_str(), 1);
        file_load_model_named(0);
    }
    // The offsets at which the records after the header begin.
    static std::vector<size_t> record_starts(const std::vector<unsigned char> &bytes) {
        std::vector<size_t> starts;
        for (size_t at = kHeaderBytes + kPointRecordBytes; at + kRecordHeadBytes <= bytes.size();
             at += kRecordHeadBytes + size_t(block_get_int(bytes.data(), at + 8)))
            starts.push_back(at);
        return starts;
    }
};

TEST_F(DamagedGetAsIs, AFileThatFailsMidwayLeavesTheModelAsItWas) {
    // Five lines: the second in LABELS (which the model has), the third and
    // fifth in PARTS (which it has not), the fourth in both.
    MUSTK_resetStacks();
    lines({{1, nullptr}, {2, "LABELS"}, {3, "PARTS"}, {4, "PARTS"}, {5, "PARTS"}});
    int status = 0;
    ASSERT_EQ(GenericIndexAddItem(10, "LABELS", chain()[3], &status), 1);
    const std::string saved = path("five.mod");
    ASSERT_EQ(save(saved), 1);
    const std::vector<unsigned char> good = file_bytes(saved);
    const std::vector<size_t> starts = record_starts(good);
    ASSERT_EQ(starts.size(), 5u);
    const std::string file = lower_folder_ + "/damaged.mod";

    // The whole file comes in: ids on from the model's, both indexes grow.
    for (bool with_table : {true, false}) {
        SCOPED_TRACE(with_table ? "into a model with indexes" : "into a fresh workspace");
        model_before(with_table);
        const int next = active_stack()->next_id;
        put_file(file, good);
        set_iferr(0);
        get_as_is(file);
        EXPECT_EQ(get_iferr(), 0);
        const size_t had = with_table ? 2 : 0;
        const ModelState after = state();
        ASSERT_EQ(after.ids.size(), had + 5);
        EXPECT_EQ(after.ids.back(), next + 4);
        ASSERT_EQ(after.named.size(), 2u) << describe(after);
        const std::vector<int> labels =
            with_table ? std::vector<int>{next - 1, next + 1, next + 3} : std::vector<int>{next + 1, next + 3};
        EXPECT_EQ(after.named[0].second, labels) << describe(after);
        EXPECT_EQ(after.named[1].second, (std::vector<int>{next + 2, next + 3, next + 4})) << describe(after);
        EXPECT_EQ(after.reserved[kForegroundIndex].size(), had + 5);
        EXPECT_EQ(after.next_id, next + 5);
        EXPECT_EQ(after.modified, 1);
    }

    // A record cut or damaged after two whole ones.
    std::vector<unsigned char> bad_block = good;
    block_set_int(bad_block.data(), starts[2] + 12, block_get_int(good.data(), starts[2] + 8));
    std::vector<unsigned char> bad_fifth = good;
    block_set_int(bad_fifth.data(), starts[4] + 8, -20);
    struct Case {
        const char *what;
        std::vector<unsigned char> bytes;
        const char *line;
    };
    const Case cases[] = {
        {"cut inside the third record's block",
         std::vector<unsigned char>(good.begin(), good.begin() + long(starts[2] + kRecordHeadBytes + 8)),
         "(E) the model file ends inside a record: "},
        {"cut inside the fifth record's head", std::vector<unsigned char>(good.begin(), good.begin() + long(starts[4] + 6)),
         "(E) the model file ends inside a record: "},
        {"the third record's membership word past its block", bad_block, "(E) "},
        {"the last record's size negative", bad_fifth, "(E) "},
    };
    for (const Case &c : cases) {
        for (bool with_table : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (with_table ? ", into a model with indexes" : ", into a fresh workspace"));
            watchdog_.start(c.what);
            model_before(with_table);
            put_file(file, c.bytes);
            const ModelState before = state();
            set_iferr(0);
            OutputCapture out;
            get_as_is(file);
            EXPECT_NE(get_iferr(), 0);
            bool said = false;
            for (const std::string &line : out.lines()) said = said || line.rfind(c.line, 0) == 0;
            EXPECT_TRUE(said) << (out.lines().empty() ? std::string("no line") : out.lines()[0]);
            const ModelState after = state();
            EXPECT_TRUE(after == before) << "before: " << describe(before) << "\nafter:  " << describe(after);
            // The model still takes the whole file, with the ids it would
            // have had.
            put_file(file, good);
            set_iferr(0);
            get_as_is(file);
            EXPECT_EQ(get_iferr(), 0);
            EXPECT_EQ(state().ids.back(), before.next_id + 4);
        }
    }
}

// Memory that runs out at any one allocation of a GET: the file's items
// then come in not at all (the model as it was) or, when it is an index
// page that cannot be had, up to the last one that fits on the index's
// page, each once, with consecutive ids; never anything else.
TEST_F(DamagedGetAsIs, MemoryThatRunsOutAtAnyAllocationLeavesAWholeModel) {
    // More lines than an index page holds, so that the model's index needs
    // a second page while the file is read.
    const int kLines = kIndexPageEntries + 300;
    MUSTK_resetStacks();
    std::vector<std::pair<double, const char *>> rows;
    for (int k = 0; k < kLines; ++k) rows.push_back({double(k), nullptr});
    lines(rows);
    const std::string file = lower_folder_ + "/damaged.mod";
    ASSERT_EQ(save(file), 1);
    size_t partial = 0, none = 0;
    bool whole = false;
    for (int n = 1; !whole && n < 20 * kLines; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n));
        model_before(true);
        const ModelState before = state();
        set_iferr(0);
        model_clear_out_of_memory();
        OutputCapture out;
        model_alloc_fail_after(n);
        get_as_is(file);
        const bool failed = model_out_of_memory() != 0;
        model_alloc_fail_after(0);
        model_clear_out_of_memory();
        const ModelState after = state();
        const size_t came = after.ids.size() - before.ids.size();
        whole = !failed;
        if (whole) {
            EXPECT_EQ(came, size_t(kLines));
            EXPECT_EQ(get_iferr(), 0);
        } else {
            EXPECT_NE(get_iferr(), 0);
            ASSERT_FALSE(out.lines().empty());
            EXPECT_EQ(out.lines()[0].rfind("(E) ", 0), 0u) << out.lines()[0];
        }
        if (failed && came == 0) {
            ++none;
            EXPECT_TRUE(after == before) << "before: " << describe(before) << "\nafter:  " << describe(after);
            continue;
        }
        // What came in: every item once in the foreground index, in chain
        // order, with the next ids.
        if (failed) {
            ++partial;
            EXPECT_EQ(before.ids.size() + came, size_t(kIndexPageEntries)) << describe(after);
        }
        for (size_t k = 0; k < after.ids.size(); ++k) EXPECT_EQ(after.ids[k], after.ids[0] + int(k));
        EXPECT_EQ(after.next_id, after.ids.back() + 1);
        EXPECT_EQ(after.reserved[kForegroundIndex], after.ids);
        if (HasFailure()) break;
    }
    EXPECT_TRUE(whole);
    EXPECT_GT(none, 0u);
    EXPECT_GT(partial, 0u);
}

// A model with generic dimensions read as it is: their references (stored
// by ordinal) are tied, so that SAVE writes the same file again.
TEST_F(DamagedGetAsIs, AModelOfEveryTypeReadAsItIsSavesTheSameBytes) {
    ASSERT_EQ(save(path("part.mod")), 1);
    build_every_type(path("part.mod"));
    ASSERT_EQ(save(path("model.mod")), 1);
    const std::vector<unsigned char> good = file_bytes(path("model.mod"));
    const ModelState built = state();
    bool gdim = false;
    for (int type : built.types) gdim = gdim || std::abs(type) == kGdim;
    ASSERT_TRUE(gdim);
    MUSTK_resetStacks();
    const int next = active_stack()->next_id;
    set_iferr(0);
    get_as_is(path("model.mod"));
    ASSERT_EQ(get_iferr(), 0);
    // Each item once, with consecutive ids, in the index it was in.
    const ModelState read = state();
    ASSERT_EQ(read.ids.size(), built.ids.size());
    for (size_t k = 0; k < read.ids.size(); ++k) EXPECT_EQ(read.ids[k], next + int(k));
    EXPECT_EQ(read.next_id, next + int(read.ids.size()));
    EXPECT_EQ(read.types, built.types);
    size_t members = 0;
    for (const std::vector<int> &index : read.reserved) members += index.size();
    EXPECT_EQ(members, read.ids.size()) << describe(read);
    // The one item that names an index (LABELS) is its one member.
    ASSERT_EQ(read.named.size(), 1u) << describe(read);
    EXPECT_EQ(read.named[0].first.substr(0, 7), "LABELS ");
    EXPECT_EQ(read.named[0].second.size(), 1u) << describe(read);
    ASSERT_EQ(save(path("again.mod")), 1);
    EXPECT_TRUE(file_bytes(path("again.mod")) == good);
}

TEST_F(DamagedFiles, GetSaysWhyADamagedModelDidNotComeInWhole) {
    // A surface (record at 96, its normal the first 24 bytes of the block
    // at 116) and a line behind it.
    const int pen = 32769;
    int square = vertex_array({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}}, {pen, pen, pen, pen});
    double normal[3] = {0, 0, 1}, origin[3] = {0, 0, 0}, direction[3] = {1, 0, 0};
    int id = 0;
    ASSERT_EQ(build_surface_item(1, 4, square, normal, 3, 2, nullptr, &id), 1);
    ASSERT_EQ(build_line_item(1, pen, 0, origin, direction, &id), 1);
    ASSERT_EQ(save(path("model.mod")), 1);
    const std::vector<unsigned char> good = file_bytes(path("model.mod"));
    ASSERT_EQ(std::abs(block_get_int(good.data(), 96)), int(kSurface));

    std::vector<unsigned char> unknown_type = good, zero_normal = good;
    block_set_int(unknown_type.data(), 96, 99);
    std::fill(zero_normal.begin() + 116, zero_normal.begin() + 140, 0);
    const std::string file = lower_folder_ + "/damaged.mod";
    struct Case {
        const char *what;
        std::vector<unsigned char> bytes;
        std::string line;
        size_t items;
    };
    const Case cases[] = {
        {"cut inside the surface", std::vector<unsigned char>(good.begin(), good.begin() + 150),
         "(E) the model file ends inside a record: " + file, 0},
        {"cut inside the header's point record", std::vector<unsigned char>(good.begin(), good.begin() + 80),
         "(E) the model file ends inside a record: " + file, 0},
        {"a record of no known type passed over", unknown_type, "(E) invalid item type", 1},
        {"a surface whose normal is zero", zero_normal,
         "(E) an item of the model file cannot be placed: a normal or direction is zero", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        watchdog_.start(c.what);
        put_file(file, c.bytes);
        MUSTK_resetStacks();
        set_iferr(0);
        OutputCapture out;
        get(file);
        EXPECT_EQ(out.lines(), std::vector<std::string>{c.line});
        EXPECT_EQ(get_iferr(), 3);
        EXPECT_EQ(chain().size(), c.items);
    }
}

}  // namespace
