/*
 * Plain value types for the parsed summary and credit answers, each with a json function that
 * builds it and a memberwise comparison. FatOzet holds lists of the other two invoice structs, so
 * comparing two summaries also compares their items in order.
 */
#pragma once

// The module home's summary (GET "/faturalar/ozet") and the integrator's credit balance (GET
// "/faturalar/kontor").

#include "app/ekranlar/fatura/fat_veri.h"

namespace tarvix {

struct FatKisaFatura {
    qint64 id = 0;
    QString faturaNo{}, karsiTaraf{}, tarih{}, paraBirimi{};
    double tutar = 0;
    FatDurumu durum{};
    static FatKisaFatura json(const Json &v);
    bool operator==(const FatKisaFatura &) const = default;
};

struct FatAylik {
    QString ay{};
    // FatAylik::json fills this struct by position, so the order of the members is part of its
    // contract.
    qint64 gelen = 0, giden = 0;
    FatParaHaritasi<double> gelenTutar{}, gidenTutar{};
    static FatAylik json(const Json &v);
    bool operator==(const FatAylik &) const = default;
};

struct FatOzet {
    qint64 gelenToplam = 0, gidenToplam = 0, gelenBuAy = 0, gidenBuAy = 0;
    bool paraVar = false; // false marks an older server
    FatParaHaritasi<double> gelenAy{}, gidenAy{};
    qint64 bekleyenAdet = 0;
    FatParaHaritasi<double> bekleyenTutar{};
    QList<FatAylik> aylik{};
    QList<FatKisaFatura> sonBekleyenGelen{}, sonGiden{};
    FatIzinler izinler{};
    static FatOzet json(const Json &v);
    // A new member joins the comparison by itself, but its type must have an == of its own or this
    // operator is deleted.
    bool operator==(const FatOzet &) const = default;
};

struct FatKontor {
    // Empty means no figure was read, which differs from a balance of 0.
    std::optional<double> kalan{}, kullanilan{}, toplam{};
    QString sonKullanma{}, etiket{}, guncelleme{};
    bool onbellek = false;
    qint64 tazeleBekleSn = 0;
    static FatKontor json(const Json &v);
    bool operator==(const FatKontor &) const = default;
};

} // namespace tarvix
