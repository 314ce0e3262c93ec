// Passes the address of a local int holding 0 to mafree.
void f() { int h = 0; mafree(&h); }
