#include "app/ekranlar/finans/masraf/masraf_belge_alani.h"

#include "app/core/duz_metin.h"
#include "app/kit/dpx_dosya_adi.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/masraf/masraf_yazma.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace tarvix {

using namespace Tema::Palet;

std::variant<MasrafBelgesi, QString> masrafBelgeOku(const QString &yol) {
    const QFileInfo bilgi(yol);
    MasrafBelgesi b{.ad = bilgi.fileName()};
    // The type first: a file of another kind is never opened.
    if (!b.izinli())
        return gorunenAd(b.ad) + QStringLiteral(": JPG, PNG, WEBP ya da PDF olmalı");
    if (bilgi.size() > MasrafBelgesi::kEnBuyuk)
        return gorunenAd(b.ad) + QStringLiteral(": 8 MB üstü");
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return gorunenAd(b.ad) + QStringLiteral(": okunamadı");
    // One byte past the limit is enough to see a file that grew since its size was read.
    b.baytlar = f.read(MasrafBelgesi::kEnBuyuk + 1);
    if (b.baytlar.size() > MasrafBelgesi::kEnBuyuk)
        return gorunenAd(b.ad) + QStringLiteral(": 8 MB üstü");
    return b;
}

MasrafBelgeAlani::MasrafBelgeAlani(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setAcceptDrops(true);
    auto *d = dpxDikeyDuzen(this, 8);
    bolge_ = new QWidget(this);
    bolge_->setObjectName(QStringLiteral("belgeBolgesi"));
    bolge_->setAttribute(Qt::WA_StyledBackground);
    bolge_->setCursor(Qt::PointingHandCursor);
    bolge_->setMinimumHeight(64);
    auto *bd = dpxDikeyDuzen(bolge_, 4, {12, 10, 12, 10});
    simge_ = dpxDuzEtiket(ikon(0xf093), bolge_);
    simge_->setFont(ikonYaziTipi(IkonStili::Dolu, 16));
    simge_->setAlignment(Qt::AlignCenter);
    bd->addWidget(simge_);
    yazi_ = dpxDuzEtiket(QString(), bolge_);
    yazi_->setWordWrap(true);
    yazi_->setAlignment(Qt::AlignCenter);
    yazi_->setFont(dpxYazi(12));
    bd->addWidget(yazi_);
    d->addWidget(bolge_);
    satir_ = new QWidget(this);
    dpxYatayDuzen(satir_);
    satir_->hide();
    d->addWidget(satir_);
    gecis_ = new QVariantAnimation(this);
    gecis_->setDuration(kGecisMs);
    gecis_->setStartValue(0.0);
    gecis_->setEndValue(1.0);
    connect(gecis_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        const qreal t = v.toReal();
        for (size_t i = 0; i < goruntu_.size(); ++i) {
            const QColor &a = baslangic_[i], &b = hedef_[i];
            goruntu_[i] = QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                                           a.greenF() + (b.greenF() - a.greenF()) * t,
                                           a.blueF() + (b.blueF() - a.blueF()) * t);
        }
        renkleriUygula();
    });
    ciz();
}

QString MasrafBelgeAlani::metin() const {
    return yazi_->text();
}

void MasrafBelgeAlani::goster(const std::optional<MasrafBelgesi> &yeni, bool mevcutVar) {
    const bool degisti = yeni != yeni_;
    yeni_ = yeni;
    mevcutVar_ = mevcutVar;
    if (degisti) {
        auto *l = satir_->layout();
        finBosalt(satir_);
        satir_->setVisible(yeni_.has_value());
        if (yeni_) {
            auto *resim = dpxDuzEtiket(QString(), satir_);
            resim->setFixedSize(64, 64);
            resim->setAlignment(Qt::AlignCenter);
            QPixmap p;
            if (yeni_->gorsel() && p.loadFromData(yeni_->baytlar)) {
                resim->setPixmap(p.scaled(64, 64, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                                     .copy(0, 0, 64, 64));
            } else {
                resim->setText(ikon(yeni_->gorsel() ? 0xf03e : 0xf1c1));
                resim->setFont(ikonYaziTipi(IkonStili::Dolu, 22));
                resim->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:8px;")
                                         .arg(Tema::stilRengi(yeni_->gorsel() ? gri100 : kirmizi50),
                                              Tema::stilRengi(yeni_->gorsel() ? gri400 : kirmizi600)));
            }
            l->addWidget(resim);
            auto *yazilar = new QVBoxLayout;
            // The name as every file list draws it: cut in the middle, no direction turned.
            auto *ad = new DpxDosyaAdi(yeni_->ad, satir_);
            QFont adYazisi = ad->font();
            adYazisi.setPixelSize(13);
            adYazisi.setWeight(QFont::DemiBold);
            ad->setFont(adYazisi);
            ad->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::stilRengi(gri900)));
            ad->setObjectName(QStringLiteral("yeniBelgeAdi"));
            yazilar->addWidget(ad);
            yazilar->addWidget(dpxPikselEtiketi(crSayi(double(yeni_->baytlar.size() / 1024), 0) +
                                                    QStringLiteral(" KB · kaydedince yüklenir"),
                                                11, QFont::Normal, gri500, satir_));
            qobject_cast<QHBoxLayout *>(l)->addLayout(yazilar, 1);
            auto *x = new DpxKapatDugmesi({.ipucu = QStringLiteral("Belgeyi çıkar")}, satir_);
            x->setObjectName(QStringLiteral("belgeyiCikar"));
            QPointer<MasrafBelgeAlani> ben(this);
            connect(x, &QAbstractButton::clicked, this, [ben] {
                if (ben && ben->ayar_.cikar)
                    ben->ayar_.cikar();
            });
            l->addWidget(x);
        }
    }
    ciz();
}

