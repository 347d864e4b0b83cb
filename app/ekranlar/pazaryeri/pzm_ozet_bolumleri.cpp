/*
 * Draws two parts of a channel's summary page: the month summary with its invoice cards, status
 * boxes and best sellers, and the profit cards of today and yesterday. Both classes follow the
 * same pattern: the constructor builds the lasting widgets, izle() watches pzmAnaOzetProvider
 * under the channel code and month, and ciz() redraws from the watched state on each change. The
 * month arrows do not change ay_ themselves; they report the wanted month through geri_, and
 * ayAyarla() makes the switch. Resizing rearranges the widgets from the state already held,
 * without a new watch.
 */
#include "app/ekranlar/pazaryeri/pzm_ozet_bolumleri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/ortak/urun_kaynagi.h"
#include "app/ekranlar/pazaryeri/pzm_cekim_dugmesi.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

QString sr(QRgb r) {
    return Tema::stilRengi(r);
}
// rgba() keeps the alpha, which rgb() would replace with full opacity.
QString sr(const QColor &r) {
    return Tema::stilRengi(r.rgba());
}

QLabel *etiket(const QString &metin, const QString &stil, QWidget *ust) {
    QLabel *l = pzmEtiket(metin, stil, ust);
    // Lets a label laid on a kutu() button pass the mouse to it. Icons, pictures and pills put on
    // such a button do not come from here and have to set the same attribute themselves.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// An injected clock wins over the system date. It is asked again at each draw and arrow click, so
// a month turning while the page is open is picked up then.
QDate bugunu(const PzmBugun &b) {
    return b ? b() : QDate::currentDate();
}

// A clickable box whose children let the click through.
QPushButton *kutu(QWidget *ust) {
    auto *b = new QPushButton(ust);
    b->setCursor(Qt::PointingHandCursor);
    b->setFlat(true);
    return b;
}

QString para(double v) {
    return crPara(v, QStringLiteral("TRY"));
}

} // namespace

// ---- the month summary ----

