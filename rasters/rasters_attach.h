// Start-up of the raster display: fills the cloth entries of the display
// hooks and the image-statement hooks.
#pragma once

void rasters_attach();
