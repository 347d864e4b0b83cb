/*
 * Paints the clickable tiles and lays them out in a strip that wraps to its width. CariKpiSeridi
 * makes its tiles once; each call of ayarla() then turns the given strip data into one Veri per
 * tile and hands it over by position. A press runs the tile's action, which looks up the callback
 * stored in the strip at that moment. CariKpiDuzeni measures and places with the same routine, so
 * the height it reports matches the lines it really makes.
 */
#include "app/ekranlar/cari/cari_kpi_seridi.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_detay_kurallari.h"
#include "app/ekranlar/cari/cari_hata_metni.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

QString s(const char *m) {
    return QString::fromUtf8(m);
}

// Tile painting, the size hints and the layout's line step all rest on this height.
constexpr int kYukseklik = 96;

} // namespace

// The action is fixed here for the tile's life, while the values can be replaced later through
// veriAyarla(). An empty action makes a press do nothing.
CariKpi::CariKpi(Veri veri, std::function<void()> eylem, QWidget *ust)
    : QAbstractButton(ust), veri_(std::move(veri)), animasyon_(new QVariantAnimation(this)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    if (!veri_.ipucu.isEmpty())
        setToolTip(veri_.ipucu);
    setMinimumHeight(kYukseklik);
    animasyon_->setDuration(150);
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        gecis_ = v.toReal();
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [eylem = std::move(eylem)] {
        if (eylem)
            eylem();
    });
}

void CariKpi::veriAyarla(Veri veri) {
    veri_ = std::move(veri);
    // Set even when empty, so that the tooltip of the former values does not stay behind. No
    // updateGeometry() is needed, as the size hints do not depend on the values.
    setToolTip(veri_.ipucu);
    update();
}

QSize CariKpi::sizeHint() const {
    return {192, kYukseklik};
}

QSize CariKpi::minimumSizeHint() const {
    return {100, kYukseklik};
}

void CariKpi::enterEvent(QEnterEvent *) {
    animasyon_->stop();
    // Starts from the point reached so far: a mouse that leaves at 0.4 and comes back fades on
    // from there instead of jumping to 0.
    animasyon_->setStartValue(gecis_);
    animasyon_->setEndValue(1.0);
    animasyon_->start();
}

void CariKpi::leaveEvent(QEvent *) {
    animasyon_->stop();
    animasyon_->setStartValue(gecis_);
    animasyon_->setEndValue(0.0);
    animasyon_->start();
}

void CariKpi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The margins leave room for the shadow. Its widest layer (i = 3) reaches 1.5 px past the
    // sides and 2.7 px below, within the 2 and 3 px kept here.
    const QRectF kutu = QRectF(rect()).adjusted(2, 1, -2, -3);
    if (gecis_ > 0) {
        // A soft shadow under the mouse.
        for (int i = 1; i <= 3; ++i) {
            QColor g(Tema::Palet::gri900);
            g.setAlphaF(float(0.035 * gecis_));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRoundedRect(kutu.adjusted(-i * 0.5, i * 0.7, i * 0.5, i * 0.9), 12, 12);
        }
    }
    // A warning tile keeps its red border under the mouse; the others darken a little as gecis_
    // goes from 0 to 1.
    QColor kenar = veri_.uyari ? QColor(Tema::Palet::kirmizi200) : QColor(Tema::Palet::gri200);
    if (!veri_.uyari && gecis_ > 0)
        kenar = QColor::fromRgbF(float(0.886 - 0.09 * gecis_), float(0.910 - 0.09 * gecis_),
                                 float(0.941 - 0.08 * gecis_));
    p.setPen(QPen(kenar, 1));
    p.setBrush(QColor(Tema::Palet::beyaz));
    p.drawRoundedRect(kutu.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    const QColor gri(Tema::Palet::gri500);
    const qreal x = kutu.left() + 14;
    const qreal w = kutu.width() - 28;
    ikonCiz(p, QRectF(x, kutu.top() + 12, 14, 16), veri_.ikon, 11.5, gri);
    QFont f = dpxYazi(11, QFont::Bold);
    p.setFont(f);
    p.setPen(gri);
    p.drawText(QRectF(x + 20, kutu.top() + 12, w - 20, 16), Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(f).elidedText(buyukHarf(veri_.baslik), Qt::ElideRight, int(w - 20)));

    qreal boyut = 21;
    QFont d = dpxYazi(boyut, QFont::Bold);
    // The amount shrinks in steps of 1 from 21 to no less than 11 until it fits, because an
    // ellipsis would hide digits. The title and the note below are shortened with one instead.
    while (boyut > 11 && QFontMetrics(d).horizontalAdvance(veri_.deger) > w) {
        boyut -= 1;
        d = dpxYazi(boyut, QFont::Bold);
    }
    p.setFont(d);
    p.setPen(veri_.renk.value_or(QColor(Tema::Palet::gri900)));
    p.drawText(QRectF(x, kutu.top() + 32, w, 30), Qt::AlignVCenter | Qt::AlignLeft, veri_.deger);

    QFont n = dpxYazi(11.5, QFont::Normal);
    p.setFont(n);
    p.setPen(QColor(Tema::Palet::gri400));
    p.drawText(QRectF(x, kutu.top() + 64, w, 18), Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(n).elidedText(veri_.not_, Qt::ElideRight, int(w)));
}

