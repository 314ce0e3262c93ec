// The hundredths switch of time_text (api_utilities.cpp; 0 at start): no
// setting sets it yet, so only the code beside it reaches it.
#pragma once

extern int time_hundredths_switch;
