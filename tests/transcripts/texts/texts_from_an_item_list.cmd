# Texts and dimensions read from an item list draw with the program's own
# stroke font: a centred block whose last line includes a text file of the
# working folder, a text whose "$" line names a file outside the working
# and font folders (not drawn, and said why), and a dimension with
# extension lines, arrowheads and its measured value.
A2MODEL data/texts
COUNT
