// The solid-object file: the bytes of a box against a fixture laid out by
// hand from the file's layout table, reading back in both byte orders, the
// text dump, refusal of every truncation and of damaged counts and links,
// and the external compression programs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kernel/state/startup.h"
#include "modeller/file/ufo_file.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes read_bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const std::string &path, const Bytes &b) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(b.data()), std::streamsize(b.size()));
}

// Little-endian words and doubles at byte offsets.
void put32(Bytes &b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i));
}
void put_double(Bytes &b, size_t at, double d) {
    uint64_t u;
    std::memcpy(&u, &d, 8);
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<unsigned char>(u >> (8 * i));
}
void reverse(Bytes &b, size_t at, int width) {
    for (int i = 0; i < width / 2; ++i) std::swap(b[at + i], b[at + width - 1 - i]);
}

class UfoFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ufo_reset_instances();
        char tmpl[] = "/tmp/velko-ufo-XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        dir = tmpl;
        inst = ufo_instance_new(nullptr);
        inst->id = ufo_state.ufo_next_id++;
        const double placement[16] = {0, -1, 0, 5, 1, 0, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1};
        const double normal[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
        std::memcpy(inst->placement, placement, sizeof placement);
        std::memcpy(inst->normal_matrix, normal, sizeof normal);
        ASSERT_TRUE(build_prism(inst->def, square(0, 10), 10, &box));
        inst->def->highest_face_tag = 6;
    }
    void TearDown() override {
        ufo_reset_instances();
        std::string cmd = "rm -rf " + dir;
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        kernel_switches().export_ascii_ufo = 0;
        ufo_compression() = UfoCompression{};
    }
    std::string path(const char *name) const { return dir + "/" + name; }

    // The box's file laid out from the layout table: the header by offset,
    // then each kind's one block, slot by slot, each record's words in the
    // order the table lists them.
    Bytes fixture() const {
        const SolidDefinition *d = inst->def;
        Bytes b(280 + 192 + 1536 + 1024 + 4096 + 2560 + 4096);
        put32(b, 0, 120789);
        std::memcpy(&b[4], "1.02", 4);
        put32(b, 8, 32);
        put32(b, 12, d->box_min);
        put32(b, 16, d->box_max);
        put32(b, 20, d->first_shell);
        put32(b, 24, d->last_shell);
        for (int k = 0; k < 6; ++k) put32(b, 28 + 4 * k, d->free_head[k]);
        for (int k = 0; k < 6; ++k) put32(b, 52 + 4 * k, d->block_count[k]);
        put32(b, 76, d->highest_face_tag);
        for (int i = 0; i < 16; ++i) put_double(b, 80 + 8 * i, inst->placement[i]);
        for (int i = 0; i < 9; ++i) put_double(b, 208 + 8 * i, inst->normal_matrix[i]);
        size_t at = 280;
        auto words = [&](std::initializer_list<int32_t> w) {
            for (int32_t v : w) put32(b, at, v), at += 4;
        };
        for (const BrepShell &r : reinterpret_cast<RecordBlock<BrepShell, 4> *>(d->first_block[kShellKind])->records)
            words({r.id, r.next, r.prev, r.first_face, r.last_face, r.box_min, r.box_max, r.first_edge, r.last_edge,
                   r.first_vertex, r.last_vertex, r.class_word});
        for (const BrepFace &r : reinterpret_cast<RecordBlock<BrepFace, 32> *>(d->first_block[kFaceKind])->records)
            words({r.id, r.next, r.prev, r.shell, r.first_loop, r.last_loop, r.box_min, r.box_max, r.normal, r.tag,
                   r.class_word, r.copy_link});
        for (const BrepLoop &r : reinterpret_cast<RecordBlock<BrepLoop, 32> *>(d->first_block[kLoopKind])->records)
            words({r.id, r.next, r.prev, r.face, r.ring_edge, r.ring_vertex, r.edge_count, r.copy_link});
        for (const BrepEdge &r : reinterpret_cast<RecordBlock<BrepEdge, 64> *>(d->first_block[kEdgeKind])->records)
            words({r.id, r.next, r.prev, r.shell, r.nloop, r.ploop, r.pccw, r.nccw, r.pcw, r.ncw, r.vstart, r.vend,
                   r.tag, r.flags, r.class_word, r.copy_link});
        for (const BrepVertex &r :
             reinterpret_cast<RecordBlock<BrepVertex, 64> *>(d->first_block[kVertexKind])->records)
            words({r.id, r.next, r.prev, r.shell, r.point, r.valence, r.edge, r.ring_loop, r.class_word,
                   r.copy_link});
        for (const BrepGeometry &r :
             reinterpret_cast<RecordBlock<BrepGeometry, 128> *>(d->first_block[kGeometryKind])->records) {
            words({r.id, r.link});
            for (double x : r.xyz) put_double(b, at, x), at += 8;
        }
        EXPECT_EQ(at, b.size());
        return b;
    }

    // The same file in the other byte order.
    static Bytes big_endian(Bytes b) {
        int32_t counts[6];
        for (int k = 0; k < 6; ++k) counts[k] = int32_t(b[52 + 4 * k] | b[53 + 4 * k] << 8 | b[54 + 4 * k] << 16);
        for (size_t at = 0; at < 80; at += 4) reverse(b, at, 4);
        for (size_t at = 80; at < 280; at += 8) reverse(b, at, 8);
        size_t at = 280;
        const int block_bytes[5] = {192, 1536, 1024, 4096, 2560};
        for (int k = 0; k < 5; ++k)
            for (int32_t blk = 0; blk < counts[k]; ++blk)
                for (int i = 0; i < block_bytes[k]; i += 4, at += 4) reverse(b, at, 4);
        for (; at < b.size(); at += 32) {
            reverse(b, at, 4);
            reverse(b, at + 4, 4);
            for (int i = 0; i < 3; ++i) reverse(b, at + 8 + 8 * i, 8);
        }
        return b;
    }

    int instance_count() const {
        int n = 0;
        for (UfoInstance *i = ufo_state.ufo_instance_list; i; i = i->next) ++n;
        return n;
    }

    std::string dir;
    UfoInstance *inst = nullptr;
    Prism box;
    OutputCapture capture;
};

