// The formula evaluator's table, for the evaluator and the test support
// that counts its entries (cmdlang/testing).
#pragma once

#include <string>
#include <vector>

struct FormulaEntry {
    std::string name;
    std::string formula;
    bool evaluated = false;
    double value = 0.0;
};

// The table (empty when none is built).
std::vector<FormulaEntry> &formulas();
