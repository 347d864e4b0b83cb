/*
 * Builds the shipping-management page around one controller and keeps its widgets in step with it.
 * The constructor gives the controller its dialogs as callbacks, lays out the header and a status
 * area, connects the signals and starts the first load. The status area gets the content from
 * icerik(), which creates the cards but leaves the store's card and the table to the refresh.
 * Every degisti signal runs yenile(), which updates the header, the status area and then the
 * cards, where a signature and a version number keep unchanged parts from being rebuilt.
 * bekleyenDegisti takes a shorter way, to the header and the pending cells only.
 */
#include "app/ekranlar/kargo/kargo_yonetim_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/kargo/kargo_yonetim_denetleyici.h"
#include "app/ekranlar/kargo/kargo_yonetim_desi.h"
#include "app/ekranlar/kargo/kargo_yonetim_ek.h"
#include "app/ekranlar/kargo/kargo_yonetim_ice_aktar.h"
#include "app/ekranlar/kargo/kargo_yonetim_kurallar.h"
#include "app/ekranlar/kargo/kargo_yonetim_kurallar_karti.h"
#include "app/ekranlar/kargo/kargo_yonetim_tablosu.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_alani.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_sor.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kKamyon{0xf48b};
constexpr Ikon kTablo{0xf0ce};

// The object name is the key by which a button can be found in the widget tree, so it is required
// here beside the label.
DpxDugme *dugme(const QString &etiket, const QString &anahtar, std::function<void()> eylem,
                bool birincil = false) {
    auto *d = new DpxDugme({.etiket = etiket, .birincil = birincil, .eylem = std::move(eylem)});
    d->setObjectName(anahtar);
    return d;
}

} // namespace

