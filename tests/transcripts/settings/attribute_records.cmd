# ATTRIBUTE ? lists the attribute records, the default attribute texts of
# new items (DEFAULT a1= ... a10=, cut at 64 characters), one line each.
DEFAULT a1=PUMP101
DEFAULT a3=VALVE_BODY
DEFAULT a10=ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ
ATTRIBUTE ?
