tell 'one'
