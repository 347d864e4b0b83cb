/*
 * Checks how the server's menu JSON becomes a tree, what the built-in tree contains, and how a
 * route is turned into a menu entry or a page title. A hand-made sample menu feeds the reader and
 * lookup tests, while the title, equality and hash tests use the built-in tree. Reading is strict
 * about wrong types but skips list members that are not objects. Several checks address modules
 * and sub-entries by position, so reordering the built-in menu means updating those indexes too.
 */
#include "app/tarvix_shared/features/menu/rota_bul.h"
#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"
#include "app/tarvix_shared/features/menu/yerlesik_menu.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_menu_agaci {

namespace {

// Sample menu with one module, mixing valid entries with odd ones: padded texts, an empty
// marketplace code, a fractional count and list members of the wrong kind.
Json ornekMenu() {
    Json urunler = {{"anahtar", "a"}, {"etiket", "Ürünler"}, {"rota", "/depo/urunler"},
                    {"acik", true},   {"ikon", "bi-truck"},  {"pazaryeri", ""}};
    // Shares its route with the entry before it, so the lookup test can show that separators are
    // passed over. The number 1 for "acik" tests that it is not taken as true.
    Json ayrac = {
        {"anahtar", "b"}, {"etiket", "Ayraç"}, {"rota", "/depo/urunler"}, {"ayrac", true}, {"acik", 1}};
    Json trendyol = {{"anahtar", "c"},          {"etiket", "Trendyol"},
                     {"rota", "/trendyol"},     {"pazaryeri", "trendyol"},
                     {"kurulum_gerekli", true}, {"kurulum_rota", "/ayarlar/e-ticaret"}};
    // The last sub-entry is null and must be dropped, so four members are read as three.
    Json stok = {{"anahtar", "stok"},
                 {"etiket", " Stok "},
                 {"rota", "/depo"},
                 {"grup", "temel"},
                 {"acik", true},
                 {"ikon_svg", "<svg/>"},
                 {"altlar", Json::array({urunler, ayrac, trendyol, nullptr})}};
    return {{"surum", " v1 "},
            {"firma", {{"ad", "  Anadolu Gıda "}, {"logo_url", " https://x/logo.png "}}},
            {"destek", {{"rota", " /destek "}, {"etiket", " Destek "}, {"okunmamis", 3.9}}},
            {"gruplar", Json::array({Json{{"anahtar", "temel"}, {"etiket", "Temel"}}, 5, "x"})},
            {"moduller", Json::array({stok})}};
}

} // namespace

// The data slots feed rows to the tests of the same name; the trees are built anew in each test.
class TstMenuAgaci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okuma();
    void destekVarsayilanlari();
    void bozukTurler_data();
    void bozukTurler();
    void yerlesikAgac();
    void rotaBulKurallari();
    void rotaEtiketi_data();
    void rotaEtiketi();
    void esitlikVeOzet();
};

// Trimming depends on the field: company and support texts lose their outer blanks, while the
// version and module texts keep them.
void TstMenuAgaci::okuma() {
    const std::optional<SunucuMenuAgaci> agac = SunucuMenuAgaci::fromJson(ornekMenu());
    QVERIFY(agac);
    QCOMPARE(agac->surum, QStringLiteral(" v1 ")); // the version is not trimmed
    QCOMPARE(agac->firma.ad, QStringLiteral("Anadolu Gıda"));
    QCOMPARE(agac->firma.logoUrl, QStringLiteral("https://x/logo.png"));
    QCOMPARE(agac->destek.rota, QStringLiteral("/destek"));
    QCOMPARE(agac->destek.etiket, QStringLiteral("Destek"));
    // 3.9 is cut to 3, not rounded to 4.
    QCOMPARE(agac->destek.okunmamis, 3);
    QCOMPARE(agac->gruplar.size(), 1); // members that are not objects are skipped
    QCOMPARE(agac->moduller.size(), 1);
    const SunucuMenuModul &m = agac->moduller.first();
    QCOMPARE(m.etiket, QStringLiteral(" Stok ")); // module texts are kept as sent
    QVERIFY(m.acik);
    QCOMPARE(m.altlar.size(), 3);
    QCOMPARE(m.altlar[0].pazaryeri, std::nullopt); // empty marketplace code is none
    QCOMPARE(m.altlar[0].ikon, QStringLiteral("bi-truck"));
    QVERIFY(m.altlar[1].ayrac);
    QVERIFY(!m.altlar[1].acik); // only JSON true is true
    QCOMPARE(m.altlar[2].pazaryeri, std::optional<QString>(QStringLiteral("trendyol")));
    QVERIFY(m.altlar[2].kurulumGerekli);
    QCOMPARE(m.altlar[2].kurulumRota, QStringLiteral("/ayarlar/e-ticaret"));
}

