/*
 * Splits a price into net, tax share, VAT and total for several lines of work, and draws the
 * result as a table the user can copy. Edits to fields, choices and lines end in ciz(), which
 * reads the widgets afresh, has netBrutDagit work out the figures, then refills the table, the
 * three private result labels and the note. No figure is kept between runs except as displayed
 * text, and kopyala() builds its text from the table's cells. The flag kopyalandi_ only drives the
 * copy button's face and falls back to false on each change.
 */
#include "app/asistan/araclar/araclar_hesap.h"
#include "app/asistan/araclar/araclar_ortak.h"
#include "app/asistan/araclar/araclar_pencereleri.h"
#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix::araclar {

namespace {

constexpr int kSatirBoyu = 30;

QLabel *baslik(const QString &metin, Qt::Alignment hiza = Qt::AlignLeft) {
    auto *l = new QLabel(metin);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(hiza | Qt::AlignVCenter);
    l->setFont(dpxYazi(12, QFont::Bold));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri700)));
    return l;
}

// The VAT rate as the heading shows it: whole numbers without decimals.
QString kdvOraniMetni(double oran) {
    // A rate of 20 equals its own floor and shows no decimals; 18.5 does not and shows two.
    return sayi(oran, std::floor(oran) == oran ? 0 : 2);
}

} // namespace

// Makes typed text fit for one cell of a tab-separated list. Tabs and line breaks would split the
// cell or the row, so they become spaces. Text that a spreadsheet would take for a formula gets a
// leading apostrophe: "=2+3" becomes "'=2+3".
QString nbKopyaHucresi(const QString &metin) {
    QString t = metin;
    t.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Leading blanks are skipped only for the test and stay in the text, so " -5" becomes "' -5".
    // Blank or empty text runs i to the end and gets no apostrophe.
    qsizetype i = 0;
    while (i < t.size() && t.at(i).isSpace())
        ++i;
    if (i < t.size() && QStringView(u"=+-@").contains(t.at(i)))
        t.prepend(QLatin1Char('\''));
    return t;
}

NbSonucTablosu::NbSonucTablosu(QWidget *ust) : QWidget(ust) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void NbSonucTablosu::ayarla(QStringList basliklar, QList<QStringList> satirlar) {
    // The size hint depends on the row count alone, so the layout is asked to measure again only
    // when that changes. The comparison has to come before satirlar_ is overwritten.
    const bool boyDegisti = satirlar.size() != satirlar_.size();
    basliklar_ = std::move(basliklar);
    satirlar_ = std::move(satirlar);
    if (boyDegisti)
        updateGeometry();
    update();
}

QSize NbSonucTablosu::sizeHint() const {
    // One row is added for the heading and one pixel for the closing line: 3 rows give (3 + 1) *
    // 30 + 1 = 121.
    return {480, int((satirlar_.size() + 1) * kSatirBoyu + 1)};
}

