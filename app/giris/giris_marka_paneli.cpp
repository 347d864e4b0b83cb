#include "app/giris/giris_marka_paneli.h"

#include "app/core/tokensiz_istemci.h"
#include "app/giris/animasyon_saati.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/giris_boyayicilari.h"
#include "app/giris/giris_cizimleri.h"
#include "app/giris/giris_metni.h"
#include "app/giris/giris_senaryolari.h"
#include "app/giris/senaryo_kaydirici.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

constexpr GidipGelen kSuzulme{16000};
constexpr int kIsikAdimi = 18; // a pixel of drift per step
constexpr int kYanBosluk = 52;
constexpr int kDikeyBosluk = 60;
constexpr int kBosAlan = 510;    // while the slides load
constexpr int kLogoGolgesi = 48; // room around the lock-up for its shadow
constexpr int kKaro = 58;

QFont isaretYazisi() {
    return girisYazisi(23, QFont::ExtraBold, -0.4);
}
QFont erpYazisi() {
    return girisYazisi(10.5, QFont::Bold, 3.57);
}

} // namespace

GirisMarkaPaneli::GirisMarkaPaneli(Kapsayici &kapsayici, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), saat_(new AnimasyonSaati(this)) {
    connect(saat_, &AnimasyonSaati::tik, this, [this] { ilerle(); });
    GirisSenaryolari &senaryolar = girisSenaryolariProvider(kapsayici_);
    connect(&senaryolar, &GirisSenaryolari::degisti, this, &GirisMarkaPaneli::senaryolarDegisti);
    connect(&dilProvider(kapsayici_), &DilNotifier::degisti, this, &GirisMarkaPaneli::senaryolarDegisti);
    senaryolarDegisti();
}

GirisMarkaPaneli::~GirisMarkaPaneli() {
    // The slides go before the rest of the panel; picture downloads still running finish in the
    // tokenless client with nobody left to tell.
    delete kaydirici_;
    kaydirici_ = nullptr;
}

void GirisMarkaPaneli::senaryolarDegisti() {
    const GirisSenaryolari &senaryolar = girisSenaryolariProvider(kapsayici_);
    const QString dil = dilProvider(kapsayici_).deger();
    SenaryoKaydirici::Girdi girdi;
    girdi.dil = dil;
    girdi.metrikMetni = GirisMetni::dil(dil).metrik;
    switch (senaryolar.durum()) {
    case GirisSenaryolari::Durum::yukleniyor:
        delete kaydirici_;
        kaydirici_ = nullptr;
        yerlestir();
        update();
        return;
    case GirisSenaryolari::Durum::basarisiz:
        girdi.senaryolar = {varsayilanSenaryo(dil)};
        break;
    case GirisSenaryolari::Durum::hazir:
        if (senaryolar.dil() != dil)
            return; // a result of the previous language; the new one is on its way
        girdi.senaryolar = senaryolar.liste().senaryolar;
        girdi.sayfa = senaryolar.liste().sayfa;
        break;
    }
    if (kaydirici_ && kaydirici_->dil() == dil && kaydirici_->adet() == girdi.senaryolar.size()) {
        kaydirici_->girdiAyarla(std::move(girdi));
        return;
    }
    delete kaydirici_;
    kaydirici_ = new SenaryoKaydirici(std::move(girdi), &tokensizIstemciProvider(kapsayici_), this);
    connect(kaydirici_, &SenaryoKaydirici::medyaKutusuDegisti, this, [this] {
        const QRect alan = kaydirici_ ? kaydirici_->medyaKutusu().translated(kaydirici_->pos()) : QRect();
        if (alan != bulanikAlan_) {
            bulanikAlan_ = alan;
            yuzey_ = QPixmap();
            arkaKirli_ = true;
            update();
        }
    });
    yerlestir();
    kaydirici_->show();
    update();
}

QRect GirisMarkaPaneli::logoKutusu() const {
    const int genislik = width() - 2 * kYanBosluk;
    const int alan = kaydirici_ ? kaydirici_->yukseklikIcin(genislik) : kBosAlan;
    const int icerik = kKaro + 48 + alan;
    const int ust = kDikeyBosluk + std::max(0, (height() - 2 * kDikeyBosluk - icerik) / 2);
    return QRect(kYanBosluk, ust, genislik, kKaro);
}

void GirisMarkaPaneli::yerlestir() {
    const QRect logo = logoKutusu();
    if (kaydirici_) {
        const int genislik = logo.width();
        kaydirici_->setGeometry(logo.left(), logo.bottom() + 1 + 48, genislik,
                                kaydirici_->yukseklikIcin(genislik));
        bulanikAlan_ = kaydirici_->medyaKutusu().translated(kaydirici_->pos());
    } else {
        bulanikAlan_ = QRect();
    }
    yuzey_ = QPixmap();
    arkaKirli_ = true;
}

void GirisMarkaPaneli::resizeEvent(QResizeEvent *) {
    isiklar_ = QPixmap();
    arkaKirli_ = true;
    yerlestir();
}

void GirisMarkaPaneli::showEvent(QShowEvent *) {
    saat_->baslat();
}

void GirisMarkaPaneli::hideEvent(QHideEvent *) {
    saat_->durdur();
}

void GirisMarkaPaneli::ilerle() {
    const int adim = int(std::lround(egriGirisCikis(kSuzulme.deger(saat_->simdi())) * kIsikAdimi));
    if (adim == isik_)
        return;
    isik_ = adim;
    arkaKirli_ = true;
    update();
}

