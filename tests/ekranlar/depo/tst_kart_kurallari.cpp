// The product card's rules without a window: stock level, the merged history, the key figures,
// the settings card's choices (the stored VAT rate and currency kept), the card information
// checks, the per-channel status and the card price dialog's change.
#include "app/core/tema.h"
#include "app/ekranlar/depo/kart/kart_fiyat_penceresi.h"
#include "app/ekranlar/depo/kart/kart_hareket_parcalari.h"
#include "app/ekranlar/depo/kart/kart_kurallari.h"
#include "app/ekranlar/depo/kart/urun_kanal.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QtTest>

using namespace tarvix;

namespace tst_kart_kurallari {

namespace {

UrunKartiDetayi detayOf(const Json &data) {
    return UrunKartiDetayi::fromJson(data);
}

// Builds one movement in the server's shape. The time goes out as text with whole seconds, so the
// milliseconds of the given instant are lost and the card has to read the string back. The
// quantity defaults to 1 for tests that count rows instead of amounts.
Json hareket(const QString &tip, const QDateTime &an, double miktar = 1) {
    return {{"hareket_tipi", tip.toStdString()},
            {"created_at", an.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString()},
            {"miktar", miktar}};
}

// The invoice number follows the id: 0 gives an empty number and so stands for a sale without an
// invoice, while any other id gets SAT001. The subtitle expected in olaylar depends on this split.
Json fatura(const char *durum, const char *tarih, qint64 id = 0) {
    return {{"durum", durum},
            {"tarih", tarih},
            {"fatura_id", id},
            {"fatura_no", id ? "SAT001" : ""},
            {"adet", 1}};
}

// Reduces the options to their stored values in list order, so a test can check the size and which
// value was appended last.
QStringList degerler(const QList<DpxSecenek<QString>> &s) {
    QStringList l;
    for (const auto &o : s)
        l << o.deger;
    return l;
}

// The texts of a cell, line by line, pieces joined by " ".
QStringList hucreMetni(const DpxHucre &h) {
    // The brackets record the kind of piece: plain text stays bare, a link becomes [text] and a
    // pill (text). A piece of another kind is skipped without failing, so a cell holding one
    // compares as if it were absent.
    QStringList satirlar;
    for (const DpxHucreSatiri &s : h.satirlar()) {
        QStringList parcalar;
        for (const DpxParca &p : s) {
            if (const auto *m = std::get_if<DpxParca::Metin>(&p.icerik))
                parcalar << m->metin;
            else if (const auto *b = std::get_if<DpxParca::Baglanti>(&p.icerik))
                parcalar << QStringLiteral("[") + b->metin + u']';
            else if (const auto *pl = std::get_if<DpxParca::Pill>(&p.icerik))
                parcalar << QStringLiteral("(") + pl->veri.metin + u')';
        }
        satirlar << parcalar.join(u' ');
    }
    return satirlar;
}

// Json::parse throws on malformed text, so a typing error in a row's JSON shows up as an exception
// and not as a failed comparison.
FiyatKartBilgisi fiyatBilgisi(const char *json) {
    return FiyatKartBilgisi::fromJson(Json::parse(json));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each as a test. A slot ending
// in _data only fills the table for the slot of the same name, which then runs once per row, so
// column names and types must match what QFETCH and QTEST ask for.
class TstKartKurallari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stokSeviyesi_data() {
        QTest::addColumn<double>("stok");
        QTest::addColumn<double>("uyari");
        QTest::addColumn<QString>("etiket");
        // Equal to the threshold already counts as critical. The next two rows mark the upper
        // edge: with a threshold of 10, 15.0 is one and a half times and still "Azalıyor", while
        // 15.1 is "Yeterli".
        QTest::newRow("uyarıda") << 10.0 << 10.0 << "Kritik";
        QTest::newRow("bir buçuk katı") << 15.0 << 10.0 << "Azalıyor";
        QTest::newRow("üstünde") << 15.1 << 10.0 << "Yeterli";
        // Zero stock with no threshold must read as sold out. Compared with the threshold alone, 0
        // against 0 would fall under "Kritik". The row after it shows that a set threshold keeps
        // even negative stock at "Kritik".
        QTest::newRow("uyarısız boş") << 0.0 << 0.0 << "Tükendi";
        QTest::newRow("uyarılı eksi") << -3.0 << 5.0 << "Kritik";
    }
    void stokSeviyesi() {
        QFETCH(double, stok);
        QFETCH(double, uyari);
        QFETCH(QString, etiket);
        // The tarvix:: prefix is needed because the slot has the same name as the free function
        // and hides it inside the class. The other tests that call a function named like
        // themselves do the same.
        QCOMPARE(tarvix::stokSeviyesi(stok, uyari).etiket, etiket);
    }

    // 3 movements (all of them) and 6 sales: the summary shows 8 of 9 with "Tümü →", the tab all 9
    // without; newest first and the undated last; the subtitle counts sales with and without an
    // invoice.
    void olaylar() {
        // One instant is taken for all movements so their distances stay exact. The check on the
        // first event also needs a clock later than the newest invoice date below, since the
        // "cikis" made at this instant has to come out on top.
        const QDateTime simdi = QDateTime::currentDateTime();
        // The dates come in three forms: with a time, day only, and "bozuk", which is no date and
        // must sort last. Ids 7, 8, 9 and 10 make the four invoices of the subtitle, the rejected
        // and cancelled ones included; the two rows without an id make the "2 faturasız".
        Json f = Json::array({fatura("gecerli", "2026-01-05 10:00:00", 7), fatura("red", "2026-01-04", 8),
                              fatura("bekliyor", "bozuk"), fatura("kesilmedi", "2026-01-03 09:00:00"),
                              fatura("iptal", "2026-01-02 09:00:00", 9),
                              fatura("gecerli", "2026-01-01 09:00:00", 10)});
        const UrunKartiDetayi d =
            detayOf({{"hareketler", Json::array({hareket("giris", simdi.addDays(-1)), hareket("cikis", simdi),
                                                 hareket("sayim", simdi.addDays(-3))})},
                     {"hareket_toplam", 3},
                     {"satis_faturalari", f}});
        const QList<KartOlayi> olaylar = kartOlaylari(d);
        QCOMPARE(olaylar.size(), 9);
        QCOMPARE(olaylar.first().hareket()->hareketTipi, QStringLiteral("cikis"));
        QVERIFY(!olaylar.last().tarih);
        QCOMPARE(olaylar.last().fatura()->durum, QStringLiteral("bekliyor"));
        QVERIFY(tumuGosterilir(d, true, olaylar.size()));
        QVERIFY(!tumuGosterilir(d, false, olaylar.size()));
        QCOMPARE(hareketAltBasligi(d), QStringLiteral("3 hareket · 4 fatura · 2 faturasız"));
        // The second argument selects the summary form, as in tumuGosterilir above. The two empty
        // arguments leave the callbacks unset, since only the row count and the extra widgets are
        // looked at here.
        HareketlerKarti ozet(d, true, {}, {});
        QCOMPARE(ozet.tablo()->tabloModeli()->rowCount(), 8);
        QVERIFY(ozet.tumuBaglantisi());
        HareketlerKarti sekme(d, false, {}, {});
        QCOMPARE(sekme.tablo()->tabloModeli()->rowCount(), 9);
        QVERIFY(!sekme.tumuBaglantisi() && !sekme.kalanSatiri());
        // More movements on the server than in the card: "Tümü →" on the tab too.
        QVERIFY(tumuGosterilir(detayOf({{"hareketler", Json::array()}, {"hareket_toplam", 1}}), false, 0));
    }

    // The tab is capped at 40 rows. The server total equals the 45 movements supplied, so the
    // remainder row is caused by the cap and not by records held back on the server. The minute
    // between movements gives each its own time.
    void sekmeKirkSatir() {
        Json h = Json::array();
        for (int i = 0; i < 45; ++i)
            h.push_back(hareket(QStringLiteral("giris"), QDateTime::currentDateTime().addSecs(-i * 60)));
        HareketlerKarti sekme(detayOf({{"hareketler", h}, {"hareket_toplam", 45}}), false, {}, {});
        QCOMPARE(sekme.tablo()->tabloModeli()->rowCount(), 40);
        QVERIFY(sekme.kalanSatiri());
        // The text is checked on its own with 5, the 45 movements less the 40 shown.
        QCOMPARE(kalanKayitMetni(5),
                 QStringLiteral("+5 kayıt daha — tamamı web panelinde ürün hareketlerinde (Zaman Tüneli)."));
    }

    // The cells of a rejected invoice, a waiting order, an estimated match and a transfer.
    void satirHucreleri() {
        qint64 acilan = 0;
        // Keeps the id that a link hands over; it starts at 0 so that a link that did not fire is
        // noticed. The captured variable is local, so the cells' actions may be run only within
        // this test.
        const auto ac = [&acilan](qint64 id) {
            acilan = id;
        };
        const DepoSatisFaturasi red = DepoSatisFaturasi::fromJson({{"durum", "red"},
                                                                   {"fatura_id", 41},
                                                                   {"fatura_no", "SAT041"},
                                                                   {"musteri", "Ece Ltd"},
                                                                   {"esleme", "tahmini"}});
        // The event is built straight from an invoice and an empty date, without going through
        // kartOlaylari. Cell 1 holds the pills, and cell 4 the customer with the document below.
        const DpxSatir r = olaySatiri({red, std::nullopt}, ac);
        QCOMPARE(hucreMetni(r[1]), (QStringList{"(Satış Faturası)", "(Reddedildi)"}));
        // The "≈" after the link comes from "esleme" being "tahmini"; it stands outside the
        // brackets because it is a separate piece of text and not part of the link.
        QCOMPARE(hucreMetni(r[4]), (QStringList{"Ece Ltd", "[SAT041] ≈"}));
        // The customer is the first piece of the cell's first line. std::get throws if that piece
        // is no longer plain text, so a change of layout ends the test here. A rejected invoice
        // has the name struck through.
        const DpxParca::Metin musteri = std::get<DpxParca::Metin>(r[4].satirlar()[0][0].icerik);
        QVERIFY(musteri.stil.ustuCizili);
        // Runs the action of the link, the first piece on the second line, and expects it to pass
        // on the invoice's own id, 41.
        r[4].satirlar()[1][0].eylem()();
        QCOMPARE(acilan, 41);

        const DepoSatisFaturasi siparis = DepoSatisFaturasi::fromJson({{"durum", "bekliyor"},
                                                                       {"siparis_no", "1045"},
                                                                       {"siparis_durum", "Kargoda"},
                                                                       {"musteri", "Ali"}});
        const DpxSatir s = olaySatiri({siparis, std::nullopt}, ac);
        // A waiting sale has a single pill, where the rejected invoice has a type and a state. Its
        // order number is bare text in cell 4 because there is no invoice to open, and the empty
        // date becomes a dash in cell 0.
        QCOMPARE(hucreMetni(s[1]), QStringList{"(Fatura bekleniyor)"});
        QCOMPARE(hucreMetni(s[4]), (QStringList{"Ali", "#1045 · Kargoda"}));
        QCOMPARE(hucreMetni(s[0]), QStringList{"—"});

        const DepoHareketi transfer =
            DepoHareketi::fromJson({{"hareket_tipi", "transfer"}, {"kaynak_depo_ad", "Merkez"}});
        // Only the source depot is given, so the unknown target is shown as "?" instead of being
        // dropped, which would make a transfer look like a movement in one place.
        QCOMPARE(hareketDeposu(transfer), QStringLiteral("Merkez → ?"));
    }

    // The movement list is filtered by the code, else by the name, which survives the route.
    void tumHareketlerRotasi() {
        UrunKarti k;
        k.kod = QStringLiteral("YAG-005");
        QCOMPARE(tarvix::tumHareketlerRotasi(k), QStringLiteral("/depo/hareketler?q=YAG-005"));
        k.kod.clear();
        k.ad = QStringLiteral("Kırmızı Mercimek & Nohut 1+1");
        // The name contains "&", "+", spaces and Turkish letters on purpose. Parsing the built
        // route back proves the encoding: a bare "&" would end the value after "Mercimek", and a
        // bare "+" could be read as a space.
        const RotaParcalari r = RotaParcalari::ayristir(tarvix::tumHareketlerRotasi(k));
        QCOMPARE(r.yol, QStringLiteral("/depo/hareketler"));
        QCOMPARE(r.sorgu.value(QStringLiteral("q")), k.ad);
        QCOMPARE(faturaRotasi(12), QStringLiteral("/faturalar/detay?id=12"));
    }

    void statKutulari() {
        const QDateTime simdi = QDateTime::currentDateTime();
        // Part of the history, its oldest 10 days back: the 30-day amounts are a lower bound.
        Json h = Json::array({hareket("giris", simdi.addDays(-10), 4), hareket("fire", simdi.addDays(-2), 1),
                              hareket("transfer", simdi.addDays(-1), 9)});
        // Only 3 of 120 movements are in the card and the oldest lies inside the 30 days, so more
        // may belong to the period; hence the "≥". The entry adds 4 and the "fire" takes 1, while
        // the transfer of 9 counts on neither side.
        QList<StatKutusu> k =
            tarvix::statKutulari(detayOf({{"kart", {{"mevcut_miktar", -2}, {"birim_maliyet", 10}}},
                                          {"hareketler", h},
                                          {"hareket_toplam", 120}}),
                                 simdi);
        QCOMPARE(k.size(), 4);
        QCOMPARE(k[0].degerRengi, Tema::Palet::kirmizi600);
        // Stock of -2 at a cost of 10 would give -20; the box shows zero instead of a negative
        // value.
        QCOMPARE(k[1].deger, QStringLiteral("0,00"));
        QCOMPARE(k[2].girisMetni + k[2].cikisMetni, QStringLiteral("≥ +4 -1"));
        QCOMPARE(k[3].altSatir, QStringLiteral("Son 3 kayıt kartta"));
        // The whole history in the card: no prefix, and every entry and exit counted, old ones too.
        h.push_back(hareket("iade", simdi.addDays(-60), 2));
        // The total now equals the four movements in the card. The return from 60 days ago is
        // outside the 30-day amounts, which stay +4 and -1, but it counts in the overall box:
        // "giris" and "iade" make two entries, "fire" one exit. This card yields five boxes, so
        // the 30-day box moves from index 2 to 3.
        k = tarvix::statKutulari(
            detayOf({{"kart", {{"satis_para_birimi", "USD"}}}, {"hareketler", h}, {"hareket_toplam", 4}}),
            simdi);
        QCOMPARE(k.size(), 5);
        QCOMPARE(k[3].girisMetni + k[3].cikisMetni, QStringLiteral("+4 -1"));
        QCOMPARE(k[4].altSatir, QStringLiteral("2 giriş · 1 çıkış"));
        // Even at 120 the layout keeps two columns, and at 2000 four boxes take no more than four
        // columns.
        QCOMPARE(statSutunSayisi(120, 5), 2);
        QCOMPARE(statSutunSayisi(800, 5), 4);
        QCOMPARE(statSutunSayisi(2000, 4), 4);
    }

    void kunyeVeEksikler() {
        UrunKarti bos;
        QStringList eksik;
        for (const EksikBilgi &e : eksikBilgiler(bos))
            eksik << e.etiket;
        // A default card lacks everything that is asked for; the comparison fixes the order of the
        // labels as well as the set.
        QCOMPARE(eksik,
                 (QStringList{"Marka", "Kategori", "Min. Stok Uyarı Adedi", "Birim Maliyet", "Açıklama"}));
        // Markup that leaves only white space counts as no description. In the next check the tags
        // go and the line breaks and double spaces shrink to one space; in the one after, 450
        // characters are shortened to 401.
        QCOMPARE(aciklamaMetni(QStringLiteral("<p><br/></p> \n ")), QString());
        QCOMPARE(aciklamaMetni(QStringLiteral("<b>Soğuk</b>\n\n  pres")), QStringLiteral("Soğuk pres"));
        QCOMPARE(aciklamaMetni(QString(450, u'a')).size(), 401);
        UrunKarti k =
            UrunKarti::fromJson({{"en_cm", 10}, {"boy_cm", 20}, {"yukseklik_cm", 30.5}, {"agirlik_kg", 0}});
        // Collected by label, so these checks do not depend on row order. A weight of 0 means not
        // known and is shown as a dash, while the list price row is left out altogether when the
        // card has none.
        QHash<QString, QString> satirlar;
        for (const auto &[b, d] : kunyeSatirlari(k))
            satirlar.insert(b, d);
        QCOMPARE(satirlar.value(QStringLiteral("Ölçüler (E×B×Y)")), QStringLiteral("10 × 20 × 30,5 cm"));
        QCOMPARE(satirlar.value(QStringLiteral("Ağırlık")), QStringLiteral("—"));
        QVERIFY(!satirlar.contains(QStringLiteral("Liste Fiyatı")));
        // Stock equal to its minimum already brings the amber colour and the warning strip. Zero
        // stock with the same minimum turns red, so being empty outranks being low.
        const StokOzeti o = stokOzeti(UrunKarti::fromJson({{"mevcut_miktar", 5}, {"min_stok", 5}}));
        QCOMPARE(o.toplamRengi, Tema::Palet::amber600);
        QVERIFY(o.uyariSeridi);
        QCOMPARE(stokOzeti(UrunKarti::fromJson({{"mevcut_miktar", 0}, {"min_stok", 5}})).toplamRengi,
                 Tema::Palet::kirmizi600);
    }

    // A VAT rate or a currency the selector does not list is offered as it is stored, so that
    // saving the cost alone sends it back.
    void ayarBaslangici_data() {
        QTest::addColumn<double>("kdv");
        QTest::addColumn<QString>("pb");
        QTest::addColumn<int>("ilkKdv");
        QTest::addColumn<QString>("ilkPb");
        QTest::addColumn<int>("kdvSecenegi");
        QTest::addColumn<int>("pbSecenegi");
        // Both values are listed, so the counts are the plain lists of four each. The rows below
        // add one to a single list: 18 makes five VAT rates and CHF five currencies. An empty
        // currency becomes TRY and adds nothing.
        QTest::newRow("listede") << 20.0 << "USD" << 20 << "USD" << 4 << 4;
        QTest::newRow("KDV 18") << 18.0 << "TRY" << 18 << "TRY" << 5 << 4;
        QTest::newRow("CHF") << 1.0 << "CHF" << 1 << "CHF" << 4 << 5;
        QTest::newRow("boş para birimi") << 0.0 << "" << 0 << "TRY" << 4 << 4;
    }
    void ayarBaslangici() {
        QFETCH(double, kdv);
        QFETCH(QString, pb);
        UrunKarti k;
        k.kdvOrani = kdv;
        k.paraBirimi = pb;
        k.birimMaliyet = 12.5;
        const AyarBaslangici a = tarvix::ayarBaslangici(k);
        QTEST(a.kdv, "ilkKdv");
        QTEST(a.pb, "ilkPb");
        QTEST(int(a.kdvSecenekleri.size()), "kdvSecenegi");
        QTEST(int(a.pbSecenekleri.size()), "pbSecenegi");
        // The last option is the appended one when the stored rate is unlisted, so this checks
        // that it is labelled like the others, with the percent sign in front: 18 gives "%18".
        QCOMPARE(a.kdvSecenekleri.last().etiket, u'%' + QString::number(a.kdvSecenekleri.last().deger));
        QCOMPARE(a.maliyet, QStringLiteral("12,5"));
    }

    void ayarHatasi_data() {
        QTest::addColumn<QString>("maliyet");
        QTest::addColumn<QString>("minStok");
        QTest::addColumn<QString>("baslik");
        // An empty title means no error. The cost is read in Turkish notation, with a point for
        // thousands and a comma for decimals.
        QTest::newRow("binlikli") << "1.234,5"
                                  << "0"
                                  << "";
        QTest::newRow("boş maliyet") << ""
                                     << "3"
                                     << "Geçersiz birim maliyet";
        // Both fields are bad here; the cost is checked first and is the one reported.
        QTest::newRow("önce maliyet") << "-1"
                                      << "x"
                                      << "Geçersiz birim maliyet";
        QTest::newRow("eksi uyarı") << "5"
                                    << "-2"
                                    << "Geçersiz uyarı adedi";
    }
    void ayarHatasi() {
        QFETCH(QString, maliyet);
        QFETCH(QString, minStok);
        QFETCH(QString, baslik);
        const std::optional<KartHatasi> h = tarvix::ayarHatasi(maliyet, minStok);
        QCOMPARE(h ? h->baslik : QString(), baslik);
    }

    void kartBilgiHatasi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("barkod");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("adsız") << "  "
                               << "A"
                               << ""
                               << "Ürün adı zorunlu";
        // The stock code may have exactly 100 characters; the next row, with 101, is refused.
        QTest::newRow("100 karakter") << "Un" << QString(100, u'A') << ""
                                      << "";
        QTest::newRow("101 karakter") << "Un" << QString(101, u'A') << ""
                                      << "Stok kodu çok uzun";
        QTest::newRow("boşluklu kod") << "Un"
                                      << "AB C"
                                      << ""
                                      << "Stok kodu geçersiz";
        // The code " AB-1 " passes because outer spaces are ignored, unlike the inner space in the
        // row above, so the check gets as far as the barcode, where the letter Ç is refused.
        QTest::newRow("Türkçe barkod") << "Un"
                                       << " AB-1 "
                                       << "ÇAY"
                                       << "Barkod geçersiz";
    }
    void kartBilgiHatasi() {
        QFETCH(QString, ad);
        QFETCH(QString, kod);
        QFETCH(QString, barkod);
        QFETCH(QString, baslik);
        const std::optional<KartHatasi> h = tarvix::kartBilgiHatasi({.ad = ad, .kod = kod, .barkod = barkod});
        QCOMPARE(h ? h->baslik : QString(), baslik);
    }

