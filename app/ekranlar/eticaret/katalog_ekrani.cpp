/*
 * Shows the shop's catalog either as a category tree or as a brand list, a form fixed by the tab
 * key at construction. State such as the catalog, the search text and running deletions is read
 * from the controller d_; buttons and row actions call into it, and its degisti signal leads back
 * to ciz(). ciz() sets the header buttons, the waiting and error views and the bands, then gives
 * the table a row builder that works from copied data. Bands and columns are remade only when a
 * remembered key differs. Brand logos are requested while rows are built, and their arrival queues
 * one further redraw.
 */
#include "app/ekranlar/eticaret/katalog_ekrani.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/et_sayfa.h"
#include "app/ekranlar/eticaret/katalog_denetleyici.h"
#include "app/ekranlar/eticaret/katalog_kategori_pencereleri.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/ekranlar/eticaret/ssy_parcalar.h"
#include "app/ekranlar/ortak/modul_basligi_ayari.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QString s(const char *m) {
    return QString::fromUtf8(m);
}

void baslat(QCoro::Task<> t) {
    // The flow runs on; its end redraws through the controller's signal.
    (void)t;
}

// The question's body is the list of points rather than running text, and it is styled as
// dangerous. Both arguments are held by value for the time the dialog is open.
QCoro::Task<bool> kitOnay(QPointer<QWidget> b, KatalogDiyaloglar::Onay o) {
    DpxOnayAyari ayar{.metin = {}, .maddeler = o.maddeler, .tehlike = true};
    co_return co_await dpxOnay(b, o.baslik, o.dugme, std::move(ayar));
}

// The key and target are read as Latin-1 and must stay plain ASCII; only the label goes through
// s() and may hold Turkish letters.
DpxSekme sekme(const char *anahtar, const char *etiket, const char *hedef, bool web) {
    DpxSekme t;
    t.anahtar = QString::fromLatin1(anahtar);
    t.etiket = s(etiket);
    t.hedef = QString::fromLatin1(hedef);
    t.web = web;
    return t;
}

// The tooltip is set afterwards on the content itself. std::get is right here because the part was
// just made as a pill; on another kind of part it would throw.
DpxParca pill(const QString &metin, DpxRenk ton, const QString &ipucu = {}) {
    DpxParca p = DpxParca::pill({.metin = metin, .arka = ton.acik(), .yazi = ton.koyu()});
    std::get<DpxParca::Pill>(p.icerik).ipucu = ipucu;
    return p;
}

// As with pill(), the tooltip goes into the text content after the part is made, so std::get must
// name the kind that was created.
DpxParca yazi(const QString &metin, QRgb renk, int agirlik = 0, const QString &ipucu = {}) {
    DpxParca p = DpxParca::metin(metin, {.agirlik = agirlik, .renk = QColor::fromRgba(renk)});
    std::get<DpxParca::Metin>(p.icerik).ipucu = ipucu;
    return p;
}

// A part that paints nothing and only takes up width, used to indent and align the tree.
DpxParca bosluk(qreal genislik) {
    return DpxParca::ozel(QSizeF(genislik, 1), [](QPainter &, const QRectF &) {});
}

QLabel *etiket(const QString &metin, int piksel, int agirlik, QRgb renk) {
    return ssEtiket(metin, piksel, agirlik, renk);
}

} // namespace

