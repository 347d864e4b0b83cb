#pragma once

// The body of kfRezYaz, a template over the write's result.

#include "app/ekranlar/kafe/kafe_rez_metin.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

template <class T>
QCoro::Task<std::optional<T>> kfRezYaz(QWidget *baglam, std::function<QCoro::Task<T>(QString, bool)> eylem,
                                       std::function<void(bool)> mesgul, KafeRezYazimHafizasi *hafiza,
                                       std::optional<Json> govde, KafeRezYazAyari ayar) {
    QPointer<QWidget> pencere(baglam);
    QString istekId = ksIslemIdUret();
    bool zorla = false;
    // The same body as the last save keeps its id and force flag: that save may have landed.
    if (hafiza && govde && hafiza->govde == govde && ksIslemIdGecerli(hafiza->istekId)) {
        istekId = hafiza->istekId;
        zorla = hafiza->zorla;
    }
    bool zorlamaSoruldu = zorla;
    for (;;) {
        if (hafiza) {
            hafiza->govde = govde;
            hafiza->istekId = istekId;
            hafiza->zorla = zorla;
        }
        if (mesgul)
            mesgul(true);
        const bool buZorla = zorla;
        std::function<QCoro::Task<T>(QString)> bagli = [eylem, buZorla](QString id) {
            return eylem(std::move(id), buZorla);
        };
        const std::optional<QString> kimlik(istekId);
        const std::chrono::milliseconds gecikme = ayar.gecikme;
        std::optional<KafeHata> hata;
        try {
            T sonuc = co_await kafeYaz<T>(bagli, kimlik, gecikme);
            if (mesgul)
                mesgul(false);
            // Written: the next save is a new write.
            if (hafiza)
                *hafiza = {};
            co_return sonuc;
        } catch (const KafeHata &h) {
            hata = h;
        }
        if (mesgul)
            mesgul(false);
        if (!pencere)
            throw *hata;
        if (!zorlamaSoruldu && kfRezZorlanabilir(*hata)) {
            zorlamaSoruldu = true;
            const KafeHata soru = *hata;
            QCoro::Task<bool> soruGorevi =
                ayar.zorlaSor ? ayar.zorlaSor(pencere.data(), soru) : kafeRezZorlaSor(pencere.data(), soru);
            const bool evet = co_await std::move(soruGorevi);
            if (!evet || !pencere) {
                if (hafiza)
                    *hafiza = {};
                co_return std::nullopt;
            }
            // Forcing is a new attempt the user chose: a new id.
            zorla = true;
            istekId = ksIslemIdUret();
            continue;
        }
        if (hata->belirsiz()) {
            QCoro::Task<bool> soruGorevi = ayar.belirsizSor ? ayar.belirsizSor(pencere.data())
                                                            : kafeRezBelirsizTekrarSor(pencere.data());
            const bool tekrar = co_await std::move(soruGorevi);
            if (tekrar && pencere)
                continue;
        } else if (hafiza) {
            // A definite refusal wrote nothing: the next save is a new write.
            *hafiza = {};
        }
        throw *hata;
    }
}

} // namespace tarvix