KargoYonetimEkrani::KargoYonetimEkrani(Kapsayici &oturum, QWidget *ust) : QWidget(ust), oturum_(oturum) {
    setObjectName(QStringLiteral("KargoYonetimEkrani"));
    QPointer<KargoYonetimEkrani> ben(this);
    KargoYonetimDenetleyici::Sorular s;
    // The callbacks hold the page through a guarded pointer, since an answer or a message of the
    // controller may come after the page has closed.
    s.hata = [ben](const QString &b, const QString &m) {
        if (ben)
            dpxHata(ben, b, m);
    };
    s.bildirim = [ben](const QString &m, const QString &alt, bool hata) {
        if (ben)
            dpxBildirim(ben, m, {.alt = alt, .hata = hata});
    };
    // A plain lambda, not a coroutine: it reads its capture before returning the dialog's task, so
    // the task does not depend on the lambda staying alive.
    s.onay = [ben](QString b, QString d, QString m, bool tehlike) -> QCoro::Task<bool> {
        DpxOnayAyari o;
        o.metin = std::move(m);
        o.tehlike = tehlike;
        return dpxOnay(ben, std::move(b), std::move(d), std::move(o));
    };
    s.sor = [ben](QString b, QString ipucu) {
        return dpxSor(ben, std::move(b), std::move(ipucu));
    };
    // The import and equalise windows get the client by reference, so the container must keep it
    // for as long as they are open.
    AzIstemci *istemci = &oturum.al<AzIstemci>();
    s.iceAktar = [ben, istemci](std::function<void()> belirsizde) {
        return kgIceAktarPenceresi(ben, *istemci, std::move(belirsizde));
    };
    s.desiEsitle = [ben, istemci] {
        return kgDesiEsitlePenceresi(ben, *istemci);
    };
    s.baglam = this;
    // The callbacks are moved in here, so all of them must be set above this line. The page is the
    // controller's parent and destroys it with itself.
    d_ = new KargoYonetimDenetleyici(oturum.al<AzIstemci>(), std::move(s), this);
    // Typed desi cells wait for "Kaydet", and so do the shipping rules' changes: leaving the page
    // asks first while either has something unsaved.
    bekci_ = new FormBekcisi(&oturum, this, this);
    bekci_->metinAyarla(QStringLiteral("Kargo yönetiminde kaydetmediğiniz değişiklikler var."));
    bekci_->ipucuAyarla(QStringLiteral("Kaydetmek için \"Vazgeç\"i seçip desi tablosunun ya da kargo "
                                       "kurallarının \"Kaydet\" düğmesini kullanın."));
    // Asked anew each time, so it reads the live state. Two pending cells make the page dirty even
    // with no rule changed, and so does one changed rule with no pending cell. Before the content
    // is built there is no rules card, and the pending count alone decides.
    bekci_->kirliIslevAyarla([this] {
        return d_->bekleyenSayisi() > 0 || (kurallar_ && kurallar_->denetleyici()->form().farklar().sayi > 0);
    });

    auto *dis = dpxDikeyDuzen(this);
    auto *kaydirma = dpxDikeyKaydirma(this);
    dis->addWidget(kaydirma);
    auto *sayfa = new QWidget;
    sayfa->setObjectName(QStringLiteral("ky-sayfa"));
    kaydirma->setWidget(sayfa);
    auto *dizi = dpxDikeyDuzen(sayfa, 0, {20, 16, 20, 20});

    KargoYonetimDenetleyici *d = d_;
    disa_ = dugme(QStringLiteral("Dışa aktar"), QStringLiteral("ky-disa"), [d] { d->disaAktar(); });
    ice_ = dugme(QStringLiteral("İçe aktar"), QStringLiteral("ky-ice"), [d] { d->iceAktar(); });
    cek_ = dugme(QStringLiteral("Geliver'dan çek"), QStringLiteral("ky-cek"), [d] { d->geliverCek(); });
    kaydet_ = dugme(
        QStringLiteral("Kaydet"), QStringLiteral("ky-kaydet"), [d] { d->kaydet(); }, true);
    // The count changes the label's width: the button keeps the room of a three-digit count.
    kaydet_->setMinimumWidth(QFontMetrics(kaydet_->font()).horizontalAdvance(QStringLiteral("Kaydet (888)")) +
                             32);
    DpxModulBaslik::Ayar b;
    b.simge = kKamyon;
    b.baslik = QStringLiteral("Kargo Yönetimi");
    b.altBaslik = QStringLiteral("Desi fiyat tablosu, Geliver fiyatları ve sitedeki kargo seçenekleri");
    b.eylemler = {disa_, ice_, cek_, kaydet_};
    dizi->addWidget(new DpxModulBaslik(std::move(b)));

    // The thin line of a reload has its room whether it shows or not.
    auto *cizgiYeri = new QWidget;
    // Margins of 3 above and 3 below leave 2 of the 8 pixels for the line itself. With the fixed
    // height the cards do not jump when the line appears or goes.
    cizgiYeri->setFixedHeight(8);
    auto *cizgiDizi = dpxDikeyDuzen(cizgiYeri, -1, {0, 3, 0, 3});
    ilerleme_ = dpxMesgulCizgisi(2);
    ilerleme_->setVisible(false);
    cizgiDizi->addWidget(ilerleme_);
    dizi->addWidget(cizgiYeri);

    // The first function builds the content on demand, the second loads again. Both use d_, which
    // is why the controller is created before this area.
    durum_ = new DpxDurumAlani([this] { return icerik(); }, [d] { d->yukle(); });
    dizi->addWidget(durum_);
    dizi->addStretch(1);

    connect(d_, &KargoYonetimDenetleyici::degisti, this, &KargoYonetimEkrani::yenile);
    // A typed cell changes only the save button's count and the look of the pending cells, so the
    // cards are not gone through for it.
    connect(d_, &KargoYonetimDenetleyici::bekleyenDegisti, this, [this] {
        basligiYenile();
        if (tablo_)
            tablo_->modeli()->bekleyenleriCiz();
    });
    // The area starts with neither error nor data. The load comes last, when the signals are
    // connected and every widget that yenile() touches exists.
    durum_->ayarla(std::nullopt, false);
    yenile();
    d_->yukle();
}

// Null until icerik() has built the content, so a caller must test it.
KyFiyatTablosu *KargoYonetimEkrani::tablo() const {
    return tablo_;
}

