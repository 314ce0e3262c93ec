GET $newmodel_V12
NUMERICS V1
COUNT V1
TELL 'items read', V1
M2ASCII listing
TYPE listing.asc
