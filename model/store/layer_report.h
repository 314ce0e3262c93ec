// The layers the model's items use, and the report of three layer sets as
// runs of layer numbers, for display and as texts.
#pragma once

const int kLayerReportTextBytes = 132;

extern "C" {
// Clears the 64-byte bitmap (512 bits, BitArray order) and sets bit L for
// the stored layer word L (0 or more) of every item of traversal kind 9
// (the chain from its first item not in BUFFER), walked on slot 6.
void layers_in_use(unsigned char bitmap[64]);

// Reports three layer sets: set 1 and set 2 are the two 256-bit layer
// tables given (32 bytes each), set 3 the layers in use (an item without a
// layer marks bit 0). *display (out) is 1 when the report was displayed:
// always, except while the quiet switch is on and text is asked for. A set
// whose bits are all set reads "All layers" and, as text, "ALL "; otherwise
// the runs of consecutive bits n1..n2 read n1, or n1\n2; displayed runs are
// separated by blanks (a new line begins after 50 characters), runs in the
// text by commas. With *text_flag each set's text goes to texts[k] (cut to
// 131 characters, with message (8, 85) when it was longer) and its length
// to lengths[k].
void layer_status_report(const unsigned char set1[32], const unsigned char set2[32], int *display,
                         const int *text_flag, char texts[3][kLayerReportTextBytes], int lengths[3]);
}
