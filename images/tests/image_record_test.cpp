// The image record: sizes of the three kinds, the wrapping of buffers, the
// conversions between kinds and the file-name tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "images/image_record.h"
#include "images/raster_file.h"
#include "images/targa_file.h"
#include "images/tests/image_test_files.h"
#include "kernel/messages/output.h"
#include "kernel/state/memory_bound.h"
#include "kernel/testing/kernel_testing.h"
#include "kernel/state/settings.h"

namespace {

// Builds small records of the three kinds and checks their sizes, their pixels' colours and the
// calls that must be refused. Records come from the create functions, from an adopted buffer or
// from a conversion, and are read back through their fields, raw bytes or image_pixel_rgb. Those
// kept in an ImageHolder are freed at the end of its scope, the others by an explicit image_free.
// Lines the library prints are caught by an OutputCapture that must exist before the call. The
// memory-bound test changes process-wide settings and has to restore them before it ends.
TEST(ImageRecord, KindsHaveTheirRowsMapsAndPixelLengths) {
    const struct {
        const char *what;
        ImageRecord *image;
        size_t row;
        int map_size, used, pixel_length;
        unsigned depth;
    } cases[] = {
        {"bitmap of width 9", image_create_bitmap(9, 2), 2, 2, 2, 1, 1},
        {"mapped depth 0", image_create_mapped(3, 2, 0), 3, 1, 0, 1, 0},
        {"mapped depth 8", image_create_mapped(3, 2, 8), 3, 256, 0, 1, 8},
        {"mapped depth 12", image_create_mapped(3, 2, 12), 6, 4096, 0, 2, 12},
        {"true colour", image_create_truecolour(3, 2), 9, 0, 0, 3, 24},
    };
    for (const auto &c : cases) {
        ASSERT_NE(c.image, nullptr) << c.what;
        // Rows are packed to whole bytes, not to words: 9 one-bit pixels take 2 bytes, 3 pixels of
        // depth 12 take 3 x 2 = 6, and 3 true colour pixels take 9.
        EXPECT_EQ(image_row_bytes(c.image), c.row) << c.what;
        EXPECT_EQ(c.image->map_size, c.map_size) << c.what;
        EXPECT_EQ(c.image->used, c.used) << c.what;
        EXPECT_EQ(c.image->pixel_length, c.pixel_length) << c.what;
        EXPECT_EQ(c.image->depth, c.depth) << c.what;
        image_free(c.image);
    }
    ImageHolder bitmap(image_create_bitmap(9, 1));
    // The leftmost pixel of a byte is its highest bit, so pixel 8 is bit 0x80 of the second byte.
    // Pixel 7, the lowest bit of the first byte, must stay black.
    bitmap->data[1] = 0x80;  // the 9th pixel
    EXPECT_EQ(image_pixel_rgb(bitmap.get(), 8, 0), 0xFFFFFFu);
    EXPECT_EQ(image_pixel_rgb(bitmap.get(), 7, 0), 0u);
    // Sizes a damaged header could ask for are refused, not allocated.
    EXPECT_EQ(image_create_truecolour(0, 5), nullptr);
    // 70000 x 70000 is 4,900,000,000, which wraps to 605,032,704 in 32 bits; a size computed that
    // narrowly would look acceptable.
    EXPECT_EQ(image_create_truecolour(70000, 70000), nullptr);
    EXPECT_EQ(image_create_mapped(2, 2, 24), nullptr);
    image_free(nullptr);
}

TEST(ImageRecord, FromDataAdoptsTheBufferWithItsColours) {
    // The colours lie plane by plane, not in triples: with 2 colours, red[1] is table[1], green[0]
    // is table[2] and blue[1] is table[5].
    const unsigned short table[] = {1000, 2000, 3000, 4000, 5000, 6000};  // 2 reds, greens, blues
    // The buffer comes from malloc because the record keeps this very pointer and the holder frees
    // it with the record.
    unsigned char *data = static_cast<unsigned char *>(std::malloc(2));
    data[0] = 1;
    data[1] = 0;
    ImageHolder mapped(ImageFromData(data, 2, 1, 4, 2, table));
    ASSERT_NE(mapped.get(), nullptr);
    EXPECT_EQ(mapped->kind, kImageMapped);
    EXPECT_EQ(mapped->depth, 8u);
    EXPECT_EQ(mapped->map_size, 256);
    EXPECT_EQ(mapped->used, 2);
    EXPECT_EQ(mapped->data, data);
    EXPECT_EQ(mapped->red[1], 2000);
    EXPECT_EQ(mapped->green[0], 3000);
    EXPECT_EQ(mapped->blue[1], 6000);

    OutputCapture out;
    // An array on the stack will do here: a refused call leaves the buffer with its caller, and
    // freeing it would be an error.
    unsigned char kept[4] = {0, 0, 0, 0};
    EXPECT_EQ(ImageFromData(kept, 1, 1, 16, 0, nullptr), nullptr);
    EXPECT_EQ(out.text(), "(ImageFromData) bps = 16 not supported\n");
}

TEST(ImageRecord, ExpandAndPixmapKeepEveryPixelsColour) {
    ImageHolder mapped(image_create_mapped(3, 1, 8));
    const unsigned short colours[3][3] = {{65535, 0, 0}, {0, 0x8000, 0}, {0x1234, 0x5678, 0x9ABC}};
    for (int k = 0; k < 3; ++k) {
        mapped->red[k] = colours[k][0];
        mapped->green[k] = colours[k][1];
        mapped->blue[k] = colours[k][2];
    }
    mapped->used = 3;
    const unsigned char values[3] = {2, 0, 7};  // 7 lies beyond the used colours
    // Index 2 gives 12569a, the high bytes of its 16-bit entry, and index 0 gives ff0000. Index 7
    // is inside the 256-entry map but past the 3 used colours, so it reads as black.
    std::memcpy(mapped->data, values, 3);
    ImageHolder expanded(image_expand(mapped.get()));
    ASSERT_NE(expanded.get(), nullptr);
    EXPECT_EQ(expanded->kind, kImageTrueColour);
    EXPECT_EQ(image_pixels_text(expanded.get()), "12569a ff0000 000000 ");
    // A true colour record is returned itself, not copied, so a second holder on the result would
    // free it twice.
    EXPECT_EQ(image_expand(expanded.get()), expanded.get());  // the same record

    ImageHolder bitmap(image_create_bitmap(10, 1));
    // 0xA0 sets pixels 0 and 2, and the 0x40 in the next byte sets pixel 9; in the pixmap each
    // becomes a byte of value 1.
    bitmap->data[0] = 0xA0;
    bitmap->data[1] = 0x40;
    ImageHolder pixmap(image_bitmap_to_pixmap(bitmap.get(), 0));
    ASSERT_NE(pixmap.get(), nullptr);
    EXPECT_EQ(pixmap->compressed, 1);
    EXPECT_EQ(pixmap->used, 2);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(pixmap->data), 10), std::string("\1\0\1\0\0\0\0\0\0\1", 10));
    EXPECT_EQ(image_pixels_text(pixmap.get()), image_pixels_text(bitmap.get()));

    ImageHolder like(image_create_like(mapped.get(), 4, 4, 1));
    ASSERT_NE(like.get(), nullptr);
    EXPECT_EQ(like->used, 3);
    EXPECT_EQ(like->blue[2], 0x9ABC);
    EXPECT_EQ(image_create_like(mapped.get(), 4, 4, 5), nullptr);
    OutputCapture out;
    EXPECT_EQ(image_expand(nullptr), nullptr);
    EXPECT_EQ(out.text(), "expand: nil image\n");
}