PzmAyOzetiBolumu::PzmAyOzetiBolumu(Kapsayici &oturum, PzmKanal kanal, QString ay, Geri geri, PzmBugun bugun,
                                   std::optional<PzmTema> tema, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kanal_(std::move(kanal)), tema_(tema.value_or(kanal_.tema)),
      ay_(std::move(ay)), geri_(std::move(geri)), bugun_(std::move(bugun)) {
    // The initialiser of tema_ reads kanal_, not the parameter that was just moved from, so kanal_
    // has to be declared before tema_ in the class.
    setObjectName(QStringLiteral("pzm-ay-ozeti"));
    auto *dizi = dpxDikeyDuzen(this, 12);
    auto *bas = new QHBoxLayout;
    auto *sol = new QVBoxLayout;
    sol->setSpacing(2);
    sol->addWidget(etiket(kanal_.ad + QStringLiteral(" Siparişleri"),
                          QStringLiteral("color:%1;font-size:17px;font-weight:800;").arg(sr(tema_.primary)),
                          this));
    sol->addWidget(etiket(QStringLiteral("Bu ayın özeti"),
                          QStringLiteral("color:%1;font-weight:700;").arg(sr(P::gri900)), this));
    aciklama_ = etiket(QString(), QStringLiteral("color:%1;").arg(sr(P::gri500)), this);
    // It wraps, so a small window keeps the invoice cards and the month in view beside it.
    aciklama_->setWordWrap(true);
    sol->addWidget(aciklama_);
    bas->addLayout(sol, 1);
    // Builds an invoice card without its final colours and texts, which ciz() sets. ciz() finds
    // the three labels by the object names "kare", "sayi" and "etiket" and uses them without a
    // null test, so renaming one here means renaming it there too.
    const auto faturaKarti = [this](const QString &ad) {
        QPushButton *b = kutu(this);
        b->setObjectName(ad);
        b->setMinimumWidth(150);
        auto *s = dpxYatayDuzen(b, 10, {10, 8, 12, 8});
        auto *kare = etiket(QStringLiteral("₺"), {}, b);
        kare->setObjectName(QStringLiteral("kare"));
        kare->setFixedSize(30, 30);
        kare->setAlignment(Qt::AlignCenter);
        s->addWidget(kare);
        auto *st = new QVBoxLayout;
        st->setSpacing(0);
        auto *sayi = etiket(QStringLiteral("0"), {}, b);
        sayi->setObjectName(QStringLiteral("sayi"));
        auto *alt = etiket(QString(), {}, b);
        alt->setObjectName(QStringLiteral("etiket"));
        st->addWidget(sayi);
        st->addWidget(alt);
        s->addLayout(st);
        return b;
    };
    fatura_ = faturaKarti(QStringLiteral("pzm-fatura-bekleyen"));
    connect(fatura_, &QPushButton::clicked, this, [this] {
        if (geri_.fatura)
            geri_.fatura(QStringLiteral("bekliyor"));
    });
    sonGun_ = faturaKarti(QStringLiteral("pzm-fatura-son-gun"));
    // The filter is chosen at the click from the state of that moment. The card counts overdue and
    // last-day invoices together, but the click opens one list, overdue first: with 2 overdue and
    // 3 on their last day it shows 5 and opens "gecikmis"; with 0 and 3 it opens "son_gun".
    connect(sonGun_, &QPushButton::clicked, this, [this] {
        const std::optional<PzmAnaOzet> &z = izleme_.durum().deger;
        if (geri_.fatura)
            geri_.fatura(z && z->faturaGecikmis >= 1 ? QStringLiteral("gecikmis")
                                                     : QStringLiteral("son_gun"));
    });
    bas->addWidget(fatura_, 0, Qt::AlignTop);
    bas->addWidget(sonGun_, 0, Qt::AlignTop);
    auto *secici = new QWidget(this);
    secici->setObjectName(QStringLiteral("pzm-ay-secici"));
    // The #name selector keeps the background and border on this box; a bare rule would also reach
    // the arrows and the label inside it.
    secici->setStyleSheet(
        QStringLiteral("#pzm-ay-secici{background:%1;border:1px solid %2;border-radius:10px;}")
            .arg(sr(P::beyaz), sr(P::gri200)));
    auto *ss = new QHBoxLayout(secici);
    ss->setContentsMargins(4, 4, 4, 4);
    onceki_ = new DpxDugme({.simge = Ikon{0xf053}, .ipucu = QStringLiteral("Önceki ay"), .ic = {8, 6, 8, 6}},
                           secici);
    onceki_->setObjectName(QStringLiteral("pzm-onceki-ay"));
    sonraki_ = new DpxDugme(
        {.simge = Ikon{0xf054}, .ipucu = QStringLiteral("Sonraki ay"), .ic = {8, 6, 8, 6}}, secici);
    sonraki_->setObjectName(QStringLiteral("pzm-sonraki-ay"));
    ayEtiketi_ = etiket(QString(), QStringLiteral("font-weight:700;color:%1;").arg(sr(P::gri900)), secici);
    ayEtiketi_->setObjectName(QStringLiteral("pzm-ay-etiketi"));
    ayEtiketi_->setMinimumWidth(110);
    ayEtiketi_->setAlignment(Qt::AlignCenter);
    ss->addWidget(onceki_);
    ss->addWidget(new IkonEtiketi(Ikon{0xf133, IkonStili::Cizgi}, 12, QColor::fromRgba(P::gri500), secici));
    ss->addWidget(ayEtiketi_);
    ss->addWidget(sonraki_);
    // Asks the owner for the month before ay_. Nothing changes on screen until ayAyarla() comes
    // back with it.
    connect(onceki_, &QAbstractButton::clicked, this, [this] {
        if (geri_.ay)
            geri_.ay(pzmOncekiAy(ay_, bugunu(bugun_)));
    });
    connect(sonraki_, &QAbstractButton::clicked, this, [this] {
        if (geri_.ay)
            geri_.ay(pzmSonrakiAy(ay_, bugunu(bugun_)));
    });
    bas->addWidget(secici, 0, Qt::AlignTop);
    dizi->addLayout(bas);

    yukleniyor_ = new DpxDonenSimge(16, P::mavi600, this);
    dizi->addWidget(yukleniyor_, 0, Qt::AlignHCenter);
    hata_ = new QLabel(this);
    hata_->setObjectName(QStringLiteral("pzm-ozet-hata"));
    // An error's text may contain characters that look like markup; as plain text they are shown
    // as they are.
    hata_->setTextFormat(Qt::PlainText);
    hata_->setWordWrap(true);
    // Room for two lines of text plus 2 pixels, so a long error cannot push the page down. ciz()
    // puts the full text in the tooltip.
    hata_->setMaximumHeight(hata_->fontMetrics().lineSpacing() * 2 + 2);
    hata_->setStyleSheet(QStringLiteral("color:%1;").arg(sr(P::kirmizi600)));
    dizi->addWidget(hata_);
    // Holds all that needs a loaded summary, so ciz() can show or hide it in one step.
    icerik_ = new QWidget(this);
    auto *id = dpxDikeyDuzen(icerik_, 14);
    auto *kutuAlani = new QWidget(icerik_);
    kutular_ = new QGridLayout(kutuAlani);
    kutular_->setContentsMargins(0, 0, 0, 0);
    kutular_->setSpacing(12);
    id->addWidget(kutuAlani);
    // anahtar is the filter handed to geri_.durum, sayim the name under which ciz() asks the
    // summary for the count. They differ for the total, whose filter is empty because it means all
    // orders. A renk of 0 stands for the channel's own primary colour.
    struct Kutu {
        const char *anahtar, *sayim;
        const char16_t *etiket;
        QRgb renk;
        char32_t ikon;
    };
    // The order here is the order in the grid. The seven rows match the 7 in kutuSayisi() and in
    // the stretch loop of kutulariDiz(), so adding a box means changing those as well.
    const Kutu kKutular[] = {
        {"", "toplam", u"Toplam", 0, 0xf07a},
        {"yeni", "yeni", u"Yeni Sipariş", P::mavi500, 0xf0f3},
        {"hazirlaniyor", "hazirlaniyor", u"Hazırlanıyor", P::mor500, 0xf466},
        {"kargoda", "kargoda", u"Kargoda", P::zumrut500, 0xf0d1},
        {"teslim", "teslim", u"Teslim Edildi", P::yesil500, 0xf00c},
        {"iade", "iade", u"İade", P::amber500, 0xf0e2},
        {"iptal", "iptal", u"İptal", P::kirmizi500, 0xf00d},
    };
    for (const Kutu &k : kKutular) {
        QPushButton *b = kutu(kutuAlani);
        const QString anahtar = QString::fromLatin1(k.anahtar);
        b->setObjectName(QStringLiteral("pzm-durum-") +
                         (anahtar.isEmpty() ? QStringLiteral("toplam") : anahtar));
        // Stored on the button so that ciz() can fill the count without a second table.
        b->setProperty("sayim", QByteArray(k.sayim));
        const QColor renk = k.renk ? QColor::fromRgba(k.renk) : tema_.primary;
        b->setStyleSheet(
            QStringLiteral("QPushButton{background:%1;border:none;border-radius:14px;}").arg(sr(renk)));
        b->setMinimumHeight(92);
        auto *s = new QVBoxLayout(b);
        s->setContentsMargins(14, 12, 14, 12);
        auto *ik = new IkonEtiketi(Ikon{k.ikon}, 13, QColor::fromRgba(P::beyaz), b);
        ik->setAttribute(Qt::WA_TransparentForMouseEvents);
        s->addWidget(ik);
        auto *sayi = etiket(QStringLiteral("0"),
                            QStringLiteral("color:%1;font-size:24px;font-weight:800;").arg(sr(P::beyaz)), b);
        sayi->setObjectName(QStringLiteral("sayi"));
        s->addWidget(sayi);
        s->addWidget(etiket(QString::fromUtf16(k.etiket),
                            QStringLiteral("color:%1;font-weight:600;").arg(sr(P::beyaz)), b));
        // anahtar is captured by value, as the loop's variable is gone by the time of a click.
        connect(b, &QPushButton::clicked, this, [this, anahtar] {
            if (geri_.durum)
                geri_.durum(anahtar);
        });
        // The boxes are not put into the grid here; kutulariDiz() does that once it has a column
        // count for the width.
        kutuListesi_ << b;
    }
    satanlar_ = new QWidget(icerik_);
    auto *sd = dpxDikeyDuzen(satanlar_);
    satanBaslik_ =
        etiket(QString(), QStringLiteral("font-weight:700;color:%1;").arg(sr(P::gri900)), satanlar_);
    sd->addWidget(satanBaslik_);
    auto *izgara = new QWidget(satanlar_);
    satanIzgara_ = new QGridLayout(izgara);
    satanIzgara_->setContentsMargins(0, 0, 0, 0);
    satanIzgara_->setSpacing(12);
    sd->addWidget(izgara);
    id->addWidget(satanlar_);
    dizi->addWidget(icerik_);
    // Has to stay last: izle() calls ciz(), which uses the labels, boxes and grids made above.
    izle();
}

void PzmAyOzetiBolumu::ayAyarla(const QString &ay) {
    if (ay == ay_)
        return;
    ay_ = ay;
    // While the new month has no value, ciz() returns before it reaches the best sellers. With -1
    // a resize in that time clears the old month's cards, where an unchanged column count would
    // have kept them.
    satanSutun_ = -1;
    izle();
}

// Columns for the seven status boxes: one row of 7 from 1100 pixels, 4 + 3 from 640, and below
// that pairs with the last box alone.
int PzmAyOzetiBolumu::kutuSayisi(int genislik) {
    return genislik >= 1100 ? 7 : genislik >= 640 ? 4 : 2;
}

void PzmAyOzetiBolumu::izle() {
    // The new key is watched before the old one goes, so going back reads again only when dropped.
    izleme_ = pzmAnaOzetProvider(oturum_).izle({kanal_.kod, ay_});
    // A repeated call that gets the same signal object adds no second connection, which would draw
    // twice per change. Qt can check this for a member function pointer but not for a lambda, so
    // the slot has to stay a method.
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &PzmAyOzetiBolumu::ciz,
            Qt::UniqueConnection);
    // The signal tells of later changes; this call draws the state that is already there, be it a
    // value, an error or loading.
    ciz();
}

