#pragma once
// The two ways skytorq-headsim runs: live on a pseudo-terminal, or into a capture file.

#include "headsim_options.h"

// Writes what the head would stream in o.seconds to o.captureFile. Exit code.
int runCapture(const HeadsimOptions& o);

// Plays the head on a pseudo-terminal until told to quit (q, Ctrl-C, SIGTERM). Exit code.
int runLive(const HeadsimOptions& o);

// The head as the options set it up.
SimHead makeHead(const HeadsimOptions& o);
