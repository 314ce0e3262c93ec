
zoom
