# Attribute keywords given as 0 to Entity.line count as not given: the
# series takes the current layer, pen, dash and thickness, and nothing is
# printed; given above 0 they are the series' own. A pen of 0 given to an
# arc is out of range: the message, and the arc takes the current pen.
FRAGMENT 5
PEN 4
DASH 3
THICKNESS 2
kolvar on
def attributes(i): d = Entity.info(i); return (d['Layer'], d['Pen'], d['Dash'], d['Thickness'])
print(attributes(Entity.line(p=[(0,0,0),(10,0,0)])))
print(attributes(Entity.line(layer=0, pen=0, dash=0, thick=0, p=[(0,5,0),(10,5,0)])))
print(attributes(Entity.line(pen=0, p=[(0,10,0),(10,10,0)])))
print(attributes(Entity.line(layer=7, pen=6, dash=2, thick=3, p=[(0,15,0),(10,15,0)])))
print(attributes(Entity.arc3p(pen=0, s=(0,20,0), m=(1,21,0), e=(2,20,0))))
print(attributes(Entity.arc3p(pen=6, s=(0,25,0), m=(1,26,0), e=(2,25,0))))
kolvar off
