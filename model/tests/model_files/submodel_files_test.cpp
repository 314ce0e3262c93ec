// Shapes that travel with model files, merging files into the model,
// saving into the file a submodel names, and rewriting a file in place.
#include <fstream>

#include "kernel/state/settings.h"
#include "model/edit/item_edit.h"
#include "model/store/item_chain.h"
#include "model/model_files/model_file_format.h"
#include "model/model_files/submodel_merge.h"
#include "model/model_files/submodel_shapes.h"
#include "model/index/name_index.h"
#include "model/store/model_memory.h"
#include "model/tests/model_file_fixture.h"

namespace {

// A stand-in for the shape layer: saving writes one line per shape id of
// the save list; reading makes one new shape per line, numbered from 501.
struct ShapeLayerStub {
    std::vector<int> save_list;
    std::vector<std::string> lines_read;
    int next_id = 501;
    std::vector<int> loaded;
    int reads = 0;
    int loading = 0;
};
ShapeLayerStub g_shapes;

void attach_shape_stub() {
    g_shapes = ShapeLayerStub();
    ModelFileHooks &h = model_file_hooks();
    h.set_loading_flag = [](int value) { g_shapes.loading = value; };
    h.loading_flag_set = [] { return g_shapes.loading > 0 ? 1 : 0; };
    h.save_list_clear = [] { g_shapes.save_list.clear(); };
    h.save_list_add = [](int id) { g_shapes.save_list.push_back(id); };
    h.save_list_write = [](const char *path) {
        std::ofstream out(path, std::ios::trunc);
        for (int id : g_shapes.save_list) out << "shape " << id << "\n";
        return out ? 1 : 0;
    };
    h.brep_read = [](const char *path) {
        ++g_shapes.reads;
        g_shapes.loaded.clear();
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            g_shapes.lines_read.push_back(line);
            g_shapes.loaded.push_back(g_shapes.next_id++);
        }
        return 1;
    };
    h.loaded_count = [] { return int(g_shapes.loaded.size()); };
    h.loaded_id = [](int k) { return k >= 1 && size_t(k) <= g_shapes.loaded.size() ? g_shapes.loaded[size_t(k - 1)] : 0; };
}

