// Fills the SOUND statement's audio seam with the program's sound slots.
#pragma once

void sound_output_attach();
