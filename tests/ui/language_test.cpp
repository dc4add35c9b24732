// The window in the program's languages: the translation files, the switch and what it keeps.

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <QChart>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "common/ini_file.h"
#include "common/text_file.h"
#include "headlink/frame_decoder.h"
#include "measure/alarms.h"
#include "measure/calibration.h"
#include "support/window_fixture.h"
#include "ui/captions.h"
#include "ui/fiera/tfiera.h"

namespace {

// finished is true only when the translation element has no type attribute. A .ts file marks
// unfinished or obsolete entries with that attribute.
struct Entry {
    QString translation;
    bool finished = false;
};

struct Message {
    QString context, source, comment;
    Entry entry;
    // How a failure names it.
    std::string name() const {
        // Gives the source text, followed by the comment in brackets when there is one, so two
        // messages with the same text but different comments can be told apart in a failure.
        return (source + (comment.isEmpty() ? QString() : QStringLiteral("  [%1]").arg(comment)))
            .toStdString();
    }
};

// Every message of a translation file, in its order.
std::vector<Message> readMessages(const QString& path) {
    std::vector<Message> all;
    QFile file(path);
    // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
    // returns a value; a failed open still goes on to the parse.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        // Only start elements carry what is read; end elements, text and the rest are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // A context's name element comes before its messages, so every following message takes
        // this context until the next name.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts a fresh message, so a comment or source from the previous message never
            // carries over to one that lacks it.
            m = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            m.entry.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            m.entry.translation = xml.readElementText();
            // A message is recorded when its translation is read, so source and comment must come
            // before translation inside a message, and a message without a translation element is
            // not recorded.
            all.push_back(m);
        }
    }
    // A malformed file fails here even though the messages read before the error are still
    // returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return all;
}

QString tsPath(const QString& code) {
    // SKYTORQ_I18N is a path set by the build; code "en" gives its skytorq_en.ts.
    return QStringLiteral(SKYTORQ_I18N "/skytorq_%1.ts").arg(code);
}

// The messages of a translation file by their Italian text.
std::map<QString, Entry> readTs(const QString& code) {
    std::map<QString, Entry> all;
    // Keyed by source text alone, so messages with the same Italian text in different contexts or
    // with different comments collapse, and the last one read wins.
    for (const Message& m : readMessages(tsPath(code)))
        all[m.source] = m.entry;
    return all;
}

class Language : public WindowTest {};

// Collects the captions of both the main window and a fair display window, then looks each one up
// in the English file.
TEST_F(Language, EnglishFileHasAFinishedTextForEveryCaptionOfBothWindows) {
    TFSkytorq& w = start();
    TFiera fiera(&w);
    QStringList shown = w.captions.sources() + fiera.captions.sources();
    shown.removeDuplicates();
    // The lower bound keeps a broken caption list from passing the test with nothing to check.
    ASSERT_GT(shown.size(), 300);
    const auto en = readTs(QStringLiteral("en"));
    QStringList missing;
    for (const QString& s : shown) {
        const auto it = en.find(s);
        // A caption counts as missing when the file lacks it, its entry is unfinished, or its
        // translation is empty.
        if (it == en.end() || !it->second.finished || it->second.translation.isEmpty()) missing << s;
    }
    EXPECT_TRUE(missing.isEmpty()) << "without an English text:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
}

// A translation file as lupdate makes it from the program's sources, run the way the
// update_translations target runs it, on a copy of the committed file.
struct Regenerated {
    // committed is the file as it stands, made is the copy after lupdate, and messages are parsed
    // from made.
    QByteArray committed, made;
    std::vector<Message> messages;
};

