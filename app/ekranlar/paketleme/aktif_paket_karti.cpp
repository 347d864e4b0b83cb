/*
 * Builds the view of one package being packed: warning strips, the order's header with its tiles,
 * the item cards and the two action buttons. The constructor lays all of it out from one
 * AktifPaket, so scan counts and colours are those of that moment. After that guncelle moves the
 * clock and locks the buttons, and kalemleriDiz places the cards again when a resize of their area
 * changes the number of columns. The buttons only pass the press on to the callbacks they were
 * given. A separate function builds the invitation to scan a label.
 */
#include "app/ekranlar/paketleme/aktif_paket_karti.h"

#include "app/core/tema.h"
#include "app/ekranlar/paketleme/pk_bicim.h"
#include "app/ekranlar/paketleme/pk_parcalar.h"
#include "app/ekranlar/paketleme/pk_uyarilar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// Measured on the area of the item cards, not on the whole card. At exactly 760 two columns fit,
// each (760 - 10) / 2 = 375 pixels wide with the gap of kAra.
constexpr int kIkiSutunEsigi = 760;
constexpr int kAra = 10;

QLabel *etiket(const QString &metin, int piksel, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    return dpxPikselEtiketi(metin, piksel, agirlik, renk, ust);
}

// A figure in large type over its caption, in one hue on a pale ground of it.
QWidget *kutucuk(Ikon simge, const QString &baslik, QLabel *deger, QRgb renk, QRgb zemin, QWidget *ust) {
    auto *k = new QWidget(ust);
    k->setObjectName(QStringLiteral("pkKutucuk"));
    k->setAttribute(Qt::WA_StyledBackground);
    // Bound to the object name so that the icon and labels inside the tile do not take on its
    // ground and rounding.
    k->setStyleSheet(
        QStringLiteral("#pkKutucuk{background:%1;border-radius:10px;}").arg(QColor(zemin).name()));
    k->setMinimumWidth(110);
    auto *d = dpxDikeyDuzen(k, 2, {12, 8, 12, 8});
    auto *ust_ = new QHBoxLayout;
    ust_->setSpacing(6);
    ust_->addWidget(new IkonEtiketi(simge, 14, QColor(renk), k));
    // The caller made this label under another parent; it moves to the tile when the row joins the
    // tile's layout. The caller may keep the pointer to change the text later, as the clock does.
    ust_->addWidget(deger);
    ust_->addStretch();
    d->addLayout(ust_);
    d->addWidget(etiket(baslik, 10, QFont::Bold, renk, k));
    return k;
}

// Whatever is not cancelled reads as being returned, so this suits only an order that calls for
// the warning. The label and the warning text are each added when present: a cancelled order with
// the label "A" and no warning text ends in "PAKETLENİYOR — A".
QString siparisDurumMetni(const SiparisDurumu &d) {
    QString m = d.iptal ? QStringLiteral("İPTAL EDİLMİŞ") : QStringLiteral("İADE SÜRECİNDEKİ");
    m += QStringLiteral(" SİPARİŞ PAKETLENİYOR");
    if (!d.etiket.isEmpty())
        m += QStringLiteral(" — ") + d.etiket;
    if (!d.uyari.isEmpty())
        m += QStringLiteral(" — ") + d.uyari;
    return m;
}

QWidget *iptalSeridi(const SiparisDurumu &d, QWidget *ust) {
    const QRgb renk = d.iptal ? kirmizi600 : amber700;
    const QRgb zemin = d.iptal ? kirmizi50 : amber50;
    auto *s = new QWidget(ust);
    s->setObjectName(QStringLiteral("pkIptalSeridi"));
    s->setAttribute(Qt::WA_StyledBackground);
    s->setStyleSheet(QStringLiteral("#pkIptalSeridi{background:%1;border:1px solid %2;border-radius:10px;}")
                         .arg(QColor(zemin).name(), QColor(renk).name()));
    auto *d_ = dpxYatayDuzen(s, -1, {12, 8, 12, 8});
    d_->addWidget(new IkonEtiketi(Ikon{0xF071}, 16, QColor(renk), s));
    QLabel *m = etiket(siparisDurumMetni(d), 13, QFont::Bold, renk, s);
    // The text grows with the order's label and warning, so it wraps instead of forcing the card
    // wider.
    m->setWordWrap(true);
    d_->addWidget(m, 1);
    return s;
}

} // namespace

