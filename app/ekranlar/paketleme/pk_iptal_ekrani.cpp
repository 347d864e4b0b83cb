/*
 * Builds and shows the panel that stops the packing of a cancelled or returning order.
 * iptalEkraniGoster opens the panel as a dialog and waits; the two buttons and the scan trap close
 * it with an IptalKarari stored as an int, and the coroutine turns that result back into a
 * decision. pkIptalIcerik builds the card of order lines inside the panel, one kalemSatiri per
 * line. A looping animation feeds nabizAyarla, which stores the value and asks for a repaint, and
 * paintEvent derives the border's opacity from it.
 */
#include "app/ekranlar/paketleme/pk_iptal_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/paketleme/pk_bicim.h"
#include "app/ekranlar/paketleme/pk_parcalar.h"
#include "app/ekranlar/paketleme/pk_tarama.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/iki_satir_etiket.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/kutu_dugmesi.h"
#include "app/kit/mesaj_kutusu.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace tarvix {

namespace {

// The corner radius and the border's width. The outer layout uses kKenar as its margin too, so the
// content never covers the border that paintEvent draws.
constexpr int kKose = 22;
constexpr int kKenar = 6;

// saydamlik runs from 0 to 1 and becomes an alpha byte: 0.85 gives 216.75, cut to 216. A value
// above 1 would not fit the byte.
QLabel *beyazYazi(const QString &metin, qreal boy, QFont::Weight agirlik, QWidget *ust, qreal saydamlik = 1) {
    auto *e = dpxDuzEtiket(metin, ust);
    e->setFont(dpxYazi(boy, agirlik));
    e->setAlignment(Qt::AlignHCenter);
    e->setWordWrap(true);
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                         .arg(Tema::stilRengi(Tema::saydam(Tema::Palet::beyaz, quint8(255 * saydamlik)))));
    return e;
}

// The quantity badge at the end of an order line.
class Cip : public QWidget {
public:
    Cip(qint64 adet, QWidget *ust) : QWidget(ust), metin_(QStringLiteral("%1 adet").arg(adet)), adet_(adet) {
        // The font has to be set before the width is measured, or the text would be measured in
        // another font. The 20 extra pixels leave 10 on each side.
        setFont(dpxYazi(12.5, QFont::Bold));
        setFixedSize(fontMetrics().horizontalAdvance(metin_) + 20, 26);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // One piece is dark grey, two or more are red. The radius of 13 is half the fixed height,
        // which makes the ends half circles.
        p.setBrush(QColor::fromRgba(adet_ >= 2 ? Tema::Palet::kirmizi600 : Tema::Palet::gri900));
        p.drawRoundedRect(QRectF(rect()), 13, 13);
        p.setPen(QColor::fromRgba(Tema::Palet::beyaz));
        p.drawText(rect(), Qt::AlignCenter, metin_);
    }

private:
    QString metin_;
    qint64 adet_;
};

// One order line: picture, title over codes, quantity. A line without a title reads "Ürün", and
// the row of codes is only created when there is a barcode or an SKU, so a line with neither
// leaves no empty label behind.
QWidget *kalemSatiri(const PaketlemeKalem &k, TokensizIstemci *gorseller, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w, 12, {14, 7, 14, 7});
    d->addWidget(new PkKucukGorsel(k.gorsel, 46, gorseller, w), 0, Qt::AlignVCenter);
    auto *metin = new QVBoxLayout;
    metin->setSpacing(2);
    auto *baslik = new IkiSatirEtiket(k.baslik.isEmpty() ? QStringLiteral("Ürün") : k.baslik, w);
    baslik->setFont(dpxYazi(13.5, QFont::DemiBold));
    baslik->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    metin->addWidget(baslik);
    QStringList alt;
    if (!k.barkod.isEmpty())
        alt << QStringLiteral("Barkod: ") + k.barkod;
    if (!k.sku.isEmpty())
        alt << QStringLiteral("SKU: ") + k.sku;
    if (!alt.isEmpty()) {
        auto *e = dpxDuzEtiket(alt.join(QStringLiteral("  ·  ")), w);
        e->setObjectName(QStringLiteral("kodlar"));
        e->setFont(dpxYazi(12));
        e->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
        metin->addWidget(e);
    }
    // The texts take all the spare width, which keeps the badges of all the rows at the right
    // edge.
    d->addLayout(metin, 1);
    d->addWidget(new Cip(k.adet, w), 0, Qt::AlignVCenter);
    return w;
}

