/*
 * Turns price records and change counts into labels, table cells and coloured boxes. fiyatEtiketi
 * makes the text and fiyatKutuCiz the rounded background for the widgets here, which set their
 * content once in the constructor, so a changed figure needs a new widget. A product summary takes
 * two steps: fiyatKartOzetSatirlari turns the record into plain text lines without touching any
 * widget, then FiyatKartOzeti lays those lines out in a grid. The two agree on one signal: a
 * single line with an empty label means the product has no ERP price.
 */
#include "app/ekranlar/depo/fiyat/fiyat_parcalari.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/fiyat/fiyat_degisikligi.h"
#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

// Two empty values are equal, and an empty one never equals a number, not even 0. Numbers are
// compared exactly, without a tolerance.
bool esit(std::optional<double> a, std::optional<double> b) {
    return (!a && !b) || (a && b && *a == *b);
}

// Says where a rate came from. Any source other than the three tested, an empty one included,
// reads as no agreement.
QString kaynakSozu(const QString &kaynak) {
    if (kaynak == u"kart")
        return QStringLiteral("bu üründe");
    if (kaynak == u"grup")
        return QStringLiteral("gruptan");
    if (kaynak == u"marka")
        return QStringLiteral("marka varsayılanından");
    return QStringLiteral("anlaşma yok");
}

} // namespace

QLabel *fiyatEtiketi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *l = dpxDuzEtiket(metin, ust);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(dpxYazi(boyut, agirlik));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return l;
}

