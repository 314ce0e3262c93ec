// Start-up of the raster display: fills the cloth entries of the display
// hooks, the image-statement hooks and the images' background pen.
#pragma once

void rasters_attach();