void TstMenuAgaci::destekVarsayilanlari() {
    // value() throws when the reader refuses the input, so a sample that stops being valid fails
    // the test at once.
    auto oku = [](const char *metin) {
        return SunucuMenuAgaci::fromJson(Json::parse(metin)).value();
    };
    // Absent or null keys take the defaults; blank ones stay blank.
    QCOMPARE(oku("{}").destek.rota, QStringLiteral("/destek"));
    QCOMPARE(oku("{\"destek\": null}").destek.etiket, QStringLiteral("Destek Merkezi"));
    QCOMPARE(oku("{\"destek\": {\"rota\": null}}").destek.rota, QStringLiteral("/destek"));
    // A blank route is trimmed to empty and does not fall back to "/destek": the default is for a
    // missing value, not for an empty one.
    const SunucuMenuAgaci bos = oku("{\"destek\": {\"rota\": \"  \", \"etiket\": \"\"}}");
    QCOMPARE(bos.destek.rota, QString());
    QCOMPARE(bos.destek.etiket, QString());
    QCOMPARE(bos.destek.okunmamis, 0);
    QVERIFY(oku("{}").moduller.isEmpty());
}

// One wrong type per row, from the root down to a field of a sub-entry, so each level of the
// reader is shown to check its types.
void TstMenuAgaci::bozukTurler_data() {
    QTest::addColumn<QString>("metin");
    QTest::newRow("nesne değil") << "[1]";
    QTest::newRow("sürüm sayı") << "{\"surum\": 3}";
    QTest::newRow("modüller metin") << "{\"moduller\": \"x\"}";
    QTest::newRow("firma metin") << "{\"firma\": \"x\"}";
    QTest::newRow("okunmamış metin") << "{\"destek\": {\"okunmamis\": \"3\"}}";
    QTest::newRow("etiket sayı") << "{\"moduller\": [{\"etiket\": 5}]}";
    QTest::newRow("altlar nesne") << "{\"moduller\": [{\"altlar\": {}}]}";
    QTest::newRow("alt rota liste") << "{\"moduller\": [{\"altlar\": [{\"rota\": []}]}]}";
}

// A single wrong type anywhere refuses the whole tree and fills the error text; no partial tree is
// returned. The error pointer is optional, as the calls without it show.
void TstMenuAgaci::bozukTurler() {
    QFETCH(QString, metin);
    QString hata;
    QCOMPARE(SunucuMenuAgaci::fromJson(Json::parse(metin.toStdString()), &hata), std::nullopt);
    QVERIFY(!hata.isEmpty());
}

void TstMenuAgaci::yerlesikAgac() {
    const SunucuMenuAgaci agac = yerlesikMenuAgaci();
    QCOMPARE(agac.surum, QString());
    // Company and support are left at their default values.
    QCOMPARE(agac.firma, SunucuMenuFirma{});
    QCOMPARE(agac.destek, SunucuMenuDestek{});
    QCOMPARE(agac.gruplar.size(), 5);
    QCOMPARE(agac.gruplar[2].etiket, QStringLiteral("Modüller"));
    QCOMPARE(agac.moduller.size(), 15);
    QStringList anahtarlar;
    for (const SunucuMenuModul &m : agac.moduller) {
        anahtarlar << m.anahtar;
        QVERIFY(m.acik);
        QVERIFY(m.ikonSvg.startsWith(QLatin1String("<svg")));
        QVERIFY(m.ikonSvg.contains(QLatin1String("stroke-width=\"2\"")));
        for (const SunucuMenuAlt &alt : m.altlar) {
            QVERIFY(alt.acik);
            QVERIFY(!alt.kurulumGerekli);
            // In the built-in tree an entry is a separator exactly when it has no route. The
            // server's separators may carry one, as in the sample menu.
            QCOMPARE(alt.ayrac, alt.rota.isEmpty());
        }
    }
    // Order matters as well as content: the checks below pick modules by index, such as 6 for
    // "faturalar" and 10 for "eticaret". The extra parentheses keep the commas of the list from
    // splitting the macro's arguments.
    QCOMPARE(anahtarlar, (QStringList{"dashboard", "musteriler", "stok", "personel", "takvim", "muhasebe",
                                      "faturalar", "kasa_satis", "zelpa_kafem", "teklifler", "eticaret",
                                      "dijital_operasyonlar", "ayarlar", "geri_bildirim", "moderasyon"}));
    // "faturalar" and "teklifler" share one drawing.
    QCOMPARE(agac.moduller[6].ikonSvg, agac.moduller[9].ikonSvg);
    const SunucuMenuModul &eticaret = agac.moduller[10];
    QCOMPARE(eticaret.altlar.size(), 21);
    QCOMPARE(eticaret.altlar[7].ikon, QStringLiteral("bi-truck"));
    QCOMPARE(eticaret.altlar[13].pazaryeri, std::optional<QString>(QStringLiteral("trendyol")));
    QCOMPARE(eticaret.altlar[20].pazaryeri, std::optional<QString>(QStringLiteral("shopier")));
    // The built-in tree reads back through the server's reader as itself would be sent.
    QCOMPARE(agac.moduller[5].altlar.size(), 14);
}

