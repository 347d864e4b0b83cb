/*
 * Hands a downloaded document to the desktop's opener or writes it to a path the user picks.
 * finDosyaAc settles a bare name, compares its extension with the content type and passes a
 * mismatch on to finDosyaKaydet, where a finished list export ends too. Both use the session's
 * FinDosyalari, whose hooks can replace opener and save dialog and whose list of written paths
 * tells the destructor what to remove. The screen is held in a QPointer because it can be
 * destroyed during a wait.
 */
#include "app/ekranlar/finans/fin_dosya.h"

#include "app/core/ozel_gecici_dosya.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/fin_hata_metni.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_hata.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>
#include <QWidget>

namespace tarvix {

namespace {

// Takes what follows the last dot, in lower case: "a.b.PDF" gives "pdf", a name without a dot
// gives an empty text.
QString uzantisi(const QString &ad) {
    const qsizetype nokta = ad.lastIndexOf(u'.');
    return nokta < 0 ? QString() : ad.mid(nokta + 1).toLower();
}

// For "pdf" the filter reads "PDF (*.pdf)"; without an extension there is none. A cancelled dialog
// leaves the remembered folder as it was.
QString varsayilanYolSor(QWidget *ust, const QString &onerilenAd, const QString &uzanti) {
    const QString suzgec =
        uzanti.isEmpty() ? QString() : uzanti.toUpper() + QStringLiteral(" (*.") + uzanti + u')';
    const QString yol = QFileDialog::getSaveFileName(ust, QStringLiteral("Kaydet"),
                                                     dpxDosyaKlasoru() + u'/' + onerilenAd, suzgec);
    if (!yol.isEmpty())
        dpxDosyaKlasorunuHatirla(yol);
    return yol;
}

} // namespace

FinDosyalari::~FinDosyalari() {
    // What this sign-in handed out goes with it; a link found in its place is removed, not followed.
    for (const QString &yol : yazilanlar_)
        QFile::remove(yol);
}

QString FinDosyalari::yaz(const QString &ad, const QByteArray &baytlar, QString *hata) {
    const QString yol =
        ozelGeciciDosyaYaz(QString::number(QDateTime::currentMSecsSinceEpoch()) + u'_' + ad, baytlar, hata);
    // Only paths really written are listed, since the destructor deletes everything on the list.
    if (!yol.isEmpty())
        yazilanlar_ << yol;
    return yol;
}

FinDosyalari &finDosyalari(Kapsayici &oturum) {
    return oturum.al<FinDosyalari>();
}

QString finDosyaAdi(const FinDosya &dosya, const QString &varsayilanAd) {
    QString ad = dosya.ad.isEmpty() ? varsayilanAd + finUzanti(dosya.icerikTuru) : dosya.ad;
    // A bare name: no folder part, no hidden file.
    ad = QFileInfo(ad).fileName();
    // Runs after the folder part is gone: "a/.x.pdf" becomes ".x.pdf", then "x.pdf". A name made
    // of dots alone ends up empty and becomes "belge".
    while (ad.startsWith(u'.'))
        ad.remove(0, 1);
    return ad.isEmpty() ? QStringLiteral("belge") : ad;
}

// Name and type must agree: "x.pdf" sent as "text/html" is refused. The type is searched for the
// word, so parameters after it do no harm. A new format needs its own branch, as everything else
// falls through to false.
bool finAcilabilir(const FinDosya &dosya, const QString &ad) {
    const QString u = uzantisi(ad);
    const QString tur = dosya.icerikTuru.toLower();
    if (u == u"pdf")
        return tur.contains(u"pdf");
    if (u == u"png")
        return tur.contains(u"png");
    if (u == u"jpg" || u == u"jpeg")
        return tur.contains(u"jpeg") || tur.contains(u"jpg");
    if (u == u"webp")
        return tur.contains(u"webp");
    if (u == u"csv")
        return tur.contains(u"csv");
    return false;
}

QCoro::Task<> finDosyaAc(QWidget *baglam, Kapsayici &oturum, FinDosya dosya, QString varsayilanAd) {
    QPointer<QWidget> ekran = baglam;
    // Worked out before dosya is moved into the save call below.
    const QString ad = finDosyaAdi(dosya, varsayilanAd);
    if (!finAcilabilir(dosya, ad)) {
        co_await finDosyaKaydet(baglam, oturum, std::move(dosya), std::move(varsayilanAd));
        co_return;
    }
    FinDosyalari &dosyalar = finDosyalari(oturum);
    QString hata;
    const QString yol = dosyalar.yaz(ad, dosya.baytlar, &hata);
    const QString baslik = QStringLiteral("Belge açılamadı");
    if (yol.isEmpty()) {
        if (ekran)
            co_await dpxHata(ekran, baslik, hata);
        co_return;
    }
    // A set acici replaces the desktop's opener. If opening fails the file stays in place, so the
    // message gives its path.
    const bool acildi =
        dosyalar.acici ? dosyalar.acici(yol) : QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
    const QString detay = QStringLiteral("Dosya kaydedildi: ") + yol;
    if (!acildi && ekran)
        co_await dpxHata(ekran, baslik, detay);
}

QCoro::Task<> finDosyaKaydet(QWidget *baglam, Kapsayici &oturum, FinDosya dosya, QString varsayilanAd) {
    QPointer<QWidget> ekran = baglam;
    const QString ad =
        dosya.ad.isEmpty() ? QFileInfo(varsayilanAd).fileName() : QFileInfo(dosya.ad).fileName();
    const QString uzanti = uzantisi(ad);
    FinDosyalari &dosyalar = finDosyalari(oturum);
    // The dialog runs its own event loop, in which the screen can be destroyed; hence the check of
    // ekran right after it, beside the one for a cancelled choice.
    QString yol =
        dosyalar.yolSor ? dosyalar.yolSor(baglam, ad, uzanti) : varsayilanYolSor(baglam, ad, uzanti);
    if (yol.isEmpty() || !ekran)
        co_return;
    if (!uzanti.isEmpty() && !yol.toLower().endsWith(u'.' + uzanti))
        yol += u'.' + uzanti;
    // QSaveFile writes to a temporary file and puts it in place only on commit. A failed or short
    // write skips the commit, so a file already at that path keeps its content.
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(dosya.baytlar) != dosya.baytlar.size() || !f.commit()) {
        const QString neden = f.errorString();
        const QString baslik = QStringLiteral("Dosya kaydedilemedi");
        if (ekran)
            co_await dpxHata(ekran, baslik, neden);
        co_return;
    }
    dpxBildirim(ekran, QStringLiteral("Kaydedildi"), {.alt = yol});
}

QCoro::Task<> finListeyiDisaAktar(QWidget *ekran, Kapsayici &oturum, QCoro::Task<FinDosya> indirme,
                                  QString onek) {
    QPointer<QWidget> ben(ekran);
    // The wrapper brings a failure back as a value instead of throwing it, so the error dialog can
    // be awaited in a plain branch; co_await is not allowed inside a catch block.
    QCoro::Task<IstekYaniti<FinDosya>> gorev = yanitiBekle(std::move(indirme));
    IstekYaniti<FinDosya> yanit = co_await std::move(gorev);
    std::optional<FinDosya> &dosya = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    // Must come before ekran is used again, as the raw pointer may dangle after the download.
    if (!ben)
        co_return;
    if (dosya) {
        // Serves as the suggestion only when the download carries no name, since finDosyaKaydet
        // prefers the document's own.
        const QString ad = onek + crGun(finBugun()) + QStringLiteral(".csv");
        co_await finDosyaKaydet(ekran, oturum, std::move(*dosya), ad);
    } else {
        const QString baslik = QStringLiteral("Dışa aktarılamadı");
        const QString metin = finHataMetni(hata);
        co_await dpxHata(ekran, baslik, metin);
    }
}

} // namespace tarvix
