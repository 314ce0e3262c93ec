// SHOW: the plot settings printed by keyword.
#pragma once

void show_command();
