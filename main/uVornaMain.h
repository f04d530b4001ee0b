#pragma once

// The whole program: refuses a second copy, starts the service object and the main window, runs the
// event loop and ends in order. The exit code is 0 after a normal end, 1 when another copy runs.
int VornaMain(int argc, char** argv);