TEST_F(UfoFileTest, BoxFileMatchesTheLayoutByteForByte) {
    const BrepCounts n = expect_valid(inst->def, "box");
    ASSERT_EQ(n.faces, 6);
    ASSERT_EQ(n.edges, 12);
    ASSERT_EQ(n.vertices, 8);
    const std::string f = path("box.ufo");
    ASSERT_EQ(ufo_file_write(f.c_str(), inst->id), 1) << capture.text();
    const Bytes got = read_bytes(f);
    ASSERT_EQ(got.size(), 13784u);
    const unsigned char start[12] = {0xd5, 0xd7, 0x01, 0x00, 0x31, 0x2e, 0x30, 0x32, 0x20, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(got.data(), start, 12), 0);
    EXPECT_EQ(got, fixture());
    EXPECT_FALSE(std::ifstream(path("box.asc")).good());  // no dump unless switched on
}

TEST_F(UfoFileTest, ReadsEitherByteOrderIntoTheSameRecords) {
    const Bytes little = fixture();
    write_bytes(path("le.ufo"), little);
    write_bytes(path("be.ufo"), big_endian(little));
    int32_t id = 0, err = 1;
    const int32_t tmp = 1;
    coread(path("be.ufo").c_str(), &tmp, &id, &err);
    ASSERT_EQ(err, 0) << capture.text();
    EXPECT_EQ(id, -101);
    const int32_t le_id = ufo_file_read(path("le.ufo").c_str(), 0);
    EXPECT_EQ(le_id, 102);
    UfoInstance *be = nullptr, *le = nullptr;
    ASSERT_TRUE(ufo_find_instance(id, &be) && ufo_find_instance(le_id, &le));
    EXPECT_NE(be->def, le->def);
    EXPECT_EQ(be->placement[3], 5);
    EXPECT_EQ(be->inverse_placement[3], -6);  // the inverse is computed
    expect_valid(be->def, "read big-endian");
    // Written back, both give the original bytes.
    ASSERT_EQ(ufo_file_write(path("be2.ufo").c_str(), id), 1);
    cowrit(path("le2.ufo").c_str(), &le_id, &err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(read_bytes(path("be2.ufo")), little);
    EXPECT_EQ(read_bytes(path("le2.ufo")), little);
}

TEST_F(UfoFileTest, HeaderOnlyFileGivesAnEmptySolid) {
    const Bytes whole = fixture();
    Bytes header(whole.begin(), whole.begin() + 280);
    for (int w = 3; w < 19; ++w) put32(header, 4 * w, 0);
    write_bytes(path("empty.ufo"), header);
    const int32_t id = ufo_file_read(path("empty.ufo").c_str(), 0);
    UfoInstance *i = nullptr;
    ASSERT_TRUE(ufo_find_instance(id, &i)) << capture.text();
    EXPECT_EQ(i->def->first_shell, 0);
    EXPECT_EQ(i->placement[7], 6);
}

TEST_F(UfoFileTest, TextDumpUnderTheSwitch) {
    kernel_switches().export_ascii_ufo = 1;
    ASSERT_EQ(ufo_file_write(path("box.ufo").c_str(), inst->id), 1);
    std::ifstream dump(path("box.asc"));
    std::string line;
    ASSERT_TRUE(std::getline(dump, line));
    EXPECT_EQ(line.rfind("120789 842018353 32 ", 0), 0u) << line;
    // Line counts: 3 header, 7 matrix rows, 3 per shell slot, 3 per face,
    // 3 per loop, 5 per edge, 3 per vertex, 2 per geometry slot.
    int lines = 1;
    while (std::getline(dump, line)) ++lines;
    EXPECT_EQ(lines, 3 + 7 + 3 * 4 + 3 * 32 + 3 * 32 + 5 * 64 + 3 * 64 + 2 * 128);
}

TEST_F(UfoFileTest, EveryTruncationIsRefused) {
    const Bytes whole = fixture();
    const std::string f = path("cut.ufo");
    for (size_t n = 0; n < whole.size(); ++n) {
        write_bytes(f, Bytes(whole.begin(), whole.begin() + long(n)));
        ASSERT_EQ(ufo_file_read(f.c_str(), 0), 0) << n;
        ASSERT_EQ(instance_count(), 1) << n;
    }
    EXPECT_EQ(ufo_state.ufo_next_id, 102);
    EXPECT_EQ(ufo_state.ufo_next_temp_id, -101);
    EXPECT_NE(capture.text().find("Error - failed to read from the file"), std::string::npos);
}

TEST_F(UfoFileTest, DamagedCountsAndLinksAreRefused) {
    const Bytes whole = fixture();
    const std::string f = path("bad.ufo");
    const int32_t values[] = {-5, 0, 2, 3, 1000, INT_MAX, INT_MIN, 0x10000000, 0x7fffffff / 4 + 1};
    for (int k = 0; k < 6; ++k)
        for (int32_t v : values) {
            for (bool swapped : {false, true}) {
                Bytes b = swapped ? big_endian(whole) : whole;
                put32(b, 52 + 4 * k, swapped ? int32_t(__builtin_bswap32(uint32_t(v))) : v);
                write_bytes(f, b);
                EXPECT_EQ(ufo_file_read(f.c_str(), 0), 0) << k << " " << v;
                ASSERT_EQ(instance_count(), 1);
            }
        }
    // Links: a face list that runs in a circle, an edge naming a vertex
    // that does not exist, a free list that runs into a live slot.
    struct Patch {
        size_t at;
        int32_t value;
    } patches[] = {
        {280 + 192 + 4, 1},                      // face 1's next is face 1
        {280 + 192 + 1536 + 1024 + 40, 999},     // edge 1's start vertex
        {28, 1},                                  // the shells' free head names live shell 1
        {280 + 192 + 1536 + 24, 1 << 30},         // loop 1's edge count
    };
    for (const Patch &p : patches) {
        Bytes b = whole;
        put32(b, p.at, p.value);
        write_bytes(f, b);
        EXPECT_EQ(ufo_file_read(f.c_str(), 0), 0) << p.at;
        ASSERT_EQ(instance_count(), 1);
    }
    EXPECT_NE(capture.text().find("(E) Error - the ufo file does not hold a valid solid"), std::string::npos);
    // A bad magic number, and a file that is not a regular file.
    Bytes b = whole;
    put32(b, 0, 12345);
    write_bytes(f, b);
    EXPECT_EQ(ufo_file_read(f.c_str(), 0), 0);
    EXPECT_NE(capture.text().find("Error - the ufo file has a bad magic number"), std::string::npos);
    EXPECT_EQ(read_bytes(f), b);
    EXPECT_EQ(ufo_file_read(dir.c_str(), 0), 0);
    EXPECT_EQ(ufo_state.ufo_next_id, 102);
}

TEST_F(UfoFileTest, CompressionProgramsRunWithoutAShell) {
    // The compress program writes its second argument, gzipped, to its
    // first; the uncompress program leaves the "ufo" name beside its "zuf"
    // argument uncompressed.
    const std::string zip = path("zip.sh"), unzip = path("unzip.sh");
    std::ofstream(zip) << "#!/bin/sh\ngzip -c \"$2\" > \"$1\"\n";
    std::ofstream(unzip) << "#!/bin/sh\ngzip -dc \"$1\" > \"${1%zuf}ufo\"\n";
    chmod(zip.c_str(), 0755);
    chmod(unzip.c_str(), 0755);
    ufo_compression() = UfoCompression{1, zip, unzip};
    // A name a shell would split and run: here it is one argument.
    const std::string f = path("a b;touch x.ufo");
    ASSERT_EQ(ufo_file_write(f.c_str(), inst->id), 1) << capture.text();
    const Bytes packed = read_bytes(f);
    ASSERT_GT(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x1f);  // gzip
    EXPECT_EQ(ufo_file_check_header(f.c_str()), 0);
    EXPECT_FALSE(std::ifstream(path("x.ufo")).good());
    const int32_t id = ufo_file_read(f.c_str(), 0);
    UfoInstance *i = nullptr;
    ASSERT_TRUE(ufo_find_instance(id, &i)) << capture.text();
    expect_valid(i->def, "uncompressed");
    EXPECT_EQ(read_bytes(f), packed);  // the compressed file is back
    EXPECT_FALSE(std::ifstream(path("a b;touch x.zuf")).good());
    // Compression off: a compressed file is read as it is and refused.
    ufo_compression() = UfoCompression{};
    EXPECT_EQ(ufo_file_read(f.c_str(), 0), 0);
    EXPECT_EQ(read_bytes(f), packed);
}

TEST_F(UfoFileTest, AFailingCompressionToolNeverCostsTheFile) {
    // Tools that fail: an exit status that is not 0, no copy, an empty one.
    // Each compress tool gets the copy's name and the file's, each
    // uncompress tool the copy's name.
    const struct {
        const char *name;
        const char *compress;
        const char *uncompress;
    } tools[] = {
        {"fails", "gzip -c \"$2\" > \"$1\"\nexit 1", "gzip -dc \"$1\" > \"${1%zuf}ufo\"\nexit 1"},
        {"nothing", "exit 0", "exit 0"},
        {"empty", ": > \"$1\"", ": > \"${1%zuf}ufo\""},
    };
    ufo_compression() = UfoCompression{};
    ASSERT_EQ(ufo_file_write(path("plain.ufo").c_str(), inst->id), 1);
    const Bytes plain = read_bytes(path("plain.ufo"));
    const std::string good = path("zip.sh");
    std::ofstream(good) << "#!/bin/sh\ngzip -c \"$2\" > \"$1\"\n";
    chmod(good.c_str(), 0755);
    for (const auto &t : tools) {
        const std::string tool = path((std::string(t.name) + "_zip.sh").c_str());
        const std::string untool = path((std::string(t.name) + "_unzip.sh").c_str());
        std::ofstream(tool) << "#!/bin/sh\n" << t.compress << "\n";
        std::ofstream(untool) << "#!/bin/sh\n" << t.uncompress << "\n";
        chmod(tool.c_str(), 0755);
        chmod(untool.c_str(), 0755);
        ufo_compression() = UfoCompression{1, tool, untool};
        const std::string f = path((std::string("kept_") + t.name + ".ufo").c_str());
        ASSERT_EQ(ufo_file_write(f.c_str(), inst->id), 1) << t.name;
        EXPECT_EQ(read_bytes(f), plain) << t.name;  // as written
        EXPECT_FALSE(std::ifstream(f.substr(0, f.size() - 3) + "zuf").good()) << t.name;
        // A compressed file whose uncompress tool fails stays as it was.
        ufo_compression() = UfoCompression{1, good, good};
        ASSERT_EQ(ufo_file_write(f.c_str(), inst->id), 1) << t.name;
        const Bytes packed = read_bytes(f);
        ufo_compression() = UfoCompression{1, tool, untool};
        EXPECT_EQ(ufo_file_read(f.c_str(), 0), 0) << t.name;
        EXPECT_EQ(read_bytes(f), packed) << t.name;
    }
    // A name ending in zuf would be its own compressed copy.
    ufo_compression() = UfoCompression{1, good, good};
    const std::string z = path("part.zuf");
    std::ofstream(z) << "data";
    EXPECT_EQ(ufo_file_compress(1, z.c_str()), 0);
    EXPECT_EQ(ufo_file_compress(0, z.c_str()), 0);
    EXPECT_EQ(read_bytes(z), (Bytes{'d', 'a', 't', 'a'}));
    ufo_compression() = UfoCompression{};
}

}  // namespace
