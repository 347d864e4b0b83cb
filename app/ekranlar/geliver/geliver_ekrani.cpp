/*
 * Lists the Geliver shipments with warning bands, a summary strip, group chips, search fields and
 * a detail panel. User actions go to denetleyici_, whose degisti signal leads back to yenile, and
 * yenile redraws the parts from the controller's state; the widgets themselves hold little beyond
 * the text being typed. The first read is started by the first show, and visibility is passed on
 * to the controller. The detail appears beside the list when the window is wide and in a dialog
 * when it is narrow, with paneliYenile and satiraTiklandi sharing that decision through genis.
 */
#include "app/ekranlar/geliver/geliver_ekrani.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/geliver/geliver_denetleyici.h"
#include "app/ekranlar/geliver/geliver_detay_paneli.h"
#include "app/ekranlar/geliver/geliver_ortak.h"
#include "app/ekranlar/geliver/geliver_yeni_gonderi_penceresi.h"
#include "app/ekranlar/geliver/gl_okuyucu.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// The order here is a contract with tabloyuYenile, which appends seven cells per row in the same
// sequence. The last column has no title because it holds the row's buttons.
QList<DpxSutun> sutunlar() {
    return {DpxSutun::esnek(buyukHarf(QStringLiteral("Alıcı")), 3),
            DpxSutun::esnek(buyukHarf(QStringLiteral("Sipariş")), 3),
            DpxSutun::esnek(buyukHarf(QStringLiteral("Kargo")), 2),
            DpxSutun::esnek(buyukHarf(QStringLiteral("Takip")), 3),
            DpxSutun::esnek(buyukHarf(QStringLiteral("Durum")), 3),
            DpxSutun::sabit(buyukHarf(QStringLiteral("Tutar")), 96, true),
            DpxSutun::sabit(QString(), 88, true)};
}

// One tile of the summary strip.
QWidget *ozetKarti(Ikon simge, DpxRenk ton, const QString &baslik, const QString &deger, QRgb degerRengi,
                   const QString &ek, const QString &alt, QWidget *baglanti) {
    // Builds the tile from the values given and keeps no link to the controller, so ozetiYenile
    // replaces tiles instead of updating them. The object name limits the border style to the
    // frame itself.
    auto *k = new QFrame;
    k->setObjectName(QStringLiteral("ozetKarti"));
    k->setStyleSheet(
        QStringLiteral("QFrame#ozetKarti { background: %1; border: 1px solid %2; border-radius: 14px; }")
            .arg(Tema::stilRengi(P::beyaz), Tema::stilRengi(Tema::kartKenari)));
    auto *d = dpxYatayDuzen(k, 12, {14, 12, 14, 12});
    auto *ikon = new IkonEtiketi(simge, 16, ton.koyu());
    ikon->setFixedSize(38, 38);
    ikon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 10px;").arg(Tema::stilRengi(ton.acik().rgba())));
    d->addWidget(ikon, 0, Qt::AlignTop);
    auto *s = new QVBoxLayout;
    s->setSpacing(2);
    s->addWidget(glYazi(buyukHarf(baslik), 10.8, QFont::Bold, P::gri500));
    QLabel *v = glYazi(deger, 18, QFont::ExtraBold, degerRengi);
    v->setObjectName(QStringLiteral("deger"));
    s->addWidget(v);
    // ek is the red line for something urgent, such as a debt, and alt the grey explanation. Empty
    // texts add no label, so they leave no gap, and baglanti may be null.
    if (!ek.isEmpty())
        s->addWidget(glYazi(ek, 11.6, QFont::DemiBold, P::kirmizi600));
    if (!alt.isEmpty()) {
        s->addWidget(glSarYazi(alt, 11.2, QFont::Normal, P::gri500));
    }
    if (baglanti)
        s->addWidget(baglanti, 0, Qt::AlignLeft);
    s->addStretch(1);
    d->addLayout(s, 1);
    return k;
}

// A button with no side padding, so its text lines up with the labels above it like a link.
DpxDugme *baglantiDugmesi(const QString &metin, std::function<void()> eylem) {
    auto *b = new DpxDugme({.etiket = metin, .ic = QMargins(0, 2, 0, 2)});
    b->setEylem(std::move(eylem));
    return b;
}

} // namespace

