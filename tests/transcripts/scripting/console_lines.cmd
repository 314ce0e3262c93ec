# Typed lines in the Python console: values through the command language's
# variables, what a statement writes to its two streams (standard output
# first), tracebacks as error lines, dropped and empty lines.
kolvar on
Velko.parse("NUMERICS AB")
Velko.setnumeric("a b", 2)
print(Velko.getnumeric("AB"))
print(getpoint("P0"))
print(getnumeric("UNDECLARED"))
import sys; sys.stderr.write("bad\n"); print("ok")
;print(1)
   
def f(): return 1/0
f()
print("the next line runs")
print(Color.get(1))
Velko.setpoint("P0", [1, 2, 3])
Velko.getnumeric(7)
Velko.printerr("one error line\n")
Velko.tell("t" * 200)
print(Velko.version().startswith("Velko ") and Velko.version().endswith(" - Kolvar 1.7.1"))
print(Velko.getnumeric("Py___V1___"), Velko.getstring("Py___S1___") == "", Velko.getnumericarray("Py___SIN___", 128))
kolvar off
