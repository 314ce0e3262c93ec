// The item inquiries of the command language: INF, INFI, ATT, ATTI, IND,
// INDI, TEXT and TEXI and their assignment forms ask them about the first
// member of PARTITION (flag 0) or the first item of auxiliary chain B
// (flag 1). The item is taken on traversal slot 6, so it stays the slot's
// current item afterwards.
#pragma once

// The size of the item value table (inqvv codes 1..43) and of the point
// kinds (inqvp kinds 1..4).
constexpr int kItemValueCodes = 43;
constexpr int kItemPointKinds = 4;

extern "C" {
// Values of inqvv code n (at most 14) into values, *count of them; 0 done.
// No item: message (13,13), 3. n outside 1..43: message (1,2) and n, 3.
// Both failures leave the kernel status word 3 and *count 0.
int inquire_item_values(int flag, int n, int *count, double values[14]);
// Points of inqvp kind n, all of them (points holds capacity points; a
// larger answer is cut); failures as inquire_item_values, kinds 1..4.
int inquire_item_points(int flag, int n, int *count, double (*points)[3], int capacity);
// Text code n of item_text_ref as up to four pieces (133 bytes each,
// zero-terminated), *lengths their lengths; failures as above, any code
// that item_text_ref takes.
int inquire_item_texts(int flag, int n, int lengths[4], char texts[4][133]);
// Attribute slot n (1..11) as text (133 bytes): a text slot as it is, a
// slot of numbers as the numbers with blanks between them; an absent slot
// gives the empty text. *status 0 done, 3 on the failures above.
void inquire_item_attribute(int flag, int n, char *text, int *length, int *status);
// The name of the n-th named index of the item (empty past the last).
void inquire_item_index_name(int flag, int n, char *text, int *length, int *status);
// Text code n of the item (item_text_ref), cut to 132 characters.
void inquire_item_text(int flag, int n, char *text, int *length, int *status);
}
