tell 'the other file runs'
