#include "app/ekranlar/kasa/kasa_urun_karti.h"
#include "app/core/renk_karisimi.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/ekranlar/kasa/ks_urun_gorseli.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStaticText>
#include <QTextLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>

namespace tarvix {

namespace {

constexpr qreal kIc = 10;
constexpr qreal kKose = 12;
constexpr QRgb kYildiz = Tema::Palet::amber500;
constexpr QRgb kGolge = Tema::saydam(Tema::Palet::mavi600, 0x14);
constexpr Ikon kYildizSimgesi{0xF005, IkonStili::Dolu}; // star
constexpr Ikon kTeraziSimgesi{0xF24E, IkonStili::Dolu}; // scale

// A text laid out once and drawn again without being shaped anew.
QStaticText hazirMetin(const QString &metin, const QFont &yazi) {
    QStaticText m(metin);
    m.setTextFormat(Qt::PlainText);
    m.prepare(QTransform(), yazi);
    return m;
}

// Draws a line laid out as hazirMetin in alan as QPainter::drawText(alan, hiza, metin) would: left,
// at the top or centred, clipped to alan only when it does not fit.
void metinCiz(QPainter &ressam, const QRectF &alan, Qt::Alignment hiza, const QStaticText &metin) {
    const QSizeF boyut = metin.size();
    const qreal y =
        (hiza & Qt::AlignVCenter) ? alan.top() + (alan.height() - boyut.height()) / 2 : alan.top();
    const QRectF kaplanan(QPointF(alan.left(), y), boyut);
    const bool kirp = !alan.contains(kaplanan);
    if (kirp) {
        ressam.save();
        ressam.setClipRect(alan, Qt::IntersectClip);
    }
    ressam.drawStaticText(kaplanan.topLeft(), metin);
    if (kirp)
        ressam.restore();
}

// What a tile writes, laid out once per product and width: the grid draws the same few dozen
// tiles again at every key of a search, and laying a text out (shaping it) costs more than drawing
// it. Each text is shaped once; only a name longer than two lines, an amount too wide for its
// type or a unit too long for its line is shaped again to fit.
struct KaroYazilari {
    // The name in up to two lines, the second cut with an ellipsis: the lines of one layout, or
    // its first line and the cut rest.
    std::shared_ptr<QTextLayout> ad;
    int adSatiri = 0;     // the layout's lines drawn
    QStaticText adKalani; // the cut second line, when there is one
    qreal adKalaniY = 0;
    QSizeF adBoyutu;
    QFont fiyatYazisi, altYazi;
    QStaticText fiyat;
    QStaticText alt;      // the stock and the unit, or "Stok yok" …
    QStaticText altBirim; // … and the unit after it in its own colour
    qreal altBirimX = 0;
};

struct KaroAnahtari {
    qint64 id;
    QString ad, birim, satisBirimi;
    double fiyat, stok;
    bool fiyatTanimli;
    int adGenisligi, fiyatGenisligi, altGenisligi;
    bool operator==(const KaroAnahtari &) const = default;
};

size_t qHash(const KaroAnahtari &a, size_t tohum = 0) {
    return qHashMulti(tohum, a.id, a.ad, a.birim, a.satisBirimi, a.fiyat, a.stok, a.fiyatTanimli,
                      a.adGenisligi, a.fiyatGenisligi, a.altGenisligi);
}

// An amount and the short unit after it ("250 g", "1,5 L", "6 lı") are one word to the line
// breaker: a name one line too long for a narrower tile goes on with its amount, never leaves the
// unit alone on the second line.
QString miktariBirimineBagla(const QString &ad) {
    static const QRegularExpression kMiktarBirim(QStringLiteral("(\\d) +(\\p{L}{1,3}\\.?)(?=$|[\\s),;/])"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
    QString bagli = ad;
    bagli.replace(kMiktarBirim, QStringLiteral("\\1\u00A0\\2"));
    return bagli;
}

void adiDiz(KaroYazilari &y, const QString &adMetni, qreal genislik) {
    const QString ad = miktariBirimineBagla(adMetni);
    const QFont yazi = dpxYazi(12.5, QFont::DemiBold);
    const QFontMetricsF fm(yazi);
    y.ad = std::make_shared<QTextLayout>(ad, yazi);
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    y.ad->setTextOption(secenek);
    y.ad->setCacheEnabled(true);
    y.ad->beginLayout();
    // As QPainter::drawText lays out lines: the next one its height and the leading below.
    qreal satirY = 0;
    int bitis = 0;
    for (int i = 0; i < 2; ++i) {
        QTextLine satir = y.ad->createLine();
        if (!satir.isValid())
            break;
        satir.setLineWidth(genislik);
        satir.setPosition(QPointF(0, satirY));
        bitis = satir.textStart() + satir.textLength();
        y.adBoyutu = QSizeF(std::max(y.adBoyutu.width(), satir.naturalTextWidth()), satirY + satir.height());
        satirY += satir.height() + fm.leading();
        ++y.adSatiri;
        if (bitis >= ad.size())
            break;
    }
    y.ad->endLayout();
    if (y.adSatiri == 2 && bitis < ad.size()) {
        // More than two lines: the rest after the first is cut to one.
        const QTextLine ilk = y.ad->lineAt(0);
        const QString kalan = ad.mid(ilk.textStart() + ilk.textLength()).trimmed();
        y.adSatiri = 1;
        y.adKalaniY = ilk.height() + fm.leading();
        y.adKalani = hazirMetin(fm.elidedText(kalan, Qt::ElideRight, genislik), yazi);
        y.adBoyutu = QSizeF(std::max(ilk.naturalTextWidth(), y.adKalani.size().width()),
                            y.adKalaniY + y.adKalani.size().height());
    }
}

const KaroYazilari &karoYazilari(const KasaUrun &urun, qreal adGenisligi, qreal fiyatGenisligi,
                                 qreal altGenisligi) {
    static constexpr qsizetype kEnCok = 256;
    const KaroAnahtari anahtar{urun.id,
                               urun.ad,
                               urun.birim,
                               urun.satisBirimi,
                               urun.fiyat,
                               urun.stok,
                               urun.fiyatTanimli,
                               qRound(adGenisligi * 64),
                               qRound(fiyatGenisligi * 64),
                               qRound(altGenisligi * 64)};
    // Two generations, not one emptied when full: a full cache emptied at once made every tile of
    // the next grid shaped anew, and the grid a query's first key brings (the first hits in name
    // order) comes back again and again. Tiles drawn lately stay, those not drawn for a while go.
    thread_local QHash<KaroAnahtari, KaroYazilari> yazilar, oncekiler;
    if (const auto bulunan = yazilar.constFind(anahtar); bulunan != yazilar.cend())
        return *bulunan;
    if (yazilar.size() >= kEnCok)
        oncekiler = std::exchange(yazilar, {});
    if (const auto eski = oncekiler.find(anahtar); eski != oncekiler.end()) {
        KaroYazilari y = std::move(*eski);
        oncekiler.erase(eski);
        return *yazilar.insert(anahtar, std::move(y));
    }

    KaroYazilari y;
    adiDiz(y, urun.ad, adGenisligi);
    // Shrunk to fit: a long amount gets a smaller type rather than an ellipsis.
    const QString fiyat = KasaUrunKarti::fiyatMetni(urun);
    y.fiyatYazisi = dpxYazi(16, QFont::Bold);
    y.fiyat = hazirMetin(fiyat, y.fiyatYazisi);
    for (qreal boyut = 16; boyut > 9 && y.fiyat.size().width() > fiyatGenisligi; boyut -= 0.5) {
        y.fiyatYazisi = dpxYazi(boyut - 0.5, QFont::Bold);
        y.fiyat = hazirMetin(fiyat, y.fiyatYazisi);
    }
    y.altYazi = dpxYazi(11.5);
    const QFontMetricsF af(y.altYazi);
    // A line that does not fit is cut with an ellipsis.
    const auto sigdir = [&](const QString &metin, qreal genislik) {
        QStaticText m = hazirMetin(metin, y.altYazi);
        return m.size().width() <= genislik
                   ? m
                   : hazirMetin(af.elidedText(metin, Qt::ElideRight, genislik), y.altYazi);
    };
    if (KasaUrunKarti::stokYokMu(urun)) {
        const QString stok = QStringLiteral("Stok yok");
        y.alt = hazirMetin(stok, y.altYazi);
        y.altBirimX = y.alt.size().width();
        y.altBirim = sigdir(QStringLiteral(" · ") + urun.gecerliBirim(), altGenisligi - y.altBirimX);
    } else {
        y.alt = sigdir(KasaUrunKarti::altSatirMetni(urun), altGenisligi);
    }
    return *yazilar.insert(anahtar, std::move(y));
}

// The tile's frame, an antialiased rounded rectangle with its border, takes most of a tile's
// drawing time, and a grid of equal tiles has only a few distinct frames: each is drawn once
// into a picture and copied. A painter that scales or turns draws it directly.
void cerceveCiz(QPainter &ressam, const QRectF &alan, QColor kenar, qreal cizgi, QColor zemin) {
    const auto dogrudan = [&](QPainter &p, const QRectF &a) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kenar, cizgi));
        p.setBrush(zemin);
        p.drawRoundedRect(a.adjusted(cizgi / 2, cizgi / 2, -cizgi / 2, -cizgi / 2), kKose, kKose);
    };
    const qreal olcek = ressam.device() ? ressam.device()->devicePixelRatioF() : 1.0;
    if (ressam.transform().type() > QTransform::TxTranslate || alan.width() > 1000 || alan.height() > 1000) {
        dogrudan(ressam, alan);
        return;
    }
    struct Anahtar {
        int genislik, yukseklik, cizgi, olcek;
        QRgb kenar, zemin;
        bool operator==(const Anahtar &) const = default;
    };
    struct Ozet {
        size_t operator()(const Anahtar &a) const {
            return qHashMulti(0, a.genislik, a.yukseklik, a.cizgi, a.olcek, a.kenar, a.zemin);
        }
    };
    thread_local std::unordered_map<Anahtar, QImage, Ozet> resimler;
    const Anahtar anahtar{qRound(alan.width() * 64),
                          qRound(alan.height() * 64),
                          qRound(cizgi * 64),
                          qRound(olcek * 64),
                          kenar.rgba(),
                          zemin.rgba()};
    auto it = resimler.find(anahtar);
    if (it == resimler.end()) {
        if (resimler.size() >= 32)
            resimler.clear();
        QImage resim(QSize(int(std::ceil(alan.width() * olcek)), int(std::ceil(alan.height() * olcek))),
                     QImage::Format_ARGB32_Premultiplied);
        resim.setDevicePixelRatio(olcek);
        resim.fill(Qt::transparent);
        QPainter p(&resim);
        dogrudan(p, QRectF(QPointF(), alan.size()));
        p.end();
        it = resimler.emplace(anahtar, std::move(resim)).first;
    }
    // Qt's raster engine hands a blend of 96 rows or more to its thread pool and waits for it: a
    // grid of tiles then paid two thread hand-overs a tile, more than the copy itself, and more
    // again on a busy computer. The frame is copied in strips of 64 rows, blended on this thread.
    const QImage &resim = it->second;
    constexpr int kSerit = 64;
    for (int y = 0; y < resim.height(); y += kSerit)
        ressam.drawImage(alan.topLeft() + QPointF(0, y / olcek), resim,
                         QRectF(0, y, resim.width(), std::min(kSerit, resim.height() - y)));
}

} // namespace

