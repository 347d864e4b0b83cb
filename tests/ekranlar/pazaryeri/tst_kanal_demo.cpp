// The idefix and Shopier channel logic against the stand-in: the month's lists and details for
// the owner, an operation whose answer was lost sent again under its id changing the shipment
// once, the operations moving a shipment along, and the order viewer refused every write.
#include "app/ekranlar/pazaryeri/kanal/idefix_islemleri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_ayarlari.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_ana_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kanal_demo {

namespace {

// User ids handed to the sign-in: 1 gets a list it may write to, 13 the same reads with every
// write tried here refused.
constexpr qint64 kSahip = 1, kIzleyici = 13;

// A signed-in session and the list controller built from it. d stands first because members are
// destroyed in reverse order, so the controller goes while its session still lives. liste stays
// null until kur has signed in.
struct Ortam {
    DemoOturumu d{DemoOturumu::ogleAyarlari()};
    std::unique_ptr<KanalSiparisDenetleyici> liste;

    bool kur(qint64 kullanici, const QString &kanal = QStringLiteral("idefix")) {
        if (!d.kur(kullanici))
            return false;
        liste = std::make_unique<KanalSiparisDenetleyici>(d.k(), kanal, demo::demoBugun());
        return bekle(liste->yukle());
    }
    // The first order of the month in that status group.
    QString ilk(const QString &grup) {
        // qWaitFor tests its condition before waiting, so this counts on durumSec having raised
        // the loading flag by the time it returns; otherwise the rows of the previous group would
        // be read.
        liste->durumSec(grup);
        if (!QTest::qWaitFor([this] { return !liste->yukleniyor(); }))
            return {};
        const QList<Json> l = azL(azAlan(*liste->veri(), "siparisler"));
        // An empty string means either a timeout or a group without orders. okumalar and
        // yazVeDusur check for it before using the number.
        return l.isEmpty() ? QString() : azS(azAlan(l.front(), "siparis_no"));
    }
    // Counts the history entries with that status, each comparison adding 0 or 1. It reads the
    // data d already holds, so d must have been loaded; the parameter hides the session of the
    // same name.
    int gecmis(IdefixSiparisDenetleyici &d, const QString &durum) {
        int n = 0;
        for (const Json &g : azL(azAlan(*d.veri(), "gecmis")))
            n += azS(azAlan(g, "durum")) == durum;
        return n;
    }
};

} // namespace

