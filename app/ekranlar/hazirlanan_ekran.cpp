#include "app/ekranlar/hazirlanan_ekran.h"

#include "app/ekranlar/yer_tutucu_karti.h"

#include <algorithm>

namespace tarvix {

HazirlananEkran::HazirlananEkran(Kapsayici &kapsayici, QString rota, QString ekranTuru, QString modul,
                                 EkranArgumanlari argumanlar, QWidget *ust)
    : QWidget(ust), rota_(std::move(rota)), ekranTuru_(std::move(ekranTuru)), modul_(std::move(modul)),
      argumanlar_(std::move(argumanlar)), kart_(new YerTutucuKarti(kapsayici, rota_, this)) {
    yerTutucuKartiniOrtala(this, kart_);
}

std::optional<QString> HazirlananEkran::arguman(const QString &ad) const {
    for (const EkranArgumani &a : argumanlar_)
        if (a.ad == ad)
            return a.deger;
    return std::nullopt;
}

EkranKurucu hazirlanan(const RotaParcalari &rota, QString ekranTuru, QString modul,
                       EkranArgumanlari argumanlar) {
    return {[rota = rota.metin, ekranTuru = std::move(ekranTuru), modul = std::move(modul),
             argumanlar = std::move(argumanlar)](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
                return new HazirlananEkran(kapsayici, rota, ekranTuru, modul, argumanlar, ust);
            },
            true};
}

EkranArgumani arguman(QString ad, QString deger) {
    return {std::move(ad), std::move(deger)};
}

EkranArgumani arguman(QString ad, qint64 deger) {
    return {std::move(ad), QString::number(deger)};
}

EkranArgumani arguman(QString ad, int deger) {
    return {std::move(ad), QString::number(deger)};
}

EkranArgumani arguman(QString ad, bool deger) {
    return {std::move(ad), deger ? QStringLiteral("true") : QStringLiteral("false")};
}

EkranArgumanlari sorguArgumanlari(const RotaParcalari &rota) {
    QStringList adlar = rota.sorgu.keys();
    std::sort(adlar.begin(), adlar.end());
    EkranArgumanlari sonuc;
    for (const QString &ad : adlar)
        sonuc.append({ad, rota.sorgu.value(ad)});
    return sonuc;
}

} // namespace tarvix
