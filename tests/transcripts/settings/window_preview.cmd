PREVIEW
PREVIEW file='small.png', width=64, height=48
IFFILE small.png; TELL 'the preview is written'
PREVIEW file='/no/such/folder/x.png'
IFERROR TELL 'the preview is refused'