KalemKarti::KalemKarti(const PaketlemeKalem &kalem, qint64 okutulan, bool dogrulama,
                       TokensizIstemci *gorseller, QWidget *ust)
    : QWidget(ust), adet_(kalem.adet), okutulan_(okutulan), dogrulama_(dogrulama) {
    // Without verification a line is never complete, and its colours follow the quantity alone.
    // With it, a quantity of 0 is complete at once, as 0 >= 0.
    tamam_ = dogrulama_ && okutulan_ >= adet_;
    // The first match wins, so completeness goes before quantity: a line of 3 with 2 scanned is
    // still red, and the third scan makes it green.
    if (tamam_) {
        zemin_ = yesil50;
        kenar_ = yesil500;
    } else if (adet_ >= 3) {
        zemin_ = kirmizi50;
        kenar_ = kirmizi300;
    } else if (adet_ == 2) {
        zemin_ = amber50;
        kenar_ = amber200;
    } else {
        zemin_ = beyaz;
        kenar_ = gri200;
    }
    auto *d = dpxYatayDuzen(this, 10, {10, 10, 12, 10});
    d->addWidget(new PkKucukGorsel(kalem.gorsel, 64, gorseller, this));

    auto *orta = new QVBoxLayout;
    orta->setSpacing(3);
    QLabel *baslik = etiket(kalem.baslik.isEmpty() ? QStringLiteral("Ürün") : kalem.baslik, 14,
                            QFont::DemiBold, gri900, this);
    baslik->setWordWrap(true);
    // Room for two lines of the title, and the rest is cut off: a line spacing of 20 gives 42
    // pixels. The label's own font is measured, so this has to follow its creation.
    baslik->setMaximumHeight(baslik->fontMetrics().lineSpacing() * 2 + 2);
    orta->addWidget(baslik);
    QStringList alt;
    // Either code may be missing. The separator stands only between two, and with neither the
    // label stays in place with no text.
    if (!kalem.barkod.isEmpty())
        alt << QStringLiteral("Barkod: ") + kalem.barkod;
    if (!kalem.sku.isEmpty())
        alt << QStringLiteral("SKU: ") + kalem.sku;
    QLabel *altSatir = etiket(alt.join(QStringLiteral("  ·  ")), 12, QFont::Normal, gri500, this);
    altSatir->setObjectName(QStringLiteral("pkKalemAlt"));
    orta->addWidget(altSatir);
    orta->addStretch();
    d->addLayout(orta, 1);

    // A single piece has a green figure even though its card is white; a complete line overrides
    // the amber and red of larger quantities below.
    const QRgb adetRengi = adet_ >= 3 ? kirmizi600 : (adet_ == 2 ? amber700 : yesil700);
    auto *sag = new QVBoxLayout;
    sag->setSpacing(0);
    QLabel *sayi =
        etiket(adetMetni(), adet_ >= 2 ? 24 : 18, QFont::Bold, tamam_ ? yesil700 : adetRengi, this);
    sayi->setObjectName(QStringLiteral("pkKalemAdet"));
    sayi->setAlignment(Qt::AlignCenter);
    sag->addWidget(sayi);
    QLabel *adetBaslik = etiket(QStringLiteral("ADET"), 10, QFont::Bold, gri500, this);
    adetBaslik->setAlignment(Qt::AlignCenter);
    sag->addWidget(adetBaslik);
    d->addLayout(sag);
    if (tamam_)
        d->addWidget(new IkonEtiketi(Ikon{0xF058}, 20, QColor(yesil600), this));
    setMinimumHeight(86);
    // Never taller than its content: spare height stays below the lines.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

// Two of three scanned reads "2/3" with verification on; without it the same line reads "3".
QString KalemKarti::adetMetni() const {
    return dogrulama_ ? QStringLiteral("%1/%2").arg(okutulan_).arg(adet_) : QString::number(adet_);
}

void KalemKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(kenar_), 1));
    p.setBrush(QColor(zemin_));
    // The one-pixel pen is centred on the path, so the half-pixel inset keeps the whole border
    // inside the widget and sharp on its straight sides.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

