// The node routine of NODE: an item's nodes are its defining points,
// numbered from 1 in the order the item holds them.
#pragma once

#include <string>

// What the next node run does, set by the statement before the measurement
// worker runs with code 1.
struct NodeRequest {
    int mode = 0;               // 1 show, 2 nearest, 3 nearest and store, 4 go to, 5 store the current point
    std::string number_target;  // mode 3: the number variable
    int node = 0;               // mode 4: the node (0: the item's reference point)
    std::string point_target;   // mode 5: the point variable
};
NodeRequest &item_node_request();

// Runs one node mode over the first partition item:
// 1 prints "Nodes of item ID" and one "Node N: (x,y,z)" line a node;
// 2 moves the current point to the node nearest to it;
// 3 does as 2 and stores the node's number into the number variable;
// 4 moves the current point to the node numbered node (0: the item's
//   reference point, its first defining point); a number the item has no
//   node for prints message (1,59) with the number and sets IF-error 3;
// 5 stores the current point into the point variable (needs no item).
// A variable that cannot take the value gives an error line and IF-error 3.
// Modes 1..4 with the partition off or empty print message (13,13) and set
// IF-error 3. Returns 1 when the mode ran, 0 when refused.
int item_node(const NodeRequest &request);
