// The creation defaults section of the status listing and its attribute
// records, kept with the defaults they list; the listing reaches them
// through its hook table, ATTRIBUTE ? lists the records too.
#pragma once

void status_creation_defaults();
// The attribute records: the ten default attribute texts (DEFAULT a1= ...)
// as a table of word records, in paged output.
void attribute_records_list();
