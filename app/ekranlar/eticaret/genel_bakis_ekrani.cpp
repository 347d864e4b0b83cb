/*
 * Draws the web store's overview page: totals, the split of turnover by channel, a tile for the
 * site and for its marketplaces, and quick links. The constructor lays out the fixed parts and
 * watches the provider; a change there calls ciz, which chooses between spinner, error card and
 * body. yenile only asks the provider to read again, and the result comes back through ciz. The
 * body is built whole from one EtGenelBakis and swapped for the old one, so its tiles need no way
 * to update themselves. EtIzgara places the tiles in as many equal columns as the width allows.
 */
#include "app/ekranlar/eticaret/genel_bakis_ekrani.h"

#include "app/core/metin.h"
#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/et_sekmeler.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/ekranlar/ortak/modul_basligi_ayari.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/pencere_kisayolu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// The gap between tiles, in pixels, both across and down. The column count, the height and the
// placing in EtIzgara all reckon with it.
constexpr int kAralik = 12;

// The count passes through a double, which is exact up to 2^53, and is written without decimals.
QString adet(qint64 n) {
    return crSayi(double(n), 0);
}

// QLabel by default guesses whether a text is rich. Names and failure texts come from outside, so
// plain text is set and any tags in them show as typed.
QLabel *etiket(const QString &m, int px, int agirlik, QRgb renk) {
    QLabel *l = ssEtiket(m, px, agirlik, renk);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The label's own width is left out of the layout's sum. Otherwise a long name or amount would
// give its tile a minimum width larger than the column EtIzgara gives it.
QLabel *tekSatir(const QString &m, int px, int agirlik, QRgb renk) {
    QLabel *l = etiket(m, px, agirlik, renk);
    l->setMinimumWidth(0);
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}

// A KPI tile: the caption, the value (21 px emphasised, 17 otherwise) in its colour, a second
// line of at most two lines; an emphasised tile has a blue-tinted border.
QWidget *kpi(const QString &baslik, const QString &deger, const QString &alt, std::optional<QRgb> renk = {},
             bool vurgu = false) {
    auto *w = new QFrame;
    w->setObjectName(QStringLiteral("etKpi"));
    // The selector by name keeps border and background on the frame; without it the labels inside
    // would inherit the rule and each be boxed too.
    w->setStyleSheet(QStringLiteral("#etKpi{background:%1;border:1px solid %2;border-radius:12px;}")
                         .arg(Tema::stilRengi(beyaz), Tema::stilRengi(vurgu ? mavi200 : gri200)));
    auto *d = dpxDikeyDuzen(w, 4, {14, 12, 14, 12});
    d->addWidget(tekSatir(buyukHarf(baslik), 11, QFont::Bold, gri500));
    QLabel *v = tekSatir(deger, vurgu ? 21 : 17, QFont::Black, renk.value_or(gri900));
    v->setObjectName(QStringLiteral("etKpiDeger"));
    d->addWidget(v);
    if (!alt.isEmpty()) {
        QLabel *a = etiket(alt, 11, QFont::Normal, gri500);
        a->setWordWrap(true);
        // Two lines and 2 px of slack: at a line spacing of 14 px the limit is 30 px. Longer text
        // is cut off there, so one wordy tile cannot stretch its whole row.
        a->setMaximumHeight(a->fontMetrics().lineSpacing() * 2 + 2);
        d->addWidget(a);
    }
    // EtIzgara gives the tiles of a row one height; the stretch takes the surplus and keeps the
    // text at the top of a shorter tile.
    d->addStretch();
    return w;
}

// The amber band with an optional action.
QWidget *bant(const QString &metin, DpxDugme *eylem = nullptr) {
    auto *w = new QFrame;
    w->setObjectName(QStringLiteral("etBant"));
    w->setStyleSheet(QStringLiteral("#etBant{background:%1;border:1px solid %2;border-radius:10px;}")
                         .arg(Tema::stilRengi(amber50), Tema::stilRengi(amber200)));
    auto *d = new QHBoxLayout(w);
    d->setContentsMargins(12, 8, 12, 8);
    d->addWidget(etiket(QStringLiteral("⚠"), 13, QFont::Bold, amber600));
    QLabel *m = etiket(metin, 12, QFont::Medium, amber800);
    m->setWordWrap(true);
    m->setObjectName(QStringLiteral("etBantMetni"));
    d->addWidget(m, 1);
    // The layout makes the band the button's parent, so the button goes when the band does.
    if (eylem)
        d->addWidget(eylem);
    return w;
}

// A clickable channel tile.
class KanalKarti : public QFrame {
public:
    KanalKarti(std::function<void()> dokun) : dokun_(std::move(dokun)) {
        setObjectName(QStringLiteral("etKanal"));
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("#etKanal{background:%1;border:1px solid %2;border-radius:12px;}")
                          .arg(Tema::stilRengi(beyaz), Tema::stilRengi(gri200)));
    }

protected:
    // Acts on release and not on press. The pressed widget keeps receiving the mouse after the
    // pointer has left it, so the position test lets the user cancel by dragging off the tile.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && dokun_)
            dokun_();
    }