CariKpiDuzeni::CariKpiDuzeni(QWidget *ust) : DpxOgeDuzeni(ust) {}

void CariKpiDuzeni::setGeometry(const QRect &alan) {
    QLayout::setGeometry(alan);
    yerlestir(alan, true);
}

// Returns the height needed for the width and moves the tiles only when uygula is true.
// heightForWidth() passes false, so asking for a height changes nothing.
int CariKpiDuzeni::yerlestir(const QRect &alan, bool uygula) const {
    // The tile count per line divides below, so it must be at least 1.
    const int n = cariKpiSutunSayisi(alan.width());
    const double w = cariKpiGenisligi(alan.width());
    int satirlar = 0;
    for (int i = 0; i < ogeler_.size(); ++i) {
        const int satir = i / n;
        const int sutun = i % n;
        satirlar = satir + 1;
        if (uygula) {
            // Both edges are rounded from the exact position, so rounding errors do not add up
            // along a line. With w = 184.4 the second tile runs from 196.4 to 380.8, that is from
            // 196 to 381.
            const int x0 = alan.x() + int(std::lround(sutun * (w + 12)));
            const int x1 = alan.x() + int(std::lround(sutun * (w + 12) + w));
            ogeler_[i]->setGeometry(QRect(x0, alan.y() + satir * (kYukseklik + 12), x1 - x0, kYukseklik));
        }
    }
    // Gaps stand only between lines: five tiles at two per line make three lines, 3 × 96 + 2 × 12
    // = 312. No tiles give 0.
    return satirlar == 0 ? 0 : satirlar * kYukseklik + (satirlar - 1) * 12;
}

// The count is added from 1 upwards; 0 gives the plain sentence.
QString CariKpiSeridi::faturaNotu(qint64 gecersizAdet) {
    if (gecersizAdet >= 1)
        return s("İptal edilen ve reddedilen faturalar toplama dahil değildir — ") +
               QString::number(gecersizAdet) + s(" fatura.");
    return s("İptal edilen ve reddedilen faturalar toplama dahil değildir.");
}

CariKpiSeridi::CariKpiSeridi(Ayar a, QWidget *ust) : QWidget(ust) {
    setObjectName(s("cari-kpi-seridi"));
    auto *dizi = dpxDikeyDuzen(this, 10);
    auto *alan = new QWidget(this);
    auto *duzen = new CariKpiDuzeni(alan);
    // The tiles call through the strip, so the same tiles serve the strip's later actions too.
    const std::function<void()> eylemler[] = {[this] {
                                                  if (faturaAc_)
                                                      faturaAc_(QStringLiteral("giden"));
                                              },
                                              [this] {
                                                  if (faturaAc_)
                                                      faturaAc_(QStringLiteral("gelen"));
                                              },
                                              [this] {
                                                  if (sekmeSec_)
                                                      sekmeSec_(1);
                                              },
                                              [this] {
                                                  if (sekmeSec_)
                                                      sekmeSec_(1);
                                              },
                                              [this] {
                                                  if (sekmeSec_)
                                                      sekmeSec_(0);
                                              }};
    // The order of the actions is the order of the tiles, and ayarla() fills them by the same
    // index. A tile moved in one list must move in the other too. The tiles start empty and get
    // their values from the ayarla() call at the end.
    for (const std::function<void()> &eylem : eylemler) {
        auto *k = new CariKpi({}, eylem, alan);
        kutular_ << k;
        duzen->addWidget(k);
    }
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The height follows from the width, since a narrower strip wraps its tiles onto more lines.
    sp.setHeightForWidth(true);
    alan->setSizePolicy(sp);
    dizi->addWidget(alan);
    ayarla(std::move(a));
}

