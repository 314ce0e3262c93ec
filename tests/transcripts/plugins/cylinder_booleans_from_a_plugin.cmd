load ../../modeller/libvelko_solid_test_plugin.so
cylop 0  0 0 0  0 0 4  1   0 -2 2  0 2 2  0.5
cylop 1  0 0 0  0 0 4  1   -2 0 2  2 0 2  0.5
cylop 2  0 0 0  0 0 4  1   0 -2 2  0 2 2  0.5
cylop 2  0 0 0  0 0 1  1   5 5 5  5 5 6  1
cylop 7  0 0 0  0 0 1  1   5 5 5  5 5 6  1
