// Loading the shape layer on first use: the loading entries of its slots.
#include "apps/velko-occ/shape_layer.h"
#include "apps/velko-occ/shape_layer_state.h"


#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "apps/velko-occ/layer_module.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/input/end_sequence.h"
#include "commands/creation/statements/shape_curve_hooks.h"
#include "commands/files/exchange_actions.h"
#include "commands/model/measure/point_tests.h"
#include "commands/settings/shape_settings.h"
#include "commands/solid_access/solid_access.h"
#include "exchange/layer/exchange_layer.h"
#include "graphics/styles/hatch_patterns.h"
#include "kernel/messages/output.h"
#include "model/api/api_hooks.h"
#include "model/model_files/model_file_hooks.h"
#include "model/geometry/service_hooks.h"
#include "model/store/model_stack.h"
#include "platform/shared_library.h"
#include "platform/user_folders.h"

// Defined where the program is linked with the layer itself.
extern "C" void velko_exchange_layer_attach(void) __attribute__((weak));

using namespace shape_layer_internal;

LayerState &shape_layer_internal::layer() {
    static LayerState s;
    return s;
}

namespace {

// What a loading entry does while the layer is not loaded: load it (most
// slots), answer as an empty layer would without loading it (a buffer
// freed, a flag asked), or keep the call for the layer (a state carried in).
enum class Idle { kLoad, kSkip, kKeep };

template <typename Table, typename Fn>
struct Loading;

template <typename Table, typename R, typename... A>
struct Loading<Table, R (*)(A...)> {
    template <Table &(*Get)(), R (*Table::*Slot)(A...), Idle kIdle>
    static R entry(A... a) {
        if (layer().state != kLoaded) {
            if constexpr (kIdle == Idle::kSkip) {
                return R();
            } else if constexpr (kIdle == Idle::kKeep) {
                static_assert(std::is_void_v<R>, "only calls without a result are kept");
                layer().deferred.keep(&(Get().*Slot), [=] { (Get().*Slot)(a...); });
                return;
            } else {
                if (!shape_layer_load()) return R();
            }
        }
        R (*const filled)(A...) = Get().*Slot;
        // A slot the layer left to its loading entry answers as empty.
        if (filled == &entry<Get, Slot, kIdle>) return R();
        return filled(a...);
    }
};

template <typename Table, typename Fn, Table &(*Get)(), Fn Table::*Slot, Idle kIdle>
void install() {
    Fn loading = &Loading<Table, Fn>::template entry<Get, Slot, kIdle>;
    Get().*Slot = loading;
    layer().loading_entries.push_back(reinterpret_cast<Entry>(loading));
}

#define VELKO_LOADING(TABLE, GET, SLOT, IDLE) \
    install<TABLE, decltype(TABLE::SLOT), GET, &TABLE::SLOT, Idle::IDLE>()

void install_all() {
    // Model files: a save clears the layer's save list first (empty in a
    // layer never loaded); shapes read or written load it.
    VELKO_LOADING(ModelFileHooks, model_file_hooks, set_loading_flag, kLoad);
    VELKO_LOADING(ModelFileHooks, model_file_hooks, loading_flag_set, kSkip);
    VELKO_LOADING(ModelFileHooks, model_file_hooks, save_list_clear, kSkip);
    VELKO_LOADING(ModelFileHooks, model_file_hooks, save_list_add, kLoad);
    VELKO_LOADING(ModelFileHooks, model_file_hooks, save_list_write, kLoad);
    VELKO_LOADING(ModelFileHooks, model_file_hooks, brep_read, kLoad);
    VELKO_LOADING(ModelFileHooks, model_file_hooks, loaded_count, kLoad);
    VELKO_LOADING(ModelFileHooks, model_file_hooks, loaded_id, kLoad);
    // The workspace chosen reaches the layer when it comes.
    VELKO_LOADING(ModelStoreHooks, model_store_hooks, shape_registry_select_slot, kKeep);
    VELKO_LOADING(ModelStoreHooks, model_store_hooks, shape_item_transform, kLoad);
    VELKO_LOADING(ShapeCurveHooks, shape_curve_hooks, make_bezier_curve, kLoad);
    VELKO_LOADING(ShapeCurveHooks, shape_curve_hooks, make_bspline_curve, kLoad);
    VELKO_LOADING(ShapeCurveHooks, shape_curve_hooks, interpolate, kLoad);
    VELKO_LOADING(ShapeCurveHooks, shape_curve_hooks, make_ellipse_curve, kLoad);
    VELKO_LOADING(ShapeCurveHooks, shape_curve_hooks, convert_curve_item, kLoad);
    VELKO_LOADING(ShapeCurveHooks, shape_curve_hooks, curve_point, kLoad);
    VELKO_LOADING(ShapeCurveHooks, shape_curve_hooks, project_curve_on_surface, kLoad);
    VELKO_LOADING(ShapeCurveHooks, shape_curve_hooks, profile_build, kLoad);
    VELKO_LOADING(ShapeCurveHooks, shape_curve_hooks, split_profile, kLoad);
    VELKO_LOADING(ShapeCurveHooks, shape_curve_hooks, extrude_item, kLoad);
    VELKO_LOADING(ShapeCurveHooks, shape_curve_hooks, revolve_item, kLoad);
    VELKO_LOADING(ShapeCurveHooks, shape_curve_hooks, sweep_item, kLoad);
    VELKO_LOADING(ValueHooks, value_hooks, curve_point, kLoad);
    VELKO_LOADING(ValueHooks, value_hooks, surface_point, kLoad);
    VELKO_LOADING(ValueHooks, value_hooks, derivatives, kLoad);
    VELKO_LOADING(ModelServiceHooks, model_service_hooks, shape_exists, kLoad);
    VELKO_LOADING(ModelServiceHooks, model_service_hooks, surface_control_net, kLoad);
    VELKO_LOADING(ModelServiceHooks, model_service_hooks, curve_points, kLoad);
    VELKO_LOADING(ModelServiceHooks, model_service_hooks, edge_points, kLoad);
    VELKO_LOADING(ModelServiceHooks, model_service_hooks, edge_curves, kLoad);
    VELKO_LOADING(ModelServiceHooks, model_service_hooks, face_triangles, kLoad);
    VELKO_LOADING(ModelServiceHooks, model_service_hooks, parameter_lines, kLoad);
    // Every pass of the renderer reads the NURBS settings again.
    VELKO_LOADING(ModelServiceHooks, model_service_hooks, nurbs_settings_read, kKeep);
    VELKO_LOADING(ModelServiceHooks, model_service_hooks, nurbs_faceted, kLoad);
    VELKO_LOADING(ModelServiceHooks, model_service_hooks, surface_patches, kLoad);
    VELKO_LOADING(ModelServiceHooks, model_service_hooks, placed_measures, kLoad);
    VELKO_LOADING(ExchangeHooks, exchange_hooks, dxf_import, kLoad);
    VELKO_LOADING(ExchangeHooks, exchange_hooks, dxf_export, kLoad);
    VELKO_LOADING(ExchangeHooks, exchange_hooks, dwg_import, kLoad);
    VELKO_LOADING(ExchangeHooks, exchange_hooks, dwg_export, kLoad);
    VELKO_LOADING(ExchangeHooks, exchange_hooks, iges_import, kLoad);
    VELKO_LOADING(ExchangeHooks, exchange_hooks, iges_export, kLoad);
    VELKO_LOADING(ExchangeHooks, exchange_hooks, brep_import, kLoad);
    VELKO_LOADING(ExchangeHooks, exchange_hooks, brep_export, kLoad);
    VELKO_LOADING(ExchangeHooks, exchange_hooks, sat_export, kLoad);
    VELKO_LOADING(ApiServiceHooks, api_service_hooks, shape_description_values, kLoad);
    VELKO_LOADING(ApiServiceHooks, api_service_hooks, shape_description_text, kLoad);
    VELKO_LOADING(ApiServiceHooks, api_service_hooks, shape_curve_points, kLoad);
    VELKO_LOADING(ShapeSettingHooks, shape_setting_hooks, set_cpar, kLoad);
    VELKO_LOADING(ShapeSettingHooks, shape_setting_hooks, set_dtol, kLoad);
    VELKO_LOADING(ShapeSettingHooks, shape_setting_hooks, set_linu, kLoad);
    VELKO_LOADING(ShapeSettingHooks, shape_setting_hooks, set_linv, kLoad);
    VELKO_LOADING(ShapeSettingHooks, shape_setting_hooks, set_ctol, kLoad);
    VELKO_LOADING(ShapeSettingHooks, shape_setting_hooks, set_purgetriang, kLoad);
    VELKO_LOADING(ShapeSettingHooks, shape_setting_hooks, set_sils, kLoad);
    // A reset of a layer not loaded yet is its start state; kept anyway,
    // so that the layer starts from exactly what the reset leaves.
    VELKO_LOADING(ShapeSettingHooks, shape_setting_hooks, reset, kKeep);
    VELKO_LOADING(PointTestHooks, point_test_hooks, point_in_shape, kLoad);
    VELKO_LOADING(SolidCommandHooks, solid_command_hooks, shape_intersect_items, kLoad);
    VELKO_LOADING(NamedHatchHooks, named_hatch_hooks, select, kLoad);
    // The end frees what a loaded layer holds: nothing before it loads.
    VELKO_LOADING(EndHooks, end_hooks, dwg_buffer_free, kSkip);
    VELKO_LOADING(EndHooks, end_hooks, dwg_kit_uninitialise, kSkip);
}

#undef VELKO_LOADING

// The layer's attach entry: linked in, or from the shared object beside
// the program (or in its lib/velko folder); null with the failure kept.
void (*find_attach(std::string *failure))(void) {
    if (velko_exchange_layer_attach) return velko_exchange_layer_attach;
    std::string path;
    // Global: plug-ins and the visual layer bind to the layer's exports.
    void *entry = layer_entry(kExchangeLayerFile, kExchangeLayerEntry, RTLD_NOW | RTLD_GLOBAL, &path, failure);
    return reinterpret_cast<void (*)(void)>(entry);
}

int load_for_plugin() { return shape_layer_load(); }

}  // namespace

void DeferredCalls::keep(const void *slot, std::function<void()> call) {
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [slot](const Call &c) { return c.slot == slot; }),
                 calls_.end());
    calls_.push_back({slot, std::move(call)});
}

void DeferredCalls::replay() {
    std::vector<Call> calls;
    calls.swap(calls_);
    for (const Call &c : calls) c.call();
}

void shape_layer_install() {
    LayerState &s = layer();
    if (!s.loading_entries.empty()) return;
    install_all();
    // A plug-in may call the layer's exported entries.
    shell_set_missing_symbol_loader(load_for_plugin);
}

int shape_layer_load() {
    LayerState &s = layer();
    if (s.state == kNotLoaded) {
        void (*attach)(void) = find_attach(&s.failure);
        if (attach) {
            // Loaded before the attach runs: a slot the attach reaches
            // through must not load the layer again.
            s.state = kLoaded;
            attach();
            s.deferred.replay();
        } else {
            s.state = kFailed;
        }
    }
    if (s.state == kFailed) vel_printf("(E) The shape layer is not available: %s\n", s.failure.c_str());
    return s.state == kLoaded ? 1 : 0;
}
