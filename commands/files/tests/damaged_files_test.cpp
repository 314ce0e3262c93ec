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
#include "model/files/item_list_file.h"
#include "model/files/model_file_format.h"
#include "model/store/model_stack.h"
#include "model/tests/model_file_fixture.h"
#include "plot_words.h"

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
