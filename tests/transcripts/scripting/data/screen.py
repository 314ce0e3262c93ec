# The values a fresh program shows, a setting written and read, views and
# a hidden-line picture, all from a script file.
print(System.getWT(), System.getST())
System.setenv("VELKO_TRY", "12")
print(System.getenv("velko_try"))
Viewing.isometric(1)
Viewing.perspective()
eye = Viewing.getEye()
Velko.parse("POINT Q")
Velko.parse("Q = I")
print(eye, eye == list(Velko.getpoint("Q")))
print(System.getBox())
Viewing.orthogonal()
Display.hide()
