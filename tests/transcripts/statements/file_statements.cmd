: rm -rf copy.mod other.mod edited.cmd more.mod notes.cmd x
: printf 'first line\nsecond line\n' > part.mod
: echo from the shell
type part.mod, numbers
copy part, copy
copy copy = part
rename copy, other
iffile other; tell 'other is there'
iffile copy: tell 'copy is there'
iffile d:/part : tell 'a drive colon is passed over'
delete other, nothing
iffile other; tell 'other is still there'
copy part*, more
: touch old1.mod old2.MOD
delete old*
iffile old1; tell 'old1 is still there'
delete old*
type part.mod, missing.mod, part.mod
upper part
sort part, 1\5, d, a
sort a
directory
catalog x, w= 20
path .
library x
help fil= data/intro
help intro, fil= manual
help fil= manual, intro
help intro, x
strings s1
protection part, o:rw, g:r
protection part, s1
sysenv visual = touch
edit edited
iffile edited.cmd; tell 'the editor ran'
do data/edit_in_a_file.mac
