#pragma once

#include "app/ekranlar/finans/fin_saglayici.h"
#include "app/ekranlar/finans/finans_istemci.h"
#include "app/ekranlar/finans/kasa_banka/kb_hareket_sorgusu.h"
#include "app/ekranlar/finans/kasa_banka/kb_veri.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

// The result of deleting an account: the server's message and "sonuc" ("pasife_alindi" when it
// kept an account with movements and made it inactive).
struct KbHesapSilSonucu {
    QString mesaj;
    QString sonuc;
    bool pasifeAlindi() const { return sonuc == u"pasife_alindi"; }
};

// The cash and bank client (per session, kbIstemciProvider): the paths and records of
// "/finans/ozet", "/finans/hesaplar", "/finans/hareketler" and "/finans/virman". Writes carry their
// request id in "X-Istek-Kimligi" (kimlik); a new movement and every transfer also carry the
// window's "istek_anahtari" in the body, which the caller puts there.
class KbIstemci : public FinIstemci {
public:
    static constexpr bool kOturumaAit = true;

    using FinIstemci::FinIstemci;

    // durum "tumu": active and inactive accounts (the cash and bank screen); "aktif": the active
    // ones (the pickers of other screens).
    QCoro::Task<KbHesaplar> hesaplar(QString durum = QStringLiteral("tumu")) const;
    QCoro::Task<KbOzet> ozet() const;
    QCoro::Task<KbHareketListesi> hareketler(KbHareketSorgusu sorgu) const;
    QCoro::Task<FinDosya> disaAktar(KbHareketSorgusu sorgu) const;

    // id below 1: a new account.
    QCoro::Task<KbYazmaSonucu> hesapKaydet(qint64 id, Json govde, QString kimlik) const;
    QCoro::Task<KbYazmaSonucu> hesapDurum(qint64 id, QString kimlik) const;
    QCoro::Task<KbHesapSilSonucu> hesapSil(qint64 id, QString kimlik) const;
    // id below 1: a new movement.
    QCoro::Task<KbYazmaSonucu> hareketKaydet(qint64 id, Json govde, QString kimlik) const;
    // Deleting one movement of a transfer deletes both.
    QCoro::Task<KbYazmaSonucu> hareketSil(qint64 id, QString kimlik) const;
    QCoro::Task<KbYazmaSonucu> virman(Json govde, QString kimlik) const;

private:
    // A write whose answer is the common result.
    QCoro::Task<KbYazmaSonucu> yazmaSonucu(QString yol, Json govde, QString kimlik) const;
};

KbIstemci &kbIstemciProvider(Kapsayici &oturum);

// The cached reads the cash and bank screen watches, per session, reloaded on FinTazeleme (the
// old value kept while the new one loads) and retried by finYenidenDene. An entry lives while a
// screen watches it, so F5 reloads what is shown. The families without a key are watched under 0.
TARVIX_OTURUM_SAGLAYICISI(KbOzetSaglayici, kbOzetProvider, FinSaglayici<int, KbOzet>);
TARVIX_OTURUM_SAGLAYICISI(KbHesaplarSaglayici, kbHesaplarProvider, FinSaglayici<int, KbHesaplar>);
TARVIX_OTURUM_SAGLAYICISI(KbHareketlerSaglayici, kbHareketlerProvider,
                          FinSaglayici<KbHareketSorgusu, KbHareketListesi>);

} // namespace tarvix
