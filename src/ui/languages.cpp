/*
 * Lists the languages found as translation files in the resource folder and keeps at most one
 * translator installed in the application. The constructor fixes the order: "it" first, "en" next
 * if its file exists, then the other codes sorted. install() removes the old translator before
 * loading the new one, and the destructor removes the one still installed.
 */
#include "ui/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include "ui/captions.h"

namespace {
const QString folder = QStringLiteral(":/i18n");
QString fileOf(const QString& code) {
    return QStringLiteral("%1/skytorq_%2.qm").arg(folder, code);
}
} // namespace

Languages::Languages() {
    codes_ << QStringLiteral("it");
    QStringList others;
    for (const QString& file : QDir(folder).entryList({QStringLiteral("skytorq_*.qm")}, QDir::Files)) {
        // 8 is the length of "skytorq_" and 11 adds ".qm", so "skytorq_de.qm" (13 chars) gives
        // mid(8, 2) = "de".
        const QString code = file.mid(8, file.size() - 11);
        if (code == QLatin1String("en"))
            codes_ << code;
        else if (code != QLatin1String("it"))
            others << code;
    }
    others.sort();
    codes_ << others;
}

Languages::~Languages() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

QString Languages::nativeName(int index) const {
    const QString name = QLocale(code(index)).nativeLanguageName();
    return name.isEmpty() ? name : name.front().toUpper() + name.mid(1);
}

bool Languages::install(int index) {
    if (!has(index)) return false;
    // Runs before the old translator is removed, and also when the load below then fails.
    Captions::languageChanged();
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    if (index == 0) return true;
    auto t = std::make_unique<QTranslator>();
    // On a failed load the old translator is already gone, so the texts stay Italian while false
    // is returned.
    if (!t->load(fileOf(code(index)))) return false;
    QCoreApplication::installTranslator(t.get());
    translator_ = std::move(t);
    return true;
}
