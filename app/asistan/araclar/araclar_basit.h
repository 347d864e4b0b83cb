#pragma once

#include <QString>

#include <optional>

namespace tarvix::araclar {

struct AraclarVeri;

// VAT of an amount at a rate in percent: "dahil" splits a VAT-inclusive amount, anything else
// adds VAT to a net one.
struct KdvSonuc {
    double matrah = 0, kdv = 0, toplam = 0;
};
KdvSonuc kdvHesapla(double tutar, double oranYuzde, const QString &tur);

// The discounted price written back after the list price or the rate changed, and the rate
// written back after the discounted price changed ("0" without a list price).
QString iskontoSonMetni(double liste, double oranYuzde);
QString iskontoOranMetni(double liste, double son);
// The discount as a percentage of the list price, 0 without one.
double iskontoOrani(double liste, double son);

// A conversion of the currency tool: none when either side has no rate of that type.
struct DovizSonuc {
    double tutar = 0;  // in the target currency
    double birKur = 0; // one unit of the source in the target
};
std::optional<DovizSonuc> dovizCevir(const AraclarVeri &veri, double tutar, const QString &kaynak,
                                     const QString &hedef, const QString &tip);

} // namespace tarvix::araclar
