#include "app/ekranlar/kasa/kasa_urun_karti.h"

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
#include <QTextLayout>
#include <QVariantAnimation>

#include <cmath>
#include <unordered_map>

namespace tarvix {

namespace {

constexpr qreal kIc = 10;
constexpr qreal kKose = 12;
constexpr QRgb kYildiz = Tema::Palet::amber500;
constexpr QRgb kGolge = Tema::saydam(Tema::Palet::mavi600, 0x14);
constexpr Ikon kYildizSimgesi{0xF005, IkonStili::Dolu}; // star
constexpr Ikon kTeraziSimgesi{0xF24E, IkonStili::Dolu}; // scale

QColor karisim(QRgb a, QRgb b, qreal t) {
    const QColor x = QColor::fromRgba(a);
    const QColor y = QColor::fromRgba(b);
    return QColor::fromRgbF(x.redF() + (y.redF() - x.redF()) * t, x.greenF() + (y.greenF() - x.greenF()) * t,
                            x.blueF() + (y.blueF() - x.blueF()) * t,
                            x.alphaF() + (y.alphaF() - x.alphaF()) * t);
}

// Up to two lines of the name, the second cut with an ellipsis.
QString ikiSatirYap(const QString &ad, const QFont &yazi, qreal genislik) {
    QTextLayout duzen(ad, yazi);
    duzen.setTextOption(QTextOption(Qt::AlignLeft));
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    duzen.setTextOption(secenek);
    duzen.beginLayout();
    QTextLine ilk = duzen.createLine();
    if (!ilk.isValid()) {
        duzen.endLayout();
        return ad;
    }
    ilk.setLineWidth(genislik);
    const int bitis = ilk.textStart() + ilk.textLength();
    duzen.endLayout();
    if (bitis >= ad.size())
        return ad;
    const QString birinci = ad.left(bitis).trimmed();
    const QString kalan = ad.mid(bitis).trimmed();
    return birinci + QLatin1Char('\n') + QFontMetricsF(yazi).elidedText(kalan, Qt::ElideRight, genislik);
}

// A name's lines at a width, laid out once: the grid draws the same few dozen names again at
// every key of a search, and laying a name out costs more than drawing it.
QString ikiSatir(const QString &ad, const QFont &yazi, qreal genislik) {
    static constexpr qsizetype kEnCok = 512;
    using Anahtar = std::pair<std::pair<QString, int>, QFont>;
    thread_local QHash<Anahtar, QString> satirlar;
    const Anahtar anahtar({ad, qRound(genislik * 64)}, yazi);
    if (const auto bulunan = satirlar.constFind(anahtar); bulunan != satirlar.cend())
        return *bulunan;
    if (satirlar.size() >= kEnCok)
        satirlar.clear();
    return *satirlar.insert(anahtar, ikiSatirYap(ad, yazi, genislik));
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
    const Anahtar anahtar{qRound(alan.width() * 64), qRound(alan.height() * 64), qRound(cizgi * 64),
                          qRound(olcek * 64),        kenar.rgba(),                zemin.rgba()};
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
    ressam.drawImage(alan.topLeft(), it->second);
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
    cerceveCiz(ressam, alan, karisim(p.kenar, p.vurgu, vurgu), 1 + 0.4 * vurgu,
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
    const QFont adYazisi = dpxYazi(12.5, QFont::DemiBold);
    ressam.setFont(adYazisi);
    ressam.setPen(QColor::fromRgba(fiyatli ? p.metin : p.soluk));
    const QRectF adAlani(adSol, ic.top(), std::max<qreal>(0, adSag - adSol), 34);
    ressam.drawText(adAlani, Qt::AlignLeft | Qt::AlignTop, ikiSatir(urun.ad, adYazisi, adAlani.width()));

    // Price row; the scale icon of a weighed product at its right.
    const qreal fiyatUst = ic.top() + 40;
    qreal fiyatSag = ic.right();
    if (urun.tartili) {
        ikonCiz(ressam, QRectF(ic.right() - 14, fiyatUst + 3, 14, 14), kTeraziSimgesi, 11,
                QColor::fromRgba(p.ikincilSoluk));
        fiyatSag -= 18;
    }
    QFont fiyatYazisi = dpxYazi(16, QFont::Bold);
    const QString fiyat = fiyatMetni(urun);
    const qreal fiyatGenisligi = std::max<qreal>(1, fiyatSag - ic.left());
    // Shrunk to fit: a long amount gets a smaller type rather than an ellipsis.
    for (qreal boyut = 16; boyut > 9 && QFontMetricsF(fiyatYazisi).horizontalAdvance(fiyat) > fiyatGenisligi;
         boyut -= 0.5)
        fiyatYazisi = dpxYazi(boyut - 0.5, QFont::Bold);
    ressam.setFont(fiyatYazisi);
    ressam.setPen(QColor::fromRgba(fiyatli ? p.fiyat : p.tehlike));
    ressam.drawText(QRectF(ic.left(), fiyatUst, fiyatGenisligi, 20), Qt::AlignLeft | Qt::AlignVCenter, fiyat);

    const QFont altYazi = dpxYazi(11.5);
    const QFontMetricsF af(altYazi);
    ressam.setFont(altYazi);
    const QRectF altAlan(ic.left(), ic.bottom() - af.height(), ic.width(), af.height());
    const QString birim =
        QStringLiteral(" · ") + (urun.satisBirimi.isEmpty() ? urun.birim : urun.satisBirimi);
    if (stokYokMu(urun)) {
        const QString stok = QStringLiteral("Stok yok");
        ressam.setPen(QColor::fromRgba(p.uyari));
        ressam.drawText(altAlan, Qt::AlignLeft | Qt::AlignVCenter, stok);
        ressam.setPen(QColor::fromRgba(p.soluk));
        const qreal x = af.horizontalAdvance(stok);
        ressam.drawText(altAlan.adjusted(x, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        af.elidedText(birim, Qt::ElideRight, altAlan.width() - x));
    } else {
        ressam.setPen(QColor::fromRgba(p.soluk));
        ressam.drawText(altAlan, Qt::AlignLeft | Qt::AlignVCenter,
                        af.elidedText(altSatirMetni(urun), Qt::ElideRight, altAlan.width()));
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