// The surface and the grid: constant but for the picture box, where a blur of what lies behind
// would wash the faint grid out.
void GirisMarkaPaneli::yuzeyiHazirla() {
    const qreal dpr = devicePixelRatioF();
    yuzey_ = QPixmap(size() * dpr);
    yuzey_.setDevicePixelRatio(dpr);
    yuzey_.fill(Qt::transparent);
    QPainter p(&yuzey_);
    QLinearGradient egim(QPointF(0, 0), QPointF(width(), height()));
    egim.setColorAt(0, QColor(255, 255, 255, int(std::lround(0.025 * 255))));
    egim.setColorAt(1, QColor(255, 255, 255, int(std::lround(0.01 * 255))));
    p.fillRect(rect(), egim);
    p.save();
    if (!bulanikAlan_.isEmpty()) {
        QPainterPath disari;
        disari.addRect(rect());
        QPainterPath kutu;
        kutu.addRoundedRect(bulanikAlan_, 16, 16);
        p.setClipPath(disari.subtracted(kutu));
    }
    IzgaraBoyayici::ciz(p, size());
    p.restore();
    QColor kenar(0xFF93C5FD);
    kenar.setAlphaF(0.14f);
    p.fillRect(QRectF(width() - 1, 0, 1, height()), kenar);
}

// The lights are drawn a little past the bottom: their drift moves them up by up to 18 px.
void GirisMarkaPaneli::isiklariHazirla() {
    const qreal dpr = devicePixelRatioF();
    isiklar_ = QPixmap(QSize(width(), height() + 24) * dpr);
    isiklar_.setDevicePixelRatio(dpr);
    isiklar_.fill(Qt::transparent);
    QPainter p(&isiklar_);
    panelIsiklariCiz(p, size());
}

void GirisMarkaPaneli::logoyuHazirla() {
    const KelimeIsareti isaret = kelimeIsareti();
    const QFont iy = isaretYazisi(), ey = erpYazisi();
    const QFontMetricsF io(iy), eo(ey);
    const double metinGenisligi =
        std::max(io.horizontalAdvance(isaret.ilk + isaret.son), eo.horizontalAdvance(QStringLiteral("ERP")));
    const QSizeF boyut(kKaro + 14 + metinGenisligi + 2 * kLogoGolgesi, kKaro + 2 * kLogoGolgesi);
    const qreal dpr = devicePixelRatioF();
    logo_ = QPixmap((boyut * dpr).toSize() + QSize(1, 1));
    logo_.setDevicePixelRatio(dpr);
    logo_.fill(Qt::transparent);
    QPainter p(&logo_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(kLogoGolgesi, kLogoGolgesi);

    const QRectF karo(0, 0, kKaro, kKaro);
    golgeCiz(p, karo, 16, QColor::fromRgba(0x4D081428), 0, 10, 28, 0);
    QColor kenar(Qt::white);
    kenar.setAlphaF(0.55f);
    p.setPen(QPen(kenar, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(karo.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    p.drawPixmap(karo.adjusted(9, 9, -9, -9), uygulamaIkonu(kKaro - 18, dpr), QRectF());

    // The word mark (line height 1.0), 3 px, then "ERP", centred against the tile.
    const double isaretBoyu = 23;
    const double isaretTabani = isaretBoyu * io.ascent() / (io.ascent() + io.descent());
    const double erpBoyu = eo.ascent() + eo.descent();
    const double sutun = isaretBoyu + 3 + erpBoyu;
    const double x = kKaro + 14;
    const double y = (kKaro - sutun) / 2;
    p.setFont(iy);
    p.setPen(Qt::white);
    p.drawText(QPointF(x, y + isaretTabani), isaret.ilk);
    p.setPen(QColor(0xFF93C5FD));
    p.drawText(QPointF(x + io.horizontalAdvance(isaret.ilk), y + isaretTabani), isaret.son);
    QColor erp(0xFFBFDBFE);
    erp.setAlphaF(0.72f);
    p.setFont(ey);
    p.setPen(erp);
    p.drawText(QPointF(x, y + isaretBoyu + 3 + eo.ascent()), QStringLiteral("ERP"));
}

// Surface, grid and lights at the lights' step in one picture: a repaint is then one copy.
void GirisMarkaPaneli::arkayiHazirla() {
    if (yuzey_.isNull())
        yuzeyiHazirla();
    if (isiklar_.isNull())
        isiklariHazirla();
    if (isik_ < 0)
        isik_ = int(std::lround(egriGirisCikis(kSuzulme.deger(saat_->simdi())) * kIsikAdimi));
    tuvalHazirla(arka_, size(), devicePixelRatioF(), true);
    arkaKirli_ = false;
    QPainter p(&arka_);
    p.drawPixmap(0, 0, yuzey_);
    const double e = double(isik_) / kIsikAdimi;
    p.setOpacity((0.65 + 0.25 * e) * 0.7 / 0.9);
    const QPointF merkez(width() / 2.0, height() / 2.0);
    p.translate(merkez.x(), merkez.y() - 18 * e);
    p.scale(1 + 0.03 * e, 1 + 0.03 * e);
    p.translate(-merkez);
    p.drawPixmap(0, 0, isiklar_);
}

void GirisMarkaPaneli::paintEvent(QPaintEvent *) {
    if (arkaKirli_)
        arkayiHazirla();
    if (logo_.isNull())
        logoyuHazirla();
    QPainter p(this);
    p.drawPixmap(0, 0, arka_);
    const QRect logo = logoKutusu();
    p.drawPixmap(logo.topLeft() - QPoint(kLogoGolgesi, kLogoGolgesi), logo_);
}

} // namespace tarvix
