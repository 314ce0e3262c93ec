pause
pause; hook
