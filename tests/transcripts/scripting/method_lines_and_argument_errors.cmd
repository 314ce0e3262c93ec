# Each method's message lines end with the method: two refusals in a row
# stand on lines of their own. A refused argument names the method with its
# module, a routine shared by two methods names the one called, and a point
# left out of a pipework maker is refused without ending the program.
kolvar on
import DialogBox, Entity, Viewing, Velko
DialogBox.folder(); DialogBox.font()
Viewing.setVista()
Viewing.setElevation('a')
Velko.getnumeric(7)
Entity.cylinder(d=2)
Entity.bend(s=(0,0,0), e=(10,0,0), d=2)
Velko.tell("the program goes on")
kolvar off
TELL 'and so does the command language'