AktifPaketKarti::AktifPaketKarti(const AktifPaket &paket, bool dogrulama, TokensizIstemci *gorseller,
                                 AktifPaketEylemleri eylemler, QWidget *ust)
    : QWidget(ust), paket_(paket), baslangic_(paket.baslangic) {
    const PaketlemeSiparis &s = paket.siparis;
    auto *dis = dpxDikeyDuzen(this, 10);

    auto *kaydirma = dpxDikeyKaydirma(this);
    auto *icerik = new QWidget(kaydirma);
    auto *d = dpxDikeyDuzen(icerik, 10, {0, 0, 4, 0});

    // The three strips have separate conditions: a cancelled gift order going abroad shows all of
    // them, in this order.
    if (paket.iptalUyarisi)
        d->addWidget(iptalSeridi(s.durum, icerik));
    if (s.yurtDisi)
        d->addWidget(yurtDisiSerit(s.yurtDisiUlke, icerik));
    if (s.hediyePaketi)
        d->addWidget(hediyePaketiSerit(icerik));

    // The order's header: the buyer, the marketplace and number, the carrier and the tiles.
    auto *baslik = new QHBoxLayout;
    baslik->setSpacing(12);
    auto *sol = new QVBoxLayout;
    sol->setSpacing(6);
    QLabel *alici = etiket(s.alici.isEmpty() ? QStringLiteral("Alıcı bilgisi yok") : s.alici, 22, QFont::Bold,
                           gri900, icerik);
    alici->setObjectName(QStringLiteral("pkAlici"));
    alici->setWordWrap(true);
    sol->addWidget(alici);
    auto *satir = new QHBoxLayout;
    satir->setSpacing(8);
    satir->addWidget(new DpxPill(pazaryeriAdi(s.pazaryeri), QColor(mavi50), QColor(mavi700), {}, icerik));
    QLabel *no = etiket(QStringLiteral("#") + s.siparisNo, 13, QFont::DemiBold, gri600, icerik);
    no->setTextInteractionFlags(Qt::TextSelectableByMouse);
    satir->addWidget(no);
    // The callback is optional and may also return null; a widget it does return stands right
    // after the order number.
    if (eylemler.noYani)
        if (QWidget *yan = eylemler.noYani(icerik))
            satir->addWidget(yan);
    if (paket.devam)
        satir->addWidget(
            new DpxPill(QStringLiteral("Beklemeden devam"), QColor(amber100), QColor(amber700), {}, icerik));
    satir->addStretch();
    sol->addLayout(satir);
    baslik->addLayout(sol, 1);
    if (!s.kargoFirma.isEmpty()) {
        auto *rozet = new PkKargoRozeti(s.kargoFirma, false, false, icerik);
        rozet->setMaximumWidth(260);
        baslik->addWidget(rozet, 0, Qt::AlignTop);
    }
    // Empty until the first guncelle, which needs this pointer; the owner has to call it for a
    // time to appear.
    sure_ = etiket(QString(), 20, QFont::Bold, gri700, icerik);
    sure_->setObjectName(QStringLiteral("pkSure"));
    baslik->addWidget(kutucuk(Ikon{0xF2F2}, QStringLiteral("SÜRE"), sure_, gri700, gri100, icerik), 0,
                      Qt::AlignTop);
    // An order that requires no scans gets no tile, even with verification on. The colour follows
    // dogrulamaTamam, not a comparison of the two figures shown.
    if (dogrulama && paket.gerekli() > 0) {
        const bool tamam = paket.dogrulamaTamam();
        QLabel *deger = etiket(QStringLiteral("%1/%2").arg(paket.okutulan()).arg(paket.gerekli()), 20,
                               QFont::Bold, tamam ? yesil700 : amber700, icerik);
        deger->setObjectName(QStringLiteral("pkOkutulan"));
        baslik->addWidget(kutucuk(Ikon{0xF02A}, QStringLiteral("ÜRÜN OKUTULDU"), deger,
                                  tamam ? yesil700 : amber700, tamam ? yesil50 : amber50, icerik),
                          0, Qt::AlignTop);
    }
    d->addLayout(baslik);

    kalemAlani_ = new QWidget(icerik);
    // Watched from the start, so that the first real layout of the area already settles the number
    // of columns.
    kalemAlani_->installEventFilter(this);
    auto *izgara = new QGridLayout(kalemAlani_);
    izgara->setContentsMargins(0, 0, 0, 0);
    izgara->setSpacing(kAra);
    // With no items kartlar_ stays empty, which makes kalemleriDiz return early and leaves this
    // notice in its cell.
    if (s.kalemler.isEmpty()) {
        izgara->addWidget(
            new DpxBos(Ikon{0xF466}, QStringLiteral("Siparişte kalem bilgisi yok."), kalemAlani_), 0, 0);
    } else {
        // Counters belong to the lines by position; value(i) gives 0 if the list is shorter. The
        // cards are only created here, and kalemleriDiz puts them in the grid.
        const QList<qint64> sayaclar = kalemSayaclari(s.kalemler, paket.okunanlar);
        for (qsizetype i = 0; i < s.kalemler.size(); ++i)
            kartlar_ << new KalemKarti(s.kalemler[i], sayaclar.value(i), dogrulama, gorseller, kalemAlani_);
    }
    d->addWidget(kalemAlani_);
    d->addStretch();
    kaydirma->setWidget(icerik);
    // The scroll area takes the spare height while the buttons stay outside it, so they remain in
    // view however many lines the order has.
    dis->addWidget(kaydirma, 1);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(10);
    bitir_ = new QPushButton(QStringLiteral("Paketleme Bitti  (ya da aynı etiketi okutun)"), this);
    bitir_->setObjectName(QStringLiteral("pkBitir"));
    bitir_->setFixedHeight(58);
    // A click leaves the keyboard focus where it was, and typed keys such as the space bar cannot
    // press the button.
    bitir_->setFocusPolicy(Qt::NoFocus);
    bitir_->setCursor(Qt::PointingHandCursor);
    // The call with two arguments fills %1 and %2 together, and the next one fills the lowest
    // number left, %3. The order of the calls counts, not the order in the text.
    bitir_->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;color:%3;border:none;border-radius:12px;"
                       "font-size:17px;font-weight:700;}QPushButton:disabled{background:%2;}")
            .arg(QColor(yesil600).name(), QColor(gri300).name())
            .arg(Tema::stilRengi(beyaz)));
    auto *sorun = new QPushButton(QStringLiteral("Sorun Var"), this);
    sorun_ = sorun;
    sorun->setObjectName(QStringLiteral("pkSorun"));
    sorun->setFixedHeight(58);
    sorun->setFocusPolicy(Qt::NoFocus);
    sorun->setCursor(Qt::PointingHandCursor);
    sorun->setStyleSheet(
        QStringLiteral("QPushButton{background:%3;color:%1;border:2px solid %1;border-radius:12px;"
                       "font-size:15px;font-weight:700;padding:0 22px;}QPushButton:disabled{color:%2;"
                       "border-color:%2;}")
            .arg(QColor(amber600).name(), QColor(gri300).name())
            .arg(Tema::stilRengi(beyaz)));
    // The callback is captured by value, so it does not depend on eylemler after construction; an
    // unset one makes the press do nothing.
    connect(bitir_, &QPushButton::clicked, this, [f = eylemler.bitir] {
        if (f)
            f();
    });
    connect(sorun, &QPushButton::clicked, this, [f = eylemler.sorun] {
        if (f)
            f();
    });
    dugmeler->addWidget(bitir_, 1);
    dugmeler->addWidget(sorun);
    dis->addLayout(dugmeler);
    // Has to come after the cards exist. The width may not be final yet; the resize that follows
    // corrects the columns.
    kalemleriDiz();
}

