#include "app/core/qt_cevirisi.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace tarvix {

void qtDiliniUygula(const QString &dil) {
    // One translator for the process, owned by the application: a test's fresh application
    // starts without one.
    static QPointer<QTranslator> ceviri;
    const bool turkce = dil != u"en";
    if (turkce == static_cast<bool>(ceviri))
        return;
    auto *uygulama = QCoreApplication::instance();
    if (!uygulama)
        return;
    if (!turkce) {
        QCoreApplication::removeTranslator(ceviri);
        delete ceviri;
        return;
    }
    auto *yeni = new QTranslator(uygulama);
    // qtbase holds the texts of the standard dialogs and widgets.
    if (!yeni->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning().noquote() << "[dil] Qt'nin Türkçe çevirisi bulunamadı:"
                             << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        delete yeni;
        return;
    }
    QCoreApplication::installTranslator(yeni);
    ceviri = yeni;
}

} // namespace tarvix