// Every slot makes its own Ortam and signs in afresh, so no controller passes from one test to
// another. QVERIFY and QCOMPARE return from the slot on failure, which is what guards the
// dereferences that follow them.
class TstKanalDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every status group has orders in the current month on both channels whatever the day; a
    // detail, the badges and idefix's home summary answer.
    void okumalar() {
        for (const QString &kanal : {QStringLiteral("idefix"), QStringLiteral("shopier")}) {
            Ortam o;
            QVERIFY(o.kur(kSahip, kanal));
            // All reads of v come before the call to ilk below, because that call loads the list
            // again for another group.
            const Json &v = *o.liste->veri();
            QVERIFY(o.liste->yazabilir());
            for (const char *g : {"yeni", "hazirlaniyor", "kargoda", "teslim", "iade", "iptal"})
                QVERIFY2(azI(azAlan(azAlan(azAlan(v, "gruplar"), g), "adet")) >= 1, g);
            QCOMPARE(azI(azAlan(v, "sayfa_boyutu")), qint64(20));
            QVERIFY(!azL(azAlan(v, "siparisler")).isEmpty());
            const QString no = o.ilk(QStringLiteral("teslim"));
            QVERIFY(!no.isEmpty());
            // The detail is read through the bare client because its path differs by channel; the
            // answer must carry the very number that was asked for.
            KanalIstemci istemci(o.d.k());
            const QString yol = kanal == u"idefix" ? QStringLiteral("/kanal-idefix/siparis/detay")
                                                   : QStringLiteral("/kanal-shopier/siparis/detay");
            const Json detay = bekle(istemci.oku(yol, {{QStringLiteral("siparis_no"), no}}));
            QCOMPARE(azS(azAlan(azAlan(detay, "siparis"), "siparis_no")), no);
            QVERIFY(!azL(azAlan(detay, "satirlar")).isEmpty());
        }
        Ortam o;
        QVERIFY(o.kur(kSahip));
        // The badge counts have a load of their own, apart from the list load in kur, so it is
        // awaited before they are compared.
        QVERIFY(bekle(o.liste->rozetleriYukle()));
        QVERIFY(o.liste->iadeSayisi() > 0 && o.liste->soruSayisi() > 0);
        PzmIstemci hub(o.d.k());
        const PzmAnaOzet ozet = bekle(
            hub.anaOzet(QStringLiteral("idefix"), demo::demoBugun().toString(QStringLiteral("yyyy-MM"))));
        QVERIFY(azI(azAlan(ozet.sayim, "toplam")) >= 12);
    }

    // İşleme Al whose answer is lost after it was carried out: sent again under the same id it
    // answers as the first time, and the shipment moved once.
    void yazVeDusur() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const QString no = o.ilk(QStringLiteral("yeni"));
        QVERIFY(!no.isEmpty());
        // Declared before d, whose callback holds a reference to it, so the counter outlives the
        // controller.
        int degisim = 0;
        IdefixSiparisDenetleyici d(o.d.k(), no, [&degisim] { ++degisim; });
        QVERIFY(bekle(d.yukle()));
        QVERIFY(idefixBayrak(azM(azAlan(*d.veri(), "aksiyon")), "isleme_al"));
        QString hata;
        // Limits the lost answer to one request under this path: with kalan at 1 the first send is
        // carried out and its answer dropped, while the resend gets through.
        QVERIFY(o.d.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kanal-idefix/siparis/isleme-al"}, {"kalan", 1}},
            &hata));
        const KanalYazimSonucu ilk = bekle(d.gonder(QStringLiteral("isleme-al"), Json::object(), {}));
        QCOMPARE(ilk.sonuc, KanalSonuc::belirsiz);
        // An uncertain outcome still reports a change, and the window's data already shows the new
        // group without a call to yukle here.
        QCOMPARE(degisim, 1);
        QCOMPARE(azS(azAlan(*d.veri(), "grup")), QStringLiteral("hazirlaniyor"));
        const KanalYazimSonucu ikinci = bekle(d.gonder(QStringLiteral("isleme-al"), Json::object(), {}));
        QCOMPARE(ikinci.sonuc, KanalSonuc::tamam);
        QCOMPARE(ikinci.metin, QStringLiteral("Bu istek daha önce işlendi."));
        // The history is the proof that the resend did nothing more: a second move would have left
        // two entries with this status.
        QCOMPARE(o.gecmis(d, QStringLiteral("Hazırlanıyor")), 1);
        // A new id after the settled outcome finds it no longer new.
        const KanalYazimSonucu ucuncu = bekle(d.gonder(QStringLiteral("isleme-al"), Json::object(), {}));
        QCOMPARE(ucuncu.sonuc, KanalSonuc::hata);
        // The text tells the two cases apart: under the old id the answer would again be that the
        // request was already processed, whereas a new id is judged by the shipment's present
        // state.
        QCOMPARE(ucuncu.metin, QStringLiteral("Sevkiyatın durumu bu işleme uygun değil."));
    }

    // A shipment taken along: desi, split, alternative delivery, delivered; the reasons and
    // profiles read once per window.
    void islemler() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QString no;
        o.liste->durumSec(QStringLiteral("yeni"));
        QTRY_VERIFY(!o.liste->yukleniyor());
        // The split below needs an order with at least two items, and the items are read from the
        // detail, so each new order is opened until one qualifies.
        for (const Json &r : azL(azAlan(*o.liste->veri(), "siparisler"))) {
            KanalIstemci istemci(o.d.k());
            const Json detay =
                bekle(istemci.oku(QStringLiteral("/kanal-idefix/siparis/detay"),
                                  {{QStringLiteral("siparis_no"), azS(azAlan(r, "siparis_no"))}}));
            if (azL(azAlan(detay, "kalemler")).size() >= 2) {
                no = azS(azAlan(r, "siparis_no"));
                break;
            }
        }
        QVERIFY(!no.isEmpty());
        IdefixSiparisDenetleyici d(o.d.k(), no, {});
        QVERIFY(bekle(d.yukle()));
        QCOMPARE(bekle(d.gonder(QStringLiteral("isleme-al"), Json::object(), {})).sonuc, KanalSonuc::tamam);
        // The form's values travel as text, and the desi is accepted with a decimal comma.
        QCOMPARE(
            bekle(d.gonder(QStringLiteral("desi-koli"), Json{{"koli", "2"}, {"desi", "12,5"}}, {})).sonuc,
            KanalSonuc::tamam);
        // Taken from d's data after the earlier writes. The split names this one item and exactly
        // one must be left, so an order of three items keeps the named one and loses the other
        // two.
        const QString kalan = azS(azAlan(azL(azAlan(*d.veri(), "kalemler")).front(), "id"));
        QCOMPARE(bekle(d.gonder(QStringLiteral("bol"), Json{{"kalemler", {kalan.toStdString()}}}, {})).sonuc,
                 KanalSonuc::tamam);
        QCOMPARE(azL(azAlan(*d.veri(), "kalemler")).size(), 1);
        const IdefixProfilSecimi p = idefixProfilSecimi(bekle(d.profiller()));
        QCOMPARE(p.profiller.size(), 2);
        QVERIFY(!bekle(d.sebepler()).isEmpty());
        const KanalYazimSonucu alt = bekle(d.gonder(QStringLiteral("alternatif-kargo"),
                                                    Json{{"profil_id", 12}, {"telefon", "5550001122"}}, {}));
        QCOMPARE(alt.sonuc, KanalSonuc::tamam);
        // The delivered operation has to be offered by the server's flags before it is sent; the
        // alternative delivery just made must have led to that.
        QVERIFY(idefixBayrak(azM(azAlan(*d.veri(), "aksiyon")), "teslim"));
        QCOMPARE(
            bekle(d.gonder(QStringLiteral("teslim-edildi"), Json{{"belge_url", ""}, {"teslim_kodu", ""}}, {}))
                .sonuc,
            KanalSonuc::tamam);
        QCOMPARE(azS(azAlan(*d.veri(), "grup")), QStringLiteral("teslim"));
        // A refresh is a request of its own and must still succeed on a shipment that is already
        // delivered.
        const KanalYazimSonucu yenile = bekle(d.yenile());
        QCOMPARE(yenile.sonuc, KanalSonuc::tamam);
    }

    // The order viewer: nothing writable is offered, and the stand-in refuses a forced write.
    void izleyiciReddedilir() {
        Ortam o;
        QVERIFY(o.kur(kIzleyici));
        QVERIFY(!o.liste->yazabilir());
        const std::optional<KanalYazimSonucu> cek = bekle(o.liste->cek());
        QCOMPARE(cek->sonuc, KanalSonuc::hata);
        const QString no = o.ilk(QStringLiteral("yeni"));
        IdefixSiparisDenetleyici d(o.d.k(), no, {});
        QVERIFY(bekle(d.yukle()));
        QVERIFY(!d.islemYetkisi());
        // Sent although islemYetkisi is false: the controller passes the operation on, and the
        // refusal comes back as an ordinary outcome with its text.
        const KanalYazimSonucu s = bekle(d.gonder(QStringLiteral("isleme-al"), Json::object(), {}));
        QCOMPARE(s.sonuc, KanalSonuc::hata);
        QCOMPARE(s.metin, QStringLiteral("Bu işlem için yetkiniz yok."));
        IdefixAyarDenetleyici ayar(o.d.k());
        QVERIFY(bekle(ayar.yukle()));
        QVERIFY(!ayar.yazabilir());
        // Compared with the value found rather than a fixed one, so the check holds whichever way
        // the setting starts: from false, asking for true must still leave false.
        const bool once = ayar.otomatik();
        ayar.otomatikAyarla(!once);
        QCOMPARE(ayar.otomatik(), once);
        QCOMPARE(bekle(ayar.kaydet())->sonuc, KanalSonuc::hata);
        ShopierKategoriDenetleyici kat(o.d.k());
        QVERIFY(bekle(kat.yukle()));
        QVERIFY(!kat.eylemVar());
    }

    // Shopier's settings saved and read back with a decimal comma; a missing category opened.
    void shopier() {
        Ortam o;
        QVERIFY(o.kur(kSahip, QStringLiteral("shopier")));
        int yenilendi = 0;
        ShopierAyarDenetleyici ayar(o.d.k(), [&yenilendi] { ++yenilendi; });
        QVERIFY(bekle(ayar.yukle()));
        QVERIFY(ayar.yazabilir());
        ayar.komisyon = QStringLiteral("12,5");
        QCOMPARE(bekle(ayar.kaydet())->sonuc, KanalSonuc::tamam);
        QCOMPARE(ayar.komisyon, QStringLiteral("12,5"));
        // Without zero padding the date is turned down by the form itself: cek gives no outcome at
        // all and the reason stands in formHatasi. A refusal of the request would give an outcome
        // of hata instead.
        ayar.baslangic = QStringLiteral("2026-1-1");
        QVERIFY(!bekle(ayar.cek()));
        QCOMPARE(ayar.formHatasi().value_or(QString()), ShopierAyarDenetleyici::kTarihHatasi);
        ayar.baslangic.clear();
        QCOMPARE(bekle(ayar.cek())->sonuc, KanalSonuc::tamam);
        // One notice in all for the save, the rejected fetch and the accepted fetch.
        QCOMPARE(yenilendi, 1);
        ShopierKategoriDenetleyici kat(o.d.k());
        QVERIFY(bekle(kat.yukle()));
        const qsizetype eksik = kat.eksikler().size();
        // More than two are needed so that opening goes on past a refusal: with three, two are
        // opened and one stays.
        QVERIFY(eksik > 2);
        // No category is named, so all the missing ones are tried. A refusal of one does not fail
        // the whole: the outcome is tamam and the refused one is listed in hatalar.
        const std::optional<ShopierKategoriDenetleyici::Sonuc> s = bekle(kat.ac(std::nullopt));
        QCOMPARE(s->sonuc, KanalSonuc::tamam);
        // One category is refused by name; the rest are open.
        QCOMPARE(s->hatalar.size(), 1);
        // The list of missing categories is already up to date after ac, with no reload here.
        QCOMPARE(kat.eksikler().size(), 1);
    }
};

} // namespace tst_kanal_demo

#include "tests/destek/test_kaydi.h"
// The Q_OBJECT class is declared in a .cpp, so its moc output has to be included below, after the
// class definition.
QTEST_MAIN(tst_kanal_demo::TstKanalDemo)
#include "tst_kanal_demo.moc"
