/*
 * Draws one account from the controller's state: each degisti signal runs ciz, which reads
 * everything anew and brings the page in line with it. The page is a column of slots, and either
 * the state slot or the header, warning, figures, tab row and content slots are filled, not both.
 * What was last drawn is remembered, so a slot is touched only when its values differ, and
 * standing widgets are updated in place where they can be. User input goes back to the controller,
 * whose next signal redraws the page.
 */
#include "app/ekranlar/cari/cari_detay_ekrani.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_bilgi_sekmesi.h"
#include "app/ekranlar/cari/cari_detay_denetleyici.h"
#include "app/ekranlar/cari/cari_ekstre_sekmesi.h"
#include "app/ekranlar/cari/cari_fatura_sekmesi.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_kpi_seridi.h"
#include "app/ekranlar/cari/cari_kunye.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/ekranlar/cari/cari_ozet_sekmesi.h"
#include "app/ekranlar/ortak/sayfa_yeri.h"
#include "app/ekranlar/cari/cari_teklif_sekmesi.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/cari/cari_yuva.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/pencere_kisayolu.h"

#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QString s(const char *m) {
    return QString::fromUtf8(m);
}

} // namespace

// The values last put on screen. An empty optional means nothing is drawn yet and differs from any
// value, so the first comparison in ciz leads to a draw.
struct CariDetayEkrani::Cizilen {
    struct Uyari {
        bool var = false;
        qint64 fatura = 0;
        bool duzenle = false;
        bool operator==(const Uyari &) const = default;
    };
    // The failure is kept only as a flag, which cannot tell two errors apart; ciz therefore
    // redraws the strip on each pass while the flag is set.
    struct Kpi {
        std::optional<CariSerit> serit;
        bool hata = false;
        bool operator==(const Kpi &) const = default;
    };
    std::optional<CariKunye::Degerler> kunye;
    std::optional<Uyari> uyari;
    std::optional<Kpi> kpi;
};

CariDetayEkrani::CariDetayEkrani(Kapsayici &kapsayici, qint64 cariId, const QString &sekme, QWidget *ust)
    : QWidget(ust), denetleyici_(new CariDetayDenetleyici(kapsayici, cariId, sekme, this)),
      cizilen_(std::make_unique<Cizilen>()) {
    setObjectName(s("cari-detay-ekrani"));
    setFocusPolicy(Qt::StrongFocus);
    auto *dis = dpxDikeyDuzen(this, 0);

    CariDetayDenetleyici *d = denetleyici_;
    // This branch returns before the slots are made and before degisti is connected, so ciz does
    // not run for such an account. icerik() and sekmeSeridi() test their slots for null for this
    // case.
    if (!d->gecerli()) {
        // Nothing to load: the way back to the list is all there is.
        auto *icerik = new QWidget(this);
        auto *dizi = dpxDikeyDuzen(icerik, -1, {20, 18, 20, 24});
        // No read has failed here, so an error is made on the spot to show the same state card as
        // a real failure. Its button leads to the list instead of loading again.
        auto hata = std::make_exception_ptr(CariHata(s("Geçersiz cari."), 422, ApiErrorKind::unknown));
        auto *kart = cariDurumKarti(
            hata, [d] { d->listeyeDon(); }, DpxDurumKarti::Cerceve::kart, icerik);
        kart->setObjectName(s("cari-detay-gecersiz"));
        dizi->addWidget(kart);
        dizi->addStretch(1);
        dis->addWidget(icerik);
        return;
    }

    bar_ = cariInceBar(this);
    // The line keeps its room while hidden: a refresh moves no row under the pointer.
    QSizePolicy kural = bar_->sizePolicy();
    kural.setRetainSizeWhenHidden(true);
    bar_->setSizePolicy(kural);
    bar_->hide();
    dis->addWidget(bar_);

    const CariKaydirma sayfa = cariKaydirmaKur(this, dis, s("cari-detay-icerik"));
    kaydirma_ = sayfa.kaydirma;
    // A refresh of this account rebuilds the page from re-read data: the user keeps his place.
    // Another tab is another page.
    yer_ = new SayfaYeriTutucu(kaydirma_->verticalScrollBar());
    connect(&cariTazelemeProvider(kapsayici), &CariTazeleme::degisti, yer_, &SayfaYeriTutucu::tut);
    // The controller emits sekmeDegisti before degisti, so the kept place is let go before ciz
    // draws the other tab.
    connect(d, &CariDetayDenetleyici::sekmeDegisti, yer_, &SayfaYeriTutucu::birak);
    QWidget *sutun = sayfa.icerik;
    QVBoxLayout *dizi = sayfa.dizi;
    // The slots stay in the column for good and only their contents change, which keeps the order
    // fixed however late a part arrives.
    durum_ = new CariYuva(sutun);
    kunye_ = new CariYuva(sutun);
    uyari_ = new CariYuva(sutun);
    kpi_ = new CariYuva(sutun);
    auto *sekmeler = new QWidget(sutun);
    auto *sd = dpxDikeyDuzen(sekmeler, 14);
    seritYuvasi_ = new CariYuva(sekmeler);
    icerik_ = new CariYuva(sekmeler);
    sd->addWidget(seritYuvasi_);
    sd->addWidget(icerik_);
    for (QWidget *w : {static_cast<QWidget *>(durum_), static_cast<QWidget *>(kunye_),
                       static_cast<QWidget *>(uyari_), static_cast<QWidget *>(kpi_), sekmeler})
        dizi->addWidget(w);
    dizi->addStretch(1);

    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, this, [d] {
        // Before the first value the state card's button is the way to retry.
        if (const auto *x = d->detay(); x && x->deger)
            d->tazele();
    });
    // The controller started its reads in its own constructor, before this connection existed. The
    // direct call draws the state reached so far, and later changes come through the signal.
    connect(d, &CariDetayDenetleyici::degisti, this, &CariDetayEkrani::ciz);
    ciz();
}

