/*
 * Shows a certificate one page at a time and prints it without holding the window. PageView paints
 * the current page centred and scaled into its area; PrintPreview's spin box holds the page
 * number, and the buttons and keys all go through it. Printing runs paintDocument on its own
 * QThread. The job and the window share three things: the atomic page count, polled by a timer for
 * the status text; the atomic stop flag, checked after each page; and the result, read only after
 * the thread has finished. endJob turns the job's end into one outcome for the done callback,
 * which runs once at most.
 */
#include "certificate/print_preview.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

namespace certificate {

PageView::PageView(std::shared_ptr<const Document> doc, QWidget* parent)
    : QWidget(parent), doc_(std::move(doc)) {
    setMinimumSize(200, 260);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PageView::showPage(int index) {
    // Kept within the document's pages, so any index is accepted.
    page_ = std::clamp(index, 0, doc_->pageCount() - 1);
    update();
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    constexpr int margin = 12;
    // The page keeps its proportions and fits inside a 12-pixel margin on each side. A view
    // narrower or lower than 24 pixels gives a scale of zero or less, and only the dark background
    // is painted.
    const double scale =
        std::min(double(width() - 2 * margin) / PageWidth, double(height() - 2 * margin) / PageHeight);
    if (scale <= 0) return;
    const QRectF paper((width() - PageWidth * scale) / 2, (height() - PageHeight * scale) / 2,
                       PageWidth * scale, PageHeight * scale);
    p.fillRect(paper, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // paintPage draws in page units, so the origin moves to the paper's corner and units are
    // scaled to the view's pixels.
    p.translate(paper.topLeft());
    p.scale(scale, scale);
    paintPage(p, *doc_, page_);
}

PrintPreview::PrintPreview(std::shared_ptr<const Document> doc, PrintTarget::Done done, QWidget* parent)
    : QDialog(parent), doc_(std::move(doc)), done_(std::move(done)), view_(new PageView(doc_, this)),
      pageBox_(new QSpinBox(this)),
      printButton_(new QPushButton(QCoreApplication::translate("Skytorq", "Stampa..."), this)),
      closeButton_(new QPushButton(QCoreApplication::translate("Skytorq", "Chiudi"), this)),
      status_(new QLabel(this)), progress_(new QTimer(this)) {
    setWindowTitle(doc_->title());
    auto* previous = new QPushButton(QStringLiteral("<"), this);
    auto* next = new QPushButton(QStringLiteral(">"), this);
    previous->setToolTip(QCoreApplication::translate("Skytorq", "Pagina precedente (PgSu)"));
    next->setToolTip(QCoreApplication::translate("Skytorq", "Pagina seguente (PgGiù)"));
    pageBox_->setRange(1, doc_->pageCount());
    pageBox_->setPrefix(QCoreApplication::translate("Skytorq", "Pagina "));
    pageBox_->setSuffix(QCoreApplication::translate("Skytorq", " di %1").arg(doc_->pageCount()));
    // The page changes once the typed number is committed, not on every keystroke.
    pageBox_->setKeyboardTracking(false);
    printButton_->setDefault(true);

    auto* bar = new QHBoxLayout;
    bar->addWidget(previous);
    bar->addWidget(pageBox_);
    bar->addWidget(next);
    bar->addStretch();
    bar->addWidget(status_);
    bar->addStretch();
    bar->addWidget(printButton_);
    bar->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);

    // These buttons go through the spin box, whose valueChanged signal moves the view; at either
    // end the clamped value does not change, so nothing is redrawn.
    connect(previous, &QPushButton::clicked, this, [this] { showPage(page() - 1); });
    connect(next, &QPushButton::clicked, this, [this] { showPage(page() + 1); });
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int shown) { view_->showPage(shown - 1); });
    connect(printButton_, &QPushButton::clicked, this, &PrintPreview::choosePrinter);
    connect(closeButton_, &QPushButton::clicked, this, &PrintPreview::reject);
    connect(progress_, &QTimer::timeout, this, &PrintPreview::showProgress);

    // A page as tall as most of the screen, as wide as its paper.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int height = screen ? screen->availableGeometry().height() * 85 / 100 : 900;
    // Example: 1080 pixels of available height gives a window 918 high, with the paper's
    // width-to-height ratio and at least 480 wide.
    resize(std::max(480, height * PageWidth / PageHeight), height);
}

