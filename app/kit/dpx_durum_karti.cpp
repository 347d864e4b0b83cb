#include "dpx_durum_karti.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/dpx_yuvarlak_kutu.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kYenile{0xF2F9, IkonStili::Dolu}; // rotate-right

using RenkKaynagi = std::function<DpxDurumKarti::Renkler(const QWidget *)>;

DpxDurumKarti::Renkler renklerOf(const RenkKaynagi &kaynak, const QWidget *w) {
    if (kaynak)
        return kaynak(w);
    return {Tema::yuzey, Tema::Palet::gri200, Tema::Palet::gri900, Tema::Palet::gri600};
}

// The circle with the icon, tinted in the tone.
class Rozet : public QWidget {
public:
    Rozet(Ikon simge, QRgb renk, int cap, QWidget *ust)
        : QWidget(ust), simge_(simge), renk_(renk), boyut_(cap * 26.0 / 64) {
        setObjectName(QStringLiteral("dpx-durum-simgesi"));
        setFixedSize(cap, cap);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        QColor dolgu = QColor::fromRgba(renk_);
        dolgu.setAlphaF(0.10);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(dolgu);
        ressam.drawEllipse(QRectF(rect()));
        ikonCiz(ressam, QRectF(rect()), simge_, boyut_, QColor::fromRgba(renk_));
    }

private:
    Ikon simge_;
    QRgb renk_;
    qreal boyut_;
};

// The centred card, in the surface and border colours of the moment.
class OrtaKart : public QWidget {
public:
    OrtaKart(RenkKaynagi renkler, QWidget *ust) : QWidget(ust), renkler_(std::move(renkler)) {}

protected:
    void paintEvent(QPaintEvent *) override {
        const DpxDurumKarti::Renkler r = renklerOf(renkler_, this);
        QPainter ressam(this);
        dpxYuvarlakKutuDuzCiz(ressam, QRectF(rect()), 16, QColor::fromRgba(r.kenar),
                              QColor::fromRgba(r.yuzey));
    }

private:
    RenkKaynagi renkler_;
};

// A label of the centred card: its colour is read again on the colour event and when shown.
class RenkliYazi : public QLabel {
public:
    RenkliYazi(const QString &metin, bool ikincil, RenkKaynagi renkler, QEvent::Type olay, QWidget *ust)
        : QLabel(metin, ust), ikincil_(ikincil), renkler_(std::move(renkler)), olay_(olay) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignHCenter);
    }

protected:
    bool event(QEvent *olay) override {
        if ((olay_ != QEvent::None && olay->type() == olay_) || olay->type() == QEvent::Show)
            renklendir();
        return QLabel::event(olay);
    }

private:
    // A style sheet, not the palette: a sheet set above the card would override a palette.
    void renklendir() {
        const DpxDurumKarti::Renkler r = renklerOf(renkler_, this);
        const QRgb renk = ikincil_ ? r.ikincilMetin : r.metin;
        if (renk == renk_)
            return;
        renk_ = renk;
        setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    }
    bool ikincil_;
    RenkKaynagi renkler_;
    QEvent::Type olay_;
    QRgb renk_ = 0;
};

QProgressBar *mesgulCubugu(int genislik, QWidget *ust) {
    auto *bar = new QProgressBar(ust);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(genislik, 4);
    bar->setObjectName(QStringLiteral("dpx-yukleniyor"));
    return bar;
}

// The title of a plain card or block, over its text.
QLabel *baslikYazisi(const QString &metin, bool kartta, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    l->setFont(dpxYazi(kartta ? 15.5 : 14, QFont::Bold));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(Tema::Palet::gri900));
    l->setPalette(p);
    l->setObjectName(QStringLiteral("dpx-durum-baslik"));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

// The text of a plain card or block: in the tone when it stands alone, under a title in grey.
QLabel *tonluYazi(const QString &metin, bool kartta, QRgb ton, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    if (kartta) {
        QFont f = l->font();
        f.setPixelSize(14);
        f.setWeight(QFont::Medium);
        l->setFont(f);
    } else {
        l->setTextFormat(Qt::PlainText);
        l->setFont(dpxYazi(13, QFont::Medium));
    }
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(ton));
    l->setPalette(p);
    l->setObjectName(QStringLiteral("dpx-durum-metni"));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

} // namespace