private:
    std::function<void()> dokun_;
};

// A radius of half the side makes the square a circle: 10 px gets 5, 8 px gets 4.
QWidget *nokta(const QColor &renk, int boyut = 10) {
    auto *n = new QLabel;
    n->setFixedSize(boyut, boyut);
    n->setStyleSheet(
        QStringLiteral("background:%1;border-radius:%2px;").arg(renk.name(), QString::number(boyut / 2)));
    return n;
}

// A thin bar filled to a share in a colour.
class PayCubugu : public QWidget {
public:
    // oran is a fraction, not a percentage. It is held to 0 … 1 so that a negative share or one
    // above the total cannot paint outside the track.
    PayCubugu(double oran, QColor renk) : oran_(std::clamp(oran, 0.0, 1.0)), renk_(renk) {
        setFixedHeight(6);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(gri100));
        p.drawRoundedRect(rect(), 3, 3);
        // A zero share leaves just the grey track. Otherwise the fill is laid over it from the
        // left: 0.25 of a 200 px bar is 50 px.
        if (oran_ > 0) {
            p.setBrush(renk_);
            p.drawRoundedRect(QRectF(0, 0, width() * oran_, height()), 3, 3);
        }
    }

private:
    double oran_;
    QColor renk_;
};

// What a channel tile needs, filled alike for the site and for a marketplace so that kanal draws
// both. pay is a percentage (0 to 100), durum picks the colour of the status pill, and dokun runs
// on a click and may be empty.
struct KanalGirdisi {
    QString ad, durum, durumEtiket, detay;
    double ciro = 0, pay = 0;
    QString baglanti;
    QColor renk;
    qint64 siparis = 0;
    std::function<void()> dokun;
};

QWidget *kanal(const KanalGirdisi &k) {
    auto *w = new KanalKarti(k.dokun);
    auto *d = dpxDikeyDuzen(w, 6, {14, 12, 14, 12});
    auto *ust = new QHBoxLayout;
    ust->setSpacing(8);
    ust->addWidget(nokta(k.renk));
    ust->addWidget(tekSatir(k.ad, 14, QFont::Black, gri900), 1);
    // A status other than these two, such as the site's "setup", is shown in grey.
    const DpxRenk ton = k.durum == u"connected" ? DpxRenk::yesil
                        : k.durum == u"paused"  ? DpxRenk::amber
                                                : DpxRenk::gri;
    ust->addWidget(new DpxPill(k.durumEtiket, ton.acik(), ton.koyu()));
    d->addLayout(ust);
    auto *rakam = new QHBoxLayout;
    rakam->addWidget(etiket(QStringLiteral("Sipariş ") + adet(k.siparis), 12, QFont::DemiBold, gri700));
    rakam->addStretch();
    rakam->addWidget(etiket(QStringLiteral("Ciro ") + crPara(k.ciro), 12, QFont::DemiBold, gri700));
    d->addLayout(rakam);
    d->addWidget(etiket(QStringLiteral("Toplam cironun payı ") + etYuzde(k.pay), 11, QFont::Normal, gri500));
    // The share is a percentage here and a fraction in PayCubugu, hence the division: 25 % becomes
    // 0.25.
    d->addWidget(new PayCubugu(k.pay / 100, k.renk));
    d->addWidget(tekSatir(k.detay, 11, QFont::Normal, gri500));
    QLabel *b = tekSatir(k.baglanti + QStringLiteral(" →"), 12, QFont::DemiBold, k.renk.rgba());
    b->setObjectName(QStringLiteral("etKanalBaglanti"));
    d->addWidget(b);
    return w;
}