PrintPreview::~PrintPreview() {
    // Closing the program mid-job: the job stops after the page it is painting.
    if (job_) {
        stop_ = true;
        // The job reads the stop flag only after a page is finished, so this waits for the page
        // being painted.
        job_->wait();
    }
}

int PrintPreview::page() const {
    return view_->page();
}

void PrintPreview::showPage(int index) {
    pageBox_->setValue(std::clamp(index, 0, doc_->pageCount() - 1) + 1);
}

std::shared_ptr<QPrinter> PrintPreview::newPrinter(const Document& doc) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(doc.title());
    // The layout counts from the paper's corner; the painter knows the printable area.
    printer->setFullPage(true);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

void PrintPreview::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
        showPage(page() + 1);
        return;
    case Qt::Key_PageUp:
        showPage(page() - 1);
        return;
    case Qt::Key_Home:
        showPage(0);
        return;
    case Qt::Key_End:
        showPage(doc_->pageCount() - 1);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void PrintPreview::choosePrinter() {
    if (printing()) return;
    auto printer = newPrinter(*doc_);
    auto* dialog = new QPrintDialog(printer.get(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The lambda holds its own reference to the printer, so the printer outlives this function
    // until the dialog is accepted.
    connect(dialog, &QDialog::accepted, this, [this, printer] { print(printer); });
    dialog->open();
}

void PrintPreview::print(std::shared_ptr<QPrinter> printer) {
    if (printing()) return;
    // printer_ keeps the printer alive for the whole job; the thread gets only the raw pointer.
    printer_ = std::move(printer);
    stop_ = false;
    pagesDone_ = 0;
    printButton_->setEnabled(false);
    closeButton_->setText(QCoreApplication::translate("Skytorq", "Annulla stampa"));
    showProgress();
    QPrinter* device = printer_.get();
    job_ = QThread::create([this, device] {
        // result_ is written on the job's thread and read by endJob only after the thread has
        // ended.
        result_ = paintDocument(*device, *doc_, [this, device](int pages) {
            pagesDone_ = pages;
            if (!stop_) return true;
            // Paper not yet printed stays blank where the printer allows it.
            device->abort();
            return false;
        });
    });
    // The receiver lives on the window's thread, so endJob runs there, not on the job's thread.
    connect(job_, &QThread::finished, this, &PrintPreview::endJob);
    job_->start();
    progress_->start(200);
}

void PrintPreview::showProgress() {
    status_->setText(QCoreApplication::translate("Skytorq", "Stampa in corso: pagina %1 di %2")
                         .arg(pagesDone_.load())
                         .arg(doc_->pageCount()));
}

void PrintPreview::endJob() {
    progress_->stop();
    // finished can arrive before the thread has fully returned; waiting first makes the delete
    // below safe.
    job_->wait();
    delete job_;
    job_ = nullptr;
    PrintTarget::Outcome o;
    const bool toFile = printer_->outputFormat() == QPrinter::PdfFormat;
    o.destination = toFile ? printer_->outputFileName() : printer_->printerName();
    // A stop counts first: a job stopped after its last page still ends as Cancelled, and its PDF
    // file is removed.
    if (stop_) {
        // A job stopped on the way leaves no half certificate behind.
        if (toFile) QFile::remove(o.destination);
        o.state = PrintTarget::Outcome::State::Cancelled;
    } else if (!result_) {
        o.state = PrintTarget::Outcome::State::Failed;
        o.error = result_.error;
    } else if (printer_->printerState() == QPrinter::Error) {
        o.state = PrintTarget::Outcome::State::Failed;
        o.error = QStringLiteral("the printer reported an error");
    } else {
        o.state = PrintTarget::Outcome::State::Printed;
    }
    // Released before the callback runs, so the printer is closed when the outcome is reported.
    printer_.reset();
    finish(o);
    emit jobEnded();
    // accept closes the dialog; reject would only set the stop flag while a job runs.
    accept();
}

void PrintPreview::reject() {
    // While printing the dialog stays open; endJob reports the outcome and closes it once the
    // thread has ended.
    if (printing()) {
        stop_ = true;
        status_->setText(QCoreApplication::translate("Skytorq", "Stampa annullata"));
        return;
    }
    // Closing without printing reports a default-built Outcome.
    finish({});
    QDialog::reject();
}

void PrintPreview::finish(const PrintTarget::Outcome& outcome) {
    if (!done_) return;
    // done_ is emptied before the call, so a second finish, even from inside the callback, does
    // nothing.
    PrintTarget::Done done = std::move(done_);
    done_ = nullptr;
    done(outcome);
}

} // namespace certificate