// Runs many times while a window is dragged. Both methods return early while the column count
// stays the same, so most of those calls cost little.
void PzmAyOzetiBolumu::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    kutulariDiz();
    satanlariDiz();
}

void PzmAyOzetiBolumu::kutulariDiz() {
    const int n = kutuSayisi(width());
    if (n == sutun_)
        return;
    sutun_ = n;
    // removeWidget() takes a box out of the layout but does not delete it; the box keeps its
    // parent and its click handler and is placed again below.
    for (QPushButton *b : std::as_const(kutuListesi_))
        kutular_->removeWidget(b);
    // Fills row by row: with 4 columns the box at index 5 goes to row 5 / 4 = 1, column 5 % 4 = 1.
    for (int i = 0; i < kutuListesi_.size(); ++i)
        kutular_->addWidget(kutuListesi_.at(i), i / n, i % n);
    // All seven columns are set, not just the n in use, because a grid remembers the stretch of
    // columns it no longer fills. Going from 7 to 4, columns 4 to 6 would otherwise still claim
    // their share of the width.
    for (int c = 0; c < 7; ++c)
        kutular_->setColumnStretch(c, c < n ? 1 : 0);
}

// Rebuilds the best seller cards for the current width: side by side from 760 pixels, stacked
// below that. Unlike the status boxes the cards are made anew, as their number and content depend
// on the data.
void PzmAyOzetiBolumu::satanlariDiz() {
    const std::optional<PzmAnaOzet> &z = izleme_.durum().deger;
    const bool genis = width() >= 760;
    const int sutun = genis ? 3 : 1;
    // An empty grid does not count as up to date, so it is filled even when the column count has
    // not changed.
    if (sutun == satanSutun_ && satanIzgara_->count() > 0)
        return;
    satanSutun_ = sutun;
    // Cleared before the test for a value, so no card of an earlier state stays behind when there
    // is none.
    dpxDuzeniBosalt(satanIzgara_);
    if (!z)
        return;
    const QList<PzmCokSatan> &l = z->enCokSatan;
    // Side by side there is room for three; stacked, the whole list is shown. Five sellers give 3
    // cards at 800 pixels and 5 at 700.
    const qsizetype n = genis ? std::min<qsizetype>(3, l.size()) : l.size();
    for (qsizetype i = 0; i < n; ++i) {
        const PzmCokSatan &s = l.at(i);
        QPushButton *b = kutu(satanIzgara_->parentWidget());
        b->setObjectName(QStringLiteral("pzm-satan-%1").arg(i));
        b->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:1px solid %2;border-radius:12px;}")
                             .arg(sr(P::beyaz), sr(P::gri200)));
        // A button takes no height from the layout inside it, so the card needs a fixed one for
        // the picture and its three lines of text.
        b->setFixedHeight(100);
        auto *r = new QHBoxLayout(b);
        r->setContentsMargins(10, 10, 10, 10);
        auto *g = new PzmGorsel(oturum_, s.gorsel, 52, 8, b);
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        r->addWidget(g, 0, Qt::AlignTop);
        auto *st = new QVBoxLayout;
        QLabel *baslik = etiket(s.baslik, QStringLiteral("font-weight:700;color:%1;").arg(sr(P::gri900)), b);
        baslik->setWordWrap(true);
        // At most two lines, so a long product title leaves room for the code and the amounts
        // within the fixed height.
        baslik->setMaximumHeight(baslik->fontMetrics().lineSpacing() * 2 + 2);
        st->addWidget(baslik);
        st->addWidget(etiket(QStringLiteral("SKU/Barkod: ") + s.kod(),
                             QStringLiteral("color:%1;").arg(sr(P::gri500)), b));
        auto *alt = new QHBoxLayout;
        // adet is a fractional number but is shown whole; std::round takes halves away from zero,
        // so 2.5 becomes 3.
        auto *pill = new PzmPill(QStringLiteral("%1 adet").arg(qint64(std::round(s.adet))),
                                 QColor::fromRgba(P::gri100), QColor::fromRgba(P::gri700), {}, b);
        pill->setAttribute(Qt::WA_TransparentForMouseEvents);
        alt->addWidget(pill);
        alt->addStretch(1);
        alt->addWidget(
            etiket(para(s.ciro), QStringLiteral("font-weight:700;color:%1;").arg(sr(P::gri900)), b));
        st->addLayout(alt);
        r->addLayout(st, 1);
        // Copied out because the click comes later, when the list that s refers to may have been
        // replaced. An id below 1 means there is no stock card to open: the cursor stays an arrow
        // and the click does nothing.
        const qint64 id = s.stokKartId;
        if (id < 1)
            b->setCursor(Qt::ArrowCursor);
        connect(b, &QPushButton::clicked, this, [this, id] {
            if (id >= 1)
                urunKaynagi(oturum_).kartiAc(this, id);
        });
        satanIzgara_->addWidget(b, genis ? 0 : int(i), genis ? int(i) : 0);
    }
    // Stacked, the first column takes the full width and the other two give up the stretch they
    // had side by side.
    for (int c = 0; c < 3; ++c)
        satanIzgara_->setColumnStretch(c, genis ? 1 : (c == 0 ? 1 : 0));
}