void CariKpiSeridi::ayarla(Ayar a) {
    faturaAc_ = std::move(a.faturaAc);
    sekmeSec_ = std::move(a.sekmeSec);
    const QString hata = a.hata ? s("Özet bilgiler alınamadı: ") + cariHataMetni(a.hata) : QString();
    // The error line is made again only when its words change, so a refresh with the same failure
    // leaves it standing.
    if (hata != hataMetni_) {
        if (hata_) {
            // Hidden at once, because deleteLater() removes it only when control is back in the
            // event loop.
            hata_->hide();
            hata_->deleteLater();
            hata_ = nullptr;
        }
        hataMetni_ = hata;
        if (!hataMetni_.isEmpty()) {
            hata_ = new CariUyari(hataMetni_, cari_ikon::kUyari, nullptr, true, this);
            static_cast<QVBoxLayout *>(layout())->insertWidget(0, hata_);
        }
    }
    const std::optional<CariSerit> &sr = a.serit;
    const QString tire = s("—");
    auto para = [&](bool var, double x) {
        return var ? crPara(x) : tire;
    };
    const bool serit = sr.has_value();
    // The strip may come without a balance summary: collections and payments then show a dash
    // while the invoice tiles show their amounts.
    const bool bakiye = serit && sr->bakiyeOzet.has_value();
    const CariFaturaOzeti fo = serit ? sr->faturaOzeti : CariFaturaOzeti{};
    const QString ipucu = faturaNotu(fo.gecersizAdet) + s("\nFaturalar ekranında açılır.");
    // One flag decides the note, the red amount and the warning border of the overdue tile, so the
    // three cannot disagree.
    const bool gecikme = serit && cariGecikmeVar(sr->yaslandirma);
    QString gecikmeNotu;
    if (serit)
        gecikmeNotu = gecikme ? s("En eski ") + QString::number(sr->yaslandirma.enEskiGun) + s(" gün")
                              : s("Gecikme yok");
    // The arguments of para() are worked out before it chooses the dash, so each read of an
    // optional needs its own check here; reading an empty one would be undefined behaviour.
    QList<CariKpi::Veri> veriler{
        {Ikon{0xf201}, s("Satış Faturası"), para(serit, fo.satisToplam),
         serit ? QString::number(fo.satisAdet) + s(" fatura") : QString(), ipucu},
        {Ikon{0xf07a}, s("Alış Faturası"), para(serit, fo.alisToplam),
         serit ? QString::number(fo.alisAdet) + s(" fatura") : QString(), ipucu},
        {Ikon{0xf4c0},
         s("Tahsilat"),
         para(bakiye, bakiye ? sr->bakiyeOzet->hareketAlacak : 0),
         s("Bu cariden alınan"),
         {},
         QColor(Tema::Palet::yesil700)},
        {Ikon{0xf555},
         s("Ödeme"),
         para(bakiye, bakiye ? sr->bakiyeOzet->hareketBorc : 0),
         s("Bu cariye verilen"),
         {},
         QColor(Tema::Palet::amber700)},
        {Ikon{0xf071},
         s("Vadesi Geçen"),
         para(serit, serit ? cariVadesiGecen(sr->yaslandirma) : 0),
         gecikmeNotu,
         {},
         gecikme ? std::optional<QColor>(QColor(Tema::Palet::kirmizi600)) : std::nullopt,
         gecikme}};
    for (int i = 0; i < kutular_.size() && i < veriler.size(); ++i)
        kutular_[i]->veriAyarla(std::move(veriler[i]));
}

} // namespace tarvix
