DO data/labels.mac
