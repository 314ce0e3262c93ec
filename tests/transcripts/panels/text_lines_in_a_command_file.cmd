NOTIFY type=inf
tell 'end'
