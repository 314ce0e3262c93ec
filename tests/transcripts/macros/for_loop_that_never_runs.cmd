NUMERICS K
DO data/empty_loop.mac
