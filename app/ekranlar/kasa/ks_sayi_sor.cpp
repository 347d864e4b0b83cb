#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/ekranlar/kasa/ks_diyalog_parcalari.h"
#include "app/ekranlar/kasa/ks_diyaloglar.h"

#include <algorithm>
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/mesaj_kutusu.h"
#include "app/kit/dpx_sayi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

class SayiKutusu : public MesajKutusu {
public:
    SayiKutusu(const QString &altBaslik, const QString &baslik, const QString &birim, int ondalik,
               const KsSayiAyari &ayar)
        : MesajKutusu(360), birim_(birim), ondalik_(ondalik), ayar_(ayar) {
        setObjectName(QStringLiteral("ks-sayi-kutusu"));
        QVBoxLayout *d = dizi();
        d->addWidget(baslikEtiketi(baslik, Qt::AlignLeft, this));
        if (!altBaslik.isEmpty()) {
            d->addSpacing(4);
            auto *alt = aciklamaEtiketi(altBaslik, Qt::AlignLeft, this);
            alt->setObjectName(QStringLiteral("alt-baslik"));
            d->addWidget(alt);
        }
        d->addSpacing(14);

        DpxGirdi::Ayar g;
        g.sayisal = true;
        g.degisti = [this](const QString &) {
            ksHataGoster(hata_, {});
        };
        g.enter = [this] {
            onayla();
        };
        g.stil = DpxGirdiYazisi{dpxYazi(22, QFont::Bold), QColor::fromRgba(Tema::Palet::gri900)};
        if (!birim.isEmpty()) {
            auto *b = new QLabel(birim);
            b->setObjectName(QStringLiteral("birim"));
            b->setFont(dpxYazi(14, QFont::DemiBold));
            b->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                 .arg(Tema::stilRengi(Tema::Palet::gri500)));
            g.sonEk = b;
        }
        girdi_ = new DpxGirdi(g, this);
        girdi_->setObjectName(QStringLiteral("ks-sayi-girdi"));
        girdi_->alan()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        if (ayar.baslangic) {
            // The edit form: the decimal comma, no grouping, so it reads back as it stands.
            girdi_->setMetin(dpxSayiYaz(ksYuvarla(*ayar.baslangic, ondalik)));
            girdi_->alan()->selectAll();
        }
        d->addWidget(girdi_);
        ilkOdak(girdi_->alan());
        hata_ = ksHataSatiri(this);
        d->addSpacing(6);
        d->addWidget(hata_);
        d->addSpacing(14);

        auto *satir = new QHBoxLayout;
        satir->setSpacing(8);
        satir->addStretch(1);
        auto *vazgec =
            ksKutuDugmesi(QStringLiteral("Vazgeç"), QColor(), this, [this] { dpxDiyalogKapat(this); });
        vazgec->setObjectName(QStringLiteral("vazgec"));
        satir->addWidget(vazgec);
        auto *tamam = ksKutuDugmesi(QStringLiteral("Tamam"), QColor::fromRgba(Tema::Palet::mavi600), this,
                                    [this] { onayla(); });
        tamam->setObjectName(QStringLiteral("tamam"));
        satir->addWidget(tamam);
        d->addLayout(satir);
    }

    // The refusal of a text, or none when it is an answer.
    static QString hataMetni(const std::optional<double> &deger, const QString &birim, int ondalik,
                             const KsSayiAyari &ayar) {
        if (!deger || !std::isfinite(*deger))
            return QStringLiteral("Geçerli bir sayı girin.");
        const double v = *deger;
        if (v < 0 || (v == 0 && !ayar.sifirOlur))
            return QStringLiteral("Değer ") +
                   (ayar.sifirOlur ? QStringLiteral("sıfırdan küçük olamaz")
                                   : QStringLiteral("sıfırdan büyük olmalı")) +
                   QStringLiteral(".");
        if (ayar.enFazla && v > *ayar.enFazla)
            return (QStringLiteral("En fazla ") + ksSayi(*ayar.enFazla, ondalik) + QStringLiteral(" ") +
                    birim)
                .trimmed();
        return {};
    }

private:
    // The kit's reader with the answer's decimals: "1.500" is fifteen hundred, so a weight has a
    // range of its own (below a tonne) unless the caller gives a limit (said by hataMetni), and
    // "1.500" kg is refused with it rather than taken as 1500 kg.
    // A start value above a tonne keeps its own limit, so that it goes unchanged.
    DpxSayiKurali kural() const {
        const bool agirlik = ondalik_ >= 3 && !ayar_.enFazla;
        return ksSayiKurali(ondalik_, birim_,
                            agirlik ? std::optional<double>(std::max(999.999, ayar_.baslangic.value_or(0)))
                                    : std::nullopt);
    }

    void onayla() {
        // A minus is said by hataMetni; any other refusal in the reader's own words.
        DpxSayiKurali eksiyle = kural();
        eksiyle.enAz = -1e12;
        const std::optional<double> eksi = ksSayiOku(girdi_->metin(), eksiyle);
        const std::optional<double> deger = eksi && *eksi < 0 ? eksi : ksSayiOku(girdi_->metin(), kural());
        const QString hata =
            eksi && *eksi < 0
                ? hataMetni(deger, birim_, ondalik_, ayar_)
                : ksSayiHatasi(girdi_->metin(), kural()).value_or(hataMetni(deger, birim_, ondalik_, ayar_));
        if (!hata.isEmpty()) {
            ksHataGoster(hata_, hata);
            return;
        }
        dpxDiyalogKapat(this, ksYuvarla(*deger, ondalik_));
    }

    QString birim_;
    int ondalik_;
    KsSayiAyari ayar_;
    DpxGirdi *girdi_ = nullptr;
    QLabel *hata_ = nullptr;
};

} // namespace

QCoro::Task<std::optional<double>> ksSayiSor(QWidget *baglam, QString altBaslik, QString baslik,
                                             QString birim, int ondalik, KsSayiAyari ayar) {
    const QVariant sonuc =
        co_await dpxDiyalogAc(baglam, new SayiKutusu(altBaslik, baslik, birim, ondalik, ayar));
    if (sonuc.typeId() != QMetaType::Double)
        co_return std::nullopt;
    co_return sonuc.toDouble();
}

} // namespace tarvix
