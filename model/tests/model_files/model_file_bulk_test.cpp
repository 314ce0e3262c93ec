// The whole-file loader takes most records of a large model itself, without
// the record reader: what it loads must be what the record reader makes of
// the same file, record for record, whichever records it leaves to that
// reader (other types, older pen words, names, attributes, joins, records
// across the transfer buffer's end) and wherever their memory comes from.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kernel/state/memory_bound.h"
#include "kernel/testing/kernel_testing.h"
#include "kernel/state/settings.h"
#include "model/model_files/model_file_format.h"
#include "model/store/item_layout.h"
#include "model/tests/model_file_fixture.h"

namespace {

class ModelFileBulk : public ModelFileTest {
protected:
    // What one record came to.
    struct Read {
        int32_t type, layer, occurrence, id;
        uint32_t size, member_off, attr_off;
        std::vector<unsigned char> block;
    };
    static Read read_of(const ItemRecord *item) {
        return Read{item->type,     item->layer,       item->occurrence, item->id,
                    item->size,     item->member_off,  item->attr_off,   block_bytes(item)};
    }
    static bool same(const Read &a, const Read &b) {
        return a.type == b.type && a.layer == b.layer && a.occurrence == b.occurrence && a.id == b.id &&
               a.size == b.size && a.member_off == b.member_off && a.attr_off == b.attr_off && a.block == b.block;
    }

    // The file read record by record through the record reader; the
    // records' bytes as it counts them with size_flag.
    static std::vector<Read> read_by_records(const std::string &file, int size_flag, int64_t *bytes) {
        std::vector<Read> reads;
        *bytes = 0;
        int unit = 0;
        EXPECT_EQ(model_file_open_read(file.c_str(), int(file.size()), &unit), 0);
        BufferedModelFileReader reader(unit);
        EXPECT_TRUE(model_reader_start(&reader));
        while (reader.more()) {
            ItemRecord *item = nullptr;
            int record_bytes = 0;
            const RecordRead result = model_item_read_layout11(&reader, size_flag, 0, &item, &record_bytes);
            if (result != kRecordItem) {
                ADD_FAILURE() << "record " << reads.size() << " read as " << result;
                break;
            }
            reads.push_back(read_of(item));
            *bytes += record_bytes;
            item_record_release(item, 0);
        }
        model_closfile(unit);
        return reads;
    }

    // Loads the file whole (from the arena's cursor) and record by record
    // with size_flag; checks that both give the same records, bytes and
    // booked memory, the whole loader its handles in order. The records
    // the record reader made.
    std::vector<Read> loads_alike(const std::string &file, int size_flag, size_t records) {
        drain();
        const size_t before = model_item_bytes_in_use();
        ItemRecord *first = nullptr;
        int total = 0, count = 0;
        OutputCapture out;
        EXPECT_EQ(model_file_load_items(file.c_str(), int(file.size()), size_flag, 0, 0, &first, &total, &count), 1);
        const size_t booked = model_item_bytes_in_use() - before;
        std::vector<Read> bulk;
        std::vector<uint32_t> handles;
        for (ItemRecord *item = first; item; item = item->next) {
            bulk.push_back(read_of(item));
            handles.push_back(item->handle);
            EXPECT_EQ(item_from_handle(item->handle), item);
        }
        item_free(first, 0);
        give_back();
        EXPECT_TRUE(out.lines().empty()) << out.text();

        int64_t record_bytes = 0;
        std::vector<Read> reference = read_by_records(file, size_flag, &record_bytes);
        EXPECT_EQ(bulk.size(), records);
        EXPECT_EQ(reference.size(), records);
        EXPECT_EQ(count, int(records));
        EXPECT_EQ(int64_t(total), record_bytes);
        if (bulk.size() != records || reference.size() != records) {
            ADD_FAILURE() << "records differ in number";
            return reference;
        }
        size_t reference_booked = 0;
        for (size_t k = 0; k < records; ++k) {
            if (!same(bulk[k], reference[k])) {
                ADD_FAILURE() << "record " << k << " of type " << reference[k].type;
                break;
            }
            reference_booked += sizeof(ItemRecord) + reference[k].size;
            // Handles are given in the order of the records.
            if (k > 0 && handles[k] != handles[k - 1] + 1) {
                ADD_FAILURE() << "handle of record " << k;
                break;
            }
        }
        EXPECT_EQ(booked, reference_booked);
        return reference;
    }

    // Takes every freed chunk of the small classes out of the allocator,
    // so that a load's pairs come from the arena's cursor; given back by
    // give_back.
    void drain() {
        for (size_t size = 4; size <= 512; size += 4)
            for (size_t n = model_free_chunks(size); n > 0; --n) drained_.push_back({model_malloc_item(size), size});
    }
    void give_back() {
        for (const auto &d : drained_) model_free_item(d.first, d.second);
        drained_.clear();
    }
    void TearDown() override {
        give_back();
        ModelFileTest::TearDown();
    }

