// The order worker of ORDER: the item chain is the drawing order, so moving
// items along it changes which items are drawn over which.
#pragma once

// The sub-code the next order run uses: 0 ORDER alone, 1 partition,
// 2 background, 3 on, 4 off. Set by the statement before the measurement
// worker runs with code 6.
int &item_order_code();

// Runs one order sub-code over the active workspace:
// 0 and 1: the partition's items move to the end of the chain (drawn
//   last); ORDER alone orders the partition, as it is the set a statement
//   acts on. With the partition off: message (13,13) and IF-error 3.
// 2: the background's items move to the front of the chain (drawn first).
// 3, 4: the ordering flag is switched on or off.
// A joined group (an item and the items joined after it) moves whole when
// any of its items belongs to the set; the groups keep their order among
// themselves. Returns 1 when it ran, 0 when refused.
int item_order(int sub_code);

// The ordering flag that ORDER on/off switches (0 at start).
int item_order_flag();
