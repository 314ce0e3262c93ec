// The one PlotSettings instance of the run.
#include "plotutil/plot_settings.h"

PlotSettings &plot_settings() {
    static PlotSettings settings;
    return settings;
}

