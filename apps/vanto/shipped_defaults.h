// The settings a fresh installation of the plotting utility starts with:
// the device configuration and the help folder shipped in
// <prefix>/share/velko/vanto, used when the user's settings name none.
#pragma once

// Sets driverconfigfile and vantohelp in the process environment to the
// shipped files unless the environment has them already; the settings
// file, which the settings lookup asks first, still wins.
void use_shipped_plot_defaults();
