// The cross-sections of a loop blend: the two offset tracks are cut by a
// sequence of section planes (the bisector of the two track directions at
// every change of face, and between them planes through the common line of
// the two bisectors, placed so that each section pairs a piece of one
// track with a piece of the other ending on the same plane). One profile a
// step, in a list along the blend; a closed loop's list is a ring.
#pragma once

#include "modeller/blends/loop/blend_state.h"

// The profile list of the tracks of a loop (tg1 in side-1 faces, tg2 in
// side-2 faces; tg2 may be rotated). A closed loop's list is a ring; an
// open chain's (tracks already cut at its ends, start_point and end_point
// its end vertices' points) runs from the chain's start to its end. 0
// after a message; the profiles made so far stay in *profiles.
int BLEND_MINLOOP(TgNode *tg1, TgNode **tg2, int open, BlendProfile **profiles, const double *start_point = nullptr,
                  const double *end_point = nullptr);

// The steps between the tg1 cursor and the tg2 cursor up to the crossings
// holding last1 and last2, from the start plane (normal ns through ps) to
// the end plane (ne through pe); the cursors move on. 0 after a message.
int UPDTF(TgNode **c1, TgNode **c2, const IntervalNode *last1, const IntervalNode *last2, const double ps[3],
          const double pe[3], const double ns[3], const double ne[3], BlendProfile **profiles);

// The steps of a stretch over which the other track stays at fixed_point
// (on the crossing fixed): each piece of the driving track from *cursor up
// to the one holding last is paired with that point, side 0 putting the
// driving pieces on side 1, side 1 on side 2. The sections fan out about
// the common line of the start and end planes, which must meet (0
// without a message when they are parallel). 0 after a message otherwise.
int UPDTFNULL(TgNode **cursor, const TgNode *fixed, const IntervalNode *last, const double fixed_point[3], int side,
              const double ps[3], const double pe[3], const double ns[3], const double ne[3],
              BlendProfile **profiles);
