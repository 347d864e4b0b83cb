/*
 * Builds the profit board screen and redraws it from the controller. The constructor makes the
 * lasting frame and controls; ciz fills the holders for cards, averages, chips and table with new
 * widgets each time. A control only calls the controller, whose degisti signal leads through
 * planla back to ciz, so the shown state has one source. The threshold boxes are the exception:
 * kutulariDoldur sets their texts, and ciz leaves them alone so that typing is not overwritten.
 */
#include "app/ekranlar/pazaryeri/pzm_kar_panosu.h"

#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pzm_renkler.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_kar_tablo.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/kit/dpx_bildirim.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

const QColor kTuruncu(pzmFinansRengi(PzmFinansRengi::turuncu).rgba());

// QString::toUpper ignores the language and would turn "i" into "I". Swapping in the dotted
// capital first gives "BUGÜN" for "Bugün" and "SİPARİŞ" for "sipariş"; "ı" becomes "I" by itself.
QString trBuyuk(QString s) {
    s.replace(u'i', u'İ');
    return s.toUpper();
}

QLabel *yazi(const QString &m, int px, QFont::Weight w, QRgb renk, QWidget *ust) {
    return dpxPikselEtiketi(m, px, w, renk, ust);
}

// The rule is bound to the object name, so the border does not spread to child widgets. The name
// therefore has to work as a style sheet id, and renaming the widget later drops its frame.
// WA_StyledBackground makes a plain QWidget paint the sheet's background.
QWidget *kutuCercevesi(const QString &ad, QColor zemin, QColor kenar, QWidget *ust) {
    auto *w = new QWidget(ust);
    w->setObjectName(ad);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("#%1{background:%2;border:1px solid %3;border-radius:10px;}")
                         .arg(ad, zemin.name(QColor::HexArgb), kenar.name(QColor::HexArgb)));
    return w;
}

// An arrow pointing right at 0°, turned about its centre.
class Ok : public QWidget {
public:
    Ok(int aci, QColor renk, QWidget *ust) : QWidget(ust), aci_(aci), renk_(renk) {
        setObjectName(QStringLiteral("kp-artis-ok"));
        setFixedSize(22, 22);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The origin moves to the middle of the 22 px square, so the arrow from -7 to 7 turns in
        // place and stays inside at every angle.
        p.translate(11, 11);
        // Screen y grows downwards, so positive angles turn clockwise: 45 points down to the
        // right, -45 up to the right.
        p.rotate(aci_);
        p.setPen(QPen(renk_, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(-7, 0), QPointF(7, 0));
        p.drawPolyline(QPolygonF{QPointF(2, -5), QPointF(7, 0), QPointF(2, 5)});
    }

private:
    int aci_;
    QColor renk_;
};

// A chip: a pill with the hand cursor, dark when chosen.
class Cip : public QWidget {
public:
    // Takes over the content widgets and becomes their parent, which is why callers create them
    // without one. The chosen state is fixed for the chip's life; a changed choice shows when ciz
    // builds new chips.
    Cip(const QString &anahtar, QList<QWidget *> icerik, bool secili, std::function<void()> dokun,
        QWidget *ust)
        : QWidget(ust), secili_(secili), dokun_(std::move(dokun)) {
        setObjectName(anahtar);
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint on enter and leave; without it the underMouse colours in paintEvent
        // would lag behind the pointer.
        setAttribute(Qt::WA_Hover);
        auto *h = dpxYatayDuzen(this, 6, {10, 5, 10, 5});
        for (QWidget *w : icerik) {
            w->setParent(this);
            h->addWidget(w);
        }
    }
    bool secili() const { return secili_; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool ustunde = underMouse();
        p.setPen(secili_ ? Qt::NoPen : QPen(QColor(ustunde ? P::gri300 : P::gri200), 1));
        p.setBrush(secili_   ? QColor::fromRgba(P::gri800)
                   : ustunde ? QColor::fromRgba(P::gri50)
                             : QColor::fromRgba(P::beyaz));
        // The half-pixel inset puts the 1 px outline on whole pixels and keeps it from being cut
        // at the edge. A radius of half the height rounds the ends fully, whatever the text
        // height.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
    }
    void mouseReleaseEvent(QMouseEvent *) override {
        if (dokun_)
            dokun_();
    }

private:
    bool secili_;
    std::function<void()> dokun_;
};

QWidget *nokta(QColor renk, QWidget *ust) {
    auto *w = new QWidget(ust);
    w->setFixedSize(9, 9);
    w->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;").arg(renk.name()));
    return w;
}

} // namespace