GeliverEkrani::GeliverEkrani(Kapsayici &oturum, GlSorgu sorgu, QWidget *ust)
    : DpxListeEkrani(ust), oturum_(&oturum), denetleyici_(new GeliverDenetleyici(oturum, sorgu, this)) {
    // The controller was created with this screen as parent, which ties its lifetime to the
    // screen. That is why the handlers below can capture it as a plain pointer.
    setObjectName(QStringLiteral("geliverEkrani"));
    // Bands and summary start as empty containers placed above the list card; bantlariYenile and
    // ozetiYenile fill them and hide them when there is nothing to show.
    bantlar_ = new QWidget;
    bantDuzeni_ = dpxDikeyDuzen(bantlar_, 8);
    ustuneEkle(bantlar_);
    ozet_ = new QWidget;
    ozetDuzeni_ = dpxYatayDuzen(ozet_, 12);
    ustuneEkle(ozet_);

    auto *kart = new DpxListeKarti(sutunlar(), 820);
    auto *filtre = new QWidget;
    auto *fd = dpxDikeyDuzen(filtre, 8, {16, 8, 16, 8});
    cipler_ = new QWidget;
    // The layout belongs to cipler_ from here on, and cipleriYenile reaches it again through
    // cipler_->layout().
    new SarmaliDuzen(6, 6, false, cipler_);
    fd->addWidget(cipler_);
    auto *satir = new QHBoxLayout;
    satir->setSpacing(8);
    arama_ = new DpxGirdi(
        {.metin = sorgu.q, .ipucu = QStringLiteral("Alıcı, sipariş no, takip kodu veya gönderi id…")});
    arama_->setObjectName(QStringLiteral("arama"));
    satir->addWidget(arama_, 5);
    // A status code in the initial query opens the advanced row, so an active filter is not hidden
    // from the user.
    gelismisAcik_ = !sorgu.durum.isEmpty();
    gelismis_ =
        new DpxDugme({.etiket = gelismisAcik_ ? QStringLiteral("Gelişmiş ▴") : QStringLiteral("Gelişmiş ▾"),
                      .ipucu = QStringLiteral("Ham Geliver durum koduyla ara")});
    satir->addWidget(gelismis_);
    temizle_ = new DpxDugme({.etiket = QStringLiteral("Temizle")});
    temizle_->setObjectName(QStringLiteral("temizle"));
    satir->addWidget(temizle_);
    fd->addLayout(satir);
    durumSatiri_ = new QWidget;
    auto *dd = dpxDikeyDuzen(durumSatiri_);
    durum_ = new DpxGirdi({.metin = sorgu.durum,
                           .ipucu = QStringLiteral("Ham durum kodu (örn. DELIVERED)"),
                           .esAralikli = true});
    durum_->setObjectName(QStringLiteral("durumKodu"));
    dd->addWidget(durum_);
    dd->addWidget(glYazi(QStringLiteral("Ham durum kodunu yazıp Enter'a basın (tam eşleşme)."), 11,
                         QFont::Normal, P::gri500));
    durumSatiri_->setVisible(gelismisAcik_);
    fd->addWidget(durumSatiri_);
    kart->ustKoy(filtre);
    kartKoy(kart);

    GeliverDenetleyici *d = denetleyici_;
    // Only now does typing search: the prefilled text starts nothing.
    arama_->setDegisti([d](const QString &m) { d->aramaDegisti(m); });
    // Enter passes the text to aramaUygula, a separate path from typing, which goes through
    // aramaDegisti. The status field below has no typing handler and is applied with Enter alone.
    arama_->setEnter([d, this] { d->aramaUygula(arama_->metin()); });
    durum_->setEnter([d, this] { d->durumUygula(durum_->metin()); });
    gelismis_->setEylem([this] {
        gelismisAcik_ = !gelismisAcik_;
        gelismis_->setEtiket(gelismisAcik_ ? QStringLiteral("Gelişmiş ▴") : QStringLiteral("Gelişmiş ▾"));
        durumSatiri_->setVisible(gelismisAcik_);
    });
    temizle_->setEylem([this, d] {
        // The change handler is taken off while the text is emptied, so clearing the field does
        // not count as typing and start a search of its own. It is put back before temizle, which
        // then resets the query once for both fields.
        arama_->setDegisti({});
        arama_->setMetin(QString());
        arama_->setDegisti([d](const QString &m) { d->aramaDegisti(m); });
        durum_->setMetin(QString());
        d->temizle();
    });
    connect(kart->tablo(), &DpxTablo::satirTiklandi, this, &GeliverEkrani::satiraTiklandi);
    tazelemeAyarla([d] { d->listeyiOku(); });
    // The single way back from the controller to the screen: whatever changes there, the whole
    // screen is brought up to date by yenile.
    connect(d, &GeliverDenetleyici::degisti, this, &GeliverEkrani::yenile);
    connect(d, &GeliverDenetleyici::bildirim, this, [this](const QString &b, const QString &a, bool hata) {
        dpxBildirim(this, b, {.alt = a, .hata = hata});
    });
    // Draws the state before any data: bands, summary and chips stay empty, and the table shows
    // its state without a page.
    yenile();
}

