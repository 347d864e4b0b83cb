/*
 * Draws the parts of the account list around its table: the summary cards, the filter panel, the
 * selection strip and the empty state. These parts receive values and report clicks through
 * callbacks; none of them changes the query itself. The text of the cards is prepared apart from
 * the widgets, and one column calculation serves both their height and their placement, so the two
 * agree. The filter panel lives as long as its screen and is refreshed through guncelle, which
 * keeps the search field, whereas cards and strip get their content at construction and are
 * replaced by new ones.
 */
#include "app/ekranlar/cari/cari_liste_parcalari.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kose_rozeti.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/kit/uzerinde_dugmesi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

QString s(const char *m) {
    return QString::fromUtf8(m);
}

const QColor kGri(Tema::Palet::gri500);
const QColor kYesil(Tema::Palet::yesil700);
const QColor kKirmizi(Tema::Palet::kirmizi600);

// Counts pass through double, which holds whole numbers exactly up to 2 to the power of 53.
QString sayi(qint64 n) {
    return crSayi(double(n), 0);
}

// One summary card. It reacts to the mouse only when it is given a callback, and draws its own
// rounded frame.
class OzetKarti : public QWidget {
public:
    OzetKarti(const CariOzetKartiVerisi &v, std::function<void()> tik, QWidget *ust)
        : QWidget(ust), ton_(v.ton), tik_(std::move(tik)) {
        setObjectName(s("cari-ozet-karti"));
        // The value is also kept as a property, so it can be read from the card without looking
        // for the label.
        setProperty("deger", v.deger);
        auto *dizi = dpxDikeyDuzen(this, 4, {14, 12, 14, 12});
        auto *ust1 = new QHBoxLayout;
        auto *simge = new QLabel(tarvix::ikon(v.ikon.kod), this);
        simge->setFont(ikonYaziTipi(v.ikon.stil, 12));
        simge->setAlignment(Qt::AlignCenter);
        simge->setFixedSize(26, 26);
        simge->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:7px;")
                                 .arg(v.ton.acik().name(), v.ton.koyu().name()));
        ust1->addWidget(simge);
        ust1->addWidget(cariEtiket(buyukHarf(v.baslik), 11, QFont::Bold, kGri, this), 1);
        dizi->addLayout(ust1);
        // A card without a colour of its own shows its value in the near-black gri900.
        auto *deger =
            cariEtiket(v.deger, 21, QFont::ExtraBold, v.renk.value_or(QColor(Tema::Palet::gri900)), this);
        deger->setObjectName(s("deger"));
        dizi->addWidget(deger);
        if (!v.alt.isEmpty()) {
            auto *alt = cariEtiket(v.alt, 11.5, QFont::Normal, kGri, this);
            // The line below the value carries bold tags around its numbers, so it must be read as
            // rich text.
            alt->setTextFormat(Qt::RichText);
            alt->setWordWrap(true);
            dizi->addWidget(alt);
        }
        // Cards in the grid all get the height of the tallest one; the stretch keeps the content
        // at the top of the shorter ones.
        dizi->addStretch(1);
        if (tik_)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(Tema::Palet::gri200));
        p.setBrush(QColor(Tema::Palet::beyaz));
        // Moving the edges in by half a pixel puts the one-pixel outline on pixel centres, so it
        // is neither blurred nor cut at the border.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
    // Acts on release and only inside the card, so dragging off it cancels the click. Nothing of
    // the card is used after tik_(), since the callback can lead to a redraw that replaces the
    // cards.
    void mouseReleaseEvent(QMouseEvent *e) override {
        if (tik_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            tik_();
    }

private:
    DpxRenk ton_;
    std::function<void()> tik_;
};