// Brings every part in line with ay_ and the watched state. The month texts, invoice cards and
// messages are set with or without a value; the status boxes and best sellers come after the
// return and need one.
void PzmAyOzetiBolumu::ciz() {
    const QDate bugun = bugunu(bugun_);
    const QString etiketMetni = pzmAyEtiketi(ay_, bugun);
    aciklama_->setText(etiketMetni + QStringLiteral(" için ") + kanal_.ad +
                       QStringLiteral(" sipariş ve ürün performansı"));
    ayEtiketi_->setText(etiketMetni);
    // Stops the forward arrow at the last month, judged by the same clock that the arrows use.
    sonraki_->setEnabled(!pzmAySonMu(ay_, bugun));
    const SaglayiciDurumu<PzmAnaOzet> &d = izleme_.durum();
    const std::optional<PzmAnaOzet> &z = d.deger;
    // The invoice cards: amber with invoices waiting, grey without; red with deadlines, green without.
    const auto boya = [](QPushButton *b, qint64 sayi, const QString &alt, QRgb zemin, QRgb kenar, QRgb kare,
                         QRgb yazi) {
        b->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:1px solid %2;border-radius:12px;}")
                             .arg(sr(zemin), sr(kenar)));
        b->findChild<QLabel *>(QStringLiteral("kare"))
            ->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:8px;font-weight:800;")
                                .arg(sr(kare), sr(P::beyaz)));
        auto *s = b->findChild<QLabel *>(QStringLiteral("sayi"));
        s->setText(QString::number(sayi));
        pzmYaziStili(s, QStringLiteral("color:%1;font-size:20px;font-weight:800;").arg(sr(yazi)));
        auto *e = b->findChild<QLabel *>(QStringLiteral("etiket"));
        e->setText(alt);
        pzmYaziStili(e, QStringLiteral("color:%1;font-weight:600;").arg(sr(yazi)));
        // A button does not size itself by its layout: the card takes the room its texts need, in
        // the fonts their style sheets give.
        s->ensurePolished();
        // Until a widget is polished, its size hint can still be based on the font it had before
        // its style sheet.
        e->ensurePolished();
        // 30 for the square, 10 for the gap, then the wider of the two texts and 24 for the side
        // margins: an 80 pixel text gives 144. This replaces the minimum of 150 set in the
        // constructor, so a card can become narrower than that.
        b->setMinimumWidth(30 + 10 + std::max(s->sizeHint().width(), e->sizeHint().width()) + 24);
    };
    // Without a value the count is 0, so the card is drawn grey while loading instead of keeping
    // the last month's number.
    const qint64 bekleyen = z ? z->faturaBekleyen : 0;
    if (bekleyen >= 1)
        boya(fatura_, bekleyen, QStringLiteral("Fatura Bekleyen"), P::amber50, P::amber200, P::amber500,
             P::amber700);
    else
        boya(fatura_, 0, QStringLiteral("Fatura Bekleyen"), P::gri50, P::gri200, P::gri400, P::gri500);
    sonGun_->setVisible(z && z->sonGunVar);
    // With 2 overdue and 3 on their last day the card reads 5 and "2 gecikmiş · 3 son gün"; the
    // second part is left out when no invoice is on its last day. A total of 0 gives the green
    // card.
    if (z && z->sonGunVar) {
        const qint64 toplam = z->faturaSonGun + z->faturaGecikmis;
        if (toplam < 1)
            boya(sonGun_, toplam, QStringLiteral("Süresi Dolan Yok"), P::yesil50, P::yesil200, P::yesil500,
                 P::yesil700);
        else
            boya(
                sonGun_, toplam,
                QStringLiteral("%1 gecikmiş").arg(z->faturaGecikmis) +
                    (z->faturaSonGun >= 1 ? QStringLiteral(" · %1 son gün").arg(z->faturaSonGun) : QString()),
                P::kirmizi50, P::kirmizi200, P::kirmizi500, P::kirmizi700);
    }
    // A held value wins over the rest: while there is one, neither the spinner nor the error
    // shows, so numbers already on screen stay there during a reload or after one that failed.
    yukleniyor_->setVisible(!z && !d.hata);
    const bool hataVar = !z && d.hata && !d.yukleniyor;
    hata_->setVisible(hataVar);
    if (hataVar) {
        const QString metin = QStringLiteral("Özet alınamadı: ") + pzmOzetHata(d.hata);
        hata_->setText(metin);
        hata_->setToolTip(metin);
    }
    icerik_->setVisible(z.has_value());
    if (!z)
        return;
    // The property returns a temporary byte array, which lives to the end of the whole expression,
    // so the pointer taken from it is valid during the call to sayi().
    for (QPushButton *b : std::as_const(kutuListesi_))
        b->findChild<QLabel *>(QStringLiteral("sayi"))
            ->setText(QString::number(z->sayi(b->property("sayim").toByteArray().constData())));
    satanlar_->setVisible(!z->enCokSatan.isEmpty());
    satanBaslik_->setText(
        QStringLiteral("En çok satan %1 ürün · %2 dönemine göre").arg(z->enCokSatan.size()).arg(etiketMetni));
    // Forces the cards to be rebuilt. The data may have changed while the column count did not,
    // and satanlariDiz() would then keep the old ones.
    satanSutun_ = -1;
    kutulariDiz();
    satanlariDiz();
}

