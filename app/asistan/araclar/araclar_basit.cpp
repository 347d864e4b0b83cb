/*
 * Plain arithmetic for three small calculators: VAT, discount and currency. Values come in as
 * doubles and nothing is rounded here except in the two text functions, which go through
 * aracAlanMetni.
 */
#include "app/asistan/araclar/araclar_basit.h"

#include "app/asistan/araclar/araclar_hesap.h"
#include "app/asistan/araclar/araclar_veri.h"

namespace tarvix::araclar {

KdvSonuc kdvHesapla(double tutar, double oranYuzde, const QString &tur) {
    const double t = tutar, o = oranYuzde / 100;
    KdvSonuc s;
    if (tur == QLatin1String("dahil")) {
        // 120 at 20 % gives matrah 100 and kdv 20; taking kdv as the remainder keeps the two parts
        // adding up to the total.
        s.matrah = t / (1 + o);
        s.kdv = t - s.matrah;
        s.toplam = t;
    } else {
        s.kdv = o * t;
        s.matrah = t;
        s.toplam = t + o * t;
    }
    return s;
}

QString iskontoSonMetni(double liste, double oranYuzde) {
    return aracAlanMetni(liste * (1 - oranYuzde / 100));
}

QString iskontoOranMetni(double liste, double son) {
    return liste > 0 ? aracAlanMetni((liste - son) / liste * 100) : QStringLiteral("0");
}

double iskontoOrani(double liste, double son) {
    return liste > 0 ? (liste - son) / liste * 100 : 0;
}

std::optional<DovizSonuc> dovizCevir(const AraclarVeri &veri, double tutar, const QString &kaynak,
                                     const QString &hedef, const QString &tip) {
    const std::optional<double> a = veri.tlKuru(kaynak, tip), b = veri.tlKuru(hedef, tip);
    if (!a || !b)
        return std::nullopt;
    // Both rates are in TL, so the amount crosses over TL: 100 at 40 into 50 gives 80, with birKur
    // 0.8.
    return DovizSonuc{tutar * *a / *b, *a / *b};
}

} // namespace tarvix::araclar
