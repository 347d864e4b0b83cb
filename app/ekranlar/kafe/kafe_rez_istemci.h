#pragma once

#include "app/ekranlar/kafe/kafe_rezervasyon.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The reservation endpoints under "/kafe/", over the cafe's module transport. Every write carries the
// request id in "istek_id" and "X-Istek-Kimligi" (an invalid id sends nothing); an answer without
// a reservation id (a ticket id for masaAc) is uncertain, as is any failure without a reply.
class KafeRezervasyonIstemci {
public:
    explicit KafeRezervasyonIstemci(Kapsayici &kapsayici);
    explicit KafeRezervasyonIstemci(HttpClient &client);

    // "tarih" alone when given, else the range; "durum" unless "tumu"; "q" when not blank.
    QCoro::Task<KafeRezListe> liste(QString baslangic = {}, QString bitis = {}, QString tarih = {},
                                    QString q = {}, QString durum = QStringLiteral("tumu"));
    QCoro::Task<KafeRezYazmaSonucu> olustur(KafeRezGovde govde, QString istekId, bool zorla);
    QCoro::Task<KafeRezYazmaSonucu> guncelle(qint64 id, KafeRezGovde govde, QString istekId, bool zorla);
    QCoro::Task<KafeRezYazmaSonucu> durum(qint64 id, KafeRezDurum hedef, QString istekId, bool zorla);
    QCoro::Task<KafeRezMasaAcSonucu> masaAc(qint64 id, QString istekId, qint64 masaId);

private:
    QCoro::Task<Json> yaz(QString yol, Json govde, QString istekId);
    static KafeRezYazmaSonucu sonuc(const Json &veri);

    ModulAktarim aktarim_;
};

KafeRezervasyonIstemci &kafeRezervasyonIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
