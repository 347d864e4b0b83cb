/*
 * Builds the page of the account list once and then redraws it from the controller's state. The
 * constructor lays out lasting holders whose content can be swapped, ties the callbacks of the
 * filter panel and the table to the controller, and connects degisti to ciz. Each ciz reads the
 * rights, the summary, the query and the page in that order, and stops early when viewing is
 * refused or no page has loaded yet. Copies of what was drawn last decide whether the header,
 * cards and filter row are rebuilt, while the selection strip and the pager are made anew on each
 * pass that shows them.
 */
#include "app/ekranlar/cari/cari_liste_ekrani.h"

#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_liste_csv.h"
#include "app/ekranlar/cari/cari_liste_denetleyici.h"
#include "app/ekranlar/cari/cari_liste_eylemleri.h"
#include "app/ekranlar/cari/cari_liste_parcalari.h"
#include "app/ekranlar/cari/cari_liste_tablosu.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/ekranlar/cari/cari_yuva.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/pencere_kisayolu.h"

#include <QProgressBar>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The literals hold Turkish letters as UTF-8, so they must be decoded as such.
QString s(const char *m) {
    return QString::fromUtf8(m);
}

// Rethrowing is the way to look inside an exception_ptr. A null pointer, another exception type or
// a CariHata with another code all answer false, so an ordinary load failure is not shown as a
// missing right.
bool yetkiReddiMi(std::exception_ptr hata) {
    if (!hata)
        return false;
    try {
        std::rethrow_exception(hata);
    } catch (const CariHata &h) {
        return h.kod() == 403;
    } catch (...) {
    }
    return false;
}

} // namespace

// Plain pointers to widgets that belong to their Qt parents; the struct owns none of them. The
// constructor must fill every field before the first ciz(), which uses them without null checks.
struct CariListeEkraniParcalari {
    CariYuva *baslik;
    CariYuva *yetkisiz;
    QWidget *gorunum; // everything shown with the view right
    CariYuva *kartlar;
    CariFiltrePaneli *filtre;
    // Shown while a page already on screen is being loaded again.
    QProgressBar *bar;
    // The loading or error card, used only while no page has ever loaded.
    CariYuva *durum;
    // The warning above an older page whose refresh failed.
    CariYuva *uyari;
    CariYuva *serit;
    CariListeTablosu *tablo;
    CariYuva *sayfalama;
    CariYuva *bos;
};

