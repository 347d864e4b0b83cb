/*
 * Turns period figures and drawer counts into texts and widgets for the closing screens. Table
 * functions format a KafeDonemOzeti into string rows, KafeZTablo or kafeZSatirlari lays them out,
 * KafeZBolum frames them as cards, and KafeXRaporu puts the cards under its figure tiles. The
 * figures become text at construction, so new figures need new widgets. The drawer count is
 * different: it reports changes through a callback and expects the owner to hand the counts back
 * with sayimlariAyarla. Widgets with two arrangements choose one from their own width in
 * resizeEvent. Counting runs in whole kuruş; the other amounts are lira in double, which is why
 * differences are compared with half a kuruş, not zero.
 */
#include "app/ekranlar/kafe/kafe_z_parcalari.h"

#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

#include <cmath>

namespace tarvix {

// Named, not anonymous: the unity build joins this file with others.
namespace zparca {

// Font Awesome: minus, plus, chart, receipt, users, percent, coins, cash register, rotate-left.
constexpr Ikon kEksi{0xF068};
constexpr Ikon kArti{0x2B};
constexpr Ikon kGrafik{0xF201};
constexpr Ikon kFisSimge{0xF543};
constexpr Ikon kKisiler{0xF0C0};
constexpr Ikon kYuzdeSimge{0x25};
constexpr Ikon kPara{0xF51E};
constexpr Ikon kKasaSimge{0xF788};
constexpr Ikon kIade{0xF0E2};

// Table cells use this form, while totals, tiles and summary rows go through kfPara.
QString tl(double tutar) {
    return ksSayi(tutar) + QStringLiteral(" ₺");
}

// A plain QWidget draws nothing by itself, so the line is its Window colour filled in through
// autoFillBackground. Without that flag the 1 px strip would take up its height but stay
// invisible.
QWidget *cizgi() {
    auto *c = new QWidget;
    c->setFixedHeight(1);
    c->setAutoFillBackground(true);
    QPalette p = c->palette();
    p.setColor(QPalette::Window, kfRenk(KfPalet::cizgi));
    c->setPalette(p);
    return c;
}

// A row of cells: the first takes 3 shares and stands left, the others 2 and stand right.
QWidget *tabloSatiri(const QStringList &hucreler, QFont yazi, QRgb renk, bool zeminli) {
    // Each row has a layout of its own and no grid ties the rows together. The columns line up
    // because header, body and total rows use the same margins and shares: with four cells the
    // shares are 3+2+2+2, so the first column gets about a third of the width.
    auto *w = new QWidget;
    if (zeminli) {
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, kfRenk(KfPalet::zemin));
        w->setPalette(p);
    }
    auto *d = dpxYatayDuzen(w, 8, {4, 8, 4, 8});
    for (int i = 0; i < hucreler.size(); ++i) {
        auto *h = new KfYazi(hucreler[i], yazi, kfRenk(renk));
        if (i > 0)
            h->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
        d->addWidget(h, i == 0 ? 3 : 2);
    }
    return w;
}

} // namespace zparca

using namespace zparca;

namespace kafe {

// The text colour comes from the tone's foreground; border and background of the same tone are
// drawn in paintEvent. The text can be selected with the mouse, so a notice can be copied.
ZBant::ZBant(QString metin, KfTon ton, QWidget *ust) : QWidget(ust), ton_(ton) {
    auto *d = dpxDikeyDuzen(this, -1, {12, 9, 12, 9});
    yazi_ = kfEtiket(metin, dpxYazi(13, QFont::DemiBold), ton_.on);
    yazi_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    d->addWidget(yazi_);
}

QString ZBant::metin() const {
    return yazi_->text();
}

void ZBant::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(kfRenk(ton_.kenar), 1));
    ressam.setBrush(kfRenk(ton_.zemin));
    // The half-pixel inset puts the centre of the 1 px pen on pixel centres, so the border stays
    // sharp and is not cut off at the widget's edge.
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

// Starts stacked, and the first resizeEvent settles the real direction. Both parts are aligned to
// the top, so the shorter one keeps its height instead of being stretched to match the other. The
// layout makes both widgets children of this one, which then owns them.
IkiliDuzen::IkiliDuzen(QWidget *sol, QWidget *sag, int esik, QWidget *ust)
    : QWidget(ust), duzen_(new QBoxLayout(QBoxLayout::BottomToTop, this)), esik_(esik) {
    duzen_->setContentsMargins(0, 0, 0, 0);
    duzen_->setSpacing(16);
    duzen_->addWidget(sol, 5, Qt::AlignTop);
    duzen_->addWidget(sag, 6, Qt::AlignTop);
}