    std::vector<std::pair<void *, size_t>> drained_;
};

// Where the records of a saved file lie: the offset of each record's head.
std::vector<size_t> record_offsets(const std::vector<unsigned char> &bytes) {
    std::vector<size_t> at;
    size_t p = kHeaderBytes + size_t(block_get_int(bytes.data(), kHeaderCountAt)) * kPointRecordBytes;
    while (p + kRecordHeadBytes <= bytes.size()) {
        at.push_back(p);
        p += kRecordHeadBytes + size_t(block_get_int(bytes.data(), p + 8));
    }
    return at;
}

TEST_F(ModelFileBulk, ALargeFileLoadsAsTheRecordReaderReadsIt) {
    // Over 14,000 records, 1.1 MB: the transfer buffer's end falls inside
    // them. Lines, some with a named-index name, some with an attribute,
    // some points and an annotation with an attribute among them.
    const int pen = 32769;
    int id = 0;
    for (int k = 0; k < 13500; ++k) {
        const double a[3] = {double(k), 1, 2}, b[3] = {3, double(-k), 4};
        ASSERT_EQ(build_line_item(1 + k % 3, pen + k % 5, 0, a, b, &id), 1);
        if (k % 5 == 1) {
            ASSERT_EQ(item_index_name_add(get_last_item(), "EDGES", 5, 1), 1);
        }
        if (k % 17 == 2) {
            const int ints[1] = {k};
            ASSERT_EQ(item_set_attribute(get_last_item(), 2, 2, 1, ints, 1), 1);
        }
        if (k % 13 == 4) {
            ASSERT_EQ(build_point_item(2, 7, 42, a, &id), 1);
        }
        if (k == 9000) {
            int lengths[1] = {3};
            ASSERT_EQ(build_annotation_item(a, 1, 1023, 0.5, 2.0, 0.8, pen, 4, 1, 6, 1, lengths, "ABC", &id), 1);
            const int ints[2] = {5, -6};
            ASSERT_EQ(item_set_attribute(get_last_item(), 2, 2, 2, ints, 1), 1);
        }
    }
    // The point records before the items shift them by 28 bytes each: 20
    // shifts put every 4-byte place of the records around the transfer
    // buffer's end at it, among them heads and blocks that end exactly
    // there or a few bytes short of it.
    model_file_hooks().point_variable = [](int number, double point[3]) {
        point[0] = point[1] = point[2] = number;
        return 1;
    };
    const std::string file = path("bulk.mod");
    for (int points = 0; points < 20; ++points) {
        SCOPED_TRACE(points);
        ASSERT_EQ(save(file, 1, points), 1);
        // In the file: older pen words in some lines, some lines joined to
        // the record before them (a negative type).
        std::vector<unsigned char> bytes = file_bytes(file);
        ASSERT_GT(bytes.size(), size_t(kModelTransferBytes) + 40000);
        ASSERT_EQ(block_get_int(bytes.data(), kHeaderCountAt), points + 1);
        const std::vector<size_t> records = record_offsets(bytes);
        size_t lines = 0;
        std::vector<size_t> older, joined;
        for (size_t k = 0; k < records.size(); ++k) {
            unsigned char *head = bytes.data() + records[k];
            if (block_get_int(head, 0) != kLine) continue;
            ++lines;
            if (k % 7 == 3) {
                block_set_int(head, kRecordHeadBytes + line_layout::pen, 0x123);
                older.push_back(k);
            }
            if (k % 11 == 5) {
                block_set_int(head, 0, -kLine);
                joined.push_back(k);
            }
        }
        ASSERT_GT(lines, 12000u);
        put_file(file, bytes);
        for (int size_flag : {0, 1}) {
            SCOPED_TRACE(size_flag);
            const std::vector<Read> reference = loads_alike(file, size_flag, records.size());
            if (reference.size() != records.size() || size_flag) continue;
            // The older pen words read packed, the joins stay.
            for (size_t k : older)
                EXPECT_EQ(block_get_int(reference[k].block.data(), line_layout::pen), int32_t(0x8123));
            for (size_t k : joined) EXPECT_EQ(reference[k].type, -kLine);
        }
        if (HasFailure()) return;
    }
}

// A damaged line among others (not the file's last record, which ends
// where the buffer's bytes do) is refused as the record reader refuses it:
// the load fails with the damaged-record message and leaves no record and
// no booked byte behind.
TEST_F(ModelFileBulk, ADamagedLineAmongOthersIsRefused) {
    for (int k = 0; k < 40; ++k) line(1, k);
    const std::string file = path("damaged.mod");
    ASSERT_EQ(save(file), 1);
    const std::vector<unsigned char> good = file_bytes(file);
    const std::vector<size_t> records = record_offsets(good);
    ASSERT_EQ(records.size(), 40u);
    const size_t head = records[10], block = head + kRecordHeadBytes;
    const int32_t size = block_get_int(good.data(), head + 8), member = block_get_int(good.data(), head + 12);
    struct Case {
        const char *what;
        size_t at;
        int32_t word;
    };
    const Case cases[] = {
        {"membership word past the block", head + 12, size - 3},
        {"membership word inside the fixed part", head + 12, 8},
        {"negative membership offset", head + 12, -4},
        {"index names past the block", block + size_t(member), 1 << 4},
        {"unknown names count", block + size_t(member), 0x7ffffff4},
        {"block shorter than its fixed part", head + 8, 8},
    };
    drain();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> bytes = good;
        block_set_int(bytes.data(), c.at, c.word);
        put_file(file, bytes);
        const size_t alive = item_records_alive(), booked = model_item_bytes_in_use();
        OutputCapture out;
        int result = -1;
        std::vector<ItemRecord *> items = load(file, &result);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(items.empty());
        EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) damaged item record in the model file"});
        EXPECT_EQ(item_records_alive(), alive);
        EXPECT_EQ(model_item_bytes_in_use(), booked);
        free_loaded(items);
    }
}

