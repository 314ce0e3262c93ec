environment my = 'a b'
tell env(my)
environment path1 = x y ; tell env(path1)
environment broken
sysenv velko_test_value = 12
: printenv VELKO_TEST_VALUE
reset data/reset_file.mac
tell 'registered, not run'
reset
tell 'after the reset'
reset of
reset off
reset
strings s1
parameter nam='width', set='12*2'
parameter nam='width', get=s1; tell s1
parameter nam='width', get=s1, eval; tell s1
parameter ?
parameter nam='depth', set='width+1'
parameter ?, out=plist
: cat plist.dat
parameter nam='depth', free
parameter nam='width', free
parameter nam='width', get=s1
parameter nam='fifteen_letters', set='x'
parameter get=s1
cache typ=2, off
print part, c=2
setupdevice name='lp', scale=2, setup
getdeviceinfo current=s1
sysenv cups_server = /nonexistent/cups.sock
listdevice names=s1, shares=s1
