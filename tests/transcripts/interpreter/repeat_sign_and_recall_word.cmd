zoom 2
=
   
=
again