// The caller supplies the time, so the clock moves only with these calls: a start at 10:00:00 and
// simdi at 10:01:05 give 65000 ms to format.
void AktifPaketKarti::guncelle(bool mesgul, const QDateTime &simdi) {
    bitir_->setEnabled(!mesgul);
    sorun_->setEnabled(!mesgul);
    sure_->setText(kronometre(std::chrono::milliseconds(baslangic_.msecsTo(simdi))));
}

// The columns follow the lines' own width, known only once their area has been laid out.
bool AktifPaketKarti::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == kalemAlani_ && olay->type() == QEvent::Resize)
        kalemleriDiz();
    // The resize is only observed and goes on to the area, which still has to handle it itself.
    return QWidget::eventFilter(nesne, olay);
}

void AktifPaketKarti::kalemleriDiz() {
    if (kartlar_.isEmpty())
        return;
    const int sutun = kalemAlani_->width() >= kIkiSutunEsigi ? 2 : 1;
    // The cast relies on the constructor giving this area a QGridLayout.
    auto *izgara = static_cast<QGridLayout *>(kalemAlani_->layout());
    // Runs on every resize, so an unchanged column number ends here. The count lets the first run
    // through, when the grid is still empty, whatever sutun_ holds.
    if (sutun == sutun_ && izgara->count() == kartlar_.size())
        return;
    sutun_ = sutun;
    // This takes the cards out of the grid only; they remain children of the area and are added
    // again below.
    for (KalemKarti *k : kartlar_)
        izgara->removeWidget(k);
    // The grid keeps a column's stretch after its cards have gone. Without the reset to 0, an
    // empty second column would go on taking width from a single one.
    for (int c = 0; c < 2; ++c)
        izgara->setColumnStretch(c, c < sutun ? 1 : 0);
    // Fills row by row: with two columns the card at index 3 goes to row 3 / 2 = 1, column 3 % 2 =
    // 1; with one column the index is the row.
    for (qsizetype i = 0; i < kartlar_.size(); ++i)
        izgara->addWidget(kartlar_[i], int(i / sutun), int(i % sutun));
}

