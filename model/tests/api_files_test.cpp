// Tests of the by-reference routines that read model files: the description
// of a model file and the texts of submodel items that come from it.
#include <cstring>
#include <fstream>
#include <string>

#include "model/api_inquiry.h"
#include "model/public/velko_api.h"
#include "model/tests/model_file_fixture.h"

namespace {

class ApiFilesTest : public ModelFileTest {};

// Each case's expected text stops at the first blank or after eight characters: "AB CD" gives "AB"
// and "ABCDEFGHIJ" gives "ABCDEFGH". A leading blank leaves nothing to return, so it expects "**"
// and result 0, just like a missing file or one that is not a model.
TEST_F(ApiFilesTest, DescriptionOfAModelFile) {
    std::ofstream(path("plain.txt")) << "no model file here, only a few words of text to fill the header\n";
    ASSERT_EQ(save(path("ab.mod"), 1, 0, "AB CD           "), 1);
    ASSERT_EQ(save(path("eight.mod"), 1, 0, "ABCDEFGHIJ      "), 1);
    ASSERT_EQ(save(path("blank.mod"), 1, 0, " ABC            "), 1);
    struct Case {
        std::string file, text;
        int result;
    } cases[] = {{"ab.mod", "AB", 1},        {"eight.mod", "ABCDEFGH", 1}, {"blank.mod", "**", 0},
                 {"missing.mod", "**", 0}, {"plain.txt", "**", 0}};
    for (const Case &c : cases) {
        char text[17];
        // Filling with 'x' makes untouched bytes visible, so the checks below can tell written
        // blanks from bytes that were never set.
        std::memset(text, 'x', sizeof text);
        int length = -1;
        // The file must still be found with this suffix, so the name has to end at the comma.
        std::string name = path(c.file) + ",trailing words";
        EXPECT_EQ(model_file_description(name.c_str(), text, &length), c.result) << c.file;
        EXPECT_EQ(std::string(text, size_t(length)), c.text) << c.file;
        // The rest of the 16-byte field must be blanks: for "AB", length is 2 and 14 blanks
        // follow.
        EXPECT_EQ(std::string(text + length, size_t(16 - length)), std::string(size_t(16 - length), ' ')) << c.file;
        EXPECT_EQ(text[16], 'x');  // 16 bytes written, no more
    }
}

TEST_F(ApiFilesTest, SubmodelTextGivesItsFileDescription) {
    const std::string file = path("part.mod");
    ASSERT_EQ(save(file, 1, 0, "PUMP  X         "), 1);
    double origin[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, box[6];
    int layer = 1, zero = 0, pen = 1, length = int(file.size()), id = 0, second = 0, error = 0;
    addmod(origin, &layer, &zero, scale, &zero, axes, &pen, &length, file.c_str(), box, &zero, &zero, &zero, &zero,
           &id, &second, &error);
    ASSERT_EQ(error, 0);
    // The item is selected by the negated second id that addmod returned, not by the first.
    int selector = -second, code = 4, text_length = 0;
    char text[64];
    ASSERT_EQ(item_text_ref(&selector, &code, text, &text_length, &error), 1);
    EXPECT_EQ(std::string(text, size_t(text_length)), "PUMP");

    double direction[3] = {1, 0, 0};
    addlin(&layer, &pen, 0, origin, direction, &id, &error);
    // addlin has overwritten id, so this now selects the line. The call still returns 1, but with
    // length 0.
    selector = -id;  // other types have no file description
    ASSERT_EQ(item_text_ref(&selector, &code, text, &text_length, &error), 1);
    EXPECT_EQ(text_length, 0);
}

}  // namespace
