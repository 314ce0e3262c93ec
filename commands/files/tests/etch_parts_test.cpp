// ETCH when the workspace fills: the items made so far go to part files
// numbered after the split name and come back as submodels, and a plot
// whose first item is already refused makes nothing and fails.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "commands/files/file_params.h"
#include "commands/files/plot_etch.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_layout.h"
#include "model/model_files/item_list_file.h"
#include "model/store/model_memory.h"
#include "model/tests/model_file_fixture.h"
#include "plot_words.h"
#include "model/testing/model_testing.h"

namespace {

std::string lower(std::string s) {
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class EtchPartsTest : public ModelFileTest {
protected:
    void SetUp() override {
        ModelFileTest::SetUp();
        set_iferr(0);
    }
    void TearDown() override {
        model_alloc_fail_after(0);
        set_current_model_file_name("");
        file_params_reset();
        ModelFileTest::TearDown();
    }

    // A plot of count separate lines (a move before each draw) in pen 3.
    std::string lines_plot(int count) {
        int colour = 3, zero = 0, pen = 0;
        forpen(&pen, &colour, &zero, &zero);
        std::vector<int32_t> w = {-50, real_word(100), real_word(100), real_word(0), real_word(0)};
        for (int k = 0; k < count; ++k)
            w.insert(w.end(), {0, real_word(0), real_word(float(k)), pen, real_word(10), real_word(float(k))});
        w.push_back(-4);
        const std::string file = path("lines.plo");
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char *>(w.data()), std::streamsize(w.size() * 4));
        return file;
    }

    // ETCH file, split=base: the part files are base1.mod, base2.mod ...
    void etch(const std::string &file) {
        set_current_model_file_name(path("earlier.mod").c_str());  // not the base of this plot's parts
        file_params_reset();
        file_params_set_name(file.c_str(), 1);
        file_params_set_second_name(path("base").c_str());
        plot_etch_run(0);
    }

    static int vectors_in(const std::vector<ItemRecord *> &items) {
        int n = 0;
        for (ItemRecord *item : items) n += std::abs(item->type) == kVectorSeries;
        return n;
    }
};

TEST_F(EtchPartsTest, ItemsThatNoLongerFitGoToPartFilesAndComeBackAsSubmodels) {
    const std::string file = lines_plot(6);
    model_alloc_fail_after(5);  // the workspace fills while the plot is made
    etch(file);
    model_alloc_fail_after(0);
    EXPECT_EQ(get_iferr(), 0);
    int parts = 0, in_parts = 0;
    const std::vector<ItemRecord *> items = chain();
    for (ItemRecord *item : items) {
        if (std::abs(item->type) != kSubmodel) continue;
        ++parts;
        int length = 0;
        const char *name = item_file_name(item, &length);
        // The split name is lower-cased like every statement file name.
        EXPECT_EQ(lower(std::string(name, size_t(length))), lower(path("base" + std::to_string(parts) + ".mod")));
        const std::vector<ItemRecord *> loaded = load(std::string(name, size_t(length)));
        in_parts += vectors_in(loaded);
        free_loaded(loaded);
    }
    EXPECT_GE(parts, 2);  // at least one part written on overflow, and the last one
    EXPECT_EQ(vectors_in(items), 0);  // every line went into a part
    EXPECT_EQ(in_parts, 6);
}

TEST_F(EtchPartsTest, RefusedBeforeAnyItemWasMadeFailsWithNothingMade) {
    const std::string file = lines_plot(3);
    model_alloc_fail_after(1);
    etch(file);
    model_alloc_fail_after(0);
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_TRUE(chain().empty());
    struct stat st;
    EXPECT_NE(stat(path("base1.mod").c_str(), &st), 0);
}

}  // namespace