// Paints its own rounded white face, which is why the scroll area placed on it has to be
// transparent.
class IcerikKarti : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
        p.drawRoundedRect(QRectF(rect()), 16, 16);
    }
};

class Ayrac : public QWidget {
public:
    explicit Ayrac(QWidget *ust) : QWidget(ust) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter(this).fillRect(rect(), QColor::fromRgba(Tema::Palet::gri200));
    }
};

} // namespace

QWidget *pkIptalIcerik(const PaketlemeSiparis &siparis, TokensizIstemci *gorseller, QWidget *ust) {
    auto *kart = new IcerikKarti(ust);
    kart->setObjectName(QStringLiteral("iptalIcerik"));
    kart->setFixedWidth(620);
    auto *d = dpxDikeyDuzen(kart, 0, {0, 10, 0, 8});
    // The heading counts lines and pieces separately: two lines of 1 and 3 pieces read "2 ÜRÜN · 4
    // ADET".
    qint64 adet = 0;
    for (const PaketlemeKalem &k : siparis.kalemler)
        adet += k.adet;
    const QString baslikMetni =
        siparis.kalemler.isEmpty()
            ? QStringLiteral("SİPARİŞ İÇERİĞİ ALINAMADI")
            : QStringLiteral("SİPARİŞ İÇERİĞİ · %1 ÜRÜN · %2 ADET").arg(siparis.kalemler.size()).arg(adet);
    auto *baslik = dpxDuzEtiket(baslikMetni, kart);
    baslik->setObjectName(QStringLiteral("icerikBasligi"));
    baslik->setFont(dpxYazi(12, QFont::Bold));
    baslik->setContentsMargins(16, 0, 16, 8);
    baslik->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    d->addWidget(baslik);
    // An order without lines still gets its card, with just the heading saying that the contents
    // could not be fetched.
    if (siparis.kalemler.isEmpty())
        return kart;
    // Created without a parent, because the scroll area takes ownership of it in setWidget.
    auto *liste = new QWidget;
    auto *ld = dpxDikeyDuzen(liste, 0);
    for (qsizetype i = 0; i < siparis.kalemler.size(); ++i) {
        // Separators stand only between rows, so three lines get two of them.
        if (i > 0)
            ld->addWidget(new Ayrac(liste));
        ld->addWidget(kalemSatiri(siparis.kalemler[i], gorseller, liste));
    }
    auto *kaydirma = dpxDikeyKaydirma(kart);
    // A scroll area that took the focus would draw the keyboard away from the panel's main button.
    kaydirma->setFocusPolicy(Qt::NoFocus);
    kaydirma->setWidget(liste);
    kaydirma->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    // Measured after the rows are in, as the size hint depends on them. A list 180 high gets 180;
    // one 600 high gets 250 and scrolls.
    kaydirma->setFixedHeight(std::min(250, liste->sizeHint().height()));
    d->addWidget(kaydirma);
    return kart;
}