KasaUrunKarti::KasaUrunKarti(KasaUrun urun, std::function<void()> eylem, TokensizIstemci *gorseller,
                             QWidget *ust)
    : QWidget(ust), urun_(std::move(urun)), eylem_(std::move(eylem)),
      animasyon_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("kasa-urun-") + QString::number(urun_.id));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFixedHeight(kYukseklik);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(urun_.ad);
    const QString adres = urun_.gorselUrl();
    if (!adres.isEmpty()) {
        gorsel_ = new KsUrunGorseli(adres, kGorselKenari, gorseller, this);
        gorsel_->setObjectName(QStringLiteral("kasa-kart-gorsel-") + QString::number(urun_.id));
        gorsel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    animasyon_->setDuration(110);
    connect(animasyon_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &d) { gecisAyarla(d.toReal()); });
}

KasaUrunKarti::~KasaUrunKarti() = default;

bool KasaUrunKarti::fiyatliMi(const KasaUrun &urun) {
    return urun.fiyatTanimli && urun.fiyat > 0;
}

QString KasaUrunKarti::fiyatMetni(const KasaUrun &urun) {
    return fiyatliMi(urun) ? ksPara(urun.birimFiyat()) : QStringLiteral("Fiyatsız");
}

QStringList KasaUrunKarti::adSatirlari(const QString &ad, qreal genislik) {
    KaroYazilari y;
    adiDiz(y, ad, genislik);
    QStringList satirlar;
    for (int i = 0; i < y.adSatiri; ++i) {
        const QTextLine satir = y.ad->lineAt(i);
        satirlar << y.ad->text().mid(satir.textStart(), satir.textLength()).trimmed();
    }
    if (!y.adKalani.text().isEmpty())
        satirlar << y.adKalani.text();
    for (QString &s : satirlar)
        s.replace(QChar(0x00A0), u' ');
    return satirlar;
}

