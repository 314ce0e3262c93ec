DIGITIZE
DIGITIZE on
DIGITIZE off
DIGITIZE off
DIGITIZE 'data/dig/missing'
IFERROR TELL 'no such set-up file'
DIGITIZE 'data/dig/short'
IFERROR TELL 'damaged: refused'
DIGITIZE 'data/dig/setup', r
IFERROR TELL 'no registration: not carried over'
DIGITIZE on
MOUNT 'data/dig/menu'
IFERROR TELL 'no clicks: no table'
PAD t='data/dig/menu'
REMOVE
REMOVE d
REMOVE all
BUTTON x
POSITION
DIGITIZE off
TELL 'after the digitiser statements'