GeliverEkrani::~GeliverEkrani() = default;

bool GeliverEkrani::genis() const {
    // Measures the screen's own width, not the window's. It decides between side panel and dialog,
    // so both users of it must read it at the time of the action, as the width can change in
    // between.
    return width() >= kGenisEsik;
}

void GeliverEkrani::showEvent(QShowEvent *olay) {
    DpxListeEkrani::showEvent(olay);
    // Tells the controller that the screen is visible on each show, with the counterpart in
    // hideEvent; the first read below happens once.
    denetleyici_->gorunurAyarla(true);
    if (ilkYukleme_) {
        ilkYukleme_ = false;
        QPointer<GeliverEkrani> ben(this);
        // A zero timer moves the read to the event loop, after the show event has been handled.
        // The timer is bound to this screen, so it does not fire once the screen is destroyed.
        QTimer::singleShot(0, this, [ben] {
            if (ben)
                ben->denetleyici_->listeyiOku();
        });
    }
}

void GeliverEkrani::hideEvent(QHideEvent *olay) {
    DpxListeEkrani::hideEvent(olay);
    denetleyici_->gorunurAyarla(false);
}

void GeliverEkrani::resizeEvent(QResizeEvent *olay) {
    DpxListeEkrani::resizeEvent(olay);
    // Crossing the width limit has to open or remove the side panel. For other size changes
    // paneliYenile finds the same id and returns at once.
    paneliYenile();
}

// Brings all parts in line with the controller. It can run often, so the header and the side panel
// check for a real change first, while bands, summary, chips and table are rebuilt each time.
void GeliverEkrani::yenile() {
    basligiYenile();
    bantlariYenile();
    ozetiYenile();
    cipleriYenile();
    tabloyuYenile();
    paneliYenile();
    // The refresh indicator needs a page that is already on show; during the first load the table
    // card displays the state instead.
    yenileniyorAyarla(denetleyici_->yukleniyor() && denetleyici_->sayfa());
    // The clear button depends on the search text and the status code. A chosen group does not
    // bring it up, since the "Tümü" chip resets that.
    temizle_->setVisible(!denetleyici_->sorgu().q.isEmpty() || !denetleyici_->sorgu().durum.isEmpty());
}

void GeliverEkrani::basligiYenile() {
    const GeliverDenetleyici &d = *denetleyici_;
    const GlYetki y = d.yetki();
    // A key of four flags that decide how the header looks: settings and edit permission,
    // connected, not syncing gives "1110". The same key means the same header, so the buttons stay
    // in place. Any further state used below must be added to the key, or the header would not
    // follow it.
    const QString anahtar =
        QStringLiteral("%1%2%3%4").arg(y.ayar).arg(y.duzenle).arg(d.bagli()).arg(d.senkronda());
    if (anahtar == baslikAnahtari_)
        return;
    baslikAnahtari_ = anahtar;
    GeliverDenetleyici *dp = denetleyici_;
    auto *senkron = new DpxDugme(
        {.etiket = d.senkronda() ? QStringLiteral("Güncelleniyor…") : QStringLiteral("Şimdi güncelle"),
         .simge = Ikon{0xF021, IkonStili::Dolu},
         .ipucu = QStringLiteral("Beklemeden şimdi güncelle (gönderiler ve bakiye her dakika otomatik "
                                 "güncellenir)")});
    senkron->setObjectName(QStringLiteral("simdiGuncelle"));
    // Without a connection or during a running sync no action is attached. When that state changes
    // the key changes too, and a new button with its action is built.
    if (d.bagli() && !d.senkronda())
        senkron->setEylem([dp] { dp->senkronize(); });
    auto *yeni = new DpxDugme(
        {.etiket = QStringLiteral("Yeni Gönderi"), .simge = Ikon{0xF067, IkonStili::Dolu}, .birincil = true});
    yeni->setObjectName(QStringLiteral("yeniGonderi"));
    // The missing connection is named before the missing permission, because it blocks everyone.
    // The action is attached when neither applies.
    if (!d.bagli())
        yeni->setIpucu(QStringLiteral("Önce Geliver bağlantısını kurun"));
    else if (!y.duzenle)
        yeni->setIpucu(QStringLiteral("Gönderi oluşturma yetkiniz yok"));
    else
        yeni->setEylem([this] { yeniGonderi(); });
    baslikKoy(glBaslik(*oturum_, QStringLiteral("gonderiler"), y.ayar, {senkron, yeni}));
}