// Order matters: all widgets come first, then the controller, then the first ciz, which touches
// nearly every member. The button and box handlers use d_ before it is set in the text below, but
// they run only on later input.
KarPanosuEkrani::KarPanosuEkrani(Kapsayici &oturum, const QString &ay, QWidget *ust,
                                 std::optional<QDate> bugun, std::shared_ptr<KpAyarDeposu> depo)
    : QWidget(ust) {
    setObjectName(QStringLiteral("kar-panosu"));
    auto *dis = dpxDikeyDuzen(this);
    auto *kaydirma = dpxKaydirmaAlani(this);
    dis->addWidget(kaydirma);
    auto *icerik = new QWidget;
    kolon_ = dpxDikeyDuzen(icerik, 14, {16, 12, 16, 16});
    kaydirma->setWidget(icerik);
    kolon_->addWidget(new DpxModulBaslik(
        {.simge = Ikon{0xf201},
         .baslik = QStringLiteral("Kâr Panosu"),
         .altBaslik = QStringLiteral("Tüm pazaryerlerinin ve sitenin günlük satışı ve kârı tek yerde")},
        icerik));
    // An empty holder with its own layout. ciz swaps what is inside, while the holder keeps its
    // position in the column; sagYeri_, ciplerYeri_ and tabloYeri_ work the same way.
    donemYeri_ = new QWidget(icerik);
    new QVBoxLayout(donemYeri_);
    donemYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    kolon_->addWidget(donemYeri_);
    kilit_ = kutuCercevesi(QStringLiteral("kpKilit"), QColor::fromRgba(P::gri50), QColor::fromRgba(P::gri200),
                           icerik);
    {
        auto *h = new QHBoxLayout(kilit_);
        h->setContentsMargins(12, 8, 12, 8);
        h->addWidget(new IkonEtiketi(Ikon{0xf023}, 12, QColor::fromRgba(P::gri500), kilit_));
        h->addWidget(
            yazi(QStringLiteral("Kâr bilgisi için yetki gerekli"), 12, QFont::Medium, P::gri600, kilit_), 1);
    }
    kolon_->addWidget(kilit_);

    // The panel.
    auto *panel = new QWidget;
    auto *pv = dpxDikeyDuzen(panel, 12, {16, 14, 16, 14});
    auto *ust_ = new QWidget(panel);
    auto *ustDuzen = new SarmaliDuzen(12, 8, false, ust_);
    auto *sol = new QWidget(ust_);
    auto *sh = dpxYatayDuzen(sol, 8);
    sh->addWidget(new IkonEtiketi(Ikon{0xf073}, 14, kTuruncu, sol));
    sh->addWidget(yazi(QStringLiteral("Gün Gün Özet"), 15, QFont::DemiBold, P::gri900, sol));
    onceki_ = new DpxDugme({.simge = Ikon{0xf053},
                            .eylem = [this] { d_->_ayDegis(kpAyKaydir(d_->ay(), -1, d_->enSon())); },
                            .ipucu = QStringLiteral("Önceki ay")},
                           sol);
    onceki_->setObjectName(QStringLiteral("kp-onceki"));
    aySecici_ = new DpxDugme(
        {.simge = Ikon{0xf133}, .eylem = [this] { ayMenusu(); }, .ipucu = QStringLiteral("Ay seç")}, sol);
    aySecici_->setObjectName(QStringLiteral("kp-ay"));
    aySecici_->setFixedSize(150, 34);
    // Starts without an action: ciz sets or removes it, depending on whether a later month may be
    // shown.
    sonraki_ = new DpxDugme({.simge = Ikon{0xf054}, .ipucu = QStringLiteral("Sonraki ay")}, sol);
    sonraki_->setObjectName(QStringLiteral("kp-sonraki"));
    sh->addWidget(onceki_);
    sh->addWidget(aySecici_);
    sh->addWidget(sonraki_);
    ustDuzen->addWidget(sol);
    sagYeri_ = new QWidget(ust_);
    new QHBoxLayout(sagYeri_);
    sagYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    ustDuzen->addWidget(sagYeri_);
    pv->addWidget(ust_);

    // The filter strip: built once, so typing keeps its focus.
    auto *filtre = kutuCercevesi(QStringLiteral("kpFiltre"), QColor::fromRgba(P::gri50),
                                 QColor::fromRgba(P::gri100), panel);
    auto *fd = new SarmaliDuzen(10, 8, false, filtre);
    fd->setContentsMargins(12, 8, 12, 8);
    // The start value is only a placeholder until ciz copies the rule's value into the box; the
    // same goes for the measure picker and yalniz_.
    isaretle_ = new DpxOnayKutusu(
        true, QStringLiteral("İşaretle:"), {}, [this](bool v) { d_->_ayarDegis(d_->ayar().kopya(v)); },
        filtre);
    isaretle_->setObjectName(QStringLiteral("kp-isaretle"));
    fd->addWidget(isaretle_);
    QList<DpxSecenek<QString>> olcutler;
    for (const auto &[k, e] : kpOlcutler())
        olcutler << DpxSecenek<QString>{k, e};
    olcut_ = new DpxSecici<QString>(
        QStringLiteral("net_kar"), olcutler,
        [this](const QString &a) { d_->_ayarDegis(d_->ayar().kopya({}, a)); }, filtre);
    olcut_->setObjectName(QStringLiteral("kp-olcut"));
    olcut_->setFixedWidth(118);
    fd->addWidget(olcut_);
    // Builds one threshold box with optional text before it and a unit text after it. Each degis
    // returns a full copy of the current rule with one text replaced, so the other settings travel
    // along; the {} arguments stand for the fields not being changed.
    const auto kutu = [&](const char *ad, const QString &once, const QString &sonra,
                          std::function<KpEsikAyari(const QString &)> degis) {
        auto *w = new QWidget(filtre);
        auto *h = dpxYatayDuzen(w, 6);
        if (!once.isEmpty())
            h->addWidget(yazi(once, 12, QFont::Medium, P::gri700, w));
        auto *g = new DpxGirdi({.sayisal = true,
                                .degisti =
                                    [this, degis](const QString &m) {
                                        // Every edit is passed on as typed, even half a number;
                                        // turning it into a value is left to the computing side.
                                        // Each one also asks the store for a write, which folds
                                        // quick edits together.
                                        d_->_ayarDegis(degis(m));
                                    }},
                               w);
        g->setObjectName(QString::fromLatin1(ad));
        g->setFixedWidth(96);
        h->addWidget(g);
        h->addWidget(yazi(sonra, 12, QFont::Normal, P::gri600, w));
        fd->addWidget(w);
        return g;
    };
    esik_ = kutu("kp-esik", {}, QStringLiteral("₺ altındaki günler"),
                 [this](const QString &m) { return d_->ayar().kopya({}, {}, m); });
    bordo_ = kutu("kp-bordo", QStringLiteral("Bordo:"), QStringLiteral("₺ altı"),
                  [this](const QString &m) { return d_->ayar().kopya({}, {}, {}, m); });
    yesil_ = kutu("kp-yesil", QStringLiteral("Yeşil:"), QStringLiteral("₺ ve üzeri"),
                  [this](const QString &m) { return d_->ayar().kopya({}, {}, {}, {}, m); });
    yalniz_ = new DpxOnayKutusu(
        false, QStringLiteral("Yalnız bunları göster"), {},
        [this](bool v) { d_->_ayarDegis(d_->ayar().kopya({}, {}, {}, {}, {}, v)); }, filtre);
    yalniz_->setObjectName(QStringLiteral("kp-yalniz"));
    fd->addWidget(yalniz_);
    sayac_ = yazi({}, 12, QFont::Bold, P::kirmizi600, filtre);
    sayac_->setObjectName(QStringLiteral("kp-sayac"));
    fd->addWidget(sayac_);
    pv->addWidget(filtre);
    ciplerYeri_ = new QWidget(panel);
    new QVBoxLayout(ciplerYeri_);
    ciplerYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(ciplerYeri_);
    tabloYeri_ = new QWidget(panel);
    new QVBoxLayout(tabloYeri_);
    tabloYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(tabloYeri_);
    lejant_ = yazi({}, 11, QFont::Normal, P::gri500, panel);
    lejant_->setWordWrap(true);
    lejant_->setObjectName(QStringLiteral("kp-lejant"));
    pv->addWidget(lejant_);
    kolon_->addWidget(new DpxKart(panel));
    kolon_->addStretch(1);

    // The controller already starts its first load in its constructor, and the degisti sent there
    // comes before the connection below. The direct ciz call at the end makes up for it.
    d_ = new KarPanosuDenetleyici(oturum, ay, bugun.value_or(QDate::currentDate()), std::move(depo), this);
    connect(d_, &KarPanosuDenetleyici::degisti, this, [this] { planla(); });
    // Arrives in a later turn of the event loop, when the file has been read; until then the boxes
    // show the default rule. Taking the message also empties it, so it is shown once.
    connect(d_, &KarPanosuDenetleyici::ayarOkundu, this, [this] {
        kutulariDoldur();
        if (const QString u = d_->ayarUyarisiAl(); !u.isEmpty())
            dpxBildirim(this, u);
    });
    // Must stay after d_ is set, since the texts come from the controller's rule.
    kutulariDoldur();
    ciz();
}

