zoom