class SubmodelFiles : public ModelFileTest {
protected:
    static int shape_id(const ItemRecord *item) {
        int type = std::abs(item->type);
        return item_int(item, type == kProfile || type == kShapeCurve ? shape_layout::shape_id
                                                                      : shape_layout::body_shape_id);
    }
    static void shape_items(const std::vector<int> &types_and_ids) {
        double box[6] = {-1, -1, -1, 1, 1, 1};
        int id = 0;
        for (size_t k = 0; k < types_and_ids.size(); k += 2) {
            int type = types_and_ids[k], shape = types_and_ids[k + 1];
            if (type == kProfile)
                ASSERT_EQ(build_profile_item(box, 1, shape, 0, 32769, &id), 1);
            else
                ASSERT_EQ(build_shape_body_item(shape, &id, box, box + 3), 1);
        }
    }
    static int merge(const std::string &file, const double origin[3] = nullptr, int *first = nullptr,
                     int *last = nullptr) {
        const double zero[3] = {0, 0, 0}, unit[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        double box[6];
        int a = 0, b = 0;
        int done = submodel_merge(origin ? origin : zero, unit, axes, 0, 0, 0, 0, int(file.size()), file.c_str(), box,
                                  1, 0, &a, &b);
        if (first) *first = a;
        if (last) *last = b;
        return done;
    }
    static void activate(int n) {
        if (!stack_exists(n)) MUSTK_createStack(&n);
        MUSTK_activateStack(&n);
    }
    // The BREP definitions record at the end of a file: its line count and
    // the bytes of its lines.
    static std::string brep_record(const std::vector<unsigned char> &bytes, size_t at, int *count) {
        EXPECT_EQ(block_get_int(bytes.data(), at), kBrepRecordType);
        *count = block_get_int(bytes.data(), at + 4);
        std::string text(reinterpret_cast<const char *>(bytes.data()) + at + 12, bytes.size() - at - 12);
        return text.substr(0, text.find_last_not_of('\0') + 2);
    }
};

TEST_F(SubmodelFiles, WithoutAShapeLayerTheBrepTextIsKeptAndWrittenBack) {
    kept_brep_text(1) = "CASCADE Topology V1\nLocations 0\nend\n";
    shape_items({kShapeBody, 7, kProfile, 8});
    const std::string file = path("shapes.mod");
    ASSERT_EQ(save(file), 1);
    std::vector<unsigned char> bytes = file_bytes(file);
    EXPECT_EQ(bytes.size(), 4096u);  // the record pads its block
    const size_t at = 96 + 20 + 196 + 20 + 188;
    int count = 0;
    EXPECT_EQ(brep_record(bytes, at, &count), std::string("CASCADE Topology V1\0Locations 0\0end\n\0", 37));
    EXPECT_EQ(count, 3);

    // Merged into another workspace, the text goes with it and comes back
    // unchanged; the shape items keep their stored ids.
    activate(2);
    ASSERT_EQ(merge(file), 1);
    EXPECT_EQ(kept_brep_text(2), kept_brep_text(1));
    EXPECT_EQ(shape_id(active_stack()->head), 7);
    const std::string again = path("again.mod");
    ASSERT_EQ(save(again), 1);
    EXPECT_EQ(file_bytes(again).size(), 4096u);
    std::vector<unsigned char> copy = file_bytes(again);
    EXPECT_TRUE(std::equal(copy.begin() + long(at), copy.end(), bytes.begin() + long(at)));
}

TEST_F(SubmodelFiles, MergedShapesGoToTheShapeItemsInFileOrder) {
    attach_shape_stub();
    shape_items({kShapeBody, 11, kProfile, 12, kShapeBody, 13});
    const std::string file = path("three.mod");
    ASSERT_EQ(save(file), 1);
    EXPECT_EQ(g_shapes.save_list, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(file_bytes(file).size() % 4096, 0u);

    activate(2);
    line(1, 0);
    int first = 0, last = 0;
    ASSERT_EQ(merge(file, nullptr, &first, &last), 1);
    EXPECT_EQ(first, 102);
    EXPECT_EQ(last, 104);
    EXPECT_EQ(g_shapes.lines_read, (std::vector<std::string>{"shape 11", "shape 12", "shape 13"}));
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(shape_id(item_find_by_id(id)));
    EXPECT_EQ(ids, (std::vector<int>{501, 502, 503}));
    EXPECT_EQ(model_loader_state().brep_seen, 0);

    // A file without shape items does not call the shape layer.
    activate(3);
    line(1, 0);
    const std::string lines_only = path("lines.mod");
    ASSERT_EQ(save(lines_only), 1);
    const int reads = g_shapes.reads;
    ASSERT_EQ(merge(lines_only), 1);
    EXPECT_EQ(g_shapes.reads, reads);
}

TEST_F(SubmodelFiles, JoinedShapeItemsTakeNoShape) {
    attach_shape_stub();
    shape_items({kShapeBody, 21});
    active_stack()->tail->type = -kShapeBody;
    const std::string file = path("joined.mod");
    ASSERT_EQ(save(file), 1);
    activate(2);
    int first = 0, last = 0;
    ASSERT_EQ(merge(file, nullptr, &first, &last), 1);
    EXPECT_EQ(shape_id(item_find_by_id(first)), 21);
}

TEST_F(SubmodelFiles, ShapeItemsOfAFileWithoutShapesLoseTheirStoredIds) {
    // Written where no shape layer ran: the items keep ids of that run, and
    // the file carries no shape text.
    line(1, 0);
    shape_items({kShapeBody, 41, kProfile, 42});
    const std::string file = path("no_text.mod");
    ASSERT_EQ(save(file), 1);

    attach_shape_stub();
    activate(2);
    int first = 0, last = 0;
    ASSERT_EQ(merge(file, nullptr, &first, &last), 1);
    EXPECT_EQ(g_shapes.reads, 0);
    ASSERT_EQ(last - first, 2);
    EXPECT_EQ(shape_id(item_find_by_id(first + 1)), 0);
    EXPECT_EQ(shape_id(item_find_by_id(last)), 0);
}

TEST_F(SubmodelFiles, AReferencedFileMakesItsShapesOnce) {
    attach_shape_stub();
    shape_items({kShapeBody, 31, kProfile, 32});
    const std::string file = path("sub.mod");
    ASSERT_EQ(save(file), 1);
    const std::string other = path("other.mod");
    ASSERT_EQ(save(other), 1);

    activate(2);
    const double origin[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double box[6];
    int id = 0, second = 0;
    for (int k = 0; k < 2; ++k)
        ASSERT_EQ(build_submodel_item(origin, 1, 0, scale, 0, axes, 0, int(file.size()), file.c_str(), box, 0, 0, 0,
                                      0, &id, &second),
                  1);
    EXPECT_EQ(g_shapes.reads, 1);
    int value = 0;
    EXPECT_EQ(shape_id_from_variable(file.c_str(), 2, &value), 502);

    // Readings of that file take the recorded ids; other files keep theirs.
    for (const std::string &name : {file, other}) {
        std::vector<ItemRecord *> items = load(name);
        ASSERT_EQ(items.size(), 2u);
        const bool recorded = name == file;
        EXPECT_EQ(shape_id(items[0]), recorded ? 501 : 31);
        EXPECT_EQ(shape_id(items[1]), recorded ? 502 : 32);
        free_loaded(items);
    }
    EXPECT_EQ(g_shapes.reads, 1);
    // A merge stops taking ids from the variables.
    ASSERT_EQ(merge(file), 1);
    EXPECT_EQ(g_shapes.reads, 2);
    std::vector<ItemRecord *> items = load(file);
    EXPECT_EQ(shape_id(items[0]), 31);
    free_loaded(items);
}

TEST_F(SubmodelFiles, MergePlacesTheItemsAndTiesTheirReferences) {
    std::vector<int> ids = lines(2);
    ItemRecord *refs[4] = {item_find_by_id(ids[1]), nullptr, nullptr, item_find_by_id(ids[0])};
    int elements[4] = {0, 0, 0, 0}, modes[2] = {0, 0}, id = 0;
    double text_pos[3] = {0, 0, 0}, values[7] = {};
    ASSERT_EQ(add_gdim(1, refs, elements, text_pos, values, 1, 0.1, 0, 1023, 32769, modes, 0, 0, nullptr, &id), 1);
    const std::string file = path("gdim.mod");
    ASSERT_EQ(save(file), 1);
    // Moved, and read as it is (no placement of its own to apply).
    const double moved[3] = {10, 0, 0}, in_place[3] = {0, 0, 0};
    int workspace = 2;
    for (const double *origin : {moved, in_place}) {
        SCOPED_TRACE(origin[0]);
        activate(workspace++);
        const int before = line(1, 0);
        const size_t model_bytes = model_bytes_in_use(), item_bytes = model_item_bytes_in_use();
        int first = 0, last = 0;
        ASSERT_EQ(merge(file, origin, &first, &last), 1);
        ASSERT_EQ(last - first, 2);
        // The records read are booked on the model's counter, every byte of
        // them, and leave the detached-item counter as it was.
        size_t merged = 0;
        for (int n = first; n <= last; ++n) merged += sizeof(ItemRecord) + item_find_by_id(n)->size;
        EXPECT_EQ(model_bytes_in_use(), model_bytes + merged);
        EXPECT_EQ(model_item_bytes_in_use(), item_bytes);
        double p[3];
        item_point(item_find_by_id(first + 1), line_layout::point, p);
        EXPECT_EQ(p[0], origin[0] + 1.0);
        ItemRecord *gdim = item_find_by_id(last);
        EXPECT_EQ(gdim_reference(gdim, 0), item_find_by_id(first + 1));
        EXPECT_EQ(gdim_reference(gdim, 3), item_find_by_id(first));
        EXPECT_EQ(gdim_reference(gdim, 1), nullptr);
        EXPECT_EQ(members(kForegroundIndex), (std::vector<int>{before, first, first + 1, last}));
    }
}

// An item the index layer refuses ends the merge: the items before it stay
// entered with their ids, it and the rest of the file's items are freed, and
// both counters account for exactly what stayed.
TEST_F(SubmodelFiles, AMergeTheIndexLayerRefusesKeepsWhatWentIn) {
    lines(4);
    const std::string file = path("four.mod");
    ASSERT_EQ(save(file), 1);
    activate(2);
    static int calls;
    calls = 0;
    model_store_hooks().item_committed = [](ModelStack *stack, ItemRecord *item) {
        return ++calls == 3 ? 0 : index_enter_committed_item(stack, item);
    };
    const size_t alive = item_records_alive(), model = model_bytes_in_use(), items = model_item_bytes_in_use();
    int first = 0, last = 0;
    EXPECT_EQ(merge(file, nullptr, &first, &last), 0);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(first, 101);
    EXPECT_EQ(last, 102);
    EXPECT_EQ(chain().size(), 2u);
    EXPECT_EQ(members(kForegroundIndex), (std::vector<int>{101, 102}));
    EXPECT_EQ(item_records_alive(), alive + 2);
    size_t kept = 0;
    for (ItemRecord *item : chain()) kept += sizeof(ItemRecord) + item->size;
    // The fresh workspace's index took its first page for them.
    EXPECT_EQ(model_bytes_in_use(), model + kept + sizeof(IndexPage));
    EXPECT_EQ(model_item_bytes_in_use(), items);
    EXPECT_EQ(active_stack()->next_id, 103);
}

// A merge in place still puts the items on the layer it is given (with the
// submodel layer switch on) and gives them its pen.
TEST_F(SubmodelFiles, AMergeInPlaceTakesTheLayerAndThePenItIsGiven) {
    const std::vector<int> ids = lines(2);
    const std::string file = path("two.mod");
    ASSERT_EQ(save(file), 1);
    // What the pen edit makes of the lines' pen (a line of its own).
    const int edit = 0x8000 | 0x305;
    ItemRecord *edited = item_find_by_id(line(1, 5));
    ASSERT_EQ(item_set_pens(edited, edit, 1), 1);
    const int pen = block_get_int(edited->data, line_layout::pen);
    const int stored = block_get_int(item_find_by_id(ids[0])->data, line_layout::pen);
    ASSERT_NE(pen, stored);
    const int switch_before = submodel_layer_switch();
    const double zero[3] = {0, 0, 0}, unit[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    struct Case {
        int layer_switch, pen_word, layer, pen;
    };
    int workspace = 2;
    for (const Case &c : {Case{1, 0, 5 - 1, stored}, Case{0, edit, 0, pen}, Case{1, edit, 5 - 1, pen}}) {
        SCOPED_TRACE(c.pen_word);
        activate(workspace++);
        set_submodel_layer_switch(c.layer_switch);
        double box[6];
        int first = 0, last = 0;
        ASSERT_EQ(submodel_merge(zero, unit, axes, 5, 0, 0, c.pen_word, int(file.size()), file.c_str(), box, 1, 0,
                                 &first, &last), 1);
        for (int id = first; id <= last; ++id) {
            const ItemRecord *item = item_find_by_id(id);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->layer, c.layer);
            EXPECT_EQ(block_get_int(item->data, line_layout::pen), c.pen);
        }
    }
    set_submodel_layer_switch(switch_before);
}

TEST_F(SubmodelFiles, SavingIntoTheFileASubmodelNamesWritesItsItemsInItsPlace) {
    // The submodel's file: a line and a generic dimension referring to it.
    const std::string file = path("self.mod");
    int id = line(1, 1);
    ItemRecord *refs[4] = {item_find_by_id(id), nullptr, nullptr, nullptr};
    int elements[4] = {0, 0, 0, 0}, modes[2] = {0, 0}, gdim = 0;
    double text_pos[3] = {0, 0, 0}, values[7] = {};
    ASSERT_EQ(add_gdim(1, refs, elements, text_pos, values, 1, 0.1, 0, 1023, 32769, modes, 0, 0, nullptr, &gdim), 1);
    ASSERT_EQ(save(file), 1);

    // A model of a line, a submodel of that file moved by (10, 0, 0) on
    // layer 5, and another line, saved into the same file.
    activate(2);
    line(1, 100);
    const double origin[3] = {10, 0, 0}, scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double box[6];
    int sub = 0, second = 0;
    ASSERT_EQ(build_submodel_item(origin, 5, 0, scale, 0, axes, 0, int(file.size()), file.c_str(), box, 0, 0, 0, 0,
                                  &sub, &second),
              1);
    line(1, 200);
    int self_count = 0, bytes = 0;
    ASSERT_EQ(submodel_self_load(2, 0, nullptr, int(file.size()), file.c_str(), 0, &self_count, &bytes), 1);
    EXPECT_EQ(self_count, 1);
    OutputCapture out;
    ASSERT_EQ(save(file), 1);
    EXPECT_TRUE(out.lines().empty()) << out.text();

    std::vector<ItemRecord *> items = load(file);
    ASSERT_EQ(items.size(), 4u);
    double p[3];
    item_point(items[1], line_layout::point, p);
    EXPECT_EQ(p[0], 11.0);
    EXPECT_EQ(items[1]->layer, 4);
    EXPECT_EQ(std::abs(items[2]->type), kGdim);
    EXPECT_EQ(item_int(items[2], gdim_layout::ref1), 2);
    item_point(items[3], line_layout::point, p);
    EXPECT_EQ(p[0], 200.0);
    free_loaded(items);

    // Without the self-reference loaded first, the submodel cannot be
    // written as a reference to the file being written.
    out.clear();
    std::vector<ItemRecord *> model = chain();
    int unit = 0, status = 0, write = 1, text = 0;
    const std::string target = path("self.mod,");
    mfopen(target.c_str(), &write, &text, &unit, &status);
    ModelBlockWriter writer(unit);
    EXPECT_FALSE(model_item_write(&writer, model[1], file, nullptr, nullptr));
    mf_close(unit, &status);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) a submodel names the model file being written"});
}

TEST_F(SubmodelFiles, RewriteKeepsPointsAndShapesAndLeavesNoStaleBytes) {
    model_file_hooks().point_variable = [](int number, double point[3]) {
        point[0] = point[1] = point[2] = number;
        return number == 4 ? 1 : 0;
    };
    kept_brep_text(1) = "shape text\n";
    lines(5);
    shape_items({kShapeBody, 41});
    const std::string file = path("rewrite.mod");
    ASSERT_EQ(save(file, 1, 9), 1);
    std::vector<unsigned char> before = file_bytes(file);

    // A shorter chain with a new box: the point record and the shapes stay.
    std::vector<ItemRecord *> items = load(file);
    ASSERT_EQ(items.size(), 6u);
    const double min[3] = {-9, -9, -9}, max[3] = {9, 9, 9};
    ASSERT_EQ(model_file_rewrite(file.c_str(), int(file.size()), 0, items[4], min, max), 1);
    free_loaded(items);
    std::vector<unsigned char> after = file_bytes(file);
    EXPECT_EQ(after.size(), 4096u);
    EXPECT_EQ(block_get_real(after.data(), 16), -9.0);
    EXPECT_EQ(block_get_int(after.data(), 64), 2);
    EXPECT_TRUE(std::equal(after.begin() + 68, after.begin() + 124, before.begin() + 68));
    int count = 0;
    const size_t at = 124 + 2 * 20 + 60 + 196;
    EXPECT_EQ(brep_record(after, at, &count), std::string("shape text\n\0", 12));
    EXPECT_EQ(count, 1);

    // Without shapes the file ends with its last record.
    MUSTK_resetStacks();
    lines(3);
    ASSERT_EQ(save(file), 1);
    items = load(file);
    ASSERT_EQ(model_file_rewrite(file.c_str(), int(file.size()), 0, items[2], min, max), 1);
    free_loaded(items);
    EXPECT_EQ(file_bytes(file).size(), 96u + 20 + 60);
}

}  // namespace
