pause
pause; zoom
