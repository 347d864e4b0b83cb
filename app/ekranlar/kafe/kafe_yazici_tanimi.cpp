/*
 * Reads and changes the stations this computer prints for, through the server, and brings the
 * local printer mark into line with each answer. Both reading and assigning end in the same
 * matching step, and the mark it writes decides whether the print service is active.
 */
#include "app/ekranlar/kafe/kafe_yazici_tanimi.h"

#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_yazici_servisi.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"

#include <QPointer>

namespace tarvix {

KafeYaziciTanimServisi::KafeYaziciTanimServisi(Kapsayici &oturum) : oturum_(oturum) {}

QString KafeYaziciTanimServisi::cihaz() const {
    return kfCihazUid(cihazAnahtariProvider(oturum_));
}

QCoro::Task<KafeYaziciListesi> KafeYaziciTanimServisi::oku() {
    QPointer<KafeYaziciTanimServisi> ben(this);
    KafeIstemci &istemci = kafeIstemciProvider(oturum_);
    const QString uid = cihaz();
    KafeYaziciListesi liste = co_await istemci.yazicilar(uid);
    // The service may be destroyed during the wait; the caller still gets the list, but the mark
    // stays as it was.
    if (ben)
        co_await eslestir(liste);
    co_return liste;
}

QCoro::Task<KafeYaziciListesi> KafeYaziciTanimServisi::ayarla(KafeIstasyon istasyon, bool bas) {
    QPointer<KafeYaziciTanimServisi> ben(this);
    KafeIstemci *istemci = &kafeIstemciProvider(oturum_);
    const QString uid = cihaz();
    const QString ad = makineAdi();
    // Captures copies and the client pointer, not this, so the write doesn't depend on the service
    // still existing.
    std::function<QCoro::Task<KafeYaziciListesi>(QString)> yazma = [istemci, bas, ad, uid,
                                                                    istasyon](QString id) {
        return istemci->yaziciAta(bas, ad, uid, istasyon, std::move(id));
    };
    const std::optional<QString> kimlik;
    const std::chrono::milliseconds gecikme(800);
    const YazmaAkisiTemeli::Bekleme bekleme = bekleme_;
    KafeYaziciListesi liste = co_await kafeYaz<KafeYaziciListesi>(std::move(yazma), kimlik, gecikme, bekleme);
    if (!ben)
        co_return liste;
    co_await eslestir(liste);
    // Matching waits too, so the earlier check no longer holds.
    if (!ben)
        co_return liste;
    // Comes after the mark is written, since a changed mark rebuilds the print service; null when
    // none runs.
    if (KafeFisYaziciServisi *servis = kafeFisYaziciProvider(oturum_))
        servis->yoklaSimdi();
    co_return liste;
}

QCoro::Task<> KafeYaziciTanimServisi::eslestir(KafeYaziciListesi liste) {
    const qint64 firma = kafeOturumProvider(oturum_).firmaId;
    if (firma < 1)
        co_return;
    // One station or more sets the mark, an empty list clears it.
    co_await kafeYerelAyarProvider(oturum_).yaziciPcAyarla(firma, !liste.buCihazIstasyonlari.isEmpty());
}

KafeYaziciTanimServisi &kafeYaziciTanimProvider(Kapsayici &oturum) {
    return oturum.al<KafeYaziciTanimServisi>();
}

} // namespace tarvix
