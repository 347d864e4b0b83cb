/*
 * Builds the production screen: a scrolled page with the module header on top and one body below
 * it, which ciz swaps. The constructor starts watching the summary, and each change signal runs
 * ciz, which picks the body from the summary's state and the tab name. On the overview tab
 * genelKur makes the tiles, buttons and rows out of the summary. The four replaceable window
 * functions are run through pencereAc, which waits for the window and calls urTazele when it
 * reports a change; the reloaded summary then leads back to ciz. The tab name is set once, in the
 * constructor.
 */
#include "app/ekranlar/uretim/uretim_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/modul_sekmesi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/uretim/ur_hata.h"
#include "app/ekranlar/uretim/uretim_ihtiyac.h"
#include "app/ekranlar/uretim/uretim_listeleri.h"
#include "app/ekranlar/uretim/uretim_okuyucular.h"
#include "app/ekranlar/uretim/uretim_parcalari.h"
#include "app/ekranlar/uretim/uretim_pencereleri.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/pencere_kisayolu.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// The keys have to agree with the names ciz compares sekme_ to, because sekme_ is also what marks
// the selected tab. A key changed on one side only could leave its tab unmarked or lead it to the
// placeholder card.
QList<DpxSekme> urSekmeler() {
    return {{.etiket = QStringLiteral("Genel Bakış"),
             .anahtar = QStringLiteral("genel"),
             .hedef = QStringLiteral("/uretim")},
            {.etiket = QStringLiteral("Reçeteler"),
             .anahtar = QStringLiteral("receteler"),
             .hedef = QStringLiteral("/uretim/receteler")},
            {.etiket = QStringLiteral("Üretim Emirleri"),
             .anahtar = QStringLiteral("emirler"),
             .hedef = QStringLiteral("/uretim/emirler")},
            {.etiket = QStringLiteral("Malzeme İhtiyacı"),
             .anahtar = QStringLiteral("ihtiyac"),
             .hedef = QStringLiteral("/uretim/malzeme-ihtiyaci")},
            {.etiket = QStringLiteral("Kart Ayarları"),
             .web = true,
             .anahtar = QStringLiteral("kartlar"),
             .hedef = QStringLiteral("/uretim/kartlar")},
            {.etiket = QStringLiteral("Ayarlar"),
             .web = true,
             .anahtar = QStringLiteral("ayarlar"),
             .hedef = QStringLiteral("/uretim/ayarlar")}};
}

// A card with a heading over its rows.
QWidget *urKart(const QString &baslik, QWidget *icerik, const QString &ad) {
    // The name goes on the content and not on the panel around it, so a lookup by name finds the
    // holder of the rows.
    icerik->setObjectName(ad);
    auto *p = new UrPanel;
    auto *d = dpxDikeyDuzen(p, 6, {14, 12, 14, 12});
    d->addWidget(urEtiket(baslik, 14, QFont::Bold, gri900));
    d->addWidget(icerik);
    return p;
}

} // namespace