// Read from the layout itself, so there is no second flag to keep in step with resizeEvent.
bool IkiliDuzen::yanYana() const {
    return duzen_->direction() == QBoxLayout::LeftToRight;
}

void IkiliDuzen::resizeEvent(QResizeEvent *olay) {
    // Stacked, the second (the count) comes first.
    const QBoxLayout::Direction yon = width() >= esik_ ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop;
    if (duzen_->direction() != yon)
        duzen_->setDirection(yon);
    QWidget::resizeEvent(olay);
}

} // namespace kafe

QString kafeDuzBuyukHarf(const QString &metin) {
    QString s = metin;
    s.replace(QChar(0x0131), QLatin1Char('I'));
    s.replace(QChar(0x0130), QLatin1Char('I'));
    QString sonuc;
    sonuc.reserve(s.size());
    // Works character by character without a locale. Other Turkish letters keep their marks: "Net
    // satış" gives "NET SATIŞ".
    for (const QChar c : s)
        sonuc += c == u'i' ? QChar(u'I') : c.toUpper();
    return sonuc;
}

// ---- Figure tile ----

KfKpi::KfKpi(QString baslik, QString deger, std::optional<QString> alt, Ikon simge, KfTon ton, QWidget *ust)
    : QWidget(ust) {
    setMinimumHeight(84);
    auto *d = dpxYatayDuzen(this, 12, {16, 14, 16, 14});
    // Holds the icon and reserves its 44 px place in the layout, but paints no background.
    // paintEvent reads its geometry to know where the coloured square belongs.
    auto *kare = new QWidget;
    kare->setFixedSize(44, 44);
    kare->setAutoFillBackground(false);
    auto *kd = dpxDikeyDuzen(kare);
    kd->addWidget(new IkonEtiketi(simge, 18, kfRenk(ton.on)), 0, Qt::AlignCenter);
    d->addWidget(kare, 0, Qt::AlignTop);
    auto *yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    auto *b = new KfYazi(kafeDuzBuyukHarf(baslik), dpxYazi(10.5, QFont::Bold), kfRenk(KfPalet::silik));
    // Tight enough that "KASADA OLMASI GEREKEN" fits a quarter of the 1100 px window.
    b->harfAraligiAyarla(0.2);
    yazilar->addWidget(b);
    deger_ = kfEtiket(deger, dpxYazi(22, QFont::Black), KfPalet::murekkep);
    deger_->setWordWrap(false);
    yazilar->addWidget(deger_);
    // Without a sub-line no label is created and alt_ stays null, so the tile leaves no gap for it
    // and alt() answers with an empty string.
    if (alt) {
        alt_ = kfEtiket(*alt, dpxYazi(12), KfPalet::soluk);
        alt_->setWordWrap(false);
        yazilar->addWidget(alt_);
    }
    d->addLayout(yazilar, 1);
    // The icon square is painted by the tile, under the icon.
    kareRengi_ = ton.zemin;
    kare_ = kare;
}

QString KfKpi::deger() const {
    return deger_->text();
}

QString KfKpi::alt() const {
    return alt_ ? alt_->text() : QString();
}

// Order matters: first the card background, then the square over it. The icon is a child widget
// and is painted after its parent, so it lands on top. The geometry of kare_ can be used directly
// because kare_ is a direct child of the tile and shares its coordinates.
void KfKpi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    KfKart::zeminCiz(ressam, QRectF(rect()));
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(kfRenk(kareRengi_));
    ressam.drawRoundedRect(QRectF(kare_->geometry()), 12, 12);
}

// ---- Section ----

KafeZBolum::KafeZBolum(QString baslik, Ikon simge, QList<QWidget *> eylemler, QWidget *govde, QWidget *ust)
    : QWidget(ust) {
    auto *d = dpxDikeyDuzen(this);
    auto *kart =
        new KfKart({.govde = govde,
                    .baslik = new KfBolumBasligi({.baslik = baslik, .simge = simge, .sondakiler = eylemler}),
                    .dolguBosluk = QMargins(16, 12, 16, 12)});
    d->addWidget(kart);
}

