// The creation defaults section of the status listing, kept with the
// defaults it lists; the listing reaches it through its hook table.
#pragma once

void status_creation_defaults();
