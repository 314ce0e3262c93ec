// The message file utils/velko.msg: numbered message texts (group, number),
// both 1-based, in records of 84 bytes: a 32-bit little-endian length word
// and 80 characters, blank-padded.
//
//   record 0             length word = number of groups G (at most 256),
//                        text "VELKO MESSAGES"
//   records 1 .. T       group-start table, T = ceil(G / 10): each record
//                        holds up to ten pairs of little-endian words (first
//                        record of the group, number of messages); its length
//                        word counts the pairs
//   then                 one record per message, group after group, in
//                        number order; length 0 marks a number not in use
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace velko {

constexpr int kMessageRecordSize = 84;
constexpr int kMessageTextSize = 80;
constexpr int kMessageMaxGroups = 256;

struct MessageSourceEntry {
    int group;
    int number;
    std::string text;
};

// Parses the text source: one message a line, "group number text"; blank
// lines and lines starting with '#' are skipped. Errors (a bad line, a text
// over 80 characters, a repeated number) go to *error with the line number;
// the result is then empty.
std::vector<MessageSourceEntry> parse_message_source(const std::string &source, std::string *error);

// The bytes of the message file for the entries.
std::vector<uint8_t> build_message_file(const std::vector<MessageSourceEntry> &entries);

}  // namespace velko
