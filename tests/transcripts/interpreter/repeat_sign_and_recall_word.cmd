hook 2
=
   
=
again