void GeliverEkrani::bantlariYenile() {
    // Starts from an empty layout on each call, as the two bands below depend on separate
    // conditions and can appear together.
    glBosalt(bantDuzeni_);
    const GeliverDenetleyici &d = *denetleyici_;
    // Until a summary has arrived the connection state is not known, so no warning is shown rather
    // than a premature one.
    if (!d.oturum().gorebilir || !d.ozet()) {
        bantlar_->setVisible(false);
        return;
    }
    if (!d.bagli()) {
        // Stays null for users who may not change settings; their text sends them to the
        // administrator instead of offering a button that leads nowhere for them.
        QWidget *eylem = nullptr;
        if (d.yetki().ayar) {
            auto *b = new DpxDugme({.etiket = QStringLiteral("Ayarlar")});
            Kapsayici *o = oturum_;
            b->setEylem([o] { ekranaGit(*o, QStringLiteral("/geliver/ayarlar")); });
            eylem = b;
        }
        bantDuzeni_->addWidget(
            new GlBant(GlBantTuru::uyari,
                       d.yetki().ayar ? QStringLiteral("Gönderi oluşturmak için önce API anahtarınızı girin.")
                                      : QStringLiteral("Gönderi oluşturmak için bağlantının kurulması "
                                                       "gerekiyor; yöneticinize başvurun."),
                       QStringLiteral("Geliver bağlı değil."), eylem));
    }
    // Marks data that is still shown after a failed automatic refresh, and offers a manual read.
    if (d.bayat()) {
        GeliverDenetleyici *dp = denetleyici_;
        bantDuzeni_->addWidget(new GlBant(
            GlBantTuru::uyari,
            QStringLiteral("Son otomatik yenileme başarısız oldu; gösterilen veriler eski olabilir."), {},
            baglantiDugmesi(QStringLiteral("Yenile"), [dp] { dp->listeyiOku(); })));
    }
    // With no band added the container is hidden, so it takes no space above the list.
    bantlar_->setVisible(bantDuzeni_->count() > 0);
}

// Fills the strip with three tiles: balance, automatic sync and open drafts. It needs the
// permission, the summary and a page, and stays hidden until all of them are there.
void GeliverEkrani::ozetiYenile() {
    glBosalt(ozetDuzeni_);
    const GeliverDenetleyici &d = *denetleyici_;
    if (!d.oturum().gorebilir || !d.ozet() || !d.sayfa()) {
        ozet_->setVisible(false);
        return;
    }
    ozet_->setVisible(true);
    const GlOzet &o = *d.ozet();
    const std::optional<GlBakiye> &b = o.bakiye;
    // A debt above zero turns the tile red and adds the debt line; zero or an unknown balance does
    // not.
    const bool borclu = b && b->borc > 0;
    // Collects the notes that apply and joins them with a dot. If glGorece gives "5 dk önce" and
    // the balance is stale, the line reads "5 dk önce güncellendi · güncelleniyor". An empty
    // relative time adds nothing.
    QStringList alt;
    if (b && !b->zaman.isEmpty())
        if (const QString g = glGorece(b->zaman); !g.isEmpty())
            alt << g + QStringLiteral(" güncellendi");
    if (b && b->bayat)
        alt << QStringLiteral("güncelleniyor");
    // Connected but without a balance: the hint points to a setting that may be missing.
    if (d.bagli() && !b)
        alt << QStringLiteral("Organizasyon ID gerekli olabilir");
    QPointer<GeliverEkrani> ben(this);
    // Copied out of the summary, because o refers to controller data that a later read can replace
    // before the link is clicked.
    const QString yukleUrl = o.bakiyeYukleUrl;
    // The value has three cases: a dash when not connected, the amount when a balance is known,
    // and "Alınamadı" when there is a connection but no balance. The last two differ in colour as
    // well, dark for a real amount and grey for the missing one.
    ozetDuzeni_->addWidget(ozetKarti(Ikon{0xF555, IkonStili::Dolu},
                                     borclu ? DpxRenk(DpxRenk::kirmizi) : DpxRenk(DpxRenk::camgobegi),
                                     QStringLiteral("Geliver bakiyesi"),
                                     !d.bagli() ? QStringLiteral("—")
                                     : b        ? glTutar(b->tutar, b->para)
                                                : QStringLiteral("Alınamadı"),
                                     b ? P::gri900 : P::gri400,
                                     borclu ? QStringLiteral("Borç ") + glTutar(b->borc, b->para) : QString(),
                                     alt.join(QStringLiteral(" · ")),
                                     baglantiDugmesi(QStringLiteral("Bakiye Yükle ↗"),
                                                     [ben, yukleUrl] {
                                                         if (ben)
                                                             glDisAc(ben, yukleUrl);
                                                     })),
                           1);
    const bool hatali = o.senkronDurumu == u"error";
    const QString son = glGorece(o.sonSenkron);
    GeliverDenetleyici *dp = denetleyici_;
    QWidget *senkron = nullptr;
    // The link exists with a connection only. Its handler asks senkronda again at the moment of
    // the click, as a sync may have begun since the tile was drawn.
    if (d.bagli())
        senkron = baglantiDugmesi(
            d.senkronda() ? QStringLiteral("Güncelleniyor…") : QStringLiteral("Şimdi güncelle"), [dp] {
                if (!dp->senkronda())
                    dp->senkronize();
            });
    ozetDuzeni_->addWidget(ozetKarti(Ikon{0xF021, IkonStili::Dolu},
                                     hatali ? DpxRenk(DpxRenk::amber) : DpxRenk(DpxRenk::mavi),
                                     QStringLiteral("Otomatik senkron"),
                                     son.isEmpty() ? QStringLiteral("henüz yok") : son, P::gri900, {},
                                     hatali ? QStringLiteral("Son otomatik senkronda hata oluştu")
                                            : QStringLiteral("Gönderiler ve bakiye her dakika güncellenir"),
                                     senkron),
                           1);
    // With no open draft the tile is grey and has no link. From one upwards it turns amber and the
    // link selects the group "teklif", the same action as that group's chip.
    const qint64 taslak = d.acikTaslak();
    QWidget *goster = nullptr;
    if (taslak >= 1)
        goster = baglantiDugmesi(QStringLiteral("Göster →"), [dp] { dp->grupSec(QStringLiteral("teklif")); });
    ozetDuzeni_->addWidget(ozetKarti(Ikon{0xF02C, IkonStili::Dolu},
                                     taslak < 1 ? DpxRenk(DpxRenk::gri) : DpxRenk(DpxRenk::amber),
                                     QStringLiteral("Açık taslak"), QString::number(taslak), P::gri900, {},
                                     QStringLiteral("Teklif alınmış, satın alınmamış"), goster),
                           1);
    // Places the tiles side by side if either width is enough. A strip of 700 in a screen of 820
    // gives a row, the same strip in a screen of 780 gives a column.
    ozetDuzeni_->setDirection(ozet_->width() >= 760 || width() >= 800 ? QBoxLayout::LeftToRight
                                                                      : QBoxLayout::TopToBottom);
}

