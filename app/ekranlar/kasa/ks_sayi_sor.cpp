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
#include "app/kit/dpx_sayi_satiri.h"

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
        // The reader's line: what the text reads as, the readings of an ambiguous one to choose
        // ("12.50" kg), or why it is refused, quoting it ("-" included: the field keeps it).
        satir_ = new DpxSayiSatiri(girdi_->alan(), kural(), this);
        satir_->setObjectName(QStringLiteral("ks-sayi-satiri"));
        satir_->onEkAyarla(QStringLiteral("Okunan: "));
        d->addWidget(satir_);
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
    // "1.500" kg is refused with it rather than taken as 1500 kg. A weight's "12.50" is asked, as
    // in every other number field: 12,5 kg is the reading that fits.
    // A start value above a tonne keeps its own limit, so that it goes unchanged.
    DpxSayiKurali kural() const {
        const bool agirlik = ondalik_ >= 3 && !ayar_.enFazla;
        DpxSayiKurali k = ksSayiKurali(
            ondalik_, birim_,
            agirlik ? std::optional<double>(std::max(999.999, ayar_.baslangic.value_or(0))) : std::nullopt);
        if (ondalik_ >= 3)
            k.nokta = DpxNokta::sor;
        return k;
    }

    void onayla() {
        // A text the reader refuses or asks about is said on the line under the field already;
        // the box's own message is for what the question adds (zero, the limit, nothing typed).
        const DpxSayiOkumasi okuma = satir_->okuma();
        if (okuma.durum == DpxSayiOkumasi::Durum::hatali || okuma.durum == DpxSayiOkumasi::Durum::belirsiz) {
            ksHataGoster(hata_, {});
            girdi_->alan()->setFocus();
            return;
        }
        const std::optional<double> deger = okuma.sayi();
        if (const QString hata = hataMetni(deger, birim_, ondalik_, ayar_); !hata.isEmpty()) {
            ksHataGoster(hata_, hata);
            return;
        }
        dpxDiyalogKapat(this, ksYuvarla(*deger, ondalik_));
    }

    QString birim_;
    int ondalik_;
    KsSayiAyari ayar_;
    DpxGirdi *girdi_ = nullptr;
    DpxSayiSatiri *satir_ = nullptr;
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
