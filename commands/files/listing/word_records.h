// The listing of a table of word records: records of 16 words (64
// characters) under two heading lines, one line a record.
#pragma once

constexpr int kWordRecordChars = 64;

// The records (each 64 characters and a zero byte; the text ends at its
// first zero) under the headings of messages (7,11) and (7,12), each line
// message (3,41), the record's number and its text without trailing
// blanks. Stops when the paging is stopped.
void list_word_records(const char (*records)[kWordRecordChars + 1], int count);