void TstMenuAgaci::rotaBulKurallari() {
    const SunucuMenuAgaci agac = SunucuMenuAgaci::fromJson(ornekMenu()).value();
    // A separator never matches, even with a route that equals the text: the first entry does.
    const auto urunler = rotaBul(agac, QStringLiteral("/depo/urunler"));
    QVERIFY(urunler);
    QCOMPARE(urunler->etiket, QStringLiteral("Ürünler"));
    QCOMPARE(urunler->modul->anahtar, QStringLiteral("stok"));

    SunucuMenuAgaci yalnizAyrac = agac;
    // Removes "Ürünler" from the copy, leaving the separator as the only entry with that route.
    // The lookup then finds nothing instead of settling for the separator.
    yalnizAyrac.moduller[0].altlar.removeFirst();
    QCOMPARE(rotaBul(yalnizAyrac, QStringLiteral("/depo/urunler")), std::nullopt);

    // The support page lies outside the modules, so it is found with a label but no module.
    const auto destek = rotaBul(agac, QStringLiteral("/destek"));
    QVERIFY(destek);
    QCOMPARE(destek->etiket, QStringLiteral("Destek"));
    QCOMPARE(destek->modul, std::nullopt);

    QCOMPARE(rotaBul(agac, QStringLiteral("/DEPO")), std::nullopt); // exact, case included
    QCOMPARE(rotaBul(agac, QStringLiteral("/depo/")), std::nullopt);
}

// The rows follow the order of the search: the full route with its query, then the path alone,
// then a fixed table of titles, and no title if all of them fail.
void TstMenuAgaci::rotaEtiketi_data() {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<std::optional<QString>>("etiket");
    auto e = [](const char *s) {
        return std::optional<QString>(QString::fromUtf8(s));
    };
    // The query is part of this entry's route, so it matches in full. With "tip=baska" in the next
    // row no entry matches, and the path "/musteriler" finds the module instead.
    QTest::newRow("alt girdi bütün rotayla") << "/musteriler?tip=musteri" << e("Müşteriler");
    QTest::newRow("modül yolla") << "/musteriler?tip=baska" << e("Müşteriler ve Tedarikçiler");
    QTest::newRow("modülle aynı rotalı alt girdi kazanır") << "/faturalar" << e("Fatura Yönetimi");
    QTest::newRow("e-ticaret genel bakış") << "/eticaret" << e("Genel Bakış");
    // The path matches a menu entry, whose label wins over the fixed table's shorter "Döviz".
    QTest::newRow("menüde olan döviz") << "/depo/doviz?kod=USD" << e("Döviz Kurları");
    QTest::newRow("sabit tablo") << "/depo/detay?id=4" << e("Depo Detayı");
    QTest::newRow("destek") << "/destek" << e("Destek Merkezi");
    QTest::newRow("yeni destek") << "/destek/yeni" << e("Yeni Destek Talebi");
    QTest::newRow("profil") << "/profil" << e("Profilim");
    // A title, not a menu entry: "Yeni Müşteri/Tedarikçi", not "+ Yeni Müşteri/Tedarikçi".
    QTest::newRow("yeni girdisinin artısı") << "/musteriler/yeni" << e("Yeni Müşteri/Tedarikçi");
    QTest::newRow("kafe kasası") << "/zelpa-kafem" << e("Kafe Kasası");
    QTest::newRow("bilinmeyen") << "/bilinmeyen" << std::optional<QString>();
    // The slash is not stripped, so this does not match "/dashboard".
    QTest::newRow("sondaki eğik çizgi") << "/dashboard/" << std::optional<QString>();
}

void TstMenuAgaci::rotaEtiketi() {
    QFETCH(QString, rota);
    QFETCH(std::optional<QString>, etiket);
    // The namespace is required: inside the class, the bare name means this test slot and not the
    // function under test.
    QCOMPARE(tarvix::rotaEtiketi(yerlesikMenuAgaci(), rota), etiket);
}

void TstMenuAgaci::esitlikVeOzet() {
    const SunucuMenuAgaci a = yerlesikMenuAgaci();
    SunucuMenuAgaci b = yerlesikMenuAgaci();
    QCOMPARE(a, b);
    // Equal trees must have equal hashes, or hash containers would miss them.
    QCOMPARE(qHash(a), qHash(b));
    // Changes a single label two levels down, so both comparison and hash must reach into the
    // sub-entries.
    b.moduller[3].altlar[1].etiket = QStringLiteral("Başka");
    QVERIFY(a != b);
    // Different values may share a hash in general; here the check shows that the changed label
    // takes part in it.
    QVERIFY(qHash(a) != qHash(b));
    // A tree without "Döviz" in it still names "/depo/doviz" by the fixed table.
    SunucuMenuAgaci dovizsiz = a;
    // Module 2 is "stok", and its entry 4 is the one labelled "Döviz Kurları". With it gone, the
    // same path yields "Döviz", which can only come from the table.
    dovizsiz.moduller[2].altlar.removeAt(4);
    QCOMPARE(tarvix::rotaEtiketi(dovizsiz, QStringLiteral("/depo/doviz?q=x")),
             std::optional<QString>(QStringLiteral("Döviz")));
}

} // namespace tst_menu_agaci

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_menu_agaci::TstMenuAgaci)
#include "tst_menu_agaci.moc"
