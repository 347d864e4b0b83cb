/*
 * Builds the web store's orders screen: header, tab pills, filter card, summary cards, order list
 * and the detail panel of the chosen order. User input goes to SsEkranDenetleyici, whose degisti
 * runs yenile over the widgets and whose seciliDegisti runs paneliKur. yenile draws from the last
 * panel received, so it has to cope with no panel yet, a shop that is not set up and a failed
 * read. No layout manages the list and the detail panel: yerlestir places both by hand inside
 * alan_ and must run after a change of size or choice.
 */
#include "app/ekranlar/eticaret/site_siparis_ekrani.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/et_sekmeler.h"
#include "app/ekranlar/eticaret/site_siparis_bicim.h"
#include "app/ekranlar/eticaret/site_siparis_denetleyici.h"
#include "app/ekranlar/eticaret/site_siparis_liste.h"
#include "app/ekranlar/eticaret/site_siparis_panel.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/ekranlar/ortak/modul_basligi_ayari.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/pencere_kisayolu.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QEvent>
#include <QPainter>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

using namespace Tema::Palet;

namespace {

constexpr int kAralik = 14;
// Compared with two different widths: the filter card's own, for its field sizes, and that of
// alan_, for showing list and detail side by side.
constexpr int kGenisEsik = 1100;
constexpr int kPanelGenisligi = 520;

// Indexed from 0, so month m is at m - 1; the text is UTF-8 and has to be read with fromUtf8.
const char *const kAylar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                              "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

// One pill of the tab row.
class Hap : public QAbstractButton {
public:
    Hap(const QString &etiket, std::optional<qint64> sayi, bool secili, QWidget *ust)
        : QAbstractButton(ust), secili_(secili) {
        // Without a count the pill carries its label alone, while a known count of 0 is still
        // written out.
        metin_ = sayi ? etiket + QStringLiteral("  ") + ssSayi(*sayi) : etiket;
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        QFont f = font();
        f.setPixelSize(12);
        f.setWeight(QFont::DemiBold);
        setFont(f);
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(metin_) + 22, 30}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half pixel inset centres the 1 px outline on the pixels, so it is drawn sharp and is
        // not cut at the edge. The radius of 15 used below is half the hinted height of 30, which
        // makes the ends round.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (secili_) {
            QLinearGradient g(r.topLeft(), r.topRight());
            g.setColorAt(0, QColor::fromRgb(mavi500));
            g.setColorAt(1, QColor::fromRgb(mavi700));
            p.setBrush(g);
            p.setPen(Qt::NoPen);
        } else {
            p.setBrush(QColor::fromRgb(underMouse() ? gri50 : beyaz));
            p.setPen(QColor::fromRgb(gri300));
        }
        p.drawRoundedRect(r, 15, 15);
        p.setPen(QColor::fromRgb(secili_ ? beyaz : gri700));
        p.drawText(rect(), Qt::AlignCenter, metin_);
    }
    // underMouse() is read only while painting, so entering and leaving both have to ask for a
    // repaint.
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }

private:
    QString metin_;
    bool secili_;
};

// Puts a small caption above a field. The layout makes both children of the returned widget, which
// has no parent until the caller places it.
QWidget *alan(const QString &baslik, QWidget *girdi) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 4);
    d->addWidget(ssEtiket(baslik, 11, QFont::DemiBold, gri500));
    d->addWidget(girdi);
    return w;
}

// One summary card: an icon, a large value, its caption and the line below.
QWidget *ozetKarti(Ikon simge, QRgb renk, const QString &deger, bool gri, const QString &baslik,
                   QWidget *alt) {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 4);
    auto *ust = new QHBoxLayout;
    ust->setSpacing(8);
    ust->addWidget(new IkonEtiketi(simge, 14, QColor::fromRgb(renk)));
    // A long caption ("Aktif Sipariş · Aralık 2026") wraps in a narrow card instead of being cut.
    QLabel *b = ssEtiket(baslik, 12, QFont::DemiBold, gri500);
    b->setWordWrap(true);
    ust->addWidget(b, 1);
    d->addLayout(ust);
    QLabel *v = ssEtiket(deger, 22, QFont::ExtraBold, gri ? gri400 : kul900);
    v->setObjectName(QStringLiteral("ssOzetDeger"));
    d->addWidget(v);
    d->addWidget(alt);
    return new SsKart(govde);
}