// ---- Table ----

KafeZTablo::KafeZTablo(QStringList basliklar, QList<QStringList> satirlar, std::optional<QStringList> toplam,
                       QString bosMetin, QString anahtar, QWidget *ust)
    : QWidget(ust), satirSayisi_(int(satirlar.size())), toplamVar_(toplam && !satirlar.isEmpty()) {
    // Set before the early return below, so the table can be found by name whether it has rows or
    // just the empty text.
    if (!anahtar.isEmpty())
        setObjectName(anahtar);
    auto *d = dpxDikeyDuzen(this, 0);
    // With no rows neither the headers nor a given total is shown. toplamVar_ is already false in
    // that case, so it tells what is on screen and not what was passed in.
    if (satirlar.isEmpty()) {
        QLabel *bos = kfEtiket(bosMetin, dpxYazi(13), KfPalet::silik);
        bos->setContentsMargins(0, 8, 0, 8);
        d->addWidget(bos);
        return;
    }
    d->addWidget(tabloSatiri(basliklar, dpxYazi(11.5, QFont::Bold), KfPalet::silik, false));
    d->addWidget(cizgi());
    QFont rakam = dpxYazi(13);
    for (const QStringList &s : satirlar) {
        d->addWidget(tabloSatiri(s, rakam, KfPalet::murekkep, false));
        d->addWidget(cizgi());
    }
    // toplamVar_ implies that toplam holds a value, which is what allows the dereference. The
    // total is the one row with a filled background.
    if (toplamVar_) {
        QFont kalin = dpxYazi(13, QFont::DemiBold);
        d->addWidget(tabloSatiri(*toplam, kalin, KfPalet::murekkep, true));
    }
}

QWidget *kafeZSatirlari(const QList<KafeZSatirBilgisi> &satirlar) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 6);
    for (const KafeZSatirBilgisi &s : satirlar) {
        // A divider ignores the other fields of the entry, so its texts may be empty.
        if (s.ayrac) {
            d->addWidget(cizgi());
            continue;
        }
        auto *satir = new QWidget;
        auto *h = dpxYatayDuzen(satir);
        // Muting affects both sides: the value drops from the ink colour to the faint one, and the
        // label from its normal grey to that same faint one. Emphasis changes size and weight, not
        // colour, so the two flags can be combined.
        const QRgb renk = s.soluk ? KfPalet::silik : KfPalet::murekkep;
        const QFont yazi = dpxYazi(s.vurgulu ? 15 : 13.5, s.vurgulu ? QFont::Bold : QFont::Normal);
        h->addWidget(new KfYazi(s.etiket, yazi, kfRenk(s.soluk ? KfPalet::silik : KfPalet::soluk)), 1);
        auto *deger = new KfYazi(s.deger, yazi, kfRenk(renk));
        deger->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
        h->addWidget(deger);
        d->addWidget(satir);
    }
    return w;
}

// ---- The count ----

const QList<int> &kafeKupurler() {
    // The order is also the layout of the count: KafeBanknotSayimi cuts this list in half for its
    // two columns. The list is static, so the returned reference stays valid for callers that keep
    // it.
    static const QList<int> kupurler{20000, 10000, 5000, 2000, 1000, 500, 100, 50, 25, 10};
    return kupurler;
}

QString kafeKupurEtiketi(int kurus) {
    // Integer division is exact here as long as denominations from 100 kuruş up are whole lira:
    // 20000 gives "200 ₺", 50 gives "50 kr".
    if (kurus < 100)
        return QString::number(kurus) + QStringLiteral(" kr");
    return QString::number(kurus / 100) + QStringLiteral(" ₺");
}

double kafeSayimToplami(const QMap<int, int> &sayimlar) {
    // Summed as integers so that no rounding error builds up, and divided once at the end: two 200
    // ₺ notes and three 50 kr coins are 40000 + 150 = 40150 kuruş, or 401.5 lira. 64 bits are
    // needed because 99999 notes of 200 ₺ are already 1,999,980,000 kuruş, and a second large
    // count would pass the range of int.
    qint64 kurus = 0;
    for (auto it = sayimlar.cbegin(); it != sayimlar.cend(); ++it)
        if (it.value() >= 0)
            kurus += qint64(it.key()) * it.value();
    return double(kurus) / 100.0;
}

