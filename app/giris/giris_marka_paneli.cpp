#include "app/giris/giris_marka_paneli.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/giris/animasyon_saati.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/giris_boyayicilari.h"
#include "app/giris/giris_cizimleri.h"
#include "app/giris/giris_metni.h"
#include "app/giris/giris_renkleri.h"
#include "app/giris/giris_senaryolari.h"
#include "app/giris/senaryo_kaydirici.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

constexpr GidipGelen kSuzulme{16000};
constexpr int kIsikAdimi = 9; // two pixels of drift per step: each step repaints the panel
constexpr int kYanBosluk = 52;
constexpr int kDikeyBosluk = 60;
// In a short window the panel keeps less room above and below its content, but never less than
// the version line under it needs.
constexpr int kEnAzDikeyBosluk = 44;
constexpr int kLogoAraligi = 48;
constexpr int kLogoGolgesi = 48; // room around the lock-up for its shadow
constexpr int kKaro = 58;

QFont isaretYazisi() {
    return girisYazisi(23, QFont::ExtraBold, -0.4);
}
QFont erpYazisi() {
    return girisYazisi(10.5, QFont::Bold, 3.57);
}

int isikAdimi(qint64 ms) {
    return int(std::lround(egriGirisCikis(kSuzulme.deger(yavasZaman(ms))) * kIsikAdimi));
}

// The surface and the grid (left out of the picture box, where a blur of what lies behind would
// wash the faint grid out) and the edge line. Plain painting: it may run on any thread. With a
// part (a repaint's area, on the main thread) only that part is drawn, the grid's tiles from the
// picture cache: the slides' progress bar repaints a strip of the panel every frame, and leaving
// the box out of the whole panel each time cost more than the strip.
void yuzeyCiz(QPainter &p, QSize boyut, const QRect &bulanikAlan, qreal dpr, const QRect &bolge = QRect()) {
    const QRectF alan{QPointF(), QSizeF(boyut)};
    const QRectF parca = bolge.isValid() ? QRectF(bolge) & alan : alan;
    if (parca.isEmpty())
        return;
    QLinearGradient egim(QPointF(0, 0), QPointF(boyut.width(), boyut.height()));
    egim.setColorAt(0, QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, int(std::lround(0.025 * 255)))));
    egim.setColorAt(1, QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, int(std::lround(0.01 * 255)))));
    p.fillRect(parca, egim);
    p.save();
    if (!bulanikAlan.isEmpty() && parca.intersects(QRectF(bulanikAlan))) {
        QPainterPath disari;
        disari.addRect(parca);
        QPainterPath kutu;
        kutu.addRoundedRect(bulanikAlan, 16, 16);
        p.setClipPath(disari.subtracted(kutu));
    }
    if (bolge.isValid())
        IzgaraBoyayici::ciz(p, alan.size(), parca);
    else
        IzgaraBoyayici::resimdenCiz(p, alan.size(), dpr);
    p.restore();
    QColor kenar(GirisRenk::cizgiMavi);
    kenar.setAlphaF(0.14f);
    p.fillRect(QRectF(boyut.width() - 1, 0, 1, boyut.height()), kenar);
}

// The lights, drawn a little past the bottom: their drift moves them up by up to 18 px. Soft
// glows: kept at a quarter of the resolution, as the background keeps its own, and drawn smoothly
// scaled up (within three levels of colour of a picture at half the resolution).
QImage isiklarResmi(QSize boyut, qreal dpr) {
    const qreal yari = dpr / 4;
    QImage isiklar((QSizeF(boyut.width(), boyut.height() + 24) * yari).toSize(),
                   QImage::Format_ARGB32_Premultiplied);
    isiklar.fill(Qt::transparent);
    QPainter p(&isiklar);
    // A painter never scales below one pixel per unit by itself.
    p.scale(yari, yari);
    panelIsiklariCiz(p, QSizeF(boyut));
    return isiklar;
}

