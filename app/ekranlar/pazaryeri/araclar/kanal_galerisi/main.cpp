// The channel screens' gallery: the stand-in runs in the process and a demo user signs in; the
// idefix screen on its home and orders tabs, an idefix order's window and its desi form, the
// Shopier screen's orders and categories and an order's detail, the order viewer's idefix
// orders, and the idefix submission windows (single, with the attribute switch on, and the bulk
// window's three steps), each at 1100×700 and 1400×860 ("kanal_<view>_<W>x<H>.png").
//
//   kanal_galerisi --png-klasoru DIR
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_gonder_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_gonder_penceresi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_siparis_detay.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_toplu_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_toplu_penceresi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_ekrani.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_sekmesi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_ayar_kartlari.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_ekrani.h"
#include "app/ekranlar/pazaryeri/kanal/shopier_ekranlari.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "tests/destek/demo_oturumu.h"
#include "app/ekranlar/pazaryeri/araclar/pzm_galeri.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// Set once by main before the first view is drawn, then read by kaydet for each picture.
QString klasor;

// Fixes the folder and the "kanal" prefix, so a view passes only its own name. The result travels
// up through the view to the exit code.
bool kaydet(QWidget &w, const QString &ad) {
    return galeriResmiKaydet(klasor, QStringLiteral("kanal"), w, ad);
}

// The first order of the shown page.
QString ilkSiparis(KanalSiparisEkrani &e) {
    // Empty when the page has not loaded or holds no orders.
    const std::optional<Json> &v = e.denetleyici().veri();
    const QList<Json> l = v ? azL(azAlan(*v, "siparisler")) : QList<Json>();
    return l.isEmpty() ? QString() : azS(azAlan(l.front(), "siparis_no"));
}

// Draws one order screen view and saves it. An empty sekme leaves the screen on the tab it opens
// with, an empty pencere opens no order. Each call signs in to a session of its own, so what one
// view changes does not show in the next.
bool ekran(const QString &ad, const QString &kanal, qint64 kullanici, const QString &sekme,
           const QString &pencere, QSize boyut) {
    // Declared before the window, so it is destroyed after it: the screen is built on a reference
    // to the session.
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(kullanici))
        return false;
    // The title has two cases, and a channel other than idefix is titled Shopier.
    auto *e = new KanalSiparisEkrani(
        *o.oturum, kanal, kanal == u"idefix" ? QStringLiteral("idefix") : QStringLiteral("Shopier"));
    std::unique_ptr<QWidget> w(galeriEkrani(boyut, e));
    // The waits are fixed times during which events run, so that answers arrive and the screen
    // repaints. A picture taken without them would show the loading state.
    olayBekle(1200);
    if (!sekme.isEmpty()) {
        // "yeni" is not a tab key: it goes to the orders through siparislereGec, while other
        // values are passed to sekmeSec as they are.
        if (sekme == u"yeni")
            e->denetleyici().siparislereGec(QStringLiteral("yeni"));
        else
            e->denetleyici().sekmeSec(sekme);
        olayBekle(1500);
    }
    // Any value opens the first order. "detay" asks for nothing more, "desi" also opens the parcel
    // form inside that window.
    if (!pencere.isEmpty()) {
        e->siparisAc(ilkSiparis(*e));
        olayBekle(1500);
        if (pencere == u"desi") {
            if (auto *detay = w->findChild<IdefixSiparisDetay *>())
                detay->formAc(QStringLiteral("desi-koli"));
            olayBekle(600);
        }
    }
    return kaydet(*w, ad);
}

// An idefix channel screen filling a gallery page, moved to one of its tabs: that tab, or null.
template <class Sekme> Sekme *idefixSekmesi(Kapsayici &oturum, QWidget *sayfa, const QString &anahtar) {
    // The screen is shown and given time to load before the tab is changed, and the tab is
    // searched for only after a second wait. Callers have to test the result, since it is null
    // when no widget of that type exists under the page.
    auto *d = dpxDikeyDuzen(sayfa);
    auto *e = new KanalSiparisEkrani(oturum, QStringLiteral("idefix"), QStringLiteral("idefix"));
    d->addWidget(e);
    sayfa->show();
    olayBekle(800);
    e->denetleyici().sekmeSec(anahtar);
    olayBekle(1200);
    return sayfa->findChild<Sekme *>();
}

