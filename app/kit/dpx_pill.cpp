#include "dpx_pill.h"

#include "app/core/tema.h"
#include "app/kit/dpx_metin_onbellegi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tarvix {

namespace {

constexpr qreal kYaziBoyu = 10.88;
constexpr qreal kSatirYuksekligi = 1.3;
constexpr qreal kIkonBoslugu = 4;
constexpr qreal kYatayDolgu = 8;
constexpr qreal kDikeyDolgu = 3;
constexpr qreal kKose = 8;

const QFont &pillYazisi() {
    static const QFont yazi = dpxYazi(kYaziBoyu, QFont::Bold);
    return yazi;
}

constexpr qreal kIkonBoyu = DpxPill::kIkonBoyu;

qreal metinGenisligi(const QString &metin) {
    // Measuring is the hot path when a table full of pills is laid out; the metrics object
    // caches advances per font, so keep one.
    static const QFontMetricsF olcu(pillYazisi());
    return olcu.horizontalAdvance(metin);
}

} // namespace

DpxPill::DpxPill(Veri veri, QWidget *ust) : QWidget(ust), veri_(std::move(veri)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

DpxPill::DpxPill(const QString &metin, const QColor &arka, const QColor &yazi, Ikon ikon, QWidget *ust)
    : DpxPill(Veri{metin, arka, yazi, ikon}, ust) {}

void DpxPill::veriAyarla(Veri veri) {
    veri_ = std::move(veri);
    updateGeometry();
    update();
}

std::pair<QColor, QColor> DpxPill::pillRenkleri(const QString &ton) {
    struct Cift {
        const char *anahtar;
        QRgb arka;
        QRgb yazi;
    };
    static constexpr Cift kCiftler[] = {
        {"giris", Tema::Palet::yesil50, Tema::Palet::yesil700},
        {"cikis", Tema::Palet::kirmizi50, Tema::Palet::kirmizi600},
        {"transfer", Tema::Palet::mavi50, Tema::Palet::mavi700},
        {"sayim", Tema::Palet::mor50, Tema::Palet::mor700},
        {"fire", Tema::Palet::turuncu50, Tema::Palet::turuncu700},
        {"iade", Tema::Palet::camgobegi50, Tema::Palet::camgobegi700},
    };
    for (const Cift &c : kCiftler) {
        if (ton == QLatin1String(c.anahtar))
            return {QColor::fromRgba(c.arka), QColor::fromRgba(c.yazi)};
    }
    return {QColor::fromRgba(Tema::Palet::gri50), QColor::fromRgba(Tema::Palet::gri400)};
}

DpxPill::Veri DpxPill::hareketTipi(const QString &tip) {
    struct Tip {
        const char *anahtar;
        const char *etiket; // UTF-8
        const char *ton;
        Ikon ikon;
    };
    // The truck exists only in the solid face of the free icon set; the regular face would draw
    // nothing.
    static constexpr Tip kTipler[] = {
        {"giris", "Giriş", "giris", {0xF0AB, IkonStili::Dolu}},
        {"cikis", "Çıkış", "cikis", {0xF0AA, IkonStili::Dolu}},
        {"transfer", "Transfer", "transfer", {0xF0D1, IkonStili::Dolu}},
        {"sayim", "Sayım", "sayim", {0xF46C, IkonStili::Dolu}},
        {"fire", "Fire", "fire", {0xF06D, IkonStili::Dolu}},
        {"iade", "İade", "iade", {0xF2EA, IkonStili::Dolu}},
        {"uretim_giris", "Üretim Girişi", "giris", {0xF013, IkonStili::Dolu}},
        {"uretim_cikis", "Üretim Çıkışı", "cikis", {0xF013, IkonStili::Dolu}},
        {"siparis_kesinti", "Sipariş Kesinti", "cikis", {0xF218, IkonStili::Dolu}},
    };
    for (const Tip &t : kTipler) {
        if (tip == QLatin1String(t.anahtar)) {
            const auto [arka, yazi] = pillRenkleri(QLatin1String(t.ton));
            return {QString::fromUtf8(t.etiket), arka, yazi, t.ikon};
        }
    }
    const auto [arka, yazi] = pillRenkleri(QStringLiteral("muted"));
    return {tip, arka, yazi, Ikon{0xF111, IkonStili::Cizgi}};
}

qreal DpxPill::yukseklik() {
    return 2 * kDikeyDolgu + std::ceil(kYaziBoyu * kSatirYuksekligi);
}

const QFont &DpxPill::yaziTipi() {
    return pillYazisi();
}

QSizeF DpxPill::boyut(const Veri &veri) {
    qreal genislik = 2 * kYatayDolgu + std::ceil(metinGenisligi(veri.metin));
    if (!veri.ikon.bos())
        genislik += kIkonBoyu + kIkonBoslugu;
    return {genislik, yukseklik()};
}

QSizeF DpxPill::boyut(const Veri &veri, DpxMetinOnbellegi &yazi) {
    qreal genislik = 2 * kYatayDolgu + std::ceil(yazi.genislik(veri.metin));
    if (!veri.ikon.bos())
        genislik += kIkonBoyu + kIkonBoslugu;
    return {genislik, yukseklik()};
}

namespace {

// The pill's box, its icon and its text: how the icon and the text are drawn is the caller's (plain,
// or through a table's caches), the rest is one.
template <class IkonCizici, class YaziCizici>
void pillCiz(QPainter &ressam, const QRectF &alan, const DpxPill::Veri &veri, IkonCizici ikonu,
             YaziCizici yaziyi) {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(veri.arka);
    ressam.drawRoundedRect(alan, kKose, kKose);
    qreal x = alan.left() + kYatayDolgu;
    if (!veri.ikon.bos()) {
        ikonu(QRectF(x, alan.top(), kIkonBoyu, alan.height()));
        x += kIkonBoyu + kIkonBoslugu;
    }
    ressam.setPen(veri.yazi);
    yaziyi(QRectF(x, alan.top(), alan.right() - x, alan.height()));
    ressam.restore();
}

} // namespace

void DpxPill::ciz(QPainter &ressam, const QPointF &konum, const Veri &veri) {
    pillCiz(
        ressam, QRectF(konum, boyut(veri)), veri,
        [&](const QRectF &yer) { ikonCiz(ressam, yer, veri.ikon, kIkonBoyu, veri.yazi); },
        [&](const QRectF &yer) {
            ressam.setFont(pillYazisi());
            ressam.drawText(yer, Qt::AlignLeft | Qt::AlignVCenter, veri.metin);
        });
}

void DpxPill::ciz(QPainter &ressam, const QPointF &konum, const Veri &veri, const Onbellek &onbellek) {
    pillCiz(
        ressam, QRectF(konum, boyut(veri, onbellek.yazi)), veri,
        [&](const QRectF &yer) {
            ikonCiz(ressam, yer, veri.ikon, veri.yazi, onbellek.ikonlar(veri.ikon.stil));
        },
        [&](const QRectF &yer) {
            onbellek.yazi.ciz(ressam, yer, Qt::AlignLeft | Qt::AlignVCenter, veri.metin);
        });
}

QSize DpxPill::sizeHint() const {
    return boyut(veri_).toSize();
}

void DpxPill::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ciz(ressam, QPointF(0, 0), veri_);
}

} // namespace tarvix
