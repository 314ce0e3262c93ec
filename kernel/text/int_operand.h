// Numbers typed where a statement wants an integer: checked against the
// operand's range before they are converted, so that a number beyond every
// integer is refused with the range message instead of converting wrongly.
#pragma once

extern "C" {
// 1 with the integer part of number (truncated towards zero) in *value when
// it lies inside low..high; 0 with the range message of check_range_message
// (the bounds low and high) when it lies outside them or is no number
// (*value untouched). low must lie above the smallest int.
int check_int_operand(double number, int low, int high, int *value);
}