    void barkodSorusu_data() {
        QTest::addColumn<QString>("eski");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("değişir") << "111"
                                 << "222"
                                 << "Barkod değişsin mi?";
        QTest::newRow("silinir") << "111"
                                 << " "
                                 << "Barkod silinsin mi?";
        // A question is asked only when an existing barcode would be lost. Adding the first one
        // needs none, nor does retyping the same one with spaces around it, as the last row shows.
        QTest::newRow("yeni barkod") << ""
                                     << "222"
                                     << "";
        QTest::newRow("aynısı") << "111"
                                << " 111 "
                                << "";
    }
    void barkodSorusu() {
        QFETCH(QString, eski);
        QFETCH(QString, yeni);
        QFETCH(QString, baslik);
        const std::optional<KartSorusu> s = tarvix::barkodSorusu(eski, yeni);
        QCOMPARE(s ? s->baslik : QString(), baslik);
        // Only a replacement has an old and a new value to show. The literal fits the single
        // replacing row above, so another such row would need its own expected text.
        if (s && !yeni.trimmed().isEmpty())
            QCOMPARE(s->metin, QStringLiteral("111 → 222"));
    }

    // What the dialog starts from and sends back: a unit of its own kept (offered last), an
    // unknown stock type as "satis_stok", measures written back with a point, empty ones empty.
    void kartBilgiGovdesi() {
        const UrunKarti k = UrunKarti::fromJson({{"id", 7},
                                                 {"birim", "Düzine"},
                                                 {"stok_tipi", "bilinmez"},
                                                 {"agirlik_kg", 2.5},
                                                 {"desi_manuel", true}});
        const KartBilgiGirdisi g = kartBilgiBaslangici(k);
        QCOMPARE(g.stokTipi, QStringLiteral("satis_stok"));
        QCOMPARE(g.olculer.agirlik, QStringLiteral("2,5"));
        QCOMPARE(g.olculer.en, QString());
        const QStringList birimler = degerler(birimSecenekleri(k.birim));
        // The selector's own 13 units plus "Düzine", which is not among them.
        QCOMPARE(birimler.size(), 14);
        QCOMPARE(birimler.last(), QStringLiteral("Düzine"));
        const Json govde = tarvix::kartBilgiGovdesi(7, g);
        QCOMPARE(govde["birim"], Json("Düzine"));
        // The body carries text, not numbers or booleans: the form's "2,5" goes back as "2.5" and
        // the manual flag as "1". An empty measure is sent as an empty string instead of being
        // left out.
        QCOMPARE(govde["agirlik_kg"], Json("2.5"));
        QCOMPARE(govde["en_cm"], Json(""));
        QCOMPARE(govde["desi_manuel"], Json("1"));
        // The JSON object keeps the order of insertion. With sorted keys "agirlik_kg" would come
        // before "kart_id".
        QCOMPARE(govde.begin().key(), std::string("kart_id"));
    }

