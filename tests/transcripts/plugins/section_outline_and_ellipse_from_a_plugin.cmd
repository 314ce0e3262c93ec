load ../../modeller/libvelko_solid_test_plugin.so
cylcut 10  0 0 0  0 0 4  1   0 0 1  0 0 2
cylcut 10  0 0 0  4 0 0  1   0 0 1  0 0 0.5
ellipse 2  1 2  2 0  0.5  0 1.5707963267948966
ellipse 2  0 0  1 0  1  0 6.283185307179586
ellipse 0  0 0  1 0  1  0 1
