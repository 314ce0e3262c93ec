hook
break
do
gin