// Draws only the rows touched by the exposed area, then the closing line and the column lines over
// the full height. Row 0 is the heading, and row n shows satirlar_.at(n - 1).
void NbSonucTablosu::paintEvent(QPaintEvent *olay) {
    QPainter p(this);
    // The lower bound of one keeps a single column when no headings have been set yet.
    const int sutun = std::max<int>(1, basliklar_.size());
    // The first column twice as wide as each other one.
    const qreal birim = (width() - 1) / qreal(sutun + 1);
    auto sutunAlani = [&](int i, int satir) {
        // Column 0 takes two units, so column i starts at unit i + 1. With a width of 481 and 4
        // columns a unit is 96: the columns start at 0, 192, 288 and 384, and the last ends at
        // 480.
        const qreal x = i == 0 ? 0 : birim * (i + 1);
        const qreal g = i == 0 ? birim * 2 : birim;
        return QRectF(x, satir * kSatirBoyu, g, kSatirBoyu);
    };
    const QFont duz = dpxYazi(12.5), kalin = dpxYazi(12.5, QFont::Bold);
    const QColor cizgi = QColor::fromRgba(Tema::Palet::gri200);
    // One row is added above the exposed area, and son is exclusive and capped at the heading plus
    // all rows. An area from y 95 to 124 gives ilk = 3 - 1 = 2 and son = 4 + 1 = 5, so rows 2 to 4
    // are drawn.
    const int ilk = std::max(0, olay->rect().top() / kSatirBoyu - 1);
    const int son = std::min<int>(satirlar_.size() + 1, olay->rect().bottom() / kSatirBoyu + 1);
    for (int satir = ilk; satir < son; ++satir) {
        const bool baslikSatiri = satir == 0;
        // The last row is set in bold as the total, so whoever fills the table has to put the
        // total last, as ciz() does.
        const bool toplamSatiri = satir == satirlar_.size();
        const QStringList &hucreler = baslikSatiri ? basliklar_ : satirlar_.at(satir - 1);
        if (baslikSatiri)
            p.fillRect(QRectF(0, 0, width(), kSatirBoyu), QColor::fromRgba(Tema::Palet::gri100));
        p.setFont(baslikSatiri || toplamSatiri ? kalin : duz);
        p.setPen(QColor::fromRgba(Tema::Palet::gri800));
        // Both bounds matter: a row shorter than the headings leaves its remaining cells blank,
        // and cells beyond the last heading are not drawn.
        for (int i = 0; i < hucreler.size() && i < sutun; ++i) {
            const QRectF alan = sutunAlani(i, satir).adjusted(8, 0, -8, 0);
            const Qt::Alignment hiza = (i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
            p.drawText(alan, hiza,
                       p.fontMetrics().elidedText(hucreler.at(i), Qt::ElideRight, int(alan.width())));
        }
        p.setPen(cizgi);
        // The half pixel puts the one-pixel line in the middle of its pixel row.
        p.drawLine(QPointF(0, satir * kSatirBoyu + 0.5), QPointF(width(), satir * kSatirBoyu + 0.5));
    }
    p.setPen(cizgi);
    const qreal alt = (satirlar_.size() + 1) * kSatirBoyu + 0.5;
    p.drawLine(QPointF(0, alt), QPointF(width(), alt));
    for (int i = 0; i <= sutun; ++i) {
        // The two outer lines are pulled half a pixel inward, as they would otherwise lie on the
        // widget's edge; the inner ones stand where sutunAlani starts columns 1 and up.
        const qreal x = i == 0 ? 0.5 : (i == sutun ? width() - 0.5 : birim * (i + 1) + 0.5);
        p.drawLine(QPointF(x, 0), QPointF(x, alt));
    }
}

// The inputs and widgets that ciz() reads and writes. The three choices hold the keys of their
// selectors, and their starting values must be among those keys. The widget pointers own nothing.
struct NetKazancAraci::Durum {
    // One line of work. satir is the container holding the other two, and its address also
    // identifies the line when its remove button is pressed.
    struct Kalem {
        QWidget *satir = nullptr;
        DpxGirdi *ad = nullptr;
        AracSayi *tutar = nullptr;
    };
    QString belge = QStringLiteral("fatura"), girdi = QStringLiteral("net"), yontem = QStringLiteral("brut");
    AracSayi *kdv = nullptr, *pay = nullptr, *stopaj = nullptr;
    QWidget *faturaSatiri = nullptr, *makbuzSatiri = nullptr;
    QVBoxLayout *kalemYeri = nullptr;
    // Kept in the order of the rows on screen, since ciz() pairs line i with result i.
    QList<Kalem> kalemler;
    DpxDugme *kopyaDugmesi = nullptr;
    // The constructor appends three labels, and ciz() addresses them by position: net, share,
    // amount to collect.
    QList<QLabel *> sonuclar;
    QLabel *sonucEtiketi = nullptr;
    QLabel *not_ = nullptr;
};

NetKazancAraci::NetKazancAraci(QWidget *ust) : QWidget(ust), d_(std::make_unique<Durum>()) {
    auto *dizi = dpxDikeyDuzen(this, 12);
    // Makes a rate field with its starting text and the upper bound for its rule. Its change
    // callback leads to ciz(), which reads all three rate fields.
    auto oran = [this](const QString &ad, const QString &metin, double enCok) {
        AracSayi::Ayar a;
        a.metin = metin;
        a.kural = aracOranKurali(enCok);
        a.degisti = [this](const QString &) {
            degisti();
        };
        auto *s = new AracSayi(std::move(a));
        s->setObjectName(QStringLiteral("nb-") + ad);
        return s;
    };
    // The shares are kept below the whole price, as the tool has always read them.
    d_->kdv = oran(QStringLiteral("kdv"), QStringLiteral("20"), 100);
    // Under the formula net ÷ (1 − oran), 95 still leaves a divisor of 0.05, a twentyfold price,
    // while 100 would make it zero.
    d_->pay = oran(QStringLiteral("pay"), QStringLiteral("15"), 95);
    d_->stopaj = oran(QStringLiteral("stopaj"), QStringLiteral("20"), 95);
    auto *belge = new DpxSecici<QString>(
        d_->belge,
        {{QStringLiteral("fatura"), QStringLiteral("Fatura — gelir vergisi payı fiyata eklenir")},
         {QStringLiteral("smm"), QStringLiteral("Serbest meslek makbuzu — stopajlı")}},
        [this](const QString &b) { belgeSec(b); });
    belge->setObjectName(QStringLiteral("nb-belge"));
    auto *girdi = new DpxSecici<QString>(
        d_->girdi,
        {{QStringLiteral("net"), QStringLiteral("Elime geçecek net")},
         {QStringLiteral("fiyat"), QStringLiteral("Hizmet fiyatı (KDV hariç)")},
         {QStringLiteral("toplam"), QStringLiteral("Müşterinin ödeyeceği (KDV dahil)")}},
        [this](const QString &g) { girdiSec(g); });
    auto *yontem = new DpxSecici<QString>(
        d_->yontem,
        {{QStringLiteral("brut"),
          QStringLiteral("Fiyatın içinden — pay, hizmet fiyatının yüzdesi: net ÷ (1 − oran)")},
         {QStringLiteral("net"),
          QStringLiteral("Netin üstüne — pay, net tutarın yüzdesi: net × (1 + oran)")}},
        [this](const QString &y) { yontemSec(y); });
    dizi->addWidget(aracIzgara({aracAlan(QStringLiteral("Belge türü"), belge),
                                aracAlan(QStringLiteral("Yazdığım tutarlar"), girdi),
                                aracAlan(QStringLiteral("KDV %"), d_->kdv)},
                               {5, 4, 3}));
    d_->faturaSatiri = aracIzgara({aracAlan(QStringLiteral("Gelir vergisi payı %"), d_->pay),
                                   aracAlan(QStringLiteral("Pay nasıl eklenir"), yontem)},
                                  {3, 9});
    d_->makbuzSatiri = aracIzgara({aracAlan(QStringLiteral("Stopaj %"), d_->stopaj)}, {3});
    // Matches the starting choice "fatura"; from then on belgeSec() swaps the two rows.
    d_->makbuzSatiri->hide();
    dizi->addWidget(d_->faturaSatiri);
    dizi->addWidget(d_->makbuzSatiri);

    auto *basliklar = dpxYatayDuzen(nullptr, 8);
    basliklar->addWidget(baslik(QStringLiteral("Yapılan iş / kalem")), 1);
    auto *tutarBasligi = baslik(QStringLiteral("Tutar ₺"), Qt::AlignRight);
    // The same width as the amount fields built in ekle(). The spacing that follows keeps room for
    // the remove button at the end of each line, so the heading stands over its column.
    tutarBasligi->setFixedWidth(150);
    basliklar->addWidget(tutarBasligi);
    basliklar->addSpacing(34);
    dizi->addLayout(basliklar);
    d_->kalemYeri = dpxDikeyDuzen(nullptr, 6);
    dizi->addLayout(d_->kalemYeri);
    auto *ekleDugmesi = new DpxDugme(
        {.etiket = QStringLiteral("Kalem ekle"), .simge = Ikon{0xF067, IkonStili::Dolu}, .eylem = [this] {
             ekle();
         }});
    ekleDugmesi->setObjectName(QStringLiteral("nb-ekle"));
    auto *ekleSatiri = new QHBoxLayout;
    ekleSatiri->addWidget(ekleDugmesi);
    ekleSatiri->addStretch(1);
    dizi->addLayout(ekleSatiri);

    auto *tabloBasligi = new QHBoxLayout;
    tabloBasligi->addWidget(baslik(QStringLiteral("Müşterinin göreceği")), 1);
    d_->kopyaDugmesi = new DpxDugme({.etiket = QStringLiteral("Listeyi kopyala"),
                                     .simge = Ikon{0xF0C5, IkonStili::Cizgi},
                                     .eylem = [this] {
                                         kopyala();
                                     }});
    d_->kopyaDugmesi->setObjectName(QStringLiteral("nb-kopyala"));
    tabloBasligi->addWidget(d_->kopyaDugmesi);
    dizi->addLayout(tabloBasligi);
    tablo_ = new NbSonucTablosu;
    tablo_->setObjectName(QStringLiteral("nb-tablo"));
    dizi->addWidget(tablo_);

    auto *sonuc = new QWidget;
    auto *sonucDizisi = dpxDikeyDuzen(sonuc, 4);
    sonucDizisi->addWidget(baslik(QStringLiteral("Size kalan (müşteri görmez)")));
    for (int i = 0; i < 3; ++i) {
        auto *l = aracDeger(QString(), QString());
        d_->sonuclar.append(l);
        sonucDizisi->addWidget(l);
    }
    dizi->addWidget(aracSonucKutusu(sonuc));
    d_->not_ = aracNot(QString());
    dizi->addWidget(d_->not_);
    dizi->addStretch(1);
    // Has to come last: ekle() runs ciz(), which uses the table, the result labels, the note and
    // the copy button without testing them for null.
    ekle();
}

NetKazancAraci::~NetKazancAraci() = default;

// Any key other than "kdv" and "pay", even an unknown one, gives the withholding field.
AracSayi *NetKazancAraci::oranAlani(const QString &anahtar) const {
    if (anahtar == QLatin1String("kdv"))
        return d_->kdv;
    if (anahtar == QLatin1String("pay"))
        return d_->pay;
    return d_->stopaj;
}

// An empty key falls back to the starting choice, so d_->belge is never empty. Only the rate row
// that applies to the document stays visible; the hidden field keeps its text for when the user
// switches back.
void NetKazancAraci::belgeSec(const QString &belge) {
    d_->belge = belge.isEmpty() ? QStringLiteral("fatura") : belge;
    const bool makbuz = d_->belge == QLatin1String("smm");
    d_->faturaSatiri->setVisible(!makbuz);
    d_->makbuzSatiri->setVisible(makbuz);
    degisti();
}

void NetKazancAraci::girdiSec(const QString &girdi) {
    d_->girdi = girdi.isEmpty() ? QStringLiteral("net") : girdi;
    degisti();
}

void NetKazancAraci::yontemSec(const QString &yontem) {
    d_->yontem = yontem.isEmpty() ? QStringLiteral("brut") : yontem;
    degisti();
}

int NetKazancAraci::kalemSayisi() const {
    return static_cast<int>(d_->kalemler.size());
}

DpxGirdi *NetKazancAraci::kalemAdi(int sira) const {
    // QList::value gives a default Kalem for an index out of range, so the caller gets null there
    // rather than a failed assertion; kalemTutari() does the same.
    return d_->kalemler.value(sira).ad;
}

AracSayi *NetKazancAraci::kalemTutari(int sira) const {
    return d_->kalemler.value(sira).tutar;
}

// Builds one line, appends it to both the layout and kalemler, and redraws. The constructor calls
// it for the first line and sil() when the last one has gone.
void NetKazancAraci::ekle() {
    Durum::Kalem k;
    k.satir = new QWidget;
    auto *yatay = dpxYatayDuzen(k.satir, 8);
    k.ad = aracMetin(QString(), [this](const QString &) { degisti(); });
    yatay->addWidget(k.ad, 1);
    AracSayi::Ayar a;
    a.ham = true;
    a.hiza = Qt::AlignRight;
    a.kural = aracTutarKurali();
    a.degisti = [this](const QString &) {
        degisti();
    };
    k.tutar = new AracSayi(std::move(a));
    k.tutar->setFixedWidth(150);
    yatay->addWidget(k.tutar, 0, Qt::AlignTop);
    // The button captures the row widget and looks up its index when pressed, because indexes
    // shift: once the first of three lines is removed, the third is at index 1.
    QWidget *satir = k.satir;
    auto *kaldir = new DpxDugme({.simge = Ikon{0xF00D, IkonStili::Dolu},
                                 .eylem =
                                     [this, satir] {
                                         for (int i = 0; i < kalemSayisi(); ++i)
                                             if (d_->kalemler.at(i).satir == satir) {
                                                 sil(i);
                                                 return;
                                             }
                                     },
                                 .ipucu = QStringLiteral("Kaldır"),
                                 .ic = {8, 7, 8, 7}});
    kaldir->setObjectName(QStringLiteral("nb-kaldir"));
    yatay->addWidget(kaldir, 0, Qt::AlignTop);
    d_->kalemYeri->addWidget(k.satir);
    d_->kalemler.append(k);
    kopyalandi_ = false;
    ciz();
    // The new line's name takes the focus once it is laid out.
    QPointer<DpxGirdi> ad(k.ad);
    // The line may be removed before the timer fires, hence the guarded pointer. With this as the
    // context, the timer does nothing once the whole tool is gone.
    QTimer::singleShot(0, this, [ad] {
        if (ad)
            ad->alan()->setFocus();
    });
}

// An index out of range is ignored. The line leaves kalemler first, so that the redraw no longer
// reads its fields although the widgets live on until the event loop runs again.
void NetKazancAraci::sil(int sira) {
    if (sira < 0 || sira >= kalemSayisi())
        return;
    QWidget *satir = d_->kalemler.takeAt(sira).satir;
    d_->kalemYeri->removeWidget(satir);
    satir->hide();
    // Released after this turn: the remove button that asked is inside it.
    satir->deleteLater();
    // At least one line is kept: removing the last one puts an empty line in its place. ekle()
    // resets the copy state and redraws itself, hence the early return.
    if (d_->kalemler.isEmpty()) {
        ekle();
        return;
    }
    kopyalandi_ = false;
    ciz();
}

// The common end of edits and choices. The clipboard no longer matches the table, so the button
// goes back to offering a copy.
void NetKazancAraci::degisti() {
    kopyalandi_ = false;
    ciz();
}

NbAyar NetKazancAraci::ayar() const {
    return NbAyar::metinlerden(d_->belge, d_->girdi, d_->yontem, d_->kdv->metin(), d_->pay->metin(),
                               d_->stopaj->metin());
}

// Rebuilds all output from the current fields. It keeps no partial state, so it may be called at
// any time after the widgets exist.
void NetKazancAraci::ciz() {
    const NbAyar a = ayar();
    // Only the rate on the visible row is tested along with VAT, so a bad entry in the hidden one
    // cannot blank the figures.
    bool okunur = aracOkunur({d_->kdv, a.makbuz() ? d_->stopaj : d_->pay});
    QList<double> tutarlar;
    tutarlar.reserve(d_->kalemler.size());
    for (const Durum::Kalem &k : d_->kalemler) {
        const std::optional<double> t = k.tutar->deger();
        // One unreadable amount blanks the figures of all lines, because the totals depend on it.
        // The 0 put in its place keeps tutarlar at one entry per line, so the positions still
        // match.
        okunur = okunur && t.has_value();
        tutarlar.append(t.value_or(0));
    }
    // Runs even when a field is unreadable: its rows are still needed to lay out the table, and
    // para() then hides the numbers.
    const NbSonuc s = netBrutDagit(tutarlar, a);
    const bool makbuz = a.makbuz();
    QStringList basliklar{QStringLiteral("Yapılan İş"), QStringLiteral("Hizmet Fiyatı"),
                          QStringLiteral("KDV (%") + kdvOraniMetni(d_->kdv->deger().value_or(0)) +
                              QStringLiteral(")")};
    if (makbuz)
        basliklar << QStringLiteral("Stopaj") << QStringLiteral("Ödenecek");
    else
        basliklar << QStringLiteral("Toplam");
    // While a field is refused the figures stay empty: a sum over a misread amount is no sum.
    const auto para = [okunur](double x) {
        // okunur is captured by value, so this lambda has to stay below the loop that settles it.
        return okunur ? tl(x) : aracDuzeltMetni();
    };
    auto hucreler = [makbuz, okunur, para](const QString &ad, const NbDokum &d) {
        // The cells follow the headings one for one: five for a receipt, four for an invoice. A
        // column added here needs its heading above, or the table will not draw it.
        QStringList h{ad, para(d.fiyat), para(d.kdv)};
        if (makbuz)
            h << (okunur ? QStringLiteral("−") + tl(d.stopaj) : aracDuzeltMetni()) << para(d.tahsil);
        else
            h << para(d.toplam);
        return h;
    };
    QList<QStringList> satirlar;
    satirlar.reserve(s.satirlar.size() + 1);
    for (qsizetype i = 0; i < s.satirlar.size(); ++i) {
        // Relies on netBrutDagit giving no more rows than there are amounts, in the same order.
        QString ad = d_->kalemler.at(i).ad->metin().trimmed();
        // A blank name gets its position, counted from 1: the second line becomes "Kalem 2".
        if (ad.isEmpty())
            ad = QStringLiteral("Kalem %1").arg(i + 1);
        satirlar.append(hucreler(ad, s.satirlar.at(i)));
    }
    satirlar.append(hucreler(QStringLiteral("GENEL TOPLAM"), s.toplam));
    tablo_->ayarla(std::move(basliklar), std::move(satirlar));

    const QStringList degerler{para(s.toplam.net), para(s.toplam.pay), para(s.toplam.tahsil)};
    const QStringList etiketler{QStringLiteral("Net kazanç"),
                                makbuz ? QStringLiteral("Stopaj (müşteri yatırır)")
                                       : QStringLiteral("Gelir vergisi payı"),
                                QStringLiteral("Tahsil edilecek")};
    // The labels show markup for the bold figure, so both texts are escaped before they are put
    // inside it.
    for (int i = 0; i < 3; ++i)
        d_->sonuclar.at(i)->setText(etiketler.at(i).toHtmlEscaped() + QStringLiteral(": <b>") +
                                    degerler.at(i).toHtmlEscaped() + QStringLiteral("</b>"));
    // Keeps the three plain figures on the first label, so sonucDegerleri() can return them
    // without taking the markup apart.
    d_->sonuclar.first()->setProperty("degerler", degerler);
    d_->not_->setText(aracNotMetni(
        (makbuz
             ? QStringLiteral(
                   "Makbuzda brüt ücret, stopaj ve KDV ayrı yazılır; stopajı müşteri keser ve vergi "
                   "dairesine yatırır. ")
             : QStringLiteral("Gelir vergisi payı faturada ayrı satır olarak **yazılmaz**; hizmet fiyatının "
                              "içindedir. ")) +
        QStringLiteral(
            "KDV her satırda ayrı hesaplanır — e-fatura da böyle hesaplar, toplam faturayla kuruşu kuruşuna "
            "tutar.")));
    kopyaDugmesiniGoster();
}

void NetKazancAraci::kopyaDugmesiniGoster() {
    d_->kopyaDugmesi->setEtiket(kopyalandi_ ? QStringLiteral("Kopyalandı")
                                            : QStringLiteral("Listeyi kopyala"));
    d_->kopyaDugmesi->setSimge(kopyalandi_ ? Ikon{0xF00C, IkonStili::Dolu} : Ikon{0xF0C5, IkonStili::Cizgi});
}

QStringList NetKazancAraci::sonucDegerleri() const {
    return d_->sonuclar.first()->property("degerler").toStringList();
}

// One line for the headings and one for each row, the total included, with tabs between cells.
// While a field is unreadable, the copy carries the same correction text as the table.
QString NetKazancAraci::kopyaMetni() const {
    QStringList satirlar{tablo_->basliklar().join(QLatin1Char('\t'))};
    for (QStringList hucreler : tablo_->satirlar()) {
        // Only the first cell can hold text the user typed; ciz() formats the others. Each row
        // must have at least one cell, which ciz() ensures.
        hucreler[0] = nbKopyaHucresi(hucreler.at(0));
        satirlar << hucreler.join(QLatin1Char('\t'));
    }
    return satirlar.join(QLatin1Char('\n'));
}

QString NetKazancAraci::kopyala() {
    const QString metin = kopyaMetni();
    QClipboard *pano = QGuiApplication::clipboard();
    if (!pano)
        return {};
    pano->setText(metin);
    // The clipboard is read back, and the button says "Kopyalandı" only if the text really
    // arrived. The text is returned either way; only a missing clipboard gives an empty string.
    kopyalandi_ = pano->text() == metin;
    kopyaDugmesiniGoster();
    return metin;
}

} // namespace tarvix::araclar