QString KasaUrunKarti::altSatirMetni(const KasaUrun &urun) {
    const QString stok =
        stokYokMu(urun) ? QStringLiteral("Stok yok") : QStringLiteral("Stok ") + ksMiktar(urun.stok);
    const QString birim = urun.satisBirimi.isEmpty() ? urun.birim : urun.satisBirimi;
    return stok + QStringLiteral(" · ") + birim;
}

QRectF KasaUrunKarti::gorselAlani(const QRectF &alan) {
    return QRectF(alan.left() + kIc, alan.top() + kIc, kGorselKenari, kGorselKenari);
}

void KasaUrunKarti::ciz(QPainter &ressam, const QRectF &alan, const KasaUrun &urun, const KsPalet &p,
                        qreal uzerinde, const QImage *gorsel) {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    const bool fiyatli = fiyatliMi(urun);
    const qreal vurgu = fiyatli ? uzerinde : 0;
    cerceveCiz(ressam, alan, renkKarisimi(p.kenar, p.vurgu, vurgu), 1 + 0.4 * vurgu,
               QColor::fromRgba(fiyatli ? p.yuzey : p.pasifKart));

    const QRectF ic = alan.adjusted(kIc, kIc, -kIc, -kIc);
    qreal adSol = ic.left();
    const bool gorselli = !urun.gorselUrl().isEmpty();
    if (gorselli) {
        if (gorsel)
            KsUrunGorseli::ciz(ressam, gorselAlani(alan), *gorsel, p.kenar, p.gorselZemin, p.silik);
        adSol += kGorselKenari + 8;
    }
    qreal adSag = ic.right();
    if (urun.favori) {
        const QRectF yildiz(ic.right() - 12, ic.top() + 1, 12, 12);
        ikonCiz(ressam, yildiz, kYildizSimgesi, 10, QColor::fromRgba(kYildiz));
        adSag -= 16;
    }
    const QRectF adAlani(adSol, ic.top(), std::max<qreal>(0, adSag - adSol), 34);

    // Price row; the scale icon of a weighed product at its right.
    const qreal fiyatUst = ic.top() + 40;
    qreal fiyatSag = ic.right();
    if (urun.tartili) {
        ikonCiz(ressam, QRectF(ic.right() - 14, fiyatUst + 3, 14, 14), kTeraziSimgesi, 11,
                QColor::fromRgba(p.ikincilSoluk));
        fiyatSag -= 18;
    }
    const qreal fiyatGenisligi = std::max<qreal>(1, fiyatSag - ic.left());
    const KaroYazilari &y = karoYazilari(urun, adAlani.width(), fiyatGenisligi, ic.width());

    ressam.setPen(QColor::fromRgba(fiyatli ? p.metin : p.soluk));
    {
        // Clipped to the name's place only when its lines overflow it, as drawText does.
        const bool kirp = !adAlani.contains(QRectF(adAlani.topLeft(), y.adBoyutu));
        if (kirp) {
            ressam.save();
            ressam.setClipRect(adAlani, Qt::IntersectClip);
        }
        for (int i = 0; i < y.adSatiri; ++i)
            y.ad->lineAt(i).draw(&ressam, adAlani.topLeft());
        if (!y.adKalani.text().isEmpty()) {
            ressam.setFont(y.ad->font());
            ressam.drawStaticText(adAlani.topLeft() + QPointF(0, y.adKalaniY), y.adKalani);
        }
        if (kirp)
            ressam.restore();
    }

    ressam.setFont(y.fiyatYazisi);
    ressam.setPen(QColor::fromRgba(fiyatli ? p.fiyat : p.tehlike));
    metinCiz(ressam, QRectF(ic.left(), fiyatUst, fiyatGenisligi, 20), Qt::AlignLeft | Qt::AlignVCenter,
             y.fiyat);

    const QFontMetricsF af(y.altYazi);
    ressam.setFont(y.altYazi);
    const QRectF altAlan(ic.left(), ic.bottom() - af.height(), ic.width(), af.height());
    if (stokYokMu(urun)) {
        ressam.setPen(QColor::fromRgba(p.uyari));
        metinCiz(ressam, altAlan, Qt::AlignLeft | Qt::AlignVCenter, y.alt);
        ressam.setPen(QColor::fromRgba(p.soluk));
        metinCiz(ressam, altAlan.adjusted(y.altBirimX, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                 y.altBirim);
    } else {
        ressam.setPen(QColor::fromRgba(p.soluk));
        metinCiz(ressam, altAlan, Qt::AlignLeft | Qt::AlignVCenter, y.alt);
    }
    ressam.restore();
}

void KasaUrunKarti::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ciz(ressam, QRectF(rect()), urun_, KsPalet::of(this), gecis_, nullptr);
}

