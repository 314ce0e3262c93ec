// Where the surface tolerance set_surftol stores is kept (0 at start), read
// by pipe_facet_count and by the kernel's test support
// (kernel/testing/kernel_testing.h).
#pragma once

double &surftol_slot();
