#pragma once

#include "app/ekranlar/finans/fin_saglayici.h"
#include "app/ekranlar/finans/cek_senet/cs_sorgusu.h"
#include "app/ekranlar/finans/cek_senet/cs_veri.h"
#include "app/ekranlar/finans/finans_istemci.h"
#include "app/ekranlar/finans/ortak/cs_cari_secici.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

// The cheques and notes client (per session, csIstemciProvider): "/finans/cek-senet" and the
// account search of its picker ("/cari", read as the account module's list reads it, without
// linking it). Writes carry their request id in "X-Istek-Kimligi" (kimlik); a new record also
// carries the window's "istek_anahtari" in its body, which the caller puts there.
class CsIstemci : public FinIstemci {
public:
    static constexpr bool kOturumaAit = true;

    using FinIstemci::FinIstemci;

    QCoro::Task<CsListesi> liste(CsSorgusu sorgu) const;
    QCoro::Task<CsDetay> detay(qint64 id) const;
    QCoro::Task<CsFormSecenekleri> formSecenekleri() const;
    // id below 1: a new record.
    QCoro::Task<CsKayitSonucu> kaydet(qint64 id, Json govde, QString kimlik) const;
    QCoro::Task<CsDurumSonucu> durumDegistir(qint64 id, Json govde, QString kimlik) const;
    QCoro::Task<CsKayitSonucu> sil(qint64 id, QString kimlik) const;
    QCoro::Task<FinDosya> disaAktar(CsSorgusu sorgu) const;
    // The active accounts of every type a text finds, ten at most, in the server's order.
    QCoro::Task<QList<CsCariAday>> cariAra(QString metin) const;
};

CsIstemci &csIstemciProvider(Kapsayici &oturum);
// The account pickers' search: cariAra of the session's client.
CsCariSecici::Ara csCariArama(Kapsayici &oturum);

// The cached reads of the cheques screen and its windows, per session, reloaded on FinTazeleme
// (the old value kept while the new one loads) and retried by finYenidenDene. The options are
// watched under 0.
TARVIX_OTURUM_SAGLAYICISI(CsListeSaglayici, csListeProvider, FinSaglayici<CsSorgusu, CsListesi>);
TARVIX_OTURUM_SAGLAYICISI(CsDetaySaglayici, csDetayProvider, FinSaglayici<qint64, CsDetay>);
TARVIX_OTURUM_SAGLAYICISI(CsSecenekSaglayici, csSecenekProvider, FinSaglayici<int, CsFormSecenekleri>);

} // namespace tarvix