void GeliverEkrani::cipleriYenile() {
    // Chips are built anew each time because their counts and the selected one can both change.
    // Before the summary arrives the groups are unknown and the row stays empty.
    glBosalt(cipler_->layout());
    const GeliverDenetleyici &d = *denetleyici_;
    if (!d.ozet())
        return;
    const QMap<QString, qint64> sayilar = d.sayilar();
    // The entry for all shipments comes first and has an empty code, which equals the query's
    // empty group, so it is the selected chip when no group is chosen.
    QList<GlGrup> gruplar{GlGrup{QString(), QStringLiteral("Tümü")}};
    gruplar << d.ozet()->gruplar;
    GeliverDenetleyici *dp = denetleyici_;
    for (const GlGrup &g : gruplar) {
        // The total comes from its own value and not from adding up the groups. A group without an
        // entry in the map counts as 0, the default of QMap::value.
        const qint64 n = g.kod.isEmpty() ? d.tumu() : sayilar.value(g.kod);
        const bool secili = g.kod == d.sorgu().grup;
        const GlGrupIkonu i = glGrupIkonu(g.kod);
        auto *c = new DpxDugme({.etiket = g.ad + QStringLiteral("  ") + QString::number(n),
                                .simge = Ikon{i.kod, i.duz ? IkonStili::Cizgi : IkonStili::Dolu},
                                .birincil = secili,
                                .ic = QMargins(12, 5, 12, 5)});
        c->setObjectName(QStringLiteral("cip:") + (g.kod.isEmpty() ? QStringLiteral("tumu") : g.kod));
        // A copy for the handler, since g refers to a list that is gone when this method returns.
        const QString kod = g.kod;
        c->setEylem([dp, kod] { dp->grupSec(kod); });
        // An empty group is dimmed but can still be clicked. The selected chip keeps full strength
        // even at 0, so the user sees which filter is active. The widget takes ownership of the
        // effect.
        if (n == 0 && !secili) {
            auto *e = new QGraphicsOpacityEffect(c);
            e->setOpacity(0.55);
            c->setGraphicsEffect(e);
        }
        cipler_->layout()->addWidget(c);
    }
}

