@Popup;'Draw'
@Popup;1 'Line' : LINES
@Popup;2 'More' &
@Popup;%
