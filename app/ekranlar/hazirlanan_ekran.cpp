#include "app/ekranlar/hazirlanan_ekran.h"

#include "app/core/tema.h"
#include "app/ekranlar/yer_tutucu_dugmeleri.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

HazirlananEkran::HazirlananEkran(Kapsayici &kapsayici, QString rota, QString ekranTuru, QString modul,
                                 EkranArgumanlari argumanlar, QWidget *ust)
    : QWidget(ust), rota_(std::move(rota)), ekranTuru_(std::move(ekranTuru)), modul_(std::move(modul)),
      argumanlar_(std::move(argumanlar)) {
    auto *dis = new QVBoxLayout(this);
    dis->addStretch();

    auto *kart = new QFrame(this);
    kart->setObjectName(QStringLiteral("hazirlananKart"));
    kart->setFixedWidth(520);
    kart->setStyleSheet(QStringLiteral("#hazirlananKart { background: white; border: 1px solid #E5E7EB; "
                                       "border-radius: 14px; }"));
    auto *icerik = new QVBoxLayout(kart);
    icerik->setContentsMargins(28, 24, 28, 24);
    icerik->setSpacing(8);

    auto *baslik = new QLabel(modul_, kart);
    baslik->setObjectName(QStringLiteral("modulBasligi"));
    QFont kalin = baslik->font();
    kalin.setPixelSize(18);
    kalin.setBold(true);
    baslik->setFont(kalin);
    baslik->setAlignment(Qt::AlignCenter);
    icerik->addWidget(baslik);

    auto *tur = new QLabel(ekranTuru_, kart);
    tur->setObjectName(QStringLiteral("ekranTuru"));
    tur->setAlignment(Qt::AlignCenter);
    tur->setStyleSheet(QStringLiteral("color: #64748B;"));
    icerik->addWidget(tur);

    auto *aciklama = new QLabel(QStringLiteral("Bu ekran masaüstü uygulamasına taşınıyor. O zamana kadar "
                                               "web panelinden kullanabilirsiniz."),
                                kart);
    aciklama->setWordWrap(true);
    aciklama->setAlignment(Qt::AlignCenter);
    icerik->addWidget(aciklama);

    if (!argumanlar_.isEmpty()) {
        auto *tablo = new QGridLayout;
        tablo->setHorizontalSpacing(12);
        int satir = 0;
        for (const EkranArgumani &a : argumanlar_) {
            auto *ad = new QLabel(a.ad, kart);
            ad->setStyleSheet(QStringLiteral("color: #64748B;"));
            auto *deger = new QLabel(a.deger.isEmpty() ? QStringLiteral("—") : a.deger, kart);
            deger->setTextFormat(Qt::PlainText);
            deger->setTextInteractionFlags(Qt::TextSelectableByMouse);
            tablo->addWidget(ad, satir, 0, Qt::AlignRight | Qt::AlignTop);
            tablo->addWidget(deger, satir, 1, Qt::AlignLeft | Qt::AlignTop);
            ++satir;
        }
        icerik->addSpacing(6);
        icerik->addLayout(tablo);
    }
    icerik->addSpacing(10);
    icerik->addWidget(yerTutucuDugmeleri(kapsayici, rota_, kart));

    dis->addWidget(kart, 0, Qt::AlignHCenter);
    dis->addStretch();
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