// The split's bar: one segment per entry with turnover, weighted by its share in hundredths of a
// percent (1 … 10000), each with its tooltip.
QWidget *dagilimCubugu(const EtGenelBakis &g) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("etDagilimCubugu"));
    w->setFixedHeight(12);
    auto *d = dpxYatayDuzen(w, 0);
    // With no turnover there is nothing to divide, so the bar stays one grey strip without
    // segments or tooltips.
    if (g.toplamCiro <= 0) {
        w->setStyleSheet(QStringLiteral("#etDagilimCubugu{background:%1;border-radius:6px;}")
                             .arg(Tema::stilRengi(gri200)));
        return w;
    }
    for (const EtGenelBakis::Dilim &dl : g.dagilim()) {
        if (dl.ciro <= 0)
            continue;
        const double pay = g.pay(dl.ciro);
        auto *p = new QWidget;
        p->setObjectName(QStringLiteral("etDilim"));
        p->setAttribute(Qt::WA_StyledBackground);
        p->setStyleSheet(QStringLiteral("background:%1;").arg(dl.renk.name()));
        p->setToolTip(dl.baslik + QStringLiteral(" · ") + crSayi(pay, 1) + u'%');
        p->setMinimumWidth(1);
        // Stretch factors are whole numbers, so 33.33 % becomes 3333. A share of 0.003 % would
        // round to 0 and get no part of the free width; it is raised to 1, and the minimum width
        // of 1 px keeps it on screen.
        d->addWidget(p, std::clamp(int(std::lround(pay * 100)), 1, 10000));
    }
    return w;
}

QWidget *dagilimKarti(const EtGenelBakis &g) {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 10, {16, 14, 16, 14});
    auto *ust = new QHBoxLayout;
    ust->addWidget(etiket(QStringLiteral("Kanal Ciro Dağılımı"), 14, QFont::Bold, gri900));
    ust->addStretch();
    ust->addWidget(etiket(QStringLiteral("Toplam: ") + crPara(g.toplamCiro), 12, QFont::DemiBold, gri700));
    d->addLayout(ust);
    d->addWidget(dagilimCubugu(g));
    // The note is added under the grey bar; the table below is still drawn, with its zero amounts.
    if (g.toplamCiro <= 0)
        d->addWidget(
            etiket(QStringLiteral("Bu ay henüz ciro oluşmadı; sipariş geldikçe dağılım burada görünecek."),
                   12, QFont::Normal, gri500));
    auto *tablo = new QGridLayout;
    tablo->setHorizontalSpacing(12);
    tablo->setVerticalSpacing(6);
    // Of twelve parts the name column gets 5, orders 2, turnover 3 and share 2.
    const int paylar[] = {5, 2, 3, 2};
    for (int s = 0; s < 4; ++s)
        tablo->setColumnStretch(s, paylar[s]);
    const QStringList basliklar{QStringLiteral("KANAL"), QStringLiteral("SİPARİŞ"), QStringLiteral("CİRO"),
                                QStringLiteral("PAY")};
    // Captions follow their columns: the name to the left, the figures to the right.
    for (int s = 0; s < 4; ++s)
        tablo->addWidget(etiket(basliklar[s], 11, QFont::Bold, gri500), 0, s,
                         s ? Qt::AlignRight : Qt::AlignLeft);
    // Row 0 holds the captions.
    int satir = 1;
    // Unlike the bar, the table also lists entries without turnover, so a channel with no segment
    // can still be found here.
    for (const EtGenelBakis::Dilim &dl : g.dagilim()) {
        auto *ad = new QHBoxLayout;
        ad->setSpacing(8);
        ad->addWidget(nokta(dl.renk, 8));
        ad->addWidget(tekSatir(dl.baslik, 12, QFont::Medium, gri800), 1);
        tablo->addLayout(ad, satir, 0);
        tablo->addWidget(etiket(adet(dl.siparis), 12, QFont::Normal, gri700), satir, 1, Qt::AlignRight);
        tablo->addWidget(etiket(crPara(dl.ciro), 12, QFont::Normal, gri700), satir, 2, Qt::AlignRight);
        tablo->addWidget(etiket(etYuzde(g.pay(dl.ciro)), 12, QFont::Normal, gri700), satir, 3,
                         Qt::AlignRight);
        ++satir;
    }
    d->addLayout(tablo);
    auto *kart = new DpxKart(govde);
    kart->setObjectName(QStringLiteral("etDagilim"));
    return kart;
}

