// Start-up of the text drawing: fills the display hooks' stroke text, the
// working-plane settings' font loader and the model's item being drawn.
#pragma once

void attach_text_drawing(void);