// Called at construction and after the settings are read, not on each change: the boxes are where
// the rule's texts come from, and writing them back during typing would disturb the cursor.
void KarPanosuEkrani::kutulariDoldur() {
    const KpEsikAyari &a = d_->ayar();
    esik_->setMetin(a.esik);
    bordo_->setMetin(a.bordo);
    yesil_->setMetin(a.yesil);
}

// Changes ask for a drawing through sonrakiCizim_ instead of calling ciz themselves, so the signal
// handler stays free of widget rebuilding.
void KarPanosuEkrani::planla() {
    sonrakiCizim_.iste(this, [this] { ciz(); });
}

void KarPanosuEkrani::ayMenusu() {
    QMenu menu(this);
    menu.setMinimumWidth(170);
    menu.setMaximumHeight(420);
    // Counts back from the newest allowed month, not from the shown one, so the list is the same
    // wherever the user is. With "2025-03" newest, i = 0 gives "2025-03" and i = 35 gives
    // "2022-04".
    for (int i = 0; i < 36; ++i) {
        const QString ay = kpAyKaydir(d_->enSon(), -i, d_->enSon());
        QAction *e = menu.addAction(kpAyEtiketi(ay));
        e->setCheckable(true);
        e->setChecked(ay == d_->ay());
        // The entry carries the raw month; its label is only for reading and is not parsed back.
        e->setData(ay);
    }
    // exec waits for the user and returns null when the menu is dismissed, in which case the month
    // stays.
    if (QAction *secilen = menu.exec(aySecici_->mapToGlobal(QPoint(0, aySecici_->height()))))
        d_->_ayDegis(secilen->data().toString());
}

