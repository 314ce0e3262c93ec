// Passes of the OpenGL renderer: the package start, opening and closing a
// render pass (at its end every list of the current render mode in a
// visible layer is executed, the texts and the vane drawn and the picture
// finished), the repaints that execute the stored lists without compiling
// anything, and the switches of the render mode, the pass state, the
// highlight and the text objects.
#pragma once

// Package start: the settings read once, the bitmap glyph lists, the text
// tables and an empty grove.
void OGL_initPackage();
// Opens a pass: 0 at once when one is open; otherwise reads the pass
// settings, resets the grove when the stack was modified, sets the view of
// the viewing kind and the lights; with first non-zero the picture is
// cleared to the background and every special-partition list is dropped.
// Returns 1 when first is 0, else 0.
int OGL_initDisplayPipeline(int first, int viewing_kind);
void OGL_terminateDisplayPipeline(int partition_only);
void OGL_restoreImage();
void OGL_clear();
void OGL_redisplay();
int OGL_renderHighlight();
int OGL_swapBuffers();
// Executes the lists, draws the texts and the vane and finishes the picture.
void ogl_replay_and_finish(int partition_only);

void OGL_setRenderMode(int mode, int force);
int OGL_getRenderMode();
int OGL_setPassState(int state);
void OGL_setStackModified(int flag);
int OGL_isStackModified();
void OGL_setLightsChanged(int flag);
void OGL_beginTextObjects();
void OGL_endTextObjects();
void OGL_startHighlight(int pen);
void OGL_setHighlight(int on);
void OGL_endHighlight();
int OGL_isHighlight();
int OGL_isRebuildPending();
int OGL_getPartitionListsChanged();