// A filter button with a label and a small count badge. Without a known count the badge shows an
// ellipsis.
class Pill : public UzerindeDugmesi {
public:
    Pill(const QString &etiket, std::optional<qint64> sayi, bool secili, std::function<void()> tik,
         QWidget *ust)
        : UzerindeDugmesi(ust), sayi_(sayi ? crSayi(double(*sayi), 0) : s("…")), secili_(secili) {
        setText(etiket);
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, this, std::move(tik));
    }
    // Left margin, label, gap, badge and right margin. A label of 50 pixels and a count text of 20
    // give 14 + 50 + 8 + 32 + 10 = 114. These numbers must follow paintEvent, or the badge would
    // run out of the button.
    QSize sizeHint() const override {
        return {14 + yazi().horizontalAdvance(text()) + 8 + etiketGenisligi() + 10, 32};
    }
    QString sayiMetni() const { return sayi_; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(secili_ ? QColor(Tema::Palet::mavi600) : QColor(Tema::Palet::gri200));
        p.setBrush(secili_     ? QColor(Tema::Palet::mavi600)
                   : uzerinde_ ? QColor(Tema::Palet::gri100)
                               : QColor(Tema::Palet::beyaz));
        p.drawRoundedRect(r, 16, 16);
        QFont f = font();
        f.setPixelSize(13);
        f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(secili_ ? QColor(Tema::Palet::beyaz) : QColor(Tema::Palet::gri700));
        const int w = QFontMetrics(f).horizontalAdvance(text());
        // The extra pixel leaves room for rounding, so that the last letter is not clipped.
        p.drawText(QRectF(14, 0, w + 1, height()), Qt::AlignVCenter, text());
        // The badge starts right after the label: with a label of 50 pixels at 14 + 50 + 8 = 72.
        // At a height of 32 it sits 7 pixels from the top and the bottom.
        const QRectF e(14 + w + 8, (height() - 18) / 2.0, etiketGenisligi(), 18);
        p.setPen(Qt::NoPen);
        p.setBrush(secili_ ? QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 0x3C))
                           : QColor(Tema::Palet::gri100));
        p.drawRoundedRect(e, 9, 9);
        f.setPixelSize(11);
        f.setWeight(QFont::Bold);
        p.setFont(f);
        p.setPen(secili_ ? QColor(Tema::Palet::beyaz) : kGri);
        p.drawText(e, Qt::AlignCenter, sayi_);
    }

private:
    // Size and weight must be those paintEvent uses for the label, otherwise the width is measured
    // for another font.
    QFontMetrics yazi() const {
        QFont f = font();
        f.setPixelSize(13);
        f.setWeight(QFont::DemiBold);
        return QFontMetrics(f);
    }
    // The text of the count plus 6 pixels on each side, again in the font that paintEvent uses for
    // it.
    int etiketGenisligi() const {
        QFont f = font();
        f.setPixelSize(11);
        f.setWeight(QFont::Bold);
        return QFontMetrics(f).horizontalAdvance(sayi_) + 12;
    }
    QString sayi_;
    bool secili_;
};

} // namespace

// Fits as many columns as leave each card at least 200 pixels with gaps of 12, between 1 and 5. At
// 1000 pixels, 1012 / 212 is 4.77, so there are 4 columns of (1000 - 36) / 4 = 241. At 1400 the
// result 6 is held to 5, each 270.4 wide. At 150 the result 0 is raised to 1, and that card is
// narrower than 200.
CariKartYerlesimi CariKartYerlesimi::hesapla(qreal genislik) {
    CariKartYerlesimi y;
    y.sutun = std::clamp(int(std::floor((genislik + 12) / 212)), 1, 5);
    y.genislik = (genislik - (y.sutun - 1) * 12) / y.sutun;
    return y;
}

