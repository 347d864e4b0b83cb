// The product list: its query, records and client calls on the scripted server, the cells and
// summaries, the screen's search pause, pager and filters, and the stand-in's pages and writes.
#include "app/ekranlar/depo/depo_belirsiz_bandi.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/urunler/depo_urun_istemci.h"
#include "app/ekranlar/depo/urunler/depo_urunler_ekrani.h"
#include "app/ekranlar/depo/urunler/urun_filtreleri.h"
#include "app/ekranlar/depo/urunler/urun_ozetleri.h"
#include "app/ekranlar/depo/urunler/urun_tablosu.h"
#include "app/ekranlar/depo/urunler/urunler_denetleyici.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kose_rozeti.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"
#include "tests/destek/yakalanan_hata.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

namespace tarvix {
// Declared here by hand, so the signature and the namespace have to match the definition exactly;
// otherwise the program does not link.
ModulKaydi depoKaydi();
}

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_depo_urunler {

namespace {

// Both the rows and the header are read from this one path; the query item partial=1 marks a
// request for rows.
const QString kListe = QStringLiteral("/api/mobile/depo/urunler");
using Sorgu = QList<std::pair<QString, QString>>;

// Only the id and the stock vary between rows. Name, code and barcode are the same in each, so
// rows can be told apart by id alone.
Json satirJson(qint64 id, double stok) {
    return Json{{"id", id},        {"ad", "Çay"},           {"kod", "CAY-1"}, {"barkod", "869"},
                {"birim", "Adet"}, {"mevcut_miktar", stok}, {"min_stok", 0},  {"pasif", false}};
}

// The members are built in the order written: the session needs the server's address and the
// client needs the session. Reordering them would use a member before it exists.
struct ListeOrtami {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    DepoUrunIstemci istemci{*auth.client};

    // The list answers by "partial": a page of toplam rows, or the header with the write right;
    // with matris the marketplace matrix is offered (and off).
    void yanitla(qint64 toplam, bool yazabilir = true, bool matris = false) {
        // The arguments are captured by value because the handler runs for requests that arrive
        // long after yanitla has returned.
        sunucu.isle("GET", kListe, [=](const AlinanIstek &istek) {
            const int sayfa = istek.sorguDegeri(QStringLiteral("sayfa")).toInt();
            const int adet = istek.sorguDegeri(QStringLiteral("adet")).toInt();
            Json items = Json::array();
            // Zero-based range of the page, with ids one higher. For 40 rows at 30 a page, page 2
            // runs from 30 to 39 and gives the ids 31 to 40; a page past the end gives an empty
            // list.
            for (qint64 i = qint64(sayfa - 1) * adet; i < std::min<qint64>(toplam, qint64(sayfa) * adet); ++i)
                items.push_back(satirJson(i + 1, 5));
            Json data{{"items", items}, {"toplam", toplam}, {"sayfa", sayfa}, {"adet", adet}};
            if (matris)
                data["matris"] = {{"kullanilabilir", true}, {"acik", false}, {"pazaryerleri", Json::array()}};
            // The write right, the filter choices and the stock states are sent with the header
            // alone, so a screen that has read just a page does not know them yet.
            if (istek.sorguDegeri(QStringLiteral("partial")) != u"1") {
                data["yazabilir"] = yazabilir;
                data["secenekler"] = {{"depolar", Json::array({Json{{"id", 3}, {"ad", "İzmir Depo"}}})},
                                      {"markalar", Json::array({"X", "Y"})}};
                data["stok_durum"] = {{"yeterli", 3}, {"dusuk", 0}, {"kritik", 0}, {"yok", 1}};
            }
            return Yanit::zarf(200, true, QString(), data);
        });
    }

    // Goes through the module's route table, so a test also covers the route and its reading. The
    // result is null when the route is unknown or leads to another kind of screen. The screen gets
    // no parent, and the returned pointer owns it.
    std::unique_ptr<DepoUrunlerEkrani> ekran(const QString &rota) {
        EkranTablosu t;
        depoKaydi().rotalar(t);
        const EkranKurucu kurucu = t.coz(RotaParcalari::ayristir(rota));
        return std::unique_ptr<DepoUrunlerEkrani>(
            kurucu ? qobject_cast<DepoUrunlerEkrani *>(kurucu.kur(auth.kapsayici, nullptr)) : nullptr);
    }

    // Leaves out the header requests, which go to the same path. Without this the tests that count
    // page requests would also count the header's.
    QList<AlinanIstek> sayfaIstekleri() const {
        QList<AlinanIstek> liste;
        for (const AlinanIstek &i : sunucu.istekler("GET", kListe))
            if (i.sorguDegeri(QStringLiteral("partial")) == u"1")
                liste.append(i);
        return liste;
    }
};

// The confirm or cancel button of the open confirmation whose texts hold metin; null while there
// is none.
QAbstractButton *onayDugmesi(QWidget *ekran, const QString &metin, const char *dugme = "onay") {
    // Boxes that were answered can still be in the widget tree, so hidden ones are passed over.
    // The search looks at every label, which lets one open box be recognised by its title or by
    // any line of its text.
    for (QWidget *kutu : ekran->findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu"))) {
        if (!kutu->isVisible())
            continue;
        for (QLabel *e : kutu->findChildren<QLabel *>())
            if (e->text().contains(metin))
                return kutu->findChild<QAbstractButton *>(QString::fromLatin1(dugme));
    }
    return nullptr;
}

// A page number that is not set marks a gap in the pager and is written as "…".
QStringList sayfaEtiketleri(const QList<std::optional<int>> &pencere) {
    QStringList l;
    for (const std::optional<int> &n : pencere)
        l << (n ? QString::number(*n) : QStringLiteral("…"));
    return l;
}

} // namespace

class TstDepoUrunler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- the query

    void sorgu_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("istek");
        QTest::addColumn<int>("acik");
        QTest::addColumn<int>("gelismis");
        // Page and page size are sent even when the route names neither; they do not count as
        // filters.
        QTest::newRow("boş") << "/depo/urunler"
                             << "sayfa=1&adet=25" << 0 << 0;
        // The request follows a fixed order and not the route's. All seven filters from q to
        // depo_id are set, which gives 7; three of them belong to the advanced group.
        QTest::newRow("hepsi")
            << "/depo/"
               "urunler?adet=30&marka=X&q=a&kategori=K&durum=yok&kart_durum=tumu&barkodlu=1&depo_id=2&sayfa=4"
            << "q=a&kategori=K&marka=X&durum=yok&kart_durum=tumu&barkodlu=1&depo_id=2&sayfa=4&adet=30" << 7
            << 3;
        // Unreadable numbers fall back to page 1 and size 25, and an unreadable warehouse is
        // dropped. The card state is left as the one open filter, and it is an advanced one.
        QTest::newRow("okunamayan sayılar") << "/depo/urunler?sayfa=abc&adet=&depo_id=x&kart_durum=pasif"
                                            << "kart_durum=pasif&sayfa=1&adet=25" << 1 << 1;
        // A plus sign in the route stands for a blank, as the search text shows; the warehouse in
        // "+4" still reads as 4. The three open filters are the text, the card state and the
        // warehouse, and the last two are advanced.
        QTest::newRow("boşluklu arama, işaretli depo")
            << "/depo/urunler?sayfa=abc&adet=&q=%C3%A7ay+bardagi&depo_id=+4&kart_durum=aktif"
            << "q=çay bardagi&kart_durum=aktif&depo_id=4&sayfa=1&adet=25" << 3 << 2;
    }
    void sorgu() {
        QFETCH(QString, rota);
        const UrunSorgusu s = UrunSorgusu::rotadan(RotaParcalari::ayristir(rota).sorgu);
        QStringList parcalar;
        // The pairs are joined unencoded, so the expected texts in the data rows can be read as
        // they are.
        for (const auto &[ad, deger] : s.sorgu())
            parcalar << ad + u'=' + deger;
        QTEST(parcalar.join(u'&'), "istek");
        QTEST(s.acikFiltre(), "acik");
        QTEST(s.gelismisFiltre(), "gelismis");
    }

    void kopya() {
        UrunSorgusu s;
        s.q = QStringLiteral("a");
        s.sayfa = 4;
        s.adet = 50;
        // A new filter changes which rows exist, so the old page 4 would point at something else;
        // the copy starts at page 1. Page size and search text are kept.
        const UrunSorgusu marka = s.kopya({.marka = QStringLiteral("X")});
        QCOMPARE(marka.sayfa, 1);
        QCOMPARE(marka.adet, 50);
        QCOMPARE(marka.q, QStringLiteral("a"));
        QCOMPARE(marka.marka, QStringLiteral("X"));
        // A page given explicitly is kept, while a new page size also leads back to page 1,
        // because the rows are divided differently then.
        QCOMPARE(s.kopya({.sayfa = 7}).sayfa, 7);
        QCOMPARE(s.kopya({.adet = 10}).sayfa, 1);
        // Equal queries must have equal hashes, or a hashed container would not find an entry
        // again under an equal key.
        QVERIFY(s.kopya({.sayfa = 4}) == s);
        QCOMPARE(qHash(s.kopya({.sayfa = 4})), qHash(s));
    }

    // ---- records

    void satirOkuma() {
        // The input mixes types on purpose. Numbers may come as text ("4", "3"), but a flag is on
        // only for a real true: 1 leaves pasif and bagli off.
        const UrunListesi liste = UrunListesi::fromJson(
            Json{{"items",
                  Json::array(
                      {Json{{"id", 1},
                            {"pasif", 1},
                            {"depolar", Json::array({Json{{"depo_id", 1}, {"depo_ad", "A"}, {"miktar", 5}},
                                                     Json{{"depo_id", 2}, {"depo_ad", "B"}, {"miktar", 9}},
                                                     Json{{"depo_id", 3}, {"depo_ad", "C"}, {"miktar", 9}}})},
                            {"pazaryerleri", nullptr}},
                       Json{{"id", 2}, {"pasif", true}, {"pazaryerleri", "x"}},
                       Json{{"id", 3},
                            {"pazaryerleri", Json::array({Json{{"marketplace_id", "4"},
                                                               {"bagli", 1},
                                                               {"hizli_stok", true},
                                                               {"platform_stok", nullptr}}})}}})},
                 {"toplam", "3"}});
        QCOMPARE(liste.toplam, 3);
        QVERIFY(!liste.matris.kullanilabilir && !liste.matris.acik && liste.matris.pazaryerleri.isEmpty());
        QCOMPARE(liste.items.size(), 3);
        QVERIFY(!liste.items[0].pasif);
        QVERIFY(liste.items[1].pasif);
        // Null gives no marketplace list at all, while a value that is not a list gives an empty
        // one. Callers can tell the two apart.
        QCOMPARE(liste.items[0].pazaryerleri, std::nullopt);
        QVERIFY(liste.items[1].pazaryerleri && liste.items[1].pazaryerleri->isEmpty());
        // B and C both hold 9, and the first of the largest is taken. A row without warehouses has
        // no main one.
        QCOMPARE(liste.items[0].anaDepo()->depoAd, QStringLiteral("B"));
        QCOMPARE(liste.items[1].anaDepo(), std::nullopt);
        const MatrisHucresi h = liste.items[2].pazaryerleri->first();
        QCOMPARE(h.marketplaceId, 4);
        QVERIFY(!h.bagli);
        QVERIFY(h.hizliStok);
        QCOMPARE(h.platformStok, std::nullopt);
        const UrunDepoOzeti o = urunDepoOzeti(liste.items[0]);
        QCOMPARE(o.ad, QStringLiteral("B"));
        // Three warehouses less the main one leave 2 others, while the hint still lists all three
        // in the order received.
        QCOMPARE(o.digerleri, 2);
        QCOMPARE(o.ipucu, QStringLiteral("A: 5 · B: 9 · C: 9"));
    }

    void baslikOkuma() {
        // A write right of 1 is not a right: anything but true leaves the user as a reader.
        // Choices that were not sent become empty lists.
        const UrunBasligi yok = UrunBasligi::fromJson(Json{{"yazabilir", 1}});
        QVERIFY(yok.depolar.isEmpty() && yok.kategoriler.isEmpty() && yok.markalar.isEmpty());
        QVERIFY(!yok.yazabilir);
        const UrunBasligi b = UrunBasligi::fromJson(
            Json{{"secenekler", {{"kategoriler", Json::array({"Yağ", nullptr, "", "Çay"})}}},
                 {"stok_durum", {{"yeterli", 30}, {"dusuk", 10}, {"kritik", "5"}, {"yok", 5}}}});
        // The null and the empty text are dropped and the order of the rest is kept, so the filter
        // offers no blank entry.
        QCOMPARE(b.kategoriler, (QStringList{QStringLiteral("Yağ"), QStringLiteral("Çay")}));
        // 30 + 10 + 5 + 5 = 50, where the third figure arrived as the text "5".
        QCOMPARE(b.stokDurum.toplam(), 50);
    }

    // ---- the client on the scripted server

    void istemciIstekleri() {
        ListeOrtami o;
        o.sunucu.zarfYanitla("GET", kListe, 200, true, QString(), Json{{"items", Json::array()}});
        UrunSorgusu s = UrunSorgusu::rotadan(
            RotaParcalari::ayristir(QStringLiteral("/depo/urunler?adet=30&marka=X")).sorgu);
        bekle(o.istemci.urunler(s));
        bekle(o.istemci.urunBasligi());
        const QList<AlinanIstek> istekler = o.sunucu.istekler("GET", kListe);
        QCOMPARE(istekler.size(), 2);
        // The row request carries the whole query plus partial=1. The header request ignores the
        // filters and sends just a small page size, so its figures do not depend on what the user
        // filters.
        QCOMPARE(istekler[0].sorgu.toString(), QStringLiteral("marka=X&sayfa=1&adet=30&partial=1"));
        QCOMPARE(istekler[1].sorgu.toString(), QStringLiteral("adet=10"));

        const QString matris = QStringLiteral("/api/mobile/depo/pazaryeri-matrisi");
        o.sunucu.zarfYanitla("POST", matris, 200, true, QStringLiteral("Tamam"), Json::object());
        QCOMPARE(bekle(o.istemci.pazaryeriMatrisi(true)), QStringLiteral("Tamam"));
        // The switch is sent as the text "1" and not as true.
        QCOMPARE(o.sunucu.istekler("POST", matris).first().json(), Json({{"aktif", "1"}}));
        // 36 characters is the length of a UUID written with hyphens and without braces; the
        // client makes one by itself when the caller gives none.
        QCOMPARE(o.sunucu.istekler("POST", matris).first().baslik("X-Istek-Kimligi").size(), 36);
    }

    // The stock sent is the total rounded to a whole number, never below 0; the form carries every
    // field as text, an empty variant id included.
    void stokGonderimi_data() {
        QTest::addColumn<double>("stok");
        QTest::addColumn<Json>("yeni");
        QTest::addColumn<QString>("giden");
        QTest::addColumn<std::optional<qint64>>("sonuc");
        // 12.5 is sent as 13, while the server answers "12" and 12 is returned: the result is the
        // server's figure, even when it differs from the one sent.
        QTest::newRow("12.5 → 13, metin 12") << 12.5 << Json("12") << "13" << std::optional<qint64>(12);
        // A negative total is raised to 0 before sending. A null answer gives no value, which
        // differs from a stock of 0.
        QTest::newRow("eksi → 0, null") << -2.0 << Json() << "0" << std::optional<qint64>();
        QTest::newRow("2.4 → 2") << 2.4 << Json(2) << "2" << std::optional<qint64>(2);
    }
    void stokGonderimi() {
        QFETCH(double, stok);
        QFETCH(Json, yeni);
        ListeOrtami o;
        const QString yol = QStringLiteral("/api/mobile/eticaret/ssy/stok");
        o.sunucu.zarfYanitla("POST", yol, 200, true, QString(), Json{{"new_stock", yeni}});
        MatrisHucresi h;
        h.mappingId = 71;
        h.marketplaceId = 2;
        // The blank and the ampersand test the encoding of the form; an unescaped "&" would end
        // the field after "P 1".
        h.externalProductId = QStringLiteral("P 1&");
        const std::optional<qint64> sonuc = bekle(o.istemci.pazaryeriStokGonder(h, urunAnaStok(stok)));
        QTEST(sonuc, "sonuc");
        const AlinanIstek istek = o.sunucu.istekler("POST", yol).first();
        QCOMPARE(istek.baslik("Content-Type"), QByteArrayLiteral("application/x-www-form-urlencoded"));
        QCOMPARE(istek.formDegeri(QStringLiteral("mapping_id")), QStringLiteral("71"));
        QCOMPARE(istek.formDegeri(QStringLiteral("marketplace_id")), QStringLiteral("2"));
        QCOMPARE(istek.formDegeri(QStringLiteral("external_product_id")), QStringLiteral("P 1&"));
        // Asked by presence, because an absent field and an empty one would give the same value.
        QVERIFY(istek.form().hasQueryItem(QStringLiteral("external_variant_id")));
        QTEST(istek.formDegeri(QStringLiteral("stock")), "giden");
        QVERIFY(!istek.baslik("X-Istek-Kimligi").isEmpty());
    }

    // ---- cells and panels

    void stokRozeti_data() {
        QTest::addColumn<double>("stok");
        QTest::addColumn<double>("min");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("ton");
        // A stock of 3 below the minimum of 5 is low. The next row has the same stock with minimum
        // 0 and counts as sufficient.
        QTest::newRow("düşük") << 3.0 << 5.0 << "3 adet"
                               << "amber";
        QTest::newRow("yeterli") << 3.0 << 0.0 << "3 adet"
                                 << "giris";
        // Zero gets a word and no unit, and the "out" tone goes ahead of the low one although 0 is
        // also below the minimum of 5.
        QTest::newRow("yok") << 0.0 << 5.0 << "Yok"
                             << "cikis";
        QTest::newRow("eksi") << -2.0 << 0.0 << "-2"
                              << "cikis";
        QTest::newRow("kesirli, kartın yazdığı gibi") << 1612.5 << 0.0 << "1.612,5 adet"
                                                      << "giris";
    }
    void stokRozeti() {
        QFETCH(double, stok);
        QFETCH(double, min);
        QFETCH(QString, ton);
        const DpxPill::Veri v = urunStokRozeti(stok, min, QStringLiteral("adet"));
        QTEST(v.metin, "metin");
        // The low stock has a text colour of its own, so it is written out here; the other tones
        // are compared with the pill's shared palette.
        const QColor yazi = ton == u"amber" ? QColor(0xFFB45309) : DpxPill::pillRenkleri(ton).second;
        QCOMPARE(v.yazi, yazi);
    }

    // At the table's least width "Toplam Stok" still holds a five-digit badge with its unit.
    void toplamStokSigar_data() {
        QTest::addColumn<bool>("matris");
        QTest::newRow("matrissiz") << false;
        QTest::newRow("matrisli") << true;
    }
    void toplamStokSigar() {
        QFETCH(bool, matris);
        DpxTablo tablo(urunSutunlari(matris, true), urunTablosuEnAzGenisligi(matris));
        // 400 px is meant to be less than the table asks for, so the columns are laid out at the
        // least width passed in above.
        tablo.resize(400, 300);
        tablo.show();
        // Position 4 is "Toplam Stok" both with and without the matrix, because the matrix column
        // is inserted further right, just before the row actions. The same holds for position 7,
        // the value column.
        const QRectF sutun = tablo.sutunAlanlari().at(4);
        const QSizeF rozet = DpxPill::boyut(urunStokRozeti(12345, 0, QStringLiteral("Paket")));
        // The 16 px are room around the badge within the column, so a badge that only just fits
        // does not pass.
        QVERIFY2(sutun.width() >= rozet.width() + 16,
                 qPrintable(QString::number(sutun.width()) + u' ' + QString::number(rozet.width())));
        // The shared columns keep the room they had before the column was fixed.
        QVERIFY(tablo.sutunAlanlari().at(7).width() >= 55);
    }

    // Beside the open barcode station at 1400 px the card has about 800 px: it keeps every
    // column (none is given up) and scrolls sideways, its row actions standing at the view's
    // right edge; a wide card does not scroll.
    void darTablo_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("kayar");
        QTest::newRow("istasyon açık") << 800 << true;
        QTest::newRow("geniş") << 1180 << false;
    }
    void darTablo() {
        QFETCH(int, genislik);
        QFETCH(bool, kayar);
        const QList<DpxSutun> sutunlar = urunSutunlari(false, true);
        QStringList basliklar;
        for (const DpxSutun &s : sutunlar)
            basliklar << s.baslik;
        // Comparing the full list of headings catches a dropped column and a changed order alike.
        // The actions column at the end has no heading.
        QCOMPARE(basliklar,
                 (QStringList{QStringLiteral("Ürün Kodu"), QStringLiteral("Ürün Adı"),
                              QStringLiteral("Kategori"), QStringLiteral("Barkod"),
                              QStringLiteral("Toplam Stok"), QStringLiteral("Min."), QStringLiteral("Depo"),
                              QStringLiteral("Değer"), QStringLiteral("Durum"), QString()}));
        UrunSatiri u;
        u.ad = QStringLiteral("Ayçiçek Yağı");
        u.pasif = true;
        DpxTablo tablo(sutunlar, urunTablosuEnAzGenisligi(false));
        tablo.satirlariAyarla({urunSatiri(u, UrunMatrisi(), true, {}, {})});
        QCOMPARE(tablo.tabloModeli()->columnCount(), sutunlar.size());
        tablo.resize(genislik, 300);
        tablo.show();
        QCOMPARE(tablo.yanaKayar(), kayar);
        // The index of the column kept at the right is the last one in both widths, whether or not
        // the table scrolls.
        QCOMPARE(tablo.sagdaKalanSutun(), int(sutunlar.size()) - 1);
        const QRect eylemler = tablo.visualRect(tablo.tabloModeli()->index(0, int(sutunlar.size()) - 1));
        // Left plus width is used because QRect::right() is one less than the true edge. The
        // actions end kSatirUcu before the viewport's edge.
        QCOMPARE(eylemler.left() + eylemler.width(), tablo.viewport()->width() - DpxTablo::kSatirUcu);
    }

    void hucreMetinleri() {
        UrunSatiri u;
        u.mevcutMiktar = 1234567.8;
        u.birimMaliyet = 1;
        // 1,234,567.8 pieces at 1 each: the value is rounded to a whole amount and grouped with
        // dots.
        QCOMPARE(urunDegerMetni(u), QStringLiteral("1.234.568 ₺"));
        u.mevcutMiktar = -5;
        // A negative stock has no meaningful value, so a dash is shown and not a negative amount.
        QCOMPARE(urunDegerMetni(u), QStringLiteral("—"));
        u.ad = QStringLiteral("Çay & Şeker 1");
        // Without a code the name is searched for, percent-encoded in full; a bare "&" would cut
        // the search text after "Çay ". Once a code is set it takes the name's place.
        QCOMPARE(urunHareketRotasi(u), QStringLiteral("/depo/hareketler?q=%C3%87ay%20%26%20%C5%9Eeker%201"));
        u.kod = QStringLiteral("CAY-1");
        QCOMPARE(urunHareketRotasi(u), QStringLiteral("/depo/hareketler?q=CAY-1"));
        QCOMPARE(urunDepoOzeti(UrunSatiri()).ad, QStringLiteral("Dağıtılmamış"));
    }

    // A cell is pushed only with the right, quick stock and a stock that differs from the main one.
    void itilebilir_data() {
        QTest::addColumn<bool>("yazabilir");
        QTest::addColumn<bool>("hizli");
        QTest::addColumn<std::optional<qint64>>("platform");
        QTest::addColumn<bool>("beklenen");
        // The comparison is with the rounded main stock: 12.5 counts as 13, so a marketplace at 13
        // is up to date. Against the raw 12.5 the cell would be offered again and again.
        QTest::newRow("eşit") << true << true << std::optional<qint64>(13) << false;
        QTest::newRow("farklı") << true << true << std::optional<qint64>(10) << true;
        // An unknown marketplace stock counts as different, so it may be pushed.
        QTest::newRow("yok sayılır farklı") << true << true << std::optional<qint64>() << true;
        QTest::newRow("hızlı stok kapalı") << true << false << std::optional<qint64>(10) << false;
        QTest::newRow("izleyici") << false << true << std::optional<qint64>(10) << false;
    }
    void itilebilir() {
        QFETCH(bool, yazabilir);
        QFETCH(bool, hizli);
        QFETCH(std::optional<qint64>, platform);
        MatrisHucresi h;
        h.hizliStok = hizli;
        h.platformStok = platform;
        h.ad = QStringLiteral("Trendyol");
        QTEST(mpItilebilir(h, yazabilir, urunAnaStok(12.5)), "beklenen");
    }

    void sayfaPenceresi_data() {
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<QString>("beklenen");
        // The window is seven pages wide and normally reaches three to each side: page 10 gives 7
        // to 13. Near an end it shifts and keeps its width, so page 1 gives 1 to 7 and page 19
        // gives 14 to 20.
        QTest::newRow("1") << 1 << "1 2 3 4 5 6 7 … 20";
        QTest::newRow("10") << 10 << "1 … 7 8 9 10 11 12 13 … 20";
        QTest::newRow("19") << 19 << "1 … 14 15 16 17 18 19 20";
    }
    void sayfaPenceresi() {
        QFETCH(int, sayfa);
        QTEST(sayfaEtiketleri(urunSayfaPenceresi(sayfa, 20)).join(u' '), "beklenen");
        // A single page needs no pager, so the window is empty.
        QVERIFY(urunSayfaPenceresi(1, 1).isEmpty());
        // An empty list still has one page, and a started page counts in full: 51 rows at 25 make
        // 3.
        QCOMPARE(urunSayfaSayisi(0, 25), 1);
        QCOMPARE(urunSayfaSayisi(51, 25), 3);
        // A page size of 0 must not lead to a division by zero; 26 rows give 2 pages, as they
        // would at 25 a page.
        QCOMPARE(urunSayfaSayisi(26, 0), 2);
    }

    void halkaVeLejant_data() {
        QTest::addColumn<QList<qint64>>("sayilar");
        QTest::addColumn<QString>("acilar");
        QTest::addColumn<QString>("yuzdeler");
        // Of 50 cards 30 are 60 percent, and 60 percent of 360° is 216°. Each slice starts where
        // the one before it ended: 0, 216, 288, 324.
        QTest::newRow("30/10/5/5") << QList<qint64>{30, 10, 5, 5} << "0+216 216+72 288+36 324+36"
                                   << "60 20 10 10";
        // States without cards get no slice, yet they keep their place in the percentages.
        QTest::newRow("yalnız yok") << QList<qint64>{0, 0, 0, 4} << "0+360"
                                    << "0 0 0 100";
    }
    void halkaVeLejant() {
        QFETCH(QList<qint64>, sayilar);
        const StokDurumDagilimi d{
            .yeterli = sayilar[0], .dusuk = sayilar[1], .kritik = sayilar[2], .yok = sayilar[3]};
        QList<std::pair<double, QColor>> paylar;
        QStringList yuzdeler;
        for (const StokDurumOgesi &o : stokDurumOgeleri(d)) {
            paylar.append({double(o.sayi) / double(d.toplam()), o.renk});
            yuzdeler << QString::number(yuzdePay(o.sayi, d.toplam()));
        }
        QStringList acilar;
        const QList<HalkaDilimi> dilimler = halkaDilimleri(paylar);
        for (const HalkaDilimi &h : dilimler)
            acilar << QString::number(std::lround(h.bas)) + u'+' + QString::number(std::lround(h.aci));
        QTEST(acilar.join(u' '), "acilar");
        QTEST(yuzdeler.join(u' '), "yuzdeler");
        // In the second row the only slice belongs to the fourth state. Its colour shows that
        // skipping the empty ones does not shift the colours.
        QCOMPARE(dilimler.last().renk, stokDurumOgeleri(d).last().renk);
        // With no cards at all the share is 0, not a division by zero.
        QCOMPARE(yuzdePay(3, 0), 0);
    }

    void izgaraVeSaat() {
        // The column count grows with the width, but stays between one and the number of tiles:
        // 150 px still gives 1.
        QCOMPARE(ozetIzgaraSutunu(800, 5), 4);
        QCOMPARE(ozetIzgaraSutunu(1100, 5), 5);
        QCOMPARE(ozetIzgaraSutunu(150, 5), 1);
        // The values sit right at the steps: 1150 px is the first width with three columns, 1149
        // px still has two and 879 px has one.
        QCOMPARE(altKartSutunu(1150), 3);
        QCOMPARE(altKartSutunu(1149), 2);
        QCOMPARE(altKartSutunu(879), 1);
        // Day and month come first and the year and seconds are left out. A text that is not a
        // time gives a dash.
        QCOMPARE(istasyonSaati(QStringLiteral("2024-03-05 09:07:00")), QStringLiteral("05.03 09:07"));
        QCOMPARE(istasyonSaati(QStringLiteral("dün")), QStringLiteral("—"));
    }

    // ---- the screen

    // The route's query is sent as it is; 30 is not a page size of the selector, which shows 10.
    void rotadanIstek() {
        ListeOrtami o;
        // 40 rows at the route's 30 a page leave a second page, and the count line reads 1–30 of
        // 40. The "X" brand makes the subtitle say that the number is filtered.
        o.yanitla(40);
        auto e = o.ekran(QStringLiteral("/depo/urunler?adet=30&marka=X"));
        QVERIFY(e);
        QTRY_COMPARE(o.sayfaIstekleri().size(), 1);
        QCOMPARE(o.sayfaIstekleri().first().sorgu.toString(),
                 QStringLiteral("marka=X&sayfa=1&adet=30&partial=1"));
        QTRY_VERIFY(e->tablo()->sayfalama());
        auto *boyut = static_cast<DpxSayfalama *>(e->tablo()->sayfalama())->boyutSecici();
        QCOMPARE(static_cast<DpxSecici<int> *>(boyut)->gosterilen(), std::optional<int>(10));
        QCOMPARE(static_cast<DpxSayfalama *>(e->tablo()->sayfalama())->sayimMetni(),
                 QStringLiteral("1–30 / 40 ürün"));
        QCOMPARE(e->tablo()->altBaslik(), QStringLiteral("40 ürün (filtreli)"));
        // "X" is among the header's brands; a brand chosen on page 2 asks for page 1.
        QTRY_VERIFY(e->denetleyici().baslik());
        QCOMPARE(e->filtreler()->marka()->gosterilen(), std::optional<QString>(QStringLiteral("X")));
    }

    void aramaBeklemesi() {
        ListeOrtami o;
        o.yanitla(0);
        auto e = o.ekran(QStringLiteral("/depo/urunler"));
        e->show();
        // Waiting for the first page separates it from the requests that typing causes, so the
        // counts below start from 1.
        QTRY_COMPARE(o.sayfaIstekleri().size(), 1);
        QTest::keyClicks(e->filtreler()->arama()->alan(), QStringLiteral("abc"));
        // 100 ms is shorter than the search pause, so the "d" arrives while "abc" is still held
        // back, and both go out as one request with "abcd".
        QTest::qWait(100);
        QTest::keyClicks(e->filtreler()->arama()->alan(), QStringLiteral("d"));
        QTRY_COMPARE(o.sayfaIstekleri().size(), 2);
        // The further wait gives a late request for "abc" time to show itself; the count has to
        // stay at 2.
        QTest::qWait(400);
        QCOMPARE(o.sayfaIstekleri().size(), 2);
        QCOMPARE(o.sayfaIstekleri().last().sorguDegeri(QStringLiteral("q")), QStringLiteral("abcd"));
        // Blanks after the query's text change nothing.
        QTest::keyClicks(e->filtreler()->arama()->alan(), QStringLiteral("  "));
        // The query's text does not change with trailing blanks, so no new pause is started and no
        // request follows.
        QVERIFY(!e->denetleyici().aramaBekliyor());
        QTRY_VERIFY(e->tablo()->govde()->objectName() == u"urunBos");
    }

    // The warehouse filter opens the advanced filters with a badge of 1; "Temizle" resets it and
    // hides them again.
    void gelismisFiltreler() {
        ListeOrtami o;
        o.yanitla(60);
        auto e = o.ekran(QStringLiteral("/depo/urunler?sayfa=2"));
        e->show();
        // The filter panel's choices come from the header, so the test waits for it before
        // filtering by warehouse 3.
        QTRY_VERIFY(e->denetleyici().baslik());
        UrunFiltreleri *f = e->filtreler();
        QVERIFY(!f->gelismisPanel()->isVisible());
        QVERIFY(!f->temizleDugmesi()->isVisible());
        // The copy resets the page: the screen opened on page 2 and is on page 1 afterwards.
        e->denetleyici().filtrele(e->denetleyici().sorgu().kopya({.depoId = 3}));
        QVERIFY(f->gelismisPanel()->isVisible());
        QCOMPARE(f->gelismisRozeti()->text(), QStringLiteral("1"));
        QCOMPARE(e->denetleyici().sorgu().sayfa, 1);
        QVERIFY(f->temizleDugmesi()->isVisible());
        f->temizleDugmesi()->click();
        // The cleared query equals a freshly made one, page and page size included.
        QCOMPARE(e->denetleyici().sorgu(), UrunSorgusu());
        QVERIFY(!f->gelismisPanel()->isVisible());
        // Opened by hand, the panel shows although no filter is set, and the badge stays empty: it
        // counts filters, not whether the panel is open.
        f->gelismisDugmesi()->click();
        QVERIFY(f->gelismisPanel()->isVisible());
        QVERIFY(f->gelismisRozeti()->text().isEmpty());
    }

    void sayfaDugmeleri() {
        ListeOrtami o;
        // 20 × 25 = 500 rows make exactly 20 pages at the default size, so page 10 lies in the
        // middle with a gap on each side.
        o.yanitla(20 * 25, true, true);
        auto e = o.ekran(QStringLiteral("/depo/urunler?sayfa=10"));
        e->show();
        QTRY_VERIFY(e->tablo()->sayfalama());
        QStringList metinler;
        // The arrow buttons carry no text, so their tooltips are read in its place.
        for (QAbstractButton *d : static_cast<DpxSayfalama *>(e->tablo()->sayfalama())->dugmeler())
            metinler << (d->text().isEmpty() ? d->toolTip() : d->text());
        QCOMPARE(metinler.join(u','),
                 QStringLiteral("Önceki sayfa,1,…,7,8,9,10,11,12,13,…,20,Sonraki sayfa"));
        // The turn keeps the body, its table and the matrix switch over it (nothing around them
        // moves); the pager is the new page's.
        // The header brings the write right the switch is drawn with: a page before it has another.
        QTRY_VERIFY(e->denetleyici().baslik() && e->tablo()->matrisAnahtari());
        // Guarded pointers turn null when their widget is deleted. A plain pointer could equal
        // that of a new widget built at the same address and hide the exchange.
        const QPointer<QWidget> govde = e->tablo()->govde();
        const QPointer<DpxTablo> tablo = e->tablo()->tablo();
        const QPointer<QWidget> anahtar = e->tablo()->matrisAnahtari();
        // The last button is "Sonraki sayfa". Page 11 starts after 10 × 25 = 250 rows, so it shows
        // 251 to 275.
        static_cast<DpxSayfalama *>(e->tablo()->sayfalama())->dugmeler().last()->click();
        QCOMPARE(e->denetleyici().sorgu().sayfa, 11);
        QTRY_COMPARE(o.sayfaIstekleri().last().sorguDegeri(QStringLiteral("sayfa")), QStringLiteral("11"));
        QTRY_COMPARE(static_cast<DpxSayfalama *>(e->tablo()->sayfalama())->sayimMetni(),
                     QStringLiteral("251–275 / 500 ürün"));
        // Runs the pending events, deferred deletions included, so a widget given up at the page
        // turn is really gone before the pointers are checked.
        QTest::qWait(0);
        QVERIFY(govde && tablo && anahtar);
        QCOMPARE(e->tablo()->govde(), govde.data());
        QCOMPARE(e->tablo()->tablo(), tablo.data());
        QCOMPARE(e->tablo()->matrisAnahtari(), anahtar.data());
        QVERIFY(anahtar->isVisible());
        QCOMPARE(tablo->tabloModeli()->veriSatiriSayisi(), 25);
        // The table area must hold a single pager; a leftover from page 10 would be found here as
        // a second one.
        QCOMPARE(e->tablo()->findChildren<DpxSayfalama *>().size(), 1);
    }

    // A tile and a legend entry set the stock state, card state and barcode filters together; the
    // search text stays and the page goes back to 1.
    void ozetFiltreleri() {
        ListeOrtami o;
        // 60 rows give three pages, so page 2 exists. The route also starts with a stock state,
        // which lets the test see that a tile clears it.
        o.yanitla(60);
        auto e = o.ekran(QStringLiteral("/depo/urunler?durum=kritik&q=ab&sayfa=2"));
        e->resize(1400, 860);
        e->show();
        QTRY_VERIFY(e->denetleyici().baslik());
        QTRY_VERIFY(e->kpiler()->isVisible());
        QWidget *pasif = e->kpiler()->kutular().last();
        QTest::mouseClick(pasif, Qt::LeftButton, {}, pasif->rect().center());
        // Only the text and the card state are set; the other members have their defaults. The
        // comparison therefore also proves that "kritik" is cleared and the page is 1.
        UrunSorgusu beklenen;
        beklenen.q = QStringLiteral("ab");
        beklenen.kartDurum = QStringLiteral("pasif");
        QCOMPARE(e->denetleyici().sorgu(), beklenen);
        auto *yok = e->altKartlar()->findChild<QWidget *>(QStringLiteral("lejant-yok"));
        QVERIFY(yok);
        QTest::mouseClick(yok, Qt::LeftButton, {}, yok->rect().center());
        // The legend entry works the other way round: it sets the stock state and clears the card
        // state the tile had set.
        beklenen.kartDurum.clear();
        beklenen.durum = QStringLiteral("yok");
        QCOMPARE(e->denetleyici().sorgu(), beklenen);
        // The header reports 0 low cards, and a state without cards gets no entry to click.
        QVERIFY(!e->altKartlar()->findChild<QWidget *>(QStringLiteral("lejant-dusuk")));
        QCOMPARE(e->kpiler()->sutun(), ozetIzgaraSutunu(e->kpiler()->width(), 5));
    }

    // A row of 12.5 against a marketplace at 10: the confirmation names both, the push sends 13
    // and the page is asked for again. A status change cancelled sends nothing.
    void stokVeDurumEylemleri() {
        ListeOrtami o;
        // The cell can be pushed: quick stock is on, and the marketplace's 10 differs from the
        // main stock, which is 12.5 rounded to 13.
        Json cell{
            {"marketplace_id", 2},         {"mapping_id", 71},   {"kod", "ty"},   {"ad", "Trendyol"},
            {"external_product_id", "P1"}, {"hizli_stok", true}, {"bagli", true}, {"platform_stok", 10}};
        Json row = satirJson(1, 12.5);
        row["pazaryerleri"] = Json::array({cell});
        // The row is copied into the handler, so each reload gives the same answer with a
        // marketplace stock of 10, even after a push. The second and third steps can therefore
        // reuse it.
        o.sunucu.isle("GET", kListe, [row](const AlinanIstek &istek) {
            Json data{
                {"items", Json::array({row})},
                {"toplam", 1},
                {"sayfa", 1},
                {"adet", 25},
                {"matris", {{"kullanilabilir", true}, {"acik", true}, {"pazaryerleri", Json::array()}}}};
            if (istek.sorguDegeri(QStringLiteral("partial")) != u"1")
                data["yazabilir"] = true;
            return Yanit::zarf(200, true, QString(), data);
        });
        const QString stokYolu = QStringLiteral("/api/mobile/eticaret/ssy/stok");
        o.sunucu.zarfYanitla("POST", stokYolu, 200, true, QString(), Json{{"new_stock", 13}});
        auto e = o.ekran(QStringLiteral("/depo/urunler"));
        e->resize(1400, 860);
        e->show();
        QTRY_VERIFY(e->denetleyici().yazabilir() && e->tablo()->tablo());
        // The ten usual columns and the matrix column, which stands just before the row actions.
        QCOMPARE(e->tablo()->tablo()->sutunlar().size(), 11);
        QCOMPARE(e->tablo()->tablo()->sutunlar()[9].baslik, QStringLiteral("Pazaryeri Matrisi"));
        QCOMPARE(*e->tablo()->tablo()->sutunlar().last().genislik, 124.0);
        // A copy and not a reference: the push makes the screen read the page again, which
        // replaces the list the row came from.
        const UrunSatiri satir = e->denetleyici().sonListe()->items.first();
        // Counted before the push, so exactly one further page request proves the reload.
        const int sayfalar = o.sayfaIstekleri().size();

        e->stokGonder(satir, satir.pazaryerleri->first());
        QAbstractButton *gonder = nullptr;
        // The box opens after the call has returned, so the lookup is repeated; the assignment
        // inside the condition keeps the button that was found.
        QTRY_VERIFY((gonder = onayDugmesi(e.get(), QStringLiteral("Trendyol stoğu gönderilsin mi?"))));
        QVERIFY(onayDugmesi(e.get(), QStringLiteral("Pazaryerindeki stok: 10")));
        QVERIFY(onayDugmesi(e.get(), QStringLiteral("Trendyol stoğu 13 olarak güncellenir")));
        gonder->click();
        QTRY_COMPARE(o.sunucu.istekSayisi("POST", stokYolu), 1);
        QCOMPARE(o.sunucu.istekler("POST", stokYolu).first().formDegeri(QStringLiteral("stock")),
                 QStringLiteral("13"));
        QTRY_COMPARE(o.sayfaIstekleri().size(), sayfalar + 1);

        const QString durumYolu = QStringLiteral("/api/mobile/depo/kart-alan");
        o.sunucu.zarfYanitla("POST", durumYolu, 200, true, QString(), Json::object());
        e->durumDegistir(satir);
        QAbstractButton *vazgec = nullptr;
        QTRY_VERIFY((vazgec = onayDugmesi(e.get(), QStringLiteral("Ürün pasife alınsın mı?"), "vazgec")));
        vazgec->click();
        // A short wait lets a request sent by mistake reach the server before the count is
        // checked.
        QTest::qWait(50);
        QCOMPARE(o.sunucu.istekSayisi("POST", durumYolu), 0);
        e->durumDegistir(satir);
        QTRY_VERIFY((gonder = onayDugmesi(e.get(), QStringLiteral("Stoğu ve hareket geçmişi SİLİNMEZ."))));
        gonder->click();
        QTRY_COMPARE(o.sunucu.istekSayisi("POST", durumYolu), 1);
        // Making a card passive is sent as the single field "durum" with the text "0".
        QCOMPARE(o.sunucu.istekler("POST", durumYolu).first().json(),
                 Json({{"kart_id", 1}, {"alan", "durum"}, {"deger", "0"}}));

        // A push whose answer was lost is not sent again by itself, the page is read again, and
        // no failure box stands over it: the box of the open outcome names the cell to check and
        // offers only "Kaydedilmiş" or the same push again.
        o.sunucu.yanitla("POST", stokYolu, Yanit::dusur());
        const int once = o.sayfaIstekleri().size();
        e->stokGonder(satir, satir.pazaryerleri->first());
        QTRY_VERIFY((gonder = onayDugmesi(e.get(), QStringLiteral("Trendyol stoğu gönderilsin mi?"))));
        gonder->click();
        // The station beside the list has a band of its own, hidden.
        const auto acikBant = [&]() -> DepoBelirsizBandi * {
            for (DepoBelirsizBandi *b : e->findChildren<DepoBelirsizBandi *>())
                if (b->isVisible())
                    return b;
            return nullptr;
        };
        DepoBelirsizBandi *bant = nullptr;
        // The lost answer has to be noticed and the page read again before the band shows, so this
        // waits up to 8 seconds instead of the default 5.
        QTRY_VERIFY_WITH_TIMEOUT((bant = acikBant()), 8000);
        QVERIFY(bant->metin().contains(QStringLiteral("Trendyol sütununda 13")));
        QVERIFY(o.sayfaIstekleri().size() > once);
        const QList<AlinanIstek> gidenler = o.sunucu.istekler("POST", stokYolu);
        QTest::qWait(100);
        // Two pushes in all: the successful one and the one that lost its answer. A third would be
        // an automatic retry.
        QCOMPARE(o.sunucu.istekler("POST", stokYolu).size(), 2);
        // The user confirmed a new push, so it has its own id; with the first one's id a server
        // could take it for a repeat.
        QVERIFY(gidenler[1].baslik("X-Istek-Kimligi") != gidenler[0].baslik("X-Istek-Kimligi"));
        const auto uyari = [&] {
            for (QWidget *kutu : e->findChildren<QWidget *>(QStringLiteral("dpxUyariKutusu")))
                if (kutu->isVisible())
                    return true;
            return false;
        };
        QVERIFY(!uyari());
        // The open outcome is kept by the provided client and not by the screen, so it is asked
        // for there.
        QVERIFY(depoUrunIstemciProvider(o.auth.kapsayici).stokGonderimiBelirsiz());
        // Accepting the stock as saved settles the open outcome without a request; the count of
        // pushes stays at 2.
        QVERIFY(tiklandi(bant->kaydedilmisDugmesi()));
        QTRY_VERIFY(!depoUrunIstemciProvider(o.auth.kapsayici).stokGonderimiBelirsiz());
        QTest::qWait(100);
        QCOMPARE(o.sunucu.istekSayisi("POST", stokYolu), 2);
    }

    // ---- the stand-in

    // Pages of 50,000 cards come back fast; the matrix switch and a stock push change what the
    // next page shows, and a repeated operation id changes nothing more.
    // A list the server refuses: its refused card alone, the search and filters gone with the
    // header's buttons (the refused header offers none either).
    void reddedilenListe() {
        ListeOrtami o;
        // One answer covers both reads, because the rows and the header share the path; both are
        // refused.
        o.sunucu.zarfYanitla("GET", kListe, 403, false, QStringLiteral("Bu işlem için yetkiniz yok."));
        auto e = o.ekran(QStringLiteral("/depo/urunler"));
        e->resize(1100, 700);
        e->show();
        QTRY_COMPARE(e->tablo()->hal(), DpxListeKarti::Hal::yetkiYok);
        QVERIFY(e->tablo()->govde()->isVisible());
        const DpxGirdi *arama = e->findChild<DpxGirdi *>(QStringLiteral("urunArama"));
        // The search field still exists and is merely hidden, so it must be found first; otherwise
        // the visibility check would have nothing to test.
        QVERIFY(arama);
        QVERIFY(!arama->isVisible());
        for (const DpxDugme *d : e->findChildren<DpxDugme *>())
            QVERIFY2(!d->isVisible(), qPrintable(d->etiket()));
    }

    // The stand-in's products in a 1100 px window (its page gives the card about 836 px) and
    // a wide one: every figure column (stock, minimum, value) holds each of its cells whole, the
    // value column ("81.300 ₺") widening where its share would cut it, the table scrolling
    // sideways if it must.
    void rakamlarKesilmez_data() {
        QTest::addColumn<int>("genislik");
        // The widths are those of the screen itself, 228 px less than the window named in the row:
        // 1100 - 228 = 872 and 1400 - 228 = 1172.
        QTest::newRow("1100 px pencere") << 872;
        QTest::newRow("1400 px pencere") << 1172;
    }
    void rakamlarKesilmez() {
        QFETCH(int, genislik);
        DemoOturumu o(DemoOturumu::kucukDepoAyarlari());
        QVERIFY(o.kur(1));
        EkranTablosu t;
        depoKaydi().rotalar(t);
        const EkranKurucu kurucu = t.coz(RotaParcalari::ayristir(QStringLiteral("/depo/urunler")));
        std::unique_ptr<DepoUrunlerEkrani> e(
            qobject_cast<DepoUrunlerEkrani *>(kurucu.kur(*o.oturum, nullptr)));
        QVERIFY(e);
        e->resize(genislik, 700);
        e->show();
        QTRY_VERIFY(e->tablo()->tablo() && e->tablo()->tablo()->tabloModeli()->veriSatiriSayisi() > 0);
        DpxTablo *tablo = e->tablo()->tablo();
        tablo->horizontalScrollBar()->setValue(tablo->horizontalScrollBar()->maximum());
        const QList<DpxSutun> &sutunlar = tablo->sutunlar();
        const QList<QRectF> alanlar = tablo->sutunAlanlari();
        const DpxTabloModeli *m = tablo->tabloModeli();
        int degerli = 0;
        for (int c = 0; c < sutunlar.size(); ++c) {
            // Figure columns are recognised by being right-aligned with a heading. The actions
            // column has no heading and is left out.
            if (!sutunlar[c].sagaYasli || sutunlar[c].baslik.isEmpty())
                continue;
            for (int r = 0; r < m->veriSatiriSayisi(); ++r) {
                // The table itself tells how much room a cell needs, so the check follows its font
                // and padding rather than a fixed number.
                const qreal gereken = tablo->hucreGenisligi(m->hucre(r, c));
                QVERIFY2(alanlar[c].width() >= gereken,
                         qPrintable(QStringLiteral("%1, satır %2 (%3): %4 < %5")
                                        .arg(sutunlar[c].baslik)
                                        .arg(r)
                                        .arg(m->hucre(r, c).metinHali())
                                        .arg(alanlar[c].width())
                                        .arg(gereken)));
                // The boolean adds 1 for each value cell with a real amount; a dash adds nothing.
                degerli += sutunlar[c].baslik == u"Değer" && m->hucre(r, c).metinHali().contains(u'₺');
            }
        }
        // If every value were a dash the widths would fit trivially, so at least one amount must
        // have been measured.
        QVERIFY(degerli > 0);
    }

    void demoSayfalariVeYazmalar() {
        demo::DemoSunucuAyarlari ayar = DemoOturumu::sessizAyarlar();
        ayar.depoUrunSayisi = 50000;
        DemoOturumu o(ayar);
        QVERIFY(o.kur(1));
        // The cards are made now rather than inside the first page's answer, which is timed.
        o.sunucu.ertelenenleriHazirla();
        DepoUrunIstemci istemci(*o.auth->client);
        const UrunListesi ilk = bekle(istemci.urunler(UrunSorgusu()));
        // The default list holds fewer rows than there are cards, so the bound is below the 50,000
        // that the header reports further down.
        QVERIFY(ilk.toplam > 45000);
        QCOMPARE(ilk.items.size(), 25);
        QVERIFY(ilk.matris.kullanilabilir);
        // The matrix is available but off, so the rows carry no marketplace cells at all.
        QVERIFY(!ilk.items.first().pazaryerleri);
        UrunSorgusu ara;
        // The barcode is taken from a row just read and must lead back to that one card.
        ara.q = ilk.items[3].barkod;
        const UrunListesi barkod = bekle(istemci.urunler(ara));
        QCOMPARE(barkod.toplam, 1);
        QCOMPARE(barkod.items.first().id, ilk.items[3].id);

        const UrunBasligi baslik = bekle(istemci.urunBasligi());
        QVERIFY(baslik.yazabilir);
        QCOMPARE(baslik.ozet.toplamKart, 50000);
        QCOMPARE(baslik.ozet.aktif + baslik.ozet.pasif, 50000);
        // The stock states are counted over the active cards alone; passive ones are in the card
        // total but not in the ring.
        QCOMPARE(baslik.stokDurum.toplam(), baslik.ozet.aktif);
        QCOMPARE(baslik.depolar.size(), 5);
        QVERIFY(!baslik.markalar.isEmpty());
        UrunSorgusu kritik;
        kritik.durum = QStringLiteral("kritik");
        // The header's count and the filtered list must use the same rule for "kritik"; a
        // difference would show a tile that does not match its list.
        QCOMPARE(bekle(istemci.urunler(kritik)).toplam, baslik.ozet.kritik);

        // The id is made here and kept, because the last step sends the switch again under the
        // same one.
        const QString kimlik = depoIslemIdUret();
        bekle(istemci.pazaryeriMatrisi(true, kimlik));
        const UrunListesi matrisli = bekle(istemci.urunler(UrunSorgusu()));
        QVERIFY(matrisli.matris.acik);
        QCOMPARE(matrisli.matris.pazaryerleri.size(), 4);
        std::optional<std::pair<UrunSatiri, MatrisHucresi>> hedef;
        // Takes the first cell that can be pushed. The cells are made by the demo server, so no
        // fixed row can be relied on; the check after the loop stops the test if there is none.
        for (const UrunSatiri &u : matrisli.items)
            for (const MatrisHucresi &h : u.pazaryerleri.value_or(QList<MatrisHucresi>()))
                if (!hedef && mpItilebilir(h, true, urunAnaStok(u.mevcutMiktar)))
                    hedef = {u, h};
        QVERIFY(hedef);
        const qint64 ana = urunAnaStok(hedef->first.mevcutMiktar);
        QCOMPARE(bekle(istemci.pazaryeriStokGonder(hedef->second, ana)), std::optional<qint64>(ana));
        // The page is read anew, so the comparison is with what the server stored and not with its
        // answer to the push.
        const UrunListesi sonra = bekle(istemci.urunler(UrunSorgusu()));
        for (const UrunSatiri &u : sonra.items)
            if (u.id == hedef->first.id)
                for (const MatrisHucresi &h : *u.pazaryerleri)
                    if (h.mappingId == hedef->second.mappingId)
                        QCOMPARE(h.platformStok, std::optional<qint64>(ana));
        // The first answer of the id again: the matrix stays on although "0" was asked now.
        bekle(istemci.pazaryeriMatrisi(false, kimlik));
        QVERIFY(bekle(istemci.urunler(UrunSorgusu())).matris.acik);

        // A page, a broad search and a filter over 50,000 cards: a guard against a scan that grew
        // out of bounds, with room for a loaded or instrumented build (the module's benchmark
        // app/ekranlar/depo/bench/depo_urunler times it).
        UrunSorgusu genis;
        genis.q = QStringLiteral("çay");
        genis.adet = 100;
        // Each query is timed by itself. The broad one asks for 100 rows with a common word, the
        // last one filters by stock state.
        for (const UrunSorgusu &s : {UrunSorgusu(), genis, kritik}) {
            QElapsedTimer t;
            t.start();
            bekle(istemci.urunler(s));
            QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
        }
    }
};

} // namespace tst_depo_urunler

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_depo_urunler::TstDepoUrunler)
#include "tst_depo_urunler.moc"