// The two order settings cards alone, as the bottom of the orders tab shows them.
bool kartlar(QSize boyut) {
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(1))
        return false;
    std::unique_ptr<QWidget> w(galeriSayfasi(boyut));
    auto *d = new QVBoxLayout(w.get());
    d->addWidget(new IdefixSiparisAyarKarti(*o.oturum));
    d->addWidget(new ShopierSiparisAyarKarti(*o.oturum, {}));
    // The stretch takes the spare height, so the cards keep their own height at the top.
    d->addStretch(1);
    w->show();
    olayBekle(1200);
    return kaydet(*w, QStringLiteral("ayar_kartlari"));
}

// Cards the stand-in prepares with a category, a price, images and brand suggestions.
QList<qint64> uygunKartlar(IdfTopluDenetleyici &t, int adet) {
    // Expects the list to be loading already. It waits in steps of 50 ms, at most 50 times, so 2.5
    // seconds, and returns an empty list if nothing came.
    QList<qint64> l;
    for (int i = 0; i < 50 && !t.liste(); ++i)
        olayBekle(50);
    // The remainders sort out the ids that the demo data prepares differently. Of the ids 1 to 10,
    // the ones kept are 2, 3, 7, 9 and 10: 1 and 6 leave 1 when divided by 5, 4 and 8 divide by 4,
    // and 5 leaves 5 when divided by 17. At most adet ids are returned, in list order.
    if (t.liste())
        for (const Json &r : azL(azAlan(*t.liste(), "satirlar")))
            if (const qint64 id = azI(azAlan(r, "id"));
                id % 4 != 0 && id % 17 != 0 && id % 17 != 5 && id % 5 != 1 && l.size() < adet)
                l << id;
    return l;
}

// The submission windows over the products tab: the single window with its attributes (one
// picked), and with the attribute switch on; the bulk window's choice, preview and result, the
// second send's answer lost.
bool gonderim(const QString &ad, QSize boyut) {
    // The name decides both the path through this function and the file name. Names starting with
    // "idefix_gonder" take the single window, the others the bulk window.
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(1))
        return false;
    std::unique_ptr<QWidget> w(galeriSayfasi(boyut));
    auto *sekme = idefixSekmesi<IdefixUrunSekmesi>(*o.oturum, w.get(), QStringLiteral("urunler"));
    if (!sekme)
        return false;
    if (ad == u"idefix_gonder_ozellik_hata") {
        KanalIstemci istemci(*o.oturum);
        QCoro::Task<Json> t =
            istemci.yaz(QStringLiteral("/_demo/kanal-idefix"), Json{{"ozellik_hatasi", true}}, {});
        olayBekle(400);
    }
    if (ad.startsWith(u"idefix_gonder")) {
        // A separate bulk controller that no window shows: it is used only to find a card suited
        // to the single window.
        IdfTopluDenetleyici t(*o.oturum, sekme->denetleyici());
        // Only starts the load; the answer arrives while uygunKartlar runs the events.
        QCoro::Task<> y = t.yukle();
        const QList<qint64> k = uygunKartlar(t, 1);
        if (k.isEmpty())
            return false;
        sekme->tekGonder(k.front(), QStringLiteral("Kart"));
        olayBekle(1500);
        auto *g = w->findChild<IdfGonderGovdesi *>();
        if (!g)
            return false;
        // Picks the first value of the first attribute that offers a list, then stops. If no
        // attribute has values, nothing is picked and the window is drawn as it is.
        for (const IdfOzellik &oz : g->denetleyici().form().ozellikler)
            if (!oz.degerler.isEmpty()) {
                g->denetleyici().degerSec(oz.id, oz.degerler.front().first);
                break;
            }
        olayBekle(600);
        return kaydet(*w, ad);
    }
    sekme->topluGonder();
    olayBekle(1500);
    auto *g = w->findChild<IdfTopluGovdesi *>();
    if (!g)
        return false;
    // From here on the window's own controller is used, so the choices made in code appear in the
    // window.
    IdfTopluDenetleyici &t = g->denetleyici();
    const QList<qint64> k = uygunKartlar(t, 5);
    for (qint64 id : k)
        t.sec(id, QString::number(id), true);
    olayBekle(300);
    // The three bulk views share one path, and each leaves it at its own step: choice, preview,
    // result. A later view therefore repeats the steps of the earlier ones.
    if (ad == u"idefix_toplu_secim")
        return kaydet(*w, ad);
    // Moves the window from the choice to the preview, as its main button does.
    g->birincil();
    olayBekle(1500);
    // Brands and the values of all but the last category picked, so that the preview shows
    // ready and blocked rows.
    for (const IdfTopluUrun &u : t.urunler())
        if (t.secimler().markalar.value(u.kartId).isEmpty() && !u.markaSecenekleri.isEmpty())
            t.markaSec(u.kartId, u.markaSecenekleri.front().first);
    // Stops one short of the end: with three categories the first two are filled, with a single
    // one none is. Free text attributes get a sample text, list attributes their first value.
    for (qsizetype i = 0; i + 1 < t.kategoriler().size(); ++i) {
        const IdfTopluKategori &c = t.kategoriler()[i];
        for (const IdfTopluOzellik &z : c.zorunlu)
            if (z.ozel)
                t.metinYaz(idfTopluAnahtar(c.id, z.id), QStringLiteral("500 ml"));
            else if (!z.degerler.isEmpty())
                t.degerSec(idfTopluAnahtar(c.id, z.id), z.degerler.front().first);
    }
    olayBekle(400);
    if (ad == u"idefix_toplu_onizleme")
        return kaydet(*w, ad);
    // The second send's answer is lost: the switch goes on once the first row is in.
    QObject::connect(&t, &IdfTopluDenetleyici::guncellendi, &t, [&t, &o] {
        // Acts only while exactly one result is in, that is, between the first send and the
        // second. Set earlier, the switch would hit the first send; "kalan" 1 limits it to one
        // answer.
        if (t.sonuclar().size() != 1)
            return;
        QString hata;
        o.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kanal-idefix/urun/gonder"}, {"kalan", 1}}, &hata);
    });
    // The sends run during the wait that follows, and the handler above fires within it.
    QCoro::Task<> gonder = t.gonder();
    olayBekle(2500);
    return kaydet(*w, ad);
}