// The lights over what is painted, at their drift step: moved up, swollen and brighter with it.
void isiklariCiz(QPainter &p, QSize boyut, int isik, const QImage &isiklar) {
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double e = double(isik) / kIsikAdimi;
    p.setOpacity((0.65 + 0.25 * e) * 0.7 / 0.9);
    const QPointF merkez(boyut.width() / 2.0, boyut.height() / 2.0);
    p.translate(merkez.x(), merkez.y() - 18 * e);
    p.scale(1 + 0.03 * e, 1 + 0.03 * e);
    p.translate(-merkez);
    p.drawImage(QRectF(0, 0, boyut.width(), boyut.height() + 24), isiklar);
    p.restore();
}

int ekranDpi() {
    const QScreen *ekran = QGuiApplication::primaryScreen();
    return ekran ? qRound(ekran->logicalDotsPerInchY()) : 96;
}

// What the lock-up is drawn from, taken on the main thread: the fonts (sized for the screen's
// logical dpi, which a pixmap's text follows) and the scales.
struct LogoGirdisi {
    QFont isaret = isaretYazisi(), erp = erpYazisi();
    qreal dpr;
    int dpi = ekranDpi();
};

// The tile with its shadow and the icon, and the word mark beside it: the same picture at every
// start, drawn on a worker while the screen is built (fonts and pictures off the main thread).
QImage logoResmi(const LogoGirdisi &g) {
    const qreal dpr = g.dpr;
    // The pictures first: the fonts wait on the font database, which the main thread is busy with
    // while the screen is built.
    constexpr double kBulanik = 28;
    const QRectF karo(0, 0, kKaro, kKaro);
    const QImage golge =
        golgeResmi(karo.size(), 16, QColor::fromRgba(Tema::saydam(GirisRenk::perde, 0x4D)), kBulanik, 0, dpr);
    const QImage ikon = uygulamaIkonuResmi(kKaro - 18, dpr);

    const KelimeIsareti isaret = kelimeIsareti();
    const QFont &iy = g.isaret, &ey = g.erp;
    const QFontMetricsF io(iy), eo(ey);
    const double metinGenisligi =
        std::max(io.horizontalAdvance(isaret.ilk + isaret.son), eo.horizontalAdvance(QStringLiteral("ERP")));
    const QSizeF boyut(kKaro + 14 + metinGenisligi + 2 * kLogoGolgesi, kKaro + 2 * kLogoGolgesi);
    QImage logo((boyut * dpr).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    logo.setDevicePixelRatio(dpr);
    // Text measured and drawn at the screen's dpi, as on a pixmap.
    logo.setDotsPerMeterX(qRound(g.dpi / 0.0254));
    logo.setDotsPerMeterY(qRound(g.dpi / 0.0254));
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(kLogoGolgesi, kLogoGolgesi);

    const double pay = golgePayi(kBulanik);
    p.drawImage(QPointF(-pay, 10 - pay), golge);
    QColor kenar(QColor(Tema::Palet::beyaz));
    kenar.setAlphaF(0.55f);
    p.setPen(QPen(kenar, 1));
    p.setBrush(QColor(Tema::Palet::beyaz));
    p.drawRoundedRect(karo.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    p.drawImage(karo.adjusted(9, 9, -9, -9), ikon, QRectF());

    // The word mark (line height 1.0), 3 px, then "ERP", centred against the tile.
    const double isaretBoyu = 23;
    const double isaretTabani = isaretBoyu * io.ascent() / (io.ascent() + io.descent());
    const double erpBoyu = eo.ascent() + eo.descent();
    const double sutun = isaretBoyu + 3 + erpBoyu;
    const double x = kKaro + 14;
    const double y = (kKaro - sutun) / 2;
    p.setFont(iy);
    p.setPen(QColor(Tema::Palet::beyaz));
    p.drawText(QPointF(x, y + isaretTabani), isaret.ilk);
    p.setPen(QColor(GirisRenk::cizgiMavi));
    p.drawText(QPointF(x + io.horizontalAdvance(isaret.ilk), y + isaretTabani), isaret.son);
    QColor erp(GirisRenk::erpMavi);
    erp.setAlphaF(0.72f);
    p.setFont(ey);
    p.setPen(erp);
    p.drawText(QPointF(x, y + isaretBoyu + 3 + eo.ascent()), QStringLiteral("ERP"));
    return logo;
}

} // namespace

GirisMarkaPaneli::GirisMarkaPaneli(Kapsayici &kapsayici, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici),
      saat_(std::make_unique<KatmanSaati>(this, [this](qint64) { ilerle(); })), logoDpr_(devicePixelRatioF()),
      logoGelecek_([g = LogoGirdisi{.dpr = logoDpr_}] { return logoResmi(g); }) {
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
        yerlestir(); // new titles may need another scale
        update();
        return;
    }
    delete kaydirici_;
    kaydirici_ = new SenaryoKaydirici(std::move(girdi), &tokensizIstemciProvider(kapsayici_), this);
    connect(kaydirici_, &SenaryoKaydirici::medyaKutusuDegisti, this, [this] {
        const QRect alan = kaydirici_ ? kaydirici_->medyaKutusu().translated(kaydirici_->pos()) : QRect();
        if (alan != bulanikAlan_) {
            bulanikAlan_ = alan;
            update();
        }
    });
    yerlestir();
    kaydirici_->show();
    update();
}

