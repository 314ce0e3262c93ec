// The settings of shape-layer items that SET gives (cpar=, dtol=, linu=,
// linv=, ctol=, purgetriang=, sils=) belong to the shape layer, which keeps
// them and drops the items' display lists when one changes: SET hands each
// value over through this table, filled when the layer starts. While an
// entry is empty the option fails with an "(E) " line and the IF-error
// flag 3.
#pragma once

struct ShapeSettingHooks {
    int (*set_cpar)(int on) = nullptr;
    int (*set_dtol)(int on) = nullptr;
    int (*set_linu)(int count) = nullptr;
    int (*set_linv)(int count) = nullptr;
    void (*set_ctol)(double value) = nullptr;
    void (*set_purgetriang)(int on) = nullptr;
    void (*set_sils)(int on) = nullptr;
    // The settings back to their start values and the workspace's shapes
    // forgotten (RESET).
    void (*reset)() = nullptr;
};

ShapeSettingHooks &shape_setting_hooks();
