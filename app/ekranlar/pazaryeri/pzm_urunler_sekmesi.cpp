/*
 * Lists a channel's products page by page and lets the user edit price and stock, switch a listing
 * on or off and start a sync. The controller holds the page, the typed drafts and the running
 * sends; its signal leads to ciz, which rebuilds the table only when the shown page differs and
 * otherwise refreshes the existing row widgets. Handlers keep a product id rather than a row and
 * look it up in gosterilen_, the copy of the page on screen. The actions are coroutines that ask,
 * await the controller and then show its message, checking first that the tab still exists.
 */
#include "app/ekranlar/pazaryeri/pzm_urunler_sekmesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_renkler.h"
#include "app/ekranlar/pazaryeri/pzm_urun_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_urun_pencereleri.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Shared by the sync button and the row switches, so a missing permission reads the same in both
// places.
const QString kYetkiYok = QStringLiteral("Pazaryeri düzenleme yetkiniz yok.");

// The table with widgets in some cells: they follow a sideways scroll too.
class PzmUrunTablosu : public DpxTablo {
public:
    using DpxTablo::DpxTablo;

protected:
    // Called by Qt for scrolling in both directions; the widgets are placed again after the base
    // class has moved the viewport.
    void scrollContentsBy(int dx, int dy) override {
        DpxTablo::scrollContentsBy(dx, dy);
        updateEditorGeometries();
    }
    // The cell painter places no widgets: each one takes its cell's rectangle. The actions'
    // column stays at the right edge over the rows that scroll sideways: a cell's widget that
    // passes under it (the price field in a narrow window) is cut at its left edge, as the
    // painted cells are, rather than drawn over it or half under its buttons.
    void updateEditorGeometries() override {
        // Runs over all cells, as Qt may call this before a model is set and a cell without a
        // widget is simply skipped. The base version is not called, so the geometry, visibility
        // and mask of cell widgets are decided here alone.
        const QAbstractItemModel *m = model();
        if (!m)
            return;
        const QRect gorunen = viewport()->rect();
        const int sabit = sagdaKalanSutun();
        const QRectF sabitAlan = sagdaKalanAlan();
        // The limit is the x where the pinned column begins, rounded down. With no pinned column
        // or no sideways scroll it is the viewport's width, as QRect::right() is one less than
        // left plus width.
        const int sinir = sabit >= 0 && yanaKayar() ? int(std::floor(sabitAlan.left())) : gorunen.right() + 1;
        for (int r = 0; r < m->rowCount(); ++r)
            for (int s = 0; s < m->columnCount(); ++s) {
                const QModelIndex i = m->index(r, s);
                QWidget *w = indexWidget(i);
                if (!w)
                    continue;
                const QRect alan = visualRect(i);
                w->setGeometry(alan);
                // acik is the width left uncovered. With the limit at 622, a cell at x 560 and 112
                // wide has 62 px open and is cut there; one at x 630 gets -8 and is hidden. The
                // pinned column's own widgets always count as fully open.
                const int acik = s == sabit ? alan.width() : std::min(alan.width(), sinir - alan.left());
                w->setVisible(alan.isValid() && alan.intersects(gorunen) && acik > 0);
                // Masks change only when they have to, since this runs on each scroll step for
                // each cell widget. A widget that is open again must lose its old mask, or it
                // would stay cut.
                if (acik >= alan.width()) {
                    if (!w->mask().isEmpty())
                        w->clearMask();
                } else if (acik > 0) {
                    // A mask is in the widget's own coordinates, so it starts at 0, 0 wherever the
                    // cell lies.
                    const QRegion kalan(0, 0, acik, alan.height());
                    if (w->mask() != kalan)
                        w->setMask(kalan);
                }
            }
    }
    // A new width moves the flexible columns and the limit of the pinned one, so the widgets are
    // placed again.
    void resizeEvent(QResizeEvent *olay) override {
        DpxTablo::resizeEvent(olay);
        updateEditorGeometries();
    }
};

