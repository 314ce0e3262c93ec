: rm -rf sub
alias greet = 'tell 1'
alias show = 'tell 42'
alias show
alias nothere
alias ?
LIBRARY sub
PATH sub
LIBRARY inner
PATH nosuch
PATH ..
DIRECTORY sub/*
TELL 'after'
