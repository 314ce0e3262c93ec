// Test support for the panel layer: the headless panel shell installed as
// the recording shell, a recording graphics-window shell for fonts and
// metrics, and every panel, list and read-out table emptied.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "gwin/lists/list_table.h"
#include "gwin/startup/panel_settings.h"
#include "gwin/panels/headless_panels.h"
#include "gwin/panels/panel_table.h"
#include "gwin/panels/readout.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "recording_shell.h"

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_reset();
        int status = 0;
        message_file_reopen(VELKO_MSG_FILE, &status);
        ASSERT_EQ(status, 0);
        var_store_reset();
        set_iferr_state(0);
        gwin_set_shell(&windows_);
        gwin_set_panel_shell(&shell_);
        GUI_reset_panels();
        GUI_reset_lists();
        GUI_clear_readouts();
        GUI_startup_settings();
    }
    void TearDown() override {
        GUI_reset_panels();
        GUI_reset_lists();
        GUI_clear_readouts();
        gwin_set_panel_shell(nullptr);
        gwin_set_shell(nullptr);
        for (const std::string &f : files_) std::remove(f.c_str());
        var_store_reset();
        settings_reset();
        GUI_startup_settings();
    }
    // A panel of unit 10, 40 x 30 grid cells, made as a bare panel window
    // of the given kind.
    WindowHandle make_panel(int panel, int kind = -3) {
        PanelRequest r;
        r.panel = panel;
        r.kind = kind;
        PanelPlacement p;
        p.unit = 10;
        p.columns = 40;
        p.rows = 30;
        const WindowHandle w = GUI_place_panel(r, p);
        GUI_set_panel_word(panel, kPwUnit, 10);
        GUI_set_panel_word(panel, kPwKind, r.kind);
        GUI_set_panel_word(panel, kPwShown, 1);
        return w;
    }
    // Writes a file that the test removes at its end.
    std::string write_file(const std::string &name, const std::string &text) {
        std::ofstream(name) << text;
        files_.push_back(name);
        return name;
    }
    // A string array variable of the command language holding the items.
    static void string_array(const std::string &name, const std::vector<std::string> &items) {
        int status = 0;
        var_decl_str_array(name.c_str(), int(name.size()), 1, int(items.size()), &status);
        ASSERT_EQ(status, 0);
        for (size_t i = 0; i < items.size(); ++i) ASSERT_EQ(hst_set_str(name.c_str(), int(i) + 1, items[i].c_str()), 0);
    }
    static bool has_line(OutputCapture &out, const std::string &line) {
        const auto &l = out.lines();
        return std::find(l.begin(), l.end(), line) != l.end();
    }

    RecordingShell windows_;
    HeadlessPanelShell shell_;
    std::vector<std::string> files_;
};
