// The keyword record reader: headers, labels and items with look-ahead,
// quoting, case and lengths.
#include <gtest/gtest.h>

#include <string>

#include "plotutil/device/keyword_records.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

// Each helper makes one reader call and packs its outcome into a Got, so a test can mix entry,
// label and item calls freely and see what one kind leaves unread for the next.
class KeywordRecords : public DeviceFixture {
protected:
    // Status starts at 1, so the check for 0 proves that rr_open really set it.
    void open(const std::string &text) {
        write("k.dcf", text);
        int status = 1;
        rr_open("k.dcf", &status);
        ASSERT_EQ(status, 0);
    }
    // A result of 1 means something was found. With any other result, key and value stay empty.
    struct Got {
        int result;
        std::string key, value;
        int value_length;
    };
    Got entry() {
        Got g{0, "", "", 0};
        char k[kRecordKeyword + 1], v[kRecordValue + 2];
        int kl = 0;
        g.result = rr_next_entry(k, &kl, v, &g.value_length);
        // A value_length of 0 means the word had no value, and v is then not looked at.
        if (g.result == 1) g.key = k, g.value = g.value_length > 0 ? v : "";
        return g;
    }
    Got label() {
        Got g{0, "", "", 0};
        char k[kRecordKeyword + 1];
        int kl = 0;
        g.result = rr_next_label(k, &kl);
        if (g.result == 1) g.key = k;
        return g;
    }
    Got item() {
        Got g{0, "", "", 0};
        char k[kRecordKeyword + 1], v[kRecordValue + 2];
        int kl = 0;
        g.result = rr_next_item(k, &kl, v, &g.value_length);
        if (g.result == 1) g.key = k, g.value = g.value_length > 0 ? v : "";
        return g;
    }
};

TEST_F(KeywordRecords, EntryLabelAndItemsWithLookAhead) {
    // The comment and the empty line are passed over, the star is not part of the key, and blanks
    // around the equals sign do not matter. SPEED and PARITY share one record.
    open("# comment\n\n*PLOTTER1 = model\nSET:\nSPEED=9600 PARITY = NONE\nPENCOLOURS:\n");
    Got e = entry();
    EXPECT_EQ(e.result, 1);
    EXPECT_EQ(e.key, "PLOTTER1");
    EXPECT_EQ(e.value, "model");
    // The length counts one more than the characters: model has five and gives 6, 9600 gives 5.
    EXPECT_EQ(e.value_length, 6);
    EXPECT_EQ(label().key, "SET");
    Got i = item();
    EXPECT_EQ(i.key, "SPEED");
    EXPECT_EQ(i.value, "9600");
    EXPECT_EQ(i.value_length, 5);
    i = item();
    EXPECT_EQ(i.key, "PARITY");
    EXPECT_EQ(i.value, "NONE");
    EXPECT_EQ(item().result, 0) << "the next label stays for rr_next_label";
    EXPECT_EQ(label().key, "PENCOLOURS");
    EXPECT_EQ(label().result, 0);
    EXPECT_EQ(entry().result, 0);
    EXPECT_EQ(item().result, 0);
    EXPECT_EQ(entry().result, 0) << "and again at the end";
}

TEST_F(KeywordRecords, WordsCaseQuotesLengths) {
    // Keywords come back in capitals while a quoted value keeps its case, blanks and equals sign.
    // The twenty Ks come back as sixteen.
    open("*a\nSET: speed=9600\ntitle = \"a = b\" " + std::string(20, 'K') +
         "=1 RED RED=1\n #notacomment\nSET2 : X\n*B\n");
    EXPECT_EQ(entry().key, "A");
    EXPECT_EQ(label().key, "SET");
    Got i = item();
    EXPECT_EQ(i.key, "SPEED") << "the label's record carries items";
    EXPECT_EQ(i.value, "9600");
    i = item();
    EXPECT_EQ(i.key, "TITLE");
    EXPECT_EQ(i.value, "a = b");
    i = item();
    EXPECT_EQ(i.key, std::string(16, 'K'));
    i = item();
    EXPECT_EQ(i.key, "RED");
    // A bare word is an item without a value, hence length 0. The RED=1 after it gives 2.
    EXPECT_EQ(i.value_length, 0);
    i = item();
    EXPECT_EQ(i.key, "RED");
    EXPECT_EQ(i.value_length, 2);
    EXPECT_EQ(item().key, "#NOTACOMMENT") << "only a # in the first column is a comment";
    EXPECT_EQ(item().result, 0);
    EXPECT_EQ(label().key, "SET2") << "blanks may stand before the colon";
    EXPECT_EQ(item().key, "X");
    EXPECT_EQ(item().result, 0) << "the header stays for the next call";
    EXPECT_EQ(label().result, 0) << "the next entry header comes first";
    EXPECT_EQ(entry().key, "B");
}

}  // namespace
