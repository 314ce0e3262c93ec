// The DB statement's joined text, for the statement and its test support
// (the program reaches it only through db_statement.h).
#pragma once
#include <string>

struct DbStatementBuffer {
    std::string text;
    int continued = 0;
};

DbStatementBuffer &db_statement_buffer();
