// Test support of the static model library (library
// velko_samplelib_testing, linked only by test programs).
#pragma once

namespace samplelib {

// The entries the numbered point table has room for.
int point_table_capacity();

}  // namespace samplelib
