// Test support of the hidden-line library (test programs only link it; see
// README.md): the records taken and not yet released, for leak checks.
#pragma once

// Over all scene pools (the scan pools apart): 0 after a tile whose
// producers returned everything.
long hl_records_outstanding(void);
// Over the six pools of the clipping engine.
long clip_records_outstanding(void);
// Over the four tessellation pools, since their last reset or free.
long tess_records_outstanding(void);