KargoYonetimEkrani::~KargoYonetimEkrani() = default;

// Visibility follows the data and the permission, the enabled state follows the controller's work.
// During a send the buttons thus stay in place and only turn grey.
void KargoYonetimEkrani::basligiYenile() {
    const bool tablo = d_->tablo().has_value();
    const bool yazabilir = d_->yazabilir();
    const bool bos = !d_->mesgul();
    disa_->setVisible(tablo);
    disa_->setEnabled(bos);
    ice_->setVisible(yazabilir);
    ice_->setEnabled(bos);
    // Reads the table once yazabilir() is true, so write permission must not be reported before a
    // table is there.
    cek_->setVisible(yazabilir && d_->tablo()->geliverKurulu());
    cek_->setEnabled(bos);
    kaydet_->setVisible(yazabilir);
    kaydet_->setEtiket(d_->kaydetMetni());
    // Needs something to save as well: with 0 pending cells the button stays disabled even when
    // the controller is idle.
    kaydet_->setEnabled(bos && d_->bekleyenSayisi() > 0);
}

// Safe to run on every signal, as each step compares or just sets the current state. The status
// area comes before the cards, because setting it with data is what brings the content into being.
void KargoYonetimEkrani::yenile() {
    basligiYenile();
    const bool veri = d_->tablo().has_value();
    // Shown only when a table is already there; during the first load the status area stands in
    // its place.
    ilerleme_->setVisible(d_->yukleniyor() && veri);
    // The content is built once and kept; only the first load's failure shows in its place.
    const QString hata = veri ? QString() : d_->yuklemeHatasi();
    // The third test catches a retry that fails with the same text as before: neither the data
    // flag nor the text differs then, yet the area must be told that the load has ended.
    if (veri != veriVardi_ || hata != sonHata_ || (!veri && !d_->yukleniyor() && !hata.isEmpty())) {
        veriVardi_ = veri;
        sonHata_ = hata;
        durum_->ayarla(hata.isEmpty() ? std::nullopt : std::optional<QString>(hata), veri);
    }
    // Everything below works on widgets that icerik() creates.
    if (!icerik_)
        return;
    if (kurallar_)
        kurallar_->yazabilirAyarla(d_->yazabilir());
    siteKartiniYenile();
    if (urunDesi_) {
        // Equalising is offered only while a store is connected and sent its settings.
        const bool esitlenir = d_->siteDurumu() && azAlan(*d_->siteDurumu(), "bagli") == true &&
                               azAlan(*d_->siteDurumu(), "site").is_object();
        KargoYonetimDenetleyici *dp = d_;
        // An empty function stands for "not offered". It is set on every refresh, because the
        // store may be connected or lost while the page is open.
        urunDesi_->ayarla(d_->yazabilir(),
                          esitlenir ? std::function<void()>([dp] { dp->desiEsitle(); }) : nullptr);
    }
    tabloKartiniYenile();
    if (deneme_)
        deneme_->sonucuGoster();
}

