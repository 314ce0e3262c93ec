// Inside the graphics library only: the multiple-selection switch (1 on,
// 0 off), which ray_tests.cpp sets and the test support reads
// (graphics/testing).
#pragma once

int &multiple_selection_switch();
