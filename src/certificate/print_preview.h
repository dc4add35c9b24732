#pragma once
// The certificate's pages on screen before paper is spent, then the print job. A page is painted
// only when it is shown, and the job paints onto the printer on a thread of its own: a history of
// a thousand pages never holds the window, and the head's stream keeps flowing while it prints.

#include <atomic>
#include <memory>
#include <QDialog>

#include "certificate/page_painter.h"
#include "certificate/print_target.h"

class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
class QThread;
class QTimer;

namespace certificate {

// One page on white paper, as large as the view allows.
class PageView : public QWidget {
public:
    PageView(std::shared_ptr<const Document> doc, QWidget* parent);
    void showPage(int index);
    int page() const { return page_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::shared_ptr<const Document> doc_;
    int page_ = 0;
};

class PrintPreview : public QDialog {
    Q_OBJECT
public:
    // `done` runs once: when the pages reached the printer, the job failed or was stopped, or the
    // preview was closed without printing.
    PrintPreview(std::shared_ptr<const Document> doc, PrintTarget::Done done, QWidget* parent = nullptr);
    ~PrintPreview() override;

    int page() const; // from 0
    void showPage(int index);
    // Sends every page to `printer`, as the print dialog set it up.
    void print(std::shared_ptr<QPrinter> printer);
    bool printing() const { return job_ != nullptr; }
    // The printer of the preview's print button: A4, the record's name as the job's.
    static std::shared_ptr<QPrinter> newPrinter(const Document& doc);
    // Closes the preview; while printing, stops the job after the page being painted.
    void reject() override;

signals:
    void jobEnded();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choosePrinter();
    void endJob();
    void showProgress();
    void finish(const PrintTarget::Outcome& outcome);

    std::shared_ptr<const Document> doc_;
    PrintTarget::Done done_;
    PageView* view_;
    QSpinBox* pageBox_;
    QPushButton* printButton_;
    QPushButton* closeButton_;
    QLabel* status_;
    QTimer* progress_;
    QThread* job_ = nullptr;
    std::shared_ptr<QPrinter> printer_;
    PaintResult result_;
    std::atomic<int> pagesDone_{0};
    std::atomic<bool> stop_{false};
};

} // namespace certificate