DpxDurumKarti::DpxDurumKarti(Ayar a, QWidget *ust)
    : QWidget(ust), baslik_(a.baslik), metin_(a.metin), ton_(a.ton ? a.ton : Tema::hata),
      yukleniyor_(a.yukleniyor), eylemler_(a.eylemler) {
    a.ton = ton_;
    setObjectName(QStringLiteral("dpx-durum-karti"));
    auto *dis = dpxDikeyDuzen(this, 0);

    if (a.cerceve == Cerceve::ortali) {
        auto *kaydirma = dpxKaydirmaAlani(this);
        // The view's background shows through, whichever it is.
        kaydirma->setAutoFillBackground(false);
        kaydirma->viewport()->setAutoFillBackground(false);
        dis->addWidget(kaydirma);
        auto *alan = new QWidget;
        alan->setAutoFillBackground(false);
        auto *ortala = dpxYatayDuzen(alan, -1, {24, 24, 24, 24});
        auto *kart = new OrtaKart(a.renkler, alan);
        kart->setMaximumWidth(460);
        kart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        ortala->addStretch(1);
        ortala->addWidget(kart, 100, Qt::AlignVCenter);
        ortala->addStretch(1);
        kaydirma->setWidget(alan);
        alan->setAutoFillBackground(false); // setWidget turned it on

        auto *d = dpxDikeyDuzen(kart, 0, {28, 28, 28, 28});
        if (a.yukleniyor) {
            d->addWidget(mesgulCubugu(120, kart), 0, Qt::AlignCenter);
            return;
        }
        if (!a.simge.bos()) {
            d->addWidget(new Rozet(a.simge, a.ton, 64, kart), 0, Qt::AlignHCenter);
            d->addSpacing(16);
        }
        if (!a.baslik.isEmpty()) {
            auto *b = new RenkliYazi(a.baslik, false, a.renkler, a.renkOlayi, kart);
            b->setObjectName(QStringLiteral("dpx-durum-baslik"));
            b->setFont(dpxYazi(17, QFont::Bold));
            d->addWidget(b);
            d->addSpacing(8);
        }
        auto *m = new RenkliYazi(a.metin, true, a.renkler, a.renkOlayi, kart);
        m->setObjectName(QStringLiteral("dpx-durum-metni"));
        m->setFont(dpxYazi(13.5));
        d->addWidget(m);
        if (!a.eylemler.isEmpty()) {
            d->addSpacing(20);
            auto *satir = new QWidget(kart);
            auto *sd = dpxYatayDuzen(satir);
            auto *sarmal = new SarmaliDuzen(8, 8);
            for (QWidget *e : a.eylemler) {
                e->setParent(satir);
                sarmal->addWidget(e);
            }
            sd->addStretch(1);
            sd->addLayout(sarmal);
            sd->addStretch(1);
            d->addWidget(satir);
        }
        return;
    }

    const bool kartta = a.cerceve == Cerceve::kart;
    QWidget *govde = this;
    QVBoxLayout *d = dis;
    if (kartta) {
        auto *kart = new DpxKart(nullptr, new QWidget, QMargins(), this);
        dis->addWidget(kart);
        // Laid out as the card itself would be.
        setSizePolicy(kart->sizePolicy());
        govde = kart->govde();
        d = dpxDikeyDuzen(govde, 12, {24, 32, 24, 32});
    } else {
        d->setContentsMargins(18, 24, 18, 24);
        d->setSpacing(10);
    }
    // Centred by stretches, not by aligning the layout: an aligned layout gets only its size
    // hint, which gives a wrapping text the narrow width of its own hint and cuts off the lines
    // that then do not fit. The text takes the whole width and wraps in it.
    d->addStretch(1);
    if (a.yukleniyor) {
        d->addWidget(mesgulCubugu(kartta ? 120 : 96, govde), 0, Qt::AlignCenter);
        d->addStretch(1);
        return;
    }
    // The icon and the title in every frame, as in the centred one.
    if (!a.simge.bos()) {
        d->addWidget(new Rozet(a.simge, a.ton, kartta ? 52 : 44, govde), 0, Qt::AlignHCenter);
        d->addSpacing(kartta ? 4 : 2);
    }
    if (!a.baslik.isEmpty())
        d->addWidget(baslikYazisi(a.baslik, kartta, govde));
    d->addWidget(tonluYazi(a.metin, kartta, a.baslik.isEmpty() ? a.ton : Tema::Palet::gri600, govde));
    for (QWidget *e : a.eylemler) {
        e->setParent(govde);
        d->addWidget(e, 0, Qt::AlignHCenter);
    }
    d->addStretch(1);
}

DpxDurumKarti *DpxDurumKarti::yukleniyor(Cerceve cerceve, QWidget *ust) {
    return new DpxDurumKarti({.yukleniyor = true, .ton = Tema::birincil, .cerceve = cerceve}, ust);
}

DpxDurumKarti *DpxDurumKarti::hata(const QString &metin, std::function<void()> tekrarDene, Cerceve cerceve,
                                   QWidget *ust) {
    Ayar a{.metin = metin, .cerceve = cerceve};
    if (tekrarDene)
        a.eylemler << tekrarDeneDugmesi(std::move(tekrarDene));
    return new DpxDurumKarti(std::move(a), ust);
}

DpxDurumKarti *DpxDurumKarti::yetkisiz(const QString &metin, Cerceve cerceve, QWidget *ust) {
    return new DpxDurumKarti({.simge = Ikon{0xf023, IkonStili::Dolu},
                              .baslik = QStringLiteral("Bu bölüm için yetkiniz yok"),
                              .metin = metin,
                              .ton = Tema::Palet::gri500,
                              .cerceve = cerceve},
                             ust);
}

QWidget *DpxDurumKarti::tekrarDeneDugmesi(std::function<void()> tekrarDene, bool birincil) {
    auto *d = new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                            .simge = kYenile,
                            .birincil = birincil,
                            .eylem = std::move(tekrarDene)});
    d->setObjectName(QStringLiteral("dpx-tekrar-dene"));
    return d;
}

QStringList DpxDurumKarti::eylemEtiketleri() const {
    QStringList etiketler;
    for (QWidget *e : eylemler_) {
        if (auto *d = qobject_cast<DpxDugme *>(e))
            etiketler << d->etiket();
    }
    return etiketler;
}

} // namespace tarvix