// Needs the period rows to be present; ciz checks that before calling. They may belong to an
// earlier load than the board, which can be empty at this point.
QWidget *KarPanosuEkrani::donemKartlari(QWidget *ust) const {
    const auto &satirlar = *d_->donemler();
    const bool gizli = d_->pano() && d_->pano()->gizli;
    static const QList<std::tuple<QString, QString, char16_t>> kDonemler{
        {QStringLiteral("bugun"), QStringLiteral("Bugün"), 0xf185},
        {QStringLiteral("dun"), QStringLiteral("Dün"), 0xf1da},
        {QStringLiteral("hafta"), QStringLiteral("Bu Hafta"), 0xf784},
        {QStringLiteral("ay"), QStringLiteral("Bu Ay"), 0xf073},
        {QStringLiteral("yil"), QStringLiteral("Bu Yıl"), 0xf133}};
    QList<QWidget *> kartlar;
    for (const auto &[anahtar, etiket, ikon] : kDonemler) {
        // A period the server left out gets no card, instead of a card full of zeros. The order
        // comes from the list above, since a hash has none.
        if (!satirlar.contains(anahtar))
            continue;
        const KpSatir &s = satirlar[anahtar];
        auto *k = kutuCercevesi(QStringLiteral("kp-donem-") + anahtar, QColor::fromRgba(P::beyaz),
                                QColor::fromRgba(P::gri200), nullptr);
        auto *v = dpxDikeyDuzen(k, 4, {14, 10, 14, 10});
        auto *bas = new QHBoxLayout;
        bas->addWidget(new IkonEtiketi(Ikon{ikon}, 13, kTuruncu, k));
        bas->addWidget(yazi(trBuyuk(etiket), 11, QFont::Bold, P::gri600, k), 1);
        bas->addWidget(yazi(QStringLiteral("%1 sipariş").arg(s.siparis()), 11, QFont::Medium, P::gri500, k));
        v->addLayout(bas);
        const auto satir = [&](const QString &ad, double x, QRgb renk) {
            auto *h = new QHBoxLayout;
            h->addWidget(yazi(ad, 12, QFont::Normal, P::gri600, k), 1);
            h->addWidget(yazi(crSayi(x) + QStringLiteral(" ₺"), 13, QFont::Bold, renk, k));
            v->addLayout(h);
        };
        satir(QStringLiteral("Ciro"), s[u"ciro"], P::gri900);
        // A profit line needs both an unhidden board and a key that was really sent: an absent
        // amount is not shown as 0. The turnover line above has no such condition.
        if (!gizli && s.var(u"ara_kar"))
            satir(QStringLiteral("Ara kâr (vergi öncesi)"), s[u"ara_kar"],
                  s[u"ara_kar"] < 0 ? P::kirmizi600 : P::mavi600);
        if (!gizli && s.var(u"net_kar"))
            satir(QStringLiteral("Net kâr"), s[u"net_kar"], s[u"net_kar"] < 0 ? P::kirmizi600 : P::yesil600);
        kartlar << k;
    }
    auto *w = new QWidget(ust);
    // Rows arrived but none under the five known keys: a note takes the place of an empty gap.
    if (kartlar.isEmpty()) {
        auto *l = dpxDikeyDuzen(w);
        auto *b = kutuCercevesi(QStringLiteral("kpDonemYok"), QColor::fromRgba(P::gri50),
                                QColor::fromRgba(P::gri200), w);
        auto *bl = new QHBoxLayout(b);
        bl->addWidget(yazi(QStringLiteral("Dönem özetleri şu an hesaplanamadı. Gün gün tablo aşağıda."), 12,
                           QFont::Normal, P::gri600, b));
        l->addWidget(b);
        return w;
    }
    // 5 a row from 1200 px, else 3; equal widths, 14 px apart.
    auto *g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(14);
    // 1232 is the 1200 px limit plus the column's 16 px margins on both sides. The width is read
    // when the cards are built.
    const int n = width() >= 1232 ? 5 : 3;
    for (int i = 0; i < kartlar.size(); ++i) {
        kartlar[i]->setParent(w);
        // Fills row by row: with 3 columns the card at index 3 goes to row 1, column 0; with 5
        // columns it stays in row 0.
        g->addWidget(kartlar[i], i / n, i % n);
    }
    // Empty columns get a share too, so two cards in a 3-column grid take a third each and do not
    // grow to half.
    for (int c = 0; c < n; ++c)
        g->setColumnStretch(c, 1);
    return w;
}