// The returns tab with its rejection window (a reason chosen, an image address) or its creation
// window (a shipment fetched, one item ticked).
bool iadePenceresi(const QString &ad, QSize boyut) {
    // Both windows start from the returns tab. The rejection needs a line to act on, the creation
    // starts from an empty form.
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(1))
        return false;
    std::unique_ptr<QWidget> w(galeriSayfasi(boyut));
    auto *sekme = idefixSekmesi<IdefixIadelerSekmesi>(*o.oturum, w.get(), QStringLiteral("iadeler"));
    if (!sekme)
        return false;
    if (ad == u"idefix_iade_red") {
        // Takes the first line that waits for the seller's approval, draws its window and returns
        // from inside the loops. Without such a line there is nothing to draw and the view counts
        // as failed.
        for (const IdfIade &i : sekme->denetleyici().iadeler())
            for (const IdfIadeSatiri &s : i.kalemler)
                if (s.durum == u"waiting_vendor_approve") {
                    sekme->red(s);
                    olayBekle(1200);
                    // Found by object name, so renaming the field in the window leaves the address
                    // out of the picture.
                    if (auto *g = w->findChild<QPlainTextEdit *>(QStringLiteral("ir-gorsel")))
                        g->setPlainText(QStringLiteral("https://gorsel.example.com/iade/1.jpg"));
                    return kaydet(*w, ad);
                }
        return false;
    }
    sekme->olustur();
    olayBekle(800);
    // These object names tie the gallery to the window: if either widget is not found, the view
    // fails.
    auto *no = w->findChild<DpxGirdi *>(QStringLiteral("io-no"));
    auto *getir = w->findChild<DpxDugme *>(QStringLiteral("io-getir"));
    if (!no || !getir)
        return false;
    no->alan()->setText(QStringLiteral("550100"));
    // A click in code takes the same route as the user's, so the shipment is fetched by the window
    // itself.
    getir->click();
    olayBekle(1200);
    return kaydet(*w, ad);
}

} // namespace

