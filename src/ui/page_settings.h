/*
 * Declares the controls of the settings page: the bench configuration (head, base, chain, spring),
 * server, operator, thresholds and certificate folder. RadioGroup gathers its radio buttons in one
 * QButtonGroup, where each button's id is its item index, so reading, setting and fetching an item
 * all go by index. SettingsPageUi holds one pointer per control. Each pointer starts null, and
 * buildSettingsPage(page) is the public entry, with one private builder for each group box.
 */
#pragma once
// "Impostazioni": bench configuration, server, operator and threshold settings, certificate folder.
#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

#include "ui/widgets/build.h"

// A titled group of radio buttons used as one choice, read and set by item index.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
    // checkedId() returns the id of the checked button, which is its item index, or -1 while no
    // button is checked.
    int itemIndex() const { return buttons_->checkedId(); }
    void setItemIndex(int i);
    QStringList items() const;
    // Looks the button up by id; an index with no button gives a null button, so the cast also
    // yields null.
    QRadioButton* item(int i) const { return qobject_cast<QRadioButton*>(buttons_->button(i)); }

signals:
    void itemIndexChanged(int index);

private:
    // Owns the id-to-button mapping that itemIndex, item and setItemIndex all read.
    QButtonGroup* buttons_;
};

// Plain holder of control pointers. Callers must not dereference a member before buildSettingsPage
// has run.
struct SettingsPageUi {
    QGroupBox* GruppoConfigurazioneBanco = nullptr;
    // Head
    QComboBox* TipoTesta = nullptr;
    LabeledEdit *DiaTesta = nullptr, *pesotesta = nullptr, *pesotara = nullptr, *pesobraccetti = nullptr,
                *LBraccio = nullptr, *tResTesta = nullptr, *ForzaStrainGauge = nullptr,
                *tmaxportata = nullptr, *Serialetesta = nullptr, *versionefw = nullptr, *datafw = nullptr,
                *tipot = nullptr;         // head type letter of the identification
    QPushButton* Bcatturapeso1 = nullptr; // captures the head weight
    // Base
    QComboBox* TipoBase = nullptr;
    LabeledEdit *H0 = nullptr, *H1 = nullptr, *PesoBanco = nullptr, *RaggioBanco = nullptr;
    // Chain
    QComboBox* TipoCatena = nullptr;
    LabeledEdit *SpessoreCatena = nullptr, *nMaglieCatena = nullptr, *AltezzaMaglia = nullptr,
                *lunghezzacatena = nullptr, *PesoCatena = nullptr;
    // Spring
    QComboBox* TipoMolla = nullptr;
    LabeledEdit *DiaMollaExt = nullptr, *DiaMollaInt = nullptr, *Lmolla = nullptr, *kmolla = nullptr,
                *LunghezzaUtile = nullptr, *tcodicemolla = nullptr, *PesoMolla = nullptr;
    LabeledEdit* PesoTotaleBanco = nullptr;
    RadioGroup* UM = nullptr;

    QGroupBox* GruppoServer = nullptr; // hidden
    LabeledEdit *indirizzoip = nullptr, *porta = nullptr;
    Panel* bconnetti = nullptr;

    QGroupBox* GruppoOperatore = nullptr;
    LabeledEdit *toperatore = nullptr, *tnomecertificatore = nullptr, *Tindirizzocertificatore = nullptr,
                *tcapcertificatore = nullptr, *Ttelefonocertificatore = nullptr,
                *TMailCertificatore = nullptr, *tlogo = nullptr, *timmaginefiera = nullptr, *User = nullptr,
                *passw = nullptr;

    QGroupBox* GruppoImpostazioniSoglie = nullptr;
    LabeledEdit *sfilter = nullptr, *tangolomolle = nullptr;
    StringGrid* ALLARMPAR = nullptr;
    QPushButton *KConfirm = nullptr, *Button2 = nullptr;
    QCheckBox *Bipenable = nullptr, *F4en = nullptr;

    LabeledEdit* PathFilesCertificati = nullptr;
    LabeledEdit* NomeFileCertificato = nullptr;

    // The colour scheme as text, kept on the page but never shown.
    LabeledEdit *tcolorecampine = nullptr, *tcoloretesto = nullptr, *tcolorecampied = nullptr,
                *tcoloresfondo = nullptr, *tcoloredescrizioni = nullptr;

    // Lays out the whole page inside page; the private builders below each add one group to the
    // parent they are given.
    void buildSettingsPage(QWidget* page);

private:
    void buildBench(QWidget* parent);
    void buildServer(QWidget* parent);
    void buildOperator(QWidget* parent);
    void buildThresholds(QWidget* parent);
};
