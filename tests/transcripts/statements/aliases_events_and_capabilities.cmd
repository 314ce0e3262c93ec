alias greet = 'tell 1'
alias show = 'tell 42'
alias show
show
alias ?
unalias show
alias show
unalias all
alias ?
event delete, before='tell 8'
event lin, after='tell 9'
event ?
event on
delete nothing
event off
event delete, lin, before=''
event ?
event lin, after=''
event ?
tell 'no hooks left'
capability -k, delete
delete nothing
capability mc, delete
delete nothing
capability +k, delete
delete nothing
capability k, nosuchcommand
tell 'after the bad name'