QWidget *altSatir(const QString &deger, const QString &etiket, QRgb renk) {
    return ssEtiket(deger + QStringLiteral("  ") + etiket, 12, QFont::DemiBold, renk);
}

QWidget *cip(const QString &metin, qint64 n, QRgb arka, QRgb yazi) {
    auto *l = ssEtiket(metin + u' ' + ssSayi(n), 11, QFont::Bold, yazi);
    l->setStyleSheet(QStringLiteral("QLabel{background:%1;border-radius:8px;padding:1px 7px;}")
                         .arg(Tema::stilRengi(arka)));
    return l;
}

} // namespace

// The filter card: month, year, search, status and page size, then the buttons.
class SsSuzgecKarti : public SsKart {
public:
    // Each selector starts from the controller's query and hands a choice back as a changed copy
    // of that query, so the card keeps no filter of its own. The search works in two steps: typing
    // only stores the text, and Enter or "Filtrele" puts it into the query.
    SsSuzgecKarti(SsEkranDenetleyici *d, QWidget *ust) : SsKart(nullptr, ust), d_(d) {
        auto *govde = new QWidget;
        // Fields and buttons on one line at the width the shell leaves a 1100 px window.
        auto *dizi = new SarmaliDuzen(8, 10, false, govde);
        QList<DpxSecenek<int>> aylar;
        for (int i = 1; i <= 12; ++i)
            aylar << DpxSecenek<int>{i, QString::fromUtf8(kAylar[i - 1])};
        ay_ = new DpxSecici<int>(d->sorgu().ay, aylar,
                                 [d](const int &ay) { d->sorguYap(d->sorgu().kopya({.ay = ay})); });
        ay_->setObjectName(QStringLiteral("ssAy"));
        ay_->setMinimumWidth(104);
        QList<DpxSecenek<int>> yillar;
        // Runs from next year down to 2022: for a day in 2025 the choices are 2026, 2025, 2024,
        // 2023 and 2022.
        for (int y = d->bugun().year() + 1; y >= 2022; --y)
            yillar << DpxSecenek<int>{y, QString::number(y)};
        yil_ = new DpxSecici<int>(d->sorgu().yil, yillar,
                                  [d](const int &yil) { d->sorguYap(d->sorgu().kopya({.yil = yil})); });
        yil_->setObjectName(QStringLiteral("ssYil"));
        ara_ = new DpxGirdi({.ipucu = QStringLiteral("Sipariş no, müşteri, e-posta..."),
                             .degisti = [d](const QString &m) { d->araAyarla(m); },
                             .enter =
                                 [d] {
                                     d->aramaYap();
                                 }});
        ara_->setObjectName(QStringLiteral("ssAra"));
        ara_->setMetin(d->ara());
        durum_ = new DpxSecici<QString>(
            QString(), {}, [d](const QString &id) { d->sorguYap(d->sorgu().kopya({.durum = id})); });
        durum_->setObjectName(QStringLiteral("ssDurum"));
        // Sizes both ara_ and durum_, so it can run only once the two exist.
        genislikleriAyarla();
        QList<DpxSecenek<int>> adetler;
        for (int n : {10, 20, 30, 50, 100, 200})
            adetler << DpxSecenek<int>{n, QString::number(n)};
        adet_ = new DpxSecici<int>(d->sorgu().adet, adetler,
                                   [d](const int &n) { d->sorguYap(d->sorgu().kopya({.adet = n})); });
        adet_->setObjectName(QStringLiteral("ssAdet"));
        dizi->addWidget(alan(QStringLiteral("Ay"), ay_));
        dizi->addWidget(alan(QStringLiteral("Yıl"), yil_));
        dizi->addWidget(alan(QStringLiteral("Arama"), ara_));
        dizi->addWidget(alan(QStringLiteral("Durum"), durum_));
        dizi->addWidget(alan(QStringLiteral("Satır"), adet_));
        auto *dugmeler = new QWidget;
        // The buttons have no caption above them; the top margin of 15 px takes its place and
        // brings them level with the fields.
        auto *dd = dpxYatayDuzen(dugmeler, 8, {0, 15, 0, 0});
        auto *filtrele = new DpxDugme(
            {.etiket = QStringLiteral("Filtrele"), .simge = Ikon{0xf0b0}, .birincil = true, .eylem = [d] {
                 d->aramaYap();
             }});
        filtrele->setObjectName(QStringLiteral("ssFiltrele"));
        auto *temizle = new DpxDugme({.simge = Ikon{0xf00d},
                                      .eylem = [d] { d->temizle(); },
                                      .ipucu = QStringLiteral("Süzgeçleri temizle")});
        temizle->setObjectName(QStringLiteral("ssTemizle"));
        // The address is read at the click, so the button follows the latest panel without being
        // made again.
        site_ = new DpxDugme({.etiket = QStringLiteral("Siteyi Aç"), .simge = Ikon{0xf35d}, .eylem = [this] {
                                  if (ssHttpMi(siteUrl_))
                                      siteyiAc(siteUrl_);
                              }});
        site_->setObjectName(QStringLiteral("ssSiteyiAc"));
        dd->addWidget(filtrele);
        dd->addWidget(temizle);
        dd->addWidget(site_);
        dizi->addWidget(dugmeler);
        layout()->addWidget(govde);
    }