UretimEkrani::UretimEkrani(Kapsayici &oturum, QString sekme, QWidget *ust)
    : QWidget(ust), oturum_(oturum), sekme_(std::move(sekme)), ozet_(urOzetProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("uretimEkrani"));
    setFocusPolicy(Qt::StrongFocus);
    // The click handlers read these four members when they run, not when they are built, so a
    // function put in later still takes effect on buttons that already exist.
    receteAc = [](QWidget *b, Kapsayici &o, qint64 id) {
        return urReceteDetayPenceresi(b, o, id);
    };
    emirAc = [](QWidget *b, Kapsayici &o, qint64 id) {
        return urEmirDetayPenceresi(b, o, id);
    };
    yeniRecete = [](QWidget *b, Kapsayici &o) {
        return urReceteEditoru(b, o);
    };
    yeniEmir = [](QWidget *b, Kapsayici &o) {
        return urEmirOlusturPenceresi(b, o);
    };

    auto *dis = dpxDikeyDuzen(this);
    auto *kaydirma = dpxDikeyKaydirma();
    auto *sayfa = new QWidget;
    auto *d = dpxDikeyDuzen(sayfa, 12, {24, 18, 24, 18});
    auto *yenileDugmesi =
        new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf2f1}, .eylem = [this] {
                          yenile();
                      }});
    yenileDugmesi->setObjectName(QStringLiteral("urYenile"));
    DpxModulBaslik::Ayar ba;
    ba.simge = Ikon{0xf275};
    ba.baslik = QStringLiteral("Üretim");
    ba.altBaslik = QStringLiteral("Reçete (ürün ağacı), üretim emirleri ve malzeme ihtiyacı.");
    ba.eylemler = {yenileDugmesi};
    ba.sekmeler = urSekmeler();
    ba.seciliAnahtar = sekme_;
    ba.sekmeSecildi = modulSekmesineGit(oturum);
    d->addWidget(new DpxModulBaslik(std::move(ba)));
    // Has to exist before the first ciz, which puts the body into it; the stretch of 1 gives the
    // body the height the header leaves.
    icerikYeri_ = dpxDikeyDuzen();
    d->addLayout(icerikYeri_, 1);
    kaydirma->setWidget(sayfa);
    dis->addWidget(kaydirma);
    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, this, [this] { yenile(); });
    // Connected before the direct call to ciz: the call draws the state as it stands now, the
    // signal covers what comes later.
    connect(&ozet_.sinyal(), &SaglayiciSinyali::degisti, this, &UretimEkrani::ciz);
    ciz();
    // Queued, so the focus is asked for once the constructor has returned and the event loop runs
    // again. With this as the context object, Qt drops the call if the screen is gone by then.
    QMetaObject::invokeMethod(
        this, [this] { setFocus(); }, Qt::QueuedConnection);
}

UretimEkrani::~UretimEkrani() = default;

void UretimEkrani::yenile() {
    // Nothing is redrawn here; the body follows when the summary signals its change.
    urTazele(oturum_);
}

// The order of the branches is the rule: a refusal wins on every tab, then come the list tabs,
// then tabs without a body here, and last the overview. A yeni left null means that the body on
// show stays.
void UretimEkrani::ciz() {
    const auto &s = ozet_.durum();
    QWidget *yeni = nullptr;
    const std::optional<UrHata> hata = s.hata ? std::optional<UrHata>(UrHata::den(s.hata)) : std::nullopt;
    // An error still held while a reload runs does not count as a refusal; the card is put up once
    // the loading has ended.
    if (!s.yukleniyor && hata && hata->kod() == 403) {
        yeni = new DpxBos({.simge = Ikon{0xf023}, .metin = hata->message()});
        yeni->setObjectName(QStringLiteral("urRet"));
    } else if (sekme_ == u"receteler" || sekme_ == u"emirler" || sekme_ == u"ihtiyac") {
        // The list tab is made once: it keeps its query and rows while the summary reloads.
        if (icerik_ && icerik_->objectName() != u"urRet")
            return;
        // Reached when there is no body yet or when the refusal card stands in its place, so a
        // list tab comes back after a 403 is lifted.
        yeni = sekme_ == u"receteler" ? urRecetelerSekmesi(oturum_, eylemler())
               : sekme_ == u"emirler" ? urEmirlerSekmesi(oturum_, eylemler())
                                      : new UrIhtiyacSekmesi(oturum_);
    } else if (sekme_ != u"genel") {
        // Takes every tab name not handled above, so an unknown name gets this card too and not an
        // empty page.
        yeni = new DpxBos(
            {.simge = Ikon{0xf275},
             .baslik = QStringLiteral("Hazırlanıyor"),
             .metin = QStringLiteral("Bu sekme yakında masaüstünde; şimdilik web panelini kullanın.")});
        yeni->setObjectName(QStringLiteral("urHazirlaniyor"));
    } else if (s.deger && !(s.yukleniyor && icerik_ && icerik_->objectName() == u"urGenel")) {
        // An overview already on show is left alone while a reload runs and is rebuilt when it
        // ends. A value held beside a failed reload is still drawn, because the error body
        // requires that there is no value.
        yeni = genelKur(*s.deger);
    } else if (!s.deger && s.yukleniyor) {
        yeni = urBekleme();
    } else if (!s.deger) {
        // No value and no loading. Even a null s.hata is fine here, as UrHata::den gives it the
        // generic text.
        yeni = urHataGovdesi(urHataMetni(s.hata));
    }
    if (!yeni)
        return;
    // No other line of this class changes icerik_ after its null start, and the name tests above
    // rely on it pointing at the body on show.
    urYerineKoy(icerikYeri_, icerik_, yeni);
}