QWidget *baslikliKart(const QString &baslik, QWidget *icerik) {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 10, {16, 14, 16, 14});
    d->addWidget(etiket(baslik, 14, QFont::Bold, gri900));
    d->addWidget(icerik);
    return new DpxKart(govde);
}

} // namespace

// The grid becomes the parent of the tiles it is given and deletes them with itself. It has no Qt
// layout: resizeEvent places them.
EtIzgara::EtIzgara(QList<QWidget *> ogeler, int enAzGenislik, QWidget *ust)
    : QWidget(ust), ogeler_(std::move(ogeler)), enAz_(enAzGenislik) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    for (QWidget *w : ogeler_)
        w->setParent(this);
}

int EtIzgara::sutunSayisi(int genislik, int enAz, int adet) {
    // n columns need n · enAz + (n − 1) gaps, so one gap is added on both sides of the division.
    // With tiles of 200 px, a width of 848 gives 860 / 212 = 4 columns and 847 gives 3. There are
    // never more columns than tiles, and a width below enAz still gives one. The inner max matters
    // for an empty grid, as std::clamp is undefined when its upper bound is below the lower.
    return std::clamp((genislik + kAralik) / (enAz + kAralik), 1, std::max(1, adet));
}

int EtIzgara::heightForWidth(int genislik) const {
    if (ogeler_.isEmpty())
        return 0;
    const int n = sutunSayisi(genislik, enAz_, int(ogeler_.size()));
    // The gaps are taken off before dividing: 900 px in 4 columns leaves 864, or 216 px a tile.
    const int w = (genislik - (n - 1) * kAralik) / n;
    int toplam = 0;
    for (int i = 0; i < ogeler_.size(); i += n) {
        // A row is as high as its tallest tile. Tiles with wrapped text are asked for their height
        // at the column's real width, since that depends on how the lines break.
        int h = 0;
        for (int j = i; j < std::min<int>(i + n, int(ogeler_.size())); ++j) {
            QWidget *o = ogeler_[j];
            h = std::max(h, o->hasHeightForWidth() ? o->heightForWidth(w) : o->sizeHint().height());
        }
        // The gap is counted before every row but the first: rows of 90, 70 and 60 px make 90 + 82
        // + 72 = 244.
        toplam += h + (i ? kAralik : 0);
    }
    return toplam;
}

QSize EtIzgara::sizeHint() const {
    // Before the first layout the width says little, and a very small one would stack the tiles in
    // one column and ask for far too much height. The floor of 600 px gives two columns for tiles
    // of 200 px.
    const int w = std::max(width(), 600);
    return {w, heightForWidth(w)};
}

void EtIzgara::resizeEvent(QResizeEvent *) {
    if (ogeler_.isEmpty())
        return;
    // Columns, tile width and row heights are worked out exactly as in heightForWidth. A change to
    // one has to be made in the other, or the tiles will not fit the height the grid asks for.
    const int n = sutunSayisi(width(), enAz_, int(ogeler_.size()));
    const int w = (width() - (n - 1) * kAralik) / n;
    int y = 0;
    for (int i = 0; i < ogeler_.size(); i += n) {
        int h = 0;
        for (int j = i; j < std::min<int>(i + n, int(ogeler_.size())); ++j) {
            QWidget *o = ogeler_[j];
            h = std::max(h, o->hasHeightForWidth() ? o->heightForWidth(w) : o->sizeHint().height());
        }
        // A second pass, because the row's height is known only once its tiles have all been
        // measured. Giving them the same height lines up their lower edges.
        for (int j = i; j < std::min<int>(i + n, int(ogeler_.size())); ++j)
            ogeler_[j]->setGeometry((j - i) * (w + kAralik), y, w, h);
        y += h + kAralik;
    }
    // sizeHint goes by the current width, so a new column count changes the height wanted and the
    // parent layout must be told. Asking only on a difference spares a new layout round when the
    // height already fits.
    if (height() != heightForWidth(width()))
        updateGeometry();
}