int GirisMarkaPaneli::dikeyBosluk() const {
    const double t = std::clamp((height() - 700) / 160.0, 0.0, 1.0);
    return int(std::lround(kEnAzDikeyBosluk + (kDikeyBosluk - kEnAzDikeyBosluk) * t));
}

int GirisMarkaPaneli::logoAraligi() const {
    return int(std::lround(kLogoAraligi * olcek_));
}

QRect GirisMarkaPaneli::logoKutusu() const {
    const int genislik = width() - 2 * kYanBosluk;
    const int alan =
        kaydirici_ ? kaydirici_->yukseklikIcin(genislik) : SenaryoKaydirici::enAzYukseklik(olcek_);
    const int icerik = kKaro + logoAraligi() + alan;
    const int dikey = dikeyBosluk();
    const int ust = dikey + std::max(0, (height() - 2 * dikey - icerik) / 2);
    return QRect(kYanBosluk, ust, genislik, kKaro);
}

void GirisMarkaPaneli::yerlestir() {
    // The slides shrink rather than run under the version line or past the panel's bottom, and
    // rather than cut their titles.
    const int genislik = width() - 2 * kYanBosluk;
    const int yer = height() - 2 * dikeyBosluk() - kKaro - kLogoAraligi;
    if (kaydirici_) {
        const SlaytOlcegi olcek = kaydirici_->sigdir(genislik, yer);
        kaydirici_->olcekAyarla(olcek);
        olcek_ = olcek.oran;
    } else {
        olcek_ = std::clamp(double(yer) / SenaryoKaydirici::enAzYukseklik(1), SenaryoKaydirici::kEnKucukOlcek,
                            1.0);
    }
    const QRect logo = logoKutusu();
    if (kaydirici_) {
        kaydirici_->setGeometry(logo.left(), logo.bottom() + 1 + logoAraligi(), genislik,
                                kaydirici_->yukseklikIcin(genislik));
        bulanikAlan_ = kaydirici_->medyaKutusu().translated(kaydirici_->pos());
    } else {
        bulanikAlan_ = QRect();
    }
}

void GirisMarkaPaneli::resizeEvent(QResizeEvent *) {
    isiklar_ = QImage();
    yerlestir();
}

AnimasyonSaati &GirisMarkaPaneli::saat() const {
    return saat_->saat();
}

void GirisMarkaPaneli::showEvent(QShowEvent *) {
    saat_->goster();
}

void GirisMarkaPaneli::hideEvent(QHideEvent *) {
    saat_->gizle();
    // Hidden (minimised, or covered by the picture the sign-in transition took of it): the
    // lights are made again on the next paint.
    isiklar_ = QImage();
}

void GirisMarkaPaneli::ilerle() {
    const int adim = isikAdimi(saat_->simdi());
    if (adim == isik_)
        return;
    isik_ = adim;
    update();
}

