// What the DDE client keeps between transactions. Only dde_client.cpp and
// the test-support library (links/testing) include this: the rest of the
// program goes through dde_client.h.
#pragma once
#include <string>
#include <vector>

namespace velko {

struct DdeClientStore {
    std::string data_text;           // the last reply without line breaks
    std::vector<std::string> lines;  // the lines of the last reply with them
    size_t read_position = 0;
    int element = 1;  // next element of a string array to fill
};
DdeClientStore &dde_client_store();
// The wait of each transaction in milliseconds (kDdeTimeoutMs at start).
int &dde_client_timeout_ms();
// Closes the conversation's socket, if any; the stores stay.
void dde_client_end();

}  // namespace velko