// Any key other than "markalar" gives the category form. markalar_ is settled before the widgets
// are made, because some of them exist in one form only.
KatalogEkrani::KatalogEkrani(Kapsayici &oturum, QString sekmeAnahtari, QWidget *ust)
    : QWidget(ust), oturum_(oturum), markalar_(sekmeAnahtari == u"markalar") {
    setObjectName(QStringLiteral("katalogEkrani"));
    // The controller's flows can still be waiting when the screen closes, so the callbacks hold a
    // guarded pointer; the notification is simply dropped once the screen is gone.
    QPointer<QWidget> ben = this;
    KatalogDiyaloglar dy;
    dy.onay = [ben](KatalogDiyaloglar::Onay o) {
        return kitOnay(ben, std::move(o));
    };
    dy.bildirim = [ben](QString mesaj, QString alt, bool hata) {
        if (ben)
            dpxBildirim(ben, mesaj, {.alt = alt, .hata = hata});
    };
    dy.kategoriAc = [ben, &oturum](KtKatalog k, qint64 ustId) {
        return kategoriAcPenceresi(ben, oturum, std::move(k), ustId);
    };
    dy.kategoriDuzenle = [ben, &oturum](KtKatalog k, qint64 id) {
        return kategoriDuzenlePenceresi(ben, oturum, std::move(k), id);
    };
    dy.marka = [ben, &oturum](std::optional<KtMarka> m) {
        return markaPenceresi(ben, oturum, std::move(m));
    };
    // Parented to the screen, so it is destroyed along with it. The callbacks go in at
    // construction, before a button can start a flow.
    d_ = new KatalogDenetleyici(oturum, std::move(dy), this);

    auto *dizi = dpxDikeyDuzen(this, 12, {24, 18, 24, 0});

    yeniDugmesi_ = new DpxDugme({.etiket = markalar_ ? s("Yeni marka") : s("Yeni kategori"),
                                 .simge = Ikon{0xf067},
                                 .birincil = true,
                                 .eylem = [this] {
                                     // One button serves both forms. For categories it passes 0 as
                                     // the parent, whereas the plus button in a table row passes
                                     // that row's id.
                                     if (markalar_)
                                         baslat(d_->markaPenceresi(std::nullopt));
                                     else
                                         baslat(d_->kategoriAc(0));
                                 }});
    yeniDugmesi_->setObjectName(QStringLiteral("katalogYeni"));
    auto *web =
        new DpxDugme({.etiket = markalar_ ? s("Logo ve şerit (web)") : s("Web panelinde aç"),
                      .simge = Ikon{0xf35d},
                      .eylem = [this] {
                          siteyiAc(markalar_ ? QStringLiteral("/eticaret/kategori-marka/markalar")
                                             : QStringLiteral("/eticaret/kategori-marka/kategoriler"));
                      }});
    web->setObjectName(QStringLiteral("katalogWeb"));
    yenileDugmesi_ = new DpxDugme({.etiket = s("Yenile"), .simge = Ikon{0xf2f1}, .eylem = [this] {
                                       d_->yenile();
                                   }});
    yenileDugmesi_->setObjectName(QStringLiteral("katalogYenile"));
    // The current tab is named from markalar_ and not from the key received, so an unknown key
    // still marks the categories tab. The third tab is flagged as a web one.
    dizi->addWidget(new DpxModulBaslik(modulBaslikAyari(
        oturum, Ikon{0xf0e8}, s("Kategori & Marka"),
        s("E-ticaret sitenizin kategori ağacı ve markaları — değişiklikler sitede anında yayında."),
        {sekme("kategoriler", "Kategoriler", "/eticaret/kategori-marka/kategoriler", false),
         sekme("markalar", "Markalar", "/eticaret/kategori-marka/markalar", false),
         sekme("merchant", "Merchant Center", "/eticaret/kategori-marka/merchant-center", true)},
        markalar_ ? QStringLiteral("markalar") : QStringLiteral("kategoriler"),
        {yeniDugmesi_, web, yenileDugmesi_})));

    // etSayfa() supplies the scrolling page together with its waiting view and error card; ciz()
    // decides which of them is visible.
    const EtSayfa sayfa = etSayfa(QStringLiteral("katalogGovde"));
    QVBoxLayout *sd = sayfa.duzen;
    bekleme_ = sayfa.bekleme;
    hataKarti_ = sayfa.hataKarti;
    // Bands for the whole page, kept outside the card and filled by bantlariCiz(). The card's own
    // bilgiBandi_ below holds the form's standing notes.
    bantlar_ = new QWidget;
    new QVBoxLayout(bantlar_);
    bantlar_->layout()->setContentsMargins(0, 0, 0, 0);
    bantlar_->layout()->setSpacing(8);
    sd->addWidget(bantlar_);

    // The card: its information band(s), title, search and the table.
    auto *govde = new QWidget;
    auto *kd = dpxDikeyDuzen(govde, 10, {16, 14, 16, 14});
    bilgiBandi_ = new QWidget;
    new QVBoxLayout(bilgiBandi_);
    bilgiBandi_->layout()->setContentsMargins(0, 0, 0, 0);
    bilgiBandi_->layout()->setSpacing(8);
    kd->addWidget(bilgiBandi_);
    kartBasligi_ = etiket(markalar_ ? s("Markalar") : s("Kategori ağacı"), 15, QFont::Bold, gri900);
    kartAltBasligi_ = etiket(QString(), 12, QFont::Normal, gri500);
    kd->addWidget(kartBasligi_);
    kd->addWidget(kartAltBasligi_);
    auto *arac = new QHBoxLayout;
    arac->setSpacing(8);
    // Each edit of the text goes straight to the controller, which owns the search; the drawing
    // code asks it for the text and does not read this field.
    arama_ = new DpxGirdi({.ipucu = markalar_ ? s("Marka ara…") : s("Kategori ara…"),
                           .onEk = etiket(QString(QChar(0x2315)), 14, QFont::Normal, gri500),
                           .degisti = [this](const QString &m) {
                               d_->aramaKoy(m);
                           }});
    arama_->setObjectName(QStringLiteral("katalogArama"));
    arama_->setFixedWidth(300);
    arac->addWidget(arama_);
    // The two tree buttons are created in the category form only. kategorileriCiz() uses them
    // without a test, so it must not run in the brand form.
    if (!markalar_) {
        tumunuAc_ = new DpxDugme({.etiket = s("Tümünü aç"), .eylem = [this] {
                                      d_->tumunuAc();
                                  }});
        tumunuAc_->setObjectName(QStringLiteral("katalogTumunuAc"));
        tumunuKapat_ = new DpxDugme({.etiket = s("Tümünü kapat"), .eylem = [this] {
                                         d_->tumunuKapat();
                                     }});
        tumunuKapat_->setObjectName(QStringLiteral("katalogTumunuKapat"));
        arac->addWidget(tumunuAc_);
        arac->addWidget(tumunuKapat_);
    }
    arac->addStretch(1);
    kd->addLayout(arac);
    // Starts with no columns: the first draw sets them, once the permissions and the server's
    // abilities are known.
    tablo_ = new DpxTablo({}, markalar_ ? 760 : 1100);
    tablo_->setObjectName(QStringLiteral("katalogTablo"));
    // The table scrolls itself, so its sideways bar stays in view under a long tree.
    tablo_->kendiKaydirirAyarla(true);
    // A starting height only; resizeEvent() replaces it as soon as the screen is laid out.
    tablo_->setFixedHeight(420);
    kd->addWidget(tablo_);
    // Takes the table's place when there are no rows; the draw methods show exactly one of the two
    // and set the text.
    bos_ = new DpxBos(Ikon{0xf02b}, QString());
    kd->addWidget(bos_);
    kart_ = new DpxKart(nullptr, govde);
    kart_->setObjectName(QStringLiteral("katalogKarti"));
    sd->addWidget(kart_);
    sd->addStretch(1);
    dizi->addWidget(sayfa.kaydirma, 1);

    // The signal reports later changes, so one draw by hand is needed for the state the controller
    // has already.
    connect(d_, &KatalogDenetleyici::degisti, this, &KatalogEkrani::ciz);
    ciz();
}