// Picks one state for the card and leaves as soon as it is settled: no permission, no data yet, an
// empty page, or the list. The order matters, as the later cases read the page and summary that
// the earlier ones have checked.
void GeliverEkrani::tabloyuYenile() {
    const GeliverDenetleyici &d = *denetleyici_;
    DpxListeKarti *k = kart();
    DpxListeKarti::Gorunum g;
    GeliverDenetleyici *dp = denetleyici_;
    if (!d.oturum().gorebilir) {
        g.hal = DpxListeKarti::Hal::yetkiYok;
        g.metin = QStringLiteral(
            "Geliver gönderilerini görüntüleme yetkiniz yok.\nYöneticinizden \"E-Ticaret görüntüleme\" "
            "izni isteyin.");
        k->ayarla(std::move(g));
        return;
    }
    // Nothing to show yet. With an error the card gets its text and a retry; without one, g goes
    // out in its default state.
    if (!d.sayfa() || !d.ozet()) {
        if (d.gosterilenHata()) {
            g.hal = DpxListeKarti::Hal::hata;
            g.metin = d.gosterilenHata()->message();
            g.tekrar = [dp] {
                dp->listeyiOku();
            };
        }
        k->ayarla(std::move(g));
        return;
    }
    const GlSayfa &s = *d.sayfa();
    k->baslikAyarla(Ikon{0xF0D1, IkonStili::Dolu}, QColor::fromRgba(P::mavi600), QStringLiteral("Gönderiler"),
                    QStringLiteral("(%1)").arg(s.toplam));
    // A page is already present, so a failed read is reported beside the old rows instead of
    // replacing them.
    if (d.gosterilenHata())
        g.yenilemeHatasi = d.gosterilenHata()->message();
    if (s.satirlar.isEmpty()) {
        g.hal = DpxListeKarti::Hal::bos;
        // An empty page has two meanings: the filter matches nothing, or there are no shipments at
        // all. suzgecli tells them apart, so the user knows whether to change the filter.
        g.bos = {.simge = Ikon{0xF0D1, IkonStili::Dolu},
                 .metin = d.sorgu().suzgecli()
                              ? QStringLiteral("Bu filtreye uyan gönderi yok.")
                              : QStringLiteral("Henüz gönderi yok. Geliver'daki kayıtlar her dakika otomatik "
                                               "olarak buraya düşer.")};
        g.bosAdi = QStringLiteral("bos");
        k->ayarla(std::move(g));
        return;
    }
    g.hal = DpxListeKarti::Hal::liste;
    // Rounds up so that a partly filled last page counts: 101 rows at 25 per page are 4.04, so 5
    // pages. The lower limit of 1 prevents a division by zero, and with a single page no pager is
    // set.
    const int sayfaSayisi = int(std::ceil(double(s.toplam) / double(std::max<qint64>(1, s.adet))));
    if (sayfaSayisi > 1)
        g.sayfalama = DpxSayfalama::Ayar::hesapla(d.sorgu().sayfa, s.toplam, int(s.adet),
                                                  [dp](int p) { dp->sayfayaGit(p); });
    k->ayarla(std::move(g));

    // Cell handlers run long after this method, so they hold the guarded screen pointer, the
    // session pointer and copies of texts, but no reference to a row.
    QPointer<GeliverEkrani> ben(this);
    Kapsayici *o = oturum_;
    QList<DpxSatir> satirlar;
    QList<QColor> zeminler;
    const DpxYaziStili gri{.boyut = 11.4, .renk = QColor::fromRgba(P::gri500)};
    for (const GlSatir &r : s.satirlar) {
        // From here the cells are appended in column order: recipient, order, carrier, tracking,
        // status, amount, buttons. A cell added or left out would shift all that follow.
        DpxSatir h;
        h << DpxHucre::satirlar(
            {{DpxParca::metin(r.alici.isEmpty() ? QStringLiteral("—") : r.alici, {.agirlik = QFont::Bold})},
             {DpxParca::metin(r.sehir, gri)}});
        DpxHucreSatiri siparis;
        // A known order reference becomes a link to the shop order. Otherwise orderNo is plain
        // text, or a dash if that is missing too, because there is no route to go to.
        if (!r.siparisRef.isEmpty()) {
            const QString rota = glSiparisRotasi(r.siparisRef);
            DpxParca p = DpxParca::baglanti(QStringLiteral("Siparişe git ") + r.siparisRef,
                                            [o, rota] { ekranaGit(*o, rota); });
            // std::get throws if the variant holds another kind of content, so this line depends
            // on the part having been made by DpxParca::baglanti just above.
            std::get<DpxParca::Baglanti>(p.icerik).ipucu = QStringLiteral("Mağaza siparişine git");
            siparis << p;
        } else {
            siparis << DpxParca::metin(r.orderNo.isEmpty() ? QStringLiteral("—") : r.orderNo, {.mono = true});
        }
        h << DpxHucre::satirlar({siparis, {DpxParca::metin(r.providerId, gri)}});
        h << DpxHucre(r.firma.isEmpty() ? QStringLiteral("—") : r.firma);
        DpxHucreSatiri takip;
        // Three cases: no code gives a dash, a code with a web address becomes clickable, and a
        // code without one is plain monospaced text.
        if (r.takipKodu.isEmpty())
            takip << DpxParca::metin(QStringLiteral("—"));
        else if (r.takipUrl.startsWith(QLatin1String("http"))) {
            const QString url = r.takipUrl;
            takip << DpxParca::ad(r.takipKodu, [ben, url] {
                if (ben)
                    glDisAc(ben, url);
            });
        } else
            takip << DpxParca::metin(r.takipKodu, {.mono = true});
        QList<DpxHucreSatiri> takipSatirlari{takip};
        // The barcode line is added when there is one, so rows without it stay shorter.
        if (!r.barkod.isEmpty())
            takipSatirlari << DpxHucreSatiri{DpxParca::metin(QStringLiteral("barkod: ") + r.barkod, gri)};
        h << DpxHucre::satirlar(takipSatirlari);
        DpxHucreSatiri durum{DpxParca::pill(glGrupPill(r.grup, r.grupAdi))};
        if (r.iade)
            durum << DpxParca::pill({.metin = QStringLiteral("İade"),
                                     .arka = QColor::fromRgba(P::turuncu50),
                                     .yazi = QColor::fromRgba(P::amber700)});
        QList<DpxHucreSatiri> durumSatirlari{durum};
        // The tooltip repeats the text, so it can be read in full even where the column is too
        // narrow for it.
        if (const QString a = r.ayrinti(); !a.isEmpty()) {
            DpxParca p = DpxParca::metin(a, gri);
            std::get<DpxParca::Metin>(p.icerik).ipucu = a;
            durumSatirlari << DpxHucreSatiri{p};
        }
        // The error text belongs to the group "sorunlu"; a message left on a row of another group
        // is not shown.
        if (r.grup == u"sorunlu" && !r.hataMesaj.isEmpty()) {
            DpxParca p =
                DpxParca::metin(r.hataMesaj, {.boyut = 11.4, .renk = QColor::fromRgba(P::kirmizi600)});
            std::get<DpxParca::Metin>(p.icerik).ipucu = r.hataMesaj;
            durumSatirlari << DpxHucreSatiri{p};
        }
        h << DpxHucre::satirlar(durumSatirlari);
        h << DpxHucre(glTutar(r.tutar));
        DpxHucreSatiri eylemler;
        if (r.etiketVar()) {
            const QString url = r.etiketUrl;
            eylemler << DpxParca::dugme({.simge = Ikon{0xF02F, IkonStili::Dolu},
                                         .eylem =
                                             [ben, url] {
                                                 if (ben)
                                                     glDisAc(ben, url);
                                             },
                                         .ipucu = QStringLiteral("Kargo etiketini aç"),
                                         .renk = QColor::fromRgba(P::mavi600),
                                         .ic = QMargins(8, 5, 8, 5)});
        }
        // The button remembers the id and not the row number. If a refresh moves the row from
        // index 2 to 3, the search at click time finds it at 3; if the row has left the page,
        // nothing happens.
        const QString id = r.providerId;
        eylemler << DpxParca::dugme({.simge = Ikon{0xF054, IkonStili::Dolu},
                                     .eylem =
                                         [ben, id] {
                                             if (!ben || !ben->denetleyici_->sayfa())
                                                 return;
                                             const QList<GlSatir> &l = ben->denetleyici_->sayfa()->satirlar;
                                             for (int i = 0; i < l.size(); ++i)
                                                 if (l[i].providerId == id)
                                                     return ben->satiraTiklandi(i);
                                         },
                                     .ipucu = QStringLiteral("Ayrıntı"),
                                     .ic = QMargins(8, 5, 8, 5)});
        h << DpxHucre::satirlar({eylemler});
        satirlar << h;
        // One background per row keeps this list as long as satirlar. An invalid colour stands for
        // a row without a highlight.
        zeminler << (r.providerId == d.seciliId() ? QColor::fromRgba(P::mavi50) : QColor());
    }
    // Rows are set before their backgrounds, so the colours refer to the new rows.
    k->tablo()->satirlariAyarla(std::move(satirlar));
    k->tablo()->satirZeminleriAyarla(std::move(zeminler));
}

