#pragma once

#include "app/ekranlar/finans/fin_saglayici.h"
#include "app/ekranlar/finans/finans_istemci.h"
#include "app/ekranlar/finans/masraf/masraf_sorgusu.h"
#include "app/ekranlar/finans/masraf/masraf_tekrar_veri.h"
#include "app/ekranlar/finans/masraf/masraf_veri.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <optional>
#include <utility>

namespace tarvix {

class Kapsayici;

// The expenses client (per session, masrafIstemciProvider): "/finans/masraflar", its categories
// "/finans/masraf-kalemleri" and its recurring templates "/finans/masraf-tekrarlar". Every write
// carries its request id in "X-Istek-Kimligi" (kimlik); a new expense also carries the form's
// "istek_anahtari" in its body (MasrafTaslagi). It repeats nothing.
class MasrafIstemci : public FinIstemci {
public:
    static constexpr bool kOturumaAit = true;

    using FinIstemci::FinIstemci;

    QCoro::Task<MasrafListesi> liste(MasrafSorgusu sorgu) const;
    QCoro::Task<MasrafSatiri> getirMasraf(qint64 id) const;
    QCoro::Task<MasrafFormSecenekleri> formSecenekleri() const;
    QCoro::Task<MasrafKuru> kur(QString kod, QString tarih) const;
    // id below 1: a new expense. With a document a multipart upload (file part "belge", 120 s),
    // else the body as JSON.
    QCoro::Task<MasrafSonucu> kaydet(qint64 id, MasrafTaslagi taslak, std::optional<MasrafBelgesi> belge,
                                     QString kimlik) const;
    // The same over a body already made (a pending write taken up again sends the stored one).
    QCoro::Task<MasrafSonucu> kaydetGovde(qint64 id, Json govde, std::optional<MasrafBelgesi> belge,
                                          QString kimlik) const;
    QCoro::Task<MasrafSonucu> sil(qint64 id, QString kimlik) const;
    // "odeme_yontemi" only when given.
    QCoro::Task<MasrafSonucu> odendi(qint64 id, qint64 hesapId, QString odemeTarihi, QString yontem,
                                     QString kimlik) const;
    QCoro::Task<MasrafSonucu> odenmedi(qint64 id, QString kimlik) const;
    QCoro::Task<FinDosya> belge(qint64 id) const;
    QCoro::Task<MasrafSonucu> belgeSil(qint64 id, QString kimlik) const;
    QCoro::Task<FinDosya> disaAktar(MasrafSorgusu sorgu) const;

    QCoro::Task<QList<MasrafKalemi>> kalemler() const;
    // A reply without an id gives the category made on the spot (id 0, active, unused).
    QCoro::Task<MasrafKalemi> kalemEkle(QString ad, QString kimlik) const;
    QCoro::Task<> kalemGuncelle(qint64 id, QString ad, QString kimlik) const;
    // The server's message, may be empty.
    QCoro::Task<QString> kalemSil(qint64 id, QString kimlik) const;

    QCoro::Task<MasrafTekrarListesi> tekrarlar() const;
    QCoro::Task<MasrafSonucu> tekrarKaydet(MasrafTekrarTaslagi taslak, QString kimlik) const;
    QCoro::Task<MasrafSonucu> tekrarKaydetGovde(Json govde, QString kimlik) const;
    QCoro::Task<MasrafSonucu> tekrarDuzenle(qint64 id, QString ad, QString bitis, double tutar,
                                            QString kimlik) const;
    // "aktif" 1 to resume, 0 to pause.
    QCoro::Task<MasrafSonucu> tekrarDurum(qint64 id, bool aktif, QString kimlik) const;
    QCoro::Task<MasrafSonucu> tekrarSil(qint64 id, QString kimlik) const;

    // The multipart form of a body: one text part per key in order, then the file under "belge".
    static HttpCokParca cokParcaGovde(const Json &govde, const MasrafBelgesi &belge);

private:
    // A JSON write whose answer is an expense write's result.
    QCoro::Task<MasrafSonucu> yazmaSonucu(QString yol, Json govde, QString kimlik) const;
};

MasrafIstemci &masrafIstemciProvider(Kapsayici &oturum);

// The exchange rate's retry rule: up to 10 more tries, 200 ms doubling to 6.4 s at most; never
// for a programming fault.
std::optional<std::chrono::milliseconds> masrafKurTekrari(int deneme, std::exception_ptr hata);

// The cached reads of the expense screens and windows, per session, reloaded on FinTazeleme
// (the old value kept while the new one loads) and retried by finYenidenDene; the options,
// categories and templates are watched under 0. The rate follows no refresh and retries by
// masrafKurTekrari.
TARVIX_OTURUM_SAGLAYICISI(MasrafListeSaglayici, masrafListeProvider,
                          FinSaglayici<MasrafSorgusu, MasrafListesi>);
TARVIX_OTURUM_SAGLAYICISI(MasrafSecenekSaglayici, masrafSecenekProvider,
                          FinSaglayici<int, MasrafFormSecenekleri>);
TARVIX_OTURUM_SAGLAYICISI(MasrafKalemSaglayici, masrafKalemProvider, FinSaglayici<int, QList<MasrafKalemi>>);
TARVIX_OTURUM_SAGLAYICISI(MasrafTekrarSaglayici, masrafTekrarProvider,
                          FinSaglayici<int, MasrafTekrarListesi>);
// Keyed by (currency code, day text).
TARVIX_OTURUM_SAGLAYICISI(MasrafKurSaglayici, masrafKurProvider,
                          SaglayiciAilesi<std::pair<QString, QString>, MasrafKuru>);

} // namespace tarvix