// A slot of 2 px that shows a running bar while a newer page loads; it keeps its room either way.
class PzmInceIlerleme : public QWidget {
public:
    // The bar moves 8 px every 30 ms. For a width of 480 the cycle is 600 px, which makes 75 steps
    // or 2.25 seconds from one edge to the other.
    explicit PzmInceIlerleme(QWidget *ust) : QWidget(ust) {
        setFixedHeight(2);
        zaman_.setInterval(30);
        connect(&zaman_, &QTimer::timeout, this, [this] {
            adim_ = (adim_ + 8) % std::max(1, width() + 120);
            update();
        });
    }
    // The timer itself is the running flag. An unchanged state returns early, so the repeated
    // calls from ciz do not restart the interval; the update after a stop wipes the last drawn
    // bar.
    void calisiyor(bool v) {
        if (v == zaman_.isActive())
            return;
        v ? zaman_.start() : zaman_.stop();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        if (!zaman_.isActive())
            return;
        QPainter r(this);
        r.fillRect(rect(), pzmRenk(P::mavi100));
        // The 120 px bar starts just outside the left edge at step 0 and leaves on the right as
        // the step nears width plus 120, so it glides in and out instead of jumping.
        r.fillRect(QRect(adim_ - 120, 0, 120, 2), pzmRenk(P::mavi600));
    }

private:
    QTimer zaman_;
    int adim_ = 0;
};

// A widget in a table cell, centred in its height.
QWidget *hucreKabi(QWidget *icerik, Qt::Alignment yatay, QWidget *ek = nullptr) {
    // Created without a parent; setIndexWidget gives it to the table. The stretch goes before the
    // content for right alignment and after it otherwise, and ek follows icerik in both cases.
    auto *kap = new QWidget;
    auto *d = dpxYatayDuzen(kap, 6, {4, 0, 4, 0});
    if (yatay & Qt::AlignRight)
        d->addStretch(1);
    d->addWidget(icerik, 0, Qt::AlignVCenter);
    if (ek)
        d->addWidget(ek, 0, Qt::AlignVCenter);
    if (!(yatay & Qt::AlignRight))
        d->addStretch(1);
    return kap;
}

// The actions' column as wide as its longest pair of buttons ("Durumu sorgula" and "Depo"), so a
// row whose send is open shows its label whole.
int eylemSutunuGenisligi() {
    // Measured once, on the first call, with real buttons, so it has to run after the application
    // object exists. The result is kept for later tables.
    static const int genislik = [] {
        DpxDugme sorgula(
            {.etiket = QStringLiteral("Durumu sorgula"), .birincil = true, .ic = {10, 5, 10, 5}});
        DpxDugme depo({.etiket = QStringLiteral("Depo"), .simge = Ikon{0xf494}, .ic = {10, 5, 10, 5}});
        // The pair with its spacing, the cell's 4 px at both ends and the row's ends.
        return std::max(170, sorgula.sizeHint().width() + 6 + depo.sizeHint().width() + 8 +
                                 2 * DpxTablo::kSatirUcu);
    }();
    return genislik;
}

// A part that paints nothing but takes up room, so the row is laid out high enough for the widget
// placed over it later.
DpxParca yer(qreal genislik, qreal yukseklik) {
    return DpxParca::ozel(QSizeF(genislik, yukseklik), [](QPainter &, const QRectF &) {});
}

QString tire(const QString &s) {
    return s.isEmpty() ? QStringLiteral("—") : s;
}

} // namespace

