#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/ekranlar/kasa/ks_diyalog_parcalari.h"
#include "app/ekranlar/kasa/ks_diyaloglar.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/mesaj_kutusu.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

// "İndirimi kaldır": red text without a frame, apart from the dialog's answers.
class KaldirDugmesi : public QAbstractButton {
public:
    explicit KaldirDugmesi(QWidget *ust) : QAbstractButton(ust) {
        setText(QStringLiteral("İndirimi kaldır"));
        setFont(dpxYazi(13.5, QFont::DemiBold));
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }
    QSize sizeHint() const override {
        const QFontMetrics fm(font());
        return QSize(fm.horizontalAdvance(text()) + 20, fm.height() + 20);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        if (underMouse() || hasFocus()) {
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(QColor::fromRgba(Tema::Palet::kirmizi50));
            ressam.drawRoundedRect(QRectF(rect()), Tema::koseYaricapi, Tema::koseYaricapi);
        }
        ressam.setPen(QColor::fromRgba(Tema::Palet::kirmizi600));
        ressam.drawText(rect(), Qt::AlignCenter, text());
    }
};

class IndirimKutusu : public MesajKutusu {
public:
    IndirimKutusu(double araToplam, double mevcut) : MesajKutusu(380), araToplam_(araToplam) {
        setObjectName(QStringLiteral("ks-indirim-kutusu"));
        QVBoxLayout *d = dizi();
        d->addWidget(baslikEtiketi(QStringLiteral("Sepet indirimi"), Qt::AlignLeft, this));
        d->addSpacing(4);
        d->addWidget(aciklamaEtiketi(QStringLiteral("İndirim sınırını ve kesin tutarı sunucu denetler."),
                                     Qt::AlignLeft, this));
        d->addSpacing(14);
        kip_ = new DpxMiniSecim<bool>(
            false,
            {DpxSecenek<bool>{false, QStringLiteral("Tutar (₺)")},
             DpxSecenek<bool>{true, QStringLiteral("Yüzde (%)")}},
            [this](const bool &yuzde) { kipAyarla(yuzde); }, this);
        kip_->setObjectName(QStringLiteral("kasa-indirim-kip"));
        d->addWidget(kip_, 0, Qt::AlignLeft);
        d->addSpacing(10);

        DpxGirdi::Ayar g;
        g.sayisal = true;
        g.degisti = [this](const QString &) {
            ksHataGoster(hata_, {});
            yaklasikGuncelle();
        };
        g.enter = [this] {
            uygula();
        };
        g.stil = DpxGirdiYazisi{dpxYazi(20, QFont::Bold), QColor::fromRgba(Tema::Palet::gri900)};
        ek_ = new QLabel(QStringLiteral("₺"));
        ek_->setObjectName(QStringLiteral("ek"));
        ek_->setFont(dpxYazi(14, QFont::DemiBold));
        ek_->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(Tema::Palet::gri500)));
        g.sonEk = ek_;
        girdi_ = new DpxGirdi(g, this);
        girdi_->setObjectName(QStringLiteral("kasa-indirim-girdi"));
        if (mevcut > 0) {
            girdi_->setMetin(ksSayi(mevcut, 2));
            girdi_->alan()->selectAll();
        }
        d->addWidget(girdi_);
        // The reader's line: what the text reads as under the mode's rule, or why it is refused.
        satir_ = new DpxSayiSatiri(girdi_->alan(), kural(), this);
        satir_->setObjectName(QStringLiteral("kasa-indirim-satiri"));
        satir_->onEkAyarla(QStringLiteral("Okunan: "));
        d->addWidget(satir_);
        acilisMetni_ = girdi_->metin();
        ilkOdak(girdi_->alan());

        yaklasik_ = new QLabel(this);
        yaklasik_->setObjectName(QStringLiteral("kasa-indirim-yaklasik"));
        yaklasik_->setTextFormat(Qt::PlainText);
        yaklasik_->setFont(dpxYazi(12.5));
        yaklasik_->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(Tema::Palet::gri500)));
        yaklasik_->hide();
        d->addSpacing(6);
        d->addWidget(yaklasik_);
        hata_ = ksHataSatiri(this);
        d->addWidget(hata_);
        d->addSpacing(14);

        auto *satir = new QHBoxLayout;
        satir->setSpacing(8);
        if (mevcut > 0) {
            auto *kaldir = new KaldirDugmesi(this);
            kaldir->setObjectName(QStringLiteral("kaldir"));
            connect(kaldir, &QAbstractButton::clicked, this, [this] { dpxDiyalogKapat(this, 0.0); });
            satir->addWidget(kaldir);
        }
        satir->addStretch(1);
        // As Esc: a typed discount is asked about first.
        auto *vazgec =
            ksKutuDugmesi(QStringLiteral("Vazgeç"), QColor(), this, [this] { formKutusuKapatIste(this); });
        vazgec->setObjectName(QStringLiteral("vazgec"));
        satir->addWidget(vazgec);
        auto *uygula = ksKutuDugmesi(QStringLiteral("Uygula"), QColor::fromRgba(Tema::Palet::mavi600), this,
                                     [this] { this->uygula(); });
        uygula->setObjectName(QStringLiteral("uygula"));
        satir->addWidget(uygula);
        d->addLayout(satir);
    }

    // A discount typed or changed since the box opened.
    bool kirli() const { return girdi_->metin() != acilisMetni_; }

    void uygula() {
        const std::optional<double> t = tutar();
        if (!t || *t < 0) {
            // A discount above 100 % and a text that does not read: the reader says which.
            ksHataGoster(
                hata_,
                ksSayiHatasi(girdi_->metin(), kural()).value_or(QStringLiteral("Geçerli bir değer girin.")));
            return;
        }
        if (*t > araToplam_) {
            ksHataGoster(hata_, QStringLiteral("İndirim ara toplamdan (") + ksPara(araToplam_) +
                                    QStringLiteral(") büyük olamaz."));
            return;
        }
        dpxDiyalogKapat(this, *t);
    }