void GeliverEkrani::satiraTiklandi(int satir) {
    const std::optional<GlSayfa> &s = denetleyici_->sayfa();
    // Rejects a click without a page or with an index outside it, which can happen when the page
    // has changed since the rows were drawn.
    if (!s || satir < 0 || satir >= s->satirlar.size())
        return;
    // A copy, because the page can be replaced while the dialog opened below is still in use.
    const GlSatir r = s->satirlar[satir];
    if (genis()) {
        denetleyici_->satirSec(r.providerId);
        return;
    }
    // Narrow: the panel in a dialog; the selection stays as it is.
    QPointer<GeliverEkrani> ben(this);
    GeliverDenetleyici *dp = denetleyici_;
    // The close callback has to be handed over before the panel exists. This shared holder solves
    // that: it is empty at first, receives the panel after construction, and turns null by itself
    // when the panel is destroyed.
    auto tutucu = std::make_shared<QPointer<GlDetayPaneli>>();
    GlDetayPaneli::Ayar ayar{.id = r.providerId, .satir = r, .yetki = denetleyici_->yetki()};
    ayar.kapat = [tutucu] {
        if (*tutucu)
            dpxDiyalogKapat(*tutucu);
    };
    // After a cancellation, purchase or refresh in the dialog, the list behind it is read again.
    ayar.degisti = [dp] {
        dp->listeyiOku(true);
    };
    auto *panel = new GlDetayPaneli(*oturum_, std::move(ayar));
    *tutucu = panel;
    QPointer<GlDetayPaneli> p(panel);
    // Leaves 48 pixels of the window free and stops at 720: a window 700 high gives a panel of
    // 652, one of 900 gives 720.
    panel->setFixedSize(480, std::min(window()->height() - 48, 720));
    // The lambda captures nothing and gets its values as parameters. Parameters are kept in the
    // coroutine frame, while captures would be lost with the temporary lambda at the first wait.
    [](QWidget *baglam, GlDetayPaneli *kutu, QPointer<GlDetayPaneli> p) -> QCoro::Task<> {
        DpxDiyalogAyari ayar;
        co_await dpxDiyalogAc(baglam, kutu, ayar);
        Q_UNUSED(p);
    }(this, panel, p);
}