namespace {

// Gives the five cards in a fixed order, on which the caller relies when it adds the icons by
// position.
QList<CariOzetKartiVerisi> simgesizKartlar(const std::optional<CariOzet> &o) {
    const QString yok = s("—");
    QList<CariOzetKartiVerisi> k;

    // Without a summary the same five cards appear with dashes, so the layout does not jump when
    // the numbers arrive. The first two keep their status key and remain clickable.
    if (!o) {
        k.append({s("Toplam Cari"), DpxRenk::mavi, yok, {}, {}, s("tumu")});
        k.append({s("Aktif Cari"), DpxRenk::yesil, yok, {}, {}, s("aktif")});
        k.append({s("Net Bakiye"), DpxRenk::camgobegi, yok, {}, {}, {}});
        k.append({s("Toplam Alacak"), DpxRenk::yesil, yok, {}, {}, {}});
        k.append({s("Toplam Borç"), DpxRenk::kirmizi, yok, {}, {}, {}});
        return k;
    }
    // Accounts of both kinds are contained in both counts and are taken out here. With 30
    // customers, 12 suppliers and 5 of both, the card says 25, 7 and 5. The lower limit of 0 keeps
    // counts that do not fit together from showing a negative number.
    const qint64 musteri = std::max<qint64>(0, o->musteri - o->herIkisi);
    const qint64 tedarikci = std::max<qint64>(0, o->tedarikci - o->herIkisi);
    QString alt =
        QString(s("Müşteri: <b>") + sayi(musteri) + s("</b> · Tedarikçi: <b>") + sayi(tedarikci) + s("</b>"));
    if (o->herIkisi > 0)
        alt += s(" · Her ikisi: <b>") + sayi(o->herIkisi) + s("</b>");
    // Built apart: a QStringBuilder inside an aggregate's initialiser outlives its operands with GCC 12.
    const QString aktifAlt = QString(s("%") + QString::number(o->aktifYuzde()) + s(" aktif · Pasif: <b>") +
                                     sayi(o->pasif) + s("</b>"));
    k.append({s("Toplam Cari"), DpxRenk::mavi, sayi(o->toplam), {}, alt, s("tumu")});
    k.append({s("Aktif Cari"), DpxRenk::yesil, sayi(o->aktif), {}, aktifAlt, s("aktif")});
    std::optional<QColor> netRenk;
    // Amounts within 0.004 of zero count as zero: 0.01 is green, -0.01 red and 0.003 grey. When
    // the balances are not available the colour stays unset, and a dash is shown in the default
    // colour.
    if (o->bakiyeVar)
        netRenk = o->net > 0.004 ? kYesil : o->net < -0.004 ? kKirmizi : kGri;
    k.append({s("Net Bakiye"),
              DpxRenk::camgobegi,
              o->bakiyeVar ? crPara(o->net) : yok,
              netRenk,
              s("Alacak − borç farkı"),
              {}});
    // This card and the next take their colour only with a real amount, so a dash is not drawn in
    // green or red.
    k.append({s("Toplam Alacak"),
              DpxRenk::yesil,
              o->bakiyeVar ? crPara(o->alacak) : yok,
              o->bakiyeVar ? std::optional<QColor>(kYesil) : std::nullopt,
              s("Bakiyesi artı olan cariler"),
              {}});
    k.append({s("Toplam Borç"),
              DpxRenk::kirmizi,
              o->bakiyeVar ? crPara(o->borc) : yok,
              o->bakiyeVar ? std::optional<QColor>(kKirmizi) : std::nullopt,
              s("Bakiyesi eksi olan cariler"),
              {}});
    return k;
}

} // namespace

QList<CariOzetKartiVerisi> cariOzetKartlari(const std::optional<CariOzet> &o) {
    QList<CariOzetKartiVerisi> k = simgesizKartlar(o);
    // The order must match that of simgesizKartlar, since icons are matched to cards by index.
    const Ikon simgeler[] = {cari_ikon::kKullanicilar, Ikon{0xf058}, Ikon{0xf24e}, Ikon{0xf062},
                             Ikon{0xf063}};
    for (int i = 0; i < k.size() && i < 5; ++i)
        k[i].ikon = simgeler[i];
    return k;
}

