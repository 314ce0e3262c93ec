DO data/changing_words.mac