// Defined here because the unique_ptr must see the full Cizilen to delete it.
CariDetayEkrani::~CariDetayEkrani() = default;

QWidget *CariDetayEkrani::icerik() const {
    return icerik_ ? icerik_->ic() : nullptr;
}

// qobject_cast passes null through, so an empty slot gives null just as a missing one does; ciz
// takes that as the sign to build the row.
DpxSekmeSeridi *CariDetayEkrani::sekmeSeridi() const {
    return seritYuvasi_ ? qobject_cast<DpxSekmeSeridi *>(seritYuvasi_->ic()) : nullptr;
}

void CariDetayEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    setFocus(Qt::OtherFocusReason);
}

// Runs on every change of the controller, so it must be cheap to repeat with equal values. Without
// a detail it shows only the state card; with one it updates each part in turn and the content
// last.
void CariDetayEkrani::ciz() {
    CariDetayDenetleyici *d = denetleyici_;
    const SaglayiciDurumu<CariDetay> *detay = d->detay();
    if (!detay || !detay->deger) {
        // A state with neither value nor error counts as loading too. When this is false, detay is
        // therefore not null and holds an error, which the card below relies on.
        const bool yukleniyor = !detay || detay->yukleniyor || !detay->hata;
        auto *kutu = new QWidget;
        auto *kd = dpxDikeyDuzen(kutu, 14);
        kd->addWidget(new DpxModulBaslik({.simge = cari_ikon::kKullanicilar,
                                          .baslik = s("Cari Kartı"),
                                          .altBaslik = yukleniyor ? s("Yükleniyor…") : s("Cari açılamadı"),
                                          .geri =
                                              [d] {
                                                  d->listeyeDon();
                                              }},
                                         kutu));
        auto *kart = cariDurumKarti(
            yukleniyor ? nullptr : detay->hata, [d] { d->tazele(); }, DpxDurumKarti::Cerceve::kart, kutu);
        kart->setObjectName(yukleniyor ? s("cari-detay-yukleniyor") : s("cari-detay-hata"));
        kd->addWidget(kart);
        durum_->koy(kutu);
        bar_->hide();
        for (CariYuva *y : {kunye_, uyari_, kpi_, seritYuvasi_, icerik_})
            y->koy(nullptr);
        // The slots were just emptied, so the memory of them must go as well. Otherwise, if the
        // same values came back after a failure, the comparisons would find nothing new and the
        // header and figures would stay blank.
        icerikAnahtari_.clear();
        *cizilen_ = {};
        return;
    }
    durum_->koy(nullptr);
    const CariDetay &cari = *detay->deger;
    const CariYetki yetki = d->yetki();
    bar_->setVisible(d->ilerlemeVar());

    // The busy flag is part of the compared values, so the start and end of a status change each
    // reach the header even when the account's data stays the same.
    CariKunye::Degerler kunye{.detay = cari,
                              .bakiye = d->bakiye(),
                              .sonHareket = d->sonHareketTarihi(),
                              .yetki = yetki,
                              .mesgul = d->mesgul()};
    if (cizilen_->kunye != kunye) {
        cizilen_->kunye = kunye;
        // kunye was copied into cizilen_ before it is moved from here; the two steps cannot be
        // swapped. The action's task is not kept, as a QCoro task starts at once and runs on
        // without its handle.
        CariKunye::Ayar ayar{.degerler = std::move(kunye),
                             .eylem = [this, d](const QString &k) { d->eylem(k, QPointer<QWidget>(this)); },
                             .geri =
                                 [d] {
                                     d->listeyeDon();
                                 }};
        // New values in the header that stands: nothing under the pointer moves.
        if (auto *k = qobject_cast<CariKunye *>(kunye_->ic()))
            k->ayarla(std::move(ayar));
        else
            kunye_->koy(new CariKunye(std::move(ayar)));
    }

    // Shown only for a passive account with recent invoices: passive with 3 shows it, passive with
    // 0 or active with 3 does not. Count and edit right are compared too, so going from 3 to 4
    // rewrites the text and losing the right removes the link.
    const Cizilen::Uyari uyari{.var = !cari.aktif && cari.pasifFatura30g > 0,
                               .fatura = cari.pasifFatura30g,
                               .duzenle = yetki.duzenle};
    if (cizilen_->uyari != uyari) {
        cizilen_->uyari = uyari;
        uyariCiz(uyari.var);
    }

    const SaglayiciDurumu<CariSerit> *serit = d->serit();
    // An error reaches the strip only when there is no value and no load is running. After a
    // failed refresh that still has its old value, the old figures stay.
    const std::exception_ptr seritHata = serit && !serit->deger && !serit->yukleniyor ? serit->hata : nullptr;
    Cizilen::Kpi kpi{.serit = serit ? serit->deger : std::nullopt, .hata = seritHata != nullptr};
    // A failure's words may differ from the last one's: the strip takes them again.
    if (cizilen_->kpi != kpi || kpi.hata) {
        CariKpiSeridi::Ayar ayar{.serit = kpi.serit,
                                 .hata = seritHata,
                                 .faturaAc = [d](const QString &yon) { d->faturalariAc(yon); },
                                 .sekmeSec =
                                     [d](int i) {
                                         d->sekmeSec(i);
                                     }};
        if (auto *k = qobject_cast<CariKpiSeridi *>(kpi_->ic()))
            k->ayarla(std::move(ayar));
        else
            kpi_->koy(new CariKpiSeridi(std::move(ayar)));
        // Moved only now, since the settings above still copy kpi.serit.
        cizilen_->kpi = std::move(kpi);
    }

    // No value means no pill at all, while a loaded count of 0 is shown as a pill.
    auto sayi = [d](int i) -> std::optional<QString> {
        const auto n = d->sekmeSayisi(i);
        return n ? std::optional<QString>(crSayi(double(*n), 0)) : std::nullopt;
    };
    // The order must match the route keys and tab numbers of the controller and the switch in
    // icerikCiz; the badge numbers 1 to 3 are such tab numbers.
    const QList<DpxSekme> sekmeler{
        {.etiket = s("Özet"), .simge = Ikon{0xf201}},
        {.etiket = s("Hesap Ekstresi"), .simge = Ikon{0xf03a}, .rozet = sayi(1)},
        {.etiket = s("Faturalar"), .simge = Ikon{0xf570}, .rozet = sayi(2)},
        {.etiket = s("Teklifler"), .simge = Ikon{0xf15c}, .rozet = sayi(3)},
        {.etiket = s("Bilgiler"), .simge = Ikon{0xf05a}},
    };
    // The tabs' row stands: new counts are new pills on the same buttons.
    if (DpxSekmeSeridi *sr = sekmeSeridi()) {
        sr->sekmeleriAyarla(sekmeler);
        // The selection is taken from the controller each time, so a tab chosen elsewhere, such as
        // from a figure of the strip, is marked here as well.
        sr->seciliAyarla(d->sekme());
    } else {
        sr = new DpxSekmeSeridi(sekmeler, d->sekme(), [d](int i) { d->sekmeSec(i); });
        sr->setObjectName(s("cari-detay-sekmeler"));
        seritYuvasi_->koy(sr);
    }
    icerikCiz();
}