    // Brings the fields in line with the controller after a change. Before the first answer p is
    // empty: the status list then holds only "Tüm Durumlar", and the empty address hides the site
    // button.
    void ayarla(const SsPanelSorgu &s, const std::optional<SsPanel> &p, const QString &ara) {
        ay_->setDeger(s.ay);
        yil_->setDeger(s.yil);
        adet_->setDeger(s.adet);
        // An answer can arrive while someone is typing. The controller already has the typed text
        // by then, so the two are equal and the field is left alone instead of being rewritten
        // under the cursor.
        if (ara_->metin() != ara)
            ara_->setMetin(ara);
        QList<DpxSecenek<QString>> durumlar{{QString(), QStringLiteral("Tüm Durumlar")}};
        if (p)
            for (const auto &[id, ad] : p->durumlar)
                durumlar << DpxSecenek<QString>{id, ad};
        // The items go in before the value, so that the query's status is set against the list it
        // belongs to.
        durum_->setOgeler(durumlar);
        durum_->setDeger(s.durum);
        siteUrl_ = p ? p->siteUrl : QString();
        site_->setVisible(siteUrl_.startsWith(QLatin1String("http")));
    }

    DpxGirdi *araAlani() const { return ara_; }

protected:
    void resizeEvent(QResizeEvent *olay) override {
        SsKart::resizeEvent(olay);
        genislikleriAyarla();
    }

private:
    // In the room the shell leaves a 1100 px window the search and the status (a long name is
    // elided) give up width so that the buttons stay on the fields' line; wider, they take more.
    void genislikleriAyarla() {
        // Below the threshold the search is 130 px and the status 124 to 136 px wide. From it on
        // they get 240 px and at least 170 px, and QWIDGETSIZE_MAX takes the narrow form's upper
        // limit off again.
        const bool dar = width() < kGenisEsik;
        ara_->setFixedWidth(dar ? 130 : 240);
        durum_->setMinimumWidth(dar ? 124 : 170);
        durum_->setMaximumWidth(dar ? 136 : QWIDGETSIZE_MAX);
    }

    SsEkranDenetleyici *d_;
    DpxSecici<int> *ay_;
    DpxSecici<int> *yil_;
    DpxGirdi *ara_;
    DpxSecici<QString> *durum_;
    DpxSecici<int> *adet_;
    DpxDugme *site_;
    QString siteUrl_;
};

SsSekmeHaplari::SsSekmeHaplari(std::function<void(const QString &)> secildi, QWidget *ust)
    : QWidget(ust), secildi_(std::move(secildi)) {
    // ayarla casts layout() back to SarmaliDuzen without a check, so this widget must not be given
    // another kind of layout.
    new SarmaliDuzen(8, 8, false, this);
}