// Creates the rows once; later calls to sayimlariAyarla do not rebuild them. Both half columns sit
// in one box layout, so the change between one and two columns is just a change of direction, and
// stacked they still read from the largest denomination to the smallest.
KafeBanknotSayimi::KafeBanknotSayimi(QMap<int, int> sayimlar, Degisti degisti, QWidget *ust)
    : QWidget(ust), sayimlar_(std::move(sayimlar)), degisti_(std::move(degisti)),
      duzen_(new QBoxLayout(QBoxLayout::TopToBottom, this)) {
    duzen_->setContentsMargins(0, 0, 0, 0);
    duzen_->setSpacing(12);
    const QList<int> &kupurler = kafeKupurler();
    // Rounded up, so an odd list would put the extra row in the first column. Ten denominations
    // give 5 and 5: 200 ₺ to 10 ₺ on the left, 5 ₺ to 10 kr on the right.
    const int yari = int((kupurler.size() + 1) / 2);
    for (int sutun = 0; sutun < 2; ++sutun) {
        auto *s = new QWidget;
        auto *sd = dpxDikeyDuzen(s, 4);
        for (int i = sutun * yari; i < std::min<int>(int(kupurler.size()), (sutun + 1) * yari); ++i) {
            const int k = kupurler[i];
            auto *satir = new QWidget;
            satir->setFixedHeight(44);
            auto *h = dpxYatayDuzen(satir);
            // Two columns of chip, minus, count and plus fit in 440.
            h->setSpacing(2);
            // The tone changes at 500 kuruş: 5 ₺ and above get the green chip, 1 ₺ and below the
            // amber one.
            const KfTon ton = k >= 500 ? kfTonBasari : kfTonUyari;
            auto *cip = new KfRozet({.metin = kafeKupurEtiketi(k), .ton = ton});
            cip->setFixedSize(64, 36);
            h->addWidget(cip);
            auto *azalt =
                new KfIkonDugme({.simge = kEksi, .ipucu = QStringLiteral("Bir azalt"), .eylem = [this, k] {
                                     // The new count is worked out from sayimlar_, not from the
                                     // field's text. The check keeps a press at 0 from reporting a
                                     // change.
                                     if (sayimlar_.value(k) >= 1)
                                         yaz(k, sayimlar_.value(k) - 1);
                                 }});
            azalt->setObjectName(QStringLiteral("kafe-z-sayim-azalt-") + QString::number(k));
            h->addWidget(azalt);
            auto *alan = new QLineEdit;
            alan->setObjectName(QStringLiteral("kafe-z-sayim-") + QString::number(k));
            alan->setFixedWidth(52);
            // Five digits match the upper limit of 99999 in yaz, so typing and the plus button end
            // at the same largest count.
            alan->setMaxLength(5);
            alan->setPlaceholderText(QStringLiteral("0"));
            alan->setAlignment(Qt::AlignCenter);
            alan->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), alan));
            alan->setInputMethodHints(Qt::ImhDigitsOnly);
            QFont f = dpxYazi(14, QFont::Bold);
            alan->setFont(f);
            const int adet = sayimlar_.value(k);
            // A count of 0 leaves the field empty and the grey placeholder "0" shows instead, just
            // as yaz does when the count falls back to 0.
            if (adet >= 1)
                alan->setText(QString::number(adet));
            // textEdited fires for the user's typing but not for setText. With textChanged, the
            // setText in yaz would report a button press a second time.
            connect(alan, &QLineEdit::textEdited, this, [this, k](const QString &metin) {
                // The field keeps what was typed ("007"); the count is its number.
                bool tamam = false;
                // An emptied field does not convert, and is reported as a count of 0.
                const int n = metin.toInt(&tamam);
                if (degisti_)
                    degisti_(k, tamam ? n : 0);
            });
            h->addWidget(alan);
            auto *artir =
                new KfIkonDugme({.simge = kArti, .ipucu = QStringLiteral("Bir artır"), .eylem = [this, k] {
                                     // yaz does not change sayimlar_, so the owner has to answer
                                     // the callback with sayimlariAyarla before the next press.
                                     // Without that, two presses starting from 3 would both report
                                     // 4.
                                     yaz(k, sayimlar_.value(k) + 1);
                                 }});
            artir->setObjectName(QStringLiteral("kafe-z-sayim-artir-") + QString::number(k));
            h->addWidget(artir);
            h->addStretch(1);
            alanlar_.insert(k, alan);
            azaltlar_.insert(k, azalt);
            sd->addWidget(satir);
        }
        sd->addStretch(1);
        duzen_->addWidget(s, 1);
    }
    // Assigning the map to itself changes nothing; the call is made for the first enabled state of
    // the minus buttons, and so has to come after the loop that fills azaltlar_.
    sayimlariAyarla(sayimlar_);
}