// A load among lines stops where the memory limit or the testing aid's
// failure says, as a load record by record does: the message once, nothing
// left booked or alive, and the same file reads whole without them.
TEST_F(ModelFileBulk, ALoadOfLinesMeetsTheLimitAndTheTestingAid) {
    for (int k = 0; k < 12000; ++k) line(1, k);
    const std::string file = path("limit.mod");
    ASSERT_EQ(save(file), 1);
    MUSTK_resetStacks();
    struct Case {
        const char *what;
        const char *limit;  // MEMORY_LIMIT in MB, or null
        int fail_after;     // model_alloc_fail_after
        const char *message;
    };
    const Case cases[] = {
        {"memory limit", "1", 0, "(E) the model would exceed its memory limit"},
        {"failure of the 5001st request", nullptr, 5001, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        drain();
        if (c.limit) setenv("MEMORY_LIMIT", c.limit, 1);
        settings_reset();
        memory_bound_reset();
        const size_t alive = item_records_alive(), booked = model_item_bytes_in_use();
        model_alloc_fail_after(c.fail_after);
        OutputCapture out;
        int result = -1;
        std::vector<ItemRecord *> items = load(file, &result);
        model_alloc_fail_after(0);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(items.empty());
        if (c.message) {
            EXPECT_EQ(out.lines(), std::vector<std::string>{c.message});
        }
        EXPECT_EQ(model_out_of_memory(), c.fail_after ? 1 : 0);
        model_clear_out_of_memory();
        EXPECT_EQ(item_records_alive(), alive);
        EXPECT_EQ(model_item_bytes_in_use(), booked);
        free_loaded(items);
        give_back();
        unsetenv("MEMORY_LIMIT");
        settings_reset();
        memory_bound_reset();
    }
    int result = 0;
    std::vector<ItemRecord *> items = load(file, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(items.size(), 12000u);
    free_loaded(items);
}

// Shape-layer items among lines are tied to their shapes while they are
// read (the loading flag is set for each), not taken past that.
TEST_F(ModelFileBulk, ShapeLayerItemsAmongLinesAreTied) {
    const double box[6] = {-1, -2, -3, 1, 2, 3};
    int id = 0, shapes = 0;
    for (int k = 0; k < 60; ++k) {
        line(1, k);
        if (k % 10 == 3) {
            ASSERT_EQ(build_profile_item(box, 2, 77, 5, 32769, &id), 1);
            ++shapes;
        }
        if (k % 10 == 6) {
            ASSERT_EQ(build_shape_curve_item(126, &id, box, box + 3), 1);
            ++shapes;
        }
    }
    const std::string file = path("shapes.mod");
    ASSERT_EQ(save(file), 1);
    static int flags_set;
    flags_set = 0;
    model_file_hooks().set_loading_flag = [](int value) { flags_set += value; };
    drain();
    int result = 0;
    std::vector<ItemRecord *> items = load(file, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(items.size(), size_t(60 + shapes));
    EXPECT_EQ(flags_set, shapes);
    free_loaded(items);
}

// Records whose memory comes back from the free lists, not from the
// arena's cursor: a second load of the same file takes the chunks the first
// one freed, every one of them, and books the same bytes.
TEST_F(ModelFileBulk, ASecondLoadTakesTheChunksTheFirstFreed) {
    for (int k = 0; k < 3000; ++k) line(1, k);
    const std::string file = path("again.mod");
    ASSERT_EQ(save(file), 1);
    auto load_places = [&](size_t *booked) {
        const size_t before = model_item_bytes_in_use();
        std::set<const void *> places;
        std::vector<ItemRecord *> items = load(file);
        *booked = model_item_bytes_in_use() - before;
        for (const ItemRecord *item : items) {
            places.insert(item);
            places.insert(item->data);
        }
        EXPECT_EQ(items.size(), 3000u);
        free_loaded(items);
        return places;
    };
    drain();
    size_t first_booked = 0, second_booked = 0;
    const std::set<const void *> first = load_places(&first_booked);
    const size_t records_free = model_free_chunks(sizeof(ItemRecord));
    EXPECT_GE(records_free, 3000u);
    const std::set<const void *> second = load_places(&second_booked);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second_booked, first_booked);
    EXPECT_EQ(model_free_chunks(sizeof(ItemRecord)), records_free);
}

}  // namespace
