/*
 * Builds the settings page and defines RadioGroup, a captioned row of radio buttons that reports
 * the checked index. Each build helper creates one group box with its fields and inner layout.
 * buildSettingsPage calls the helpers first, then places the bench group beside a column holding
 * the operator, threshold and server groups, with the certificate folder and name below. A local
 * Column class stacks fields and aligns their captions once it is ended. A shared event filter
 * stops the drop-down lists from changing under the wheel while the page scrolls.
 */
#include "ui/page_settings.h"

#include <algorithm>
#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>

// Each item becomes a radio button, laid out left to right, whose id in the group is its index.
RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        buttons_->addButton(b, i);
        row->addWidget(b);
    }
    row->addStretch(1);
    // The first button starts checked, and this happens before the connect below, so building the
    // group emits no itemIndexChanged. With no items, nothing is checked.
    if (!items.isEmpty()) buttons_->button(0)->setChecked(true);
    // idToggled fires twice per change: once for the button turning off and once for the one
    // turning on. Only the second emits, so picking item 1 after item 0 emits itemIndexChanged(1)
    // exactly once.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) emit itemIndexChanged(id);
    });
}

void RadioGroup::setItemIndex(int i) {
    // An index with no button leaves the choice unchanged. Checking the button that is already
    // checked toggles nothing and so emits nothing.
    if (QAbstractButton* b = buttons_->button(i)) b->setChecked(true);
}

QStringList RadioGroup::items() const {
    QStringList texts;
    // Collects the texts of all the group's buttons, in the order QButtonGroup lists them.
    for (QAbstractButton* b : buttons_->buttons())
        texts << b->text();
    return texts;
}

using build::alignLabels;
using build::labelsOf;

namespace {

// A list the pointer merely passes over while the page scrolls must not change: without the
// focus it leaves the wheel to the page.
class WheelOnlyWithFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Only wheel events are intercepted; all other events go to the base filter.
        if (e->type() == QEvent::Wheel) {
            // The cast assumes the filter is installed only on widgets; here those are the four
            // combo boxes of the bench group.
            auto* w = static_cast<QWidget*>(watched);
            if (!w->hasFocus()) {
                // Ignoring the event as well as consuming it makes Qt offer the wheel to the
                // parent widgets. The scroll area then moves while the list keeps its value. Once
                // the list has focus, the wheel reaches it normally.
                e->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }
};

// Here the initial text comes before the read-only flag, and fields are editable unless told
// otherwise.
LabeledEdit* field(QWidget* parent, const char* name, const QString& caption, const QString& text = QString(),
                   bool readOnly = false) {
    LabeledEdit* e = build::edit(parent, name, caption, text);
    e->setReadOnly(readOnly);
    return e;
}

// A drop-down list with its caption on the left, laid out like a labelled edit.
QWidget* comboRow(QWidget* parent, QComboBox* combo, const QString& caption, QList<QLabel*>& labels) {
    // Caption and list share one row widget, so Column can stack the row like a LabeledEdit.
    auto* row = new QWidget(parent);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    auto* l = new QLabel(caption, row);
    // The caption joins the caller's list, so alignLabels can give it the same width as the field
    // captions.
    labels << l;
    l->setBuddy(combo);
    // The list is moved into the row, which now owns it.
    combo->setParent(row);
    // The list's width follows the layout, not its longest entry.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The list asks for room for at least 9 characters and grows with the row through stretch 1.
    combo->setMinimumContentsLength(9);
    box->addWidget(l);
    box->addWidget(combo, 1);
    return row;
}

// Bold caption that opens a section inside a column.
QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// One column of fields with aligned captions; the two columns of a group keep their own row heights.
class Column {
public:
    // box_ is added to the parent with stretch 1, so two Columns in the same row split the width
    // equally; the parent layout takes ownership of box_.
    Column(QBoxLayout* parent, QWidget* owner) : owner_(owner), box_(new QVBoxLayout) {
        box_->setSpacing(3);
        parent->addLayout(box_, 1);
    }
    // Plain widgets are stacked without joining the caption alignment.
    void add(QWidget* w) { box_->addWidget(w); }
    void add(LabeledEdit* e) {
        // The caption is kept so end() can align it.
        labels_ << e->label();
        box_->addWidget(e);
    }
    void add(QComboBox* combo, const QString& caption) {
        // owner_ becomes the parent of the new combo row.
        box_->addWidget(comboRow(owner_, combo, caption, labels_));
    }
    // Puts 8 px of space between sections.
    void gap() { box_->addSpacing(8); }
    // Call this once, after the last add. Captions added later would not be aligned, and widgets
    // added later would land below the stretch.
    void end() {
        alignLabels(labels_);
        box_->addStretch(1);
    }

private:
    // Widget that parents the combo rows built by add.
    QWidget* owner_;
    QVBoxLayout* box_;
    // Captions collected from fields and combo rows, aligned together in end().
    QList<QLabel*> labels_;
};

} // namespace