KatalogEkrani::~KatalogEkrani() = default;

// Gives the table what is left of the screen's height, but at least 320 px. A screen 900 px high
// leaves 600 for the table; at 500 px only 200 would be left, so it gets 320 and the page around
// it scrolls.
void KatalogEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // The header, the bands and the card's head take about 300 px; the table has the rest.
    tablo_->setFixedHeight(std::max(320, height() - 300));
}

// Redraws from the controller's state and may be called at any time, also before a catalog has
// arrived. It holds no state of its own beyond the keys that spare needless rebuilding.
void KatalogEkrani::ciz() {
    const auto &k = d_->katalog();
    const bool duzenler = d_->duzenleyebilir();
    yenileDugmesi_->setEnabled(!d_->yukleniyor());
    if (markalar_) {
        // Adding a brand needs the permission and a loaded catalog; adding a category asks the
        // controller's stricter test, because the server must support category writes too.
        yeniDugmesi_->setEnabled(duzenler && k.has_value());
        yeniDugmesi_->setToolTip(duzenler ? QString() : kEtYetkiYokMetni);
    } else {
        yeniDugmesi_->setEnabled(d_->kategoriDuzenleyebilir());
        // The tooltip gives one reason, with the missing permission first. A server without
        // category support is named only once a catalog has loaded; before that there is nothing
        // to judge by.
        yeniDugmesi_->setToolTip(!duzenler ? kEtYetkiYokMetni
                                 : (k && !k->zelpa)
                                     ? s("Sunucu kategori yazımını desteklemiyor; web panelini kullanın.")
                                     : QString());
    }
    // Without a catalog the page shows the waiting view during a load, or the error card after a
    // failed one. With a catalog the old list stays in view during a reload, and a failure shows
    // up as a band above it.
    bekleme_->setVisible(!k && d_->yukleniyor());
    const bool hataKarti = !k && !d_->yukleniyor() && d_->hata();
    etHataKartiKoy(hataKarti_, hataKarti ? d_->hata() : nullptr, QStringLiteral("katalogTekrarDene"),
                   [this] { d_->yenile(); });
    hataKarti_->setVisible(hataKarti);
    // Drawn before the early return, so that bands left from an earlier state are cleared even
    // without a catalog. The form's own drawing comes after it, since both methods dereference the
    // catalog unchecked.
    bantlariCiz();
    kart_->setVisible(k.has_value());
    if (!k)
        return;
    if (markalar_)
        markalariCiz();
    else
        kategorileriCiz();
}