// The controller is made before csv_, which takes a reference to it; the order of the members in
// the class must keep this. Both are children of the screen and go with it.
CariListeEkrani::CariListeEkrani(Kapsayici &kapsayici, CariSorgusu baslangic, QWidget *ust)
    : QWidget(ust), denetleyici_(new CariListeDenetleyici(kapsayici, std::move(baslangic), this)),
      csv_(new CariListeCsv(*denetleyici_, this)) {
    setObjectName(s("cari-liste-ekrani"));
    auto *dis = dpxDikeyDuzen(this);
    const CariKaydirma sayfa = cariKaydirmaKur(this, dis, s("cari-liste-icerik"));
    kaydirma_ = sayfa.kaydirma;
    QWidget *icerik = sayfa.icerik;
    dizi_ = sayfa.dizi;

    // The callbacks below copy this pointer. The controller is a child of the screen, as are the
    // widgets that call them.
    CariListeDenetleyici *d = denetleyici_;
    p_ = std::make_unique<CariListeEkraniParcalari>();
    p_->baslik = new CariYuva(icerik);
    dizi_->addWidget(p_->baslik);
    p_->yetkisiz = new CariYuva(icerik);
    dizi_->addWidget(p_->yetkisiz);

    p_->gorunum = new QWidget(icerik);
    auto *g = dpxDikeyDuzen(p_->gorunum, 14);
    p_->kartlar = new CariYuva(p_->gorunum);
    g->addWidget(p_->kartlar);
    p_->filtre = new CariFiltrePaneli({.ekFiltreDegistir = [d] { d->ekFiltreDegistir(); },
                                       .aramaDegisti = [d](const QString &m) { d->aramaDegisti(m); },
                                       .aramayiUygula =
                                           [d](const QString &m) {
                                               // Enter: the text typed goes at once.
                                               d->aramaDegisti(m);
                                               // This call takes no text, so the typed text has to
                                               // be handed over by aramaDegisti first.
                                               d->aramayiHemenUygula();
                                           },
                                       .uygula = [d](const CariSorgusu &q) { d->filtrele(q); },
                                       .temizle =
                                           [d] {
                                               d->temizle();
                                           }},
                                      d->sorgu().q);
    ara_ = p_->filtre->arama();
    g->addWidget(new DpxKart(p_->filtre));

    auto *govde = new QWidget;
    auto *gd = dpxDikeyDuzen(govde, 0);
    p_->bar = cariInceBar(govde);
    gd->addWidget(p_->bar);
    p_->durum = new CariYuva(govde);
    gd->addWidget(p_->durum);
    p_->uyari = new CariYuva(govde);
    p_->uyari->layout()->setContentsMargins(12, 12, 12, 0);
    gd->addWidget(p_->uyari);
    p_->serit = new CariYuva(govde);
    p_->serit->layout()->setContentsMargins(12, 12, 12, 4);
    gd->addWidget(p_->serit);
    p_->tablo = new CariListeTablosu({.satirSec = [d](qint64 id, bool sec) { d->satirSec(id, sec); },
                                      .tumunuSec = [d](bool sec) { d->tumunuSec(sec); },
                                      .kolonDegistir = [d](const QString &k) { d->kolonDegistir(k); },
                                      .eylem =
                                          [d](const CariSatiri &r, const QString &k) {
                                              d->eylem(r, k);
                                          }},
                                     govde);
    gd->addWidget(p_->tablo);
    p_->sayfalama = new CariYuva(govde);
    gd->addWidget(p_->sayfalama);
    p_->bos = new CariYuva(govde);
    gd->addWidget(p_->bos);
    auto *kart = new DpxKart(govde);
    kart->setObjectName(s("cari-liste-karti"));
    g->addWidget(kart);
    dizi_->addWidget(p_->gorunum);
    dizi_->addStretch(1);

    // Window-wide: the shell keeps the keyboard focus on itself, and the keys must work without
    // a click into the page.
    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, d, &CariListeDenetleyici::tazele);
    auto *yeni = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    yeni->setContext(Qt::WindowShortcut);
    // Connected whatever the rights are, as yeni() returns by itself when adding is not allowed.
    connect(yeni, &QShortcut::activated, d, &CariListeDenetleyici::yeni);

    // Connected after the controller's own handler, which was set up in its constructor. Qt calls
    // receivers in the order of connection, so ciz sees a selection that already fits the new
    // query.
    connect(d, &CariListeDenetleyici::degisti, this, &CariListeEkrani::ciz);
    connect(d, &CariListeDenetleyici::aramaMetniDegisti, this,
            [this](const QString &m) { p_->filtre->aramaMetniAyarla(m); });
    cariListeEylemleriniBagla(kapsayici, *d, this);
    // The first drawing is made by hand, since a signal emitted before the connection above would
    // not have reached ciz.
    ciz();
}

// Defaulted here and not in the header, because unique_ptr needs the complete
// CariListeEkraniParcalari to delete it.
CariListeEkrani::~CariListeEkrani() = default;