CariOzetKartlari::CariOzetKartlari(const std::optional<CariOzet> &ozet,
                                   std::function<void(const QString &)> durumSec, QWidget *ust)
    : QWidget(ust) {
    for (const CariOzetKartiVerisi &v : cariOzetKartlari(ozet)) {
        std::function<void()> tik;
        // Only cards with a status key get a callback; the money cards have none and so show no
        // hand cursor. The key is copied into the callback because the list of card data is
        // temporary.
        if (!v.durum.isEmpty() && durumSec)
            tik = [durumSec, d = v.durum] {
                durumSec(d);
            };
        kartlar_ << new OzetKarti(v, tik, this);
    }
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tells the parent layout that the height depends on the width; without this flag it would not
    // ask heightForWidth.
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

// The number of rows is rounded up: 5 cards in 4 columns give (5 + 3) / 4 = 2 rows. With the
// tallest card at 90 pixels the result is 2 * 90 + 12 = 192.
int CariOzetKartlari::heightForWidth(int genislik) const {
    const CariKartYerlesimi y = CariKartYerlesimi::hesapla(genislik);
    int h = 0;
    for (QWidget *k : kartlar_)
        h = std::max(h, k->sizeHint().height());
    const int satir = (int(kartlar_.size()) + y.sutun - 1) / y.sutun;
    return satir * h + (satir - 1) * 12;
}

// The real width is not known yet, so the height is worked out for an assumed width of 1000, which
// means 4 columns.
QSize CariOzetKartlari::sizeHint() const {
    return {1000, heightForWidth(1000)};
}

void CariOzetKartlari::resizeEvent(QResizeEvent *) {
    // Changing the height triggers another resize. The height follows from the width and the cards
    // alone, so the second pass finds it unchanged and the chain ends.
    const int h = heightForWidth(width());
    if (minimumHeight() != h)
        setFixedHeight(h);
    yerlestir();
}

// Uses the same column calculation and row height as heightForWidth; a change to one has to be
// made in the other, or the last row would be cut off.
void CariOzetKartlari::yerlestir() {
    const CariKartYerlesimi y = CariKartYerlesimi::hesapla(width());
    int h = 0;
    for (QWidget *k : kartlar_)
        h = std::max(h, k->sizeHint().height());
    for (int i = 0; i < kartlar_.size(); ++i) {
        const int sutun = i % y.sutun, satir = i / y.sutun;
        const qreal x = sutun * (y.genislik + 12);
        // Both edges are rounded, not the width, so the errors do not add up. At 1400 pixels the
        // second card runs from 282.4 to 552.8 and is drawn from 282 to 553, and the fifth still
        // ends exactly at 1400.
        kartlar_[i]->setGeometry(QRect(qRound(x), satir * (h + 12), qRound(x + y.genislik) - qRound(x), h));
    }
}

CariFiltrePaneli::CariFiltrePaneli(Geri geri, const QString &arama, QWidget *ust)
    : QWidget(ust), geri_(std::move(geri)) {
    auto *dizi = dpxDikeyDuzen(this, 10, {14, 12, 14, 12});
    ust_ = new QWidget(this);
    auto *satir = new SarmaliDuzen(10, 10, false, ust_);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *buyutec = new QLabel(tarvix::ikon(cari_ikon::kAra.kod));
    buyutec->setFont(ikonYaziTipi(IkonStili::Dolu, 12));
    buyutec->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::stilRengi(Tema::Palet::gri400)));
    // Made once and kept for the life of the panel, but placed in the row only by guncelle. The
    // text given here is just the starting value; later changes from outside arrive through
    // aramaMetniAyarla.
    ara_ = new DpxGirdi({.metin = arama,
                         .ipucu = s("İsim, kod, vergi no, e-posta, telefon ara…"),
                         .onEk = buyutec,
                         .degisti =
                             [this](const QString &m) {
                                 if (geri_.aramaDegisti)
                                     geri_.aramaDegisti(m);
                             },
                         .enter =
                             [this] {
                                 if (geri_.aramayiUygula)
                                     geri_.aramayiUygula(ara_->metin());
                             }},
                        ust_);
    ara_->setObjectName(s("cari-arama"));
    ara_->setFixedWidth(320);
    degisken_ = nullptr;
    dizi->addWidget(ust_);
    setObjectName(s("cari-filtre-paneli"));
}

// The rows wrap, so a narrower panel needs more height. The minimum is set from the event loop and
// not inside the running layout pass, and is worked out again there because the width may have
// changed in between. A result of 0 or less means the layout has no such height, and nothing is
// set.
void CariFiltrePaneli::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    const int h = layout()->heightForWidth(width());
    if (h > 0 && minimumHeight() != h)
        QMetaObject::invokeMethod(
            this,
            [this] {
                const int yeni = layout()->heightForWidth(width());
                if (yeni > 0)
                    setMinimumHeight(yeni);
            },
            Qt::QueuedConnection);
}