// The list tabs get the same window functions as the overview, wrapped in pencereAc, so a change
// made from a list reloads the summary as well.
UrSekmeEylemleri UretimEkrani::eylemler() {
    return {.receteAc = [this](qint64 id) { pencereAc([this, id] { return receteAc(this, oturum_, id); }); },
            .emirAc = [this](qint64 id) { pencereAc([this, id] { return emirAc(this, oturum_, id); }); },
            .yeniRecete = [this] { pencereAc([this] { return yeniRecete(this, oturum_); }); },
            .yeniEmir =
                [this] {
                    pencereAc([this] { return yeniEmir(this, oturum_); });
                }};
}

// Takes ac by value: the copy lives in the coroutine frame and so lasts through the wait, whereas
// the caller's temporary is gone by then.
QCoro::Task<> UretimEkrani::pencereAc(std::function<QCoro::Task<bool>()> ac) {
    // The screen may be destroyed while the window is open. oturum_ is a member, so ben is tested
    // before it is touched.
    QPointer<UretimEkrani> ben(this);
    const bool degisti = co_await ac();
    if (ben && degisti)
        urTazele(oturum_);
}

QWidget *UretimEkrani::genelKur(const UrOzet &o) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("urGenel"));
    auto *d = dpxDikeyDuzen(w, 14);
    // The links capture the session pointer and their own copy of the route, as they run long
    // after this call has returned.
    Kapsayici *oturum = &oturum_;
    const auto git = [oturum](const char *rota) {
        return [oturum, r = QString::fromLatin1(rota)] {
            ekranaGit(*oturum, r);
        };
    };

    auto *kutular = new QWidget;
    kutular->setObjectName(QStringLiteral("urKutular"));
    auto *kd = new SarmaliDuzen(12, 12, false, kutular);
    kd->setContentsMargins(0, 0, 0, 0);
    // May capture by reference because it is called only inside this function; what it stores in
    // the tile is the closure made by git.
    const auto kutu = [&](const QString &baslik, qint64 deger, DpxRenk ton, const char *rota) {
        auto *k = new DpxKpi({.simge = Ikon{0xf275},
                              .ton = ton,
                              .baslik = baslik,
                              .deger = QString::number(deger),
                              .dokun = git(rota)});
        k->setObjectName(QStringLiteral("urKutu"));
        k->setFixedWidth(220);
        kd->addWidget(k);
    };
    // A status with no entry in receteDurum gives the default value, so the tile shows 0.
    kutu(QStringLiteral("Aktif reçete"), o.receteDurum.value(QStringLiteral("active")), DpxRenk::yesil,
         "/uretim/receteler");
    kutu(QStringLiteral("Taslak reçete"), o.receteDurum.value(QStringLiteral("draft")), DpxRenk::amber,
         "/uretim/receteler");
    kutu(QStringLiteral("Reçeteli ürün"), o.receteliUrun, DpxRenk::mavi, "/uretim/receteler");
    kutu(QStringLiteral("Açık emir"), o.acikEmir, DpxRenk::mavi, "/uretim/emirler");
    // Counted from the list itself, so it agrees with the late rows in the card at the bottom,
    // while the open order count is a number the summary brings along.
    kutu(QStringLiteral("Geciken emir"), o.geciken.size(), DpxRenk::kirmizi, "/uretim/emirler");
    d->addWidget(kutular);

    auto *dugmeler = new QWidget;
    dugmeler->setObjectName(QStringLiteral("urDugmeler"));
    auto *dd = new SarmaliDuzen(8, 8, false, dugmeler);
    dd->setContentsMargins(0, 0, 0, 0);
    // The rights come with the summary. Without the right the button is left out, not greyed; the
    // calculation button further down asks for no right.
    if (o.yetki.receteYonet()) {
        auto *b = new DpxDugme(
            {.etiket = QStringLiteral("Yeni reçete"), .simge = Ikon{0x2b}, .birincil = true, .eylem = [this] {
                 pencereAc([this] { return yeniRecete(this, oturum_); });
             }});
        b->setObjectName(QStringLiteral("urYeniRecete"));
        dd->addWidget(b);
    }
    if (o.yetki.emirYonet()) {
        auto *b = new DpxDugme(
            {.etiket = QStringLiteral("Yeni üretim emri"), .simge = Ikon{0xf275}, .eylem = [this] {
                 pencereAc([this] { return yeniEmir(this, oturum_); });
             }});
        b->setObjectName(QStringLiteral("urYeniEmir"));
        dd->addWidget(b);
    }
    auto *hesap = new DpxDugme({.etiket = QStringLiteral("Malzeme ihtiyacı hesapla"),
                                .simge = Ikon{0xf1ec},
                                .eylem = git("/uretim/malzeme-ihtiyaci")});
    hesap->setObjectName(QStringLiteral("urIhtiyac"));
    dd->addWidget(hesap);
    d->addWidget(dugmeler);

    auto *son = new QWidget;
    auto *sd = dpxDikeyDuzen(son, 0);
    for (const Json &r : o.sonReceteler) {
        // Taken out as a plain number for the click handler, since r refers into the summary,
        // which a reload may replace while the row is still on show.
        const qint64 id = urI(azAlan(r, "id"));
        const QString durum = urS(azAlan(r, "status"));
        sd->addWidget(new UrSatirOgesi({.baslik = urS(azAlan(r, "urun_ad")) + QStringLiteral("  ·  v") +
                                                  QString::number(urI(azAlan(r, "version"))),
                                        .alt = urS(azAlan(r, "urun_kod")),
                                        .rozet = urReceteDurumEtiketi(durum),
                                        .rozetRengi = urReceteRenk(durum),
                                        .tikla = [this, id] {
                                            pencereAc([this, id] { return receteAc(this, oturum_, id); });
                                        }}));
    }
    // An empty recipe list keeps its card and says so, whereas the order card below is left out
    // when both of its lists are empty.
    if (o.sonReceteler.isEmpty())
        sd->addWidget(urEtiket(QStringLiteral("Henüz reçete yok."), 12.5, QFont::Normal, gri500));
    d->addWidget(urKart(QStringLiteral("Son güncellenen reçeteler"), son, QStringLiteral("urSonReceteler")));

    if (!o.geciken.isEmpty() || !o.yaklasan.isEmpty()) {
        auto *emirler = new QWidget;
        auto *ed = dpxDikeyDuzen(emirler, 0);
        // Goes over pointers, so neither list is copied, and puts the late orders before the
        // upcoming ones. With 2 late and 3 upcoming the card has five rows, while the tile above
        // says 2.
        for (const QList<Json> *liste : {&o.geciken, &o.yaklasan})
            for (const Json &e : *liste) {
                const qint64 id = urI(azAlan(e, "id"));
                ed->addWidget(new UrSatirOgesi(
                    {.baslik =
                         urS(azAlan(e, "order_number")) + QStringLiteral(" · ") + urS(azAlan(e, "urun_ad")),
                     .alt = QStringLiteral("Plan bitiş: ") + urS(azAlan(e, "planned_end_at")),
                     .tikla = [this, id] {
                         pencereAc([this, id] { return emirAc(this, oturum_, id); });
                     }}));
            }
        d->addWidget(
            urKart(QStringLiteral("Geciken / yaklaşan emirler"), emirler, QStringLiteral("urGecikenler")));
    }
    d->addStretch();
    return w;
}

} // namespace tarvix