// Builds the fixed frame once; what depends on data is left to ciz, called at the end and on each
// controller signal. kanal is moved into the controller, hence the reference k taken from it
// afterwards.
PzmUrunlerSekmesi::PzmUrunlerSekmesi(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(new PzmUrunlerDenetleyici(oturum, std::move(kanal), izinler, this)) {
    setObjectName(QStringLiteral("pzm-urunler"));
    auto *kok = dpxDikeyDuzen(this, 10, {0, 12, 0, 0});
    const PzmKanal &k = d_->kanal();
    // The permission is read once here, so this band stays or is absent for the life of the tab.
    if (!izinler.pazaryeriDuzenle)
        kok->addWidget(
            new PzmBant(QStringLiteral("Stok, fiyat ve satış durumunu değiştirme yetkiniz yok (Pazaryeri "
                                       "Düzenleme). Liste salt okunur."),
                        PzmBantTuru::notr, nullptr, {}, Ikon{0xf023}, this));

    auto *arac = new QHBoxLayout;
    arac->setSpacing(10);
    // Typing goes to aramaYaz, while Enter hands the field's current text to aramaUygula, so the
    // user need not rely on the typing path alone.
    arama_ = new DpxGirdi({.ipucu = QStringLiteral("Ürün adı, barkod ya da stok kodu"),
                           .onEk = new IkonEtiketi(Ikon{0xf002}, 12, pzmRenk(P::gri400)),
                           .degisti = [this](const QString &m) { d_->aramaYaz(m); },
                           .enter =
                               [this] {
                                   d_->aramaUygula(arama_->metin());
                               }},
                          this);
    arama_->setObjectName(QStringLiteral("pzm-urun-arama"));
    arama_->setFixedWidth(300);
    arac->addWidget(arama_);
    toplam_ = dpxDuzEtiket(QString(), this);
    pzmYaziStili(toplam_,
                 QStringLiteral("color:%1;font-size:12px;font-weight:600;").arg(Tema::stilRengi(P::gri500)));
    arac->addWidget(toplam_);
    arac->addStretch(1);
    // Gets neither action nor enabled state here; ciz sets both from the permission and the
    // running sync.
    senkron_ = new DpxDugme(
        {.etiket = QStringLiteral("Senkronize Et"), .simge = Ikon{0xf021}, .birincil = true}, this);
    senkron_->setObjectName(QStringLiteral("pzm-urun-senkron"));
    arac->addWidget(senkron_);
    const QString web = k.webYolu(QStringLiteral("urunler"));
    // With no web page to open the button receives an empty function, together with the text that
    // explains why.
    DpxDugme *webDugme = pzmDugme(QStringLiteral("Web panelinde aç"), Ikon{0xf35d},
                                  pzmWebAcilabilir(web) ? std::function<void()>([web] { pzmWebAc(web); })
                                                        : std::function<void()>(),
                                  QStringLiteral("Bu pazaryerinin web sayfası yok."), {}, this);
    arac->addWidget(webDugme);
    kok->addLayout(arac);

    bantYeri_ = new QVBoxLayout;
    bantYeri_->setContentsMargins(0, 0, 0, 0);
    kok->addLayout(bantYeri_);
    ilerleme_ = new PzmInceIlerleme(this);
    kok->addWidget(ilerleme_);

    yigin_ = new QStackedWidget(this);
    auto *govde = new QWidget;
    auto *gd = dpxDikeyDuzen(govde, 0);
    // Starts without columns, because they depend on the channel and are set with the first page
    // in tabloyuKur.
    tablo_ = new PzmUrunTablosu({}, kTabloEnAz, govde);
    tablo_->setObjectName(QStringLiteral("pzm-urun-tablosu"));
    gd->addWidget(tablo_);
    // Shares the card with the table; tabloyuKur shows one or the other depending on whether the
    // page has rows.
    bos_ = new QLabel(QStringLiteral("Ürün bulunamadı. \"Senkronize Et\" ile pazaryerinden çekebilirsiniz."),
                      govde);
    bos_->setTextFormat(Qt::PlainText);
    bos_->setAlignment(Qt::AlignCenter);
    bos_->setMinimumHeight(120);
    pzmYaziStili(bos_, QStringLiteral("color:%1;font-size:13px;").arg(Tema::stilRengi(P::gri500)));
    gd->addWidget(bos_);
    sayfalama_ = new DpxSayfalama(DpxSayfalama::Ayar{.etiketli = true}, govde);
    sayfalama_->setObjectName(QStringLiteral("pzm-urun-sayfalama"));
    gd->addWidget(sayfalama_);
    // The page scrolls as a whole: the table is as tall as its rows, with the pager under them.
    auto *kaydirma = dpxKaydirmaAlani();
    auto *kart = new DpxKart(nullptr, govde);
    kaydirma->setWidget(kart);
    // The stack's page is the scroll area, not the card inside it, so switching pages swaps the
    // scrollable view as a whole.
    tabloKarti_ = kaydirma;
    yigin_->addWidget(tabloKarti_);
    kok->addWidget(yigin_, 1);

    connect(d_, &PzmUrunlerDenetleyici::guncellendi, this, &PzmUrunlerSekmesi::ciz);
    ciz();
}

PzmUrunlerSekmesi::~PzmUrunlerSekmesi() = default;

// Looks only in the page on screen and returns a copy, which a coroutine can hold while that page
// is replaced. A missing page or an unknown id gives nullopt, and the callers then do nothing.
std::optional<PzmUrun> PzmUrunlerSekmesi::urun(qint64 id) const {
    if (gosterilen_)
        for (const PzmUrun &u : gosterilen_->urunler)
            if (u.id == id)
                return u;
    return std::nullopt;
}

// May run any number of times: fixed widgets are updated in place, while the band, the state card
// and the table are remade only when their content differs.
void PzmUrunlerSekmesi::ciz() {
    const PzmUrunlerDenetleyici &d = *d_;
    const bool duzenle = d.izinler().pazaryeriDuzenle;
    senkron_->setMesgul(d.senkronda());
    senkron_->setEnabled(duzenle && !d.senkronda());
    // Without the permission the action is emptied as well as the button disabled, so neither
    // depends on the other.
    senkron_->setEylem(duzenle ? std::function<void()>([this] { senkron(); }) : std::function<void()>());
    senkron_->setToolTip(duzenle ? QString() : kYetkiYok);

    // The stale band over a kept page; made anew only when its text changes.
    const QString bant = d.eskiVeriBasligi();
    if (bant != eskiBantAnahtari_) {
        eskiBantAnahtari_ = bant;
        delete eskiBant_;
        eskiBant_ = nullptr;
        if (!bant.isEmpty()) {
            eskiBant_ = pzmEskiVeriBandi(
                d.sayilanHata(), [this] { d_->tekrarDene(); }, bant,
                QStringLiteral("Önceki sonuçlar gösteriliyor."), this);
            bantYeri_->addWidget(eskiBant_);
        }
    }
    // Runs only when a page is already shown; the first load is told by the state card instead.
    // ilerleme_ is only ever created as PzmInceIlerleme, in the constructor, so the cast holds.
    static_cast<PzmInceIlerleme *>(ilerleme_)->calisiyor(d.sonSayfa() && d.yukleniyor());

    if (!d.sonSayfa()) {
        toplam_->clear();
        const std::exception_ptr h = d.sayilanHata();
        // The error's text, or a fixed word while loading, serves as the key: the same state
        // signalled twice keeps its card, and a different error replaces it.
        const QString anahtar = h ? pzmHataMetni(h) : QStringLiteral("yukleniyor");
        if (anahtar != kartAnahtari_ || !durumKarti_) {
            kartAnahtari_ = anahtar;
            if (durumKarti_) {
                yigin_->removeWidget(durumKarti_);
                durumKarti_->deleteLater();
            }
            durumKarti_ = pzmDurumKarti(
                h, [this] { d_->tekrarDene(); }, d.kanal().webYolu(QStringLiteral("urunler")));
            yigin_->addWidget(durumKarti_);
        }
        yigin_->setCurrentWidget(durumKarti_);
        // Forgetting the shown page makes the next one rebuild the table, and until then urun
        // finds nothing for a handler that still fires.
        gosterilen_.reset();
        return;
    }
    yigin_->setCurrentWidget(tabloKarti_);
    const PzmUrunSayfasi &s = *d.sonSayfa();
    toplam_->setText(QStringLiteral("Toplam %1 ürün").arg(s.toplam));
    // A rebuild destroys the fields being edited, so it happens only if the page or one of these
    // values differs. The sizes are compared first because std::equal takes no end for its second
    // range and would read past a shorter list.
    if (!gosterilen_ || gosterilen_->urunler.size() != s.urunler.size() || gosterilen_->sayfa != s.sayfa ||
        !std::equal(s.urunler.begin(), s.urunler.end(), gosterilen_->urunler.begin(),
                    [](const PzmUrun &a, const PzmUrun &b) {
                        return a.id == b.id && a.baslik == b.baslik && a.stok == b.stok &&
                               a.satisFiyat == b.satisFiyat && a.aktif == b.aktif &&
                               a.depoStok == b.depoStok && a.durumEtiket == b.durumEtiket &&
                               a.mappingId == b.mappingId && a.buyboxFiyat == b.buyboxFiyat;
                    }))
        tabloyuKur(s);
    // Needed after a rebuild too: satirWidgetlari creates the price and stock fields empty, and
    // their text comes from the controller's drafts here.
    satirlariGuncelle();
    const qint64 toplam = s.toplam;
    DpxSayfalama::Ayar a =
        DpxSayfalama::Ayar::hesapla(int(std::max<qint64>(1, s.sayfa)), toplam,
                                    PzmUrunlerDenetleyici::kSayfaBoyu, [this](int n) { d_->sayfaSec(n); });
    a.sayfaSayisi = d.sayfaSayisi();
    a.etiketli = true;
    a.mesgul = d.yukleniyor();
    a.sayim = QStringLiteral("%1 kayıt · sayfa %2 / %3").arg(toplam).arg(a.sayfa).arg(a.sayfaSayisi);
    sayfalama_->ayarla(std::move(a));
}

// Replaces columns, rows and row widgets. The order matters: note the focus, fill the model, then
// create widgets, since setting rows discards the old widgets and new ones need existing indexes.
void PzmUrunlerSekmesi::tabloyuKur(const PzmUrunSayfasi &sayfa) {
    // Keeps the caret in the field the user was typing in while the page comes again.
    qint64 odakSatir = 0;
    bool odakFiyat = false;
    // An id of 0 means that no field had the focus; odakFiyat tells the price field from the stock
    // field.
    for (auto it = satirlar_.cbegin(); it != satirlar_.cend(); ++it) {
        if (it->fiyat && it->fiyat->alan()->hasFocus())
            odakSatir = it.key(), odakFiyat = true;
        if (it->stok && it->stok->alan()->hasFocus())
            odakSatir = it.key();
    }
    // A copy, so that ciz can compare the next answer with what is on screen and handlers can find
    // their product.
    gosterilen_ = sayfa;
    const bool trendyol = d_->kanal().kod == u"trendyol";
    // The columns count from 0: image, product, barcode, stock code, price at 4, then channel
    // stock, depot stock, status and actions at 5 to 8. On trendyol the buybox column takes 5 and
    // moves the last four up by one.
    QList<DpxSutun> sutunlar{DpxSutun::sabit({}, 52), DpxSutun::esnek(QStringLiteral("Ürün"), 3),
                             DpxSutun::sabit(QStringLiteral("Barkod"), 130),
                             DpxSutun::sabit(QStringLiteral("Stok kodu"), 110),
                             DpxSutun::sabit(QStringLiteral("Fiyat"), 112, true)};
    if (trendyol)
        sutunlar << DpxSutun::sabit(QStringLiteral("Buybox"), 90, true);
    sutunlar << DpxSutun::sabit(QStringLiteral("Kanal stok"), 88, true)
             << DpxSutun::sabit(QStringLiteral("Depo stok"), 80, true)
             << DpxSutun::sabit(QStringLiteral("Durum"), 130) << DpxSutun::sabit({}, eylemSutunuGenisligi());
    tablo_->sutunlariAyarla(sutunlar);
    QList<DpxSatir> satirlar;
    for (const PzmUrun &u : sayfa.urunler) {
        const bool duzen = d_->duzenlenebilir(u);
        // An absent mapping counts as 0, so only ids from 1 upwards are shown as matched with the
        // depot.
        const bool eslesmis = u.mappingId.value_or(0) >= 1;
        DpxSatir r;
        // Column 0 only reserves room; its 34 px match the image that satirWidgetlari puts there.
        r << DpxHucre::parca(yer(34, 34));
        DpxPill::Veri pill =
            eslesmis
                ? DpxPill::Veri{QStringLiteral("Depoyla eşli"), pzmRenk(P::yesil50), pzmRenk(P::yesil700)}
                : DpxPill::Veri{QStringLiteral("Eşleşmemiş"), pzmRenk(P::amber50), pzmRenk(P::amber700)};
        r << DpxHucre::satirlar({{DpxParca::metin(u.baslik, {.agirlik = QFont::DemiBold, .enFazlaSatir = 2})},
                                 {DpxParca::pill(pill)}});
        r << DpxHucre::metin(tire(u.barkod), {.mono = !u.barkod.isEmpty()});
        r << DpxHucre(tire(u.stokKodu));
        // An editable row leaves a gap for the input field, any other row shows the formatted
        // price as plain text. The stock cell below follows the same rule.
        r << (duzen ? DpxHucre::parca(yer(100, 32)) : DpxHucre(pzmTutar(u.satisFiyat)));
        if (trendyol)
            r << DpxHucre(pzmTutar(u.buyboxFiyat));
        r << (duzen ? DpxHucre::parca(yer(80, 32))
                    : DpxHucre(u.stok ? QString::number(*u.stok) : QStringLiteral("—")));
        // Compared after rounding to whole units: a depot stock of 12.4 matches a channel stock of
        // 12, while 12.6 becomes 13 and turns amber. If either value is unknown nothing is marked.
        const bool farkli = u.depoStok && u.stok && std::llround(*u.depoStok) != *u.stok;
        r << DpxHucre::metin(u.depoStok ? QLocale(QLocale::Turkish).toString(*u.depoStok, 'f', 0)
                                        : QStringLiteral("—"),
                             {.agirlik = QFont::Bold, .renk = farkli ? pzmRenk(P::amber600) : QColor()});
        r << DpxHucre::parca(yer(120, 24));
        r << DpxHucre::parca(yer(160, 30));
        satirlar << r;
    }
    tablo_->satirlariAyarla(std::move(satirlar));
    // The old entries point to widgets of the previous rows, so the map is emptied before it is
    // filled again by id.
    satirlar_.clear();
    for (int i = 0; i < sayfa.urunler.size(); ++i)
        satirWidgetlari(i, sayfa.urunler.at(i));
    tablo_->setVisible(!sayfa.urunler.isEmpty());
    // The rows' heights are known once the table lays them out; the widgets follow then.
    QTimer::singleShot(0, tablo_, [t = QPointer<DpxTablo>(tablo_)] {
        if (t)
            t->doItemsLayout();
    });
    bos_->setVisible(sayfa.urunler.isEmpty());
    if (odakSatir) {
        // If the product is not on the new page, value() returns an empty Satir; if it is no
        // longer editable its fields are empty. In both cases the focus is not restored.
        const Satir s = satirlar_.value(odakSatir);
        if (PzmHucreGirdi *g = odakFiyat ? s.fiyat.data() : s.stok.data())
            g->alan()->setFocus();
    }
}

// Creates one row's widgets and files them under the product id. Text, locks and button state are
// left to satirlariGuncelle, which runs after each build.
void PzmUrunlerSekmesi::satirWidgetlari(int satir, const PzmUrun &u) {
    DpxTabloModeli *m = tablo_->tabloModeli();
    // The shift caused by the buybox column; it applies to every index after the price column and
    // must agree with the column list in tabloyuKur.
    const int kayma = d_->kanal().kod == u"trendyol" ? 1 : 0;
    const qint64 id = u.id;
    Satir s;
    tablo_->setIndexWidget(m->index(satir, 0),
                           hucreKabi(new PzmGorsel(oturum_, u.gorselUrl, 34, 7), Qt::AlignLeft));
    if (d_->duzenlenebilir(u)) {
        s.fiyat = new PzmHucreGirdi(PzmHucreGirdi::Tur::fiyat);
        s.fiyat->setObjectName(QStringLiteral("pzm-fiyat-%1").arg(id));
        s.fiyat->setFixedWidth(100);
        s.stok = new PzmHucreGirdi(PzmHucreGirdi::Tur::stok);
        s.stok->setObjectName(QStringLiteral("pzm-stok-%1").arg(id));
        s.stok->setFixedWidth(76);
        // The typed text goes into the controller's draft rather than staying in the widget, which
        // is why it survives a rebuild of the table. Then only this row is refreshed, so the send
        // button follows each keystroke.
        const auto yazildi = [this, id](bool fiyat, const QString &metin) {
            if (const std::optional<PzmUrun> u = urun(id)) {
                (fiyat ? d_->fiyatAlani(*u) : d_->stokAlani(*u)).metin = metin;
                satirlariGuncelle(id);
            }
        };
        s.fiyat->setDegisti([yazildi](const QString &t) { yazildi(true, t); });
        s.stok->setDegisti([yazildi](const QString &t) { yazildi(false, t); });
        // Enter in either field takes the same path as the row's button, including its busy check
        // and the status check for an open send.
        s.fiyat->setEnter([this, id] { gonder(id); });
        s.stok->setEnter([this, id] { gonder(id); });
        tablo_->setIndexWidget(m->index(satir, 4), hucreKabi(s.fiyat, Qt::AlignRight));
        tablo_->setIndexWidget(m->index(satir, 5 + kayma), hucreKabi(s.stok, Qt::AlignRight));
    }
    s.anahtar = new DpxAnahtar(u.aktif);
    s.anahtar->setObjectName(QStringLiteral("pzm-durum-%1").arg(id));
    const bool aktif = u.aktif;
    auto *pill =
        new PzmPill(!u.durumEtiket.isEmpty() ? u.durumEtiket
                    : aktif                  ? QStringLiteral("Satışta")
                                             : QStringLiteral("Pasif"),
                    pzmRenk(aktif ? P::yesil50 : P::gri100), pzmRenk(aktif ? P::yesil700 : P::gri500));
    tablo_->setIndexWidget(m->index(satir, 7 + kayma), hucreKabi(s.anahtar, Qt::AlignLeft, pill));

    auto *dugmeler = new QWidget;
    auto *dd = dpxYatayDuzen(dugmeler, 6);
    // Rows that cannot be edited get no send button, and the depot button then carries the longer
    // label.
    if (d_->duzenlenebilir(u)) {
        s.gonder = new DpxDugme({.etiket = QStringLiteral("Gönder"), .birincil = true, .ic = {10, 5, 10, 5}});
        s.gonder->setObjectName(QStringLiteral("pzm-gonder-%1").arg(id));
        dd->addWidget(s.gonder);
    }
    const bool aranir = !u.barkod.isEmpty() || !u.stokKodu.isEmpty();
    s.depo =
        new DpxDugme({.etiket = d_->duzenlenebilir(u) ? QStringLiteral("Depo") : QStringLiteral("Depoda aç"),
                      .simge = Ikon{0xf494},
                      .ic = {10, 5, 10, 5}});
    s.depo->setEnabled(aranir);
    s.depo->setToolTip(aranir ? QString() : QStringLiteral("Barkodu olmayan ürün Depo'da aranamaz."));
    // Looks the product up again at the click instead of keeping a copy from the time the row was
    // built.
    s.depo->setEylem([this, id] {
        if (const std::optional<PzmUrun> u = urun(id))
            depoyaGit(*u);
    });
    dd->addWidget(s.depo);
    dd->addStretch(1);
    tablo_->setIndexWidget(m->index(satir, 8 + kayma), hucreKabi(dugmeler, Qt::AlignLeft));
    // Filed only now, when all pointers are set; fields missing from a read-only row stay empty
    // and are tested before use.
    satirlar_.insert(id, s);
}

// Brings the existing widgets in line with the controller without rebuilding anything. yalniz
// limits the work to one product id; 0 stands for all rows.
void PzmUrunlerSekmesi::satirlariGuncelle(qint64 yalniz) {
    if (!gosterilen_)
        return;
    const bool duzenle = d_->izinler().pazaryeriDuzenle;
    for (const PzmUrun &u : std::as_const(gosterilen_->urunler)) {
        if (yalniz && u.id != yalniz)
            continue;
        const Satir s = satirlar_.value(u.id);
        // Busy state and open sends are tracked by mapping id, not by listing id, so two rows with
        // the same mapping lock together.
        const qint64 m = u.mappingId.value_or(0);
        const bool mesgul = d_->satirMesgul(m);
        const bool duzen = d_->duzenlenebilir(u);
        if (s.fiyat) {
            // The text shown is the draft, which may differ from the listing's value; degisti() is
            // what marks the field as edited.
            const PzmUrunAlani &f = d_->fiyatAlani(u);
            s.fiyat->ayarla(f.metin, f.degisti(), mesgul);
        }
        if (s.stok) {
            const PzmUrunAlani &st = d_->stokAlani(u);
            s.stok->ayarla(st.metin, st.degisti(), mesgul);
        }
        if (s.anahtar) {
            // Set from the listing rather than from the last click, so a toggle that did not go
            // through is undone by the next refresh.
            s.anahtar->setDeger(u.aktif);
            s.anahtar->setKilitli(!duzen || mesgul);
            s.anahtar->setDegisti(duzen
                                      ? std::function<void(bool)>([this, id = u.id](bool v) { durum(id, v); })
                                      : std::function<void(bool)>());
            // Three cases: an editable row names what the switch will do, a permitted but
            // unmatched one says to match it first, and without the permission that is the reason
            // given.
            s.anahtar->setToolTip(
                duzen     ? (u.aktif ? QStringLiteral("Satışa kapat") : QStringLiteral("Satışa aç"))
                : duzenle ? QStringLiteral("Ürün depo kartıyla eşleşmemiş; önce E-Ticaret › Ürün "
                                           "Yönetimi'nde eşleştirin.")
                          : kYetkiYok);
        }
        if (s.gonder) {
            // An open outcome offers only the status check, under the same button.
            const bool acik = d_->acikAkis(m) != nullptr;
            const bool degisti = d_->degisti(u);
            s.gonder->setMesgul(mesgul);
            s.gonder->setEtiket(acik ? QStringLiteral("Durumu sorgula") : QStringLiteral("Gönder"));
            // An open outcome enables the button even with no edits, as the check needs none;
            // otherwise there must be a changed price or stock.
            s.gonder->setEnabled(!mesgul && (acik || degisti));
            s.gonder->setToolTip(acik ? QStringLiteral("Gönderimin sonucu belirsiz; önce durumu sorgulayın.")
                                 : degisti ? QString()
                                           : QStringLiteral("Önce stok ya da fiyatı değiştirin."));
            s.gonder->setEylem([this, id = u.id] { gonder(id); });
        }
    }
}

// The barcode comes first, then the stock code, the same pair that decides in satirWidgetlari
// whether the button is enabled.
void PzmUrunlerSekmesi::depoyaGit(const PzmUrun &u) {
    const QString aranan = !u.barkod.isEmpty() ? u.barkod : u.stokKodu;
    if (aranan.isEmpty())
        return;
    tklBaglantiAc(oturum_,
                  QStringLiteral("/depo/urunler?q=") + QString::fromLatin1(QUrl::toPercentEncoding(aranan)));
}

// Sends a row's edits or, if an earlier send is unresolved, only asks for its status. u is a copy,
// so a page arriving during an await does not change the product being handled.
QCoro::Task<> PzmUrunlerSekmesi::gonder(qint64 id) {
    const std::optional<PzmUrun> u = urun(id);
    if (!u || d_->satirMesgul(u->mappingId.value_or(0)))
        co_return;
    // The tab can be closed during any co_await, so after each one ben is tested before this is
    // used.
    QPointer<PzmUrunlerSekmesi> ben(this);
    // Comes before the preparation of a new send, so nothing is sent again while the result of the
    // last one is unknown. An empty title in the answer means there is nothing to show.
    if (d_->acikAkis(u->mappingId.value_or(0))) {
        const PzmUrunBildirimi b = co_await d_->kontrolEt(*u);
        if (ben && !b.baslik.isEmpty())
            dpxBildirim(this, b.baslik, {.alt = b.alt, .hata = b.hata});
        co_return;
    }
    auto hazir = d_->hazirla(*u);
    // hazirla returns either a message, which ends the action here, or the plan to send.
    if (const auto *ret = std::get_if<PzmUrunBildirimi>(&hazir)) {
        if (!ret->baslik.isEmpty())
            dpxBildirim(this, ret->baslik, {.alt = ret->alt, .hata = ret->hata});
        co_return;
    }
    const PzmGonderimPlani plan = std::get<PzmGonderimPlani>(hazir);
    // The question is passed to the controller as a function, which leaves it to gonder when to
    // ask. ben and the plan are captured by value, since the call comes later.
    std::function<QCoro::Task<bool>()> sor = [ben, plan] {
        return pzmOnay(ben, plan.onayBasligi, QStringLiteral("Gönder"), plan.metin, plan.maddeler);
    };
    const PzmUrunBildirimi b = co_await d_->gonder(plan, std::move(sor));
    if (ben && !b.baslik.isEmpty())
        dpxBildirim(this, b.baslik, {.alt = b.alt, .hata = b.hata});
}

// Switching on asks for an opening stock, switching off for a confirmation. The listing is changed
// only after that answer, although the user has already moved the switch.
QCoro::Task<> PzmUrunlerSekmesi::durum(qint64 id, bool aktif) {
    const std::optional<PzmUrun> u = urun(id);
    if (!u)
        co_return;
    QPointer<PzmUrunlerSekmesi> ben(this);
    std::optional<qint64> stok;
    bool devam = false;
    if (aktif) {
        const QString kanalAdi = d_->kanal().ad;
        const qint64 varsayilan = PzmUrunlerDenetleyici::acilisStogu(*u);
        stok = co_await pzmAcilisStoguSor(this, u->baslik, kanalAdi, varsayilan);
        // An empty result means the stock question was cancelled; a stock of 0 is still a value
        // and goes on.
        devam = stok.has_value();
    } else {
        const QString baslik = QStringLiteral("Ürün satışa kapatılsın mı?");
        const QString etiket = QStringLiteral("Satışa kapat");
        const QStringList maddeler{
            d_->kanal().ad + QStringLiteral(" stoğu 0 gönderilir; ürün vitrinde satışa kapanır."),
            QStringLiteral("Ortak stoka bağlı üründe depo stoğu değişince stok yeniden gönderilir.")};
        devam = co_await pzmOnay(this, baslik, etiket, u->baslik, maddeler, true);
    }
    // Tested before devam, because the branch below already uses the tab's members.
    if (!ben)
        co_return;
    if (!devam) {
        // The switch goes back to what the listing is.
        satirlariGuncelle();
        co_return;
    }
    // stok has a value only when switching on; switching off passes nullopt.
    const PzmUrunBildirimi b = co_await d_->durumDegistir(*u, aktif, stok);
    if (ben && !b.baslik.isEmpty())
        dpxBildirim(this, b.baslik, {.alt = b.alt, .hata = b.hata});
}

// Asks before starting, since the sync reloads the whole listing from the channel. The texts are
// locals of the coroutine, so they live on while the dialog is open.
QCoro::Task<> PzmUrunlerSekmesi::senkron() {
    QPointer<PzmUrunlerSekmesi> ben(this);
    const QString ad = d_->kanal().ad;
    const QString baslik = ad + QStringLiteral(" ürünleri senkronize edilsin mi?");
    const QString etiket = QStringLiteral("Senkronize et");
    const QStringList maddeler{QStringLiteral("Ürün listesi, stok ve fiyatlar ") + ad +
                                   QStringLiteral(" hesabından yeniden çekilir."),
                               QStringLiteral("Büyük katalogda birkaç dakika sürebilir.")};
    const QString metin;
    const bool onay = co_await pzmOnay(this, baslik, etiket, metin, maddeler);
    // A closed tab and a declined question both end here, before the controller is called.
    if (!ben || !onay)
        co_return;
    const PzmUrunBildirimi b = co_await d_->senkronEt();
    if (ben && !b.baslik.isEmpty())
        dpxBildirim(this, b.baslik, {.alt = b.alt, .hata = b.hata});
}

} // namespace tarvix
