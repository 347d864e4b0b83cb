/*
 * Carries one row's write from the question to the report as a coroutine: busy check, question,
 * mark, send, list read again, then notice or failure. The owner may be destroyed during a
 * co_await, so a QPointer to it is tested again after the question, the send and the notice. The
 * settings are taken by value and so live in the coroutine's frame.
 */
#include "app/ekranlar/ortak/satir_eylemi.h"

#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_hata.h"

#include <QPointer>
#include <QWidget>

#include <utility>

namespace tarvix {

void SatirMesgulleri::isaretle(const QString &anahtar, bool mesgul) {
    // A repeated mark or unmark ends here without a signal. The set keeps no count: one unmark
    // frees a row that was marked twice.
    const bool degisti = mesgul ? !mesgul_.contains(anahtar) : mesgul_.contains(anahtar);
    if (!degisti)
        return;
    if (mesgul)
        mesgul_.insert(anahtar);
    else
        mesgul_.remove(anahtar);
    Q_EMIT this->degisti();
}

namespace {

// The pointer is tested at each call since the set can be destroyed while the send runs.
void isaretle(const SatirEylemiAyari &ayar, const QPointer<SatirMesgulleri> &mesguller, bool mesgul) {
    if (mesguller)
        mesguller->isaretle(ayar.anahtar, mesgul);
    if (ayar.isaret)
        ayar.isaret(mesgul);
}

} // namespace

QCoro::Task<SatirSonucu> satirEylemi(QObject *sahip, SatirEylemiAyari ayar) {
    const QPointer<QObject> ekran = sahip;
    // Null for an owner that is no widget; the kit's toast and box are then skipped, and only
    // bildir and hataGoster can report.
    QWidget *baglam = qobject_cast<QWidget *>(sahip);
    const QPointer<SatirMesgulleri> mesguller = ayar.mesguller;
    if (mesguller && mesguller->mesgul(ayar.anahtar))
        co_return SatirSonucu::mesgul;
    bool evet = true;
    if (ayar.sor) {
        QCoro::Task<bool> soru = ayar.sor();
        evet = co_await std::move(soru);
    } else if (!ayar.soruBasligi.isEmpty()) {
        evet = co_await dpxOnay(baglam, ayar.soruBasligi, ayar.soruDugmesi, ayar.soru);
    }
    if (!evet || !ekran)
        co_return SatirSonucu::vazgecildi;
    // Asked twice while the first question was open: the second answer sends nothing.
    if (mesguller && mesguller->mesgul(ayar.anahtar))
        co_return SatirSonucu::mesgul;
    // No co_await stands between the last busy check and this mark, so when mesguller is given, a
    // second confirmed press finds the row taken.
    isaretle(ayar, mesguller, true);
    SatirYaniti y;
    try {
        QCoro::Task<SatirYaniti> gonderim = ayar.gonder();
        y = co_await std::move(gonderim);
    } catch (const std::exception &e) {
        y.sonuc = SatirSonucu::reddedildi;
        y.hata = QString::fromUtf8(e.what());
    }
    // With the owner gone only the shared mark is cleared: isaret, tazele and the reports are not
    // called, as they may reach into it. The caller still gets the send's result.
    if (!ekran) {
        if (mesguller)
            mesguller->isaretle(ayar.anahtar, false);
        co_return y.sonuc;
    }
    isaretle(ayar, mesguller, false);
    // Whatever came of it, the list shows what the server now has before the report.
    if (ayar.tazele)
        ayar.tazele();
    if (y.sonuc == SatirSonucu::kaydedildi) {
        const QString baslik = y.mesaj.isEmpty() ? ayar.basarili : y.mesaj;
        if (ayar.bildir) {
            QCoro::Task<> bildirim = ayar.bildir(baglam, baslik, y);
            co_await std::move(bildirim);
        } else if (baglam) {
            dpxBildirim(baglam->window(), baslik, {.alt = y.uyari.isEmpty() ? ayar.bildirimAlti : y.uyari});
        }
        // The notice may have waited on a window: a screen gone by then goes nowhere.
        if (ayar.ardindan && ekran) {
            // y is moved away here, so the return below names its result instead of reading
            // y.sonuc.
            QCoro::Task<> sonraki = ayar.ardindan(std::move(y));
            co_await std::move(sonraki);
        }
        co_return SatirSonucu::kaydedildi;
    }
    if (y.sonuc == SatirSonucu::belirsiz && ayar.belirsizKutusuz)
        co_return y.sonuc;
    // A send that sent nothing (the owner's own lock was taken, a second question declined) has
    // nothing to report.
    if (y.sonuc == SatirSonucu::vazgecildi || y.sonuc == SatirSonucu::mesgul)
        co_return y.sonuc;
    QString metin = y.hata;
    QString baslik = ayar.hataBasligi;
    if (y.sonuc == SatirSonucu::belirsiz) {
        // Joined without a separator, so the added text brings its own leading space; trimmed()
        // drops that space when y.hata is empty.
        metin += ayar.belirsizEk;
        if (!ayar.belirsizBasligi.isEmpty())
            baslik = ayar.belirsizBasligi;
    }
    if (ayar.hataGoster) {
        QCoro::Task<> rapor = ayar.hataGoster(baslik, metin.trimmed());
        co_await std::move(rapor);
    } else if (baglam) {
        co_await dpxHata(baglam, baslik, metin.trimmed());
    }
    co_return y.sonuc;
}

} // namespace tarvix