// The watch is taken on entry 0 of the provider; yenile has to refresh the same entry for its
// result to arrive here.
EticaretGenelBakisEkrani::EticaretGenelBakisEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), izleme_(etGenelBakisProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("etGenelBakis"));
    auto *dis = dpxDikeyDuzen(this);
    auto *kaydirma = dpxDikeyKaydirma();
    auto *sayfa = new QWidget;
    auto *d = dpxDikeyDuzen(sayfa, 12, {24, 18, 24, 18});
    yenile_ = new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf2f1}, .eylem = [this] {
                                yenile();
                            }});
    yenile_->setObjectName(QStringLiteral("etYenile"));
    d->addWidget(new DpxModulBaslik(modulBaslikAyari(
        oturum, Ikon{0xf07a}, QStringLiteral("E-Ticaret"),
        QStringLiteral("Siteniz ve pazaryerleriniz tek bakışta — bu ayın sipariş ve cirosu."), etSekmeleri(),
        QStringLiteral("genel"), {yenile_})));
    bekleme_ = new DpxDonenSimge(22, mavi600);
    d->addWidget(bekleme_, 0, Qt::AlignHCenter);
    auto *tekrar = new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .eylem = [this] {
                                     yenile();
                                 }});
    hataKarti_ = new DpxBos({.simge = Ikon{0xf071}, .baslik = QString(), .eylemler = {tekrar}});
    hataKarti_->setObjectName(QStringLiteral("etGenelHata"));
    d->addWidget(hataKarti_);
    // An empty place for the body, which ciz fills once there is a value.
    govdeYeri_ = new QVBoxLayout;
    govdeYeri_->setContentsMargins(0, 0, 0, 0);
    d->addLayout(govdeYeri_);
    // Takes the spare height, so that a short page stays at the top.
    d->addStretch(1);
    kaydirma->setWidget(sayfa);
    dis->addWidget(kaydirma);
    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, this, [this] { yenile(); });
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &EticaretGenelBakisEkrani::ciz);
    // The signal only tells of later changes. This call shows the state the watch already holds,
    // so a value read earlier appears at once.
    ciz();
}

EticaretGenelBakisEkrani::~EticaretGenelBakisEkrani() = default;

void EticaretGenelBakisEkrani::yenile() {
    etGenelBakisProvider(oturum_).yenile(0);
}

QString EticaretGenelBakisEkrani::hataMetni() const {
    const auto &s = izleme_.durum();
    // Empty while a read is running, so the band about a failed refresh goes by the last finished
    // read and not by one still under way.
    return s.hata && !s.yukleniyor ? etHataMetni(s.hata) : QString();
}

// Without a value the page shows the spinner while reading and the error card after a failure.
// With a value the body stands in both cases, and a failed refresh only adds a band above the
// older figures. A value is drawn even during a read if no body has been made yet.
void EticaretGenelBakisEkrani::ciz() {
    const auto &s = izleme_.durum();
    yenile_->setEnabled(!s.yukleniyor);
    bekleme_->setVisible(!s.deger && s.yukleniyor);
    hataKarti_->setVisible(!s.deger && !s.yukleniyor && s.hata);
    // The text is set only for a failure without a value; one that comes with a value goes into
    // the body's band.
    if (!s.deger && s.hata)
        hataKarti_->ayarla(Ikon{0xf071}, etHataMetni(s.hata));
    if (!s.deger)
        return;
    // While a reload runs the body stays as it is; it is made again when the answer (or the
    // failure) is in.
    if (s.yukleniyor && govde_)
        return;
    // The new body is complete before the old one is taken out, so the swap puts it in the same
    // place with no empty page between.
    QWidget *yeni = _Govde(*s.deger, hataMetni());
    if (govde_) {
        // The layout hands back the old widget's item: ours to delete.
        delete govdeYeri_->replaceWidget(govde_, yeni);
        // Deleted only when control is back in the event loop, so a handler of the old body that
        // is still running keeps its widgets until it returns.
        govde_->deleteLater();
    } else {
        govdeYeri_->addWidget(yeni);
    }
    govde_ = yeni;
}