// Makes the pills anew, but only when the selected tab or a count differs from the last call.
// sayilar is null until a first panel is there; the pills then show labels without counts.
void SsSekmeHaplari::ayarla(const QString &secili, const QMap<QString, qint64> *sayilar) {
    // The signature is the selected key and the counts, for example "yeni|iade=2;yeni=5;". QMap
    // iterates in key order, so equal counts give equal text, and the "|" makes even the first
    // signature differ from the empty imza_.
    QString imza = secili + u'|';
    if (sayilar)
        for (auto it = sayilar->begin(); it != sayilar->end(); ++it)
            imza += it.key() + u'=' + QString::number(it.value()) + u';';
    if (imza == imza_)
        return;
    imza_ = imza;
    auto *dizi = static_cast<SarmaliDuzen *>(layout());
    while (QLayoutItem *o = dizi->takeAt(0)) {
        // A click on a pill can lead here through the controller's degisti while that pill is
        // still emitting clicked, so its deletion waits for the event loop. The layout item
        // belongs to the caller after takeAt and is deleted at once.
        if (o->widget())
            o->widget()->deleteLater();
        delete o;
    }
    for (const auto &[anahtar, etiket] : ssSekmeler()) {
        std::optional<qint64> n;
        if (sayilar && sayilar->contains(anahtar))
            n = sayilar->value(anahtar);
        // The tab for awaited payments appears only with at least one order or while it is
        // selected, so the current tab does not vanish when its count drops to 0. An unknown count
        // hides it as well.
        if (anahtar == u"bekleyen" && secili != anahtar && n.value_or(0) < 1)
            continue;
        auto *h = new Hap(etiket, n, secili == anahtar, this);
        h->setObjectName(QStringLiteral("ssSekme:") + (anahtar.isEmpty() ? QStringLiteral("tumu") : anahtar));
        connect(h, &QAbstractButton::clicked, this, [this, a = anahtar] {
            if (secildi_)
                secildi_(a);
        });
        dizi->addWidget(h);
    }
}

SsOzetKartlari::SsOzetKartlari(QWidget *ust) : QWidget(ust) {}

// A width of 760 gives four columns, 560 to 759 two and anything less one. Three is not used: it
// would leave the fourth card alone in its row.
int SsOzetKartlari::sutunSayisi(int genislik) {
    // Four across down to the width the shell leaves a 1100 px window, so the list starts in view.
    return genislik >= 760 ? 4 : genislik >= 560 ? 2 : 1;
}

// Replaces all the cards with new ones made from p. The old ones are deleted at once, unlike the
// pills, because no click on a card leads here.
void SsOzetKartlari::ayarla(const SsPanel &p) {
    qDeleteAll(kartlar_);
    kartlar_.clear();
    // A tab that is not among the counts reads as 0.
    const auto sayi = [&p](const char *k) {
        return p.sekmeSayilari.value(QString::fromLatin1(k), 0);
    };
    auto *cipler = new QWidget;
    auto *cd = new SarmaliDuzen(4, 4, false, cipler);
    cd->addWidget(cip(QStringLiteral("Yeni"), sayi("yeni"), mavi50, mavi700));
    cd->addWidget(cip(QStringLiteral("Hazırl."), sayi("hazirlaniyor"), amber50, amber700));
    cd->addWidget(cip(QStringLiteral("Kargoda"), sayi("kargoda"), turkuaz50, turkuaz700));
    cd->addWidget(cip(QStringLiteral("Teslim"), sayi("teslim"), yesil50, yesil700));
    // A total of 0 with at least one order counted in komisyonOransiz shows a grey "Tanımsız",
    // since "0,00 ₺" would read as a real figure. With both at 0 the amount is shown.
    const bool tanimsiz = p.ozet.toplamPosKomisyon <= 0 && p.ozet.komisyonOransiz >= 1;
    kartlar_ << ozetKarti(Ikon{0xf07a}, mavi600, ssSayi(p.ozet.toplamSiparis), false,
                          QStringLiteral("Aktif Sipariş · ") + p.ayEtiket, cipler)
             << ozetKarti(Ikon{0xf201}, yesil600, ssPara(p.ozet.toplamCiro), false,
                          QStringLiteral("Toplam Ciro"),
                          altSatir(ssPara(p.ozet.ortalamaSepet), QStringLiteral("Ort. Sepet"), yesil700))
             << ozetKarti(Ikon{0xf09d}, civit600, ssPara(p.ozet.toplamOdenen), false,
                          QStringLiteral("POS'tan Ödenen"),
                          altSatir(ssPara(p.ozet.toplamIade), QStringLiteral("İade Edilen"),
                                   p.ozet.toplamIade > 0 ? kirmizi600 : yesil700))
             << ozetKarti(
                    Ikon{0xf295}, amber600,
                    tanimsiz ? QStringLiteral("Tanımsız") : ssPara(p.ozet.toplamPosKomisyon), tanimsiz,
                    QStringLiteral("POS Komisyonu"),
                    altSatir(ssSayi(p.ozet.iptalSiparis) + QStringLiteral(" / ") + ssSayi(p.ozet.iadeSiparis),
                             QStringLiteral("İptal / İade"), yesil700));
    // The cards are in no layout, and setParent leaves a widget hidden, so each needs its own
    // show().
    for (QWidget *k : kartlar_) {
        k->setParent(this);
        k->show();
    }
    yerlestir();
}

