# With frames for graphics windows, Gwindow runs GWINDOW: window 2 made,
# its viewport's pixels, arranged, deleted, and numbers outside the table.
KOLVAR on
Gwindow.create(2, 0, 0, 400, 300, "two")
p = Gwindow.pixel(); print(p[:2], type(p[2]).__name__)
Gwindow.activate(1)
print(Gwindow.pixel()[:2])
Gwindow.tile(2, 8)
Gwindow.tile(2, 1)
Gwindow.activate(17)
Gwindow.delete(2)
Gwindow.delete(2)
Gwindow.move(3, 10, 10)
print(Gwindow.pixel()[:2])
kolvar off
