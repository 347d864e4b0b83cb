#include "app/ekranlar/kasa/ks_okuyucu_suzgeci.h"

namespace tarvix {

int ksTamHane(const QString &metin) {
    const qsizetype virgul = metin.indexOf(QLatin1Char(','));
    const QStringView tam = virgul < 0 ? QStringView(metin) : QStringView(metin).left(virgul);
    int n = 0;
    for (const QChar c : tam) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++n;
    }
    return n;
}

KsOkuyucuSuzgeci::KsOkuyucuSuzgeci(int sinir, std::function<void()> uyar, Ayar ayar)
    : sinir_(sinir), uyar_(std::move(uyar)), azamiUzunluk_(ayar.azamiUzunluk),
      saat_(ayar.saat ? std::move(ayar.saat) : ksGercekSaat()) {}

QString KsOkuyucuSuzgeci::duzenle(const QString &eski, const QString &yeni) {
    const qint64 simdi = saat_();
    const qint64 aralik = simdi - sonDuzenleme_;
    sonDuzenleme_ = simdi;
    if (yeni.size() <= eski.size()) {
        dizi_ = 0;
        return yeni;
    }
    if (simdi < susmaBitisi_) {
        susmaBitisi_ = simdi + kSusma;
        return {};
    }
    dizi_ = aralik < kHizliAralik ? dizi_ + 1 : 0;
    if (dizi_ < 3 && ksTamHane(yeni) <= sinir_ && yeni.size() <= azamiUzunluk_)
        return yeni;
    dizi_ = 0;
    susmaBitisi_ = simdi + kSusma;
    if (uyar_)
        uyar_();
    return {};
}

bool KsOkuyucuSuzgeci::bastiriyor() const {
    return saat_() < susmaBitisi_;
}

} // namespace tarvix
