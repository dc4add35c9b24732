#pragma once
// The services one window uses; whoever creates the window owns them.

#include "common/services.h"

class SerialPort;  // headlink/serial_port.h
class PrintTarget; // certificate/print_target.h

struct Services {
    Beeper* beeper = nullptr;
    Clock* clock = nullptr;
    Delay* delay = nullptr;
    Dialogs* dialogs = nullptr;
    ProcessExit* processExit = nullptr;
    SerialPort* serial = nullptr;
    PrintTarget* printer = nullptr;
    HttpPoster* http = nullptr;
};
