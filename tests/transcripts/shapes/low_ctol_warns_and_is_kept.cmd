SET ctol=0.0005
SET ctol=0.2, linu=4, linv=4, cpar=on
