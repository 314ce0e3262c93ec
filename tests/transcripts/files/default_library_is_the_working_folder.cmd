# The setting defaultlibrary of section libraries (backslashes and blanks
# normalised) is the working folder from the start: a command file that
# lives only there runs by its bare name.
DO libhello.mac
END
