// The one PlotSettings instance of the run.
#include "plotutil/plot_settings.h"

PlotSettings &plot_settings() {
    static PlotSettings settings;
    return settings;
}

void plot_settings_reset() { plot_settings() = PlotSettings(); }
