# Damaged files end at once: a layout-9/10 record whose size word is far
# larger than the file, a surface of no vertices, and a plot whose
# coordinates are not numbers (refused).
GET $data/get_huge_size_word
GET $data/get_surface_zero_vertices
DRAW data/draw_surface_line
TELL 'still here'