    // The channel status as the server sends it; every figure is the server's.
    void kanalDurumu_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("kanallar"); // code:pill:price, in list order
        QTest::addColumn<QString>("aralik");
        QTest::newRow("boş") << R"({"durum":{},"kar":{"kanallar":{}}})" << QStringList() << "—";
        // "aktif" with 0 outranks approval and sale, so ty is shown as switched off and moves
        // behind hb. A channel not named in "aktif" counts as on. The price "100" given as text is
        // read as a number, and two equal prices give a single figure instead of a range.
        QTest::newRow("entegrasyon kapalı arkada")
            << R"({"durum":{"ty":{"ty_approved":true,"ty_on_sale":true,"ty_sale_price":100},"hb":{"hb_erp_sku":"X","hb_fiyat":"100"}},"aktif":{"ty":0}})"
            << QStringList{"hb:Satışta:100", "ty:Entegrasyon kapalı:100"} << "100,00 ₺";
        // A rejection outranks the on-sale flag. The second channel has an id but "satista" 0, so
        // it is listed yet closed; both prices still form the range.
        QTest::newRow("reddedilen, satışı kapalı")
            << R"({"durum":{"ty":{"ty_rejected":true,"ty_on_sale":true,"ty_link":"x","ty_fiyat":90},"pazarama":{"pazarama_id":"P1","satista":0,"mp_fiyat":120}}})"
            << QStringList{"ty:Reddedildi:90", "pazarama:Listede · satış kapalı:120"} << "90,00 ₺ – 120,00 ₺";
        // For hb the 0 under "kar" is used in place of hb_fiyat 80, and a price of 0 counts as
        // none, shown as "-". The 150 of ty is shown for the channel but stays out of the range
        // because the product is not listed there.
        QTest::newRow("fiyat yedekleri")
            << R"({"durum":{"ty":{"ty_fiyat":150},"hb":{"hb_fiyat":80},"n11":{"n11_fiyat":0}},"kar":{"kanallar":{"hb":{"fiyat":0},"n11":{}}}})"
            << QStringList{"ty:Listelenmemiş:150", "hb:Listelenmemiş:-", "n11:Listelenmemiş:-"} << "—";
    }
    void kanalDurumu() {
        QFETCH(QString, json);
        QFETCH(QStringList, kanallar);
        const UkDurum d = UkDurum::fromJson(Json::parse(json.toStdString()));
        QStringList bulunan;
        for (const UkKanal &k : d.kanallar)
            bulunan << k.kanalKodu + u':' + ukDurumPili(k).metin + u':' +
                           (k.fiyat ? QString::number(*k.fiyat) : QStringLiteral("-"));
        QCOMPARE(bulunan, kanallar);
        QTEST(ukOzet(d).fiyatAraligi, "aralik");
    }

