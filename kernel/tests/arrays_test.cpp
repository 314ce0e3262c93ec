// Numbered kernel arrays: handles, 1-based elements, range errors, growth,
// and 28-byte point-and-pen elements kept byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/point_records.h"
#include "program_messages.h"

#if defined(__SANITIZE_ADDRESS__)
// The out-of-memory case asks for more than any machine has; the address
// sanitizer must hand back null for it, as the C library does.
extern "C" const char *__asan_default_options() { return "allocator_may_return_null=1"; }
#endif

namespace {

// Checks the numbered arrays through their public calls: a test allocates, stores with mastor,
// reads back with maretr and compares. The fixture frees every array (handle -1) before and after
// each test, so numbering restarts at 1 and tests can expect exact handles. Arguments mostly go by
// address, which is why small constants such as one and three are named variables. Refused
// requests are checked by the lines an OutputCapture collects.
class KernelArrays : public ProgramMessages {
protected:
    void SetUp() override {
        ProgramMessages::SetUp();
        int all = -1;
        mafree(&all);
    }
    void TearDown() override {
        int all = -1;
        mafree(&all);
        ProgramMessages::TearDown();
    }
    // Handle and status start at -1, so a call that leaves the status unwritten fails the check. A
    // failed check is recorded but does not stop the test, and the handle is returned either way.
    int alloc(int size, int count) {
        int handle = -1, status = -1;
        maallc(&size, &count, &handle, &status);
        EXPECT_EQ(status, 0);
        return handle;
    }
};

TEST_F(KernelArrays, HandlesRunFromOneAndFreedHandlesAreReused) {
    // The declarators are evaluated from left to right, which fixes the handles as 1, 2 and 3. The
    // third array has no elements and still takes a handle.
    int a = alloc(4, 10), b = alloc(8, 3), c = alloc(1, 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    mafree(&b);
    EXPECT_EQ(kernel_array_count(b), 0);
    EXPECT_EQ(alloc(28, 5), 2);  // the freed handle, now with other elements
    // Handles 1 to 3 are all in use again, so the next one is new.
    EXPECT_EQ(alloc(4, 1), 4);
    int zero = 0;
    mafree(&zero);  // does nothing
    EXPECT_EQ(kernel_array_count(a), 10);
    int all = -1;
    mafree(&all);
    EXPECT_EQ(kernel_array_count(a), 0);
    EXPECT_EQ(alloc(4, 1), 1);
}

TEST_F(KernelArrays, ElementsAreOneBasedAndNewArraysAreZero) {
    int h = alloc(4, 5);
    // The 9s in back show that the zeros at both ends really come from the array: three values
    // stored from element 2 fill elements 2 to 4 and leave 1 and 5 as allocated.
    int32_t values[3] = {11, 22, 33}, back[5] = {9, 9, 9, 9, 9};
    int first = 2, count = 3, all = 5, one = 1;
    mastor(&h, &first, &count, values);
    maretr(&h, &one, &all, back);
    EXPECT_EQ(std::vector<int32_t>(back, back + 5), (std::vector<int32_t>{0, 11, 22, 33, 0}));
}

TEST_F(KernelArrays, RetrievingOutsideGivesZerosAndTheRangeMessage) {
    int h = alloc(4, 3);
    int32_t values[3] = {1, 2, 3};
    int one = 1, three = 3;
    mastor(&h, &one, &three, values);
    OutputCapture out;
    // The first case asks for elements 3 and 4 of three. Element 3 exists and holds 3, yet it must
    // come back as 0, because a request that is partly outside is refused as a whole.
    struct Case {
        int first, count;
    } cases[] = {{3, 2}, {0, 1}, {-5, 2}};
    for (const Case &c : cases) {
        int32_t back[2] = {7, 7};
        maretr(&h, &c.first, &c.count, back);
        EXPECT_EQ(back[0], 0) << c.first;
        // The last element asked for; with a count of 1 this is back[0] again.
        EXPECT_EQ(back[c.count - 1], 0) << c.first;
    }
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) value out of range allowed range: 1 3",
                                                     "(E) value out of range allowed range: 1 3",
                                                     "(E) value out of range allowed range: 1 3"}));
    // Here the handle is what is out of range: one array exists, so the message gives 1 to 1 and
    // not the element range 1 to 3.
    int unknown = 9, n = 1;
    int32_t back = 5;
    out.clear();
    maretr(&unknown, &one, &n, &back);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) value out of range allowed range: 1 1"}));
}

TEST_F(KernelArrays, StoringBeyondTheArrayStoresNothing) {
    int h = alloc(4, 2);
    int32_t values[3] = {1, 2, 3}, back[2] = {5, 5};
    int two = 2, three = 3, one = 1;
    OutputCapture out;
    // Elements 2 to 3, then 1 to 3, of an array of two. Both stores begin inside the array, so the
    // zeros read back show that not even the part that fits is written. Each refusal gives an
    // empty line and then the text.
    mastor(&h, &two, &two, values);
    mastor(&h, &one, &three, values);
    maretr(&h, &one, &two, back);
    EXPECT_EQ(back[0], 0);
    EXPECT_EQ(back[1], 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"", "Error - the allocated array is too small", "",
                                                     "Error - the allocated array is too small"}));
}

