V1 = %
IF V1 > 0 & < 100 : TELL 'the model uses', FMT(V1, 4), 'percent of its memory'