    // Nets −5 and −1: the −1 channel is the most profitable, two lose money; a foreign cost shows
    // its rate; without the right the note says why.
    void kanalOzeti() {
        // Numbers arrive both as numbers and as text, as in net_kar "-1", and the permission as 1;
        // the parser has to accept these forms.
        UkDurum d = UkDurum::fromJson(Json::parse(R"({"kar_izin":1,
            "durum":{"ty":{"ty_approved":true},"hb":{"hb_erp":true}},
            "kar":{"maliyet":10,"para_birimi":"USD","kur":32.5,"kanallar":{
                "ty":{"sonuc":{"net_kar":-5}},"hb":{"sonuc":{"net_kar":"-1","kar_marji":-12.345}}}}})"));
        UkOzet o = ukOzet(d);
        QCOMPARE(o.enKarli, QStringLiteral("Hepsiburada · -1,00 ₺"));
        QCOMPARE(o.zararEden, QStringLiteral("2 kanal"));
        QVERIFY(o.zararVar);
        // The 10 is shown in lira as it came and is not multiplied by the rate; currency and rate
        // are added for information, the rate with four decimals.
        QCOMPARE(o.maliyet, QStringLiteral("10,00 ₺  (USD · kur 32,5000)"));
        QCOMPARE(ukYuzde(*d.kanallar[1].kar->karMarji), QStringLiteral("%-12,35"));
        QCOMPARE(ukYuzde(36.99), QStringLiteral("%36,99"));
        QCOMPARE(o.not_, QString());
        // The summary is worked out anew from the parsed status on each call, so changing the flag
        // on the object is enough to bring up the note.
        d.karIzin = false;
        QCOMPARE(ukOzet(d).not_,
                 QStringLiteral("Kâr bilgisi \"Pazaryeri finans\" yetkisi olanlara gösterilir."));
        QCOMPARE(ukTl(1234.5), QStringLiteral("1.234,50 ₺"));
        QCOMPARE(ukStok(2.5), QStringLiteral("2,5"));
        QCOMPARE(ukStok(1612), QStringLiteral("1.612"));
        // Capitals follow the general Unicode rule and not the Turkish one: "i" becomes "I"
        // without a dot, and "ı" becomes "I" too.
        QCOMPARE(ukBaslik(QStringLiteral("Fiyat aralığı")), QStringLiteral("FIYAT ARALIĞI"));
        // A money field that is no number fails the whole answer.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 UkDurum::fromJson(Json::parse(R"({"kar":{"maliyet":"on lira"}})")));
    }

