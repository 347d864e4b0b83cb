#include "app/ekranlar/kasa/ks_durum_karti.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/kasa/ks_hata.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kBulutSimgesi{0xF0C2, IkonStili::Dolu};  // cloud: not served yet
constexpr Ikon kKilitSimgesi{0xF023, IkonStili::Dolu};  // lock: no right
constexpr Ikon kUyariSimgesi{0xF071, IkonStili::Dolu};  // triangle: failed
constexpr Ikon kYenileSimgesi{0xF2F9, IkonStili::Dolu}; // rotate-right
constexpr Ikon kDisariSimgesi{0xF35D, IkonStili::Dolu}; // up-right from square

// The circle with the icon, tinted in the tone.
class Rozet : public QWidget {
public:
    Rozet(Ikon simge, QRgb renk, QWidget *ust) : QWidget(ust), simge_(simge), renk_(renk) {
        setFixedSize(64, 64);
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
        ikonCiz(ressam, QRectF(rect()), simge_, 26, QColor::fromRgba(renk_));
    }

private:
    Ikon simge_;
    QRgb renk_;
};

// The card itself, in the palette's surface and border colours.
class Kart : public QWidget {
public:
    explicit Kart(QWidget *ust) : QWidget(ust) {}

protected:
    void paintEvent(QPaintEvent *) override {
        const KsPalet &p = KsPalet::of(this);
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(QPen(QColor::fromRgba(p.kenar), 1));
        ressam.setBrush(QColor::fromRgba(p.yuzey));
        ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    }
};

// Labels that take their colour from the palette, again when it turns.
class PaletYazisi : public QLabel {
public:
    PaletYazisi(const QString &metin, QRgb KsPalet::*rol, QWidget *ust) : QLabel(metin, ust), rol_(rol) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignHCenter);
    }

protected:
    bool event(QEvent *olay) override {
        if (olay->type() == ksPaletOlayi() || olay->type() == QEvent::Show)
            renklendir();
        return QLabel::event(olay);
    }

private:
    // A style sheet, not the palette: a sheet set above the card would override a palette.
    void renklendir() {
        const QRgb renk = KsPalet::of(this).*rol_;
        if (renk == renk_)
            return;
        renk_ = renk;
        setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    }
    QRgb KsPalet::*rol_;
    QRgb renk_ = 0;
};

DpxDugme *dugme(const QString &etiket, Ikon simge, bool birincil, std::function<void()> eylem) {
    DpxDugme::Ayar a;
    a.etiket = etiket;
    a.simge = simge;
    a.birincil = birincil;
    a.eylem = std::move(eylem);
    return new DpxDugme(a);
}

} // namespace

KsDurumKarti::KsDurumKarti(Ayar ayar, QWidget *ust)
    : QWidget(ust), baslik_(ayar.baslik), metin_(ayar.metin), renk_(ayar.renk), eylemler_(ayar.eylemler) {
    setObjectName(QStringLiteral("ks-durum-karti"));
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    auto *kaydirma = new QScrollArea(this);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidgetResizable(true);
    // The view's background shows through: the palette's, whichever it is.
    kaydirma->setAutoFillBackground(false);
    kaydirma->viewport()->setAutoFillBackground(false);
    dis->addWidget(kaydirma);

    auto *alan = new QWidget;
    alan->setAutoFillBackground(false);
    auto *ortala = new QHBoxLayout(alan);
    ortala->setContentsMargins(24, 24, 24, 24);
    auto *kart = new Kart(alan);
    kart->setMaximumWidth(460);
    kart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    ortala->addStretch(1);
    ortala->addWidget(kart, 100, Qt::AlignVCenter);
    ortala->addStretch(1);
    kaydirma->setWidget(alan);
    alan->setAutoFillBackground(false); // setWidget turned it on

    auto *d = new QVBoxLayout(kart);
    d->setContentsMargins(28, 28, 28, 28);
    d->setSpacing(0);
    d->addWidget(new Rozet(ayar.simge, renk_, kart), 0, Qt::AlignHCenter);
    d->addSpacing(16);
    auto *b = new PaletYazisi(baslik_, &KsPalet::metin, kart);
    b->setObjectName(QStringLiteral("ks-durum-baslik"));
    b->setFont(dpxYazi(17, QFont::Bold));
    d->addWidget(b);
    d->addSpacing(8);
    auto *m = new PaletYazisi(metin_, &KsPalet::ikincilMetin, kart);
    m->setObjectName(QStringLiteral("ks-durum-metin"));
    m->setFont(dpxYazi(13.5));
    d->addWidget(m);
    if (!eylemler_.isEmpty()) {
        d->addSpacing(20);
        auto *satir = new QWidget(kart);
        auto *sd = new QHBoxLayout(satir);
        sd->setContentsMargins(0, 0, 0, 0);
        auto *sarmal = new SarmaliDuzen(8, 8);
        for (QWidget *e : eylemler_) {
            e->setParent(satir);
            sarmal->addWidget(e);
        }
        sd->addStretch(1);
        sd->addLayout(sarmal);
        sd->addStretch(1);
        d->addWidget(satir);
    }
}

QStringList KsDurumKarti::eylemEtiketleri() const {
    QStringList etiketler;
    for (QWidget *e : eylemler_) {
        if (auto *d = qobject_cast<DpxDugme *>(e))
            etiketler << d->etiket();
    }
    return etiketler;
}

KsDurumKarti *KsDurumKarti::hatadan(const KsHata &hata, std::function<void()> onYenile, QString webYolu,
                                    QWidget *ust) {
    Ayar a;
    if (hata.ucYok()) {
        a.simge = kBulutSimgesi;
        a.baslik = QStringLiteral("Sunucuda henüz etkin değil");
        a.metin = QStringLiteral("Zelpa Market masaüstü uçları sunucuda henüz etkin değil.\n"
                                 "Yayın tamamlanınca bu ekran kendiliğinden çalışır.");
        a.renk = kAmber;
        if (onYenile)
            a.eylemler << dugme(QStringLiteral("Tekrar dene"), kYenileSimgesi, true, onYenile);
        a.eylemler << dugme(QStringLiteral("Web panelinde aç"), kDisariSimgesi, false,
                            [webYolu] { siteyiAc(webYolu); });
    } else if (hata.kod() == 403) {
        a.simge = kKilitSimgesi;
        a.baslik = QStringLiteral("Yetkiniz yok");
        a.metin = hata.mesaj();
        a.renk = kKirmizi;
    } else {
        a.simge = kUyariSimgesi;
        a.baslik = QStringLiteral("Yüklenemedi");
        a.metin = hata.mesaj();
        a.renk = kKirmizi;
        if (onYenile)
            a.eylemler << dugme(QStringLiteral("Tekrar dene"), kYenileSimgesi, true, onYenile);
    }
    return new KsDurumKarti(std::move(a), ust);
}

} // namespace tarvix
