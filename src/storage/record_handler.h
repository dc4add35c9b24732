#pragma once
// Test records in the window: save, load and import (.skr and .skt), the CSV export, new work and
// the photo list.

#include <functional>
#include <QCoreApplication>
#include <QString>

#include "bench/bench.h"
#include "common/services_set.h"
#include "storage/record_summary.h"

struct DatiPageUi;
struct LeftColumnUi;
struct MiddleColumnUi;
struct MisurePageUi;
class History;
class QImage;
class Shell;

class TestRecord {
    Q_DECLARE_TR_FUNCTIONS(Skytorq)

public:
    TestRecord(LeftColumnUi& left, MiddleColumnUi& middle, DatiPageUi& dati, MisurePageUi& misure,
               Bench& bench, Shell& shell, History& history, const Services& services)
        : left_(left), middle_(middle), dati_(dati), misure_(misure), bench_(bench), shell_(shell),
          history_(history), s_(services) {}

    QString version;
    std::function<void()> formChanged;
    // After a load from the menu: the drone figures again.
    std::function<void()> figuresNeeded;
    // The bench configuration written after a record (SalvaDati of Skytorq.ini): 0 when saved.
    std::function<int()> configNeeded;

    // "Salva Lavoro" and "Richiesta Certif.".
    void SalvataggioProva(bool request);
    // Loads the record `name` from `folder` (the certificate folder when empty).
    void LeggiCertificato(const QString& name, const QString& folder = QString());
    void MenuItem11Click(); // "Leggi Lavoro"
    void MenuItem9Click();  // "Importa Lavoro"
    void ExportCSVClick();
    void MenuNewWorkClick();
    void PulisceCampi();

    // Photos.
    void MenuItem19Click(); // view
    void MenuItem23Click(); // add
    void MenuItem26Click(); // compress
    void MenuItem24Click(); // remove from the list
    void Image4Click();
    void ListaFotoDblClick() { MenuItem19Click(); }
    void showPhotos();

    // The certificate folder (set to the working folder's "certificati" when empty).
    QString certificateFolder();
    // The record's displays as the window shows them, and back.
    RecordDisplays displays() const;
    void showDisplays(const RecordDisplays& d);

private:
    void say(int progress, const QString& text, const QString& detail = QString(), int seconds = 3);
    bool refusedDuringTest(const QString& text);
    bool loadSummary(const QString& path);
    bool loadTable(const QString& path);
    void markSaved();
    bool historyUnsaved() const;
    void showPicture(const QImage& picture);
    int selectedPhoto() const;
    int freePhoto() const;
    // A photo's file in the certificate folder: `name`, or a free variant when another file has it.
    QString photoTarget(const QString& name, const QByteArray& bytes);

    LeftColumnUi& left_;
    MiddleColumnUi& middle_;
    DatiPageUi& dati_;
    MisurePageUi& misure_;
    Bench& bench_;
    Shell& shell_;
    History& history_;
    Services s_;
    uint32_t savedPointer_ = 0; // history pointer when the history was last saved or loaded
    int savedRows_ = 0;
};