// Needs a loaded board. An empty channel list gives a plain sentence, and no chips at all.
QWidget *KarPanosuEkrani::cipler(QWidget *ust) {
    const KpPano &p = *d_->pano();
    auto *w = new QWidget(ust);
    if (p.kanallar.isEmpty()) {
        auto *l = dpxDikeyDuzen(w);
        l->addWidget(
            yazi(QStringLiteral("Bu dönemde hiçbir kanalda sipariş yok."), 12, QFont::Normal, P::gri500, w));
        return w;
    }
    auto *d = new SarmaliDuzen(6, 6, false, w);
    const QStringList secili = kpSeciliKanallar(p, d_->secim());
    const bool hepsi = secili.size() == p.kanallar.size();
    const auto toplamlar = kpCipToplamlari(p);
    // The handlers hold a guarded pointer, so a click handled after the screen is gone does
    // nothing.
    QPointer<KarPanosuEkrani> ben(this);
    // The "all" chip is the one with an empty code: its object name ends after "kp-cip-" and it
    // hands an empty string to _cip.
    d->addWidget(new Cip(
        QStringLiteral("kp-cip-"),
        {yazi(QStringLiteral("Tümü"), 12, QFont::DemiBold, hepsi ? P::beyaz : P::gri700, nullptr)}, hepsi,
        [ben] {
            if (ben)
                ben->d_->_cip(QString());
        },
        w));
    for (const KpKanal &k : p.kanallar) {
        // When every channel is chosen only the first chip is dark. With 4 channels and 2 chosen,
        // those 2 are dark and the first is light.
        const bool s = !hepsi && secili.contains(k.kod);
        // A channel without an entry gets a zero total and no warning.
        const KpCipToplami t = toplamlar.value(k.kod);
        const QRgb metin = s ? P::beyaz : P::gri700;
        QList<QWidget *> ic{nokta(k.renk, nullptr), yazi(k.ad, 12, QFont::Medium, metin, nullptr),
                            yazi(crSayi(t.deger), 12, QFont::Bold, metin, nullptr)};
        // Missing product costs distort only the profit, so a hidden board, whose chips show
        // turnover, carries no warning.
        if (!p.gizli && t.eksik > 0) {
            auto *u = new IkonEtiketi(Ikon{0xf071}, 11,
                                      s ? QColor::fromRgba(P::beyaz) : QColor::fromRgba(P::amber600));
            u->setObjectName(QStringLiteral("kp-uyari"));
            u->setToolTip(kpEksikMetni(t.eksik));
            ic << u;
        }
        // The handler needs its own copy: k refers into the board, and a new load throws that away
        // while the chip may still be there.
        const QString kod = k.kod;
        auto *c = new Cip(
            QStringLiteral("kp-cip-") + kod, ic, s,
            [ben, kod] {
                if (ben)
                    ben->d_->_cip(kod);
            },
            w);
        c->setToolTip(k.ad + QStringLiteral(" — bu ayki ") +
                      (p.gizli ? QStringLiteral("ciro") : QStringLiteral("net kâr")));
        d->addWidget(c);
    }
    return w;
}