void SsOzetKartlari::resizeEvent(QResizeEvent *) {
    yerlestir();
}

// Sets the cards in rows by hand and fixes the widget's height to their sum. At 1000 px there are
// four columns of (1000 - 3 * 14) / 4 = 239 px, starting at x = 0, 253, 506 and 759. Before the
// first ayarla there is nothing to place and the height stays free.
void SsOzetKartlari::yerlestir() {
    if (kartlar_.isEmpty())
        return;
    sutun_ = sutunSayisi(width());
    const int genislik = (width() - (sutun_ - 1) * kAralik) / sutun_;
    int y = 0, satirYuksekligi = 0;
    for (int i = 0; i < kartlar_.size(); ++i) {
        const int s = i % sutun_;
        // A row starts below the tallest card of the row before; i > 0 keeps the first row from
        // getting a gap above it.
        if (s == 0 && i > 0) {
            y += satirYuksekligi + kAralik;
            satirYuksekligi = 0;
        }
        QWidget *k = kartlar_[i];
        // The count chips wrap in a narrow card: its height follows its width.
        const int h = k->hasHeightForWidth() ? k->heightForWidth(genislik) : k->sizeHint().height();
        satirYuksekligi = std::max(satirYuksekligi, h);
        k->setGeometry(s * (genislik + kAralik), y, genislik, h);
    }
    const int toplam = y + satirYuksekligi;
    // Fixing the height can resize this widget and so call yerlestir again. The heights depend on
    // the width alone, so the second pass finds the same total and stops here.
    if (minimumHeight() != toplam)
        setFixedHeight(toplam);
}

