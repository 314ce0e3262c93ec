load ../../modeller/libvelko_solid_test_plugin.so
cylcut 3  0 0 0  0 0 4  1   0 0 1  0 0 1
cylcut 3  0 0 0  0 0 4  1   0 0 1  0 0 9
cylcut 10  0 0 0  0 0 4  1   0 0 -1  0 0 4
cylcut 5  0 0 0  0 0 4  1   0 0 1  0 0 4
cylcut 5  0 0 0  0 0 4  1   0 0 1  0 0 2