// Builds the boxes right of the month controls: up to two comparisons, then the daily average. All
// of them read the same computed table, so their numbers agree with the rows below.
QWidget *KarPanosuEkrani::sagGrup(const KpTablo &t, QWidget *ust) const {
    auto *w = new QWidget(ust);
    auto *h = dpxYatayDuzen(w, 8);
    const auto artis = [&](const KpArtis &a) {
        // Changes within 0.05 either way count as level: 0.04 is grey, 0.06 green and -0.06 red.
        // The same limits pick background, border and text colour and have to change together.
        const QColor zemin(a.yuzde > 0.05 ? P::yesil50 : a.yuzde < -0.05 ? P::kirmizi50 : P::gri50);
        const QColor kenar(a.yuzde > 0.05 ? P::yesil200 : a.yuzde < -0.05 ? P::kirmizi200 : P::gri200);
        const QRgb renk = a.yuzde > 0.05 ? P::yesil700 : a.yuzde < -0.05 ? P::kirmizi700 : P::gri600;
        auto *k = kutuCercevesi(QStringLiteral("kp-artis-") + a.etiket, zemin, kenar, w);
        k->setObjectName(QStringLiteral("kp-artis-") + a.etiket);
        // Replaces the sheet kutuCercevesi has set. The name here contains the label, and a quoted
        // attribute selector accepts spaces and similar characters that a "#" id does not.
        k->setStyleSheet(
            QStringLiteral(
                "QWidget[objectName=\"%1\"]{background:%2;border:1px solid %3;border-radius:10px;}")
                .arg(k->objectName(), zemin.name(), kenar.name()));
        auto *kh = new QHBoxLayout(k);
        kh->setContentsMargins(10, 6, 12, 6);
        kh->addWidget(new Ok(a.aci, QColor::fromRgba(renk), k));
        auto *kv = new QVBoxLayout;
        kv->setSpacing(0);
        kv->addWidget(yazi(a.yazi(), 14, QFont::Bold, renk, k));
        kv->addWidget(yazi(a.etiket, 10, QFont::Normal, P::gri500, k));
        kh->addLayout(kv);
        k->setToolTip(QStringLiteral("Günlük ortalama: ") + crSayi(a.oncekiOrtalama) +
                      QStringLiteral(" ₺ → ") + crSayi(t.ortalama) + QStringLiteral(" ₺"));
        h->addWidget(k);
    };
    // A comparison that could not be made is absent and leaves no box; the average box below is
    // always added.
    if (t.oncekiAy)
        artis(*t.oncekiAy);
    if (t.onceki3Ay)
        artis(*t.onceki3Ay);
    // The average is judged by the thresholds on its own, apart from the day rows. Colours it
    // leaves unset fall back to grey, and dolu switches icon and texts to white for a filled
    // background.
    const KpOrtalamaGorunumu o = KpEsikler(d_->ayar()).ortalama(t.ortalama);
    const QColor zemin = o.zemin.value_or(QColor::fromRgba(P::gri50)),
                 kenar = o.kenar.value_or(QColor::fromRgba(P::gri200));
    auto *k = kutuCercevesi(QStringLiteral("kp-ort"), zemin, kenar, w);
    auto *kh = new QHBoxLayout(k);
    kh->setContentsMargins(12, 6, 14, 6);
    kh->addWidget(new IkonEtiketi(Ikon{0xf201}, 15, o.dolu ? QColor::fromRgba(P::beyaz) : kTuruncu, k));
    auto *kv = new QVBoxLayout;
    kv->setSpacing(0);
    const QRgb yaziRengi = o.dolu ? P::beyaz : P::gri500;
    kv->addWidget(yazi(QStringLiteral("GÜNLÜK ORTALAMA ") + trBuyuk(kpOlcutKucuk(t.alan)), 10, QFont::Bold,
                       yaziRengi, k));
    auto *deger =
        yazi(crSayi(t.ortalama) + QStringLiteral(" ₺"), 18, QFont::Black, o.dolu ? P::beyaz : P::gri900, k);
    deger->setObjectName(QStringLiteral("kp-ort-deger"));
    kv->addWidget(deger);
    kh->addLayout(kv);
    k->setToolTip(QStringLiteral("Ay toplamı ÷ listelenen gün sayısı (siparişsiz günler dahil)"));
    h->addWidget(k);
    return w;
}

