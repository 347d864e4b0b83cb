/*
 * Builds the idefix submission window's body and runs the two user-started flows, the tree refresh
 * and the submission. Inputs write straight into the form held by IdfGonderDenetleyici; its
 * degisti signal runs ciz, which redraws the widgets from that form and from the prepared data, so
 * the widgets hold no state of their own that the submission reads. A submission goes through the
 * checks, a confirmation and kanalKaydet, and its outcome decides whether the window closes.
 * idfGonderPenceresi ties body and window together and must hand over the form status before the
 * window opens, since the submission does nothing without it.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_gonder_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_gonder_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_parcalar.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_form_kaydi.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_otomatik.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QFrame>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// One image to choose: a 64 px thumbnail, a blue frame and its place when chosen.
class GorselKutu : public QFrame {
public:
    // The box is 72 px so that the 64 px thumbnail, moved to (4, 4), has 4 px left on each side
    // for the frame. The badge must exist before durumAyarla(0) runs, because that call hides it.
    GorselKutu(Kapsayici &oturum, const QString &adres, std::function<void()> dokun, QWidget *ust)
        : QFrame(ust), dokun_(std::move(dokun)) {
        setFixedSize(72, 72);
        setCursor(Qt::PointingHandCursor);
        setToolTip(adres);
        auto *g = idfGorsel(oturum, adres, 64, this);
        g->move(4, 4);
        sira_ = idfRozet(QString(), idf_renk::mavi, {}, this);
        sira_->move(2, 2);
        durumAyarla(0);
    }
    // Takes the place counted from 1, with 0 for an image that is not chosen: 1 draws the blue
    // frame with a "1" badge, 0 the grey frame without a badge.
    void durumAyarla(int sira) {
        setStyleSheet(
            QStringLiteral("QFrame{border:2px solid %1;border-radius:9px;background:%2;}")
                .arg(Tema::stilRengi(sira > 0 ? P::mavi600 : P::gri200), Tema::stilRengi(P::beyaz)));
        sira_->setVisible(sira > 0);
        if (sira > 0) {
            sira_->veriAyarla({.metin = QString::number(sira),
                               .arka = QColor::fromRgba(P::mavi600),
                               .yazi = QColor::fromRgba(P::beyaz)});
            // The badge overlaps the thumbnail's corner, so it is lifted above its sibling to stay
            // readable.
            sira_->raise();
        }
    }

protected:
    void mousePressEvent(QMouseEvent *) override {
        if (dokun_)
            dokun_();
    }

private:
    std::function<void()> dokun_;
    DpxPill *sira_;
};

// A small grey note. Plain text is set because a QLabel would otherwise guess the format and could
// render markup found in the text.
QLabel *gri(const QString &metin, QWidget *ust) {
    QLabel *l = dpxPikselEtiketi(metin, 12, QFont::Normal, P::gri500, ust);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

} // namespace

// The widgets that ciz and its helpers touch again after construction. The pointers don't own
// anything. ozSeciciler and kutular mirror what ozDuzen and gorselDuzen hold, so each has to be
// cleared whenever its layout is emptied, or later redraws would reach widgets that are no longer
// shown.
struct IdfGonderGovdesi::Parcalar {
    QLabel *yukHata, *bekliyor;
    QWidget *form;
    QLabel *baslik, *formHata, *kategoriGerekli, *kayitli, *paketNot, *acik;
    QWidget *alanlar;
    DpxGirdi *fiyat, *desi, *teslim;
    DpxSecici<QString> *kdv;
    QLabel *stokNotu, *katSecilen, *agacYok;
    DpxOtomatik<Json> *katAra;
    DpxDugme *agac;
    QWidget *markaBolum, *cipler;
    SarmaliDuzen *ciplerDuzeni;
    QLabel *markaUyari, *markaSecilen;
    DpxOtomatik<Json> *markaAra;
    QWidget *ozellikBolum, *ozCizgi, *ozAlan;
    QLabel *ozUyari, *ozHata, *ozBos;
    DpxDugme *ozTekrar;
    SarmaliDuzen *ozDuzen;
    // Names the attribute list the boxes were built for; ozellikleriKur compares it to decide
    // between updating and rebuilding.
    QString ozImza;
    QHash<int, DpxSecici<int> *> ozSeciciler;
    QLabel *gorselUyari, *gorselYok;
    QWidget *gorselAlan;
    SarmaliDuzen *gorselDuzen;
    QList<std::pair<QString, GorselKutu *>> kutular;
};

// Creates every fixed widget once, mostly with empty texts, and leaves contents and visibility to
// ciz. Chips, attribute boxes and image boxes are not made here, as they depend on loaded data.
IdfGonderGovdesi::IdfGonderGovdesi(Kapsayici &oturum, IdefixUrunDenetleyici &urunler, qint64 kartId,
                                   QString ad, QWidget *ust)
    : QWidget(ust), oturum_(oturum),
      d_(new IdfGonderDenetleyici(oturum, urunler, kartId, std::move(ad), this)),
      p_(std::make_unique<Parcalar>()) {
    setObjectName(QStringLiteral("idf-gonder"));
    Parcalar &p = *p_;
    auto *dizi = dpxDikeyDuzen(this, 8);
    p.yukHata = idfUyari({}, idf_renk::kirmizi, this);
    dizi->addWidget(p.yukHata);
    p.bekliyor = dpxPikselEtiketi(QStringLiteral("Hazırlanıyor…"), 14, QFont::Normal, P::gri500, this);
    p.bekliyor->setAlignment(Qt::AlignCenter);
    p.bekliyor->setMinimumHeight(160);
    dizi->addWidget(p.bekliyor);

    p.form = new QWidget(this);
    auto *f = new QVBoxLayout(p.form);
    f->setContentsMargins(0, 0, 0, 0);
    f->setSpacing(8);
    dizi->addWidget(p.form);
    p.baslik = dpxPikselEtiketi({}, 16, QFont::DemiBold, P::gri900, p.form);
    p.baslik->setTextFormat(Qt::PlainText);
    p.baslik->setWordWrap(true);
    f->addWidget(p.baslik);
    p.formHata = idfUyari({}, idf_renk::kirmizi, p.form);
    p.formHata->setObjectName(QStringLiteral("idf-g-hata"));
    f->addWidget(p.formHata);
    p.acik = idfUyari(IdfGonderDenetleyici::kAcikVar, idf_renk::amber, p.form);
    f->addWidget(p.acik);
    p.kategoriGerekli = idfUyari({}, idf_renk::amber, p.form);
    f->addWidget(p.kategoriGerekli);
    p.kayitli = idfUyari({}, idf_renk::mavi, p.form);
    f->addWidget(p.kayitli);
    p.paketNot = idfUyari({}, idf_renk::gri, p.form);
    f->addWidget(p.paketNot);

    p.alanlar = new QWidget(p.form);
    auto *a = new QVBoxLayout(p.alanlar);
    a->setContentsMargins(0, 0, 0, 0);
    auto *satir = new QHBoxLayout;
    satir->setSpacing(10);
    // The change handlers of these inputs assign to the form and emit nothing, so typing causes no
    // redraw by itself. The pointer form is read through d_ on each call, so a reloaded form is
    // the one written to.
    p.fiyat = new DpxGirdi({.sayisal = true, .degisti = [this](const QString &m) {
                                d_->form().fiyat = m;
                            }});
    p.fiyat->setObjectName(QStringLiteral("idf-g-fiyat"));
    // Starts without options; ciz supplies them together with the form's value once the
    // preparation is there.
    p.kdv =
        new DpxSecici<QString>(QStringLiteral("20"), {}, [this](const QString &v) { d_->form().kdv = v; });
    p.kdv->setObjectName(QStringLiteral("idf-g-kdv"));
    p.desi = new DpxGirdi({.sayisal = true, .degisti = [this](const QString &m) {
                               d_->form().desi = m;
                           }});
    p.teslim = new DpxGirdi({.sayisal = true, .degisti = [this](const QString &m) {
                                 d_->form().teslim = m;
                             }});
    p.desi->setObjectName(QStringLiteral("idf-g-desi"));
    p.teslim->setObjectName(QStringLiteral("idf-g-teslim"));
    auto *fiyatAlani = new DpxAlan(QStringLiteral("Satış fiyatı (KDV dahil) ₺"), true, p.fiyat);
    DpxSayiKurali fiyatKurali;
    fiyatKurali.nokta = DpxNokta::ondalik; // as idfFiyatOku reads it
    dpxSayiSatiriKoy(fiyatAlani, p.fiyat, fiyatKurali);
    auto *desiAlani = new DpxAlan(QStringLiteral("Desi"), false, p.desi);
    dpxSayiSatiriKoy(desiAlani, p.desi, idfDesiKurali());
    auto *teslimAlani = new DpxAlan(QStringLiteral("Kargoya veriliş (gün)"), false, p.teslim);
    dpxSayiSatiriKoy(teslimAlani, p.teslim, idfGunKurali());
    satir->addWidget(fiyatAlani, 2);
    satir->addWidget(new DpxAlan(QStringLiteral("KDV %"), false, p.kdv), 1);
    satir->addWidget(desiAlani, 1);
    satir->addWidget(teslimAlani, 1);
    a->addLayout(satir);
    p.stokNotu = gri({}, p.alanlar);
    a->addWidget(p.stokNotu);
    f->addWidget(p.alanlar);

    // The category part sits directly in the form, outside alanlar and markaBolum, because ciz
    // hides those two while a category is still needed and the user must be able to choose one
    // then.
    f->addWidget(idfBaslikYazi(QStringLiteral("idefix kategorisi (en alt seviye)"), p.form));
    p.katSecilen = dpxPikselEtiketi({}, 13, QFont::DemiBold, P::mavi600, p.form);
    p.katSecilen->setTextFormat(Qt::PlainText);
    p.katSecilen->setObjectName(QStringLiteral("idf-g-kategori"));
    f->addWidget(p.katSecilen);
    auto *katSatiri = new QHBoxLayout;
    katSatiri->setSpacing(8);
    p.katAra = new DpxOtomatik<Json>({.ipucu = QStringLiteral("Kategori ara (en az 2 harf)"),
                                      .ara = [this](QString q) { return d_->kategoriAra(std::move(q)); },
                                      .satir =
                                          [](const Json &k) {
                                              // A suggestion is shown by its full path, which
                                              // tells apart equal names in different branches; one
                                              // without a path falls back to its plain name.
                                              const QString yol = azS(azAlan(k, "yol"));
                                              return DpxAcSatiri{
                                                  .baslik = yol.isEmpty() ? azS(azAlan(k, "ad")) : yol,
                                                  .kalinlik = QFont::Medium};
                                          },
                                      .secildi =
                                          [this](const Json &k) {
                                              // The search text is emptied before the choice is
                                              // passed on; the chosen category is shown by
                                              // katSecilen, not by the search box.
                                              p_->katAra->girdi()->setMetin({});
                                              d_->kategoriSec(azS(azAlan(k, "id")), azS(azAlan(k, "yol")));
                                          },
                                      .enAzUzunluk = 2,
                                      .bekleme = std::chrono::milliseconds(280)},
                                     p.form);
    p.katAra->setObjectName(QStringLiteral("idf-g-kategori-ara"));
    katSatiri->addWidget(p.katAra, 1);
    p.agac = new DpxDugme({.etiket = QStringLiteral("Ağacı yenile"),
                           .simge = Ikon{0xf021},
                           .eylem = [this] { agacYenile(); },
                           .ipucu = QStringLiteral("idefix kategori ağacını yeniden çek")});
    p.agac->setObjectName(QStringLiteral("idf-g-agac"));
    katSatiri->addWidget(p.agac);
    f->addLayout(katSatiri);
    p.agacYok =
        idfUyari(QStringLiteral("Kategori ağacı henüz alınmamış; \"Ağacı yenile\" ile idefix'ten çekin."),
                 idf_renk::amber, p.form);
    f->addWidget(p.agacYok);

    p.markaBolum = new QWidget(p.form);
    auto *m = new QVBoxLayout(p.markaBolum);
    m->setContentsMargins(0, 0, 0, 0);
    m->setSpacing(6);
    m->addWidget(idfBaslikYazi(QStringLiteral("Marka"), p.markaBolum));
    p.markaUyari = idfUyari({}, idf_renk::amber, p.markaBolum);
    m->addWidget(p.markaUyari);
    p.markaSecilen = dpxPikselEtiketi({}, 13, QFont::DemiBold, P::mavi600, p.markaBolum);
    p.markaSecilen->setTextFormat(Qt::PlainText);
    m->addWidget(p.markaSecilen);
    p.cipler = new QWidget(p.markaBolum);
    p.ciplerDuzeni = new SarmaliDuzen(6, 6, false, p.cipler);
    m->addWidget(p.cipler);
    p.markaAra = new DpxOtomatik<Json>({.ipucu = QStringLiteral("Marka ara (en az 2 harf)"),
                                        .ara = [this](QString q) { return d_->markaBul(std::move(q)); },
                                        .satir =
                                            [](const Json &k) {
                                                return DpxAcSatiri{.baslik = azS(azAlan(k, "ad")),
                                                                   .kalinlik = QFont::Medium};
                                            },
                                        .secildi =
                                            [this](const Json &k) {
                                                p_->markaAra->girdi()->setMetin({});
                                                // markaSec takes the name first and the id second,
                                                // the reverse of kategoriSec. Both arguments are
                                                // strings, so a swap would compile unnoticed.
                                                d_->markaSec(azS(azAlan(k, "ad")), azS(azAlan(k, "id")));
                                            },
                                        .enAzUzunluk = 2,
                                        .bekleme = std::chrono::milliseconds(280)},
                                       p.markaBolum);
    p.markaAra->setObjectName(QStringLiteral("idf-g-marka-ara"));
    p.markaAra->setMaximumWidth(420);
    m->addWidget(p.markaAra);

    m->addWidget(idfBaslikYazi(QStringLiteral("Kategori özellikleri (* zorunlu)"), p.markaBolum));
    p.ozUyari = idfUyari({}, idf_renk::amber, p.markaBolum);
    m->addWidget(p.ozUyari);
    auto *hataSatiri = new QHBoxLayout;
    p.ozHata = idfUyari({}, idf_renk::kirmizi, p.markaBolum);
    p.ozHata->setObjectName(QStringLiteral("idf-g-ozellik-hata"));
    hataSatiri->addWidget(p.ozHata, 1);
    // Repeats the attribute read alone, without loading the whole preparation again, so the rest
    // of the form is not touched by this button.
    p.ozTekrar = new DpxDugme({.etiket = QStringLiteral("Yeniden dene"), .eylem = [this] {
                                   QCoro::Task<> t = d_->ozellikYukle();
                               }});
    p.ozTekrar->setObjectName(QStringLiteral("idf-g-ozellik-tekrar"));
    hataSatiri->addWidget(p.ozTekrar, 0, Qt::AlignTop);
    m->addLayout(hataSatiri);
    // The thin line of a running attribute read keeps its room, so nothing below it moves.
    p.ozCizgi = new QWidget(p.markaBolum);
    p.ozCizgi->setFixedHeight(2);
    m->addWidget(p.ozCizgi);
    p.ozBos = gri({}, p.markaBolum);
    m->addWidget(p.ozBos);
    p.ozAlan = new QWidget(p.markaBolum);
    p.ozDuzen = new SarmaliDuzen(10, 8, false, p.ozAlan);
    m->addWidget(p.ozAlan);

    m->addWidget(idfBaslikYazi(QStringLiteral("Görseller (en çok 8 · yalnız https · ilk seçilen kapak)"),
                               p.markaBolum));
    p.gorselUyari = idfUyari({}, idf_renk::amber, p.markaBolum);
    m->addWidget(p.gorselUyari);
    p.gorselYok = gri(QStringLiteral("Üründe uygun görsel yok."), p.markaBolum);
    m->addWidget(p.gorselYok);
    p.gorselAlan = new QWidget(p.markaBolum);
    p.gorselDuzen = new SarmaliDuzen(8, 8, false, p.gorselAlan);
    m->addWidget(p.gorselAlan);
    f->addWidget(p.markaBolum);
    dizi->addStretch(1);

    // The order matters: the signal is connected before the load starts, so no change is missed,
    // and the first ciz puts the waiting text up while there is no data. A QCoro task starts at
    // once and goes on after its Task object is destroyed, so t can be dropped here.
    connect(d_, &IdfGonderDenetleyici::degisti, this, &IdfGonderGovdesi::ciz);
    ciz();
    QCoro::Task<> t = d_->yukle();
}

// Defaulted here, after Parcalar is complete, because the owning pointer needs the full type to
// delete it.
IdfGonderGovdesi::~IdfGonderGovdesi() = default;

// Redraws everything from the controller and may run at any moment after a change. One of three
// states shows: the load error, the waiting text while there is neither data nor error, or the
// form. An error wins even if older data is present. Without data it stops early, since all that
// follows reads *h.
void IdfGonderGovdesi::ciz() {
    Parcalar &p = *p_;
    const IdfGonderFormu &f = d_->form();
    const std::optional<Json> &h = d_->hazirlik();
    p.yukHata->setVisible(d_->yuklemeHatasi().has_value());
    p.yukHata->setText(d_->yuklemeHatasi().value_or(QString()));
    p.bekliyor->setVisible(!h && !d_->yuklemeHatasi());
    p.form->setVisible(h && !d_->yuklemeHatasi());
    if (!h)
        return;
    // The server fills the form after the window opened, and its defaults only once a category
    // is known: each field shows the form as it is now. A field being typed in holds the form's
    // text already and is left alone.
    for (const auto &[alan, metin] : {std::pair{p.fiyat, &f.fiyat}, {p.desi, &f.desi}, {p.teslim, &f.teslim}})
        if (alan->metin() != *metin)
            alan->setMetin(*metin);
    const Json &urun = azAlan(*h, "urun");
    const bool gerekli = d_->kategoriGerekli();
    p.baslik->setText(d_->baslik());
    p.formHata->setVisible(d_->formHatasi().has_value());
    p.formHata->setText(d_->formHatasi().value_or(QString()));
    // durum_ is still unset during the constructor's own draw, hence the test before mesgul().
    // While a save is running the notice of an open submission is held back; the redraw on
    // mesgulDegisti brings it back if it still applies.
    p.acik->setVisible(d_->acikGonderimVar() && !(durum_ && durum_->mesgul()));
    p.kategoriGerekli->setVisible(gerekli);
    p.kategoriGerekli->setText(azS(azAlan(*h, "hata_mesaji")));
    const std::optional<QString> kayitli = d_->kayitliDurum();
    p.kayitli->setVisible(kayitli.has_value());
    if (kayitli)
        p.kayitli->setText(
            QStringLiteral("Bu ürün idefix'te kayıtlı: ") + *kayitli +
            QStringLiteral(". idefix ürün bilgisini API ile güncellemez; yeniden göndermek yalnız "
                           "sonuç \"barkod yok / reddedildi\" ise anlamlıdır."));
    const QString paket = azS(azAlan(*h, "paket_not"));
    p.paketNot->setVisible(!paket.isEmpty());
    p.paketNot->setText(paket);
    // While a category is required, the price fields and the brand part are both hidden, leaving
    // the notices and the category search.
    p.alanlar->setVisible(!gerekli);
    QList<DpxSecenek<QString>> kdv;
    for (const QString &o : d_->kdvSecenekleri())
        kdv.append({o, o});
    // Options are put in before setDeger, so the value is set against the current list rather than
    // the earlier one.
    if (kdv.size() != p.kdv->ogeler().size())
        p.kdv->setOgeler(kdv);
    p.kdv->setDeger(f.kdv);
    p.stokNotu->setText(QStringLiteral("Stok, başlık, açıklama ve stok kodu stok kartından alınır (stok ") +
                        QString::number(azI(azAlan(urun, "stok"))) + QStringLiteral(")."));

    const bool katVar = f.kategori.has_value();
    // The pair holds the id first and the path second. With {"12", ""} the label shows "12", with
    // a path it shows the path, and without a category it shows "Seçilmedi" in red.
    p.katSecilen->setText(katVar ? (f.kategori->second.isEmpty() ? f.kategori->first : f.kategori->second)
                                 : QStringLiteral("Seçilmedi"));
    p.katSecilen->setStyleSheet(
        QStringLiteral("color:%1;").arg(Tema::stilRengi(katVar ? P::mavi600 : P::kirmizi600)));
    p.agac->setEnabled(!d_->agacYenileniyor());
    p.agac->setEtiket(d_->agacYenileniyor() ? QStringLiteral("Alınıyor") : QStringLiteral("Ağacı yenile"));
    p.agacYok->setVisible(d_->agacYok());

    p.markaBolum->setVisible(!gerekli);
    // Everything below belongs to the hidden part, so it keeps its earlier content until a draw
    // finds a category.
    if (gerekli)
        return;
    const Json &marka = azAlan(*h, "marka");
    const QString uyari = azS(azAlan(marka, "uyari"));
    p.markaUyari->setVisible(!uyari.isEmpty());
    p.markaUyari->setText(uyari);
    p.markaSecilen->setText(f.marka ? f.marka->first : QStringLiteral("Seçilmedi"));
    p.markaSecilen->setStyleSheet(
        QStringLiteral("color:%1;").arg(Tema::stilRengi(f.marka ? P::mavi600 : P::kirmizi600)));
    // The chips are made anew on each draw, because the chosen state is passed to a chip when it
    // is constructed. They hold no typed text, so nothing of the user's is lost.
    dpxDuzeniBosalt(p.ciplerDuzeni);
    for (const auto &[id, ad] : d_->markaSecenekleri()) {
        // The list is a temporary that ends with the loop, while the click handler lives on with
        // its chip; it therefore captures these copies and not the loop's references.
        const QString i = id, a = ad;
        auto *c = new PzmCip(
            ad, std::nullopt, f.marka && f.marka->second == id, QColor::fromRgba(P::mavi600),
            [this, i, a] { d_->markaSec(a, i); }, QString(), p.cipler);
        c->setObjectName(QStringLiteral("idf-g-marka-") + id);
        p.ciplerDuzeni->addWidget(c);
    }
    p.cipler->setVisible(p.ciplerDuzeni->count() > 0);

    const QString ozUyari = azS(azAlan(*h, "ozellik_uyari"));
    p.ozUyari->setVisible(!ozUyari.isEmpty());
    p.ozUyari->setText(ozUyari);
    p.ozHata->setVisible(d_->ozellikHatasi().has_value());
    // Retrying makes sense only with a category to read for, so the button needs both an error and
    // a category, and it is disabled while a read is running.
    p.ozTekrar->setVisible(d_->ozellikHatasi().has_value() && f.kategori.has_value());
    p.ozTekrar->setEnabled(!f.ozellikYukleniyor);
    if (d_->ozellikHatasi()) {
        // The reason is put inside a longer sentence that adds its own full stop. Trimming first
        // exposes a dot followed by spaces, and the loop then removes all trailing dots: "Hata.. "
        // becomes "Hata".
        QString neden = d_->ozellikHatasi()->trimmed();
        while (neden.endsWith(u'.'))
            neden.chop(1);
        // The send button answers with the same reason until a read works.
        p.ozHata->setText(kIdfOzellikAlinamadi + QStringLiteral(": ") + neden +
                          QStringLiteral(". Özellikler okunmadan gönderilemez."));
    }
    p.ozCizgi->setStyleSheet(
        f.ozellikYukleniyor ? QStringLiteral("background:%1;").arg(Tema::stilRengi(P::mavi600)) : QString());
    // The grey note covers two cases, no category and a category whose list is empty. It stays
    // away during a read, when the list is not known yet, and after a failed one, when an empty
    // list would wrongly read as "no attributes".
    const bool bos = !f.ozellikYukleniyor && (!katVar || (f.ozellikler.isEmpty() && !d_->ozellikHatasi()));
    p.ozBos->setVisible(bos);
    p.ozBos->setText(!katVar ? QStringLiteral("Önce kategori seçin.")
                             : QStringLiteral("Bu kategoride özellik yok."));
    ozellikleriKur();

    const QString gUyari = azS(azAlan(*h, "gorsel_uyari"));
    p.gorselUyari->setVisible(!gUyari.isEmpty());
    p.gorselUyari->setText(gUyari);
    // First the boxes are matched to the addresses, then the places are drawn; the other way
    // round, newly made boxes would show no place until the next draw.
    gorselleriKur();
    gorselleriGuncelle();
}

// Builds a picker, a text box or both for each attribute. The signature is the category id
// followed by the attribute ids, so category "12" with attributes 5 and 7 gives "12:5:7"; while
// the read is still out it is just "12", and the arriving list triggers the rebuild.
void IdfGonderGovdesi::ozellikleriKur() {
    Parcalar &p = *p_;
    const IdfGonderFormu &f = d_->form();
    // Made again only for another list, so a box being typed in keeps its focus.
    QString imza = f.kategori ? f.kategori->first : QString();
    for (const IdfOzellik &o : f.ozellikler)
        imza += u':' + QString::number(o.id);
    // With an unchanged list only the pickers are brought up to date; the text boxes are left
    // alone here. No entry in secilen gives -1, the row that stands for no choice.
    if (imza == p.ozImza) {
        // The pickers show the chosen values, whoever set them.
        for (auto it = p.ozSeciciler.cbegin(); it != p.ozSeciciler.cend(); ++it)
            it.value()->setDeger(f.secilen.value(it.key(), -1));
        return;
    }
    p.ozImza = imza;
    // The map is cleared along with the layout, so that no entry points at a picker of the former
    // list.
    p.ozSeciciler.clear();
    dpxDuzeniBosalt(p.ozDuzen);
    for (const IdfOzellik &o : f.ozellikler) {
        auto *ic = new QWidget;
        auto *d = dpxDikeyDuzen(ic, 4);
        // Copied for the handlers, which outlive both the loop and possibly the list o refers to.
        const int id = o.id;
        if (!o.degerler.isEmpty()) {
            // The first row carries -1 as "nothing chosen", and the handler turns any negative
            // value into nullopt. Real value ids must therefore not be negative. A required
            // attribute words this row as a request, an optional one as a dash.
            QList<DpxSecenek<int>> l{{-1, o.zorunlu ? QStringLiteral("Seçin") : QStringLiteral("—")}};
            for (const auto &[v, ad] : o.degerler)
                l.append({v, ad});
            auto *s = new DpxSecici<int>(f.secilen.value(id, -1), l, [this, id](const int &v) {
                d_->degerSec(id, v < 0 ? std::nullopt : std::optional(v));
            });
            s->setObjectName(QStringLiteral("idf-g-oz-") + QString::number(id));
            p.ozSeciciler.insert(id, s);
            d->addWidget(s);
        }
        // An attribute with values gets a text box beside its picker only if free values are
        // allowed. One without values gets the box alone: editable if ozel is set, otherwise
        // read-only with a hint that no list was given, so the attribute is still visible.
        if (o.degerler.isEmpty() || o.ozel) {
            auto *g = new DpxGirdi(
                {.metin = f.metinler.value(id),
                 .ipucu = o.ozel ? (o.degerler.isEmpty() ? QString() : QStringLiteral("ya da serbest değer"))
                                 : QStringLiteral("idefix değer listesi vermedi"),
                 .saltOkunur = !o.ozel,
                 .degisti = [this, id](const QString &m) {
                     d_->metinYaz(id, m);
                 }});
            g->setObjectName(QStringLiteral("idf-g-ozm-") + QString::number(id));
            d->addWidget(g);
        }
        auto *alan = new DpxAlan(o.ad + (o.varyant ? QStringLiteral(" (varyant)") : QString()), o.zorunlu, ic,
                                 {}, p.ozAlan);
        alan->setFixedWidth(260);
        p.ozDuzen->addWidget(alan);
    }
}

// Makes the boxes again only if the addresses or their order differ from those shown. Choosing an
// image changes only its place, so the thumbnails are kept and gorselleriGuncelle does the rest.
void IdfGonderGovdesi::gorselleriKur() {
    Parcalar &p = *p_;
    const QStringList adresler = d_->gorselAdresleri();
    p.gorselYok->setVisible(adresler.isEmpty());
    QStringList kurulan;
    for (const auto &[a, k] : std::as_const(p.kutular))
        kurulan << a;
    if (kurulan == adresler)
        return;
    dpxDuzeniBosalt(p.gorselDuzen);
    p.kutular.clear();
    for (const QString &a : adresler) {
        auto *k = new GorselKutu(
            oturum_, a, [this, a] { d_->gorselDokun(a); }, p.gorselAlan);
        p.gorselDuzen->addWidget(k);
        p.kutular.append({a, k});
    }
}

// Turns the position in the chosen list into a place: with gorseller [B, A], B gets 1 and A gets
// 2, while C is not found and gets -1 + 1 = 0, the unchosen look. Removing one image renumbers
// those behind it, so all boxes are updated.
void IdfGonderGovdesi::gorselleriGuncelle() {
    for (const auto &[a, k] : std::as_const(p_->kutular))
        k->durumAyarla(int(d_->form().gorseller.indexOf(a)) + 1);
}

namespace {

// Runs the refresh and reports it. The QPointer is taken by value so that it lives in the
// coroutine and turns null if the body is destroyed during the wait.
QCoro::Task<> agacAkisi(QPointer<IdfGonderGovdesi> g) {
    QCoro::Task<KanalYazimSonucu> t = g->denetleyici().kategoriSenkron();
    const KanalYazimSonucu s = co_await std::move(t);
    // A body that is gone has nowhere to show the answer, and an answer without text has nothing
    // to show. After that, any outcome but tamam is reported as an error.
    if (!g || s.metin.isEmpty())
        co_return;
    if (s.sonuc == KanalSonuc::tamam) {
        dpxBildirim(g, s.metin);
        co_return;
    }
    QCoro::Task<> h = dpxHata(g, QStringLiteral("Kategori ağacı alınamadı"), s.metin);
    co_await std::move(h);
}

// Closes the window that holds the body with sonuc, as its save's end.
void pencereyiBitir(QWidget *govde, bool sonuc) {
    // Walks up from the body, itself included, to the nearest DpxFormPenceresi and ends that. The
    // generic dialog close is the fallback for a body placed in some other dialog.
    for (QWidget *w = govde; w; w = w->parentWidget())
        if (auto *p = qobject_cast<DpxFormPenceresi *>(w)) {
            p->bitir(sonuc);
            return;
        }
    dpxDiyalogKapat(govde, sonuc);
}

// The submission from button to closing. Each wait can outlast the window, so g and durum are
// tested again after it before being used.
QCoro::Task<> gonderAkisi(QPointer<IdfGonderGovdesi> g) {
    const QPointer<DpxFormDurumu> durum = g->durum();
    // Stops a second start while a save runs or after the form has ended. The read-only test also
    // covers the time in which the uncertain-outcome message is open, as the status is set
    // read-only before that.
    if (!durum || durum->mesgul() || durum->bitti() || durum->saltOkunur())
        co_return;
    // The checks produce the complete request in advance. What the user confirms is therefore what
    // is sent, even if the form changes during the confirmation. Without a request the form error
    // tells why.
    std::optional<IdfYazim> y = g->denetleyici().hazirla();
    if (!y)
        co_return;
    QCoro::Task<bool> onay =
        dpxOnay(g, y->onayBaslik, y->onayDugme, {.metin = y->onayMetin, .maddeler = y->maddeler});
    const bool evet = co_await std::move(onay);
    if (!g || !durum || !evet)
        co_return;
    IdfGonderDenetleyici *d = &g->denetleyici();
    // The request is moved into the closure, so y must not be read after this. Inside the closure
    // it is const and is copied into each gonder call, which leaves it intact if the function is
    // called more than once.
    std::function<QCoro::Task<KanalYazimSonucu>()> yazim = [d, yazilan = std::move(*y)] {
        return d->gonder(yazilan);
    };
    QCoro::Task<std::optional<KanalYazimSonucu>> kayit = kanalKaydet(*durum, std::move(yazim));
    const std::optional<KanalYazimSonucu> yanit = co_await std::move(kayit);
    // No answer means that there is no outcome to handle, so the window is left as it is.
    if (!g || !durum || !yanit)
        co_return;
    const KanalYazimSonucu s = *yanit;
    // After a success or an open outcome the window closes: nothing more goes from it meanwhile
    // (its end is still the window's to hand back).
    if (s.sonuc != KanalSonuc::hata)
        durum->saltOkunurAyarla(true);
    if (s.sonuc == KanalSonuc::tamam) {
        // The top-level widget is fetched before the close, because the notice comes after it and
        // should not have to go through the body.
        QWidget *ust = g->window();
        pencereyiBitir(g, true);
        dpxBildirim(ust, s.metin);
    } else if (s.sonuc == KanalSonuc::belirsiz) {
        // The message is awaited before closing, so the user reads why the window goes away. The
        // body is tested once more afterwards, as it may have gone while the message was open;
        // false tells the opener that success is not confirmed.
        QCoro::Task<> h =
            dpxHata(g, QStringLiteral("Sonuç belirsiz"),
                    IdefixUrunDenetleyici::kBelirsizMetin +
                        QStringLiteral(" Gönderim Ürünler sekmesinde açık kalır: aynı isteği tekrar "
                                       "gönderirseniz çift ürün oluşmaz."));
        co_await std::move(h);
        if (g)
            pencereyiBitir(g, false);
    }
}

} // namespace

// Passing this creates the guarded pointer the flow needs. The task is dropped on purpose, the
// flow runs on without it; repeated clicks are held off by ciz, which disables the button during a
// refresh.
void IdfGonderGovdesi::agacYenile() {
    QCoro::Task<> t = agacAkisi(this);
}

// To be called with the window's status after construction. Each change of the busy state redraws
// the body, because the notice about an open submission depends on it.
void IdfGonderGovdesi::durumAyarla(DpxFormDurumu *durum) {
    durum_ = durum;
    connect(durum, &DpxFormDurumu::mesgulDegisti, this, [this] { ciz(); });
}

void IdfGonderGovdesi::gonder() {
    QCoro::Task<> t = gonderAkisi(this);
}

// Opens the window and waits for its end. The result is true after a successful submission, false
// after an uncertain one, and nullopt if the window closed without handing back a value.
QCoro::Task<std::optional<bool>> idfGonderPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                    IdefixUrunDenetleyici &urunler, qint64 kartId,
                                                    QString ad) {
    auto *govde = new IdfGonderGovdesi(oturum, urunler, kartId, std::move(ad));
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("idefix'e Ürün Gönder"),
                                          .govde = govde,
                                          .enFazlaGenislik = 860,
                                          .birincilEtiket = QStringLiteral("idefix'e Gönder"),
                                          .mesgulEtiket = QStringLiteral("Gönderiliyor")});
    pencere->setObjectName(QStringLiteral("idf-gonder-penceresi"));
    // The body is the connection's context object, so the handler is dropped with it and never
    // runs on a destroyed body.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [govde] { govde->gonder(); });
    govde->durumAyarla(&pencere->durum());
    QPointer<IdfGonderGovdesi> g(govde);
    // Asked by the window to learn whether there is unsaved input. The guarded pointer makes the
    // answer "no" once the body is gone.
    pencere->kirliIslevAyarla([g] { return g && g->denetleyici().degistirildi(); });
    // What the server filled in after the window opened is no input of the user's.
    QCoro::Task<QVariant> ac = formPenceresiAc(baglam, pencere);
    const QVariant sonuc = co_await std::move(ac);
    // An invalid QVariant has to be caught before toBool(), which would turn it into false and
    // make a plain close look like an uncertain submission.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toBool();
}

} // namespace tarvix