private:
    DpxSayiKurali kural() const {
        return yuzde_ ? ksSayiKurali(2, QStringLiteral("%"), 100) : ksSayiKurali();
    }

    // The amount the text stands for; none when it does not read. Empty means 0.
    std::optional<double> tutar() const {
        const QString metin = girdi_->metin().trimmed();
        if (metin.isEmpty())
            return 0.0;
        const std::optional<double> deger = ksSayiOku(metin, kural());
        if (!deger)
            return std::nullopt;
        const double t = yuzde_ ? araToplam_ * *deger / 100 : *deger;
        return ksYuvarla(t, 2);
    }

    void kipAyarla(bool yuzde) {
        yuzde_ = yuzde;
        ek_->setText(yuzde ? QStringLiteral("%") : QStringLiteral("₺"));
        satir_->kuralAyarla(kural());
        ksHataGoster(hata_, {});
        yaklasikGuncelle();
    }

    void yaklasikGuncelle() {
        const std::optional<double> t = tutar();
        const bool goster = yuzde_ && t && *t > 0;
        yaklasik_->setText(goster ? QStringLiteral("≈ ") + ksPara(*t) : QString());
        yaklasik_->setVisible(goster);
    }

    double araToplam_;
    bool yuzde_ = false;
    DpxMiniSecim<bool> *kip_ = nullptr;
    DpxGirdi *girdi_ = nullptr;
    DpxSayiSatiri *satir_ = nullptr;
    QString acilisMetni_;
    QLabel *ek_ = nullptr;
    QLabel *yaklasik_ = nullptr;
    QLabel *hata_ = nullptr;
};

} // namespace

QCoro::Task<std::optional<double>> ksIndirimSor(QWidget *baglam, double araToplam, double mevcut) {
    // The till's own box keeps its look; it opens as an editor: Esc and "Vazgeç" ask about a typed
    // discount, Ctrl+S applies it.
    auto *kutu = new IndirimKutusu(araToplam, mevcut);
    const QPointer<IndirimKutusu> k(kutu);
    FormKutusuAyari ayar{.kirli = [k] { return k && k->kirli(); },
                         .kaydet =
                             [k] {
                                 if (k)
                                     k->uygula();
                             }};
    const QVariant sonuc = co_await formKutusuAc(baglam, kutu, std::move(ayar));
    if (sonuc.typeId() != QMetaType::Double)
        co_return std::nullopt;
    co_return sonuc.toDouble();
}

} // namespace tarvix
