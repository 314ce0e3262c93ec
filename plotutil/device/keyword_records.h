// The keyword record reader of configuration files: one file at a time,
// read record by record (comments "#" in the first column and empty records
// skipped), split into entry headers ("*NAME = value"), section labels
// ("WORD:") and keyword items ("KEY" or "KEY = value"), with look-ahead: a
// header or label met while asking for something else stays for the next
// call. Keywords come back upper-cased (at most 16 characters), values as
// written (at most 80); a value's length counts one position more than its
// characters (that position reads as a NUL here, a blank in padded copies);
// a bare keyword has value length 0.
#pragma once

constexpr int kRecordLength = 132;
constexpr int kRecordKeyword = 16;
constexpr int kRecordValue = 80;

// Opens the file (its name matched on the disk without regard to case);
// 0 on success, else the open's error number.
void rr_open(const char *file_name, int *status);
void rr_close();
// Each gives 1 when it found what it asks for, else 0. keyword holds at
// least kRecordKeyword + 1 characters, value kRecordValue + 2.
int rr_next_entry(char *keyword, int *keyword_length, char *value, int *value_length);
int rr_next_label(char *label, int *label_length);
int rr_next_item(char *keyword, int *keyword_length, char *value, int *value_length);
