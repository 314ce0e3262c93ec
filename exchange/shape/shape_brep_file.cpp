// Writing and reading the BREP text of a model's shapes.
#include "exchange/shape/shape_brep_file.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <fstream>

#include "exchange/shape/shape_registry.h"
#include "gwin/shell_interface.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/hooks.h"
#include "kernel/state/startup.h"

namespace {

// Reads the BREP text into shape; false when it is damaged.
bool brep_text_read(const char *path, TopoDS_Shape *shape) {
    try {
        // A text cut short would leave the reader looping on a failed
        // stream: every failed extraction ends the read instead.
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        in.exceptions(std::ios::failbit | std::ios::badbit);
        BRep_Builder builder;
        BRepTools::Read(*shape, in, builder);
        return !shape->IsNull();
    } catch (const Standard_Failure &) {
        return false;
    } catch (const std::exception &) {
        return false;
    }
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define VELKO_SANITIZER_CHILD 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELKO_SANITIZER_CHILD 1
#endif

#ifdef VELKO_SANITIZER_CHILD
extern "C" void __sanitizer_set_death_callback(void (*callback)(void));
void forget_fault_report() { __sanitizer_set_death_callback(nullptr); }
#else
void forget_fault_report() {}
#endif

// Open CASCADE's reader can crash or loop on some damaged texts, which no
// exception reports: a child process reads the text first, and only a text
// it read whole within the time allowed is read here.
bool brep_text_sound(const char *path) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // The child's fault or alarm ends the child alone: handlers the
        // process set for them (a fuzzing run's crash and time-out reports
        // among them) and the sanitizers' report of a fault are not its own.
        for (int sig : {SIGALRM, SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE}) std::signal(sig, SIG_DFL);
        forget_fault_report();
        alarm(20);
        TopoDS_Shape shape;
        _exit(brep_text_read(path, &shape) ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool is_placeholder(const TopoDS_Shape &shape) {
    if (shape.IsNull() || shape.ShapeType() != TopAbs_COMPOUND) return false;
    TopoDS_Iterator it(shape);
    return !it.More();
}

}  // namespace

bool brep_file_shape(const char *path, TopoDS_Shape *shape) {
    return path && brep_text_sound(path) && brep_text_read(path, shape);
}

void shape_layer_box(const char *text, const char *title, bool error) {
    (void)title;
    if (!is_alpha_mode() && gwin_has_shell() && kernel_hooks().message_box) {
        show_message_box(text);
        return;
    }
    vel_printf("%s%s\n", error ? "(E) " : "(W) ", text);
}

extern "C" {

int brep_write_all_shapes(const char *path) {
    bool ok = false;
    try {
        BRep_Builder builder;
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        const Handle(TopTools_HSequenceOfShape) &all = shape_registry().all_shapes;
        for (int k = 1; k <= all->Length(); ++k) {
            const TopoDS_Shape &shape = all->Value(k);
            if (!shape.IsNull()) {
                builder.Add(compound, shape);
                continue;
            }
            TopoDS_Compound placeholder;
            builder.MakeCompound(placeholder);
            builder.Add(compound, placeholder);
        }
        ok = BRepTools::Write(compound, path);
    } catch (const Standard_Failure &) {
        ok = false;
    }
    if (!ok) shape_layer_box("Error : The file is not written", "CasCade Error", true);
    return ok ? 1 : 0;
}

int brep_read_sub_shapes(const char *path) {
    TopoDS_Shape shape;
    if (!brep_text_sound(path) || !brep_text_read(path, &shape)) {
        shape_layer_box("Error : The file is not read", "CasCade Error", true);
        return 0;
    }
    ShapeRegistry &r = shape_registry();
    r.sub_shapes = new_shape_list();
    r.solids = new_shape_list();
    r.shells = new_shape_list();
    r.faces = new_shape_list();
    r.edges = new_shape_list();
    return shape_registry_add_children(shape);
}

void sub_shape_count(int *count) { *count = shape_registry().sub_shapes->Length(); }

int sub_shape_id(int index, int *id) {
    const Handle(TopTools_HSequenceOfShape) &list = shape_registry().sub_shapes;
    if (index < 1 || index > list->Length()) return 0;
    const TopoDS_Shape shape = list->Value(index);
    *id = is_placeholder(shape) ? 0 : shape_id_of(shape);
    return 1;
}
}
