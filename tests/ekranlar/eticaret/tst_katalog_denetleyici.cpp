// The catalogue screen's controller against the scripted server, with recorded dialogs: the tree's
// rows under searches (ancestor chains opened, Turkish capitals found by small letters, addresses),
// closed branches and the search over them, "Tümünü kapat" then one branch, a cycle never shown,
// the counts with and without the summary, the rights, the brand search and its address count,
// the delete flows (declined, refused, done) and a dialog's text as a toast.
#include "app/ekranlar/eticaret/katalog_denetleyici.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_katalog_denetleyici {

namespace {

// Runs a KatalogDenetleyici on a catalogue served by a scripted GET, with dialogs that are lambdas
// noting their call in Kayit and answering at once. Ortam signs a user in while it is built.
// denetleyici() then makes the controller and waits for the first catalogue, so a test that wants
// other data changes veri before that call. The scripted dialog answers in Kayit are read when a
// dialog opens and may change between calls. Reloads are seen by counting the GETs before and
// after an action.
const QString kApi = QStringLiteral("/api/mobile");

// Tüm Ürünler > Aydınlatma > (AVİZE, IŞIK Bandı); > Moda > Kadın > Elbise (inactive, by address
// "elbise-modelleri"); > Kök Gibi (a leaf the summary marks as root); 10 and 11 name each other.
Json belge(bool ozet = true) {
    Json k = Json::array();
    // Adds one category. The defaults stand for the common case: no binding (0) and active, with
    // the state as the text "1".
    const auto ekle = [&k](int id, int ust, int sira, const char *baslik, const char *seo, int gti = 0,
                           const char *durum = "1") {
        k.push_back({{"id", id},
                     {"ust_id", ust},
                     {"sira", sira},
                     {"baslik", baslik},
                     {"seo_url", seo},
                     {"google_taxonomy_id", gti},
                     {"durum", durum}});
    };
    ekle(1, 0, 1, "Tüm Ürünler", "");
    ekle(2, 1, 1, "Aydınlatma", "aydinlatma");
    // The only category with a binding of its own, 55. It still counts as bound when the summary
    // is left out.
    ekle(3, 2, 1, "AVİZE", "avize", 55);
    ekle(4, 2, 2, "IŞIK Bandı", "isik-bandi");
    ekle(5, 1, 2, "Moda", "moda");
    ekle(6, 5, 1, "Kadın", "kadin");
    ekle(7, 6, 1, "Elbise", "elbise-modelleri", 0, "0");
    // 10 and 11 are each other's parent, so no walk from the top reaches them. They are still part
    // of the list and count among the 10 categories.
    ekle(10, 11, 1, "Döngü A", "");
    ekle(11, 10, 1, "Döngü B", "");
    ekle(12, 1, 3, "Kök Gibi", "");
    Json b{{"kategoriler", k},
           {"markalar", Json::array({{{"id", 1}, {"baslik", "IŞIKLAR"}, {"seo_url", ""}},
                                     {{"id", 2}, {"baslik", "Ege"}, {"seo_url", "ege"}},
                                     {{"id", 3}, {"baslik", "avize evi"}, {"seo_url", ""}}})},
           {"marka_serit", true}};
    // Without this key the document is that of an old server. The summary names just some of the
    // categories; 7, for one, has no entry and is counted as unbound.
    if (ozet)
        b["zelpa"] = {{"kok_id", 1},
                      {"kanallar",
                       Json::array({{{"kod", "TY"}, {"ad", "Trendyol"}, {"kisa", "TY"}, {"kurulu", true}}})},
                      {"kategoriler",
                       {{"1", {{"kok", true}}},
                        {"2", {{"grup", true}, {"cocuk_sayisi", 2}}},
                        {"3", {{"zelpa_bagli", true}, {"zelpa_id", 55}}},
                        {"4", {{"zelpa_bagli", false}}},
                        {"12", {{"kok", true}}}}}};
    return b;
}

// Both the script and the record of the dialogs: onay and donus are what they answer, the lists
// are what they were asked or told.
struct Kayit {
    QStringList onaylar;
    // Title, second line and whether it is an error, in the order the bildirim dialog receives
    // them.
    QList<std::tuple<QString, QString, bool>> bildirimler;
    bool onay = true;
    std::optional<QString> donus;
    // Shared by two dialogs: a new category notes its parent's id, an edit notes the category's id
    // negated, so editing 3 would leave -3.
    QList<qint64> acilanlar;
};

// A free coroutine with a by-value parameter keeps the answer in its own frame. A lambda that was
// itself a coroutine would reach its captures through the closure, which has to outlive the task.
QCoro::Task<bool> onayla(bool b) {
    co_return b;
}
QCoro::Task<std::optional<QString>> dondur(std::optional<QString> m) {
    co_return m;
}

// d comes after the server, the container, veri and k, so it is destroyed before them. The
// controller works on the container, and its dialogs write into k through this.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    Json veri = belge();
    Kayit k;
    std::unique_ptr<KatalogDenetleyici> d;
    AuthNotifier &giris = auth.notifier();