// Takes over the owner's counts as the base for the next plus or minus press and disables minus
// where the count is below 1. A denomination absent from the map counts as 0. The fields' text is
// not touched, so what the user is typing is not rewritten under the cursor.
void KafeBanknotSayimi::sayimlariAyarla(const QMap<int, int> &sayimlar) {
    sayimlar_ = sayimlar;
    for (auto it = azaltlar_.cbegin(); it != azaltlar_.cend(); ++it)
        it.value()->setEnabled(sayimlar_.value(it.key()) >= 1);
}

bool KafeBanknotSayimi::ikiSutun() const {
    return duzen_->direction() == QBoxLayout::LeftToRight;
}

// The path of the plus and minus buttons: limits the count, shows it in the field and reports it.
// At 99999 another plus reports 99999 again. The stored count changes later, when the owner calls
// sayimlariAyarla.
void KafeBanknotSayimi::yaz(int kupur, int adet) {
    const int n = std::clamp(adet, 0, 99999);
    if (QLineEdit *alan = alanlar_.value(kupur)) {
        alan->setText(n == 0 ? QString() : QString::number(n));
        alan->setCursorPosition(int(alan->text().size()));
    }
    if (degisti_)
        degisti_(kupur, n);
}

void KafeBanknotSayimi::resizeEvent(QResizeEvent *olay) {
    // Exactly 440 already gives two columns.
    const QBoxLayout::Direction yon = width() >= 440 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (duzen_->direction() != yon)
        duzen_->setDirection(yon);
    QWidget::resizeEvent(olay);
}

// ---- Differences ----

KafeFarkGorunumu kafeFarkKutusuGorunumu(std::optional<double> fark) {
    if (!fark)
        return {kfTonNotr, QStringLiteral("FARK"), QStringLiteral("Sayım bekleniyor")};
    // Differences come from double arithmetic and may carry a tiny remainder, so less than half a
    // kuruş either way counts as none: 0.004 is no difference, -0.005 is a shortage. This test
    // must precede the sign test, or such a remainder would show as a surplus or shortage.
    if (std::abs(*fark) < 0.005)
        return {kfTonBasari, QStringLiteral("FARK YOK"), kfPara(*fark)};
    if (*fark > 0)
        return {kfTonUyari, QStringLiteral("KASA FAZLASI (TAHMİNİ)"), kfPara(*fark)};
    // The amount keeps its minus sign here, unlike in kafeFarkMetni, where the word alone carries
    // the direction.
    return {kfTonTehlike, QStringLiteral("KASA AÇIĞI (TAHMİNİ)"), kfPara(*fark)};
}

namespace zparca {

// Shows one fixed difference and has no setter, so a changed count needs a new box from
// kafeFarkKutusu. It declares no signals or slots and therefore does without Q_OBJECT.
class FarkKutusu : public QWidget {
public:
    // Copies the tone and the texts out of g, which may be a temporary, as it is in
    // kafeFarkKutusu.
    explicit FarkKutusu(const KafeFarkGorunumu &g) : ton_(g.ton) {
        setObjectName(QStringLiteral("kafe-z-fark-tahmini"));
        setMinimumHeight(56);
        auto *d = dpxDikeyDuzen(this, 2, {14, 8, 14, 8});
        auto *b = new KfYazi(g.baslik, dpxYazi(11, QFont::Bold), kfRenk(ton_.on));
        b->setObjectName(QStringLiteral("kafe-z-fark-baslik"));
        d->addWidget(b);
        auto *v = new KfYazi(g.deger, dpxYazi(17, QFont::Bold), kfRenk(ton_.on));
        v->setObjectName(QStringLiteral("kafe-z-fark-deger"));
        d->addWidget(v);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(QPen(kfRenk(ton_.kenar), 1));
        ressam.setBrush(kfRenk(ton_.zemin));
        ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }

private:
    KfTon ton_;
};

} // namespace zparca

