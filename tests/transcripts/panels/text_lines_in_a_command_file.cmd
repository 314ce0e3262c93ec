NOTIFY type=inf
'typed line'

tell 'end'
