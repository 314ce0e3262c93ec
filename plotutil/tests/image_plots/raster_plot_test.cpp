// Raster images nominated with FILE and plotted on HP-GL/2 (through the RTL
// writer) and DARO (as raster blocks), through captures of both drivers'
// output.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "images/image_record.h"
#include "images/raster_file.h"
#include "images/tiff_file.h"
#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/plot_hooks.h"
#include "plotutil/image_plots/raster_setup.h"
#include "plotutil/settings/colour_table.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/drivers/hpgl2/hpb_fixture.h"
#include "plotutil/tests/plotfile/plot_fixture.h"

namespace {

const std::string kEsc = "\x1b";

std::vector<std::string> &daro_blocks() {
    static std::vector<std::string> all;
    return all;
}
void daro_capture(const char *bytes, int count) { daro_blocks().emplace_back(bytes, size_t(count)); }

std::string codes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += char(32 + v);
    return s;
}

size_t occurrences(const std::string &text, const std::string &piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

struct ImageOwner {
    ImageRecord *image;
    ~ImageOwner() { image_free(image); }
};

class RasterPlot : public PlotFixture {
protected:
    void SetUp() override {
        PlotFixture::SetUp();
        raster_state_reset();
        colour_tables_reset();
        hpb_state_reset();
        rtl_accumulators_reset();
        hpb_captured().clear();
        hpb_pieces().clear();
        previous_sink_ = hpb_set_sink(hpb_capture);
        daro_stream_reset();
        daro_colour_state_reset();
        daro_blocks().clear();
        previous_writer_ = daro_set_writer(daro_capture);
        hpgl2_driver_install();
        daro_driver_install();
    }
    void TearDown() override {
        rtl_end();
        hpb_set_sink(previous_sink_);
        daro_set_writer(previous_writer_);
        hpb_state_reset();
        rtl_accumulators_reset();
        daro_stream_reset();
        daro_colour_state_reset();
        raster_state_reset();
        colour_tables_reset();
        PlotFixture::TearDown();
    }
    // A RAS file of a bitmap whose rows are given as bytes (all clear when
    // empty).
    void write_bitmap(const std::string &name, unsigned width, unsigned height,
                      const std::vector<unsigned char> &bytes = {}) {
        ImageOwner o{image_create_bitmap(width, height)};
        ASSERT_TRUE(o.image);
        if (!bytes.empty())
            std::memcpy(o.image->data, bytes.data(), std::min(bytes.size(), image_data_bytes(o.image)));
        ASSERT_EQ(ras_write(path(name).c_str(), o.image), 0);
    }
    void hpgl2_device(int dpi) {
        plot_settings().driver_family = kFamilyHpgl2;
        device_model().device_dpi = dpi;
        plot_settings().raster_dpi = float(dpi);
        plot_settings().scale_numerator = plot_settings().scale_denominator = 1;
    }
    // The HP-GL/2 device opened as a plot start opens it; nothing kept.
    void open_hpgl2() {
        const int zero = 0, centimetres = 1;
        hpb_init_f(&zero, &zero, &zero, &centimetres, &zero);
        hpb_flush();
        hpb_captured().clear();
    }
    std::string hpgl2_sent() {
        hpb_flush();
        return hpb_captured();
    }
    HpbSink previous_sink_ = nullptr;
    DaroWriter previous_writer_ = nullptr;
};

TEST_F(RasterPlot, ABlackBarOnHpgl2GivesTheWritersUnscaledRows) {
    write_bitmap("bar.ras", 2400, 8);
    hpgl2_device(300);
    const std::string out = run(cmd_file_nominate, "bar.ras");
    ASSERT_EQ(raster_state().count, 1) << out;
    EXPECT_EQ(nominated_files().count, 1);
    EXPECT_NEAR(nominated_files().box[3], 20.32, 1e-4) << "the plotted width in the drawing box";
    open_hpgl2();
    dev_raster_plot();
    // Black rows; the seventh row of the dither matrix holds its 0 entry
    // every 16 pixels, which leaves a dot, and goes unencoded.
    const std::string row = bytes_of({0x81, 0xFF, 0x81, 0xFF, 0xD5, 0xFF});
    std::string rows = kEsc + "*b2m6W" + row;
    for (int k = 1; k < 6; ++k) rows += kEsc + "*b6W" + row;
    rows += kEsc + "*b0m300W";
    for (int k = 0; k < 150; ++k) rows += bytes_of({0xFE, 0xFF});
    rows += kEsc + "*b2m6W" + row;
    const std::string expected = kEsc + "%1A" + kEsc + "*v6W" + bytes_of({0, 0, 1, 8, 8, 8}) + kEsc + "*r2400S" +
                                 kEsc + "*t300R" + kEsc + "*r1A" + rows + "\n" + kEsc + "*rC" + kEsc + "%0B;" +
                                 "PUSP0PG;";
    const std::string sent = hpgl2_sent();
    const size_t start = sent.find(kEsc + "%1A");
    ASSERT_NE(start, std::string::npos) << sent;
    EXPECT_EQ(sent.substr(start), expected);
}

TEST_F(RasterPlot, Hpgl2RowsFromBitsAndColourNumbers) {
    ImageOwner bitmap{image_create_bitmap(20000, 2)};
    bitmap.image->data[0] = 0xA0;
    bitmap.image->data[2500] = 0x80;  // row 1 starts at the image's own row length
    unsigned char row[3 * 8] = {};
    hpb_raster_row(bitmap.image, 0, 8, row);
    EXPECT_EQ(std::vector<int>(row, row + 8), (std::vector<int>{255, 0, 255, 0, 0, 0, 0, 0}));
    hpb_raster_row(bitmap.image, 1, 13200, std::vector<unsigned char>(13200).data());
    std::vector<unsigned char> wide(13200);
    hpb_raster_row(bitmap.image, 1, 13200, wide.data());
    EXPECT_EQ(wide[0], 255) << "a cut image is still read row by row as stored";

    ImageOwner mapped{image_create_mapped(3, 1, 8)};
    ASSERT_TRUE(mapped.image);
    mapped.image->data[0] = 4;
    mapped.image->data[1] = 0;
    mapped.image->data[2] = 9;
    ColourEntry *c = colour_tables().colours;
    c[5].rgb[0] = 100, c[5].rgb[1] = 50, c[5].rgb[2] = 0;
    c[1].rgb[0] = 10, c[1].rgb[1] = 20, c[1].rgb[2] = 30;
    c[4].rgb[0] = 99;  // what an off-by-one would read for pixel value 4
    hpb_raster_row(mapped.image, 0, 3, row);
    EXPECT_EQ(std::vector<int>(row, row + 9), (std::vector<int>{255, 128, 0, 26, 51, 77, 0, 0, 0}))
        << "value v reads colour v + 1; an undefined colour is black";
}

TEST_F(RasterPlot, Hpgl2RefusalsCutsAndTheOpenPlot) {
    hpgl2_device(300);
    write_bitmap("wide.ras", 20000, 2);
    run(cmd_file_nominate, "wide.ras");
    open_hpgl2();
    capture();
    EXPECT_EQ(hpb_raster_plot(), 0);
    std::string out = messages();
    EXPECT_NE(out.find("\n The width of the raster file is > of 13200 pixel\n"), std::string::npos) << out;
    EXPECT_EQ(raster_state().width, 13200);
    EXPECT_NE(hpgl2_sent().find(kEsc + "*r13200S"), std::string::npos);

    raster_state().keep_plot_open = true;
    open_hpgl2();
    hpb_raster_plot();
    EXPECT_EQ(hpgl2_sent().find("PG;"), std::string::npos) << "no page end while the plot stays open";

    plot_settings().raster_dpi = -999;
    open_hpgl2();
    capture();
    EXPECT_EQ(hpb_raster_plot(), 0);
    out = messages();
    EXPECT_NE(out.find("\n WARNING: The raster resolution must be set \n"), std::string::npos) << out;
    EXPECT_EQ(hpgl2_sent(), "") << "nothing sent after a warning";

    ImageRecord *truecolour = image_create_truecolour(4, 4);
    raster_state().image = truecolour;
    open_hpgl2();
    capture();
    EXPECT_EQ(hpb_raster_plot(), -1);
    out = messages();
    raster_image_free(&raster_state().image);
    EXPECT_NE(out.find("\n Image type not recognized \n"), std::string::npos) << out;
    EXPECT_EQ(hpgl2_sent(), "");
}

TEST_F(RasterPlot, NominationRulesColoursAndSizes) {
    hpgl2_device(300);
    {
        ImageOwner m{image_create_mapped(4, 2, 8)};
        std::memset(m.image->data, 0, image_data_bytes(m.image));
        m.image->used = 2;
        m.image->red[0] = 65535, m.image->green[0] = 32767, m.image->blue[0] = 0;
        m.image->red[1] = m.image->green[1] = m.image->blue[1] = 0;
        m.image->data[1] = 1;
        ASSERT_EQ(tif_write(path("m.tif").c_str(), m.image, 0, 150, 150, 2), 0);
    }
    ColourEntry *c = colour_tables().colours;
    c[2].rgb[0] = 7, c[2].rgb[1] = 7, c[2].rgb[2] = 7;  // defined by COLOUR before the file
    std::string out = run(cmd_file_nominate, "m.tif");
    ASSERT_EQ(raster_state().count, 1) << out;
    EXPECT_EQ(plot_settings().raster_dpi, 150) << "the file's resolution";
    EXPECT_EQ(std::vector<int>(c[1].rgb, c[1].rgb + 3), (std::vector<int>{100, 50, 0}));
    EXPECT_EQ(c[2].rgb[0], 7) << "a TIFF keeps colours already defined";
    out = run(cmd_file_nominate, "x.gif");
    EXPECT_NE(out.find(" Too many files nominated. "), std::string::npos) << "a GIF after a raster";
    EXPECT_EQ(raster_state().count, 1);
    out = run(cmd_file_nominate, "missing.ras");
    EXPECT_EQ(raster_state().count, 1) << "a failed read leaves no trace";
    EXPECT_EQ(nominated_files().count, 1);

    // Sizes: SCALE first, then the paper (a tall image on wide paper is
    // turned), else the warning.
    const struct {
        int a, b;
        float paper[2];
        bool tall;  // the image turned to 2 by 4 first
        int status;
        float x, y;
        int width_after;
    } cases[] = {
        {1, 1, {0, 0}, false, 0, 2 * 2.54f / 150, 4 * 2.54f / 150, 4},
        {2, 1, {30, 40}, false, 0, 4 * 2.54f / 150, 8 * 2.54f / 150, 4},
        {0, 0, {10.25f, 20.25f}, false, 0, 5, 10, 4},
        {0, 0, {40.25f, 20.25f}, false, 0, 20, 40, 4},
        {0, 0, {40.25f, 20.25f}, true, 0, 10, 20, 4},
        {0, 0, {0, 0}, false, -1, 2 * 2.54f / 150, 4 * 2.54f / 150, 4},
    };
    for (const auto &k : cases) {
        plot_settings().scale_numerator = k.a, plot_settings().scale_denominator = k.b;
        plot_settings().paper_size[0] = k.paper[0], plot_settings().paper_size[1] = k.paper[1];
        float x = 0, y = 0, xs = 0, ys = 0;
        int status = 0;
        capture();
        if (k.tall) {
            plot_settings().paper_size[0] = plot_settings().paper_size[1] = 0;
            raster_rotate(&raster_state().image, 90, &status);
            plot_settings().paper_size[0] = k.paper[0], plot_settings().paper_size[1] = k.paper[1];
        }
        const int width_before = raster_state().width;
        raster_size_hpgl2(&x, &y, &xs, &ys, &status);
        messages();
        EXPECT_EQ(status, k.status) << k.paper[0];
        EXPECT_NEAR(x, k.x, 1e-4) << k.paper[0];
        EXPECT_NEAR(y, k.y, 1e-4) << k.paper[0];
        EXPECT_EQ(raster_state().width, k.width_after) << k.paper[0];
        if (k.tall) {
            EXPECT_EQ(width_before, 2);
        }
    }
    EXPECT_EQ(raster_state().image, raster_state().images[0]) << "the turned image is the nominated one";
}

// Both families' sizers refuse alike: without a resolution, or without an
// image whose size is known, they warn, answer -1 and leave the sizes.
TEST_F(RasterPlot, BothSizersWarnWithoutResolutionOrImageSize) {
    const std::string no_dpi = "\n WARNING: The raster resolution must be set \n";
    const std::string no_size = "\n WARNING: Cannot compute the size of the raster file \n";
    struct Case {
        float dpi;
        int width, height;
        int status;
        const std::string *warning;
    } const cases[] = {
        {-999, 4, 2, -1, &no_dpi},  {0, 4, 2, -1, &no_dpi},    {300, -1, 2, -1, &no_size},
        {300, 4, -1, -1, &no_size}, {-999, -1, -1, -1, &no_dpi}, {300, 4, 2, 0, nullptr},
    };
    plot_settings().paper_size[0] = 40, plot_settings().paper_size[1] = 30;
    for (const Case &k : cases) {
        for (bool daro : {false, true}) {
            plot_settings().raster_dpi = k.dpi;
            raster_state().width = k.width, raster_state().height = k.height;
            float x = -7, y = -7, a = -7;
            int status = 5, turn = 0;
            capture();
            if (daro) {
                const float pixel = 0.02f;
                raster_size_daro(&pixel, &pixel, &x, &y, &a, &turn, &status);
            } else {
                float b = -7;
                raster_size_hpgl2(&x, &y, &a, &b, &status);
            }
            const std::string out = messages();
            const std::string where = std::string(daro ? "DARO " : "HP-GL/2 ") + std::to_string(k.dpi) + " " +
                                      std::to_string(k.width) + "x" + std::to_string(k.height);
            EXPECT_EQ(status, k.status) << where;
            if (k.warning) {
                EXPECT_EQ(out, *k.warning) << where;
                EXPECT_EQ(x, -7) << where;
                EXPECT_EQ(y, -7) << where;
            } else {
                EXPECT_EQ(out.find("WARNING"), std::string::npos) << where << out;
                EXPECT_GT(x, 0) << where;
                EXPECT_GT(y, 0) << where;
            }
        }
    }
    raster_state().width = raster_state().height = -1;
}

TEST_F(RasterPlot, DaroRowsAsRunsFromFiveAndLiteralSpans) {
    const float steps[6] = {800, 800, 800, 800, 800, 800};
    daro_configure_scales(steps);
    daro_begin_plot(0, 0, 1);
    daro_blocks().clear();
    auto op = [](int operation, int a1 = 0, int a2 = 0) { daro_call_op(&a1, &a2, &operation, nullptr); };
    auto held = [] {
        const DaroStreamState &s = daro_stream();
        return std::string(reinterpret_cast<const char *>(&s.block[3]), size_t(s.position - 3));
    };
    // The header of one row of n values at 16 by 16 steps, as the
    // instruction lays it out.
    auto header = [&](int n, int fx, int fy) {
        op(5);
        op(0, 14), op(0, 42), op(2, 16, 16);
        if (fx == 0 && fy == 0)
            op(0, 38), op(0, 0);
        else
            op(2, fx, fy);
        op(0, 2), op(2, 1, n);
        const std::string h = held();
        op(5);
        daro_blocks().clear();
        return h;
    };
    const std::vector<int> hundred(100, 3);
    const struct {
        std::vector<int> values;
        std::string body;
    } cases[] = {
        {{3, 3, 3, 3, 3, 3, 7, 8}, codes({14, 43, 4, 1, 6, 0, 3}) + codes({14, 43, 5, 0, 0, 7, 0, 8})},
        {{1, 2, 5, 5, 5, 5, 5}, codes({14, 43, 5, 0, 0, 1, 0, 2}) + codes({14, 43, 4, 1, 5, 0, 5})},
        {{1, 2, 5, 5, 5, 5}, codes({14, 43, 5, 0, 0, 1, 0, 2}) + codes({14, 43, 4, 1, 4, 0, 5})},
        {{1, 2, 2, 2, 2, 3}, codes({14, 43, 13, 0, 0, 1, 0, 2, 0, 2, 0, 2, 0, 2, 0, 3})},
        {{9, 9}, codes({14, 43, 4, 1, 2, 0, 9})},
        {{4}, codes({14, 43, 3, 0, 0, 4})},
        {{6, 6, 6, 6, 1}, codes({14, 43, 11, 0, 0, 6, 0, 6, 0, 6, 0, 6, 0, 1})},
        {hundred, codes({14, 43, 5, 2, 1, 5, 0, 3})},
    };
    const float pixel = 0.02f;
    for (const auto &c : cases) {
        const std::string h = header(int(c.values.size()), 0, 0);
        const int one = 1, n = int(c.values.size());
        daro_raster_row(&pixel, &pixel, &one, &n, c.values.data());
        EXPECT_EQ(held(), h + c.body) << n;
        op(5);
        daro_blocks().clear();
    }
    // A pixel of 0.0205 cm is 16.4 steps: the fraction in 1/4096.
    const float larger = 0.0205f;
    const int one = 1, two = 2, values[2] = {1, 1};
    const std::string h = header(2, 1638, 1638);
    daro_raster_row(&larger, &larger, &one, &two, values);
    EXPECT_EQ(held(), h + codes({14, 43, 4, 1, 2, 0, 1}));
    op(5);
    daro_blocks().clear();
    const float tiny = 0.001f;
    daro_raster_row(&tiny, &tiny, &one, &two, values);
    EXPECT_EQ(held(), "") << "a pixel under one step sends nothing";
}

TEST_F(RasterPlot, ABitmapOnDaroIsOneBlockPerRowAndIsThenReleased) {
    plot_settings().driver_family = kFamilyDaro;
    device_model().daro_steps[2] = 800;
    device_model().device_dpi = 400;
    plot_settings().raster_dpi = 25;  // 400 / 25 = 16 steps a pixel: factor 1
    plot_settings().scale_numerator = plot_settings().scale_denominator = 1;
    plot_settings().pixel_size[0] = plot_settings().pixel_size[1] = 0.02f;
    // Three rows of 8: black, white, then 4 white 4 black.
    write_bitmap("small.ras", 8, 3, {0x00, 0xFF, 0xF0});
    run(cmd_file_nominate, "small.ras");
    ASSERT_EQ(raster_state().count, 1);
    const float steps[6] = {800, 800, 800, 800, 800, 800};
    daro_configure_scales(steps);
    daro_begin_plot(0, 0, 1);
    daro_blocks().clear();
    dev_raster_plot();
    int flush = 5, a = 0, b = 0;
    daro_call_op(&a, &b, &flush, nullptr);
    std::string all;
    for (const std::string &block : daro_blocks()) all += block;
    const std::string black = codes({14, 43, 4, 1, 8, 0, 2}), white = codes({14, 43, 4, 1, 8, 0, 1});
    const std::string half = codes({14, 43, 9, 0, 0, 1, 0, 1, 0, 1, 0, 1}) + codes({14, 43, 4, 1, 4, 0, 2});
    EXPECT_EQ(occurrences(all, black), 1u);
    EXPECT_EQ(occurrences(all, white), 1u);
    EXPECT_EQ(occurrences(all, half), 1u);
    size_t rows_seen = 0;
    for (const std::string &block : daro_blocks())
        rows_seen += occurrences(block, codes({14, 42})) ? 1 : 0;
    EXPECT_EQ(rows_seen, 3u) << "every row is sent in a block of its own";
    EXPECT_EQ(raster_state().image, nullptr) << "the image is released after its plot";

    // A tall image on wide paper is turned first: two rows of eight in
    // place of eight rows of two.
    write_bitmap("tall.ras", 2, 8);
    raster_state_reset();
    nominated_files_reset();
    plot_settings().scale_numerator = plot_settings().scale_denominator = 0;
    plot_settings().paper_size[0] = 10.25f, plot_settings().paper_size[1] = 0.5f;
    plot_settings().pixel_size[0] = plot_settings().pixel_size[1] = 0.03125f;
    run(cmd_file_nominate, "tall.ras");
    daro_blocks().clear();
    dev_raster_plot();
    daro_call_op(&a, &b, &flush, nullptr);
    all.clear();
    for (const std::string &block : daro_blocks()) all += block;
    EXPECT_EQ(occurrences(all, black), 2u);
    EXPECT_EQ(occurrences(all, codes({14, 43, 4, 1, 2, 0, 2})), 0u);
    plot_settings().scale_numerator = plot_settings().scale_denominator = 1;
    plot_settings().paper_size[0] = plot_settings().paper_size[1] = 0;
    plot_settings().pixel_size[0] = plot_settings().pixel_size[1] = 0.02f;

    // A factor of 2 resamples the image to twice its size.
    write_bitmap("again.ras", 8, 1, {0x00});
    raster_state_reset();
    nominated_files_reset();
    run(cmd_file_nominate, "again.ras");
    device_model().device_dpi = 800;
    daro_blocks().clear();
    dev_raster_plot();
    daro_call_op(&a, &b, &flush, nullptr);
    all.clear();
    for (const std::string &block : daro_blocks()) all += block;
    EXPECT_EQ(occurrences(all, codes({14, 43, 4, 1, 16, 0, 2})), 2u) << "16 pixels a row, two rows";
}

}  // namespace

