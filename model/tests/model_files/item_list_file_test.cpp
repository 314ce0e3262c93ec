// ASCII item-list files: every item type written and read back into the same
// blocks, the exact line forms, damaged lists refused, and the spill of a
// large list into part model files.
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "kernel/geometry/vectors.h"
#include "model/model_files/item_list_file.h"
#include "model/text/token_reader_hooks.h"
#include "model/tests/model_file_fixture.h"

namespace {

class ItemListFileTest : public ModelFileTest {
protected:
    void SetUp() override {
        ModelFileTest::SetUp();
        set_current_model_file_name("");
    }
    void TearDown() override {
        set_current_model_file_name("");
        ModelFileTest::TearDown();
    }

    // The list name as the routines take it: one character more than the name.
    static int write_list(const std::string &file, int mode = 2, int n = 0, const char *list = nullptr) {
        std::string name = file + " ";
        return item_list_write(mode, n, list, name.c_str(), int(name.size()), 1, 0, 0, "        ");
    }
    static int read_list(const std::string &file) {
        std::string name = file + " ";
        return item_list_read(name.c_str(), int(name.size()));
    }
    static std::vector<std::string> lines_of(const std::string &file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static void put_text(const std::string &file, const std::string &text) {
        std::ofstream out(file, std::ios::trunc);
        out << text;
    }
    static void clear_model() { MUSTK_resetStacks(); }
    // big.lis: a list of six lines; the model is left empty.
    void six_lines_listed() {
        for (int k = 0; k < 6; ++k) line(1, k);
        ASSERT_EQ(write_list(path("big.lis")), 1);
        clear_model();
    }

    // The part of the block the list carries: the fixed part and arrays
    // (the named-index names behind the membership word are not carried),
    // then the attribute area.
    static std::vector<unsigned char> carried(const ItemRecord *item) {
        std::vector<unsigned char> bytes(item->data, item->data + item->member_off);
        if (item->attr_off) bytes.insert(bytes.end(), item->data + item->attr_off, item->data + item->size);
        return bytes;
    }
};

bool has_line(const std::vector<std::string> &lines, const std::string &text) {
    for (const std::string &l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

int count_lines(const std::vector<std::string> &lines, const std::string &text) {
    int n = 0;
    for (const std::string &l : lines)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

TEST_F(ItemListFileTest, EveryTypeComesBackWithLayerJoinedFlagAndAttributes) {
    OutputCapture quiet;  // the submodel's file is absent: its box stays as given
    build_every_type(path("absent.mod"));
    double p[3] = {7, 8, 9};
    int id = 0;
    ASSERT_EQ(build_point_item(2, 3, 65, p, &id), 1);  // behind the types without a line form

    // What the list carries of each item: the dimension's two reals at 16
    // and 24 and its third point (flag bit 2 clear) come back as zeros, the
    // line's colour word too, and the bend's vector at 96 is the unit
    // normal of the two behind it.
    std::vector<std::vector<unsigned char>> expected;
    std::vector<int> types, layers;
    for (ItemRecord *item : chain()) {
        int type = std::abs(item->type);
        if (type == 12 || type > kLine) continue;
        std::vector<unsigned char> bytes = carried(item);
        if (type == kDimension) {
            std::memset(bytes.data() + dimension_layout::value1, 0, 16);
            std::memset(bytes.data() + dimension_layout::points3 + 48, 0, 24);
        } else if (type == kLine) {
            block_set_int(bytes.data(), line_layout::colour, 0);
        } else if (type == kSolid) {
            // A vector component written as "R0.0" comes back as +0.
            for (size_t at = solid_layout::normal; at < solid_layout::normal + 24; at += 8)
                if (block_get_real(bytes.data(), at) == 0.0) block_set_real(bytes.data(), at, 0.0);
        } else if (type == kSubmodel || type == kInstance) {
            // Scale factors and axes whose flag is clear are not used.
            static const double unit[3] = {1, 1, 1}, identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
            if (!(item_int(item, placement_layout::flags1) & 1)) block_set_point(bytes.data(), placement_layout::scale, unit);
            if (!(item_int(item, placement_layout::flags2) & 1))
                std::memcpy(bytes.data() + placement_layout::axes, identity, sizeof identity);
        } else if (type == kBend) {
            double u[3], v[3], n[3], unit[3];
            block_get_point(bytes.data(), 120, u);
            block_get_point(bytes.data(), 144, v);
            vecpro(u, v, n);
            vec_normalize(n, unit);
            block_set_point(bytes.data(), 96, unit);
        }
        expected.push_back(bytes);
        types.push_back(item->type);
        layers.push_back(item->layer);
    }
    ASSERT_EQ(write_list(path("all.lis")), 1);
    clear_model();

    OutputCapture out;
    ASSERT_EQ(read_list(path("all.lis")), 1);
    // gdim, profile, four shape-layer items and the custom item: passed over.
    EXPECT_EQ(count_lines(out.lines(), "(E) invalid item type"), 7) << out.text();
    std::vector<ItemRecord *> read = chain();
    ASSERT_EQ(read.size(), expected.size());
    for (size_t k = 0; k < read.size(); ++k) {
        SCOPED_TRACE("item " + std::to_string(k) + " type " + std::to_string(types[k]));
        EXPECT_EQ(read[k]->type, types[k]);
        EXPECT_EQ(read[k]->layer, layers[k]);
        EXPECT_EQ(carried(read[k]), expected[k]);
    }
}

TEST_F(ItemListFileTest, LineForms) {
    double origin[3] = {0, 0, 0}, tiny[3] = {1e-9, -2e-8, 1.25};
    int id = 0, lengths[2] = {2, 3};
    ASSERT_EQ(build_annotation_item(origin, 1, 1, 0, 1, 1, 0, 0, 0, 0, 2, lengths, "ABCDE", &id), 1);
    std::string long_text(130, 'x');
    int long_length = 130;
    ASSERT_EQ(build_annotation_item(origin, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, &long_length, long_text.c_str(), &id), 1);
    ASSERT_EQ(build_line_item(1, 0, 0, origin, tiny, &id), 1);
    ASSERT_EQ(write_list(path("forms.lis")), 1);
    std::vector<std::string> lines = lines_of(path("forms.lis"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "E0.000000,0.000000,0.000000");
    EXPECT_EQ(lines[2], "S");
    EXPECT_EQ(lines.back(), "S");

    struct Case {
        const char *what;
        std::string text;
    } cases[] = {
        {"two text lines", "I2\nI3\nT5,ABCDE \n"},
        {"flag word 1", "\nJ00000001" + std::string(24, '0') + "\n"},
        {"130 characters in pieces", "T60," + std::string(60, 'x') + "\nT60," + std::string(60, 'x') +
                                         "\nT10,xxxxxxxxxx  \n"},
        {"components below the tolerance", "R0.0\nR0.0\nR1.250000\nH\n"},
    };
    std::ifstream in(path("forms.lis"));
    std::stringstream all;
    all << in.rdbuf();
    for (const Case &c : cases) EXPECT_NE(all.str().find(c.text), std::string::npos) << c.what << "\n" << all.str();

    clear_model();
    ASSERT_EQ(read_list(path("forms.lis")), 1);
    std::vector<ItemRecord *> read = chain();
    ASSERT_EQ(read.size(), 3u);
    double direction[3];
    item_point(read[2], line_layout::direction, direction);
    EXPECT_EQ(std::signbit(direction[1]), false);  // an exact zero, not -0
    EXPECT_EQ(direction[1], 0.0);
    int chars = 0;
    EXPECT_EQ(std::string(item_text(read[1], &chars), 130), long_text);
}

TEST_F(ItemListFileTest, HeaderCarriesPointVariablesAndRecord) {
    model_file_hooks().point_variable = [](int number, double p[3]) {
        if (number != 2) return 0;
        p[0] = 1.5, p[1] = -2, p[2] = 0;
        return 1;
    };
    static std::vector<std::string> set;
    set.clear();
    model_service_hooks().store_point = [](const char *name, int length, int, const double p[3]) {
        set.push_back(std::string(name, size_t(length)) + "=" + std::to_string(p[0]) + "," + std::to_string(p[1]));
        return 0;
    };
    std::string name = path("head.lis") + " ";
    ASSERT_EQ(item_list_write(2, 0, nullptr, name.c_str(), int(name.size()), 1, 3, 42, "HEADTEXT"), 1);
    std::vector<std::string> lines = lines_of(path("head.lis"));
    std::vector<std::string> want = {"E0.000000,0.000000,0.000000", "E0.000000,0.000000,0.000000",
                                     "A-1,42,HEADTEXT", "A2,1.500000,-2.000000,0.000000", "S"};
    EXPECT_EQ(lines, want);
    OutputCapture out;
    EXPECT_EQ(read_list(path("head.lis")), 1);
    EXPECT_TRUE(has_line(out.lines(), "holds no items")) << out.text();
    EXPECT_EQ(set, std::vector<std::string>{"P2=1.500000,-2.000000"});
    model_service_hooks() = ModelServiceHooks();
}

TEST_F(ItemListFileTest, ModeOutsideTheRangeAndMissingFileFail) {
    EXPECT_EQ(write_list(path("x.lis"), 0), 0);
    EXPECT_EQ(write_list(path("x.lis"), 14), 0);
    OutputCapture out;
    set_iferr(0);
    EXPECT_EQ(read_list(path("missing.lis")), 0);
    EXPECT_EQ(get_iferr(), 1);
    EXPECT_TRUE(has_line(out.lines(), "missing.lis")) << out.text();
}

TEST_F(ItemListFileTest, SubmodelScaleAndAxesWordsChooseWhatIsUsed) {
    // An even scale word: the scale factors read are not used; "I0" in place
    // of the instance word is passed over.
    const std::string list =
        "S\nI10\nH\nI1\nR1\nR2\nR3\nI4\nR5\nR6\nR7\nI1\n"
        "R0\nR-1\nR0\nR1\nR0\nR0\nR0\nR0\nR1\nI0\nI0\nU5,A.MOD\nR0\nR0\nR0\nR1\nR1\nR1\nH\nS\n";
    put_text(path("sub.lis"), list);
    OutputCapture quiet;  // A.MOD does not exist
    ASSERT_EQ(read_list(path("sub.lis")), 1);
    ASSERT_EQ(chain().size(), 1u);
    const ItemRecord *sub = chain()[0];
    double scale[3], axes[9];
    item_point(sub, placement_layout::scale, scale);
    std::memcpy(axes, sub->data + placement_layout::axes, sizeof axes);
    EXPECT_EQ(std::vector<double>(scale, scale + 3), (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(std::vector<double>(axes, axes + 9), (std::vector<double>{0, 1, 0, -1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(item_int(sub, placement_layout::flags1), 4);  // the integer 2 kept, scale flag 0
    int length = 0;
    EXPECT_EQ(std::string(item_file_name(sub, &length), 5), "A.MOD");
}

TEST_F(ItemListFileTest, DamagedListsAreRefusedWithAnErrorLine) {
    const std::string point = "I17\nH\nI0\nI1\nR1\nR2\nR3\nI42\nH\n";
    struct Case {
        const char *what;
        std::string text;
        size_t items_left;
    } cases[] = {
        {"first item line not I", "S\nR1.0\n", 0},
        {"frame H missing", "S\nI17\nI0\n", 0},
        {"end of file inside the fields", "S\nI17\nH\nI0\nI1\nR1\n", 0},
        {"a real where an integer stands", "S\nI17\nH\nI0\nR1\n", 0},
        {"field line of another tag", "S\nI18\nH\nI0\nI1\nR1\nR2\nR3\nI9\nR0\nR0\nH\n", 0},
        {"text piece longer than the text", "S\nI15\nH\nI0\nJ" + std::string(32, '0') +
                                                "\nR0\nR0\nR0\nR0\nR1\nI0\nI0\nR1\nI0\nI1\nI2\nT9,ABCDEFGHI\nH\nS\n",
         0},
        {"flag word with a 2", "S\nI15\nH\nI0\nJ" + std::string(31, '0') + "2\n", 0},
        {"vertex count 0", "S\nI1\nH\nI0\nI0\nR0\nR0\nR1\nI0\nH\nS\n", 0},
        {"huge vertex count", "S\nI1\nH\nI0\nI99999999999\n", 0},
        {"attribute count beyond its values", "S\n" + point + "X2,2,3,1,2\nS\n", 1},
        {"the next item's type missing", "S\n" + point + "I\n", 1},
        {"no closing S", "S\n" + point, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clear_model();
        put_text(path("bad.lis"), c.text);
        OutputCapture out;
        EXPECT_EQ(read_list(path("bad.lis")), 0);
        EXPECT_TRUE(has_line(out.lines(), "(E) the item list file is damaged")) << out.text();
        EXPECT_EQ(chain().size(), c.items_left);
    }
}

TEST_F(ItemListFileTest, UnknownAttributeKindIsReportedAndSkipped) {
    put_text(path("kind.lis"), "S\nI17\nH\nI0\nI1\nR1\nR2\nR3\nI42\nH\nX2,7,1,5\nX1,1,3,ABC\nS\n");
    OutputCapture out;
    EXPECT_EQ(read_list(path("kind.lis")), 1);
    EXPECT_TRUE(has_line(out.lines(), "(E) the item list file is damaged")) << out.text();
    ASSERT_EQ(chain().size(), 1u);
    EXPECT_EQ(item_attribute_mask(chain()[0]), 1);
}

// A list larger than the model: the items go into part files named from the
// current model file name and come back as one submodel each.
TEST_F(ItemListFileTest, SpillIntoPartFiles) {
    six_lines_listed();
    int id = 0;
    const double q[3] = {9, 9, 9};
    ASSERT_EQ(build_point_item(1, 1, 1, q, &id), 1);  // an item of the user's, before the read
    set_current_model_file_name(path("base.mod").c_str());
    // An allocation of the read fails, as when the model is full.
    model_alloc_fail_after(5);
    OutputCapture out;
    int result = read_list(path("big.lis"));
    model_alloc_fail_after(0);
    EXPECT_EQ(result, 1) << out.text();
    struct stat st;
    EXPECT_EQ(stat(path("base1.mod").c_str(), &st), 0);
    std::vector<ItemRecord *> items = chain();
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(std::abs(items[0]->type), kPoint);  // the user's item stays
    int parts = 0, lines_in_parts = 0;
    for (size_t k = 1; k < items.size(); ++k) {
        if (std::abs(items[k]->type) == kLine) continue;
        ASSERT_EQ(std::abs(items[k]->type), kSubmodel);
        ++parts;
        int length = 0;
        const char *name = item_file_name(items[k], &length);
        std::string file(name, size_t(length));
        EXPECT_EQ(file, path("base" + std::to_string(parts) + ".mod"));
        std::vector<ItemRecord *> loaded = load(file);
        lines_in_parts += int(loaded.size());
        for (ItemRecord *item : loaded) EXPECT_EQ(std::abs(item->type), kLine);
        free_loaded(loaded);
    }
    EXPECT_GE(parts, 1);
    int lines_left = 0;
    for (ItemRecord *item : items) lines_left += std::abs(item->type) == kLine;
    EXPECT_EQ(lines_in_parts + lines_left, 6);
    EXPECT_TRUE(has_line(out.lines(), "part files written")) << out.text();
    EXPECT_EQ(std::string(current_model_file_name()), path("base" + std::to_string(parts) + ".mod"));
}

// A damaged line after a spill: the read fails, but the parts written so
// far still come back as submodels (their items are no longer in the model).
TEST_F(ItemListFileTest, PartsWrittenBeforeADamagedLineComeBack) {
    six_lines_listed();
    std::ifstream in(path("big.lis"));
    std::stringstream text;
    text << in.rdbuf();
    std::string damaged = text.str();
    damaged.replace(damaged.rfind("S\n"), 2, "I18\nH\nQ\n");
    put_text(path("big.lis"), damaged);
    set_current_model_file_name(path("base.mod").c_str());
    model_alloc_fail_after(5);
    OutputCapture out;
    int result = read_list(path("big.lis"));
    model_alloc_fail_after(0);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(has_line(out.lines(), "(E) the item list file is damaged")) << out.text();
    int submodels = 0;
    for (ItemRecord *item : chain()) submodels += std::abs(item->type) == kSubmodel;
    EXPECT_GE(submodels, 1);
    struct stat st;
    EXPECT_EQ(stat(path("base1.mod").c_str(), &st), 0);
}

TEST_F(ItemListFileTest, SpillNeverOverwritesAnExistingPartFile) {
    six_lines_listed();
    put_text(path("base1.mod"), "keep me");
    set_current_model_file_name(path("base.mod").c_str());
    model_alloc_fail_after(5);
    OutputCapture out;
    int result = read_list(path("big.lis"));
    model_alloc_fail_after(0);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(has_line(out.lines(), "(E) the part file exists already")) << out.text();
    std::ifstream in(path("base1.mod"));
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "keep me");
}

}  // namespace