// Only durum.iptal picks the colour and the headline: an order both cancelled and in return shows
// as cancelled, and one that is not cancelled shows as a return. The caller therefore opens the
// panel only for orders in one of these states.
PkIptalEkrani::PkIptalEkrani(const PaketlemeSiparis &siparis, TokensizIstemci *gorseller, QWidget *ust)
    : QWidget(ust), renk_(siparis.durum.iptal ? Tema::Palet::kirmizi700 : Tema::Palet::turuncu700),
      animasyon_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("iptalEkrani"));
    // paintEvent leaves the corners outside the rounded panel unpainted, so they must stay
    // see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *dis = dpxDikeyDuzen(this, -1, {kKenar, kKenar, kKenar, kKenar});
    auto *kaydirma = dpxKaydirmaAlani(this);
    kaydirma->setFocusPolicy(Qt::NoFocus);
    kaydirma->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    dis->addWidget(kaydirma);
    auto *icerik = new QWidget;
    kaydirma->setWidget(icerik);
    auto *orta = dpxYatayDuzen(icerik, -1, {24, 16, 24, 16});
    auto *sutunKabi = new QWidget(icerik);
    // With stretches of 1, 100 and 1 the column takes nearly the whole width of a narrow window;
    // once it reaches 820 the rest is shared by both sides and it stays centred.
    sutunKabi->setMaximumWidth(820);
    orta->addStretch(1);
    orta->addWidget(sutunKabi, 100);
    orta->addStretch(1);
    auto *d = dpxDikeyDuzen(sutunKabi, 7);
    // Together with the stretch at the end of the column this centres the content vertically when
    // the window is taller than it needs.
    d->addStretch(1);

    auto *simge = new QLabel(ikon(0xF05E), sutunKabi); // no entry
    simge->setFont(ikonYaziTipi(IkonStili::Dolu, 50));
    simge->setAlignment(Qt::AlignHCenter);
    simge->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(Tema::Palet::beyaz)));
    d->addWidget(simge);
    auto *manset = beyazYazi(siparis.durum.iptal ? QStringLiteral("BU SİPARİŞ İPTAL EDİLDİ")
                                                 : QStringLiteral("BU SİPARİŞ İADE SÜRECİNDE"),
                             30, QFont::Black, sutunKabi);
    manset->setObjectName(QStringLiteral("manset"));
    d->addWidget(manset);
    auto *alici = beyazYazi(siparis.alici.isEmpty() ? QStringLiteral("Alıcı bilgisi yok") : siparis.alici, 24,
                            QFont::Bold, sutunKabi);
    alici->setObjectName(QStringLiteral("alici"));
    d->addWidget(alici);
    QString kanal = pazaryeriAdi(siparis.pazaryeri) + QStringLiteral(" · #") + siparis.siparisNo;
    if (!siparis.durum.etiket.isEmpty())
        kanal += QStringLiteral(" · ") + siparis.durum.etiket;
    auto *kanalSatiri = beyazYazi(kanal, 16, QFont::DemiBold, sutunKabi, 0.85);
    kanalSatiri->setObjectName(QStringLiteral("kanal"));
    d->addWidget(kanalSatiri);

    // The row exists only if at least one of its three parts does; otherwise an empty widget would
    // still add the column's spacing.
    if (!siparis.kargoFirma.isEmpty() || !siparis.kargoTakip.isEmpty() || !siparis.siparisTarih.isEmpty()) {
        auto *satir = new QWidget(sutunKabi);
        satir->setObjectName(QStringLiteral("kargoSatiri"));
        auto *s = new SarmaliDuzen(14, 8, false, satir);
        s->yatayHizaAyarla(Qt::AlignHCenter);
        s->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
        if (!siparis.kargoFirma.isEmpty())
            s->addWidget(new PkKargoRozeti(siparis.kargoFirma, false, true, satir));
        if (!siparis.kargoTakip.isEmpty())
            s->addWidget(
                beyazYazi(QStringLiteral("Takip: ") + siparis.kargoTakip, 15, QFont::DemiBold, satir));
        if (!siparis.siparisTarih.isEmpty())
            s->addWidget(beyazYazi(QStringLiteral("Sipariş: ") + pkTarihKisa(siparis.siparisTarih), 15,
                                   QFont::DemiBold, satir));
        d->addWidget(satir);
    }
    if (!siparis.durum.uyari.isEmpty()) {
        auto *uyari = beyazYazi(siparis.durum.uyari, 15, QFont::DemiBold, sutunKabi);
        uyari->setObjectName(QStringLiteral("uyari"));
        uyari->setContentsMargins(14, 10, 14, 10);
        // This replaces the whole style sheet set by beyazYazi, so the text colour has to be given
        // again.
        uyari->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 12px;")
                                 .arg(Tema::stilRengi(Tema::Palet::beyaz),
                                      Tema::stilRengi(Tema::saydam(Tema::Palet::siyah, 0x2E))));
        d->addWidget(uyari);
    }
    d->addSpacing(2);
    d->addWidget(pkIptalIcerik(siparis, gorseller, sutunKabi), 0, Qt::AlignHCenter);
    d->addSpacing(6);
    // White face, the panel's colour as the label's.
    auto *rafa = new KutuDugmesi({QStringLiteral("Rafa geri koy"),
                                  QColor::fromRgba(Tema::Palet::beyaz),
                                  20,
                                  {16, 12, 16, 12},
                                  QColor::fromRgba(renk_)},
                                 sutunKabi);
    rafa->setObjectName(QStringLiteral("rafaKoy"));
    rafa->setFixedSize(420, 64);
    rafa->setFont(dpxYazi(20, QFont::Black));
    connect(rafa, &QAbstractButton::clicked, this,
            [this] { dpxDiyalogKapat(this, int(IptalKarari::rafaKoy)); });
    d->addWidget(rafa, 0, Qt::AlignHCenter);
    // With the first focus here, a hand's Enter chooses the shelf.
    MesajKutusu::ilkOdak(rafa);
    d->addWidget(beyazYazi(QStringLiteral("Enter ya da etiketi tekrar okutmak = Rafa geri koy"), 13,
                           QFont::Normal, sutunKabi, 0.85));
    auto *yine = new KutuDugmesi(
        {QStringLiteral("Yine de paketle (yalnız fareyle)"), QColor(), 12, {12, 6, 12, 6}}, sutunKabi);
    yine->setObjectName(QStringLiteral("yineDePaketle"));
    // Without a focus policy neither Tab nor a click leaves the focus here, so Enter and Space
    // cannot trigger packing.
    yine->setFocusPolicy(Qt::NoFocus);
    connect(yine, &QAbstractButton::clicked, this,
            [this] { dpxDiyalogKapat(this, int(IptalKarari::paketle)); });
    d->addWidget(yine, 0, Qt::AlignHCenter);
    d->addStretch(1);

    // The scanned code is ignored on purpose of the rule that any scan means the shelf: reading
    // the same label a second time cannot pack the order.
    new TaramaKapani(this, [this](const QString &) { dpxDiyalogKapat(this, int(IptalKarari::rafaKoy)); });

    // The value goes from 0 to 1 at 700 ms and back to 0 at 1400 ms. Equal ends let the loop
    // restart without a jump, and a loop count of -1 keeps it running until it is stopped.
    animasyon_->setDuration(1400);
    animasyon_->setKeyValueAt(0, 0.0);
    animasyon_->setKeyValueAt(0.5, 1.0);
    animasyon_->setKeyValueAt(1, 0.0);
    animasyon_->setLoopCount(-1);
    connect(animasyon_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { nabizAyarla(v.toReal()); });
    animasyon_->start();
}