// Needs a loaded detail, as it dereferences the value without a test; ciz calls it only past its
// early return.
void CariDetayEkrani::uyariCiz(bool var) {
    CariDetayDenetleyici *d = denetleyici_;
    const CariDetay &cari = *d->detay()->deger;
    const CariYetki yetki = d->yetki();
    if (var) {
        QWidget *link = nullptr;
        if (yetki.duzenle) {
            // Runs the controller's "aktif" action. The busy flag it sets is not among the
            // warning's compared values, so that change alone does not replace the link while its
            // click is being handled.
            auto *b =
                new DpxBaglanti(s("Aktif et"), [this, d] { d->eylem(s("aktif"), QPointer<QWidget>(this)); });
            b->setObjectName(s("cari-detay-uyari-aktif"));
            link = b;
        }
        auto *u =
            new CariUyari(s("Bu cari pasif, ancak son 30 günde ") + QString::number(cari.pasifFatura30g) +
                              s(" fatura VKN eşleşmesiyle bu cariye bağlandı. Pasif cariye fatura bağlanmaya "
                                "devam eder; bakiye değişebilir."),
                          cari_ikon::kUyari, link);
        u->setObjectName(s("cari-detay-pasif-uyari"));
        uyari_->koy(u);
    } else {
        uyari_->koy(nullptr);
    }
}