// Makes the side panel match the selected shipment. A narrow screen counts as no selection here,
// but the controller keeps its id, so the panel returns when the screen becomes wide again.
void GeliverEkrani::paneliYenile() {
    const QString id = genis() ? denetleyici_->seciliId() : QString();
    // The same id means the panel stays, along with its loaded detail and any dialog it has open.
    // Without this check each list refresh would throw it away and load again.
    if (id == panelId_ && (id.isEmpty() || panel_))
        return;
    if (panel_) {
        // Closing from inside the panel can lead to this point while its own handler is still
        // running, so it is hidden now and deleted later.
        panel_->hide();
        panel_->deleteLater();
        panel_ = nullptr;
    }
    panelId_ = id;
    if (id.isEmpty())
        return;
    // The selected shipment need not be on the current page. Without a row the panel starts with
    // its loading card and takes everything from its own request.
    const GlSatir *r = denetleyici_->satir(id);
    GeliverDenetleyici *dp = denetleyici_;
    panel_ = new GlDetayPaneli(*oturum_, {.id = id,
                                          .satir = r ? std::optional<GlSatir>(*r) : std::nullopt,
                                          .yetki = denetleyici_->yetki(),
                                          .kapat =
                                              [dp, id] {
                                                  // Closing works by choosing the selected row a
                                                  // second time, which relies on satirSec treating
                                                  // that as a deselection. The comparison keeps a late
                                                  // close of an old panel from selecting its shipment
                                                  // again.
                                                  if (dp->seciliId() == id)
                                                      dp->satirSec(id);
                                              },
                                          .degisti =
                                              [dp] {
                                                  dp->listeyiOku(true);
                                              }});
    panel_->setFixedWidth(400);
    // Adds the panel to the layout beside the list, where its fixed width leaves the remaining
    // space to the table.
    kok()->addWidget(panel_);
}

void GeliverEkrani::yeniGonderi() {
    QPointer<GeliverEkrani> ben(this);
    // Opens the new shipment window and reads the list again if it reports a change. As with the
    // dialog above, the values are parameters so that they survive the wait, and the guarded
    // pointer covers a screen closed in the meantime.
    [](QPointer<GeliverEkrani> ben, Kapsayici *o, GlYetki y) -> QCoro::Task<> {
        const bool degisti = co_await glYeniGonderiPenceresi(ben, *o, y);
        if (degisti && ben)
            ben->denetleyici_->listeyiOku(true);
    }(ben, oturum_, denetleyici_->yetki());
}

} // namespace tarvix
