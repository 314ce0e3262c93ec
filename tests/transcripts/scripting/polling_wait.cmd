# The polling wait of a script serves the timers: a macro thread started
# before it runs on while it waits, until its time-out (code 6). A sleep
# dispatches nothing.
NUMERIC N
MTHREAD thread=3, create, cmd='N = N + 1', period=100
KOLVAR on
System.polling(msg="pick a point", timeout=1000)
print(System.getVB(), Velko.getnumeric("N") >= 5)
n = Velko.getnumeric("N"); System.sleep(0.5); print(Velko.getnumeric("N") == n)
System.polling(msg="m" * 132)
System.setHotkeys(1, [27, "x"])
print(Velko.getnumericarray("Py___SIN___", 1))
kolvar off
MTHREAD thread=3, kill