// Defined in trendyol_iade_galerisi.cpp and declared here by hand, so both signatures have to
// change together. It stands outside the unnamed namespace, as a name inside it would be local to
// this file and would not link.
bool trendyolIadeGalerisi(const QString &klasor, QSize boyut);

int main(int argc, char **argv) {
    // The helper supplies the application and the folder from the command line; the lambda draws
    // the views and returns the exit code.
    return ekranliGaleriCalistir(argc, argv, [&](QApplication &, const QString &verilen) {
        klasor = verilen;
        const QString idefix = QStringLiteral("idefix"), shopier = QStringLiteral("shopier");
        bool tamam = true;
        for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
            // The call stands to the left of && on purpose: with tamam first, one failed view
            // would keep all later ones from being drawn. The same holds for the lines below.
            tamam = ekran(QStringLiteral("idefix_ana"), idefix, 1, {}, {}, boyut) && tamam;
            tamam = ekran(QStringLiteral("idefix_siparisler"), idefix, 1, QStringLiteral("siparisler"), {},
                          boyut) &&
                    tamam;
            tamam = ekran(QStringLiteral("idefix_detay"), idefix, 1, QStringLiteral("yeni"),
                          QStringLiteral("detay"), boyut) &&
                    tamam;
            tamam = ekran(QStringLiteral("idefix_desi"), idefix, 1, QStringLiteral("yeni"),
                          QStringLiteral("desi"), boyut) &&
                    tamam;
            // User 13 is the order viewer, user 1 the owner, so the same tab is drawn with
            // different rights.
            tamam = ekran(QStringLiteral("idefix_izleyici"), idefix, 13, QStringLiteral("siparisler"), {},
                          boyut) &&
                    tamam;
            tamam = ekran(QStringLiteral("shopier_siparisler"), shopier, 1, {}, {}, boyut) && tamam;
            tamam = ekran(QStringLiteral("shopier_detay"), shopier, 1, {}, QStringLiteral("detay"), boyut) &&
                    tamam;
            tamam = kartlar(boyut) && tamam;
            tamam =
                ekran(QStringLiteral("idefix_urunler"), idefix, 1, QStringLiteral("urunler"), {}, boyut) &&
                tamam;
            tamam = ekran(QStringLiteral("idefix_finans"), idefix, 1, QStringLiteral("finans"), {}, boyut) &&
                    tamam;
            tamam = ekran(QStringLiteral("idefix_urunler_izleyici"), idefix, 13, QStringLiteral("urunler"),
                          {}, boyut) &&
                    tamam;
            // These names have to match the ones compared in gonderim. "idefix_toplu_sonuc" is
            // compared nowhere: it is the view that runs to the end.
            for (const char *ad : {"idefix_gonder", "idefix_gonder_ozellik_hata", "idefix_toplu_secim",
                                   "idefix_toplu_onizleme", "idefix_toplu_sonuc"})
                tamam = gonderim(QString::fromLatin1(ad), boyut) && tamam;
            tamam =
                ekran(QStringLiteral("idefix_iadeler"), idefix, 1, QStringLiteral("iadeler"), {}, boyut) &&
                tamam;
            tamam = ekran(QStringLiteral("idefix_iadeler_izleyici"), idefix, 13, QStringLiteral("iadeler"),
                          {}, boyut) &&
                    tamam;
            tamam =
                ekran(QStringLiteral("idefix_sorular"), idefix, 1, QStringLiteral("sorular"), {}, boyut) &&
                tamam;
            tamam = ekran(QStringLiteral("idefix_sorular_izleyici"), idefix, 13, QStringLiteral("sorular"),
                          {}, boyut) &&
                    tamam;
            for (const char *ad : {"idefix_iade_red", "idefix_iade_olustur"})
                tamam = iadePenceresi(QString::fromLatin1(ad), boyut) && tamam;
            tamam = ekran(QStringLiteral("shopier_kategoriler"), shopier, 1, QStringLiteral("kategoriler"),
                          {}, boyut) &&
                    tamam;
            // The folder is passed along, because klasor here is local to this file.
            tamam = trendyolIadeGalerisi(klasor, boyut) && tamam;
        }
        // One failed picture is enough for exit code 1, although the others are still written.
        return tamam ? 0 : 1;
    });
}