// A field that already shows the text is not touched, which leaves what the user is doing in it
// undisturbed.
void CariFiltrePaneli::aramaMetniAyarla(const QString &metin) {
    if (ara_->metin() != metin)
        ara_->setMetin(metin);
}

// Rebuilds the controls from the given query and summary. It must run after each change of either,
// because the controls keep the values they were built with.
void CariFiltrePaneli::guncelle(const CariSorgusu &q, const std::optional<CariOzet> &ozet, bool ekAcik) {
    // The cast relies on the constructor having given ust_ a SarmaliDuzen as its layout.
    auto *satir = static_cast<SarmaliDuzen *>(ust_->layout());
    // Everything but the search field is made anew; the field keeps the caret and the focus.
    while (satir->count() > 0) {
        // takeAt hands the item over to the caller, so it is deleted here, while its widget has to
        // be removed separately. The widgets go through deleteLater because this can run inside
        // the click of one of them: a pill changes the query, the screen redraws and the row is
        // rebuilt before the click handler has returned.
        QLayoutItem *oge = satir->takeAt(0);
        if (oge->widget() && oge->widget() != ara_)
            oge->widget()->deleteLater();
        delete oge;
    }
    if (ek_) {
        ek_->deleteLater();
        ek_ = nullptr;
    }
    const auto uygula = geri_.uygula;
    // Each control changes only its own field in a copy of the query shown, so choosing a type
    // keeps the status, the search text and the order. The query is captured by value, as the
    // reference does not outlive this call.
    auto kopyala = [uygula, q](CariSorgusuDegisikligi d) {
        if (uygula)
            uygula(q.kopya(d));
    };
    struct PillTanimi {
        const char *anahtar;
        const char *etiket;
        std::optional<qint64> sayi;
    };
    // There is no pill for "her_ikisi"; with that type chosen in the drop-down, no pill is marked.
    // The counts are the summary's own, so accounts of both kinds count under both: 30 customers
    // here, where the card would say 25.
    const PillTanimi pilller[] = {
        {"tumu", "Tümü", ozet ? std::optional<qint64>(ozet->toplam) : std::nullopt},
        {"musteri", "Müşteriler", ozet ? std::optional<qint64>(ozet->musteri) : std::nullopt},
        {"tedarikci", "Tedarikçiler", ozet ? std::optional<qint64>(ozet->tedarikci) : std::nullopt},
    };
    for (const PillTanimi &p : pilller) {
        const QString anahtar = s(p.anahtar);
        auto *pill = new Pill(
            s(p.etiket), p.sayi, q.tip == anahtar, [kopyala, anahtar] { kopyala({.tip = anahtar}); }, ust_);
        pill->setObjectName(s("cari-pill-") + anahtar);
        satir->addWidget(pill);
    }
    // The kept field goes back in at this point, which fixes its place between the pills and the
    // drop-downs.
    satir->addWidget(ara_);
    // Offers the same field as the pills plus "her_ikisi". An empty choice is turned into "tumu",
    // so the query does not receive an empty type.
    auto *tip = new DpxSecici<QString>(
        q.tip,
        {{s("tumu"), s("Tüm Tipler")},
         {s("musteri"), s("Müşteri")},
         {s("tedarikci"), s("Tedarikçi")},
         {s("her_ikisi"), s("Her İkisi")}},
        [kopyala](const QString &v) { kopyala({.tip = v.isEmpty() ? s("tumu") : v}); }, ust_);
    tip->setObjectName(s("cari-tip-secici"));
    tip->setFixedWidth(150);
    satir->addWidget(tip);
    auto *durum = new DpxSecici<QString>(
        q.durum,
        {{s("tumu"), s("Durum: Tümü")}, {s("aktif"), s("Durum: Aktif")}, {s("pasif"), s("Durum: Pasif")}},
        [kopyala](const QString &v) { kopyala({.durum = v.isEmpty() ? s("tumu") : v}); }, ust_);
    durum->setObjectName(s("cari-durum-secici"));
    durum->setFixedWidth(150);
    satir->addWidget(durum);

    // Filters that are set in the extra row still show as a number on the button when that row is
    // closed.
    const int ekSayi = q.ekFiltreSayisi();
    auto *ekDugme = new DpxDugme({.etiket = s("Diğer Filtreler"),
                                  .simge = ekAcik ? cari_ikon::kYukari : cari_ikon::kHuni,
                                  .eylem = geri_.ekFiltreDegistir},
                                 ust_);
    ekDugme->setObjectName(s("cari-ek-filtre"));
    ekDugme->setProperty("rozet", ekSayi);
    satir->addWidget(ekDugme);
    // The count of the filters set there: a round blue badge over the button's corner.
    if (ekSayi > 0)
        (new DpxKoseRozeti(ekDugme, ekSayi))->setObjectName(s("cari-ek-filtre-rozeti"));
    // With the default filters there is nothing to clear, so the button is left out.
    if (q.filtreVar()) {
        auto *temizle = new DpxDugme({.etiket = s("Temizle"),
                                      .simge = Ikon{0xf00d},
                                      .eylem = geri_.temizle,
                                      .ipucu = s("Süzgeçleri varsayılana döndür")},
                                     ust_);
        temizle->setObjectName(s("cari-temizle"));
        satir->addWidget(temizle);
    }
    ara_->show();

    if (ekAcik) {
        // The extra row exists only while it is open; closing it leaves ek_ null after the
        // clean-up above.
        ek_ = new QWidget(this);
        auto *ekDizi = dpxYatayDuzen(ek_, 12, {0, 10, 0, 0});
        auto *siralama = new DpxSecici<QString>(
            q.siralama,
            {{s("az"), s("İsim (A → Z)")},
             {s("za"), s("İsim (Z → A)")},
             {s("yeni"), s("En yeni kayıt")},
             {s("eski"), s("En eski kayıt")}},
            [kopyala](const QString &v) { kopyala({.siralama = v.isEmpty() ? s("az") : v}); });
        siralama->setObjectName(s("cari-siralama"));
        auto *a1 = new DpxAlan(s("Sıralama"), false, siralama, {}, ek_);
        a1->setFixedWidth(200);
        ekDizi->addWidget(a1);
        QList<DpxSecenek<int>> boyutlar;
        // These are the page sizes on offer; the chosen number goes into the query as its limit.
        for (int b : {10, 25, 50, 100})
            boyutlar.append({b, QString::number(b) + s(" kayıt")});
        auto *limit =
            new DpxSecici<int>(q.limit, boyutlar, [kopyala](const int &v) { kopyala({.limit = v}); });
        limit->setObjectName(s("cari-limit"));
        auto *a2 = new DpxAlan(s("Sayfa başına"), false, limit, {}, ek_);
        a2->setFixedWidth(150);
        ekDizi->addWidget(a2);
        ekDizi->addStretch(1);
        ek_->setStyleSheet(QString());
        layout()->addWidget(ek_);
    }
}

