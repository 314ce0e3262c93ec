// The shape layer back to its program-start state around each test, and
// the shapes the tests build.
#pragma once

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include "exchange/shape/shape_state.h"
#include "exchange/testing/shape_testing.h"

class ShapeLayerTest : public ::testing::Test {
protected:
    void SetUp() override { shape_layer_state_restart(); }
    void TearDown() override { shape_layer_state_restart(); }
};

inline TopoDS_Shape make_box(double x = 10, double y = 20, double z = 30) {
    return BRepPrimAPI_MakeBox(x, y, z).Solid();
}

inline TopoDS_Shape make_circle(double r = 5) {
    return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), r)).Edge();
}
