// The solid modeller's services to the model commands over solid-instance
// items: POINTINBODY's point test, VOLUME of solid items, and the explore
// start over an instance item's solid.
#pragma once

// Fills the point-test, volume and explore-start hook slots.
void attach_solid_item_services();