TEST_F(KernelArrays, GrowKeepsTheElementsAndMoveMayOverlap) {
    int h = alloc(4, 4);
    int32_t v[4] = {1, 2, 3, 4};
    // The amount passed to magrow is added to the count: 4 + 2 = 6.
    int one = 1, four = 4, six = 6, grow = 2, status = -1;
    mastor(&h, &one, &four, v);
    magrow(&h, &grow, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kernel_array_count(h), 6);
    // The array holds 1 2 3 4 0 0 and elements 1 to 4 go to 3 to 6. Copying one by one from the
    // front would overwrite 3 and 4 before they are read and give 1 2 1 2 1 2.
    int from = 1, to = 3, count = 4;  // forwards over itself
    mamove(h, from, to, count);
    int32_t back[6];
    maretr(&h, &one, &six, back);
    EXPECT_EQ(std::vector<int32_t>(back, back + 6), (std::vector<int32_t>{1, 2, 1, 2, 3, 4}));
    // Elements 3 to 6 (1 2 3 4) go to 2 to 5, and element 6 keeps its 4. Here a copy from the back
    // would be the wrong one, spreading that 4 over elements 2 to 5.
    from = 3, to = 2, count = 4;  // backwards over itself
    mamove(h, from, to, count);
    maretr(&h, &one, &six, back);
    EXPECT_EQ(std::vector<int32_t>(back, back + 6), (std::vector<int32_t>{1, 1, 2, 3, 4, 4}));
}

TEST_F(KernelArrays, ExhaustedMemoryGivesStatusOne) {
    // The product is just under 2^62 bytes. In 32-bit arithmetic it would wrap round to 1 and the
    // allocation would succeed, so the size has to be computed in a wider type.
    int huge = 2147483647, handle = -1, status = 0;
    OutputCapture out;
    maallc(&huge, &huge, &handle, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"", "Not enough memory available (in MAALLC)"}));

    int h = alloc(1 << 30, 0);  // no element yet, so nothing is allocated
    int more = huge;
    magrow(&h, &more, &status);
    EXPECT_EQ(status, 1);
    // A growth that fails leaves the count as it was.
    EXPECT_EQ(kernel_array_count(h), 0);
}

TEST_F(KernelArrays, PointAndPenElementsRoundTripByteForByte) {
    // Three records packed without padding, read back through an odd
    // address: every access goes through memcpy.
    const int size = kPointPenRecordSize, n = 3;
    int h = alloc(size, n);
    // One spare byte in front lets the records start at data() + 1, and the 0xAA filling shows
    // bytes that were not written back.
    std::vector<unsigned char> in(size * n + 1), out(size * n + 1, 0xAA);
    for (int k = 0; k < n; ++k) {
        PointPen r;
        r.point[0] = 1.5 + k;
        r.point[1] = -2.25 * k;
        r.point[2] = 1e300 / (k + 1);
        // The top bit is set in each word, so the negative range is covered as well.
        r.word = int32_t(0x80000001u) + k;
        point_pen_write(in.data() + 1, k, r);
    }
    int one = 1, three = n;
    mastor(&h, &one, &three, in.data() + 1);
    maretr(&h, &one, &three, out.data() + 1);
    EXPECT_EQ(std::memcmp(in.data() + 1, out.data() + 1, size * n), 0);
    // Record positions count from 0 here, unlike array elements, so this is the record written
    // with k = 1: 1.5 + 1, -2.25 * 1 and 1e300 / 2.
    PointPen second = point_pen_read(out.data() + 1, 1);
    EXPECT_EQ(second.point[0], 2.5);
    EXPECT_EQ(second.point[1], -2.25);
    EXPECT_EQ(second.point[2], 0.5e300);
    EXPECT_EQ(second.word, int32_t(0x80000002u));
}

TEST_F(KernelArrays, BytesHeldOnePerWordKeepTheLowByte) {
    int h = alloc(2, 3);
    int codes[4] = {'A', 0x1FF, 0, 'z'}, back[6] = {-1, -1, -1, -1, -1, -1};
    // Counts are in elements of two bytes, while codes and back use one int for each byte: two
    // elements take four codes, three give six. Element 1 was not stored and reads as 0 0, and
    // 0x1FF keeps only 0xFF.
    int two = 2, one = 1, three = 3;
    mastor_bytes(&h, &two, &two, codes);
    maretr_bytes(&h, &one, &three, back);
    EXPECT_EQ(std::vector<int>(back, back + 6), (std::vector<int>{0, 0, 'A', 0xFF, 0, 'z'}));
}

}  // namespace
