/*
 * Turns statement rows into a file on disk and tells the user over the calling widget how it went.
 * Printing writes an HTML page and hands it to the browser; saving asks for a path, then writes
 * CSV text. Both coroutines own copies of their rows, so a wait on a dialog leaves the data
 * intact.
 */
#include "app/ekranlar/cari/cari_ekstre_ciktisi.h"

#include "app/core/ozel_gecici_dosya.h"
#include "app/ekranlar/cari/cari_ekstre_metinleri.h"
#include "app/ekranlar/cari/cari_liste_csv.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_hata.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>
#include <QWidget>

namespace tarvix {

QCoro::Task<QString> ekstreYazdir(QWidget *baglam, qint64 id, QString ad, QString kod,
                                  QList<EkstreSatiri> satirlar) {
    QPointer<QWidget> ekran = baglam;
    const QByteArray html = ekstreYazdirmaHtml(ad, kod, satirlar, QDateTime::currentDateTime()).toUtf8();
    QString hata;
    const QString yol = ozelGeciciDosyaYaz(ekstreYazdirmaDosyaAdi(id), html, &hata);
    if (yol.isEmpty()) {
        if (ekran)
            co_await dpxHata(ekran, QStringLiteral("Yazdırma sayfası hazırlanamadı"), hata);
        co_return QString();
    }
    // The page is already written, so its path is returned even when no browser opens it.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(yol)) && ekran)
        co_await dpxHata(ekran, QStringLiteral("Yazdırma sayfası açılamadı"), yol);
    co_return yol;
}

QCoro::Task<QString> ekstreCsvKaydet(QWidget *baglam, qint64 id, QString kod, QList<EkstreSatiri> satirlar) {
    if (satirlar.isEmpty())
        co_return QString();
    QPointer<QWidget> ekran = baglam;
    const CariKayitSorulari sorular = cariKayitSorulari();
    const QString onerilen = ekstreCsvAdi(kod, id, QDate::currentDate());
    QString yol = co_await sorular.yolSor(baglam, onerilen);
    // The tab may have been closed while the question was open; nothing is written then.
    if (yol.isEmpty() || !ekran)
        co_return QString();
    // Typing "rapor" ends as "rapor.csv", a different file from the one the save dialog knew, so
    // overwriting needs its own question.
    if (yol != csvUzantili(yol)) {
        yol = csvUzantili(yol);
        if (QFileInfo::exists(yol)) {
            const bool evet = co_await sorular.uzerineYazilsinMi(ekran, yol);
            if (!evet || !ekran)
                co_return QString();
        }
    }
    // QSaveFile replaces the target only on commit, so a failed or short write leaves an existing
    // file as it was.
    QSaveFile dosya(yol);
    const QByteArray bayt = ekstreCsvMetni(satirlar).toUtf8();
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(bayt) != bayt.size() || !dosya.commit()) {
        QString hata = dosya.errorString();
        if (hata.isEmpty())
            hata = QStringLiteral("Dosya yazılamadı.");
        co_await dpxHata(ekran, QStringLiteral("CSV kaydedilemedi"), hata);
        co_return QString();
    }
    DpxBildirimAyari b;
    b.alt = yol;
    dpxBildirim(ekran, QStringLiteral("Ekstre CSV'ye kaydedildi"), b);
    co_return yol;
}

} // namespace tarvix
