# Every method of the 30 modules called with no arguments and with wrong
# ones: each answers or raises, a TypeError names the method with its
# module, and nothing ends the program. Writes "ok METHODS methods CALLS
# calls", or the calls that broke the rule, to verdict.txt in the working
# folder (every_method.sh reads it).
import sys

MODULES = ["Velko", "System", "Viewing", "Gwindow", "Display", "Fragment", "Color", "Dash", "Thickness", "Math",
           "Font", "Hatch", "Render", "Stack", "Command", "Entity", "Select", "Modify", "Computation", "Autocad",
           "Nurbs", "Ufo", "Look", "Panel", "Menu", "DialogBox", "Ribbon", "Sound", "List", "Grid"]
# Velko.end ends the program, as it is meant to.
LEFT_OUT = {"Velko.end"}
PATTERNS = [((), {}), ((None,), {}), (("x",), {}), ((1,), {}), (((1, 2, 3),), {}), ((), {"zz": 1}),
            ((), {"d": 2}), (tuple(range(12)), {})]

broken, calls, methods = [], 0, 0
for module in MODULES:
    table = sys.modules[module]
    for name in sorted(n for n in dir(table) if not n.startswith("_")):
        qualified = module + "." + name
        if qualified in LEFT_OUT:
            continue
        method = getattr(table, name)
        methods += 1
        for args, keywords in PATTERNS:
            calls += 1
            try:
                method(*args, **keywords)
            except TypeError as e:
                if not str(e).startswith(qualified):
                    broken.append("%s%r%r: TypeError %s" % (qualified, args, keywords, e))
            except (OverflowError, ValueError):
                pass
            except BaseException as e:
                broken.append("%s%r%r: %s %s" % (qualified, args, keywords, type(e).__name__, e))

with open("verdict.txt", "w") as f:
    if broken:
        f.write("\n".join(broken) + "\n")
    else:
        f.write("ok %d methods %d calls\n" % (methods, calls))