// Creates the cards and stores their pointers, but fills neither the table nor the store's place;
// the next pass of yenile() does that.
QWidget *KargoYonetimEkrani::icerik() {
    auto *w = new QWidget;
    icerik_ = w;
    auto *d = dpxDikeyDuzen(w, 0);
    KargoYonetimDenetleyici *dp = d_;
    kurallar_ = new KgKurallarKarti(oturum_.al<AzIstemci>(), d_->yazabilir(), [dp] { dp->yukle(); });
    d->addWidget(kurallar_);
    // An empty holder keeps the store card's place between its neighbours. Without it a rebuilt
    // card would be added at the end of the page.
    auto *siteYeri = new QWidget;
    siteYeri_ = dpxDikeyDuzen(siteYeri);
    d->addWidget(siteYeri);
    urunDesi_ = new KgUrunDesiKarti(oturum_.al<AzIstemci>(), d_->yazabilir(), {});
    d->addWidget(urunDesi_);

    // The price table's card.
    desiEkle_ = dugme(QStringLiteral("Desi ekle"), QStringLiteral("ky-desi-ekle"), [dp] { dp->desiEkle(); });
    sutunEkle_ =
        dugme(QStringLiteral("Kargo ekle"), QStringLiteral("ky-sutun-ekle"), [dp] { dp->sutunEkle(); });
    auto *eylemler = new QWidget;
    auto *e = dpxYatayDuzen(eylemler, 8);
    e->addWidget(desiEkle_);
    e->addWidget(sutunEkle_);
    auto *govde = new QWidget;
    auto *g = dpxDikeyDuzen(govde, 8, {0, 0, 0, 12});
    tabloYigini_ = new QStackedWidget;
    auto *bos =
        dpxPikselEtiketi(QStringLiteral("Henüz kargo fiyatı yok. Geliver'dan çekin ya da elle ekleyin."), 13,
                         QFont::Normal, Tema::Palet::gri500, nullptr);
    bos->setObjectName(QStringLiteral("ky-bos"));
    bos->setAlignment(Qt::AlignCenter);
    bos->setMinimumHeight(80);
    QPointer<KargoYonetimEkrani> ben(this);
    // The menu needs the page and goes through the guarded pointer, while deleting a row is the
    // controller's work alone.
    tablo_ = new KyFiyatTablosu(*d_, {.menu =
                                          [ben](const QString &kod, const QPoint &yer) {
                                              if (ben)
                                                  ben->sutunMenusu(kod, yer);
                                          },
                                      .satirSil =
                                          [dp](int desi) {
                                              dp->satirSil(desi);
                                          }});
    // The order counts: tabloKartiniYenile() picks the empty text as index 0 and the table as
    // index 1.
    tabloYigini_->addWidget(bos);
    tabloYigini_->addWidget(tablo_);
    g->addWidget(tabloYigini_);
    auto *gizliler = new QWidget;
    gizliler_ = gizliler;
    // tabloKartiniYenile() casts this widget's layout to SarmaliDuzen without a test, so another
    // layout type here needs a change there too.
    auto *gd = new SarmaliDuzen(8, 6, false, gizliler);
    gd->setContentsMargins(16, 0, 16, 0);
    g->addWidget(gizliler);
    auto *baslik = new DpxKartBasligi(kTablo, QColor::fromRgba(Tema::birincil),
                                      QStringLiteral("Desi Fiyat Tablosu (KDV dahil)"), {}, eylemler);
    d->addWidget(new DpxKart(baslik, govde, QMargins(0, 0, 0, 12)));

    deneme_ = new KyDenemeKarti(*d_);
    d->addWidget(deneme_);
    // Both marks are set to values no real state has, so the next refresh draws both parts: the
    // version to the largest quint64, the signature to empty, while a real one has at least its
    // two flag letters.
    cizilenSurum_ = ~quint64(0);
    siteImzasi_.clear();
    return w;
}

// Rebuilds the store's card only when its signature changes, so that other signals do not wipe
// text being typed in its fields.
void KargoYonetimEkrani::siteKartiniYenile() {
    if (!siteYeri_)
        return;
    // The document's whole text plus one letter for each flag. With no document, no permission and
    // no work under way it is "--"; permission during a send ends it in "ym".
    const QString imza = (d_->siteDurumu() ? QString::fromStdString(d_->siteDurumu()->dump()) : QString()) +
                         (d_->yazabilir() ? u'y' : u'-') + (d_->mesgul() ? u'm' : u'-');
    if (imza == siteImzasi_)
        return;
    siteImzasi_ = imza;
    // Deleted later and not at once, because the refresh may have been started by a click on a
    // button of this very card, whose handler is still running.
    if (siteKarti_)
        siteKarti_->deleteLater();
    // May be null when there is no document of the store; its place then stays empty.
    siteKarti_ = kySiteKarti(*d_, this);
    if (siteKarti_)
        siteYeri_->addWidget(siteKarti_);
}