namespace {

TEST_F(RasterPlot, TheLoopsImageCommandsWorkOnTheCurrentImage) {
    raster_setup_install();
    PlotSystemHooks &hooks = plot_system_hooks();
    hpgl2_device(300);
    {
        ImageOwner m{image_create_mapped(8, 2, 8)};
        std::memset(m.image->data, 0, image_data_bytes(m.image));
        m.image->used = 2;
        m.image->red[0] = m.image->green[0] = m.image->blue[0] = 30000;
        m.image->red[1] = m.image->green[1] = m.image->blue[1] = 0;
        m.image->data[3] = 1;
        ASSERT_EQ(ras_write(path("m.ras").c_str(), m.image), 0);
    }
    EXPECT_EQ(hooks.raster_count(), 0);
    run(cmd_file_nominate, "m.ras");
    EXPECT_EQ(hooks.raster_count(), 1);
    const int before = colour_tables().colours[1].rgb[0];
    hooks.raster_brighten(200);
    EXPECT_GT(colour_tables().colours[1].rgb[0], before) << "the colours follow the brightened map";
    hooks.raster_zoom(2, 2, 1);
    EXPECT_EQ(raster_state().width, 16);
    EXPECT_EQ(raster_state().image, raster_state().images[0]) << "the zoomed image is the nominated one";
    hooks.raster_dither();
    ASSERT_TRUE(raster_state().image);
    EXPECT_EQ(raster_state().image->kind, unsigned(kImageBitmap));
    hooks.raster_smooth(3);
    ASSERT_TRUE(raster_state().image);
    EXPECT_EQ(raster_state().image->kind, unsigned(kImageMapped)) << "the smoothed copy has grey levels";
    EXPECT_EQ(raster_state().image, raster_state().images[0]) << "the smoothed image is the nominated one";
    plot_system_hooks() = PlotSystemHooks();
}

// A grey level of the current image at (x, y): the red of its colour
// (percent of full intensity).
int colour_at(int x, int y) {
    const ImageRecord *m = raster_state().image;
    const int index = m->data[size_t(y) * image_row_bytes(m) + size_t(x)];
    return int(m->red[index] * 100.0 / 65535 + 0.5);
}

TEST_F(RasterPlot, SmoothingAveragesThePixelsWithTheirNeighbours) {
    raster_setup_install();
    PlotSystemHooks &hooks = plot_system_hooks();
    hpgl2_device(300);
    {
        // White (colour 0) with one black 3 by 3 block about (4, 4).
        ImageOwner m{image_create_mapped(9, 9, 8)};
        std::memset(m.image->data, 0, image_data_bytes(m.image));
        m.image->used = 2;
        m.image->red[0] = m.image->green[0] = m.image->blue[0] = 65535;
        m.image->red[1] = m.image->green[1] = m.image->blue[1] = 0;
        for (int y = 3; y <= 5; ++y)
            for (int x = 3; x <= 5; ++x) m.image->data[y * image_row_bytes(m.image) + x] = 1;
        ASSERT_EQ(ras_write(path("b.ras").c_str(), m.image), 0);
    }
    run(cmd_file_nominate, "b.ras");
    ASSERT_EQ(hooks.raster_count(), 1);
    const ImageRecord *before = raster_state().image;
    capture();
    hooks.raster_smooth(1);
    EXPECT_EQ(messages(), "");
    ASSERT_TRUE(raster_state().image);
    EXPECT_NE(raster_state().image, before);
    EXPECT_EQ(raster_state().width, 9);
    EXPECT_EQ(raster_state().height, 9);
    // One pass of the 3x3 mean: the block's middle keeps black, its edge
    // has 6 of 9 black neighbours, its corner 4, the pixel beside the edge
    // 3 and beside the corner 1; two pixels away all stays white (within
    // what the reduction to a colour map leaves of the levels).
    const struct {
        int x, y, black_ninths;
    } pixels[] = {{4, 4, 9}, {4, 3, 6}, {3, 3, 4}, {4, 2, 3}, {2, 2, 1}, {4, 1, 0}, {0, 0, 0}, {8, 8, 0}};
    for (const auto &p : pixels) {
        const int want = int(100 - 100.0 * p.black_ninths / 9 + 0.5);
        EXPECT_NEAR(colour_at(p.x, p.y), want, 4) << p.x << "," << p.y;
    }
    // No passes: the library makes no copy; the image stays as it was.
    const ImageRecord *smoothed = raster_state().image;
    capture();
    hooks.raster_smooth(0);
    EXPECT_EQ(messages(), "\n Error in smoothing the image\n");
    EXPECT_EQ(raster_state().image, smoothed);
    plot_system_hooks() = PlotSystemHooks();
}

}  // namespace
