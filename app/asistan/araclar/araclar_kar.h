#pragma once

#include <QString>

#include <optional>

namespace tarvix::araclar {

// One unit sold on a marketplace, in TRY: what stays after cost, commission, shipping, other
// expense, the VAT offset and the e-commerce withholding, and the prices at which nothing or the
// wanted margin stays.
struct KarSonuc {
    double satis = 0, maliyet = 0, komisyon = 0, kargo = 0, ekMasraf = 0;
    double araKar = 0;
    double satisKdv = 0, alisKdv = 0, komisyonKdv = 0, kargoKdv = 0, ekMasrafKdv = 0;
    double kdvFarki = 0; // to pay (> 0) or to carry over (< 0)
    double stopaj = 0, stopajOrani = 0;
    double netKar = 0, marj = 0, netSatis = 0, netMaliyet = 0;
    std::optional<double> minFiyat;   // the sale price at which the net profit is zero
    std::optional<double> hedefFiyat; // the sale price that gives hedefMarj
};

// Rates in percent. komisyonTabani: "net" (commission on the VAT-exclusive price), "kdv_haric"
// (its rate quoted without VAT, the VAT added on top), anything else "dahil". For every sale price
// the net profit is c × S − B; minFiyat and hedefFiyat solve that line.
KarSonuc karHesapla(double satis, double maliyet, double urunKdv, double komisyon, double kargo,
                    double ekMasraf, double giderKdv, double stopaj, const QString &komisyonTabani,
                    std::optional<double> hedefMarj = std::nullopt);

} // namespace tarvix::araclar