void MasrafBelgeAlani::renkleriUygula() {
    bolge_->setStyleSheet(
        QStringLiteral("#belgeBolgesi{background:%1;border:2px dashed %2;border-radius:10px;}")
            .arg(goruntu_[0].name(), goruntu_[1].name()));
    simge_->setStyleSheet(QStringLiteral("color:%1;").arg(goruntu_[2].name()));
}

void MasrafBelgeAlani::ciz() {
    const bool vurgu = surukleniyor_ || yeni_;
    const std::array<QColor, 3> hedef{QColor::fromRgba(surukleniyor_ ? mavi50 : beyaz),
                                      QColor::fromRgba(vurgu ? mavi500 : gri200),
                                      QColor::fromRgba(surukleniyor_ ? mavi600 : gri400)};
    if (!goruntu_[0].isValid()) {
        // The first look is drawn at once.
        goruntu_ = hedef_ = hedef;
        renkleriUygula();
    } else if (hedef != hedef_) {
        // The look eases from where it is now, also when a change comes mid-way.
        baslangic_ = goruntu_;
        hedef_ = hedef;
        gecis_->stop();
        gecis_->start();
    }
    yazi_->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::stilRengi(gri600)));
    yazi_->setText(surukleniyor_
                       ? QStringLiteral("Bırakın")
                       : (mevcutVar_ ? QStringLiteral("Yeni belgeyle değiştirmek için")
                                     : QStringLiteral("Belge eklemek için")) +
                             QStringLiteral(" tıklayın ya da sürükleyip bırakın — JPG, PNG, WEBP, PDF "
                                            "(maks. 8 MB)"));
}

void MasrafBelgeAlani::mousePressEvent(QMouseEvent *olay) {
    QWidget::mousePressEvent(olay);
    if (bolge_->geometry().contains(olay->position().toPoint()) && ayar_.sec) {
        // The dialog opens on the next turn, after this press has been handled.
        QPointer<MasrafBelgeAlani> ben(this);
        QMetaObject::invokeMethod(
            this,
            [ben] {
                if (ben && ben->ayar_.sec)
                    ben->ayar_.sec();
            },
            Qt::QueuedConnection);
    }
}

void MasrafBelgeAlani::dragEnterEvent(QDragEnterEvent *olay) {
    if (!olay->mimeData()->hasUrls())
        return;
    olay->acceptProposedAction();
    surukleniyor_ = true;
    ciz();
}

void MasrafBelgeAlani::dragLeaveEvent(QDragLeaveEvent *olay) {
    QWidget::dragLeaveEvent(olay);
    surukleniyor_ = false;
    ciz();
}

void MasrafBelgeAlani::dropEvent(QDropEvent *olay) {
    surukleniyor_ = false;
    ciz();
    QStringList yollar;
    for (const QUrl &u : olay->mimeData()->urls())
        if (u.isLocalFile())
            yollar << u.toLocalFile();
    olay->acceptProposedAction();
    if (ayar_.ekle)
        ayar_.ekle(yollar);
}

QCoro::Task<bool> masrafBelgeSil(QWidget *baglam, Kapsayici &oturum, MasrafSatiri m) {
    QPointer<QWidget> ekran = baglam;
    QString baslik = QStringLiteral("Belge kaldırılsın mı?");
    QString dugme = QStringLiteral("Kaldır");
    DpxOnayAyari ayar{.metin = QStringLiteral("Masrafa ekli belge silinir; masraf kaydı korunur."),
                      .tehlike = true};
    const bool evet = co_await dpxOnay(baglam, std::move(baslik), std::move(dugme), std::move(ayar));
    if (!evet || !ekran || !ekran->isVisible())
        co_return false;
    // On the flow: a second press after a lost answer goes under the first one's id.
    QPointer<MasrafYazici> yazici = new MasrafYazici(oturum, MasrafYazici::Tur::belgeSil, m.id, ekran);
    Json govde{{"masraf_id", m.id}};
    const MasrafYazici::Sonuc s = co_await yazici->gonder(std::move(govde));
    const QString hata = yazici ? yazici->hataMetni() : QString();
    delete yazici;
    if (s == MasrafYazici::Sonuc::kaydedildi) {
        if (ekran && ekran->isVisible())
            dpxBildirim(ekran, QStringLiteral("Belge kaldırıldı"));
        co_return true;
    }
    if (ekran && ekran->isVisible()) {
        const QString hb = QStringLiteral("Belge kaldırılamadı");
        co_await dpxHata(ekran, hb,
                         hata.isEmpty() ? QStringLiteral("Sonuç belirsiz; liste yenilendi.") : hata);
    }
    co_return false;
}

} // namespace tarvix