// ---- today and yesterday ----

namespace {

// One day's card: the result on the left, the expenses that led to it on the right. It is a plain
// snapshot of g with no link back to the provider; PzmGunKarBolumu::ciz() makes a new one at each
// change.
QWidget *gunKarti(const QString &baslik, QRgb ikonRengi, const PzmGunOzeti &g, bool karGor, bool kargoTahmini,
                  QWidget *ust) {
    auto *kart = new QFrame(ust);
    kart->setObjectName(QStringLiteral("pzmGun"));
    kart->setStyleSheet(QStringLiteral("#pzmGun{background:%1;border:1px solid %2;border-radius:12px;}")
                            .arg(sr(P::beyaz), sr(P::gri200)));
    auto *satir = dpxYatayDuzen(kart, 14, {14, 12, 14, 12});
    auto *sol = new QVBoxLayout;
    auto *solW = new QWidget(kart);
    // The same width in both cards, so their expense columns start at the same distance from the
    // left edge.
    solW->setFixedWidth(150);
    solW->setLayout(sol);
    sol->setContentsMargins(0, 0, 0, 0);
    auto *bas = new QHBoxLayout;
    bas->addWidget(new IkonEtiketi(Ikon{0xf185}, 12, QColor::fromRgba(ikonRengi), solW));
    bas->addWidget(
        etiket(baslik.toUpper(), QStringLiteral("font-weight:800;color:%1;").arg(sr(P::gri700)), solW), 1);
    sol->addLayout(bas);
    // Without the right to see profit the card ends here with orders and turnover. The profit and
    // expense labels are not even created, so nothing has to be hidden later.
    if (!karGor) {
        sol->addWidget(etiket(QStringLiteral("%1 sipariş").arg(g.siparis),
                              QStringLiteral("font-size:18px;font-weight:800;color:%1;").arg(sr(P::gri900)),
                              solW));
        sol->addWidget(etiket(QStringLiteral("Ciro: ") + para(g.ciro),
                              QStringLiteral("color:%1;").arg(sr(P::gri500)), solW));
        sol->addStretch(1);
        satir->addWidget(solW);
        satir->addStretch(1);
        return kart;
    }
    // Zero counts as a profit and is drawn green; the same holds for the interim figure below,
    // which is then blue.
    sol->addWidget(etiket(para(g.netKar),
                          QStringLiteral("font-size:20px;font-weight:800;color:%1;")
                              .arg(sr(g.netKar >= 0 ? P::yesil600 : P::kirmizi600)),
                          solW));
    sol->addWidget(etiket(QStringLiteral("%1 sipariş · net kâr").arg(g.siparis),
                          QStringLiteral("color:%1;").arg(sr(P::gri500)), solW));
    auto *ara =
        etiket(QStringLiteral("Ara kâr (vergi öncesi)\n") + para(g.araKar),
               QStringLiteral("background:%1;border-radius:8px;padding:4px 6px;color:%2;font-weight:600;")
                   .arg(sr(P::gri50), sr(g.araKar >= 0 ? P::mavi700 : P::kirmizi600)),
               solW);
    ara->setWordWrap(true);
    sol->addWidget(ara);
    sol->addWidget(etiket(QStringLiteral("Ciro: ") + para(g.ciro),
                          QStringLiteral("color:%1;").arg(sr(P::gri500)), solW));
    sol->addStretch(1);
    satir->addWidget(solW);
    auto *cizgi = new QFrame(kart);
    cizgi->setFixedWidth(1);
    cizgi->setStyleSheet(QStringLiteral("background:%1;").arg(sr(P::gri200)));
    satir->addWidget(cizgi);
    auto *sag = new QVBoxLayout;
    sag->setSpacing(3);
    sag->addWidget(etiket(QStringLiteral("GİDERLER"),
                          QStringLiteral("font-size:10px;font-weight:800;color:%1;").arg(sr(P::gri500)),
                          kart));
    // Adds one expense row. An amount normally goes through pzmGider and so shows a minus whatever
    // its sign; arti turns that into a plus, for the one row that works in the seller's favour.
    const auto kalem = [&](const QString &ad, double tutar, QRgb nokta, bool arti = false) {
        auto *r = new QHBoxLayout;
        r->addWidget(
            etiket(QStringLiteral("●"), QStringLiteral("color:%1;font-size:8px;").arg(sr(nokta)), kart));
        r->addWidget(etiket(ad, QStringLiteral("color:%1;").arg(sr(P::gri700)), kart), 1);
        r->addWidget(etiket(arti ? QStringLiteral("+") + para(std::abs(tutar)) : pzmGider(tutar),
                            QStringLiteral("color:%1;font-weight:600;").arg(sr(P::gri900)), kart));
        sag->addLayout(r);
    };
    kalem(QStringLiteral("Komisyon"), g.komisyon, P::amber500);
    kalem(kargoTahmini ? QStringLiteral("Kargo ~") : QStringLiteral("Kargo"), g.kargo, P::mavi500);
    // The limit is just under half a kuruş: an amount such as 0.003, which would print as 0,00,
    // gets no row. A missing hizmet is left out the same way, while commission, shipping and cost
    // keep their rows even at zero.
    if (g.hizmet && std::abs(*g.hizmet) > 0.004)
        kalem(QStringLiteral("Hizmet"), *g.hizmet, P::mor500);
    kalem(QStringLiteral("Maliyet"), g.maliyet, P::gri400);
    // The sign decides both the name and the sign shown: 40 becomes "Ödenecek KDV" with -40,00 ₺,
    // and -40 becomes "Devreden KDV" with +40,00 ₺.
    if (std::abs(g.kdv) > 0.004)
        kalem(g.kdv >= 0 ? QStringLiteral("Ödenecek KDV") : QStringLiteral("Devreden KDV"), g.kdv,
              P::kirmizi500, g.kdv < 0);
    if (g.stopaj > 0.004)
        kalem(QStringLiteral("Stopaj"), g.stopaj, P::gri500);
    auto *alt = new QFrame(kart);
    alt->setFixedHeight(1);
    alt->setStyleSheet(QStringLiteral("background:%1;").arg(sr(P::gri200)));
    sag->addWidget(alt);
    auto *t = new QHBoxLayout;
    t->addWidget(etiket(QStringLiteral("Toplam"),
                        QStringLiteral("font-weight:800;color:%1;").arg(sr(P::gri900)), kart),
                 1);
    // Taken from the summary, not added up from the rows above, so a row left out for being too
    // small does not change it.
    t->addWidget(etiket(pzmGider(g.giderToplam),
                        QStringLiteral("font-weight:800;color:%1;").arg(sr(P::gri900)), kart));
    sag->addLayout(t);
    sag->addStretch(1);
    satir->addLayout(sag, 1);
    return kart;
}

} // namespace

