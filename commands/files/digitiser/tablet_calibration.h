// The calibration of a mapped area of the tablet (POSITION): the new
// area's frame registered on the tablet, two of its points located and
// given their model coordinates, and the area's rotation and scale worked
// out from them. Each worker returns 1 on success and 0 after its error
// line, with IF-error 3 set; a failure leaves the area table as it was.
#pragma once

struct CalibrationParams {
    int dialogue = 0;
    int step = 0;  // the dialogue step 0..5
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double area_type = 0;
    double distance = 0;  // the known model distance of the two points (0: not given)
};
CalibrationParams &calibration_params();

int tablet_begin(void);
int tablet_set_type(int type);
int tablet_locate_first(void);
int tablet_set_first_model(double x, double y);
// The tablet's unit factor; 0 (the scale is not given) for a digitiser
// whose positions are locator pixels, as here.
int tablet_read_scale(void);
int tablet_set_distance(double distance);
int tablet_locate_second(void);
int tablet_set_second_model(double x, double y);
int tablet_compute_area(void);

// BUTTON: the text of the pad key or menu box pointed at (message (12,44)
// first); code is the key code of a one-character text.
void tablet_button_text(const char *text, int length, int code);