void fiyatKutuCiz(QWidget *w, QRgb dolgu, QRgb kenar) {
    QPainter ressam(w);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(QColor::fromRgba(kenar), 1));
    ressam.setBrush(QColor::fromRgba(dolgu));
    // A 1 pixel pen is centred on its path, so the half pixel inset keeps the whole border inside
    // the widget and on one row of pixels.
    ressam.drawRoundedRect(QRectF(w->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

// bicim receives the optional itself, so it must be able to word an empty value. Going from 10 to
// empty gives bicim(empty) in bold, with the 10 struck through below it.
DpxHucre fiyatOnceSonra(std::optional<double> once, std::optional<double> sonra,
                        const std::function<QString(std::optional<double>)> &bicim) {
    const bool ayni = esit(once, sonra);
    DpxYaziStili yeni;
    yeni.agirlik = ayni ? QFont::Medium : QFont::Bold;
    yeni.renk = QColor(Tema::Palet::gri900);
    QList<DpxHucreSatiri> satirlar{{DpxParca::metin(bicim(sonra), yeni)}};
    if (!ayni) {
        DpxYaziStili eski;
        eski.boyut = 11;
        eski.renk = QColor(Tema::Palet::gri400);
        eski.ustuCizili = true;
        satirlar.append({DpxParca::metin(bicim(once), eski)});
    }
    return DpxHucre::satirlar(satirlar);
}

QString SiteSeridi::metinOf(qint64 adet) {
    // The limit is the same in the text, the icon and the box: 0 or less is the quiet green case,
    // 1 or more the orange one. Change all of them together, or the colours will contradict the
    // sentence.
    if (adet <= 0)
        return QStringLiteral("Sitedeki fiyatlar değişmez.");
    return QStringLiteral("Onaylarsanız ") + sayiTr(double(adet)) +
           QStringLiteral(" ürünün fiyatı CANLI SİTENİZE gönderilir (döviz hattı, birkaç dakika içinde). "
                          "Değişiklik işlem geçmişinden geri alınabilir.");
}

SiteSeridi::SiteSeridi(qint64 adet, QWidget *ust) : QWidget(ust), adet_(adet) {
    const bool gidiyor = adet > 0;
    auto *d = dpxYatayDuzen(this, 10, {12, 10, 12, 10});
    d->addWidget(new IkonEtiketi(gidiyor ? Ikon{0xF0AC} : Ikon{0xF00C}, 14,
                                 QColor(gidiyor ? Tema::Palet::amber600 : Tema::Palet::yesil700), this),
                 0, Qt::AlignTop);
    metin_ = fiyatEtiketi(metinOf(adet), 12.8, gidiyor ? QFont::DemiBold : QFont::Normal,
                          gidiyor ? Tema::Palet::turuncu700 : Tema::Palet::yesil700, this);
    metin_->setWordWrap(true);
    d->addWidget(metin_, 1);
}

QString SiteSeridi::metin() const {
    return metin_->text();
}

void SiteSeridi::paintEvent(QPaintEvent *) {
    if (adet_ > 0)
        fiyatKutuCiz(this, Tema::Palet::turuncu50, Tema::Palet::turuncu200);
    else
        fiyatKutuCiz(this, Tema::Palet::yesil50, Tema::Palet::yesil200);
}

FiyatSeridi::FiyatSeridi(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    auto *d = dpxYatayDuzen(this, 10, {14, 10, 14, 10});
    d->addWidget(new IkonEtiketi(ayar_.simge, 16, QColor(ayar_.renk), this), 0, Qt::AlignTop);
    // The column starts without a parent and is adopted by addLayout below. Its labels are already
    // children of the strip.
    auto *sutun = dpxDikeyDuzen(nullptr, 2);
    auto *baslik = fiyatEtiketi(ayar_.baslik, 13, QFont::Bold, ayar_.renk, this);
    baslik->setObjectName(QStringLiteral("baslik"));
    sutun->addWidget(baslik);
    auto *metin = fiyatEtiketi(ayar_.metin, 12.5, QFont::Normal, Tema::Palet::gri700, this);
    metin->setWordWrap(true);
    sutun->addWidget(metin);
    d->addLayout(sutun, 1);
    if (ayar_.dugme) {
        d->addSpacing(12);
        d->addWidget(ayar_.dugme, 0, Qt::AlignVCenter);
        // The strip is the button's parent, so the button is deleted with it and the caller must
        // not delete it.
        ayar_.dugme->setParent(this);
    }
}

void FiyatSeridi::paintEvent(QPaintEvent *) {
    fiyatKutuCiz(this, ayar_.dolgu, ayar_.kenar);
}

QList<FiyatOzetSatiri> fiyatKartOzetSatirlari(const FiyatKartBilgisi &b) {
    const FiyatKarti &k = b.kart;
    // Without an ERP price no other line is built. The empty label is what FiyatKartOzeti looks
    // for to drop the grid and the box.
    if (!k.erpFiyatli())
        return {{.etiket = {}, .deger = kErpFiyatiYok}};
    QList<FiyatOzetSatiri> satirlar;
    satirlar.append({QStringLiteral("Liste"), fiyatTutari(k.liste, k.pb),
                     k.kdvDahil ? QStringLiteral("KDV dahil") : QStringLiteral("KDV hariç")});
    // The first value present wins: the net price, then the discounted one, then the list price.
    // With list 100, discounted 80 and no net price, 80 is shown.
    const double satis = b.net ? *b.net : k.indirimli ? *k.indirimli : k.liste;
    satirlar.append({QStringLiteral("Satış"), fiyatTutari(satis, k.pb),
                     k.fiyatKurali
                         ? fiyatYuzdesi(b.satis.oran) + QStringLiteral(" · ") + kaynakSozu(b.satis.kaynak)
                         : QStringLiteral("Elle fiyat (kural kapalı)")});
    // Up to three notes are gathered here and joined with dots. With none of them the joined text
    // is empty, and the grid then adds no note label.
    QStringList site;
    // The old site price is worth a note when it is above zero and differs from the current site
    // price.
    if (k.siteEski && *k.siteEski > 0 && !esit(k.siteEski, k.siteFiyat))
        site << QStringLiteral("liste ") + fiyatTl(k.siteEski);
    // Differences under half a kuruş are ignored: 100.00 against 100.004 gives no note, 100.01
    // does. The 1e-9 lets a gap of exactly 0.005 still count when floating point stores it
    // slightly smaller.
    if (k.dovizTlFiyat && k.siteFiyat && std::abs(*k.dovizTlFiyat - *k.siteFiyat) >= 0.005 - 1e-9)
        site << QStringLiteral("sitede şu an ") + fiyatTl(k.dovizTlFiyat);
    // The rate matters for foreign currency prices alone, so a TRY product gets no such note even
    // when a rate is present.
    if (k.pb != u"TRY" && b.kur)
        site << QStringLiteral("1 ") + k.pb + QStringLiteral(" = ") + sayiTr(*b.kur, 4) +
                    QStringLiteral(" ₺");
    satirlar.append({QStringLiteral("Site"), fiyatTl(k.siteFiyat), site.join(QStringLiteral(" · "))});
    // The purchase rate decides the line: without one the expected purchase price is not read at
    // all.
    if (!b.alis.oran)
        satirlar.append({QStringLiteral("Alış"), QStringLiteral("Anlaşma yok"), {}});
    else
        satirlar.append({QStringLiteral("Alış"),
                         QStringLiteral("Beklenen ") + fiyatTutari(k.beklenenAlis, k.pb),
                         fiyatYuzdesi(b.alis.oran) + QStringLiteral(" · ") + kaynakSozu(b.alis.kaynak)});
    // Red needs a margin that exists and is below zero; a margin of 0 or a missing one keeps the
    // normal colour.
    satirlar.append({QStringLiteral("Marj"), fiyatYuzdesi(b.marj), {}, b.marj && *b.marj < 0});
    if (!b.grup)
        satirlar.append({QStringLiteral("Grup"), QStringLiteral("Yok"), {}});
    else
        satirlar.append({QStringLiteral("Grup"), b.grup->grupNo + QStringLiteral(" · ") + b.grup->ad,
                         k.grupOnayli ? QString() : QStringLiteral("önerildi, doğrulanmadı")});
    return satirlar;
}

FiyatKartOzeti::FiyatKartOzeti(const FiyatKartBilgisi &bilgi, QWidget *ust) : QWidget(ust) {
    const QList<FiyatOzetSatiri> satirlar = fiyatKartOzetSatirlari(bilgi);
    auto *izgara = new QGridLayout(this);
    // Both conditions identify the missing ERP price line. Returning here leaves kutu_ false, so
    // paintEvent draws no box around the sentence.
    if (satirlar.size() == 1 && satirlar[0].etiket.isEmpty()) {
        izgara->setContentsMargins(0, 0, 0, 0);
        izgara->addWidget(fiyatEtiketi(satirlar[0].deger, 12.5, QFont::Normal, Tema::Palet::gri500, this), 0,
                          0);
        return;
    }
    kutu_ = true;
    izgara->setContentsMargins(12, 10, 12, 10);
    izgara->setHorizontalSpacing(8);
    izgara->setVerticalSpacing(6);
    izgara->setColumnMinimumWidth(0, 64);
    for (int i = 0; i < satirlar.size(); ++i) {
        const FiyatOzetSatiri &s = satirlar[i];
        izgara->addWidget(fiyatEtiketi(s.etiket, 12, QFont::Normal, Tema::Palet::gri500, this), i, 0);
        // Value and note share one grid cell, and the stretch at the end keeps them together at
        // the left.
        auto *satir = dpxYatayDuzen(nullptr, 0);
        satir->addWidget(fiyatEtiketi(s.deger, 12.8, QFont::Bold,
                                      s.kirmizi ? Tema::Palet::kirmizi600 : Tema::Palet::gri900, this));
        if (!s.not_.isEmpty()) {
            satir->addSpacing(8);
            satir->addWidget(fiyatEtiketi(s.not_, 11.5, QFont::Normal, Tema::Palet::gri500, this));
        }
        satir->addStretch(1);
        izgara->addLayout(satir, i, 1);
    }
}

void FiyatKartOzeti::paintEvent(QPaintEvent *) {
    if (kutu_)
        fiyatKutuCiz(this, Tema::Palet::gri50, Tema::Palet::gri200);
}

} // namespace tarvix