// The box is returned without a parent, so the caller has to put it into a layout or delete it.
QWidget *kafeFarkKutusu(std::optional<double> fark) {
    return new FarkKutusu(kafeFarkKutusuGorunumu(fark));
}

QString kafeFarkMetni(double fark) {
    if (std::abs(fark) < 0.005)
        return QStringLiteral("Fark yok");
    if (fark > 0)
        return QStringLiteral("Fazla ") + kfPara(fark);
    // Negated so that the amount is positive behind the word: for -12.5 the text is "Açık " and
    // the amount of 12.5.
    return QStringLiteral("Açık ") + kfPara(-fark);
}

KfTon kafeFarkTonu(double fark) {
    // Has to keep the same limit as kafeFarkMetni, or the text "Fark yok" could appear in a
    // warning colour.
    if (std::abs(fark) < 0.005)
        return kfTonBasari;
    return fark > 0 ? kfTonUyari : kfTonTehlike;
}

QString kafeSonucFarkEtiketi(double fark) {
    // Both comparisons are strict, so exactly half a kuruş in either direction still gets the
    // neutral label.
    if (fark > 0.005)
        return QStringLiteral("Fark (kasa fazlası)");
    if (fark < -0.005)
        return QStringLiteral("Fark (kasa açığı)");
    return QStringLiteral("Fark");
}

bool kafeSonucFarkKirmizi(double fark) {
    // Direction plays no part: a surplus turns red just like a shortage, whereas kafeFarkTonu
    // shows a surplus in amber. The limit is also higher than the label's, so 0.007 is named a
    // surplus without being red.
    return std::abs(fark) >= 0.01;
}

QString kafeZTarih(const QString &zaman) {
    // A stamp of nothing but spaces counts as none too.
    return zaman.trimmed().isEmpty() ? QStringLiteral("—") : ksTarihSaat(zaman);
}

// ---- Period tables ----

QWidget *kafeYontemTablosu(const KafeDonemOzeti &d) {
    // Rows and totals are taken from this one list, so the total row matches the rows above it.
    // The net total is the sum of the methods' own net values, not sales less refunds worked out
    // again.
    const QList<KafeYontemKirilimi> yontemler = d.hareketliYontemler();
    QList<QStringList> satirlar;
    double satis = 0, iade = 0, net = 0;
    for (const KafeYontemKirilimi &y : yontemler) {
        satirlar << QStringList{y.etiket, tl(y.satis), tl(y.iade), tl(y.net)};
        satis += y.satis;
        iade += y.iade;
        net += y.net;
    }
    std::optional<QStringList> toplam;
    // With a single method the total would merely repeat its row, so it is added from two methods
    // up.
    if (yontemler.size() >= 2)
        toplam = QStringList{QStringLiteral("Toplam"), kfPara(satis), kfPara(iade), kfPara(net)};
    return new KafeZTablo(
        {QStringLiteral("Yöntem"), QStringLiteral("Satış"), QStringLiteral("İade"), QStringLiteral("Net")},
        satirlar, toplam, QStringLiteral("Bu dönemde tahsilat yok."), QStringLiteral("kafe-x-odeme-tablo"));
}

QWidget *kafeKullaniciTablosu(const KafeDonemOzeti &d) {
    QList<QStringList> satirlar;
    for (const KafeKullaniciTahsilati &k : d.kullanicilar)
        satirlar << QStringList{k.ad, tl(k.tahsilat), tl(k.iade), tl(k.net)};
    return new KafeZTablo({QStringLiteral("Kullanıcı"), QStringLiteral("Tahsilat"), QStringLiteral("İade"),
                           QStringLiteral("Net")},
                          satirlar, std::nullopt, QStringLiteral("Tahsilat yapan kullanıcı yok."),
                          QStringLiteral("kafe-x-kullanici-tablo"));
}

QWidget *kafeKdvTablosu(const KafeDonemOzeti &d) {
    QList<QStringList> satirlar;
    for (const KafeKdvSatiri &k : d.kdvSatirlari)
        satirlar << QStringList{QStringLiteral("%") + ksMiktar(k.oran), tl(k.matrah), tl(k.kdv),
                                tl(k.toplam)};
    return new KafeZTablo({QStringLiteral("KDV oranı"), QStringLiteral("Matrah"), QStringLiteral("KDV"),
                           QStringLiteral("Toplam")},
                          satirlar, std::nullopt, QStringLiteral("KDV dökümü yok."),
                          QStringLiteral("kafe-x-kdv-tablo"));
}