PzmGunKarBolumu::PzmGunKarBolumu(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler, QString ay,
                                 std::function<void()> tumunuGor, std::optional<PzmTema> tema, QWidget *sonda,
                                 QWidget *ust)
    : QWidget(ust), oturum_(oturum), kanal_(std::move(kanal)), izinler_(izinler),
      tema_(tema.value_or(kanal_.tema)), ay_(std::move(ay)) {
    // As in PzmAyOzetiBolumu, tema_ falls back to the theme in kanal_, which has to be initialised
    // first.
    setObjectName(QStringLiteral("pzm-gun-kar"));
    auto *dizi = dpxDikeyDuzen(this, 10);
    auto *bas = new QHBoxLayout;
    auto *kare = new IkonEtiketi(Ikon{0xf201}, 14, tema_.primary, this);
    bas->addWidget(kare);
    bas->addWidget(etiket(kanal_.ad + QStringLiteral(" Siparişleri"),
                          QStringLiteral("font-size:15px;font-weight:800;color:%1;").arg(sr(P::gri900)),
                          this));
    fark_ = etiket(QString(), {}, this);
    fark_->setObjectName(QStringLiteral("pzm-ciro-fark"));
    bas->addWidget(fark_);
    bas->addStretch(1);
    // A widget handed in by the caller takes the place of the order fetch button. cekim_ is
    // assigned in the other branch alone, so code that uses it has to allow for a section without
    // one.
    if (sonda) {
        bas->addWidget(sonda);
    } else {
        cekim_ = new PzmCekimDugmesi(oturum, kanal_.kod, this);
        cekim_->ayarla({.yetenek = kanal_.eylemler.siparisCek,
                        .entegrasyonAktif = kanal_.entegrasyonAktif,
                        .yetkili = izinler_.siparisDuzenle,
                        .beklemeSn = kanal_.eylemler.cekimBeklemeSn});
        bas->addWidget(cekim_);
    }
    auto *tumu = new DpxDugme({.etiket = QStringLiteral("Tümünü Gör"), .eylem = std::move(tumunuGor)}, this);
    tumu->setObjectName(QStringLiteral("pzm-tumunu-gor"));
    bas->addWidget(tumu);
    dizi->addLayout(bas);
    yukleniyor_ = new DpxDonenSimge(16, P::mavi600, this);
    dizi->addWidget(yukleniyor_, 0, Qt::AlignHCenter);
    hata_ = new QLabel(this);
    hata_->setObjectName(QStringLiteral("pzm-gun-hata"));
    hata_->setTextFormat(Qt::PlainText);
    hata_->setWordWrap(true);
    hata_->setStyleSheet(QStringLiteral("color:%1;").arg(sr(P::kirmizi600)));
    dizi->addWidget(hata_);
    kartlar_ = new QWidget(this);
    // A plain box layout, as resizeEvent() turns it between a row and a column.
    kartDizisi_ = new QBoxLayout(QBoxLayout::LeftToRight, kartlar_);
    kartDizisi_->setContentsMargins(0, 0, 0, 0);
    kartDizisi_->setSpacing(12);
    dizi->addWidget(kartlar_);
    // Built once with its fixed text; ciz() shows it when a summary has arrived that does not
    // permit seeing profit.
    bant_ = new PzmBant(QStringLiteral("Kâr ve giderler için yetki gerekir. ") +
                            PzmHata::yetkiMetni(QStringLiteral("marketplace.finance")),
                        PzmBantTuru::notr, nullptr, {}, {}, this);
    dizi->addWidget(bant_);
    dizi->addWidget(
        etiket(QStringLiteral("İptal ve iadeler ciroya katılmaz. Altta yeni/hazırlanan ve kargoda olan "
                              "siparişler gösterilir."),
               QStringLiteral("color:%1;font-size:11px;").arg(sr(P::gri400)), this));
    // Last for the same reason as in the month summary: the first ciz() needs all the widgets
    // above.
    izle();
}

