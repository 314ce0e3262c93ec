// The solids family's start-up.
#pragma once
void solids_attach(void);