QList<KafeZSatirBilgisi> kafeSatisOzeti(const KafeDonemOzeti &d) {
    QList<KafeZSatirBilgisi> l;
    // The flags are given by position: emphasised, muted, divider. Rows whose amount is 0 are
    // muted for refund and discount, while subtotal and VAT are muted regardless of their amount.
    l << KafeZSatirBilgisi{QStringLiteral("Brüt satış"), kfPara(d.brutSatis)};
    // The minus sign is put in front by hand and left out at zero, so a period without refunds
    // shows a plain zero amount. The discount below is shown without a sign.
    l << KafeZSatirBilgisi{QStringLiteral("İade (") + QString::number(d.iadeAdedi) + QLatin1Char(')'),
                           d.iadeToplam > 0 ? QStringLiteral("−") + kfPara(d.iadeToplam) : kfPara(0), false,
                           d.iadeToplam == 0};
    l << KafeZSatirBilgisi{QStringLiteral("İndirim (satışta)"), kfPara(d.indirim), false, d.indirim == 0};
    l << KafeZSatirBilgisi{QStringLiteral("Ara toplam (KDV hariç)"), kfPara(d.araToplam), false, true};
    l << KafeZSatirBilgisi{QStringLiteral("KDV (dahil)"), kfPara(d.kdv), false, true};
    l << KafeZSatirBilgisi{{}, {}, false, false, true};
    l << KafeZSatirBilgisi{QStringLiteral("Net satış"), kfPara(d.netSatis), true};
    return l;
}

// ---- X report ----

QString KafeXRaporu::bilgiMetni(const KafeKasaOzeti &o) {
    // Starts with the one part that is always there; the others join when their value is known.
    // Joining a list keeps a missing part from leaving a stray separator: with just a session 12
    // and a last Z 7 the text ends in "Oturum 12 · Son Z 7". The opener's name appears only
    // together with a session number.
    QStringList parcalar{QStringLiteral("Ara rapor: kasa KAPANMAZ.")};
    if (!o.donemBaslangic.isEmpty())
        parcalar << QStringLiteral("Dönem ") + kafeZTarih(o.donemBaslangic) + QStringLiteral(" → şimdi");
    if (!o.oturumNo.isEmpty())
        parcalar << QStringLiteral("Oturum ") + o.oturumNo +
                        (o.acan.isEmpty() ? QString() : QStringLiteral(" (") + o.acan + QLatin1Char(')'));
    if (!o.sonZNo.isEmpty())
        parcalar << QStringLiteral("Son Z ") + o.sonZNo;
    return parcalar.join(QStringLiteral(" · "));
}

