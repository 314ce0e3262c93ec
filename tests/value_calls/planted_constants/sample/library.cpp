// The plug-in interface's own folders are left out.
void library() { const int pen = 1; int x = 0, y = 0; eline(&x, &y, &pen); }