void KasaUrunKarti::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    if (gorsel_)
        gorsel_->move(gorselAlani(QRectF(rect())).topLeft().toPoint());
}

void KasaUrunKarti::enterEvent(QEnterEvent *olay) {
    QWidget::enterEvent(olay);
    if (uzerinde_)
        return;
    uzerinde_ = true;
    animasyon_->stop();
    animasyon_->setStartValue(gecis_);
    animasyon_->setEndValue(1.0);
    animasyon_->start();
}

void KasaUrunKarti::leaveEvent(QEvent *olay) {
    QWidget::leaveEvent(olay);
    basili_ = false;
    if (!uzerinde_)
        return;
    uzerinde_ = false;
    animasyon_->stop();
    animasyon_->setStartValue(gecis_);
    animasyon_->setEndValue(0.0);
    animasyon_->start();
}

void KasaUrunKarti::gecisAyarla(qreal gecis) {
    gecis_ = gecis;
    // The accent shadow only on a tile that can be sold; one tile at a time carries the effect.
    const bool golgeli = fiyatliMi(urun_) && gecis_ > 0;
    if (golgeli && !golge_) {
        golge_ = new QGraphicsDropShadowEffect(this);
        golge_->setBlurRadius(12);
        golge_->setOffset(0, 4);
        setGraphicsEffect(golge_);
    } else if (!golgeli && golge_) {
        setGraphicsEffect(nullptr); // deletes it
        golge_ = nullptr;
    }
    if (golge_) {
        QColor renk = QColor::fromRgba(kGolge);
        renk.setAlphaF(renk.alphaF() * gecis_);
        golge_->setColor(renk);
    }
    update();
}

void KasaUrunKarti::mousePressEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton) {
        basili_ = true;
        olay->accept();
        return;
    }
    QWidget::mousePressEvent(olay);
}

void KasaUrunKarti::mouseReleaseEvent(QMouseEvent *olay) {
    const bool tik =
        basili_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint());
    basili_ = false;
    if (tik && eylem_) {
        olay->accept();
        eylem_();
        return;
    }
    QWidget::mouseReleaseEvent(olay);
}

} // namespace tarvix