QWidget *pkBosDurum(bool dogrulama, QWidget *ust) {
    auto *w = new QWidget(ust);
    w->setObjectName(QStringLiteral("pkBosDurum"));
    auto *d = new QVBoxLayout(w);
    d->setSpacing(12);
    // Together with the stretch at the end, this keeps the block in the middle of the height.
    d->addStretch();
    d->addWidget(new IkonEtiketi(Ikon{0xF02A}, 64, QColor(gri300), w), 0, Qt::AlignHCenter);
    QLabel *baslik = etiket(QStringLiteral("Kargo etiketini okutun"), 22, QFont::Bold, gri800, w);
    baslik->setAlignment(Qt::AlignCenter);
    d->addWidget(baslik);
    // Our own markup around fixed words: no data goes into it.
    auto *metin = new QLabel(w);
    metin->setTextFormat(Qt::RichText);
    metin->setText(
        QStringLiteral("Sipariş ve ürün içeriği burada açılır.<br>Paket bitince <b>aynı etiketi tekrar "
                       "okutmanız yeterli</b> — eller okuyucudan ayrılmaz."));
    metin->setAlignment(Qt::AlignCenter);
    metin->setWordWrap(true);
    metin->setStyleSheet(QStringLiteral("color:%1;font-size:14px;").arg(QColor(gri500).name()));
    d->addWidget(metin);
    // No package is open here to count scans for, so the pill only tells that the mode is on.
    if (dogrulama) {
        auto *pill = new DpxPill(QStringLiteral("Ürün doğrulama açık: her ürünün barkodu okutulur"),
                                 QColor(yesil50), QColor(yesil700), Ikon{0xF00C}, w);
        d->addWidget(pill, 0, Qt::AlignHCenter);
    }
    d->addStretch();
    return w;
}

} // namespace tarvix