void PzmGunKarBolumu::ayAyarla(const QString &ay) {
    if (ay == ay_)
        return;
    // No column count to reset here, since ciz() throws the day cards away and builds them again
    // each time.
    ay_ = ay;
    izle();
}

void PzmGunKarBolumu::izle() {
    // Same provider and same key as the month summary, so for one channel and month both sections
    // draw from the same kind of state.
    izleme_ = pzmAnaOzetProvider(oturum_).izle({kanal_.kod, ay_});
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &PzmGunKarBolumu::ciz, Qt::UniqueConnection);
    ciz();
}

void PzmGunKarBolumu::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // Below 900 pixels the two cards stand one above the other. Changing the direction moves the
    // existing cards, so nothing has to be rebuilt.
    kartDizisi_->setDirection(width() >= 900 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void PzmGunKarBolumu::ciz() {
    const SaglayiciDurumu<PzmAnaOzet> &d = izleme_.durum();
    const std::optional<PzmAnaOzet> &z = d.deger;
    // Without a value the difference is 0, which the limit on the next line then hides, as it does
    // a difference too small to print.
    const double fark = z ? z->ciroFark : 0;
    fark_->setVisible(std::abs(fark) > 0.004);
    // The arrow carries the sign, so the amount goes in without one: -150 gives "▼ 150,00 ₺
    // dünden" in red.
    fark_->setText((fark >= 0 ? QStringLiteral("▲ ") : QStringLiteral("▼ ")) + para(std::abs(fark)) +
                   QStringLiteral(" dünden"));
    fark_->setStyleSheet(
        QStringLiteral("background:%1;color:%2;border-radius:10px;padding:2px 8px;font-weight:700;")
            .arg(sr(fark >= 0 ? P::yesil50 : P::kirmizi50), sr(fark >= 0 ? P::yesil600 : P::kirmizi600)));
    yukleniyor_->setVisible(!z && !d.hata);
    // An error is shown once loading has ended and there is no value to show instead.
    const bool hataVar = !z && d.hata && !d.yukleniyor;
    hata_->setVisible(hataVar);
    if (hataVar)
        hata_->setText(QStringLiteral("Bugün / Dün özeti alınamadı: ") + pzmOzetHata(d.hata));
    // Emptied before the test for a value, so cards of the previous month do not remain after a
    // switch.
    dpxDuzeniBosalt(kartDizisi_);
    kartlar_->setVisible(z.has_value());
    // Waits for a value: before that it is not known whether profit may be seen, and the notice
    // would flash up for those who have the right.
    bant_->setVisible(z && !z->karGor);
    if (!z)
        return;
    // Equal stretch gives both days the same share of the row.
    kartDizisi_->addWidget(
        gunKarti(QStringLiteral("Bugün"), P::amber500, z->bugun, z->karGor, z->kargoTahmini, kartlar_), 1);
    kartDizisi_->addWidget(
        gunKarti(QStringLiteral("Dün"), P::mavi500, z->dun, z->karGor, z->kargoTahmini, kartlar_), 1);
}

} // namespace tarvix