// Everything the strip shows is fixed at construction, so a change in the count, the saving state
// or the right needs a new strip. Without the right to edit, only the export and the clearing of
// the selection are offered.
CariSecimSeridi::CariSecimSeridi(int adet, bool kaydediliyor, bool duzenle, Geri geri, QWidget *ust)
    : QWidget(ust) {
    setObjectName(s("cari-secim-seridi"));
    auto *dizi = new SarmaliDuzen(8, 8, false, this);
    dizi->setContentsMargins(14, 8, 14, 8);
    dizi->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *sayi = cariEtiket(s("<b>") + QString::number(adet) + s("</b> kayıt seçildi"), 13, QFont::Normal,
                            QColor(Tema::Palet::mavi900), this);
    sayi->setTextFormat(Qt::RichText); // a count of ours in bold
    sayi->setObjectName(s("cari-secim-sayisi"));
    dizi->addWidget(sayi);
    // While a file is being saved the button is disabled and also has no action, so a second
    // export cannot be started from it.
    auto *csv = new DpxDugme({.etiket = kaydediliyor ? s("Kaydediliyor") : s("CSV indir"),
                              .simge = Ikon{0xf019},
                              .eylem = kaydediliyor ? std::function<void()>() : geri.csv,
                              .ipucu = s("Seçili satırları Excel'de açılabilen CSV dosyasına kaydeder")},
                             this);
    csv->setObjectName(s("cari-toplu-csv"));
    csv->setEnabled(!kaydediliyor);
    dizi->addWidget(csv);
    if (duzenle) {
        auto *kapat = new DpxDugme(
            {.etiket = s("Açık faturaları kapat"),
             .simge = Ikon{0xf560},
             .eylem = geri.acikKapat,
             .ipucu = s("Seçili carilerin tüm açık faturaları fatura tarihiyle Ödendi / Tahsil edildi")},
            this);
        kapat->setObjectName(s("cari-toplu-acik-kapat"));
        dizi->addWidget(kapat);
        // Made without an action, because the action needs the finished button as parent and
        // anchor of its menu; it is set just below.
        auto *oto = new DpxDugme({.etiket = s("Otomatik ödendi ▾"), .ipucu = s("Otomatik ödendi")}, this);
        oto->setObjectName(s("cari-toplu-oto"));
        // Copied out of the constructor's parameter, which is gone by the time the menu is used.
        const auto otoGeri = geri.otoOdendi;
        oto->setEylem([oto, otoGeri] {
            auto *m = new QMenu(oto);
            // A new menu is made for each click and deletes itself on closing, so menus do not
            // pile up under the button.
            m->setAttribute(Qt::WA_DeleteOnClose);
            // The numbers are the same modes that the row menu sends as "oto:0", "oto:1" and
            // "oto:2".
            const std::pair<int, const char *> secenekler[] = {
                {0, "Firma varsayılanı"}, {1, "Her zaman"}, {2, "Hiçbir zaman"}};
            for (const auto &[deger, metin] : secenekler) {
                QAction *a = m->addAction(s(metin));
                a->setData(deger);
                // The value is copied into the handler, since the loop variable no longer exists
                // when the entry is chosen.
                QObject::connect(a, &QAction::triggered, m, [otoGeri, d = deger] {
                    if (otoGeri)
                        otoGeri(d);
                });
            }
            // popup returns at once, unlike exec, so no nested event loop runs inside the click;
            // the menu opens along the lower edge of the button.
            m->popup(oto->mapToGlobal(QPoint(0, oto->height())));
        });
        dizi->addWidget(oto);
    }
    auto *temizle =
        new DpxDugme({.etiket = s("Seçimi temizle"), .simge = Ikon{0xf00d}, .eylem = geri.temizle}, this);
    temizle->setObjectName(s("cari-secimi-temizle"));
    dizi->addWidget(temizle);
}