// Like uyariCiz, this needs a loaded detail. It either hands new values to the standing tab or
// builds the selected one.
void CariDetayEkrani::icerikCiz() {
    CariDetayDenetleyici *d = denetleyici_;
    const CariDetay &cari = *d->detay()->deger;
    Kapsayici &k = d->kapsayici();
    const int sekme = d->sekme();
    // The statement, invoices and quotes keep their own search, filters and page: they are made
    // anew only when selected again and are handed what changed meanwhile. The summary takes the
    // new values in its standing cards, so nothing under the pointer moves; the information only
    // draws, so it follows every change.
    const auto ozetAyari = [&] {
        const auto *serit = d->serit();
        const auto *ekstre = d->ekstre();
        // Errors are held back while their read is loading again. Unlike in the figures' strip, an
        // error is handed over even beside an older value.
        return CariOzetSekmesi::Ayar{.detay = cari,
                                     .serit = serit ? serit->deger : std::nullopt,
                                     .seritHata = serit && !serit->yukleniyor ? serit->hata : nullptr,
                                     .ekstre = ekstre ? ekstre->deger : std::nullopt,
                                     .ekstreHata = ekstre && !ekstre->yukleniyor ? ekstre->hata : nullptr,
                                     .bakiyeOzet = d->bakiyeOzet(),
                                     .ekstreAc = [d] {
                                         d->sekmeSec(1);
                                     }};
    };
    // Tabs 0 to 3 get their number as key. Tab 4 gets an empty one, which fails the test below, so
    // it is built again on every change.
    const QString anahtar = sekme >= 0 && sekme <= 3 ? QString::number(sekme) : QString();
    if (!anahtar.isEmpty() && anahtar == icerikAnahtari_ && icerik_->ic()) {
        // For the statement this closes a loop: its request for all rows raises the controller's
        // limit to 5000, degisti runs ciz, and the standing tab receives the new limit here. The
        // quotes tab matches no case and is left as it is.
        if (auto *e = qobject_cast<CariEkstreSekmesi *>(icerik_->ic()))
            e->limitAyarla(d->ekstreLimiti());
        else if (auto *f = qobject_cast<CariFaturaSekmesi *>(icerik_->ic()))
            f->gecersizAdetAyarla(d->gecersizAdet());
        else if (auto *o = qobject_cast<CariOzetSekmesi *>(icerik_->ic()))
            o->ayarla(ozetAyari());
        return;
    }
    icerikAnahtari_ = anahtar;

    QWidget *w = nullptr;
    switch (sekme) {
    case 1:
        // The tab gets the current limit, not the first one, so a statement opened again after all
        // rows were asked for starts at 5000.
        w = new CariEkstreSekmesi(k, cari, {.limit = d->ekstreLimiti(), .tumunuYukle = [d] {
                                                d->tumunuYukle();
                                            }});
        break;
    case 2:
        w = new CariFaturaSekmesi(k, cari, {.gecersizAdet = d->gecersizAdet()});
        break;
    case 3:
        w = new CariTeklifSekmesi(k, cari);
        break;
    case 4:
        w = new CariBilgiSekmesi(cari);
        break;
    default:
        w = new CariOzetSekmesi(ozetAyari());
        break;
    }
    icerik_->koy(w);
}

} // namespace tarvix
