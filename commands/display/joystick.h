// JOYSTICK: the eye of the perspective view steered with single keys typed
// in the graphics window, like a stick. Orbit mode turns the eye around the
// focus, look-around mode turns the view around the eye, translation mode
// moves the eye sideways, up and down; I and O move the eye in and out.
// Every change redraws the picture; Q or "!" ends the run. The view stays
// where the user left it.
#pragma once

// The run's own state: the mode, the angle step, the line of sight's
// azimuth and elevation, the last horizontal and vertical directions, the
// sideways step of translation mode, and the eye, focus, line of sight and
// eye-focus distance being steered.
struct JoystickRun {
    int mode = 1;          // +1 orbit, -1 look around, 0 translation
    double step = 0.174533;  // radians: 10 degrees orbiting, 2.5 looking around
    double azimuth = 0.0, elevation = 0.0;
    int h = 0, v = 0;      // -1, 0 or +1; kept between keys
    double side[2] = {0, 0};
    double eye[3] = {0, 0, 0}, focus[3] = {0, 0, 0};
    double sight[3] = {0, 1, 0};  // unit vector from the eye towards the focus
    double distance = 0.0;
    // The device can both erase and highlight: only then does F redraw and
    // the end of the run draw a last picture.
    bool refresh = false;
};

// What a key asks of the run.
enum JoystickAction {
    kJoystickNothing,
    kJoystickPicture,      // the view changed: draw it
    kJoystickPlainPicture, // one picture with the display switches of before the run
    kJoystickVane,
    kJoystickClear,
    kJoystickEnd,
};

// The closest the elevation comes to a pole, in radians.
constexpr double kJoystickPoleGuard = 0.035;

// A run on an eye and a focus (orbit mode, 10-degree step); false when the
// two are the same point.
bool joystick_begin(JoystickRun &run, const double eye[3], const double focus[3]);
// One key (any case; 0 for a button, which moves with the present
// directions).
JoystickAction joystick_key(JoystickRun &run, int key);
// A move with the run's mode and directions.
JoystickAction joystick_move(JoystickRun &run);

// The whole interactive run on the current view: nothing without the
// program's windows; keys from the graphics window (replayed from and
// recorded in the input journal with their directions).
void joystick_view(void);