void SettingsPageUi::buildSettingsPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(6);
    // The groups must exist before they are placed below; each helper sets its own group pointer.
    buildBench(page);
    buildOperator(page);
    buildThresholds(page);
    buildServer(page);

    // The certificate folder and name are read-only on this page.
    PathFilesCertificati =
        field(page, "PathFilesCertificati",
              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Cartella certificati")), QString(), true);
    NomeFileCertificato =
        field(page, "NomeFileCertificato", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Nome certificato")),
              QString(), true);
    tcolorecampine = field(page, "tcolorecampine",
                           QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Colore campi non editabili")));
    tcoloretesto = field(page, "tcoloretesto", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Colore testo")));
    tcolorecampied =
        field(page, "tcolorecampied", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Colore campi editabili")));
    tcoloresfondo =
        field(page, "tcoloresfondo", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Colore sfondo")));
    tcoloredescrizioni =
        field(page, "tcoloredescrizioni", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Colore descrizioni")));
    // The five colour fields are built and kept as members but hidden from the page.
    for (LabeledEdit* e : {tcolorecampine, tcoloretesto, tcolorecampied, tcoloresfondo, tcoloredescrizioni})
        e->hide();
    // Only the two visible fields at the bottom share caption widths.
    alignLabels(labelsOf({PathFilesCertificati, NomeFileCertificato}));

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(GruppoOperatore);
    right->addWidget(GruppoImpostazioniSoglie);
    right->addWidget(GruppoServer);
    // The stretch keeps the three groups at the top of the right column.
    right->addStretch(1);

    auto* top = build::named(new Columns(page), "SettingsColumns");
    top->setSpacing(6);
    top->addWidget(GruppoConfigurazioneBanco, 1);
    top->addLayout(right, 1);
    // The Columns row spans both grid columns. Row 3 takes the spare height, so the content stays
    // at the top, and the two column stretches split the width evenly.
    grid->addWidget(top, 0, 0, 1, 2);
    grid->addWidget(PathFilesCertificati, 1, 0, 1, 2);
    grid->addWidget(NomeFileCertificato, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

void SettingsPageUi::buildBench(QWidget* parent) {
    GruppoConfigurazioneBanco =
        build::group(parent, "GruppoConfigurazioneBanco",
                     QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Configurazione banco")));
    QWidget* p = GruppoConfigurazioneBanco;
    auto* columns = new QHBoxLayout(p);
    columns->setSpacing(10);

    // The fourth entry is empty, which gives a blank choice after the three head types.
    TipoTesta = build::combo(p, "TipoTesta",
                             {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Testa 1K")),
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Testa 4K")),
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Testa 15K")), QString()});
    TipoTesta->setToolTip(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Testa di misura utilizzata")));
    DiaTesta = field(p, "DiaTesta", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dia testa [mm]")),
                     QStringLiteral("38"));
    pesotesta = field(p, "pesotesta", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso testa [gr]")),
                      QStringLiteral("1920"));
    pesotara = field(p, "pesotara", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso tara [gr]")),
                     QStringLiteral("0"));
    pesobraccetti =
        field(p, "pesobraccetti", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso braccetti [gr]")),
              QStringLiteral("207"));
    LBraccio = field(p, "LBraccio", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Braccio [mm]")),
                     QStringLiteral("20"));
    LBraccio->setToolTip(
        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Lunghezza braccetto dal centro della testa [mm]")));
    tResTesta = field(p, "tResTesta", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Res.[mohm]")),
                      QStringLiteral("0.001"));
    ForzaStrainGauge =
        field(p, "ForzaStrainGauge", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "max forza sens_")),
              QStringLiteral("10000"));
    tmaxportata = field(p, "tmaxportata", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso max [g]")));
    tmaxportata->setToolTip(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso max drone [grammi]")));
    // Identification read from the head.
    Serialetesta = field(p, "Serialetesta", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Seriale testa")),
                         QStringLiteral("00000001"), true);
    versionefw = field(p, "versionefw", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Versione fw")),
                       QStringLiteral("00.0"), true);
    datafw = field(p, "datafw", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Data fw")),
                   QStringLiteral("16/12/2016"), true);
    Bcatturapeso1 =
        build::button(p, "Bcatturapeso1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Cattura")));
    Bcatturapeso1->setToolTip(
        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Cattura il peso della testa di misura")));
    tipot = field(p, "tipot", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Lettera tipo testa")), QString(),
                  true);

    // The base, chain and spring lists start with their first entry selected unless other code
    // changes them.
    TipoBase = build::combo(p, "TipoBase",
                            {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Base 1 metro")),
                             QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Base 2 metro")),
                             QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Base 3 metro"))});
    H0 = field(p, "H0", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "H0 [mm]")), QStringLiteral("150"));
    H1 = field(p, "H1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "H1")), QStringLiteral("38"));
    PesoBanco = field(p, "PesoBanco", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso banco [gr]")),
                      QStringLiteral("12000"));
    RaggioBanco = field(p, "RaggioBanco", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Raggio")),
                        QStringLiteral("500"));

    TipoCatena = build::combo(p, "TipoCatena",
                              {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Catena piccola")),
                               QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Catena normale"))});
    SpessoreCatena = field(p, "SpessoreCatena", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Spess. [mm]")),
                           QStringLiteral("3"));
    nMaglieCatena = field(p, "nMaglieCatena", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "n.maglie")),
                          QStringLiteral("9"));
    AltezzaMaglia = field(p, "AltezzaMaglia", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Maglia h [mm]")),
                          QStringLiteral("5"));
    lunghezzacatena =
        field(p, "lunghezzacatena", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Catena L [mm]")),
              QStringLiteral("9"));
    PesoCatena = field(p, "PesoCatena", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso catena [gr]")),
                       QStringLiteral("60"));

    TipoMolla = build::combo(p, "TipoMolla",
                             {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Molla piccola")),
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Molla media")),
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Molla grande"))});
    DiaMollaExt = field(p, "DiaMollaExt", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dia ext [mm]")),
                        QStringLiteral("20"));
    DiaMollaInt = field(p, "DiaMollaInt", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dia int [mm]")),
                        QStringLiteral("12"));
    Lmolla = field(p, "Lmolla", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "L [mm]")), QStringLiteral("80"));
    kmolla = field(p, "kmolla", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "K=-F/s")), QStringLiteral("50"));
    LunghezzaUtile = field(p, "LunghezzaUtile", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "L.Spirale")));
    tcodicemolla = field(p, "tcodicemolla", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Materiale")));
    PesoMolla = field(p, "PesoMolla", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso molla [gr]")));

    // One filter, parented to the group, serves all four lists and is deleted along with the
    // group.
    auto* wheel = new WheelOnlyWithFocus(p);
    for (QComboBox* list : {TipoTesta, TipoBase, TipoCatena, TipoMolla}) {
        // StrongFocus lets a list take focus only by click or Tab, not by the wheel. This keeps
        // the filter's focus test false while the pointer merely passes over a list.
        list->setFocusPolicy(Qt::StrongFocus);
        list->installEventFilter(wheel);
    }

    PesoTotaleBanco =
        field(p, "PesoTotaleBanco", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso totale banco [kg]")),
              QString(), true);
    // MKS comes first and so starts checked.
    UM = build::named(new RadioGroup(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Unità di misura")),
                                     {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "MKS")),
                                      QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "SIB"))},
                                     p),
                      "UM");

    // The left column holds the head and base sections; the right column holds chain, spring and
    // the totals.
    Column left(columns, p);
    left.add(heading(p, QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Testa di misura"))));
    left.add(TipoTesta, QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tipo testa")));
    for (LabeledEdit* e : {DiaTesta, pesotesta, pesotara, pesobraccetti, LBraccio, tResTesta,
                           ForzaStrainGauge, tmaxportata, Serialetesta, versionefw, datafw, tipot})
        left.add(e);
    left.add(Bcatturapeso1);
    left.gap();
    left.add(heading(p, QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Base"))));
    left.add(TipoBase, QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tipo base")));
    for (LabeledEdit* e : {H0, H1, PesoBanco, RaggioBanco})
        left.add(e);
    // end() aligns the left column's captions only among themselves; the right column aligns its
    // own separately.
    left.end();

    Column right(columns, p);
    right.add(heading(p, QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Catena"))));
    right.add(TipoCatena, QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tipo catena")));
    for (LabeledEdit* e : {SpessoreCatena, nMaglieCatena, AltezzaMaglia, lunghezzacatena, PesoCatena})
        right.add(e);
    right.gap();
    right.add(heading(p, QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Molla"))));
    right.add(TipoMolla, QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tipo molla")));
    for (LabeledEdit* e : {DiaMollaExt, DiaMollaInt, Lmolla, kmolla, LunghezzaUtile, tcodicemolla, PesoMolla})
        right.add(e);
    right.gap();
    // The cast selects the add(QWidget*) overload over add(LabeledEdit*), so the field is stacked
    // without recording its caption.
    right.add(static_cast<QWidget*>(PesoTotaleBanco)); // its long caption stays out of the alignment
    // UM is a RadioGroup, so it also goes through the QWidget overload.
    right.add(UM);
    right.end();
}

void SettingsPageUi::buildServer(QWidget* parent) {
    GruppoServer =
        build::group(parent, "GruppoServer", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Server")));
    auto* g = new QGridLayout(GruppoServer);
    g->setVerticalSpacing(3);
    indirizzoip =
        field(GruppoServer, "indirizzoip", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Indirizzo IP")),
              QStringLiteral("192.168.1.10"));
    porta = field(GruppoServer, "porta", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Porta")),
                  QStringLiteral("10000"));
    bconnetti =
        build::panel(GruppoServer, "bconnetti", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Connetti")));
    bconnetti->setMinimumHeight(26);
    alignLabels(labelsOf({indirizzoip, porta}));
    g->addWidget(indirizzoip, 0, 0);
    g->addWidget(porta, 1, 0);
    // The connect panel spans both rows, to the right of the two fields.
    g->addWidget(bconnetti, 0, 1, 2, 1);
    // The whole server group is built and placed in the right column, but it starts hidden.
    GruppoServer->hide();
}

void SettingsPageUi::buildOperator(QWidget* parent) {
    GruppoOperatore =
        build::group(parent, "GruppoOperatore", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Operatore")));
    QWidget* p = GruppoOperatore;
    auto* g = new QGridLayout(p);
    g->setVerticalSpacing(3);
    toperatore = field(p, "toperatore", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Nominativo operatore")));
    tnomecertificatore =
        field(p, "tnomecertificatore", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Azienda")));
    Tindirizzocertificatore = field(p, "Tindirizzocertificatore",
                                    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Indirizzo e città")));
    tcapcertificatore = field(p, "tcapcertificatore", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "CAP")));
    Ttelefonocertificatore =
        field(p, "Ttelefonocertificatore", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Telefono")));
    TMailCertificatore = field(p, "TMailCertificatore", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Mail")));
    tlogo = field(p, "tlogo", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Logo")),
                  QStringLiteral("Marchio.jpg"));
    timmaginefiera =
        field(p, "timmaginefiera", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Immagine fiera")),
              QStringLiteral("FieraScreen.jpg"));
    // Account on the web service; the password is shown as typed.
    User =
        field(p, "User", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "User name")), QStringLiteral("utente"));
    passw = field(p, "passw", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Password")),
                  QStringLiteral("password"));
    // The fields fill column 0 in order, rows 0 to 9.
    int row = 0;
    for (LabeledEdit* e : {toperatore, tnomecertificatore, Tindirizzocertificatore, tcapcertificatore,
                           Ttelefonocertificatore, TMailCertificatore, tlogo, timmaginefiera, User, passw})
        g->addWidget(e, row++, 0);
    // Captions are aligned across all ten operator fields.
    alignLabels(labelsOf({toperatore, tnomecertificatore, Tindirizzocertificatore, tcapcertificatore,
                          Ttelefonocertificatore, TMailCertificatore, tlogo, timmaginefiera, User, passw}));
}

void SettingsPageUi::buildThresholds(QWidget* parent) {
    GruppoImpostazioniSoglie =
        build::group(parent, "GruppoImpostazioniSoglie",
                     QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Impostazioni soglie")));
    QWidget* p = GruppoImpostazioniSoglie;
    auto* g = new QGridLayout(p);
    g->setVerticalSpacing(4);
    sfilter =
        field(p, "sfilter", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Filter")), QStringLiteral("10"));
    tangolomolle = field(p, "tangolomolle", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Angolo molle")),
                         QString(), true);

    // Four columns (measure name, DM, Min, Max) and eight rows (the title row plus seven
    // measures).
    ALLARMPAR = build::grid(p, "ALLARMPAR", 4, 8);
    // Users can edit the threshold cells directly.
    ALLARMPAR->setEditable(true);
    ALLARMPAR->setRowTexts(0, 0,
                           {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Misure")),
                            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "DM")),
                            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Min")),
                            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Max"))});
    ALLARMPAR->setColumnTexts(0, 1,
                              {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tensione [mV]")),
                               QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Corrente [mA]")),
                               QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Indice SK [mN/W]")),
                               QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza X [gf]")),
                               QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza Y [gf]")),
                               QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza Z [gf]")),
                               QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Periodo [s]"))});
    // Width is 124 + 3 × 60 = 304 px, plus the frame on each side.
    int width = 2 * ALLARMPAR->frameWidth();
    int c = 0;
    for (int w : {124, 60, 60, 60}) {
        ALLARMPAR->setColumnWidth(c++, w);
        width += w;
    }
    int height = 2 * ALLARMPAR->frameWidth();
    // The height sums the actual row heights as they are at this moment; later changes to row
    // height are not followed by the fixed size.
    for (int r = 0; r < ALLARMPAR->rowCount(); ++r)
        height += ALLARMPAR->rowHeight(r);
    ALLARMPAR->setFixedSize(width, height);
    // The grid is sized to its cells, so both scroll bars are turned off.
    ALLARMPAR->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ALLARMPAR->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Button2 = build::button(p, "Button2", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Default")));
    KConfirm = build::button(p, "KConfirm", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Conferma")));
    Bipenable =
        build::check(p, "Bipenable", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Bip enable")), false);
    F4en =
        build::check(p, "F4en", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Stran gauge inferiore")), true);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Button2);
    buttons->addWidget(KConfirm);
    buttons->addStretch(1);
    auto* checks = new QHBoxLayout;
    checks->addWidget(Bipenable);
    checks->addWidget(F4en);
    checks->addStretch(1);

    // The two short fields are capped at 80 px so they sit side by side above the grid.
    sfilter->edit()->setMaximumWidth(80);
    tangolomolle->edit()->setMaximumWidth(80);
    g->addWidget(sfilter, 0, 0);
    g->addWidget(tangolomolle, 0, 1);
    g->addWidget(ALLARMPAR, 1, 0, 1, 2);
    // The buttons stand beside the grid in column 2, the checks fill row 2 across all three
    // columns, and column 2 takes the spare width.
    g->addLayout(buttons, 1, 2);
    g->addLayout(checks, 2, 0, 1, 3);
    g->setColumnStretch(2, 1);
}
