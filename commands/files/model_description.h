// The workspace's model description and sequence counter, kept per stack:
// the eight characters a saved model file carries in its description record
// and the counter written beside them.
#pragma once

struct WorkspaceModelInfo {
    char description[8];
    int sequence = 0;
    int description_switch = 0;   // 1: the workspace's own description is saved
};

// The information of the active stack.
WorkspaceModelInfo &workspace_model_info();
// The default description: eight blanks.
const char *default_model_description();
// Back to the default description and a zero counter.
void workspace_model_info_reset();
