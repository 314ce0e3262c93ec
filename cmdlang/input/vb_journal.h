// The polling value VB as the older readers take it: from the input journal
// while one is replayed, and recorded into it while one records.
#pragma once

extern "C" {
// VB: the next number record of the replayed journal when there is one,
// else the value of the last polling event, which a recording journal then
// keeps as a number record.
double vb_value_journaled(void);
}
