// Tests may pass what they like: the check leaves them out.
void planted_test() { const int pen = 1; int x = 0, y = 0; eline(&x, &y, &pen); }