PkIptalEkrani::~PkIptalEkrani() {
    // The animation is a child, deleted only in the base class's destructor. Stopping it here ends
    // its ticks while the panel's own members still exist.
    animasyon_->stop();
}

void PkIptalEkrani::nabizAyarla(qreal v) {
    nabiz_ = v;
    update();
}

void PkIptalEkrani::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(renk_));
    p.drawRoundedRect(QRectF(rect()), kKose, kKose);
    QColor kenar = QColor::fromRgba(Tema::Palet::beyaz);
    // A pulse of 0 gives an opacity of 0.25, 0.5 gives 0.5 and 1 gives 0.75, so the border never
    // vanishes. The pulse must stay in a range that keeps the sum between 0 and 1.
    kenar.setAlphaF(0.25 + 0.5 * nabiz_);
    p.setPen(QPen(kenar, kKenar));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path is moved in by half the border's width; the 6
    // pixels then end at the widget's edge instead of being clipped. The radius shrinks by the
    // same 3.
    p.drawRoundedRect(QRectF(rect()).adjusted(kKenar / 2.0, kKenar / 2.0, -kKenar / 2.0, -kKenar / 2.0),
                      kKose - 3, kKose - 3);
}

// siparis is taken by value, so the coroutine holds its own copy while it is suspended.
QCoro::Task<IptalKarari> iptalEkraniGoster(QWidget *baglam, PaketlemeSiparis siparis,
                                           TokensizIstemci *gorseller) {
    DpxDiyalogAyari ayar;
    // Neither a click outside nor Esc closes the panel, so it stays until a decision is made or
    // the dialog is closed from elsewhere.
    ayar.disariTiklaKapatir = false;
    ayar.escKapatir = false;
    ayar.kenarBoslugu = 18;
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, new PkIptalEkrani(siparis, gorseller), ayar);
    // The type is checked before the value, since other types convert too: a bool true would also
    // become 1, the value of paketle. An empty result falls to rafaKoy.
    co_return sonuc.typeId() == QMetaType::Int &&sonuc.toInt() == int(IptalKarari::paketle)
        ? IptalKarari::paketle
        : IptalKarari::rafaKoy;
}

} // namespace tarvix