TEST(ImageRecord, FileNameTestsTakeOnlyTheLowerCaseEnding) {
    const struct {
        const char *name;
        int not_ras, not_tga;
    } cases[] = {{"x.ras", 0, 1}, {"X.RAS", 1, 1}, {"a/b.tga", 1, 0}, {"x.tiff", 1, 1}, {"ras", 1, 1},
                 {".ras", 0, 1}};
    // A 0 means the name has the ending. The dot is part of it, so "ras" fails while a bare ".ras"
    // passes.
    for (const auto &c : cases) {
        EXPECT_EQ(is_not_ras_name(c.name), c.not_ras) << c.name;
        EXPECT_EQ(is_not_tga_name(c.name), c.not_tga) << c.name;
    }
}

TEST(ImageRecord, AnImageLargerThanTheMemoryBoundIsRefusedWithItsErrorLine) {
    setenv("MEMORY_LIMIT", "4", 1);
    // Both resets follow each change of the variable, here and at the end, so that the creations
    // after them work under the new bound.
    settings_reset();
    memory_bound_reset();
    const struct {
        const char *what;
        ImageRecord *(*make)(unsigned, unsigned);
        unsigned width, height;
        bool made;
    } cases[] = {
        {"true colour of 3 MB", image_create_truecolour, 1000, 1000, true},
        {"true colour of 6 MB", image_create_truecolour, 2000, 1000, false},
        {"bitmap of 4 MB", image_create_bitmap, 8192, 4096, true},
        {"bitmap past 4 MB", image_create_bitmap, 8200, 4096, false},
        {"header of 12 MB", image_header_truecolour, 2000, 2000, false},
    };
    // 4 MB is 4,194,304 bytes. The 8192 x 4096 bitmap needs 1024 x 4096, exactly that, and is
    // made; at width 8200 a row takes 1025 bytes, 4,198,400 in all, and is refused.
    for (const auto &c : cases) {
        OutputCapture capture;
        ImageRecord *image = c.make(c.width, c.height);
        // The checks here do not stop the test on failure, so the limit is still lifted below and
        // cannot reach later tests.
        EXPECT_EQ(image != nullptr, c.made) << c.what;
        if (c.made) {
            EXPECT_EQ(capture.text(), "") << c.what;
        } else {
            EXPECT_NE(capture.text().find("(E) An image of " + std::to_string(c.width) + " x " +
                                          std::to_string(c.height) + " pixels would need "),
                      std::string::npos)
                << c.what << capture.text();
            EXPECT_NE(capture.text().find("more than the memory bound of 4 MB"), std::string::npos) << c.what;
        }
        image_free(image);
    }
    {
        OutputCapture capture;
        // Counted at one byte a pixel this would be 2,250,000 bytes and pass; the refusal shows
        // that the depth enters the size.
        ImageRecord *mapped = image_create_mapped(1500, 1500, 16);  // 2 bytes a pixel: 4.3 MB
        EXPECT_EQ(mapped, nullptr);
        EXPECT_NE(capture.text().find("(E) An image of 1500 x 1500"), std::string::npos) << capture.text();
    }
    unsetenv("MEMORY_LIMIT");
    settings_reset();
    memory_bound_reset();
    // The same size was refused above under the 4 MB bound.
    ImageRecord *image = image_create_truecolour(2000, 1000);
    EXPECT_NE(image, nullptr);  // half the machine's memory holds it
    image_free(image);
}

}  // namespace

// A new image of any kind starts black (pixel value 0), even in memory a
// freed image left its pixels in: a reduction of it must not see them.
TEST(ImageRecord, NewImagesStartCleared) {
    // Images of the same sizes are dirtied, freed and made again, several times over, to make it
    // likely that the allocator hands back used memory.
    for (int round = 0; round < 3; ++round) {
        ImageRecord *used[3] = {image_create_bitmap(40, 40), image_create_mapped(40, 40, 8),
                                image_create_truecolour(40, 40)};
        for (ImageRecord *im : used) {
            ASSERT_NE(im, nullptr);
            std::memset(im->data, 0xAB, image_data_bytes(im));
            image_free(im);
        }
        ImageRecord *fresh[3] = {image_create_bitmap(40, 40), image_create_mapped(40, 40, 8),
                                 image_create_truecolour(40, 40)};
        for (ImageRecord *im : fresh) {
            ASSERT_NE(im, nullptr);
            const size_t n = image_data_bytes(im);
            size_t set = 0;
            for (size_t k = 0; k < n; ++k) set += im->data[k] != 0;
            EXPECT_EQ(set, 0u) << "kind " << im->kind;
            image_free(im);
        }
    }
}
