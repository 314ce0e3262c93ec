// The file-command parameter block: stored shifts and range refusals, the
// point-reference rules, the name limit and the overall scale multiplied in.
#include <gtest/gtest.h>

#include <string>

#include "commands/files/file_params.h"
#include "kernel/state/flags.h"

namespace {

// Drives the setters of the file-command parameter block and reads the stored fields back through
// file_params(). The block and the error flag are shared state that outlives a test, so both are
// cleared before a test starts. Stored numbers are shifted upwards, which leaves 0 free to mean
// "not given", and a refused value leaves the field as it was. Names and scales get their final
// form in file_params_complete, after the setters have run.
class FileParamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        file_params_reset();
        set_iferr(0);
    }
};

TEST_F(FileParamsTest, RangeWordsStoreShiftedValuesAndRefuseTheRest) {
    struct Case {
        int index, value, stored;  // stored 0: refused, the word stays unset
    } cases[] = {
        {0, 256, 257}, {0, 0, 0}, {0, 1, 2},      // pen 1..256
        {1, 0, 1}, {1, 256, 257}, {1, -1, 0},     // dash 0..256
        {2, 0, 0}, {2, 257, 0}, {2, 5, 6},        // thickness 1..256
        {3, 255, 256}, {3, 0, 0}, {3, 256, 0},    // colour 1..255
    };
    for (const Case &c : cases) {
        // Without this reset a refused value would show the previous case's number: dash -1 would
        // read 257, left by dash 256, instead of 0.
        file_params_reset();
        file_params_set_range(c.index, c.value);
        EXPECT_EQ(file_params().pen_group[c.index], c.stored) << c.index << " " << c.value;
    }
}

TEST_F(FileParamsTest, CountsAndLayerAreShiftedAndChecked) {
    // Counts are shifted by two, not by one: 0 is stored as 2 and 7 as 9. The call with selector 3
    // changes neither of the two fields.
    file_params_set_count(1, 0);
    file_params_set_count(2, 7);
    file_params_set_count(3, 4);
    EXPECT_EQ(file_params().count_i, 2);
    EXPECT_EQ(file_params().count_o, 9);
    file_params_set_count(1, -1);
    EXPECT_EQ(file_params().count_i, 2);
    file_params_set_layer(256);
    EXPECT_EQ(file_params().layer, 257);
    // An accepted 257 would be stored as 258, so reading 257 again shows that the earlier layer
    // 256 survived.
    file_params_set_layer(257);
    EXPECT_EQ(file_params().layer, 257);
}

TEST_F(FileParamsTest, PointReferenceGivesNumberOrName) {
    // Digits behind the P make it a numbered point, kind 2. "PX" has none, so it becomes kind 3
    // with its text kept as the name and its number left at 0.
    file_params_set_position_ref("P12", 0, 3);
    EXPECT_EQ(file_params().position_kind, 2);
    EXPECT_EQ(file_params().point_number, 12);
    EXPECT_EQ(file_params().second_value, 3);
    file_params_reset();
    file_params_set_position_ref("PX", 0, 0);
    EXPECT_EQ(file_params().position_kind, 3);
    EXPECT_STREQ(file_params().point_name, "PX");
    EXPECT_EQ(file_params().point_number, 0);
}

TEST_F(FileParamsTest, NameOf132CharactersIsTakenAndLongerRefused) {
    const std::string ok(132, 'a');
    file_params_set_name(ok.c_str(), 1);
    EXPECT_EQ(std::string(file_params().name), ok);
    EXPECT_EQ(get_iferr(), 0);
    const std::string too_long(133, 'b');
    file_params_set_name(too_long.c_str(), 0);
    EXPECT_EQ(std::string(file_params().name), ok);
    EXPECT_EQ(file_params().insert_mode, 0);  // the mode is set all the same
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(FileParamsTest, CompletionAddsExtensionLowerCasesAndScalesOnce) {
    file_params_set_name("DIR/PART", 0);  // typed unquoted
    // Index 3 is the overall scale and multiplies the three axes on completion: axis 0 becomes 3 *
    // 2 = 6, while the axes without a scale of their own count as 1 and become 2.
    file_params_set_scale(3, 2.0);
    file_params_set_scale(0, 3.0);
    file_params_complete(".mod");
    EXPECT_STREQ(file_params().name, "dir/part.mod");
    EXPECT_DOUBLE_EQ(file_params().scale[0], 6.0);
    EXPECT_DOUBLE_EQ(file_params().scale[1], 2.0);
    EXPECT_DOUBLE_EQ(file_params().scale[2], 2.0);
    EXPECT_EQ(file_params().scale_given, 1);
    // Set after completion, the second name still reads back with the extension and a closing
    // comma.
    file_params_set_second_name("Detail");  // quoted: its case is kept
    EXPECT_STREQ(file_params().second_name, "Detail.mod,");
}

}  // namespace