// An order number in no takes the place of q as the search text and is also chosen at the end, so
// the list searches for the order whose detail is open. The controller is made first because the
// widgets below read its query and capture it in their callbacks.
SiteSiparisEkrani::SiteSiparisEkrani(Kapsayici &oturum, const QString &q, std::optional<QString> no,
                                     QWidget *ust)
    : QWidget(ust), oturum_(oturum),
      denetleyici_(new SsEkranDenetleyici(oturum, no ? *no : q, QDate::currentDate(), this)) {
    setObjectName(QStringLiteral("siteSiparisEkrani"));
    setFocusPolicy(Qt::StrongFocus);
    auto *dizi = dpxDikeyDuzen(this, kAralik, {18, 18, 18, 0});

    auto *yenileDugmesi =
        new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf021}, .eylem = [d = denetleyici_] {
                          d->tazele();
                      }});
    yenileDugmesi->setObjectName(QStringLiteral("ssYenile"));
    auto *panelde =
        new DpxDugme({.etiket = QStringLiteral("Panelde aç"), .simge = Ikon{0xf35d}, .eylem = [this] {
                          siteyiAc(panelYolu());
                      }});
    panelde->setObjectName(QStringLiteral("ssPaneldeAc"));
    baslik_ = new DpxModulBaslik(
        modulBaslikAyari(oturum, Ikon{0xf07a}, QStringLiteral("Web Sitesi Siparişler"),
                         QStringLiteral("E-ticaret sitenizden gelen siparişler, kargo ve yeniden gönderim."),
                         etSekmeleri(), QStringLiteral("siparis"), {yenileDugmesi, panelde}));
    dizi->addWidget(baslik_);

    kurulum_ =
        new SsKart(ssEtiket(QStringLiteral("E-Ticaret sitesi bağlantısı ayarlanmamış (Ayarlar › E-Ticaret)."),
                            13, QFont::Normal, gri500));
    kurulum_->setObjectName(QStringLiteral("ssKurulum"));
    kurulum_->hide();
    dizi->addWidget(kurulum_);

    alan_ = new QWidget;
    alan_->installEventFilter(this);
    dizi->addWidget(alan_, 1);
    govde_ = dpxDikeyKaydirma(alan_);
    govde_->setObjectName(QStringLiteral("ssGovde"));
    auto *sayfa = new QWidget;
    auto *sd = dpxDikeyDuzen(sayfa, kAralik, {0, 0, 0, 18});
    haplar_ = new SsSekmeHaplari(
        [d = denetleyici_](const QString &s) { d->sorguYap(d->sorgu().kopya({.sekme = s})); });
    sd->addWidget(haplar_);
    suzgec_ = new SsSuzgecKarti(denetleyici_, nullptr);
    sd->addWidget(suzgec_);
    hataSeridi_ = new SsUyari(QString(), true);
    hataSeridi_->setObjectName(QStringLiteral("ssHata"));
    sd->addWidget(hataSeridi_);
    bekleme_ = new DpxDonenSimge(18, mavi600);
    sd->addWidget(bekleme_, 0, Qt::AlignHCenter);
    kesildi_ = new SsUyari(
        QStringLiteral(
            "Çok fazla sipariş olduğu için yalnızca ilk 5.000 kayıt içinde bulunan veriler listelendi."),
        false);
    kesildi_->setObjectName(QStringLiteral("ssKesildi"));
    sd->addWidget(kesildi_);
    ozet_ = new SsOzetKartlari;
    sd->addWidget(ozet_);
    liste_ = new SsListeKarti;
    sd->addWidget(liste_);
    sd->addStretch(1);
    govde_->setWidget(sayfa);

    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, this,
            [d = denetleyici_] { d->tazele(); });
    // Connected only now because yenile and paneliKur use the widgets above without checking for
    // null. The choice below needs these connections in turn: the detail panel is built by the
    // signal that sec emits.
    connect(denetleyici_, &SsEkranDenetleyici::degisti, this, &SiteSiparisEkrani::yenile);
    connect(denetleyici_, &SsEkranDenetleyici::seciliDegisti, this, &SiteSiparisEkrani::paneliKur);
    if (no)
        denetleyici_->sec(*no);
    // The controller's first degisti went out in its constructor, before anything was connected,
    // so the first drawing has to be asked for here.
    yenile();
}

SiteSiparisEkrani::~SiteSiparisEkrani() = default;

// Takes along only the month and year, as in "?ay=3&yil=2025"; tab, status, search and page are
// left behind.
QString SiteSiparisEkrani::panelYolu() const {
    return QStringLiteral("/eticaret/site/siparisler?ay=%1&yil=%2")
        .arg(denetleyici_->sorgu().ay)
        .arg(denetleyici_->sorgu().yil);
}

void SiteSiparisEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // The screen itself takes the focus each time it is shown, instead of one of its fields; the
    // StrongFocus policy set in the constructor allows that.
    setFocus(Qt::OtherFocusReason);
}

