# A script file reaches the modules of the screen: the event values, the
# settings, the views and the pictures.
PYTHON data/screen
HIDE
