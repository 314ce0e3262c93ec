// Start-up of the settings statements: fills the hook slots that the
// command language and the model layer keep for them.
#pragma once

// Fills the settings family's grammar hook, StatementServices.settings_reset and model_layer_reset,
// StatementHooks.tell_redirect, ValueHooks.significance_changed, ModelServiceHooks.unit_words and
// ApiDisplayHooks.unit_code.
void settings_attach();
