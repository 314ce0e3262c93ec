zoom
break
do
pan