// Shows up to two red bands: a failed refresh of a list that is still on screen, and a warning
// that came with the catalog itself.
void KatalogEkrani::bantlariCiz() {
    const auto &k = d_->katalog();
    QStringList bantlar;
    // Only with an older catalog in view; without one, the error card already tells of the
    // failure.
    if (k && d_->hata() && !d_->yukleniyor())
        bantlar << s("Güncel liste alınamadı: ") + etHataMetni(d_->hata());
    if (k && !k->uyari.isEmpty())
        bantlar << s("Site yanıtı eksik: ") + k->uyari;
    // The joined text serves as the key: an unchanged text leaves the widgets alone, which matters
    // because ciz() runs on each signal. With nothing to show on the first draw it also returns
    // here.
    const QString anahtar = bantlar.join(u'\n');
    if (anahtar == sonBantlar_)
        return;
    sonBantlar_ = anahtar;
    qDeleteAll(bantlar_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    for (const QString &b : bantlar)
        bantlar_->layout()->addWidget(ssyBant(b, DpxRenk::kirmizi));
    bantlar_->setVisible(!bantlar.isEmpty());
}

// Fills the card for the tree form. Call it only with a catalog loaded and in the category form.
void KatalogEkrani::kategorileriCiz() {
    const KtKatalog &k = *d_->katalog();
    const bool yazar = d_->kategoriDuzenleyebilir();
    const QString bilgi =
        k.zelpa
            ? s("En alt kategoriler bir Zelpa kategorisine bağlanır; pazaryeri kategorileri (Trendyol, "
                "Hepsiburada …) oradan otomatik gelir, isterseniz kategori başına kendiniz seçersiniz. Grup "
                "kategoriler yalnız alt kategorileri toplar. Değişiklikler sitede anında yayında.")
            : s("Sunucu kategori yazımını henüz desteklemiyor: ekleme, taşıma ve eşlemeler web panelinde. "
                "Burada ağacı inceleyebilirsiniz.");
    // The band is replaced only when its text changes, that is when the catalog gains or loses its
    // zelpa block.
    if (bilgi != sonBilgi_) {
        sonBilgi_ = bilgi;
        qDeleteAll(bilgiBandi_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
        bilgiBandi_->layout()->addWidget(ssyBant(bilgi, DpxRenk::mavi));
    }
    kartAltBasligi_->setText(d_->altBaslik());
    // During a search, opening and closing branches is switched off: both buttons are hidden here,
    // and the arrows in the rows lose their action below.
    const bool aramada = !d_->arama().isEmpty();
    tumunuAc_->setVisible(!aramada);
    tumunuKapat_->setVisible(!aramada);
    // Columns are set anew only when the right to write changes. The key is 0 or 1 here, and the
    // builder below adds its fifth cell under the same yazar, so cells and columns keep matching.
    if (sutunDuzeni_ != int(yazar)) {
        sutunDuzeni_ = int(yazar);
        QList<DpxSutun> sutunlar{DpxSutun::esnek(s("Kategori"), 4), DpxSutun::esnek(s("Zelpa kategorisi"), 2),
                                 DpxSutun::esnek(s("Pazaryeri"), 2), DpxSutun::esnek(s("Adres"), 2)};
        if (yazar)
            sutunlar.append(DpxSutun::sabit(QString(), 168));
        tablo_->sutunlariAyarla(std::move(sutunlar));
    }
    // One list feeds the row count, the empty view and the builder, so they cannot disagree within
    // a draw.
    const QList<KtAgacSatiri> satirlar = d_->satirlar();
    tablo_->setVisible(!satirlar.isEmpty());
    bos_->setVisible(satirlar.isEmpty());
    bos_->ayarla(Ikon{0xf02b}, aramada ? s("Aramaya uyan kategori yok.") : s("Sitede kategori yok."));
    // The builder is kept by the table and runs after this method has returned. It therefore owns
    // copies of the rows and the summary; a reference to the controller's catalog could dangle
    // after a reload.
    const std::optional<KtZelpaOzet> ozet = k.zelpa;
    QPointer<KatalogEkrani> ben = this;
    // Makes row i on request. i is trusted to be below the count given alongside it; once the
    // screen is gone the row comes out empty.
    tablo_->satirKurucuAyarla(int(satirlar.size()), [ben, satirlar, ozet, yazar, aramada](int i) -> DpxSatir {
        if (!ben)
            return {};
        KatalogDenetleyici *d = ben->d_;
        const KtAgacSatiri &r = satirlar[i];
        const KtKategori &c = r.kategori;
        // Points into the builder's own copy of the summary. Null, when there is no summary or no
        // row for this id, makes the cells below fall back to the category's own fields.
        const KtZelpaSatir *z = ozet ? ozet->satir(c.id) : nullptr;
        // Name: indent, toggle, icon, title, "Pasif".
        DpxHucreSatiri ad{bosluk(18.0 * r.derinlik)};
        if (r.cocuklu) {
            DpxParca::Ozel ok{
                .boyut = QSizeF(14, 14), .ciz = [acik = r.acik, aramada](QPainter &p, const QRectF &a) {
                    p.setPen(QColor::fromRgba(aramada ? gri400 : gri700));
                    p.drawText(a, Qt::AlignCenter, acik ? QStringLiteral("▾") : QStringLiteral("▸"));
                }};
            // The arrow is drawn during a search as well, but grey and without an action. Only the
            // id is captured, as a click may come after the list has been replaced.
            if (!aramada)
                ok.eylem = [ben, id = c.id] {
                    if (ben)
                        ben->d_->degistir(id);
                };
            ad.append(DpxParca{ok});
            ad.append(DpxParca::simge(Ikon{0xf07c}, QColor::fromRgba(amber600)));
        } else {
            // As wide as the arrow it stands in for, so that leaves and groups of the same depth
            // line up.
            ad.append(bosluk(14));
            ad.append(DpxParca::simge(Ikon{0xf02b}, QColor::fromRgba(gri400)));
        }
        ad.append(yazi(c.baslik, c.durum ? gri900 : gri400, r.cocuklu ? QFont::Bold : 0));
        if (!c.durum)
            ad.append(pill(s("Pasif"), DpxRenk::gri));
        // Zelpa binding.
        DpxHucreSatiri zelpa;
        // Without a Zelpa row the category's own id decides: below 1 a leaf is marked as unbound
        // and a group merely labelled, while an id such as 12 shows as a green "#12".
        if (!z) {
            if (c.googleTaxonomyId < 1)
                zelpa.append(r.cocuklu ? yazi(s("grup"), gri500)
                                       : pill(s("bağsız"), DpxRenk::amber,
                                              s("En alt kategori Zelpa kategorisine bağlı değil")));
            else
                zelpa.append(pill(QStringLiteral("#%1").arg(c.googleTaxonomyId), DpxRenk::yesil,
                                  QStringLiteral("Zelpa kategorisine bağlı (#%1)").arg(c.googleTaxonomyId)));
        } else if (z->kok) {
            zelpa.append(yazi(s("kök"), gri500));
        } else if (z->grup) {
            zelpa.append(yazi(QStringLiteral("grup · %1 alt").arg(z->cocukSayisi), gri500));
        } else if (z->zelpaId < 1) {
            zelpa.append(
                pill(s("bağsız"), DpxRenk::amber,
                     s("Zelpa kategorisine bağlı değil: pazaryerine gönderimde kategori çözülemez")));
        } else {
            // The id stands in for a missing name. The short name fills the cell, and the full
            // path is left to the tooltip.
            const QString adi = z->zelpaAd.isEmpty() ? QStringLiteral("#%1").arg(z->zelpaId) : z->zelpaAd;
            // A binding that exists but cannot serve is shown in red. When both flags are set the
            // tooltip names the retired category, the same preference the edit dialog has.
            if (z->bagGecersiz || z->zelpaGrup) {
                const QString ipucu = z->bagGecersiz ? s("Bağlı Zelpa kategorisi artık kullanılmıyor")
                                                     : s("Zelpa'da en alt kategori seçilmeli");
                zelpa.append(DpxParca::simge(Ikon{0xf071}, QColor::fromRgba(kirmizi600)));
                zelpa.append(yazi(adi, kirmizi600, 0, ipucu));
            } else {
                zelpa.append(DpxParca::simge(Ikon{0xf0c1}, QColor::fromRgba(yesil600)));
                zelpa.append(
                    yazi(adi, gri900, 0,
                         z->zelpaYol.isEmpty() ? QStringLiteral("#%1").arg(z->zelpaId) : z->zelpaYol));
            }
        }
        // Channels.
        DpxHucreSatiri kanallar;
        // Without a Zelpa row the category's own matched channels are listed, each by its name or,
        // failing that, "#" and its id.
        if (!z) {
            for (const KtKanalEslesme &e : c.esliKanallar())
                kanallar.append(
                    pill(e.kod, DpxRenk::mavi,
                         e.ad + QStringLiteral(": ") + (e.isim.isEmpty() ? u'#' + e.id : e.isim)));
            if (kanallar.isEmpty())
                kanallar.append(yazi(QStringLiteral("—"), gri400));
        } else if (z->kok || z->grup) {
            kanallar.append(yazi(QStringLiteral("—"), gri400));
        } else {
            // Walks the installed channels rather than the row's map, so the pills keep the same
            // order in each row. A channel without a state in this row is left out.
            for (const KtKanal &kn : ozet->kurulular()) {
                const auto it = z->kanallar.constFind(kn.kod);
                if (it == z->kanallar.constEnd())
                    continue;
                QString ipucu = kn.ad + QStringLiteral(": ") + it->etiket();
                if (!it->yol.isEmpty())
                    ipucu += u'\n' + it->yol;
                // The pencil marks a channel whose category the user chose; the tone follows the
                // state. The tooltip has the channel and its state, with the path on a second line
                // if there is one.
                kanallar.append(pill(kn.kisa + (it->durum == u"ozel" ? QStringLiteral(" ✎") : QString()),
                                     ktKanalTonu(it->durum), ipucu));
            }
        }
        // The cells follow the order of the columns set above: category, Zelpa, channels, address.
        // A change in one place needs the same change in the other.
        DpxSatir satir{DpxHucre::satirlar({ad}), DpxHucre::satirlar({zelpa}), DpxHucre::satirlar({kanallar}),
                       DpxHucre::parca(yazi(c.seoUrl.isEmpty() ? QStringLiteral("—") : c.seoUrl, gri500))};
        // Users without the right to write get no action cell, just as they have no column for it.
        if (yazar) {
            DpxHucreSatiri dugmeler{DpxParca::dugme({.simge = Ikon{0xf067},
                                                     .eylem =
                                                         [ben, id = c.id] {
                                                             if (ben)
                                                                 baslat(ben->d_->kategoriAc(id));
                                                         },
                                                     .ipucu = s("Alt kategori ekle"),
                                                     .ic = {8, 5, 8, 5}}),
                                    DpxParca::dugme({.etiket = s("Düzenle"),
                                                     .eylem =
                                                         [ben, c] {
                                                             if (ben)
                                                                 baslat(ben->d_->kategoriDuzenle(c));
                                                         },
                                                     .ic = {10, 5, 10, 5}})};
            // One of four endings: a spinner during deletion, a dead button for the root, a dead
            // button for a category with children, or a working one. The dead ones have no action,
            // and their tooltip gives the reason.
            if (d->kategoriSiliniyor(c.id)) {
                dugmeler.append(DpxParca::simge(Ikon{0xf110}, QColor::fromRgba(gri500)));
            } else if (z && z->kok) {
                dugmeler.append(DpxParca::dugme({.simge = Ikon{0xf1f8},
                                                 .ipucu = s("Kök kategori silinemez"),
                                                 .renk = QColor::fromRgba(gri400),
                                                 .ic = {8, 5, 8, 5}}));
            } else if (r.cocuklu) {
                dugmeler.append(DpxParca::dugme({.simge = Ikon{0xf1f8},
                                                 .ipucu = s("Önce alt kategorileri taşıyın ya da silin"),
                                                 .renk = QColor::fromRgba(gri400),
                                                 .ic = {8, 5, 8, 5}}));
            } else {
                // The whole category is captured by value, so the delete flow gets the one that
                // was clicked even if the list is replaced meanwhile.
                dugmeler.append(DpxParca::dugme({.simge = Ikon{0xf1f8},
                                                 .eylem =
                                                     [ben, c] {
                                                         if (ben)
                                                             baslat(ben->d_->kategoriSil(c));
                                                     },
                                                 .ipucu = s("Sil"),
                                                 .renk = QColor::fromRgba(kirmizi600),
                                                 .ic = {8, 5, 8, 5}}));
            }
            satir.append(DpxHucre::satirlar({dugmeler}));
        }
        return satir;
    });
}

// Fetches each address at most once in the life of the screen. The row builder calls it on each
// redraw, so without the set a slow logo would be requested again and again. A failed address
// stays in the set as well and is not retried.
void KatalogEkrani::logoIste(const QString &adres) {
    if (istenenLogolar_.contains(adres))
        return;
    istenenLogolar_.insert(adres);
    QPointer<KatalogEkrani> ben = this;
    // A picture kept from before answers at once, inside the table's row being made: the redraw
    // waits for the next turn of the event loop, once for all the logos that came meanwhile.
    tokensizIstemciProvider(oturum_).gorselGetir(QUrl(adres), this, [ben, adres](const QImage &img) {
        if (!ben)
            return;
        // An empty image is noted as broken, which later gives the picture icon. A good one is
        // kept at up to 68 px, twice the 34 px box it is drawn in: a 200 by 100 logo becomes 68 by
        // 34.
        if (img.isNull())
            ben->bozukLogolar_.insert(adres);
        else
            ben->logolar_.insert(adres, img.scaled(68, 68, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // The image is stored by now, so returning loses nothing: the redraw already queued will
        // pick it up. Ten logos arriving in one turn cause a single ciz().
        if (ben->logoCizimiBekliyor_)
            return;
        ben->logoCizimiBekliyor_ = true;
        QMetaObject::invokeMethod(
            ben,
            [ben] {
                if (!ben)
                    return;
                // Cleared before ciz(), not after: rows built in that call may request logos that
                // answer at once, and these must be able to queue the next redraw.
                ben->logoCizimiBekliyor_ = false;
                ben->ciz();
            },
            Qt::QueuedConnection);
    });
}

// Fills the card for the brand form, again only with a catalog loaded. Writing needs just the
// general permission here, not the server support that categories require.
void KatalogEkrani::markalariCiz() {
    const KtKatalog &k = *d_->katalog();
    const bool yazar = d_->duzenleyebilir();
    QStringList bilgiler;
    // The order of the two notes is relied on below, where first() and last() pick them out.
    if (!k.markaSerit)
        bilgiler << s(
            "Sitenizin çekirdeği eski: pasif markalar listede görünmez; logo ve ana sayfa şeridi ayarları "
            "yok. Çekirdek güncellenince otomatik açılır.");
    const int adressiz = d_->adressizMarkaSayisi();
    if (adressiz > 0)
        bilgiler
            << QString::number(adressiz) +
                   s(" markanın site adresi boş (marka sayfası açılmaz). Markayı açıp \"Kaydet\"e basmanız "
                     "yeterli: adres üretilir.");
    // The count of brands without an address is part of the text, so going from 3 to 2 changes the
    // key and renews the bands.
    const QString anahtar = bilgiler.join(u'\n');
    if (anahtar != sonBilgi_) {
        sonBilgi_ = anahtar;
        qDeleteAll(bilgiBandi_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
        // With both notes present, first() is the one on the old core and last() the one on
        // addresses. With a single note the two are the same entry, and the matching condition
        // picks its colour.
        if (!k.markaSerit)
            bilgiBandi_->layout()->addWidget(ssyBant(bilgiler.first(), DpxRenk::mavi));
        if (adressiz > 0)
            bilgiBandi_->layout()->addWidget(ssyBant(bilgiler.last(), DpxRenk::kirmizi));
    }
    // Unlike the category form there may be nothing to say here, and an empty band would still
    // take up the layout's spacing.
    bilgiBandi_->setVisible(!bilgiler.isEmpty());
    const QList<KtMarka> markalar = d_->gorunenMarkalar();
    // Shown against total: a search that leaves 5 of 40 brands reads "5 / 40 marka".
    kartAltBasligi_->setText(QStringLiteral("%1 / %2 marka").arg(markalar.size()).arg(k.markalar.size()));
    // Gives 2 without and 3 with the home page column, apart from the 0 and 1 of the category
    // form.
    const int duzen = 2 + int(k.markaSerit);
    if (sutunDuzeni_ != duzen) {
        sutunDuzeni_ = duzen;
        QList<DpxSutun> sutunlar{DpxSutun::esnek(s("Marka"), 3), DpxSutun::esnek(s("Adres"), 2),
                                 DpxSutun::sabit(s("Durum"), 90)};
        if (k.markaSerit)
            sutunlar.append(DpxSutun::sabit(s("Ana sayfa"), 90));
        sutunlar.append(DpxSutun::sabit(QString(), 116));
        tablo_->sutunlariAyarla(std::move(sutunlar));
    }
    tablo_->setVisible(!markalar.isEmpty());
    bos_->setVisible(markalar.isEmpty());
    // Judged by the full list and not the filtered one, to tell a shop without brands from a
    // search without a match.
    bos_->ayarla(Ikon{0xf02c}, k.markalar.isEmpty() ? s("Henüz marka yok.") : s("Aramaya uyan marka yok."));
    QPointer<KatalogEkrani> ben = this;
    const bool serit = k.markaSerit;
    // As in the category form, the builder owns its data: the list and both flags are copies.
    // Logos are the exception; they are looked up through ben at build time, so that a redraw
    // finds the newly arrived ones.
    tablo_->satirKurucuAyarla(int(markalar.size()), [ben, markalar, yazar, serit](int i) -> DpxSatir {
        if (!ben)
            return {};
        const KtMarka &m = markalar[i];
        // The logo box: the logo, a brand icon without one, a picture icon when it did not load.
        QImage logo;
        Ikon yedek{0xf02c};
        // Three outcomes for a brand with a picture address: the stored logo, the picture icon for
        // a broken one, or the brand icon while the fetch started here is under way.
        if (m.gorselUrl) {
            logo = ben->logolar_.value(*m.gorselUrl);
            // Tested ahead of the empty logo, because a broken address has no stored image either
            // and would otherwise look as if it were still to come.
            if (ben->bozukLogolar_.contains(*m.gorselUrl))
                yedek = Ikon{0xf03e};
            else if (logo.isNull())
                ben->logoIste(*m.gorselUrl);
        }
        // The painter runs later than this builder, so it takes its own logo and icon. Copying a
        // QImage shares the pixels and costs little.
        DpxParca kutu = DpxParca::ozel(QSizeF(34, 34), [logo, yedek](QPainter &p, const QRectF &a) {
            p.setPen(QColor::fromRgba(gri200));
            p.setBrush(QColor::fromRgba(beyaz));
            // Moved in by half a pixel so that the one-pixel outline falls on whole pixels and
            // stays inside the box.
            p.drawRoundedRect(a.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
            if (!logo.isNull()) {
                // Leaves 2 px free on each side: in the 34 px box a 68 by 34 logo is fitted into
                // 30 by 30, becomes 30 by 15 and is centred.
                const QSizeF b = QSizeF(logo.size()).scaled(a.size() - QSizeF(4, 4), Qt::KeepAspectRatio);
                p.drawImage(QRectF(a.center() - QPointF(b.width() / 2, b.height() / 2), b), logo);
                return;
            }
            ikonCiz(p, a, yedek, 13, QColor::fromRgba(gri400));
        });
        DpxSatir satir{
            DpxHucre::satirlar({{kutu, yazi(m.baslik, m.durum ? gri900 : gri400, QFont::Bold)}}),
            m.seoUrl.isEmpty() ? DpxHucre::parca(pill(s("adres yok"), DpxRenk::amber))
                               : DpxHucre::parca(yazi(QStringLiteral("marka/%1/").arg(m.seoUrl), gri500)),
            DpxHucre::parca(m.durum ? pill(s("Aktif"), DpxRenk::yesil) : pill(s("Pasif"), DpxRenk::gri))};
        // Added under the same flag as the column, so the counts match. A brand without a home
        // page value counts as not in the strip.
        if (serit)
            satir.append(DpxHucre::parca(
                yazi(m.anasayfa.value_or(false) ? s("Şeritte") : QStringLiteral("—"), gri700)));
        // Here the buttons stay visible without permission: they turn grey, have no action and
        // explain themselves in the tooltip. The action column is thus there for everyone, unlike
        // in the tree.
        DpxHucreSatiri dugmeler{DpxParca::dugme({.etiket = s("Düzenle"),
                                                 .eylem = yazar ? std::function<void()>([ben, m] {
                                                     if (ben)
                                                         baslat(ben->d_->markaPenceresi(m));
                                                 })
                                                                : std::function<void()>(),
                                                 .ipucu = yazar ? QString() : kEtYetkiYokMetni,
                                                 .renk = yazar ? QColor() : QColor::fromRgba(gri400),
                                                 .ic = {10, 5, 10, 5}})};
        // While a brand is being deleted the spinner replaces its delete button, so the same
        // deletion cannot be started again from the row.
        if (ben->d_->markaSiliniyor(m.id))
            dugmeler.append(DpxParca::simge(Ikon{0xf110}, QColor::fromRgba(gri500)));
        else
            dugmeler.append(DpxParca::dugme({.simge = Ikon{0xf1f8},
                                             .eylem = yazar ? std::function<void()>([ben, m] {
                                                 if (ben)
                                                     baslat(ben->d_->markaSil(m));
                                             })
                                                            : std::function<void()>(),
                                             .ipucu = yazar ? s("Sil") : kEtYetkiYokMetni,
                                             .renk = QColor::fromRgba(yazar ? kirmizi600 : gri400),
                                             .ic = {8, 5, 8, 5}}));
        satir.append(DpxHucre::satirlar({dugmeler}));
        return satir;
    });
}

} // namespace tarvix