// Reads the summary during construction and keeps no reference to it, so the caller's object may
// go away afterwards.
KafeXRaporu::KafeXRaporu(const KafeKasaOzeti &o, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("kafe-x-rapor"));
    const KafeDonemOzeti &d = o.donem;
    auto *dizi = dpxDikeyDuzen(this, 16);
    dizi->addWidget(new kafe::ZBant(bilgiMetni(o), kfTonBilgi));
    if (o.acikAdisyon > 0) {
        auto *b = new kafe::ZBant(
            QString::number(o.acikAdisyon) +
                QStringLiteral(" açık adisyon var — tahsil edilmedikçe rapora ve Z'ye girmez."),
            kfTonUyari);
        b->setObjectName(QStringLiteral("kafe-x-acik-adisyon"));
        dizi->addWidget(b);
    }
    // Collects the tiles in display order without placing them; yerlestir puts them into the grid
    // and thereby gives them a parent. A null key leaves the tile without an object name.
    const auto kutu = [this](KfKpi *k, const char *anahtar) {
        if (anahtar)
            k->setObjectName(QString::fromLatin1(anahtar));
        kutular_ << k;
    };
    kutu(new KfKpi(QStringLiteral("Net satış"), kfPara(d.netSatis),
                   QStringLiteral("Brüt ") + kfPara(d.brutSatis), kGrafik, kfTonBasari),
         "kafe-x-net");
    kutu(new KfKpi(QStringLiteral("Kapanan adisyon"), QString::number(d.adisyonAdedi),
                   o.acikAdisyon < 1 ? QStringLiteral("Açık adisyon yok")
                                     : QString::number(o.acikAdisyon) + QStringLiteral(" açık adisyon"),
                   kFisSimge, kfTonMarka),
         "kafe-x-adisyon");
    kutu(new KfKpi(QStringLiteral("Kasada olması gereken"), kfPara(d.beklenenNakit),
                   QStringLiteral("Nakit net"), kKasaSimge, kfTonUyari),
         "kafe-x-beklenen");
    kutu(new KfKpi(QStringLiteral("İade"), kfPara(d.iadeToplam),
                   QString::number(d.iadeAdedi) + QStringLiteral(" iade · ") +
                       QString::number(d.hareketSayisi) + QStringLiteral(" hareket"),
                   kIade, kfTonTehlike),
         nullptr);
    auto *kutuAlani = new QWidget;
    kutuDuzeni_ = new QGridLayout(kutuAlani);
    kutuDuzeni_->setContentsMargins(0, 0, 0, 0);
    kutuDuzeni_->setSpacing(12);
    dizi->addWidget(kutuAlani);

    auto *sol = new QWidget;
    auto *sd = dpxDikeyDuzen(sol, 16);
    sd->addWidget(new KafeZBolum(QStringLiteral("Ödeme kırılımı"), kPara, {}, kafeYontemTablosu(d)));
    sd->addWidget(new KafeZBolum(QStringLiteral("Kasiyerler"), kKisiler, {}, kafeKullaniciTablosu(d)));
    // The stretch takes up the spare height when this column is the shorter one, so its cards stay
    // at the top with their natural height.
    sd->addStretch(1);
    auto *sag = new QWidget;
    auto *rd = dpxDikeyDuzen(sag, 16);
    rd->addWidget(
        new KafeZBolum(QStringLiteral("Satış özeti"), kFisSimge, {}, kafeZSatirlari(kafeSatisOzeti(d))));
    rd->addWidget(new KafeZBolum(QStringLiteral("KDV dökümü"), kYuzdeSimge, {}, kafeKdvTablosu(d)));
    rd->addStretch(1);
    auto *bolumler = new QWidget;
    bolumDuzeni_ = new QBoxLayout(QBoxLayout::TopToBottom, bolumler);
    bolumDuzeni_->setContentsMargins(0, 0, 0, 0);
    bolumDuzeni_->setSpacing(16);
    bolumDuzeni_->addWidget(sol, 6);
    bolumDuzeni_->addWidget(sag, 5);
    dizi->addWidget(bolumler);
    dizi->addStretch(1);
    // Needs the tiles and both layouts to exist, so it comes last. A new widget's default width is
    // under 820, so the report starts in the narrow arrangement until its first resize.
    yerlestir();
}

bool KafeXRaporu::genis() const {
    return bolumDuzeni_->direction() == QBoxLayout::LeftToRight;
}

void KafeXRaporu::yerlestir() {
    const bool gen = width() >= 820;
    // removeWidget takes a tile out of the grid but neither deletes nor hides it. Without this
    // step a tile would be in the grid twice after the arrangement changes.
    for (QWidget *k : kutular_)
        kutuDuzeni_->removeWidget(k);
    // Wide, the tiles stand in one row. Narrow, they form two columns: tile 3 goes to row 3 / 2 =
    // 1 and column 3 % 2 = 1.
    for (int i = 0; i < kutular_.size(); ++i) {
        if (gen)
            kutuDuzeni_->addWidget(kutular_[i], 0, i);
        else
            kutuDuzeni_->addWidget(kutular_[i], i / 2, i % 2);
    }
    // Stretch belongs to the column and outlives the tiles in it. In the narrow arrangement
    // columns 2 and 3 are therefore set back to 0, or the empty columns would still claim their
    // share of the width.
    for (int c = 0; c < 4; ++c)
        kutuDuzeni_->setColumnStretch(c, gen || c < 2 ? 1 : 0);
    bolumDuzeni_->setDirection(gen ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void KafeXRaporu::resizeEvent(QResizeEvent *olay) {
    const bool gen = width() >= 820;
    // Rearranges on the first resize, marked by -1, and afterwards when the width crosses 820: 800
    // to 819 does nothing, 819 to 820 does. The limit has to equal the one in yerlestir, otherwise
    // a crossing could be missed.
    if (sonGenislik_ < 0 || (sonGenislik_ >= 820) != gen)
        yerlestir();
    sonGenislik_ = width();
    QWidget::resizeEvent(olay);
}

} // namespace tarvix
