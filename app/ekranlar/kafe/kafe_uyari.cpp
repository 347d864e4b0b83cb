/*
 * Builds notification cards from kitchen warnings, and shows or removes them through the session's
 * notification centre. The two provider functions hand out callables that hold the session only
 * weakly, so a call made after the session is gone does nothing. Showing and removing both form
 * the card id from the source and the warning's key, and the two must stay alike for a card to be
 * found again.
 */
#include "app/ekranlar/kafe/kafe_uyari.h"

#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_olayi.h"
#include "app/bildirim/masaustu_yardimcilari.h"
#include "app/core/tema.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace tarvix {

namespace {

void log(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[kafe-yazici] ") + metin;
}

// The parameters are values because the coroutine outlives its caller's arguments. The session is
// tested again after the wait, since it can end while the window is being brought to the front.
QCoro::Task<> eylem(QPointer<Kapsayici> oturum, BildirimOlayi olay) {
    if (olay.eylem != QLatin1String("ac") || !oturum)
        co_return;
    co_await hatirlatmaPenceresiniOneGetir(*oturum);
    if (!oturum)
        co_return;
    ekranaGit(*oturum, kKafeMutfakRotasi);
}

QCoro::Task<> goster(QPointer<Kapsayici> oturum, KafeUyari uyari) {
    if (!oturum)
        co_return;
    try {
        BildirimMerkezi &merkez = bildirimMerkeziProvider(*oturum);
        // Registered before the card is shown, so that its button has a handler from the start.
        merkez.isleyiciKaydet(kKafeBildirimKaynagi,
                              [oturum](BildirimOlayi olay) { return eylem(oturum, std::move(olay)); });
        ZelpaBildirim kart = kafeUyariKarti(uyari, QDateTime::currentDateTime());
        co_await merkez.goster(std::move(kart));
    } catch (const std::exception &e) {
        // The caller drops the task, so an exception leaving this coroutine would reach nobody; it
        // ends here in the log.
        log(QStringLiteral("bildirim gösterilemedi: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        log(QStringLiteral("bildirim gösterilemedi: bilinmeyen hata"));
    }
}

QCoro::Task<> kaldir(QPointer<Kapsayici> oturum, QString anahtar) {
    if (!oturum)
        co_return;
    BildirimMerkezi &merkez = bildirimMerkeziProvider(*oturum);
    const QString id = kKafeBildirimKaynagi + QLatin1Char(':') + anahtar;
    co_await merkez.kapat(id);
}

} // namespace

// With n = 160, a text of 160 stays whole and one of 161 becomes 159 characters plus the ellipsis,
// again 160.
QString kafeKisalt(const QString &metin, int n) {
    if (metin.size() <= n)
        return metin;
    return metin.left(n - 1) + QStringLiteral("…");
}

ZelpaBildirim kafeUyariKarti(const KafeUyari &uyari, const QDateTime &zaman) {
    ZelpaBildirim kart;
    kart.id = kKafeBildirimKaynagi + QLatin1Char(':') + uyari.anahtar;
    kart.kaynak = kKafeBildirimKaynagi;
    kart.tur = BildirimTuru::bilgi;
    kart.baslik = kafeKisalt(uyari.baslik, 160);
    kart.govde = kafeKisalt(uyari.govde, 240);
    kart.ust = QStringLiteral("Zelpa Kafe");
    kart.zaman = zaman;
    kart.kalici = uyari.kalici;
    kart.sure = std::chrono::milliseconds(8000);
    // The id has to stay the word eylem() compares with, or the button does nothing.
    kart.eylemler = {BildirimEylemi{
        .id = QStringLiteral("ac"), .etiket = QStringLiteral("Mutfak ekranını aç"), .birincil = true}};
    kart.renk = Tema::Palet::kirmizi600;
    kart.ses = QStringLiteral("alarm");
    return kart;
}

KafeUyarici kafeUyariProvider(Kapsayici &oturum) {
    QPointer<Kapsayici> ref(&oturum);
    return [ref](KafeUyari uyari) {
        // The task starts at once and runs on by itself after its handle is dropped.
        goster(ref, std::move(uyari));
    };
}

KafeUyariKaldirici kafeUyariKaldiriciProvider(Kapsayici &oturum) {
    QPointer<Kapsayici> ref(&oturum);
    return [ref](QString anahtar) {
        kaldir(ref, std::move(anahtar));
    };
}

} // namespace tarvix
