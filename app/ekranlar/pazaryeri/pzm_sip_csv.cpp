/*
 * Asks for a path, writes the text there and reports the outcome on the given widget. Both the
 * path question and the save routine sit in function-local static slots returned by reference, so
 * assigning to one replaces it for every later caller.
 */
#include "app/ekranlar/pazaryeri/pzm_sip_csv.h"

#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_hata.h"

#include <QPointer>
#include <QSaveFile>
#include <QWidget>

namespace tarvix {

QString pzmCsvUzantili(const QString &yol) {
    return yol.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? yol : yol + QStringLiteral(".csv");
}

PzmCsvYolSorucu &pzmCsvYolSorucuProvider() {
    static PzmCsvYolSorucu sorucu = [](QWidget *ust, const QString &ad) {
        return dpxCsvYoluSor(ust, ad);
    };
    return sorucu;
}

QCoro::Task<> pzmCsvKaydet(QWidget *ekran, QString metin, QString onerilenAd) {
    // Turns null if the widget is destroyed while the dialog is open, hence the check after the
    // dialog and the one before reporting.
    QPointer<QWidget> ben(ekran);
    QString yol, hata;
    try {
        yol = pzmCsvYolSorucuProvider()(ekran, onerilenAd);
        if (yol.isEmpty() || !ben)
            co_return;
        yol = pzmCsvUzantili(yol);
        QSaveFile dosya(yol);
        const QByteArray bayt = metin.toUtf8();
        // QSaveFile replaces the target only in commit(), so a short write leaves an existing file
        // as it was.
        if (!dosya.open(QIODevice::WriteOnly) || dosya.write(bayt) != bayt.size() || !dosya.commit())
            hata = dosya.errorString();
    } catch (const std::exception &e) {
        // Only stored here: co_await is not allowed inside a catch handler.
        hata = QString::fromUtf8(e.what());
    } catch (...) {
        hata = QStringLiteral("Bilinmeyen hata");
    }
    if (!ben)
        co_return;
    if (hata.isEmpty()) {
        dpxBildirim(ben, QStringLiteral("CSV kaydedildi"), {.alt = yol});
        co_return;
    }
    QWidget *ust = ben;
    co_await dpxHata(ust, QStringLiteral("Dosya kaydedilemedi"), hata);
}

PzmCsvKaydedici &pzmCsvKaydediciProvider() {
    static PzmCsvKaydedici kaydedici = [](QWidget *e, QString m, QString a) {
        return pzmCsvKaydet(e, std::move(m), std::move(a));
    };
    return kaydedici;
}

} // namespace tarvix
