# PYTHON runs a script file (".py" added) with the command text its
# methods hand over running at once, and leaves the interpreter paused.
do data/twolines.mac
TELL 'paused after PYTHON'
PYTHON
kolvar sta
# A name is only ever a file's name: the script of that name runs, or its
# absence is reported; nothing of it runs as Python text.
Velko.parse("STRINGS N")
Velko.setstring("N", "a'); print('injected'); ('")
kolvar pau
PYTHON N
kolvar sta
open("a'); print('injected'); ('.py", "w").write("print('ran as a file')\n")
kolvar pau
PYTHON N
kolvar sta
execfile("a'); print('injected'); ('.py")
execfile("missing'); print('injected'); ('.py")
execfile("data/arg.py", {"count": 3})
import os; os.remove("a'); print('injected'); ('.py")
kolvar off