    void pazaryeriBaglantisi_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("https") << "https://www.trendyol.com/p-1" << true;
        QTest::newRow("http") << "http://urun.n11.com/1" << true;
        QTest::newRow("dosya") << "file:///etc/passwd" << false;
        QTest::newRow("betik") << "javascript:alert(1)" << false;
        QTest::newRow("uygulama") << "steam://run/1" << false;
        // Refused in spite of its https scheme because it has a user part: the host is kotu.site,
        // and the text before the "@" only looks like an address.
        QTest::newRow("kullanıcılı") << "https://panel@kotu.site/x" << false;
        QTest::newRow("boş") << "" << false;
    }
    void pazaryeriBaglantisi() {
        QFETCH(QString, link);
        QTEST(ukBaglantiAcilir(link), "acilir");
    }

    // The change the card price dialog hands to the preview, or why it does not.
    void kartFiyati_data() {
        QTest::addColumn<QString>("bilgi");
        QTest::addColumn<QStringList>("ayar");   // field=value, applied in order
        QTest::addColumn<QString>("degisiklik"); // the change's JSON, or the error's title
        const char *kart =
            R"({"kart":{"id":5,"marka_id":3,"iskonto_grubu_id":11,"pb":"TRY","liste":100,"fiyat_kurali":true},
            "grup":{"id":11,"grup_no":"G1"},"marka_gruplari":[{"id":11,"grup_no":"G1"},{"id":12,"grup_no":"G2"}]})";
        // A group that was not changed is left out of the change. The next row picks no group,
        // which sends grup_id as null: an absent key means leave it, null means remove it.
        QTest::newRow("değişmeyen grup gönderilmez")
            << kart << QStringList()
            << R"({"tur":"kart_kural","kart_id":5,"pb":"TRY","liste":100.0,"fiyat_kurali":true,"satis_ozel":null,"alis_ozel":null})";
        QTest::newRow("grup yok seçilir")
            << kart << QStringList{"grup=0"}
            << R"({"tur":"kart_kural","kart_id":5,"pb":"TRY","liste":100.0,"fiyat_kurali":true,"grup_id":null,"satis_ozel":null,"alis_ozel":null})";
        // A typed 0 percent is a real special rate, sent as 0.0, whereas null means that there is
        // none. A zero amount is refused, as the row "sıfır alış tutarı" shows.
        QTest::newRow("sıfır yüzde")
            << kart << QStringList{"satisMod=oran", "satisOran=0"}
            << R"({"tur":"kart_kural","kart_id":5,"pb":"TRY","liste":100.0,"fiyat_kurali":true,"satis_ozel":0.0,"alis_ozel":null})";
        QTest::newRow("okunmaz yüzde")
            << kart << QStringList{"satisMod=oran", "satisOran=1.2.3"} << "Satış fiyatı";
        QTest::newRow("sıfır alış tutarı") << kart << QStringList{"alisMod=tutar", "alisTutar=0"} << "Alış";
        QTest::newRow("boş liste") << kart << QStringList{"liste="} << "Liste fiyatı girin";
        // With the price rule off the body has "indirimli" in place of "satis_ozel", and an empty
        // net price is sent as null instead of being an error.
        QTest::newRow("elle boş net")
            << kart << QStringList{"kural=0", "elleNet="}
            << R"({"tur":"kart_kural","kart_id":5,"pb":"TRY","liste":100.0,"fiyat_kurali":false,"indirimli":null,"alis_ozel":null})";
        // A stored currency outside the offered ones leaves only removal: the body has an empty
        // "pb" and no list price.
        QTest::newRow("başka para birimi kaldırılır")
            << R"({"kart":{"id":6,"pb":"CHF","liste":4}})" << QStringList()
            << R"({"tur":"kart_kural","kart_id":6,"pb":""})";
        QTest::newRow("para birimsiz") << R"({"kart":{"id":6}})" << QStringList() << "Para birimi seçin";
    }
    void kartFiyati() {
        QFETCH(QString, bilgi);
        QFETCH(QStringList, ayar);
        QFETCH(QString, degisiklik);
        // The bytes from toUtf8 are a temporary that lives until the end of this statement; the
        // pointer stays valid because the JSON is parsed within it.
        KartFiyatFormu f = KartFiyatFormu::baslangic(fiyatBilgisi(bilgi.toUtf8().constData()));
        for (const QString &a : ayar) {
            const QString ad = a.section(u'=', 0, 0);
            // Takes everything after the first "=", so "liste=" gives an empty value. A field name
            // without a branch below is ignored silently, so a row using a new field needs one
            // here.
            const QString deger = a.section(u'=', 1);
            if (ad == u"grup")
                f.grupId = deger.toLongLong();
            else if (ad == u"kural")
                f.kural = deger == u"1";
            else if (ad == u"satisMod")
                f.satisMod = deger;
            else if (ad == u"satisOran")
                f.satisOran = deger;
            else if (ad == u"alisMod")
                f.alisMod = deger;
            else if (ad == u"alisTutar")
                f.alisTutar = deger;
            else if (ad == u"liste")
                f.liste = deger;
            else if (ad == u"elleNet")
                f.elleNet = deger;
        }
        const KartFiyatSonucu s = f.kaydet();
        // The first character tells the two kinds of expectation apart: a brace starts the JSON of
        // a change, anything else is an error title.
        if (degisiklik.startsWith(u'{')) {
            // Must come before the change is dereferenced: the macro leaves the function on
            // failure and prints the title of the error that was returned.
            QVERIFY2(s.degisiklik, qPrintable(s.hataBasligi));
            // Compared as text, so key order and number form matter: 100.0 is not the same as 100.
            QCOMPARE(QString::fromStdString(s.degisiklik->dump()), degisiklik);
            // Confirmation is expected only for the row that removes the currency, recognised by
            // "CHF" in its input. A removal row with another currency would need this condition
            // extended.
            QCOMPARE(s.kaldirmaOnayi, bilgi.contains(QStringLiteral("CHF")));
        } else {
            QVERIFY(!s.degisiklik);
            QCOMPARE(s.hataBasligi, degisiklik);
        }
    }

    // A suggested group of the brand can be verified with the save; one of another brand is listed
    // with " (başka marka)" and only explained.
    void grupDogrulama() {
        KartFiyatFormu f =
            KartFiyatFormu::baslangic(fiyatBilgisi(R"({"kart":{"id":5,"marka_id":3,"iskonto_grubu_id":11,
            "grup_onayli":false,"pb":"TRY","liste":10},"marka_gruplari":[{"id":11,"grup_no":"G1","satis_iskonto":5}]})"));
        QVERIFY(f.dogrulamaGosterilir() && f.dogrulanabilir());
        f.grubuDogrula = true;
        // The group itself has not changed, yet verifying it puts its id into the change. The null
        // default makes a missing key fail the comparison instead of throwing.
        QCOMPARE(f.kaydet().degisiklik->value("grup_id", Json()), Json(11));
        // True asks for the sales side, where the group has a discount of 5. The purchase side has
        // no figure in the data, so its note says there is no agreement.
        QCOMPARE(f.gruptanNotu(true), QStringLiteral("Grup G1: %5"));
        QCOMPARE(f.gruptanNotu(false), QStringLiteral("Markada alış anlaşması yok."));
        // Group 40 is not among the brand's groups, so its number and name come from the separate
        // "grup" object, and the option is appended after the brand's own.
        KartFiyatFormu baska =
            KartFiyatFormu::baslangic(fiyatBilgisi(R"({"kart":{"id":5,"marka_id":3,"iskonto_grubu_id":40,
            "grup_onayli":false,"pb":"TRY","liste":10},"grup":{"id":40,"grup_no":"X9","ad":"Dış"},"marka_gruplari":[{"id":11,"grup_no":"G1","ad":"İç"}]})"));
        QVERIFY(baska.dogrulamaGosterilir() && !baska.dogrulanabilir());
        QCOMPARE(baska.grupSecenekleri().last().etiket, QStringLiteral("X9 · Dış (başka marka)"));
    }
};

} // namespace tst_kart_kurallari

#include "tests/destek/test_kaydi.h"
// The class is named with its namespace because the macro stands outside it. The .moc include that
// follows holds the meta-object code for a Q_OBJECT class defined in a .cpp; without it the
// program does not link.
QTEST_MAIN(tst_kart_kurallari::TstKartKurallari)
#include "tst_kart_kurallari.moc"
