// The joystick run's keys and view maths: the orbit keeps the eye at its
// distance from the focus, the elevation stops short of the pole, I and O
// change the stored distance only in orbit mode, translation moves the eye
// sideways across the line of sight, and lower-case keys act as upper-case.
#include <gtest/gtest.h>

#include <cmath>

#include "commands/display/joystick.h"

namespace {

double distance(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A run with the eye 1000 units south of the focus at the origin.
JoystickRun south_run() {
    const double eye[3] = {0, -1000, 0}, focus[3] = {0, 0, 0};
    JoystickRun r;
    EXPECT_TRUE(joystick_begin(r, eye, focus));
    return r;
}

TEST(Joystick, NeedsAnEyeApartFromTheFocus) {
    const double p[3] = {1, 2, 3};
    JoystickRun r;
    EXPECT_FALSE(joystick_begin(r, p, p));
}

TEST(Joystick, OrbitTurnsTheEyeAroundTheFocusByTheStep) {
    JoystickRun r = south_run();
    EXPECT_EQ(joystick_key(r, 'R'), kJoystickPicture);
    EXPECT_NEAR(distance(r.eye, r.focus), 1000, 1e-6);
    EXPECT_DOUBLE_EQ(r.focus[0], 0);
    // The line of sight turned by 10 degrees in the horizontal plane.
    EXPECT_NEAR(std::acos(r.sight[1]), 0.174533, 1e-6);
    EXPECT_NEAR(r.sight[2], 0, 1e-12);
    // A button moves again the same way (the direction is kept).
    EXPECT_EQ(joystick_key(r, 0), kJoystickPicture);
    EXPECT_NEAR(std::acos(r.sight[1]), 2 * 0.174533, 1e-6);
}

TEST(Joystick, ElevationStopsShortOfThePole) {
    for (int mode_key : {'C', 'H'}) {
        JoystickRun r = south_run();
        joystick_key(r, mode_key);
        const int sign = r.mode;
        int pictures = 0;
        for (int k = 0; k < 200; ++k)
            if (joystick_key(r, 'U') == kJoystickPicture) ++pictures;
        // Orbit mode raises the eye (the sight looks down), look-around
        // lowers the elevation the other way; either way it stays clear
        // of the pole by the guard.
        EXPECT_GT(M_PI / 2 - r.elevation * sign, kJoystickPoleGuard) << char(mode_key);
        EXPECT_LT(M_PI / 2 - r.elevation * sign, kJoystickPoleGuard + r.step) << char(mode_key);
        EXPECT_LT(pictures, 200) << char(mode_key);
        EXPECT_EQ(joystick_key(r, 'U'), kJoystickNothing) << char(mode_key);
        // With a horizontal direction as well the turn still happens.
        r.h = 1;
        EXPECT_EQ(joystick_key(r, 0), kJoystickPicture) << char(mode_key);
    }
}

TEST(Joystick, InAndOutChangeTheDistanceOnlyWhenOrbiting) {
    struct Case {
        int mode_key;
        double distance_after_in;
    } cases[] = {{'C', 900}, {'E', 1000}, {'B', 1000}};
    for (const Case &c : cases) {
        JoystickRun r = south_run();
        joystick_key(r, c.mode_key);
        EXPECT_EQ(joystick_key(r, 'i'), kJoystickPicture);
        EXPECT_NEAR(r.eye[1], -900, 1e-9) << char(c.mode_key);
        EXPECT_NEAR(r.distance, c.distance_after_in, 1e-9) << char(c.mode_key);
    }
    // Looking around after I places the focus at the old distance.
    JoystickRun r = south_run();
    joystick_key(r, 'E');
    joystick_key(r, 'I');
    joystick_key(r, 'L');
    EXPECT_NEAR(distance(r.eye, r.focus), 1000, 1e-6);
}

TEST(Joystick, TranslationMovesTheEyeAcrossTheSightAndAimsAtTheFocus) {
    JoystickRun r = south_run();
    EXPECT_EQ(joystick_key(r, 'b'), kJoystickNothing);
    EXPECT_EQ(joystick_key(r, 'r'), kJoystickPicture);
    EXPECT_NEAR(r.eye[0], 100, 1e-9);
    EXPECT_NEAR(r.eye[1], -1000, 1e-9);
    EXPECT_NEAR(r.distance, std::hypot(100.0, 1000.0), 1e-9);
    EXPECT_NEAR(r.sight[0], -100 / r.distance, 1e-12);
    // U keeps the horizontal direction: both moves at once.
    EXPECT_EQ(joystick_key(r, 'U'), kJoystickPicture);
    EXPECT_NEAR(r.eye[0], 200, 1e-9);
    EXPECT_NEAR(r.eye[2], 100, 1e-9);
}

TEST(Joystick, OtherKeys) {
    JoystickRun r = south_run();
    const struct {
        int key;
        JoystickAction action;
    } cases[] = {{'q', kJoystickEnd}, {'!', kJoystickEnd}, {'s', kJoystickPlainPicture}, {'v', kJoystickVane},
                 {'p', kJoystickClear}, {'x', kJoystickNothing}};
    for (const auto &c : cases) EXPECT_EQ(joystick_key(r, c.key), c.action) << char(c.key);
    EXPECT_DOUBLE_EQ(r.eye[1], -1000);
    // F redraws only on a device that can erase and highlight.
    for (const bool refresh : {false, true}) {
        r.refresh = refresh;
        EXPECT_EQ(joystick_key(r, 'f'), refresh ? kJoystickPicture : kJoystickNothing) << refresh;
    }
}

}  // namespace
