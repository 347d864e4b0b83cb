#pragma once

#include "app/ekranlar/muhasebe/muhasebe_veri.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_tasiyici.h"
#include "app/tarvix_shared/core/api/http_istek.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class Kapsayici;

// A new request id of an accounting write: "mh-", the time in base 36, "-" and 12 random
// base-36 characters. The caller keeps one per content of its dialog or row action
// (YazmaKimligi with this generator) and drops it only on a definite answer.
QString mhIstekKimligi();

struct MhYukleme {
    QString aciklama;
    QString baslik;
    std::optional<int> donemAy;
    std::optional<int> donemYil;
    QString dosyaAdi;
    QString dosyaYolu;
    QDate sonOdeme;
    QString tur;
    std::optional<double> tutar;
};

struct MhOdeme {
    QString belgeNo;
    std::optional<qint64> hesapId;
    QDate odemeTarihi;
    double tutar = 0;
};

// The accounting module's server client (per session, muhasebeIstemciProvider), a thin layer
// over the report and accounting carrier. Every POST carries its request id in
// "X-Istek-Kimligi" (the caller's, or a new one when it gives none); nothing is repeated here
// (the cached reads retry). Failures are RpHata.
class MuhasebeIstemci {
public:
    static constexpr bool kOturumaAit = true;
    static constexpr std::chrono::milliseconds kYuklemeSuresi{120000};

    explicit MuhasebeIstemci(Kapsayici &oturum);
    explicit MuhasebeIstemci(RpTasiyici tasiyici);

    QCoro::Task<MhBeyannameListesi> beyannameler(bool cop) const;
    // Reads the file first: one that cannot be read fails before anything is sent.
    QCoro::Task<QString> yukle(MhYukleme yukleme, QString kimlik) const;
    QCoro::Task<MhIslemSonucu> guncelle(qint64 id, Json govde, QString kimlik) const;
    QCoro::Task<MhIslemSonucu> odendi(qint64 id, MhOdeme odeme, QString kimlik) const;
    QCoro::Task<MhIslemSonucu> odenmedi(qint64 id, QString kimlik) const;
    QCoro::Task<QString> copeTasi(qint64 id, QString kimlik) const;
    QCoro::Task<QString> geriYukle(qint64 id, QString kimlik) const;
    QCoro::Task<RpIndirme> dosyaIndir(qint64 id) const;
    QCoro::Task<QList<MhHesap>> odemeHesaplari() const;
    QCoro::Task<MhVergiDevirListesi> vergiDevirleri() const;
    // id none: a new record.
    QCoro::Task<MhIslemSonucu> vergiDevirKaydet(Json govde, std::optional<qint64> id, QString kimlik) const;
    QCoro::Task<MhIslemSonucu> vergiDevirAktifle(qint64 id, QString kimlik) const;
    QCoro::Task<MhIslemSonucu> vergiDevirPasifle(qint64 id, QString kimlik) const;

    // The upload's fields in the server's order, the file last.
    static HttpCokParca yuklemeFormu(const MhYukleme &yukleme, QByteArray dosya);
    static Json odemeGovdesi(const MhOdeme &odeme);
    // The envelope's message, or the default.
    static QString mesaj(const Json &zarf, const QString &varsayilan);

private:
    RpTasiyici tasiyici_;
};

MuhasebeIstemci &muhasebeIstemciProvider(Kapsayici &oturum);

} // namespace tarvix
