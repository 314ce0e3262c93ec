// The private unixODBC set-up of the database tests: a scratch folder with
// an odbcinst.ini naming the SQLite driver and an odbc.ini whose data source
// "velkotest" is a SQLite file in that folder; ODBCSYSINI and ODBCINI point
// there, so nothing outside the folder is read or changed.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

struct PrivateDataSource {
    std::string dir;  // the scratch folder
    std::string db;   // the SQLite file of "velkotest"
};

// Makes the folder and its ini files and points the driver manager at them.
// One set-up serves a whole test process: the driver manager caches what it
// read of its ini files.
inline PrivateDataSource make_private_data_source() {
    PrivateDataSource s;
    char pattern[] = "/tmp/velko-db-XXXXXX";
    EXPECT_NE(mkdtemp(pattern), nullptr);
    s.dir = pattern;
    s.db = s.dir + "/parts.db";
    std::ofstream(s.dir + "/odbcinst.ini") << "[SQLite3]\nDriver=libsqlite3odbc.so\n";
    std::ofstream(s.dir + "/odbc.ini") << "[velkotest]\nDriver=SQLite3\nDatabase=" << s.db << "\n";
    setenv("ODBCSYSINI", s.dir.c_str(), 1);
    setenv("ODBCINI", (s.dir + "/odbc.ini").c_str(), 1);
    // The driver manager loads its installer library for every connection
    // and unloads it again with the data it caches; kept resident, that data
    // stays reachable and leak checkers see no loss.
    static void *keep = dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_NODELETE);
    (void)keep;
    return s;
}

// Removes the folder with everything in it.
inline void remove_private_data_source(const PrivateDataSource &s) {
    const std::string cmd = "rm -rf '" + s.dir + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}
