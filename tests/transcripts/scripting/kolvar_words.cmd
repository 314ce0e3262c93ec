# KOLVAR's words compare case-sensitively on their first two or three
# letters; a word the state does not allow does nothing. Typed lines are
# Python while the console runs, except those beginning with "kolvar".
KOLVAR ON
KOLVAR te
KOLVAR off
KOLVAR on; KOLVAR test
print(x)
kolvar pause
KOLVAR te
TELL 'paused: the command language again'
kolvar start
print("console again")
KOLVAR off
kolvar offline
kolvar off
TELL 'off'
kolvar on
print(x)
kolvar off
