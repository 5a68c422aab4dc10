#pragma once
// Start-up: what main does once it has an application, so that it can be done on any screen.

class QScreen;

namespace trindel {

class frmProgram;

// The program's name and version, as the window system, the desktop and the command line
// give them. Needs no application object.
void identifyProgram();

// The program's identity on the desktop, and the main window on `screen`: in the largest
// layout whose window, in the frame the window manager puts round it, fits the part of the
// screen that panels and task bars leave free, centred there.
void startProgram(frmProgram& program, QScreen* screen);

}  // namespace trindel
