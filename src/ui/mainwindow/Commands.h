// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace moyan {

class Form1;

// Each subsystem maps its buttons and menu items onto its commands in a file of its own.
void bindInputCommands(Form1& w);       // tools, clear, close, typed input, the canvas events
void bindTransformCommands(Form1& w);   // scaling, rotation, arrays
void bindCurveCommands(Form1& w);       // Bezier chain, five-point curve, spline message
void bindFillWindowCommands(Form1& w);  // hatch fill, display window, clipping
void bindSurveyCommands(Form1& w);      // polygon file, node elevation
void bindShellCommands(Form1& w);       // colours, settings dialogs, saving, exit, About
void bindRecordCommands(Form1& w);      // undo, redo, exports
void bindViewCommands(Form1& w);        // zoom, pan, grid, snapping, previews
void bindDrawingFileCommands(Form1& w); // open, save and recent drawings

}  // namespace moyan
