// The listing of word records (commands/files/listing/word_records.h).
#include "commands/files/listing/word_records.h"

#include <cstring>
#include <string>

#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

// Prints the two headings and then one numbered line a record, asking before each record whether
// the paged output was stopped.
void list_word_records(const char (*records)[kWordRecordChars + 1], int count) {
    char text[84];
    for (int heading : {11, 12}) {
        get_message_text_by_value(7, heading, text);
        message_line_out(text, -1);
    }
    get_message_text_by_value(3, 41, text);
    const std::string label = text;
    for (int n = 0; n < count && !paged_output_stopped(); ++n) {
        // The length is capped at 64, so a record without a zero among its characters is still
        // read only to its end.
        std::string record(records[n], strnlen(records[n], kWordRecordChars));
        while (!record.empty() && record.back() == ' ') record.pop_back();
        const std::string line = label + " " + std::to_string(n + 1) + (record.empty() ? "" : "  " + record);
        message_line_out(line.c_str(), int(line.size()));
    }
}