// Brings everything shown in line with the controller and may run in any state: loading, failed or
// loaded. The table is computed once here and handed on, because each call of tablo() works it out
// anew.
void KarPanosuEkrani::ciz() {
    const std::optional<KpPano> &pano = d_->pano();
    const std::optional<KpTablo> tablo = d_->tablo();
    const bool gizli = pano && pano->gizli;
    // Empties a holder and puts in the new widget, or leaves it empty for null. The old widget
    // goes by deleteLater because the redraw may stem from its own click handler. takeAt hands
    // over the layout item, which must be deleted separately.
    const auto degistir = [](QWidget *yer, QWidget *yeni) {
        QLayout *l = yer->layout();
        while (QLayoutItem *o = l->takeAt(0)) {
            if (o->widget())
                o->widget()->deleteLater();
            delete o;
        }
        if (yeni)
            l->addWidget(yeni);
    };
    // Period rows outlive a month change, so these cards stay visible while the board below is
    // loading or has failed.
    degistir(donemYeri_, d_->donemler() ? donemKartlari(donemYeri_) : nullptr);
    donemYeri_->setVisible(bool(d_->donemler()));
    kilit_->setVisible(gizli);
    aySecici_->setEtiket(kpAyEtiketi(d_->ay()));
    // The month texts compare in date order. In the newest month the button loses its action and
    // is also disabled.
    const bool sonAy = !(d_->ay() < d_->enSon());
    if (sonAy)
        sonraki_->setEylem({});
    else
        sonraki_->setEylem([this] { d_->_ayDegis(kpAyKaydir(d_->ay(), 1, d_->enSon())); });
    sonraki_->setEnabled(!sonAy);
    // Without a listed day there is no average to show, so the group is left out.
    degistir(sagYeri_, tablo && tablo->gunSayisi >= 1 ? sagGrup(*tablo, sagYeri_) : nullptr);
    // A hidden board fixes the picker to turnover and locks it; otherwise it shows the measure
    // from the rule.
    olcut_->setDeger(gizli ? QStringLiteral("ciro") : d_->ayar().alan);
    olcut_->setEnabled(!gizli);
    isaretle_->setDeger(d_->ayar().acik);
    yalniz_->setDeger(d_->ayar().yalniz);
    const QString sayac = tablo ? tablo->sayac() : QString();
    sayac_->setText(sayac);
    sayac_->setVisible(!sayac.isEmpty());
    degistir(ciplerYeri_, pano ? cipler(ciplerYeri_) : nullptr);
    ciplerYeri_->setVisible(bool(pano));
    QWidget *tabloW;
    if (tablo) {
        QPointer<KarPanosuEkrani> ben(this);
        auto *t = new KpTabloGorunumu(*pano, *tablo, d_->acikGunler(), [ben](const QString &g) {
            if (ben)
                ben->d_->gunAcKapa(g);
        });
        auto *yatay = dpxKaydirmaAlani();
        yatay->setObjectName(QStringLiteral("kp-tablo-kaydirma"));
        yatay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        yatay->setWidget(t);
        // Vertical scrolling is off in this area, so it has to be as tall as the whole table; the
        // extra 14 px leave room for the horizontal bar. The page's own scroll area does the
        // vertical scrolling.
        yatay->setFixedHeight(t->height() + 14);
        tabloW = new QWidget;
        auto *tl = dpxDikeyDuzen(tabloW);
        tl->addWidget(yatay);
        if (gizli) {
            auto *k = new QWidget(tabloW);
            auto *kh = new QHBoxLayout(k);
            kh->setContentsMargins(4, 2, 4, 2);
            kh->addWidget(new IkonEtiketi(Ikon{0xf023}, 11, QColor::fromRgba(P::gri500), k));
            kh->addWidget(
                yazi(QStringLiteral("Kâr bilgisi için yetki gerekli"), 12, QFont::Normal, P::gri500, k), 1);
            tl->addWidget(k);
        }
    } else {
        QPointer<KarPanosuEkrani> ben(this);
        // No table means no board: hata() is null while loading and set after a failure, and the
        // card receives it either way. The handler starts the same month again.
        tabloW = pzmDurumKarti(
            d_->hata(),
            [ben] {
                if (ben)
                    ben->d_->_yukle();
            },
            QStringLiteral("/eticaret/kar-panosu"));
        tabloW->setObjectName(QStringLiteral("kp-durum-karti"));
    }
    degistir(tabloYeri_, tabloW);
    QString lejant =
        QStringLiteral("ⓘ Tutarlar ₺. İptal ve iadeler ciroya katılmaz. Her kanalın hesabı kendi Ana Sayfa "
                       "Bugün / Dün kutusuyla aynıdır. Kanal kırılımı için gün satırına tıklayın.");
    // The note on profit and missing costs is added only when a loaded board shows profit.
    if (pano && !gizli)
        lejant += QStringLiteral(
            " Site siparişlerinin kârı sipariş detayındaki Finans Özeti ile aynıdır; ⚠ işaretli "
            "satırlarda ürün maliyeti eksik siparişler maliyetsiz sayılır, kâr olduğundan yüksek "
            "görünür.");
    lejant_->setText(lejant);
}

} // namespace tarvix