void CariSecimSeridi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(Tema::Palet::mavi200));
    p.setBrush(QColor(Tema::Palet::mavi50));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

// An active filter takes precedence: the only button then clears it, even for a user who may add
// accounts. Without a filter the button to add the first account appears if the right is there,
// and otherwise the text stands alone.
DpxBos *cariBosDurum(bool filtreVar, bool ekle, std::function<void()> temizle, std::function<void()> yeni) {
    DpxBos::Ayar a;
    a.simge = filtreVar ? cari_ikon::kAra : cari_ikon::kKullanicilar;
    a.baslik = filtreVar ? s("Bu filtreyle eşleşen cari yok") : s("Henüz cari kaydı yok");
    a.metin = filtreVar
                  ? s("Arama sözcüğünü ya da tip/durum filtrelerini değiştirip yeniden deneyin.")
                  : s("Müşteri ve tedarikçilerinizi ekleyerek bakiye, fatura ve ekstre takibine başlayın.");
    if (filtreVar) {
        auto *d = new DpxDugme({.etiket = s("Filtreleri temizle"), .eylem = std::move(temizle)});
        d->setObjectName(s("cari-filtreleri-temizle"));
        a.eylemler << d;
    } else if (ekle) {
        auto *d = new DpxDugme({.etiket = s("İlk cariyi ekle"),
                                .simge = cari_ikon::kArti,
                                .birincil = true,
                                .eylem = std::move(yeni)});
        d->setObjectName(s("cari-ilk-cari"));
        a.eylemler << d;
    }
    auto *bos = new DpxBos(std::move(a));
    bos->setObjectName(s("cari-bos-durum"));
    return bos;
}

} // namespace tarvix