    Ortam() {
        // veri is read at each request, not when the handler is set, so a test can replace the
        // document after Ortam is built.
        sunucu.isle("GET", kApi + QStringLiteral("/eticaret/katalog"), [this](const AlinanIstek &) {
            return Yanit::json(200, Json{{"success", true}, {"data", veri}});
        });
        // The signed-in user may view and edit. sayilar() relies on the edit right being there
        // until it adds a refusal.
        sunucu.yanitla(
            "POST", kApi + QStringLiteral("/auth/login"),
            Yanit::zarf(200, true, QString(),
                        Json{{"token", "tok-1"},
                             {"user",
                              {{"id", 5},
                               {"company_id", 1},
                               {"email", "e@tarvix.local"},
                               {"name", "E"},
                               {"access",
                                {{"version", 2},
                                 {"permissions", Json::array({"ecommerce.view", "ecommerce.edit"})}}}}}}));
        // The sign-in is waited for here, so the controller is made in a session that already has
        // its user and rights.
        bekle(giris.login(QStringLiteral("e@tarvix.local"), QStringLiteral("123456")));
    }

    // Makes the controller with the recording dialogs. The reference stays good until Ortam ends
    // or this is called again, since a second call replaces the old controller.
    KatalogDenetleyici &denetleyici() {
        KatalogDiyaloglar dy;
        dy.onay = [this](KatalogDiyaloglar::Onay o) {
            k.onaylar << o.baslik;
            return onayla(k.onay);
        };
        dy.bildirim = [this](QString m, QString alt, bool hata) {
            k.bildirimler.append({m, alt, hata});
        };
        dy.kategoriAc = [this](KtKatalog, qint64 ust) {
            k.acilanlar << ust;
            return dondur(k.donus);
        };
        dy.kategoriDuzenle = [this](KtKatalog, qint64 id) {
            k.acilanlar << -id;
            return dondur(k.donus);
        };
        dy.marka = [this](std::optional<KtMarka>) {
            return dondur(k.donus);
        };
        d = std::make_unique<KatalogDenetleyici>(auth.kapsayici, std::move(dy));
        // Gives the first load up to 5000 ms. The tests index the rows and dereference katalog()
        // right after this.
        kosulBekle([this] { return d->katalog().has_value(); }, 5000);
        return *d;
    }

    int okumalar() const {
        return int(sunucu.istekler("GET", kApi + QStringLiteral("/eticaret/katalog")).size());
    }
};

// The ids in row order as one text, so a single comparison checks which rows are shown and in what
// order.
QString idler(const QList<KtAgacSatiri> &l) {
    QStringList s;
    for (const KtAgacSatiri &r : l)
        s << QString::number(r.kategori.id);
    return s.join(u',');
}

} // namespace

class TstKatalogDenetleyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void arama_data() {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("satirlar");
        // Depth first, with "sira" ordering the siblings. Eight of the ten categories appear, as
        // the cycle's pair has no place in the tree.
        QTest::newRow("boş") << ""
                             << "1,2,3,4,5,6,7,12";
        // The match is 3; 1 and 2 come along as its ancestors. Its sibling 4 does not match and
        // stays out.
        QTest::newRow("büyük İ küçük i ile") << "avize"
                                             << "1,2,3";
        QTest::newRow("büyük I küçük ı ile") << " ışık "
                                             << "1,2,4";
        QTest::newRow("büyük harfle") << "ELBİSE"
                                      << "1,5,6,7";
        // The title "Elbise" does not contain this text, the address "elbise-modelleri" does.
        QTest::newRow("adresle") << "elbise-model"
                                 << "1,5,6,7";
        QTest::newRow("yok") << "zzz"
                             << "";
        // Both titles of the cycle contain the word, yet a match without a path from the top gives
        // no row.
        QTest::newRow("döngü hiç") << "döngü"
                                   << "";
    }
    void arama() {
        QFETCH(QString, arama);
        QFETCH(QString, satirlar);
        Ortam o;
        KatalogDenetleyici &d = o.denetleyici();
        d.aramaKoy(arama);
        const QList<KtAgacSatiri> l = d.satirlar();
        QCOMPARE(idler(l), satirlar);
        // No branch has been closed, so every row with children must be open, with or without a
        // search.
        for (const KtAgacSatiri &r : l)
            QVERIFY(r.acik || !r.cocuklu);
    }

    // A closed branch hides its rows; a search opens it for the time it is in force and the
    // toggle does nothing meanwhile; clearing the search brings the closed set back.
    void kapaliDallar() {
        Ortam o;
        KatalogDenetleyici &d = o.denetleyici();
        const QList<KtAgacSatiri> ilk = d.satirlar();
        // Depth starts at 0 for the root: 1 is at 0, 2 at 1 and 3, the third row, at 2.
        QCOMPARE(ilk[2].derinlik, 2);
        QVERIFY(ilk[1].cocuklu && ilk[1].acik && !ilk[2].cocuklu);
        // Closing 2 takes away 3 and 4 and keeps the row of 2 itself.
        d.degistir(2);
        QCOMPARE(idler(d.satirlar()), QStringLiteral("1,2,5,6,7,12"));
        QVERIFY(!d.satirlar()[1].acik);
        d.aramaKoy(QStringLiteral("avize"));
        QCOMPARE(idler(d.satirlar()), QStringLiteral("1,2,3"));
        // Were this toggle to act, 2 would be open once the search is cleared, and 3 and 4 would
        // be back in the next comparison.
        d.degistir(2);
        d.aramaKoy(QString());
        QCOMPARE(idler(d.satirlar()), QStringLiteral("1,2,5,6,7,12"));
        // All closed, then one branch: only its children, each closed.
        d.tumunuKapat();
        QCOMPARE(idler(d.satirlar()), QStringLiteral("1"));
        // Opening the root shows 2, 5 and 12. The first two have children but stay closed, as
        // closing all reached every branch and not just the top one.
        d.degistir(1);
        QCOMPARE(idler(d.satirlar()), QStringLiteral("1,2,5,12"));
        QVERIFY(!d.satirlar()[1].acik);
        d.tumunuAc();
        QCOMPARE(d.satirlar().size(), 8);
    }

    void sayilar_data() {
        QTest::addColumn<bool>("ozet");
        QTest::addColumn<QString>("altBaslik");
        // With the summary the root-marked leaf is not unbound; without, bindings by id alone.
        QTest::newRow("özetli") << true << "10 kategori · 4 en alt · 2 en alt Zelpa bağsız · 1 pasif";
        QTest::newRow("eski sunucu") << false << "10 kategori · 4 en alt · 3 en alt Zelpa bağsız · 1 pasif";
    }
    void sayilar() {
        QFETCH(bool, ozet);
        QFETCH(QString, altBaslik);
        Ortam o;
        // Has to come before denetleyici(), which loads the catalogue.
        o.veri = belge(ozet);
        KatalogDenetleyici &d = o.denetleyici();
        QCOMPARE(d.altBaslik(), altBaslik);
        QVERIFY(d.duzenleyebilir());
        // Changing categories needs the summary besides the right, so an old server leaves the
        // general edit right and takes this one away.
        QCOMPARE(d.kategoriDuzenleyebilir(), ozet);
        // A refusal of the server takes the right for this sign-in.
        o.ret.ekle(kEtDuzenleme);
        QVERIFY(!d.duzenleyebilir() && !d.kategoriDuzenleyebilir());
    }

    // The brands by name in Turkish case; the address count over the whole list.
    void markalar() {
        Ortam o;
        KatalogDenetleyici &d = o.denetleyici();
        QCOMPARE(d.gorunenMarkalar().size(), 3);
        d.aramaKoy(QStringLiteral("ışık"));
        QCOMPARE(d.gorunenMarkalar().size(), 1);
        QCOMPARE(d.gorunenMarkalar()[0].baslik, QStringLiteral("IŞIKLAR"));
        QCOMPARE(d.adressizMarkaSayisi(), 2);
    }

    void silme_data() {
        QTest::addColumn<bool>("marka"); // a brand, else a category
        QTest::addColumn<bool>("onay");
        QTest::addColumn<int>("durum"); // the server's status; 0: no request
        // Each toast as title|second line|error flag, several joined by a semicolon. Empty means
        // that no toast may appear.
        QTest::addColumn<QString>("bildirim");
        QTest::addColumn<bool>("yeniden");
        QTest::newRow("vazgeçti") << false << false << 0 << "" << false;
        // On a refusal the title is the screen's own and the server's message goes to the second
        // line. On success the server's message is itself the title.
        QTest::newRow("reddedildi") << false << true << 422 << "Kategori silinemedi|Alt kategori var|1"
                                    << false;
        QTest::newRow("silindi") << false << true << 200 << "Silindi.||0" << true;
        QTest::newRow("marka reddedildi")
            << true << true << 422 << "Marka silinemedi|Alt kategori var|1" << false;
        QTest::newRow("marka silindi") << true << true << 200 << "Silindi.||0" << true;
    }
    // Asked first; a refusal shows its text and reloads nothing; the running mark always ends.
    void silme() {
        QFETCH(bool, marka);
        QFETCH(bool, onay);
        QFETCH(int, durum);
        QFETCH(QString, bildirim);
        QFETCH(bool, yeniden);
        Ortam o;
        o.k.onay = onay;
        const QString yol = kApi + (marka ? QStringLiteral("/eticaret/katalog/marka-sil")
                                          : QStringLiteral("/eticaret/katalog/kategori-sil"));
        // The declined row scripts no answer, as it must not send a request.
        if (durum)
            o.sunucu.zarfYanitla("POST", yol, durum, durum == 200,
                                 durum == 200 ? QStringLiteral("Silindi.")
                                              : QStringLiteral("Alt kategori var"));
        KatalogDenetleyici &d = o.denetleyici();
        // Taken after the first load, so that load is not mistaken for a reload.
        const int once = o.okumalar();
        const qint64 id = marka ? 1 : 4;
        const auto siliniyor = [&] {
            return marka ? d.markaSiliniyor(id) : d.kategoriSiliniyor(id);
        };
        bool isaretli = false;
        // The mark is up only while the request runs and is gone once the task has ended, so it is
        // caught through the change signal.
        QObject::connect(&d, &KatalogDenetleyici::degisti, &d, [&] { isaretli = isaretli || siliniyor(); });
        if (marka) {
            KtMarka m;
            for (const KtMarka &x : d.katalog()->markalar)
                if (x.id == id)
                    m = x;
            // True is expected in every row, also when the user declines or the server refuses, so
            // it does not mean that the record was deleted.
            QVERIFY(bekle(d.markaSil(m)));
        } else
            QVERIFY(bekle(d.kategoriSil(*d.katalog()->kategori(4))));
        QCOMPARE(o.k.onaylar, QStringList({marka ? QStringLiteral("\"IŞIKLAR\" silinsin mi?")
                                                 : QStringLiteral("\"IŞIK Bandı\" silinsin mi?")}));
        QCOMPARE(int(o.sunucu.istekler("POST", yol).size()), durum ? 1 : 0);
        // The mark must have been seen exactly when a request was sent: a declined question never
        // raises it.
        QCOMPARE(isaretli, durum != 0);
        QVERIFY(!siliniyor());
        QStringList b;
        for (const auto &[m, alt, hata] : o.k.bildirimler)
            b << m + u'|' + alt + u'|' + QString::number(hata);
        QCOMPARE(b.join(u';'), bildirim);
        // The reload may reach the server after the delete task has ended, so it is waited for.
        // Where none is expected the count is compared at once.
        if (yeniden)
            QTRY_VERIFY(o.okumalar() > once);
        else
            QCOMPARE(o.okumalar(), once);
    }

    // A dialog's text: reload and a toast of its first line and the rest joined by spaces.
    void pencereSonucu() {
        Ortam o;
        KatalogDenetleyici &d = o.denetleyici();
        const int once = o.okumalar();
        // Three lines: the first becomes the toast's title, the other two its second line.
        o.k.donus = QStringLiteral("Kategori kaydedildi.\nZelpa: A\nÜst bağ kalktı");
        QVERIFY(bekle(d.kategoriAc(2)));
        QCOMPARE(o.k.acilanlar, QList<qint64>({2}));
        QCOMPARE(o.k.bildirimler.size(), 1);
        QCOMPARE(std::get<0>(o.k.bildirimler[0]), QStringLiteral("Kategori kaydedildi."));
        QCOMPARE(std::get<1>(o.k.bildirimler[0]), QStringLiteral("Zelpa: A Üst bağ kalktı"));
        QTRY_VERIFY(o.okumalar() > once);
        // A text of one line leaves nothing for the second line, which must then be empty.
        o.k.donus = QStringLiteral("Marka kaydedildi.");
        QVERIFY(bekle(d.markaPenceresi(std::nullopt)));
        QCOMPARE(std::get<1>(o.k.bildirimler[1]), QString());
        // Closed without a write: nothing.
        o.k.donus.reset();
        // The dialog opens and gives no text back. The count of toasts stays at the 2 from the
        // steps above.
        QVERIFY(bekle(d.kategoriDuzenle(*d.katalog()->kategori(3))));
        QCOMPARE(o.k.bildirimler.size(), 2);
    }
};

} // namespace tst_katalog_denetleyici

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_katalog_denetleyici::TstKatalogDenetleyici)
#include "tst_katalog_denetleyici.moc"