const Regenerated& regenerated(const QString& code) {
    // Results are cached per language code for the whole test process, so the two tests that need
    // "en" run lupdate only once. std::map keeps references to its values valid across later
    // inserts.
    static std::map<QString, Regenerated> done;
    if (const auto it = done.find(code); it != done.end()) return it->second;
    Regenerated r;
    QFile committed(tsPath(code));
    EXPECT_TRUE(committed.open(QIODevice::ReadOnly));
    r.committed = committed.readAll();
    // The temporary directory and its copy are removed when dir goes out of scope, so everything
    // needed from the copy is read before the function returns.
    QTemporaryDir dir;
    // The copy keeps the committed file's name, so lupdate writes a file named like the committed
    // one.
    const QString copy = dir.filePath(QFileInfo(committed.fileName()).fileName());
    EXPECT_TRUE(QFile::copy(committed.fileName(), copy));
    QProcess lupdate;
    // The build's option string is split on spaces, with empty pieces dropped.
    QStringList args = QStringLiteral(SKYTORQ_LUPDATE_OPTIONS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The @ argument makes lupdate read its list of sources from that file; -I adds the include
    // path and -ts names the file to update.
    args << QStringLiteral("@" SKYTORQ_LUPDATE_SOURCES) << QStringLiteral("-I")
         << QStringLiteral(SKYTORQ_SOURCES) << QStringLiteral("-ts") << copy;
    lupdate.start(QStringLiteral(SKYTORQ_LUPDATE), args);
    // waitForFinished takes milliseconds, so this waits at most two minutes.
    EXPECT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    QFile made(copy);
    EXPECT_TRUE(made.open(QIODevice::ReadOnly));
    r.made = made.readAll();
    r.messages = readMessages(copy);
    return done[code] = std::move(r);
}

TEST(TranslationFiles, AreWhatLupdateMakesOfTheSources) {
    for (const char* code : {"en", "de"}) {
        SCOPED_TRACE(code);
        const Regenerated& r = regenerated(QString::fromLatin1(code));
        // Identical bytes pass at once; the slower message comparison runs only to explain a
        // difference.
        if (r.made == r.committed) continue;
        const auto key = [](const Message& m) {
            // U+001F, the unit separator, joins the three parts, so two different triples of
            // context, source and comment never join into the same key unless a text contains that
            // character.
            return m.context + QChar(0x1f) + m.source + QChar(0x1f) + m.comment;
        };
        // The committed messages are parsed again from the committed file, because Regenerated
        // keeps that file only as raw bytes.
        const std::vector<Message> committed = readMessages(tsPath(QString::fromLatin1(code)));
        QSet<QString> before, after;
        for (const Message& m : committed)
            before << key(m);
        std::string news, gone;
        for (const Message& m : r.messages) {
            after << key(m);
            if (!before.contains(key(m))) news += "\n  " + m.name();
        }
        for (const Message& m : committed)
            if (!after.contains(key(m))) gone += "\n  " + m.name();
        // The failure is reported even when no message was added or removed, since any other byte
        // difference, such as a changed location or translation, also means the file is out of
        // date.
        ADD_FAILURE() << "skytorq_" << code
                      << ".ts is not what lupdate makes of the sources; run the target update_translations."
                      << (news.empty() ? "" : "\nnew texts:" + news)
                      << (gone.empty() ? "" : "\ngone texts:" + gone);
    }
}

TEST(TranslationFiles, EnglishHasAFinishedTextForEveryTextOfTheSources) {
    const Regenerated& r = regenerated(QStringLiteral("en"));
    // The lower bound keeps a failed lupdate run, which yields few or no messages, from passing.
    ASSERT_GT(r.messages.size(), 500u);
    std::string missing, elsewhere;
    for (const Message& m : r.messages) {
        // The program looks every text up in one context.
        if (m.context != QLatin1String("Skytorq"))
            elsewhere += "\n  " + m.context.toStdString() + ": " + m.name();
        // A text is missing when its translation is unfinished or empty.
        if (!m.entry.finished || m.entry.translation.isEmpty()) missing += "\n  " + m.name();
    }
    EXPECT_TRUE(missing.empty()) << "without a finished English text:" << missing;
    EXPECT_TRUE(elsewhere.empty()) << "outside the context Skytorq:" << elsewhere;
}

// What a control shows, read the way the operator sees it.
struct Shown {
    const char* what;
    // read takes the main window and returns the control's text as it is shown at that moment.
    std::function<QString(TFSkytorq&)> read;
    const char* italian;
    const char* english;
};

QString tab(TFSkytorq& w, QWidget* page) {
    // The tab text is looked up by the page's current index, so it works wherever the page sits in
    // the control.
    return w.ui.PageControl1->tabText(w.ui.PageControl1->indexOf(page));
}

const std::vector<Shown>& shownControls() {
    // The table is built once, on first use, and shared by every test that calls expectShown.
    static const std::vector<Shown> all = {
        {"page", [](TFSkytorq& w) { return tab(w, w.ui.TabSheet6); }, "Baricentro", "Center of gravity"},
        {"page", [](TFSkytorq& w) { return tab(w, w.ui.TabSetting); }, "Impostazioni", "Settings"},
        {"page kept", [](TFSkytorq& w) { return tab(w, w.ui.TabSheet9); }, "Link", "Link"},
        {"button", [](TFSkytorq& w) { return w.ui.BottoneCalcola->text(); }, "Calcola", "Calculate"},
        {"group", [](TFSkytorq& w) { return w.ui.GroupBox6->title(); },
         "Calibrazione celle di carico sui bracci", "Load cells on the arm calibration"},
        {"grid title", [](TFSkytorq& w) { return w.ui.ALLARMPAR->cell(0, 1); }, "Tensione [mV]",
         "Voltage [mV]"},
        {"grid title", [](TFSkytorq& w) { return w.ui.BomDrone->cell(0, 1); }, "Batteria", "Battery"},
        {"grid title", [](TFSkytorq& w) { return w.ui.BomDrone->cell(0, 6); }, "Frame", "Frame"},
        {"history title", [](TFSkytorq& w) { return w.ui.GstoricoModel->cell(11, 0); }, "Causa", "Reason"},
        {"list entry", [](TFSkytorq& w) { return w.ui.TipoTesta->itemText(2); }, "Testa 15K", "Head 15K"},
        {"menu", [](TFSkytorq& w) { return w.ui.MenuItem5->title(); }, "Vista", "View"},
        {"menu item", [](TFSkytorq& w) { return w.ui.MenuItem13->text(); }, "Salva cfg", "Save config"},
        {"menu item, same word", [](TFSkytorq& w) { return w.ui.MenuItem27->text(); }, "Data", "Data"},
        {"hint", [](TFSkytorq& w) { return w.ui.Power->toolTip(); }, "Alimentazione drone",
         "Power supply of drone"},
        {"chart title", [](TFSkytorq& w) { return w.ui.Chart2->chart()->title(); }, "Potenza assorbita [W]",
         "Electric power [W]"},
    };
    return all;
}

void expectShown(TFSkytorq& w, bool english) {
    for (const Shown& c : shownControls()) {
        SCOPED_TRACE(std::string(c.what) + " " + c.italian);
        EXPECT_EQ(c.read(w), QString::fromUtf8(english ? c.english : c.italian));
    }
}

TEST_F(Language, SwitchingToEnglishAndBackRewritesTheCaptions) {
    TFSkytorq& w = start();
    // A list entry is selected before switching, to check that rewriting the list's texts keeps
    // the selection at index 2.
    w.ui.TipoTesta->setCurrentIndex(2);
    expectShown(w, false);
    // MenuItem4 switches to English, as the TIPOLINGUA value 1 shows, and MenuItem3 switches back
    // to Italian, value 0.
    w.ui.MenuItem4->trigger();
    EXPECT_EQ(w.bench.app.TIPOLINGUA, 1);
    expectShown(w, true);
    EXPECT_EQ(w.ui.TipoTesta->currentIndex(), 2);
    w.ui.MenuItem3->trigger();
    EXPECT_EQ(w.bench.app.TIPOLINGUA, 0);
    expectShown(w, false);
    EXPECT_EQ(w.ui.TipoTesta->currentIndex(), 2);
}

TEST_F(Language, MessagesFollowTheLanguage) {
    TFSkytorq& w = start();
    w.bench.test.MODE = 1; // the exit refuses during a test
    QStringList shown;
    // Each message passes through the wait hook, which records the waiting panel's caption at that
    // moment.
    ts.delay.onWait = [&](int) { shown << w.ui.PannelloAttesa->caption(); };
    w.ui.MenuItem4->trigger();
    w.ui.MenuItem16->trigger();
    w.ui.MenuItem3->trigger();
    w.ui.MenuItem16->trigger();
    // One refusal per language, in the order the languages were switched.
    EXPECT_EQ(shown, (QStringList{"End the test before quit", "Terminare il test prima di uscire"}));
    w.bench.test.MODE = 0;
}

// A handler's message is looked up when it is shown: the language of that moment.
TEST_F(Language, HandlerMessagesFollowTheSwitch) {
    TFSkytorq& w = start();
    w.bench.test.MODE = 1; // the example is refused during a test
    QStringList shown;
    ts.delay.onWait = [&](int) { shown << w.ui.PannelloAttesa->caption(); };
    const struct {
        QAction* language;
        const char* refusal;
    } steps[] = {{w.ui.MenuItem3, "Esempio non disponibile durante un test"},
                 {w.ui.MenuItem4, "No example during a test"},
                 {w.ui.MenuItem3, "Esempio non disponibile durante un test"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.refusal);
        shown.clear();
        step.language->trigger();
        // The example is refused during a test, and its menu item must not stay checked after the
        // refusal.
        w.ui.MenuItem8->trigger();
        EXPECT_EQ(shown, QStringList{QString::fromUtf8(step.refusal)});
        EXPECT_FALSE(w.ui.MenuItem8->isChecked());
    }
    w.bench.test.MODE = 0;
}

// German has its own words for a few messages; for the others the Italian source is shown.
TEST_F(Language, GermanShowsItsMessagesAndItalianForTheRest) {
    TFSkytorq& w = start();
    auto* german = w.findChild<QAction*>("MenuItemLingua2");
    ASSERT_NE(german, nullptr);
    // The German item is found by object name and triggered like any other language item.
    german->trigger();
    w.bench.test.MODE = 1;
    QStringList shown;
    ts.delay.onWait = [&](int) { shown << w.ui.PannelloAttesa->caption(); };
    w.ui.MenuItem16->trigger(); // in the German file
    w.ui.MenuItem8->trigger();  // not in it
    EXPECT_EQ(shown, (QStringList{"Vor dem Beenden den Test abschließen",
                                  "Esempio non disponibile durante un test"}));
    w.bench.test.MODE = 0;
    // Switches back to Italian at the end of the test.
    w.Lingua(0);
}

// The core libraries hand their messages over untranslated; the window shows them in the language
// of that moment, numbers written as that language writes them, and Italian where German is silent.
TEST_F(Language, CorePhrasesTakeTheLanguageOfTheMomentWithItsNumbers) {
    TFSkytorq& w = start();
    // The recovery factor is 1000 / 400 = 2.5, outside 0.5..2, so recovery() returns a Refusal
    // whose text the cases below expect.
    const auto recovery = std::get<calibration::Refusal>(calibration::recovery(1000, 400)).text;
    const auto current = std::get<calibration::Refusal>(calibration::current(100, 300, 0, 900)).detail;
    const Phrase note = badFrameNote(BadFrame{'L', 0, QString()}, 2);
    const struct {
        int language;
        const char *recovery, *current, *note, *alarm;
    } cases[] = {
        {0, "Fattore di recupero 2,5 (1000 g / 400 g) fuori dall'intervallo 0,5..2",
         "Corrente 1 = 0 mA, Corrente 2 = 900 mA",
         "Lista parametri 'L' incompleta, scartata (pacchetti scartati: 2)", "Spinta troppo elevata"},
        {1, "Recovery factor 2.5 (1000 g / 400 g) outside the range 0.5..2",
         "Current 1 = 0 mA, Current 2 = 900 mA",
         "Parameter list 'L' is incomplete, dropped (frames dropped: 2)", "Thrust too high"},
        {2, "Fattore di recupero 2,5 (1000 g / 400 g) fuori dall'intervallo 0,5..2",
         "Corrente 1 = 0 mA, Corrente 2 = 900 mA",
         "Lista parametri 'L' incompleta, scartata (pacchetti scartati: 2)", "Spinta troppo elevata"},
        {0, "Fattore di recupero 2,5 (1000 g / 400 g) fuori dall'intervallo 0,5..2",
         "Corrente 1 = 0 mA, Corrente 2 = 900 mA",
         "Lista parametri 'L' incompleta, scartata (pacchetti scartati: 2)", "Spinta troppo elevata"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        w.Lingua(c.language);
        // The number in the phrase is written in the current language's style: "2,5" and "0,5" in
        // Italian, "2.5" and "0.5" in English.
        EXPECT_EQ(Captions::translated(recovery), QString::fromUtf8(c.recovery));
        EXPECT_EQ(Captions::translated(current), QString::fromUtf8(c.current));
        EXPECT_EQ(Captions::translated(note), QString::fromUtf8(c.note));
        EXPECT_EQ(Captions::translated(measure::alarmMessage(measure::CellAlarm::ThrustTooHigh)),
                  QString::fromUtf8(c.alarm));
    }
    // An empty Phrase translates to an empty string in any language.
    EXPECT_EQ(Captions::translated(Phrase()), QString());
}

TEST_F(Language, PauseButtonSaysWhatAClickDoesInTheNewLanguage) {
    TFSkytorq& w = start();
    const struct {
        uint16_t mode;
        const char* italian;
        const char* english;
    } cases[] = {{0, "Pausa", "Pause"}, {1, "Pausa", "Pause"}, {2, "Riprendi", "Resume"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        w.bench.test.MODE = c.mode;
        w.ui.MenuItem4->trigger();
        EXPECT_EQ(w.ui.endtest1->text(), QString::fromUtf8(c.english));
        w.ui.MenuItem3->trigger();
        EXPECT_EQ(w.ui.endtest1->text(), QString::fromUtf8(c.italian));
    }
    w.bench.test.MODE = 0;
}

TEST_F(Language, AValueWrittenOverACaptionStays) {
    TFSkytorq& w = start();
    // Text written over a caption at run time must survive the switch and not be reset to the
    // translated caption.
    w.ui.lfrequenzarx->setCaption("RX: 57 s/s");
    w.ui.MenuItem4->trigger();
    EXPECT_EQ(w.ui.lfrequenzarx->caption(), "RX: 57 s/s");
}

TEST_F(Language, ChoiceIsSavedAndComesBackAtStart) {
    TFSkytorq& w = start();
    w.ui.MenuItem4->trigger();
    // A result of 0 or more from SalvaDati is treated as a successful save; the choice is written
    // under the Interface section as Lingua=1.
    ASSERT_GE(w.config.SalvaDati("Skytorq.ini"), 0);
    EXPECT_EQ(IniFile::load(path("Skytorq.ini")).value("Interface", "Lingua").value_or(""), "1");
    // Resetting the window destroys it, so the next start builds a new window that reads the saved
    // file.
    window.reset();
    TFSkytorq& again = start();
    EXPECT_EQ(again.bench.app.TIPOLINGUA, 1);
    expectShown(again, true);
}

TEST_F(Language, AStoredIndexWithoutALanguageStartsInItalianAndIsReported) {
    // Out of range, negative and large stored values must all start in Italian.
    for (const char* stored : {"9", "-1", "65535"}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(writeTextLines(path("Skytorq.ini"), {"[Interface]", QStringLiteral("Lingua=") + stored}));
        TFSkytorq& w = start();
        EXPECT_EQ(w.bench.app.TIPOLINGUA, 0);
        expectShown(w, false);
        // The report may appear in status bar panel 3 or in a dialog; both are searched together
        // for the word "Lingua".
        const QString reported = w.ui.StatusBar1->panelText(3) + ts.dialogs.messages.join(' ');
        EXPECT_TRUE(reported.contains("Lingua")) << reported.toStdString();
        // Each round destroys the window and clears the dialogs, so the next stored value starts
        // from a new window and an empty message list.
        window.reset();
        ts.dialogs.messages.clear();
    }
}

TEST_F(Language, AThirdLanguageIsOneMoreEntryAndFallsBackToItalian) {
    TFSkytorq& w = start();
    auto* german = w.findChild<QAction*>("MenuItemLingua2");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->text(), "Deutsch");
    EXPECT_TRUE(w.ui.MenuItem2->actions().contains(german));
    german->trigger();
    EXPECT_EQ(w.bench.app.TIPOLINGUA, 2);
    EXPECT_EQ(w.ui.MenuItem13->text(), "Konfig. speichern");
    EXPECT_EQ(w.ui.BottoneCalcola->text(), "Berechnen");
    // This cell's text has no German entry, so it stays Italian.
    EXPECT_EQ(w.ui.ALLARMPAR->cell(0, 1), "Tensione [mV]"); // not in the German file
    w.ui.MenuItem3->trigger();
    EXPECT_EQ(w.ui.MenuItem13->text(), "Salva cfg");
    // A stored German comes back as German.
    w.bench.app.TIPOLINGUA = 2;
    ASSERT_GE(w.config.SalvaDati("Skytorq.ini"), 0);
    window.reset();
    EXPECT_EQ(start().ui.MenuItem13->text(), "Konfig. speichern");
    // The restarted window is returned to Italian at the end of the test.
    window->Lingua(0);
}

TEST_F(Language, FairDisplayFollowsTheSwitch) {
    TFSkytorq& w = start();
    w.ui.MenuItem25->trigger();
    ASSERT_NE(w.fiera.window(), nullptr);
    const FieraUi& f = w.fiera.window()->ui;
    EXPECT_EQ(f.EForzaZ->labelText(), "Forza Z [Kgf]");
    w.ui.MenuItem4->trigger();
    EXPECT_EQ(f.EForzaZ->labelText(), "Strength Z [Kgf]");
    EXPECT_EQ(f.ChartCorrente->chart()->title(), "Current [A]");
    EXPECT_EQ(f.Esci->text(), "Exit");
    EXPECT_EQ(f.LinkData->text(), "Data");
    // The caption is the same in both languages, so it stays unchanged after the switch.
    EXPECT_EQ(f.Eangolo->labelText(), "Angolo "); // the same in both
    // Opened in English.
    TFiera later(&w);
    EXPECT_EQ(later.ui.ESpintaZ->labelText(), "Wind boost Z [Kgf]");
    w.ui.MenuItem3->trigger();
    EXPECT_EQ(f.EForzaZ->labelText(), "Forza Z [Kgf]");
}

} // namespace