void GirisMarkaPaneli::katmanlariHazirla(QSize boyut) {
    if (boyut.isEmpty() || katmanlar_.valid())
        return;
    const qreal dpr = devicePixelRatioF();
    katmanlar_ = AyriIs<Katmanlar>([boyut, dpr] { return Katmanlar{boyut, dpr, isiklarResmi(boyut, dpr)}; });
}

// The surface sharp, the lights at a quarter of the resolution drawn scaled up: the lights are
// soft glows that look the same so at a fraction of the cost. The first frame (and the first
// after a resize) shows this while the lights are built right after.
void GirisMarkaPaneli::onizlemeCiz(QPainter &p) {
    constexpr qreal kOran = 0.25;
    QPixmap kucuk(QSize(int(std::ceil(width() * kOran)), int(std::ceil(height() * kOran))));
    kucuk.fill(Qt::transparent);
    QPainter k(&kucuk);
    k.scale(kOran, kOran);
    if (isik_ < 0)
        isik_ = isikAdimi(saat_->simdi());
    const double e = double(isik_) / kIsikAdimi;
    const QPointF merkez(width() / 2.0, height() / 2.0);
    k.translate(merkez.x(), merkez.y() - 18 * e);
    k.scale(1 + 0.03 * e, 1 + 0.03 * e);
    k.translate(-merkez);
    panelIsiklariCiz(k, size());
    k.end();
    yuzeyCiz(p, size(), bulanikAlan_, devicePixelRatioF());
    p.save();
    p.setOpacity((0.65 + 0.25 * e) * 0.7 / 0.9);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRectF(rect()), kucuk, QRectF());
    p.restore();
}

void GirisMarkaPaneli::paintEvent(QPaintEvent *olay) {
    if (logo_.isNull()) {
        // The picture from its own thread (which has ended, taking the fonts it loaded with it),
        // unless the panel is shown on a screen of another scale than the one it was made for.
        const qreal dpr = devicePixelRatioF();
        logo_ = QPixmap::fromImage(logoGelecek_.valid() && qFuzzyCompare(logoDpr_, dpr)
                                       ? logoGelecek_.get()
                                       : logoResmi(LogoGirdisi{.dpr = dpr}));
    }
    if (katmanlar_.valid()) {
        // The lights from their own thread (which has ended, or ends now), when they were drawn
        // for the panel's size and scale now.
        Katmanlar hazir = katmanlar_.get();
        if (isiklar_.isNull() && isVisible() && hazir.boyut == size() && hazir.dpr == devicePixelRatioF())
            isiklar_ = std::move(hazir.isiklar);
    }
    QPainter p(this);
    if (!isVisible()) {
        // Hidden, the panel is painted only into a picture (the sign-in transition takes one):
        // the preview is drawn there, and no layers are made to be kept.
        onizlemeCiz(p);
    } else if (isiklar_.isNull()) {
        onizlemeCiz(p);
        if (!hazirlanacak_) {
            hazirlanacak_ = true;
            QTimer::singleShot(0, this, [this] {
                hazirlanacak_ = false;
                if (isiklar_.isNull())
                    isiklar_ = isiklarResmi(size(), devicePixelRatioF());
                update();
            });
        }
    } else {
        // Surface, grid and lights straight onto the screen, each paint only over the part it
        // repaints: a picture of them all composed would keep the panel's whole area (2.2 MB at
        // 1400x860) for what the soft lights keep at a quarter of the resolution.
        if (isik_ < 0)
            isik_ = isikAdimi(saat_->simdi());
        yuzeyCiz(p, size(), bulanikAlan_, devicePixelRatioF(), olay->rect());
        isiklariCiz(p, size(), isik_, isiklar_);
    }
    const QRect logo = logoKutusu();
    p.drawPixmap(logo.topLeft() - QPoint(kLogoGolgesi, kLogoGolgesi), logo_);
    if (!senaryolarIstendi_) {
        senaryolarIstendi_ = true;
        // After this frame is flushed to the screen.
        QTimer::singleShot(0, this, [this] { girisSenaryolariProvider(kapsayici_).iste(); });
    }
}

} // namespace tarvix