// Draws the whole screen from the controller's state; it changes nothing there, so it can run at
// any signal. A panel with ayarli false swaps the entire working area for the setup note, and
// without a panel the cards and the list stay hidden.
void SiteSiparisEkrani::yenile() {
    const auto &p = denetleyici_->sonPanel();
    const bool ayarsiz = p && !p->ayarli;
    kurulum_->setVisible(ayarsiz);
    alan_->setVisible(!ayarsiz);
    haplar_->ayarla(denetleyici_->sorgu().sekme, p ? &p->sekmeSayilari : nullptr);
    suzgec_->ayarla(denetleyici_->sorgu(), p, denetleyici_->ara());
    // Null while a read is loading, so the strip goes away on a retry and comes back if that fails
    // too. An earlier panel stays visible below the strip.
    const std::exception_ptr hata = denetleyici_->hata();
    hataSeridi_->setVisible(bool(hata));
    if (hata)
        hataSeridi_->metinAyarla(QStringLiteral("Bağlantı Hatası: ") + etHataMetni(hata));
    // Nothing turns once the read failed: the red strip says why there is no panel.
    bekleme_->setVisible(!p && !hata);
    kesildi_->setVisible(p && p->kesildi);
    ozet_->setVisible(bool(p));
    liste_->setVisible(bool(p));
    if (!p)
        return;
    ozet_->ayarla(*p);
    // panel points into the controller's sonPanel_, which the next answer overwrites. The
    // callbacks hold the controller through a QPointer and do nothing once it is destroyed.
    liste_->goster({.panel = &*p,
                    .sorgu = denetleyici_->sorgu(),
                    .yukleniyor = denetleyici_->yukleniyor(),
                    .secili = denetleyici_->secili(),
                    .sec =
                        [d = QPointer(denetleyici_)](const QString &no) {
                            if (d)
                                d->sec(no);
                        },
                    .sayfa =
                        [d = QPointer(denetleyici_)](int s) {
                            if (d)
                                d->sorguYap(d->sorgu().kopya({.sayfa = s}));
                        }});
}

// Runs when the choice changes. A panel belongs to one order for its whole life, so moving from
// one order to another also removes the old panel and builds a new one; after kapat there is only
// the removal.
void SiteSiparisEkrani::paneliKur() {
    if (panel_) {
        // The panel's own close callback leads here, so it may still be running code: it is hidden
        // now and deleted later. Clearing panel_ makes yerlestir give the list the full area when
        // no order follows.
        panel_->hide();
        panel_->deleteLater();
        panel_ = nullptr;
    }
    if (const auto &no = denetleyici_->secili())
        panel_ = new SsDetayPaneli(
            oturum_, *no,
            [d = QPointer(denetleyici_)] {
                if (d)
                    d->kapat();
            },
            alan_);
    // Placed before it is shown, so that the panel does not appear first at its default position
    // and size.
    yerlestir();
    if (panel_)
        panel_->show();
}

void SiteSiparisEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yerlestir();
}

bool SiteSiparisEkrani::eventFilter(QObject *nesne, QEvent *olay) {
    // alan_ can change size without the screen doing so, as when its layout is applied later, and
    // only its own resize event tells the final size. The event is watched, not consumed.
    if (nesne == alan_ && olay->type() == QEvent::Resize)
        yerlestir();
    return QWidget::eventFilter(nesne, olay);
}

void SiteSiparisEkrani::yerlestir() {
    // Beside the list from the screen's width on, instead of it below.
    const QRect r = alan_->rect();
    // The narrow form below may have hidden the list, so closing the panel has to show it again.
    if (!panel_) {
        govde_->show();
        govde_->setGeometry(r);
        return;
    }
    // With 1400 px the list gets 1400 - 520 - 14 = 866 px and the panel starts at x = 880; exactly
    // at 1100 px the list still has 566 px.
    if (r.width() >= kGenisEsik) {
        govde_->show();
        govde_->setGeometry(0, 0, std::max(0, r.width() - kPanelGenisligi - kAralik), r.height());
        panel_->setGeometry(r.width() - kPanelGenisligi, 0, kPanelGenisligi, r.height());
    } else {
        // Too narrow for both: the panel covers the whole area, and the list returns when the
        // panel closes or the area grows wide enough.
        govde_->hide();
        panel_->setGeometry(r);
    }
}

} // namespace tarvix
