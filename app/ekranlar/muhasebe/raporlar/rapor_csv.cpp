/*
 * Downloads a report as CSV, asks where to put it and writes it there. rpCsvAktar runs the steps
 * in that order, since the suggested name can come from the download, and reports failures as a
 * result with a title and text instead of throwing them on.
 */
#include "app/ekranlar/muhasebe/raporlar/rapor_csv.h"

#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"

#include <QSaveFile>

#include <exception>

namespace tarvix {

// Report "kdv" on 5 January 2024 without a server name gives "rapor-kdv-20240105.csv"; an invalid
// date leaves its place empty.
QString rpCsvOnerilenAd(const QString &sunucununAdi, const QString &rapor, const QDate &bugun) {
    if (!sunucununAdi.isEmpty())
        return sunucununAdi;
    return QStringLiteral("rapor-") + rapor + u'-' + bugun.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral(".csv");
}

// "a.CSV" stays as it is, while "a.txt" becomes "a.txt.csv".
QString rpCsvUzantili(const QString &yol) {
    return yol.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? yol : yol + QStringLiteral(".csv");
}

// An empty optional means success; a text is the error. QSaveFile writes to a temporary file, so
// an existing file at yol stays untouched until commit.
std::optional<QString> rpCsvYaz(const QString &yol, const QByteArray &baytlar) {
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        return dosya.errorString();
    // The bytes go out on flush; a failed flush must stop the commit, which would otherwise put
    // the cut file in place of the old one.
    if (dosya.write(baytlar) != baytlar.size() || !dosya.flush() || dosya.error() != QFileDevice::NoError) {
        const QString hata = dosya.errorString();
        dosya.cancelWriting();
        return hata;
    }
    if (!dosya.commit())
        return dosya.errorString();
    return std::nullopt;
}

QCoro::Task<RpCsvSonucu> rpCsvAktar(const RaporIstemci &istemci, QString rapor, Json sorgu, RpCsvOrtam ortam,
                                    QPointer<QObject> bekci) {
    using Tur = RpCsvSonucu::Tur;
    // The coroutine frame does not keep a reference parameter's object alive, so the client is
    // copied before the first suspension.
    const RaporIstemci c = istemci;
    RpIndirme indirme;
    std::exception_ptr hata;
    try {
        indirme = co_await c.disaAktar(rapor, std::move(sorgu));
    } catch (...) {
        // Kept rather than answered here, so that the bekci test below comes first and a failure
        // is not reported once that object is gone.
        hata = std::current_exception();
    }
    if (!bekci)
        co_return RpCsvSonucu{};
    if (hata)
        co_return RpCsvSonucu{.tur = Tur::indirilemedi,
                              .yol = {},
                              .baslik = QStringLiteral("CSV indirilemedi"),
                              .metin = rpHataMetni(hata)};
    // Either callback may be unset: without bugun the date is invalid, and without yolSor the path
    // is empty, which ends like a cancelled choice.
    const QString ad = rpCsvOnerilenAd(indirme.dosyaAdi, rapor, ortam.bugun ? ortam.bugun() : QDate());
    const QString secilen = ortam.yolSor ? ortam.yolSor(ad) : QString();
    // bekci is tested again because the object may be destroyed while yolSor runs.
    if (secilen.isEmpty() || !bekci)
        co_return RpCsvSonucu{};
    const QString yol = rpCsvUzantili(secilen);
    if (const std::optional<QString> yazmaHatasi = rpCsvYaz(yol, indirme.baytlar))
        co_return RpCsvSonucu{.tur = Tur::kaydedilemedi,
                              .yol = yol,
                              .baslik = QStringLiteral("CSV kaydedilemedi"),
                              .metin = QStringLiteral("Dosya yazılamadı: ") + *yazmaHatasi};
    co_return RpCsvSonucu{
        .tur = Tur::kaydedildi, .yol = yol, .baslik = QStringLiteral("CSV kaydedildi"), .metin = yol};
}

} // namespace tarvix
