hook
break
do
bar
