// The numbered point table's capacity, seen from the tests.
#include "sample/lib/point_table_state.h"
#include "sample/testing/sample_testing.h"

namespace samplelib {

int point_table_capacity() { return point_table_state().capacity; }

}  // namespace samplelib
