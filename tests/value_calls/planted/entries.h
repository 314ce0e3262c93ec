// Declarations the check must let pass.
#pragma once
extern "C" {
void maallc(const int *element_size, const int *count, int *handle, int *status);
void updstk(const int *redraw, const int *active_only);
int macount(const int *handle);
void flashc(const int *kind);
int32_t cokill(const int32_t *id, int32_t *err);
}
