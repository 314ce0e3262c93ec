// A2MODEL and M2ASCII: the workspace written to and read from an ASCII item
// list.
#pragma once

// Every viewport (the page itself while there are none) drawn again with
// the whole model, its depth range first; nothing while graphics output is
// off. Ends with a graphics flush.
void model_redraw_all_viewports();

extern "C" {
void ascii_list_begin(void);
void ascii_list_set_name(const char *name);
// A2MODEL options: "append" and "split=" name.
void ascii_in_append(void);
void ascii_in_split_name(const char *name);
// M2ASCII options: 1 partition, 2 background (0, the default: foreground).
void ascii_out_selection(int selection);
void ascii_in_run(void);
void ascii_out_run(void);
// direction 1 save, 2 load; the name (name_length characters, a trailing
// "," counted); selection (save: 0 foreground, 1 partition, 2 background;
// load: 0 replace the workspace, else append); the split model name. A
// failure sets IF-error 1; declining to overwrite an existing list is no
// error. A replacing load takes the old items off the graphics window and
// redraws every viewport with the whole model once the list is read (the
// redraw is done after the read rather than between the delete and the
// read, so that the loaded items are what the viewports show).
void ascii_list_transfer(int direction, const char *name, int name_length, int selection, const char *split,
                         int split_length);
}
