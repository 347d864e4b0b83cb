// The catalogue against the stand-in: the tree holds every case the screens show, the searches
// find Zelpa leaves and channel categories, a leaf that gets a child becomes a group and says so,
// deletes of the root and of a group are refused, an override asks first for a category with
// products, a create whose answer was dropped sent again under its id makes one category, the
// viewer's writes are refused and an old server has no summary and takes no category write.
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/katalog_veri.h"
#include "app/ekranlar/eticaret/kt_onay_gerekli.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_katalog_demo {

namespace {

constexpr qint64 kEditor = 33;   // eticaret@tarvix.local
constexpr qint64 kIzleyici = 34; // eticaretizleyici@tarvix.local: view only

// The bound, valid leaves of the summary whose Trendyol category is the default.
QList<KtKategori> bagliYapraklar(const KtKatalog &k) {
    const auto a = k.agac();
    QList<KtKategori> l;
    for (const KtKategori &c : k.kategoriler) {
        const KtZelpaSatir *s = k.zelpa->satir(c.id);
        if (s && !s->grup && !s->kok && s->zelpaId > 0 && !s->bagGecersiz && !s->zelpaGrup &&
            !a.contains(c.id) && s->kanallar.value(QStringLiteral("TY")).durum == u"zelpa")
            l.append(c);
    }
    return l;
}

} // namespace

class TstKatalogDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void katalog() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        KatalogIstemci &c = katalogIstemciProvider(*o.oturum);
        const KtKatalog k = bekle(c.katalog());
        QVERIFY(k.kategoriler.size() >= 350 && k.kategoriler.size() <= 450);
        QVERIFY(k.markalar.size() >= 140);
        QVERIFY(k.zelpa && k.zelpa->kokId == 1);
        QCOMPARE(k.zelpa->kurulular().size(), 5);
        QSet<QString> haller;
        int gecersiz = 0, grupBagli = 0, pasif = 0, yetim = 0, derin = 0;
        QSet<qint64> idler;
        for (const KtKategori &x : k.kategoriler)
            idler.insert(x.id);
        for (const KtKategori &x : k.kategoriler) {
            const KtZelpaSatir *s = k.zelpa->satir(x.id);
            QVERIFY(s);
            for (const KtKanalDurum &d : s->kanallar)
                haller.insert(d.durum);
            gecersiz += s->bagGecersiz;
            grupBagli += s->zelpaGrup;
            pasif += !x.durum;
            yetim += x.ustId != 0 && !idler.contains(x.ustId);
        }
        // Five levels: a category with four ancestors.
        for (const auto &[id, ad] : k.ustSecenekleri())
            derin += ad.startsWith(QString(9, u' ') + QStringLiteral("└"));
        for (const char *h :
             {"zelpa", "ozel", "hazirlaniyor", "karsiligi_yok", "kopuk", "kontrol", "bagli_degil"})
            QVERIFY2(haller.contains(QString::fromLatin1(h)), h);
        QCOMPARE(gecersiz, 1);
        QCOMPARE(grupBagli, 1);
        QVERIFY(pasif > 0 && derin > 0);
        QCOMPARE(yetim, 1);
        int logosuz = 0, adressiz = 0, pasifMarka = 0, seritte = 0;
        for (const KtMarka &m : k.markalar) {
            logosuz += !m.gorselUrl;
            adressiz += m.seoUrl.isEmpty();
            pasifMarka += !m.durum;
            seritte += m.anasayfa.value_or(false);
            if (m.gorselUrl)
                QVERIFY(m.gorselUrl->startsWith(QStringLiteral("http://127.0.0.1:")));
        }
        QVERIFY(logosuz > 0 && adressiz > 0 && pasifMarka > 0 && seritte > 0);

        const QList<KtZelpaDugum> z = bekle(c.zelpaAra(QStringLiteral("avize")));
        QVERIFY(!z.isEmpty());
        QVERIFY(z[0].yol.startsWith(QStringLiteral("Ev & Yaşam > Aydınlatma > Avize > ")));
        QCOMPARE(bekle(c.zelpaAra(QString::number(z[0].id))).value(0).id, z[0].id);
        const QList<KtKanalKategori> h = bekle(c.kanalAra(QStringLiteral("HB"), QStringLiteral("avize")));
        QVERIFY(!h.isEmpty() && h[0].ad.endsWith(QStringLiteral("Modelleri")));
    }

    void yazmalar() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        KatalogIstemci &c = katalogIstemciProvider(*o.oturum);
        KtKatalog k = bekle(c.katalog());
        const KtKategori yaprak = bagliYapraklar(k).value(0);
        const QList<KtZelpaDugum> z = bekle(c.zelpaAra(QStringLiteral("masa lambası")));
        QVERIFY(!z.isEmpty());
        // A child under a bound leaf: the leaf becomes a group and loses its binding.
        Json alanlar{
            {"baslik", "Yeni Alt"}, {"ust_id", yaprak.id}, {"google_taxonomy_id", std::to_string(z[0].id)}};
        const KtKayitSonucu s = bekle(c.kategoriKaydet(alanlar, ktKimlikUret()));
        QVERIFY(s.notlar.contains(KatalogIstemci::kUstBagNotu));
        QVERIFY(s.notlar.size() >= 2);
        k = bekle(c.katalog());
        QVERIFY(k.zelpa->satir(yaprak.id)->grup);
        QCOMPARE(k.zelpa->satir(yaprak.id)->zelpaId, 0);
        qint64 yeniId = 0;
        for (const KtKategori &x : k.kategoriler)
            if (x.baslik == u"Yeni Alt")
                yeniId = x.id;
        QVERIFY(yeniId > 0);
        QCOMPARE(k.zelpa->satir(yeniId)->zelpaId, z[0].id);
        // The root and a group are not deleted; the new leaf is.
        for (qint64 id : {qint64(1), yaprak.id}) {
            const auto h = istisna<EtHata>(bekle(hatasi(c.kategoriSil(id, ktKimlikUret()))));
            QVERIFY(h && h->kod() == 422);
        }
        QVERIFY(!bekle(c.kategoriSil(yeniId, ktKimlikUret())).isEmpty());
        QVERIFY(!bekle(c.katalog()).kategori(yeniId));

        // An override of a category with products asks first; confirmed it is "ozel", handed
        // back it is the default again.
        const QList<KtKanalKategori> h = bekle(c.kanalAra(QStringLiteral("TY"), QStringLiteral("tencere")));
        QVERIFY(!h.isEmpty());
        // Some leaves hold no products and take the override at once; the first that holds some asks.
        std::optional<KtKategori> hedef;
        KatalogIstemci::Ezme e{.kanal = "TY", .mpKatId = h[0].id, .yol = h[0].yol};
        for (const KtKategori &aday : bagliYapraklar(k).mid(0, 6)) {
            e.kategoriId = aday.id;
            const YakalananHata soru = bekle(hatasi(c.kanalEzme(e, ktKimlikUret())));
            if (const auto onay = istisna<KtOnayGerekli>(soru)) {
                QVERIFY(onay->message().contains(QStringLiteral("ürün var")));
                hedef = aday;
                break;
            }
            QVERIFY(!soru.ptr);
        }
        QVERIFY(hedef);
        e.onay = true;
        QVERIFY(!bekle(c.kanalEzme(e, ktKimlikUret())).isEmpty());
        k = bekle(c.katalog());
        const KtKanalDurum ozel = k.zelpa->satir(hedef->id)->kanallar.value(QStringLiteral("TY"));
        QCOMPARE(ozel.durum, QStringLiteral("ozel"));
        QCOMPARE(ozel.yol, h[0].yol);
        QCOMPARE(k.kategori(hedef->id)->kanallar[0].id, h[0].id);
        bekle(c.kanalEzme({.kategoriId = hedef->id, .kanal = "TY", .varsayilan = true, .onay = true},
                          ktKimlikUret()));
        k = bekle(c.katalog());
        QCOMPARE(k.zelpa->satir(hedef->id)->kanallar.value(QStringLiteral("TY")).durum,
                 QStringLiteral("zelpa"));

        // A brand: made with an address from its name, which stays when the name changes.
        QVERIFY(!bekle(c.markaKaydet(true, QStringLiteral("Çınar Işık"), 0, ktKimlikUret())).isEmpty());
        k = bekle(c.katalog());
        std::optional<KtMarka> m;
        for (const KtMarka &x : k.markalar)
            if (x.baslik == u"Çınar Işık")
                m = x;
        QVERIFY(m);
        QCOMPARE(m->seoUrl, QStringLiteral("cinar-isik"));
        bekle(c.markaKaydet(false, QStringLiteral("Çınar Aydınlatma"), m->id, ktKimlikUret()));
        k = bekle(c.katalog());
        for (const KtMarka &x : k.markalar)
            if (x.id == m->id) {
                QCOMPARE(x.seoUrl, QStringLiteral("cinar-isik"));
                QVERIFY(!x.durum);
            }
    }

    // The answer dropped after the create: the same id again is the same write, one category.
    void dusenYanit() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kEditor));
        KatalogIstemci &c = katalogIstemciProvider(*o.oturum);
        const qsizetype once = bekle(c.katalog()).kategoriler.size();
        demo::DemoAnahtari a;
        a.deger = 1;
        a.yolOneki = QStringLiteral("/eticaret/katalog/kategori");
        a.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = a;
        const Json alanlar{{"baslik", "Grup Yeni"}, {"ust_id", 1}, {"grup", "1"}};
        const QString kimlik = ktKimlikUret();
        const auto h = istisna<EtHata>(bekle(hatasi(c.kategoriKaydet(alanlar, kimlik))));
        QVERIFY(h && h->belirsiz());
        bekle(c.kategoriKaydet(alanlar, kimlik));
        QCOMPARE(bekle(c.katalog()).kategoriler.size(), once + 1);
        // Another body under the used id is refused.
        const Json baska{{"baslik", "Başka"}, {"ust_id", 1}, {"grup", "1"}};
        QCOMPARE(istisna<EtHata>(bekle(hatasi(c.kategoriKaydet(baska, kimlik))))->kod(),
                 std::optional<int>(409));
    }

    void izleyici() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kIzleyici));
        KatalogIstemci &c = katalogIstemciProvider(*o.oturum);
        QVERIFY(!bekle(c.katalog()).kategoriler.isEmpty());
        const auto h = istisna<EtHata>(bekle(hatasi(c.markaSil(1, ktKimlikUret()))));
        QVERIFY(h && h->reddedildi());
        QVERIFY(yetkiReddiProvider(*o.oturum).reddedildi(kEtDuzenleme));
    }

    void eskiSunucu() {
        auto ayar = DemoOturumu::ogleAyarlari();
        ayar.eticaretKatalogEski = true;
        DemoOturumu o(ayar);
        QVERIFY(o.kur(kEditor));
        KatalogIstemci &c = katalogIstemciProvider(*o.oturum);
        const KtKatalog k = bekle(c.katalog());
        QVERIFY(!k.zelpa);
        QVERIFY(!k.kategoriler.isEmpty());
        // The record's own pairs still tell the channels.
        bool esli = false;
        for (const KtKategori &x : k.kategoriler)
            esli = esli || !x.esliKanallar().isEmpty();
        QVERIFY(esli);
        QVERIFY(istisna<EtHata>(bekle(hatasi(c.kategoriSil(5, ktKimlikUret())))));
    }
};

} // namespace tst_katalog_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_katalog_demo::TstKatalogDemo)
#include "tst_katalog_demo.moc"
