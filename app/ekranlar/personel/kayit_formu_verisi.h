#pragma once

// The record form's input for any record type: which inputs the type's flags ask for, how a
// record fills them, their checks and the body that goes. No widget here, so a table of types and
// inputs can test it.

#include "app/ekranlar/personel/personel_form_verisi.h"
#include "app/ekranlar/personel/personel_kayit.h"
#include "app/ekranlar/personel/personel_veri.h"
#include "app/kit/dpx_sayi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

namespace tarvix {

// A record's amount in ₺ (from 0, two decimals) and its score (0 to 100).
DpxSayiKurali kayitTutarKurali();
DpxSayiKurali kayitPuanKurali();

struct KayitFormuVerisi {
    KayitTuru tur;
    // The record edited; none for a new one.
    std::optional<qint64> id;
    bool tutarGizli = false;
    QString baslik, tutar, puan, notlar;
    std::optional<qint64> personelId;
    QString personelAd;
    QString izinTuru;
    QString durum;
    std::optional<QDate> bas, bit;
    std::optional<QTime> basSaat, bitSaat;

    // The inputs of a record (or of a new one starting on those days).
    static KayitFormuVerisi doldur(const KayitTuru &tur, const PersonelSecenekleri &secenekler,
                                   const std::optional<KayitSatiri> &mevcut, std::optional<QDate> bas,
                                   std::optional<QDate> bit);

    bool duzenleme() const { return id.has_value(); }
    bool saatli() const { return tur.anahtar == u"work"; }
    bool bitisVar() const { return tur.tarihli && !tur.puanli; }
    bool tutarGoster() const { return tur.tutarli && !tutarGizli; }
    // The status choice shows for a new record of a type with more than one starting status.
    bool durumSecimi() const { return !duzenleme() && tur.yeniKayitDurumlari().size() > 1; }

    // A day and a clock time as the instant sent: the time itself for overtime (00:00 without
    // one), else the day's first or last second.
    std::optional<QDateTime> birlestir(const std::optional<QDate> &gun, const std::optional<QTime> &saat,
                                       bool gunSonu) const;
    std::optional<QDateTime> basAni() const;
    // On the start day when no end day is set.
    std::optional<QDateTime> bitAni() const;
    // A start date moved past the end brings the end along.
    void basAyarla(std::optional<QDate> gun);
    // The working days from the start to the end (or the start) for a leave type with a start.
    std::optional<int> isGunu() const;
    QString isGunuIpucu() const;

    PrAlanHatalari dogrula() const;
    Json govde() const;
    // After a new record was saved: the texts go, the person, kind, status, dates and times stay.
    void sonrakiIcinBosalt();
};

} // namespace tarvix
