
hook
