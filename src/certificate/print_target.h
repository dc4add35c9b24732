#pragma once
// Where a certificate goes. On a desk: the preview of its pages, then the print dialog with the
// machine's printers and a PDF file. In tests and in skytorq-certificate: a PDF file.

#include <functional>
#include <memory>
#include <QString>

#include "certificate/certificate_layout.h"

class PrintTarget {
public:
    struct Outcome {
        enum class State { Printed, Cancelled, Failed };
        State state = State::Cancelled;
        QString destination; // the printer's name or the file
        QString error;       // what failed
    };
    using Done = std::function<void(const Outcome&)>;

    virtual ~PrintTarget() = default;
    // Returns at once: the window goes on while the operator looks at the pages and chooses.
    // `done` runs once, when the document was printed, given up, or refused by the device.
    virtual void print(std::shared_ptr<const certificate::Document> doc, Done done) = 0;
};