QWidget *EticaretGenelBakisEkrani::_Govde(const EtGenelBakis &g, const QString &hata) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("etGovde"));
    auto *d = dpxDikeyDuzen(w, 12);
    // The band for a failed refresh can stand together with one of the two below; those exclude
    // each other, as one needs the site connection set up and the other needs it missing.
    if (!hata.isEmpty())
        d->addWidget(bant(QStringLiteral("Güncel veriler alınamadı: ") + hata));
    if (g.ayarli && !g.hata.isEmpty())
        d->addWidget(bant(QStringLiteral("Site yanıtı eksik: ") + g.hata));
    if (!g.ayarli)
        d->addWidget(bant(QStringLiteral("E-ticaret sitesi bağlantısı ayarlanmamış") +
                              (g.hata.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + g.hata) +
                              QStringLiteral(" Site rakamları görünmez; pazaryeri kartları yine güncel."),
                          new DpxDugme({.etiket = QStringLiteral("Ayarlar (web)"), .eylem = [] {
                                            siteyiAc(QStringLiteral("/eticaret/ayarlar"));
                                        }})));
    // No orders gives an average of 0 instead of a division by zero; 12000 of turnover over 8
    // orders gives 1500.
    const double sepet = g.toplamSiparis < 1 ? 0 : g.toplamCiro / double(g.toplamSiparis);
    d->addWidget(new EtIzgara(
        {kpi(QStringLiteral("Bu ay toplam ciro"), crPara(g.toplamCiro), QStringLiteral("Site + pazaryerleri"),
             mavi700, true),
         kpi(QStringLiteral("Bu ay sipariş"), adet(g.toplamSiparis), QStringLiteral("Site + pazaryerleri"),
             {}, true),
         kpi(QStringLiteral("Ortalama sepet"), crPara(sepet), QStringLiteral("Toplam ciro / sipariş"), {},
             true),
         kpi(QStringLiteral("Bağlı pazaryeri"),
             QString::number(g.bagliPazaryeri) + QStringLiteral(" / ") + QString::number(g.pazaryeri),
             g.pazaryeri == 0 ? QStringLiteral("Entegrasyon yok")
                              : QStringLiteral("Entegrasyonu kurulu kanallar"),
             {}, true)},
        200));
    // The site's own figures are shown only when its connection is set up. The totals above and
    // the marketplace tiles below do not depend on it.
    if (g.ayarli) {
        // Without a figure the colour stays unset and kpi falls back to its dark grey. A
        // performance of exactly 0 counts as green.
        std::optional<QRgb> perf;
        if (g.bugunPerformans)
            perf = *g.bugunPerformans >= 0 ? yesil700 : kirmizi600;
        d->addWidget(new EtIzgara(
            {kpi(QStringLiteral("Site · bu ay ciro"), crPara(g.buAyCiro),
                 QStringLiteral("Bugün ") + crPara(g.bugununCirosu)),
             kpi(QStringLiteral("Site · bekleyen sipariş"), adet(g.bekleyenSiparis),
                 QStringLiteral("Bu ay ") + adet(g.buAySiparis) + QStringLiteral(" sipariş"),
                 g.bekleyenSiparis >= 1 ? std::optional<QRgb>(amber600) : std::nullopt),
             kpi(QStringLiteral("Üye / ürün"), adet(g.toplamUye) + QStringLiteral(" / ") + adet(g.toplamUrun),
                 QStringLiteral("Sitedeki toplamlar")),
             kpi(QStringLiteral("Bugünkü performans"), etPerformansMetni(g.bugunPerformans),
                 QStringLiteral("Günlük ortalama ") + crPara(g.gunlukOrtalama), perf)},
            190));
    }
    d->addWidget(dagilimKarti(g));

    // The handlers run long after this function has returned, so they copy a pointer to the
    // session. Naming oturum_ in them would capture the screen itself.
    Kapsayici *oturum = &oturum_;
    QList<QWidget *> kanallar;
    // The site comes first, as a channel like the others. Without a connection its tile stays, but
    // its status, link text and click all lead to the settings.
    kanallar.append(
        kanal({.ad = QStringLiteral("E-Ticaret Sitesi"),
               .durum = g.ayarli ? QStringLiteral("connected") : QStringLiteral("setup"),
               .durumEtiket = g.ayarli ? QStringLiteral("Bağlı") : QStringLiteral("Bağlantı bekliyor"),
               .detay = QStringLiteral("Bekleyen: ") + adet(g.bekleyenSiparis),
               .ciro = g.buAyCiro,
               .pay = g.pay(g.buAyCiro),
               .baglanti = g.ayarli ? QStringLiteral("Site paneli (web)") : QStringLiteral("Ayarlar (web)"),
               .renk = QColor::fromRgba(mavi600),
               .siparis = g.buAySiparis,
               .dokun = [ayarli = g.ayarli] {
                   siteyiAc(ayarli ? QStringLiteral("/eticaret/site") : QStringLiteral("/eticaret/ayarlar"));
               }}));
    for (const EtPazaryeriKarti &k : g.pazaryerleri) {
        // A marketplace opens inside the program only if it is both connected and a hub channel. A
        // connected one outside the hub, or one not yet connected, opens its web path, with a link
        // text that tells the two apart.
        const bool hub = k.bagli && etHubKanali(k.kod);
        kanallar.append(kanal(
            {.ad = k.baslik,
             .durum = k.durum,
             .durumEtiket = k.durumEtiket,
             .detay = k.sonEtkinlik.isEmpty() ? k.aciklama : QStringLiteral("Son etkinlik ") + k.sonEtkinlik,
             .ciro = k.ciro,
             .pay = g.pay(k.ciro),
             .baglanti = hub       ? QStringLiteral("Pazaryerini aç")
                         : k.bagli ? QStringLiteral("Aç (web)")
                                   : QStringLiteral("Entegrasyonu kur (web)"),
             .renk = k.vurgu(),
             .siparis = k.siparis,
             .dokun = [hub, kod = k.kod, yol = k.webYolu, oturum] {
                 // The screen's path is the channel's code behind a slash. The code and web path
                 // are copied, as k belongs to the value being drawn.
                 if (hub)
                     ekranaGit(*oturum, u'/' + kod);
                 else
                     siteyiAc(yol);
             }}));
    }
    d->addWidget(baslikliKart(QStringLiteral("Kanallar · bu ay"), new EtIzgara(kanallar, 240)));

    auto *hizli = new QWidget;
    auto *h = dpxYatayDuzen(hizli, 8);
    // Called while the buttons are made, git returns the handler that runs on a click. The handler
    // keeps the path as its own QString.
    const auto git = [oturum](const char *rota) {
        return [oturum, r = QString::fromLatin1(rota)] {
            ekranaGit(*oturum, r);
        };
    };
    h->addWidget(new DpxDugme({.etiket = QStringLiteral("E-Ticaret SSY"), .eylem = git("/eticaret/ssy")}));
    h->addWidget(new DpxDugme(
        {.etiket = QStringLiteral("Kategori & Marka"), .eylem = git("/eticaret/kategori-marka")}));
    h->addWidget(
        new DpxDugme({.etiket = QStringLiteral("Toplu Fiyat"), .eylem = git("/eticaret/toplu-fiyat")}));
    h->addWidget(new DpxDugme({.etiket = QStringLiteral("API Ayarları (web)"), .eylem = [] {
                                   siteyiAc(QStringLiteral("/eticaret/ayarlar"));
                               }}));
    // Keeps the buttons at their own width on the left instead of spreading them over the card.
    h->addStretch();
    d->addWidget(baslikliKart(QStringLiteral("Hızlı geçiş"), hizli));
    return w;
}

} // namespace tarvix