void KargoYonetimEkrani::tabloKartiniYenile() {
    if (!tablo_)
        return;
    const bool yazabilir = d_->yazabilir();
    // Set before the version test, since the permission can change while the table's version stays
    // the same.
    desiEkle_->setVisible(yazabilir);
    sutunEkle_->setVisible(yazabilir);
    if (cizilenSurum_ == d_->tabloSurumu())
        return;
    cizilenSurum_ = d_->tabloSurumu();
    // The model is refreshed before the table is asked for its height, as the hint below should
    // reflect the new rows.
    tablo_->modeli()->yenile();
    // The grid needs a table, at least one visible carrier and at least one row. With every
    // carrier hidden the stack shows the empty text at a height of 80, while the chips below still
    // let them be shown again.
    const bool grid = d_->tablo() && !d_->tablo()->gorunenler().isEmpty() && !d_->satirlar().isEmpty();
    tabloYigini_->setCurrentIndex(grid ? 1 : 0);
    tabloYigini_->setFixedHeight(grid ? tablo_->sizeHint().height() : 80);
    // The hidden carriers' chips.
    auto *duzen = static_cast<SarmaliDuzen *>(gizliler_->layout());
    // Emptied before the early return below, so that old chips neither stay behind nor appear
    // twice.
    dpxDuzeniBosalt(duzen);
    const QList<KySutun> gizli = d_->tablo() ? d_->tablo()->gizliler() : QList<KySutun>();
    gizliler_->setVisible(!gizli.isEmpty());
    if (gizli.isEmpty())
        return;
    duzen->addWidget(
        dpxPikselEtiketi(QStringLiteral("Gizli kargolar:"), 12, QFont::Normal, Tema::Palet::gri500, nullptr));
    KargoYonetimDenetleyici *dp = d_;
    for (const KySutun &s : gizli) {
        const QString kod = s.kod;
        auto *cip = new DpxDugme({.etiket = s.ad, .ic = QMargins(10, 4, 10, 4)});
        cip->setObjectName(QStringLiteral("ky-goster-") + kod);
        // The same "aktif" operation hides a carrier from the column menu and brings it back from
        // here. Without permission the chip only tells the name.
        if (yazabilir)
            cip->setEylem([dp, kod] { dp->sutunIslem(kod, QStringLiteral("aktif")); });
        duzen->addWidget(cip);
    }
}

// Looks the column up by its code at the moment of the click, and opens nothing when the table or
// the column is no longer there.
void KargoYonetimEkrani::sutunMenusu(const QString &kod, const QPoint &yer) {
    if (!d_->tablo())
        return;
    const KySutun *s = d_->tablo()->sutun(kod);
    if (!s)
        return;
    auto *menu = new QMenu(this);
    // popup() returns at once and the menu stays open on its own, so it must free itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("ky-menu-") + kod);
    KargoYonetimDenetleyici *dp = d_;
    const auto ekle = [&](const QString &etiket, const QString &islem, bool tehlike = false) {
        DpxMenuOgesiAyari ayar{.etiket = etiket};
        if (tehlike)
            ayar.renk = QColor::fromRgba(Tema::hata);
        QAction *a = dpxMenuOgesiEkle(menu, ayar);
        a->setObjectName(QStringLiteral("ky-menu-") + islem);
        // The code and the operation are copied into the handler, not the column pointer: the
        // table may be replaced while the menu is open.
        connect(a, &QAction::triggered, this, [dp, kod, islem] { dp->sutunIslem(kod, islem); });
    };
    ekle(s->sitede ? QStringLiteral("Siteden kaldır") : QStringLiteral("Sitede sun"),
         QStringLiteral("sitede"));
    ekle(QStringLiteral("Adını değiştir"), QStringLiteral("ad"));
    ekle(QStringLiteral("Kilitleri aç"), QStringLiteral("kilit"));
    ekle(QStringLiteral("Gizle"), QStringLiteral("aktif"));
    // A carrier that came from Geliver can be hidden but gets no delete entry.
    if (!s->geliverden())
        ekle(QStringLiteral("Sil"), QStringLiteral("sil"), true);
    menu->popup(yer);
}

} // namespace tarvix
