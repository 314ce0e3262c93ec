// A clean model with the model-file layer attached, a private folder for the
// files of each test, and helpers that save the active workspace, load files
// back and build one item of every type.
#pragma once
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kernel/file_layer/file_units.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/model_files/model_file_hooks.h"
#include "model/testing/model_testing.h"
#include "model/model_files/model_file_read.h"
#include "model/model_files/model_file_write.h"
#include "model/model_files/model_files_attach.h"
#include "model/tests/model2_fixture.h"
#include "platform/temp_files.h"

// Gives each test its own empty folder on top of the reset model, and carries items between the
// store, files on disk and byte vectors that a test can compare. A round trip builds items, writes
// the active chain with save() to a name from path(), and reads it back with load(). The loaded
// items form a chain of their own, which the test must give back through free_loaded().
// Comparisons go through block_with_ordinals(), because references held as handles can't be
// compared between two chains.
class ModelFileTest : public Model2Test {
protected:
    // Attaching comes after the hooks are set to defaults and the layer is reset, so neither step
    // can undo what it installs. A failed folder check skips the test body, but TearDown still
    // runs, then with an empty folder_.
    void SetUp() override {
        Model2Test::SetUp();
        model_file_hooks() = ModelFileHooks();
        model_files_reset();
        model_files_attach();
        folder_ = velko::make_private_folder(velko::temp_folder(), "velko-modelfiles-");
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override {
        // opendir fails on an empty or missing folder, and the null check then skips the loop.
        if (DIR *dir = opendir(folder_.c_str())) {
            // The folder is emptied one level deep, because rmdir removes only an empty directory.
            // Skipping names with a leading dot keeps "." and ".." out of unlink, so tests should
            // write plain file names without subfolders.
            while (dirent *entry = readdir(dir))
                if (entry->d_name[0] != '.') unlink((folder_ + "/" + entry->d_name).c_str());
            closedir(dir);
        }
        rmdir(folder_.c_str());
        model_files_reset();
        model_file_hooks() = ModelFileHooks();
        Model2Test::TearDown();
    }

    std::string path(const std::string &name) const { return folder_ + "/" + name; }

    // Writes the items of selection mode 2 (the whole chain) of the active
    // workspace into the file; the result of model_file_write_items.
    static int save(const std::string &file, int first_point = 1, int last_point = 0,
                    const char *description = "DESCRIPT        ") {
        int unit = 0, status = 0, write = 1, text = 0;
        // mfopen gets no length and takes the name with a comma behind it; the write call below
        // takes the bare name with its size.
        mfopen((file + ",").c_str(), &write, &text, &unit, &status);
        EXPECT_EQ(status, 0);
        // EXPECT_EQ records the failure but doesn't leave the function, so this return keeps an
        // unopened unit away from the writer.
        if (status) return 0;
        int done = model_file_write_items(2, 0, nullptr, int(file.size()), file.c_str(), unit, first_point,
                                          last_point, 5, description, 1, 0);
        // The unit is closed whether or not the write succeeded, and done keeps the result of the
        // write, not of the close.
        mf_close(unit, &status);
        return done;
    }

    // The items of a file as a vector (the chain is freed by the caller
    // through free_loaded).
    static std::vector<ItemRecord *> load(const std::string &file, int *result = nullptr) {
        ItemRecord *first = nullptr;
        int total = 0, count = 0;
        int done = model_file_load_items(file.c_str(), int(file.size()), 0, 0, 0, &first, &total, &count);
        if (result) *result = done;
        std::vector<ItemRecord *> items;
        for (ItemRecord *item = first; item; item = item->next) items.push_back(item);
        // Compares the reported count with the links actually walked. It has to be EXPECT, since
        // ASSERT can't be used in a function that returns a value.
        EXPECT_EQ(int(items.size()), count);
        return items;
    }
    static void free_loaded(const std::vector<ItemRecord *> &items) {
        // Freeing starts at the first record and takes the chain with it, so pass the vector
        // exactly as load() returned it; its pointers are dead afterwards.
        if (!items.empty()) item_free(items.front(), 0);
    }

    static std::vector<unsigned char> file_bytes(const std::string &file) {
        std::ifstream in(file, std::ios::binary);
        return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void put_file(const std::string &file, const std::vector<unsigned char> &bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    }

    // The block of an item as a model file stores it, the references of a
    // generic dimension turned into the ordinals of their targets among
    // items (0 for none).
    static std::vector<unsigned char> block_with_ordinals(const ItemRecord *item,
                                                          const std::vector<ItemRecord *> &items) {
        // A local copy, so the ordinals written below never reach the item itself.
        std::vector<unsigned char> bytes = block_bytes(item);
        // The sign of the type only marks a joined item, hence the absolute value.
        if (std::abs(item->type) != kGdim) return bytes;
        // Each handle becomes a 1-based position: with items {point, line, surface}, a reference
        // to the line becomes 2. Pass the complete chain in order, since a left-out item shifts
        // the ordinals behind it.
        for (size_t at : {gdim_layout::ref1, gdim_layout::ref2, gdim_layout::ref3, gdim_layout::ref4}) {
            const ItemRecord *target = item_from_handle(uint32_t(block_get_int(bytes.data(), at)));
            int32_t ordinal = 0;
            for (size_t k = 0; k < items.size(); ++k)
                if (items[k] == target) ordinal = int32_t(k + 1);
            block_set_int(bytes.data(), at, ordinal);
        }
        return bytes;
    }

    // The items of the active chain.
    static std::vector<ItemRecord *> chain() {
        std::vector<ItemRecord *> items;
        for (ItemRecord *item = active_stack()->head; item; item = item->next) items.push_back(item);
        return items;
    }

    // One item of every type the newest layout carries (pens in their
    // packed form), with attributes, a named-index name and a joined pipe;
    // the submodel names part_file, an existing model file.
    static void build_every_type(const std::string &part_file) {
        // Answers with the same solid number and box for any name, so no solid file is needed. The
        // size is taken from the local array because box is only a pointer here.
        model_store_hooks().solid_bbox = [](int *solid, const char *, int, double box[6]) {
            *solid = 150;
            const double solid_box[6] = {0, 0, 0, 1, 2, 3};
            std::memcpy(box, solid_box, sizeof solid_box);
            return 1;
        };
        const int pen = 32769, pen2 = 32770;
        int id = 0, second = 0, status = 0;
        double normal[3] = {0, 0, 1}, direction[3] = {0, 0, 1}, origin[3] = {1, 2, 3};
        double scale[3] = {2, 2, 2}, axes[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1}, box[6] = {};

        // The vertex count isn't taken from the array but repeated in the build call, here 4, so
        // change both together.
        int square = vertex_array({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}}, {pen, pen2, pen, pen2});
        ASSERT_EQ(build_surface_item(1, 4, square, normal, 3, 2, nullptr, &id), 1);
        ItemRecord *surface = get_last_item();
        const int ints[2] = {5, -6};
        const double real = 1.5;
        // The count is in values, not bytes: three characters, two integers, one real.
        ASSERT_EQ(item_set_attribute(surface, 1, 1, 3, "XYZ", 1), 1);
        ASSERT_EQ(item_set_attribute(surface, 2, 2, 2, ints, 1), 1);
        ASSERT_EQ(item_set_attribute(surface, 3, 3, 1, &real, 1), 1);

        int triangle = vertex_array({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {pen, pen, pen2});
        ASSERT_EQ(build_solid_item(2, 3, normal, triangle, 0, -1, 5, direction, 2.5, 1, pen2, nullptr, &id), 1);
        int series = vertex_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, pen, pen2});
        double unused[3] = {0, 0, 0};
        ASSERT_EQ(build_vector_series_item(3, 3, series, 0, 1, unused, unused, &id), 1);
        double a[3] = {1, 2, 3}, b[3] = {4, 5, 6}, v[3] = {0, 0, 1};
        ASSERT_EQ(build_pipe_item(5, 1, a, b, v, 0.5, 0.25, 7, 8, pen, nullptr, 0, &id), 1);
        ASSERT_EQ(build_pipe_item(7, 1, a, b, v, 0.5, 0.5, 0, 0, pen, nullptr, 0, &id), 1);
        // Continuing is 1, so this pipe joins the one just built; nothing may be built between
        // them. The joined item's type is negative.
        ASSERT_EQ(build_pipe_item(7, 1, a, b, v, 0.5, 0.5, 0, 0, pen, nullptr, 1, &id), 1);
        EXPECT_LT(get_last_item()->type, 0);
        double bend[21];
        // The values 1 to 21 all differ, so a shifted or swapped field shows up in a comparison.
        for (int k = 0; k < 21; ++k) bend[k] = k + 1;
        ASSERT_EQ(build_bend_item(1, bend, 0.5, 1.5, pen, nullptr, &id), 1);
        double tee[9] = {1, 2, 3, 0, 1, 0, 0, 0, 1};
        ASSERT_EQ(build_tee_item(1, tee, 0.5, 0.75, pen2, nullptr, &id), 1);
        ASSERT_EQ(build_submodel_item(origin, 2, 1, scale, 1, axes, pen, int(part_file.size()), part_file.c_str(),
                                      box, 3, 1, 0, 0, &id, &second),
                  1);
        double start[3] = {1, 0, 0};
        ASSERT_EQ(build_arc_item(2, origin, start, normal, 2.0, 1.5, pen, &id), 1);
        int bottom = vertex_array({{0, 0, 0}, {1, 0, 0}}, {pen, pen2});
        int top = vertex_array({{0, 0, 1}, {1, 0, 1}}, {pen2, pen});
        double down[3] = {0, 0, -1};
        ASSERT_EQ(build_irregular_item(1, 2, down, normal, bottom, top, 1, 0, 1, 0, 0, nullptr, &id), 1);
        ASSERT_EQ(build_instance_item(origin, 1, 1, scale, 0, axes, pen, 0, 2, 9, "BLOCK.SOL", box, nullptr, 50, &id),
                  1);
        // The magnitudes 2 and 3 cover the five characters of ABCDE; the negative one shows
        // whether a sign survives.
        int lengths[2] = {2, -3};
        ASSERT_EQ(build_annotation_item(origin, 1, 1023, 0.5, 2.0, 0.8, pen, 4, 1, 6, 2, lengths, "ABCDE", &id), 1);
        ASSERT_EQ(item_index_name_add(get_last_item(), "LABELS", 6, 1), 1);
        double arrows[2] = {0.1, 0.2}, values[2] = {3, 4}, text_values[3] = {0.5, 1.5, 0.9};
        double points3[9], points4[12];
        for (int k = 0; k < 9; ++k) points3[k] = 10 + k;
        for (int k = 0; k < 12; ++k) points4[k] = 20 + k;
        int pens[3] = {pen, pen2, pen}, arrow_words[2] = {1, 2}, length = 4;
        ASSERT_EQ(build_dimension_item(1, arrows, values, points3, points4, origin, text_values, 99, 1 + 8, pens,
                                       arrow_words, 3, 2, 5, 1, &length, "12.5", &id),
                  1);
        ASSERT_EQ(build_point_item(4, 7, 42, origin, &id), 1);
        ItemRecord *point = get_last_item();
        ASSERT_EQ(build_line_item(1, pen, 5, origin, start, &id), 1);
        ItemRecord *line = get_last_item();
        // The targets must exist before add_gdim takes their records. The empty third place covers
        // a reference to nothing, which becomes ordinal 0.
        ItemRecord *refs[4] = {point, line, nullptr, surface};
        int elements[4] = {1, 2, 3, 4}, modes[2] = {1, 2};
        double text_pos[3] = {0.5, 1, 0}, gvalues[7] = {2.5, 2.5, 0.8, 0.0, 1.0, -1, -2};
        ASSERT_EQ(add_gdim(1, refs, elements, text_pos, gvalues, 3, 0.3, 4, 1023, pen, modes, 512, 2, "AB", &id), 1);
        double shape_box[6] = {-1, -2, -3, 1, 2, 3};
        // The item list test expects exactly seven items from the generic dimension to the end to
        // be passed over, so adding one here changes that count.
        ASSERT_EQ(build_profile_item(shape_box, 2, 77, 5, pen, &id), 1);
        ASSERT_EQ(build_shape_body_item(123, &id, shape_box, shape_box + 3), 1);
        ASSERT_EQ(build_shape_shell_item(124, &id, shape_box, shape_box + 3), 1);
        ASSERT_EQ(build_shape_surface_item(125, &id, shape_box, shape_box + 3), 1);
        ASSERT_EQ(build_shape_curve_item(126, &id, shape_box, shape_box + 3), 1);
        // A negative word and one above 65535 would expose storage narrower than 32 bits.
        int words[3] = {-7, 70000, 12};
        ASSERT_EQ(add_custom(3, 12, 3, words, a, b, &status), 1);
    }

    std::string folder_;
};