void CariListeEkrani::ciz() {
    CariListeDenetleyici *d = denetleyici_;
    const CariYetki yetki = d->yetki();
    // A 403 from the first load or from a later refresh counts as a refusal even when the local
    // rights still allow viewing, so an older page does not stay in sight.
    const bool gorebilir = yetki.goruntule && !yetkiReddiMi(d->hata()) && !yetkiReddiMi(d->yenilemeHatasi());

    // The header changes only with the rights.
    if (!p_->baslik->ic() || !sonYetki_ || *sonYetki_ != yetki) {
        sonYetki_ = yetki;
        QList<QWidget *> eylemler;
        if (yetki.duzenle) {
            auto *oto = new DpxDugme(
                {.etiket = s("Otomatik ödendi ayarı"),
                 .simge = Ikon{0xf0d0},
                 .eylem = [d] { d->otoFirmaIste(); },
                 .ipucu = s("Gelen / kestiğiniz faturalar cariye bağlanınca otomatik kapansın")});
            oto->setObjectName(s("cari-oto-firma"));
            eylemler << oto;
        }
        if (yetki.ekle) {
            auto *yeni = new DpxDugme({.etiket = s("Yeni Cari"),
                                       .simge = cari_ikon::kArti,
                                       .birincil = true,
                                       .eylem = [d] { d->yeni(); },
                                       .ipucu = s("Yeni müşteri / tedarikçi (Ctrl+N)")});
            yeni->setObjectName(s("cari-yeni"));
            eylemler << yeni;
        }
        p_->baslik->koy(new DpxModulBaslik({.simge = cari_ikon::kKullanicilar,
                                            .baslik = s("Cari"),
                                            .altBaslik = s("Müşteri ve tedarikçilerinizi yönetin."),
                                            .eylemler = eylemler,
                                            .eylemHizasi = SarmaliDuzen::SatirHizasi::orta}));
    }

    if (!gorebilir) {
        p_->gorunum->hide();
        // The card is made once and kept while the refusal lasts; repeated draws leave it alone.
        if (!p_->yetkisiz->ic()) {
            // An error built on the spot lets the refusal go through the same card function as the
            // load errors.
            auto hata = std::make_exception_ptr(
                CariHata(s("Cari listesini görüntüleme yetkiniz yok."), 403, ApiErrorKind::forbidden));
            auto *kart = cariDurumKarti(hata);
            kart->setObjectName(s("cari-yetki-yok"));
            p_->yetkisiz->koy(kart);
        }
        // Leaving here keeps the copies of the last drawing as they were, so when the right
        // returns the comparisons below still refer to what the hidden view really holds.
        return;
    }
    // Emptying the holder also makes ic() null again, so that a later refusal builds its card
    // anew.
    p_->yetkisiz->koy(nullptr);
    p_->gorunum->show();

    const std::optional<CariOzet> ozet = d->ozet();
    // The first pass always counts as a change, because two empty summaries would otherwise look
    // equal and no cards would be made. The has_value comparison must stay ahead of the field
    // comparisons: it ensures that sonOzet_ holds a value whenever ozet does.
    const bool ozetDegisti =
        !ozetCizildi_ || sonOzet_.has_value() != ozet.has_value() ||
        (ozet &&
         (sonOzet_->toplam != ozet->toplam || sonOzet_->aktif != ozet->aktif || sonOzet_->net != ozet->net ||
          sonOzet_->alacak != ozet->alacak || sonOzet_->borc != ozet->borc ||
          sonOzet_->musteri != ozet->musteri || sonOzet_->tedarikci != ozet->tedarikci ||
          sonOzet_->herIkisi != ozet->herIkisi || sonOzet_->bakiyeVar != ozet->bakiyeVar));
    if (ozetDegisti) {
        // A click on a card changes only the status, starting from the query in force at the click
        // and not from the one at the time of drawing.
        p_->kartlar->koy(new CariOzetKartlari(
            ozet, [d](const QString &durum) { d->filtrele(d->sorgu().kopya({.durum = durum})); }));
    }
    // The filter row is made anew only when what it shows changed: an open drop-down stays.
    if (ozetDegisti || !filtreCizildi_ || sonSorgu_ != d->sorgu() || sonEkAcik_ != d->ekFiltreAcik()) {
        // A new summary matters here too, since the pills show its counts.
        p_->filtre->guncelle(d->sorgu(), ozet, d->ekFiltreAcik());
        sonSorgu_ = d->sorgu();
        sonEkAcik_ = d->ekFiltreAcik();
        filtreCizildi_ = true;
    }
    ozetCizildi_ = true;
    sonOzet_ = ozet;

    const std::optional<CariListe> &sayfa = d->sonSayfa();
    // The bar needs an older page to sit above; during the first load the card below tells the
    // same.
    p_->bar->setVisible(d->yukleniyor() && sayfa.has_value());
    if (!sayfa) {
        // While loading, a null error is passed and the card shows progress. Afterwards it shows
        // the load error, with a retry that reads everything again.
        auto *durum = cariDurumKarti(d->yukleniyor() ? nullptr : d->hata(), [d] { d->tazele(); });
        durum->setObjectName(d->yukleniyor() ? s("cari-liste-yukleniyor") : s("cari-liste-hata"));
        p_->durum->koy(durum);
        p_->uyari->koy(nullptr);
        p_->serit->koy(nullptr);
        p_->tablo->hide();
        p_->sayfalama->koy(nullptr);
        p_->bos->koy(nullptr);
        return;
    }
    p_->durum->koy(nullptr);
    // A warning from the previous refresh is taken away while a new one runs, and returns only if
    // that one fails as well.
    if (d->yenilemeHatasi() && !d->yukleniyor()) {
        auto *u = new CariUyari(s("Liste tazelenemedi: ") + cariHataMetni(d->yenilemeHatasi()),
                                cari_ikon::kUyari, nullptr, true);
        u->setObjectName(s("cari-liste-uyari"));
        p_->uyari->koy(u);
    } else {
        p_->uyari->koy(nullptr);
    }
    const QList<CariSatiri> secili = d->seciliSatirlar();
    // The strip follows the whole selection but counts only the rows on the page. If 3 ids are
    // selected and a reload drops one of those rows, the strip stays and says 2.
    if (!d->secim().isEmpty()) {
        // Each callback asks the controller at the moment of the click, so an export works on the
        // page loaded then, or on an empty list when there is none.
        p_->serit->koy(new CariSecimSeridi(
            int(secili.size()), d->kaydediliyor(), yetki.duzenle,
            {.csv = [this,
                     d] { csv_->disaAktar(d->sonSayfa() ? d->sonSayfa()->satirlar : QList<CariSatiri>{}); },
             .temizle = [d] { d->secimiTemizle(); },
             .acikKapat = [d] { d->topluAcikKapatIste(); },
             .otoOdendi =
                 [d](int secim) {
                     d->topluOtoOdendiIste(secim);
                 }}));
    } else {
        p_->serit->koy(nullptr);
    }
    if (!sayfa->satirlar.isEmpty()) {
        p_->tablo->ayarla(sayfa->satirlar, d->secim(), d->gizliKolonlar(), d->mesgulSatir(), yetki);
        p_->tablo->show();
        // The first and last row numbers come from the size the reply reports, and a page click
        // changes only the page of the current query.
        DpxSayfalama::Ayar a =
            DpxSayfalama::Ayar::hesapla(sayfa->sayfa, sayfa->toplam, sayfa->sayfaBoyutu,
                                        [d](int n) { d->filtrele(d->sorgu().kopya({.sayfa = n})); });
        // The server's page count, not the one the arithmetic gives.
        a.sayfaSayisi = sayfa->sayfaSayisi;
        // The size picker shows the limit that was asked for, which is a separate value from the
        // reply's own page size used above.
        a.boyut = d->sorgu().limit;
        a.boyutDegisti = [d](int b) {
            d->filtrele(d->sorgu().kopya({.limit = b}));
        };
        auto *pager = new DpxSayfalama(a);
        pager->setObjectName(s("cari-sayfalama"));
        p_->sayfalama->koy(pager);
        p_->bos->koy(nullptr);
    } else {
        // A page past the end also lands here for a moment, until the controller's deferred jump
        // loads the last existing one.
        p_->tablo->hide();
        p_->sayfalama->koy(nullptr);
        // The controller's query decides which empty state appears: one that offers to clear the
        // filters, or one that offers to add the first account.
        p_->bos->koy(cariBosDurum(
            d->sorgu().filtreVar(), yetki.ekle, [d] { d->temizle(); }, [d] { d->yeni(); }));
    }
}

} // namespace tarvix
