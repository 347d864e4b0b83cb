// The finance, cash-flow, projection and ageing readers over small answers: fallbacks between
// keys, the derived totals and their 0.004/0.005 edges, the weekly grouping, the account filter
// with Turkish lower-casing and the limit tooltip.
#include "app/core/tr_bicim.h"
#include "app/ekranlar/muhasebe/raporlar/grafikler/rp_grafik_hesap.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_finans.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_nakit.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_vade.h"

#include <QtTest>

using namespace tarvix;

namespace tst_rapor_nakit_vade {

namespace {

// Hands the literal to the parser as raw UTF-8 bytes, so names such as "ISI TEKNİK" in the answers
// below arrive unchanged.
Json j(const QByteArray &metin) {
    return Json::parse(metin.toStdString());
}

} // namespace

// A slot with a matching "_data" slot runs once for each row that slot adds. Columns are found by
// name and type, so the string in addColumn must equal the QFETCH variable or the second argument
// of QTEST, and a renamed column has to change in both slots.
class TstRaporNakitVade : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void finans_data() {
        QTest::addColumn<QByteArray>("cevap");
        QTest::addColumn<double>("gelirBrut");
        QTest::addColumn<QString>("faturalar"); // id:no:currency, joined by ","
        // code:direction:count:amount, joined by ",".
        QTest::addColumn<QString>("dovizler");
        QTest::newRow("özet üstte") << QByteArray(R"({"gelir":{"adet":2,"brut":120},"gider":{"brut":50}})")
                                    << 120.0 << ""
                                    << "";
        // An empty "ozet" counts as no summary, so "gelir" is taken from the top level. Its "brut"
        // is text in Turkish notation: "1.234,50" reads as 1234.5.
        QTest::newRow("boş özet üste yollar")
            << QByteArray(R"({"ozet":{},"gelir":{"brut":"1.234,50"}})") << 1234.5 << ""
            << "";
        // A null "en_buyuk_gelen" falls through to "en_buyuk". Of its three items the bare 4 is
        // dropped, while the object without id, number or currency stays with the defaults 0, ""
        // and TRY.
        QTest::newRow("null sonra liste") << QByteArray(R"({"ozet":{"gelir":{"brut":9}},"en_buyuk_gelen":null,
                             "en_buyuk":[{"fatura_id":7,"no":"A1","currency_code":"USD","total_amount":5},{"tutar":3},4]})")
                                          << 9.0 << "7:A1:USD,0::TRY"
                                          << "";
        // An object where a list is expected gives no invoices, even though a usable looking id
        // sits inside it.
        QTest::newRow("liste değil boş") << QByteArray(R"({"en_buyuk_gelen":{"a":{"id":1}}})") << 0.0 << ""
                                         << "";
        // The entry with an empty currency is dropped. The other one is read through the
        // alternative keys "kod", "sayi" and "toplam", with the count given as text.
        QTest::newRow("kodsuz döviz düşer")
            << QByteArray(
                   R"({"doviz":[{"para_birimi":"","tutar":1},{"kod":"USD","yon":"gider","sayi":"2","toplam":10}]})")
            << 0.0 << ""
            << "USD:gider:2:10";
    }
    void finans() {
        QFETCH(QByteArray, cevap);
        const RpFinans f = RpFinans::json(j(cevap));
        QTEST(f.gelirGider.gelir.brut, "gelirBrut");
        // Joining the list into one string checks order, number of items and defaults in a single
        // comparison; an empty list joins to "", which is what the rows without invoices expect.
        QStringList l;
        for (const RpBuyukFatura &b : f.enBuyukFaturalar)
            l << QStringLiteral("%1:%2:%3").arg(b.id).arg(b.faturaNo, b.paraBirimi);
        QTEST(l.join(u','), "faturalar");
        QStringList d;
        for (const RpDoviz &x : f.doviz)
            d << QStringLiteral("%1:%2:%3:%4").arg(x.paraBirimi, x.yon).arg(x.adet).arg(x.tutar);
        QTEST(d.join(u','), "dovizler");
    }

    // Both "TL" and "TRY" are the home currency, the latter also in lower case, so of the three
    // entries just USD is foreign.
    void dovizYabanci() {
        const RpFinans f = RpFinans::json(
            j(R"({"doviz":[{"para_birimi":"try"},{"para_birimi":"TL"},{"para_birimi":"USD"}]})"));
        QStringList y;
        for (const RpDoviz &x : f.doviz)
            if (x.yabanci())
                y << x.paraBirimi;
        QCOMPARE(y, QStringList{QStringLiteral("USD")});
    }

    void nakit_data() {
        QTest::addColumn<QByteArray>("cevap");
        QTest::addColumn<QString>("mod");
        QTest::addColumn<double>("giris");
        QTest::addColumn<double>("donemSonu");
        QTest::addColumn<bool>("bos");
        QTest::addColumn<bool>("beklenen");
        QTest::addColumn<int>("satir");
        // Without months the closing balance is the opening one, 500, yet the report still counts
        // as empty: an opening balance alone is not movement.
        QTest::newRow("satırsız") << QByteArray(R"({"acilis":500})") << "nakit" << 0.0 << 500.0 << true
                                  << false << 0;
        // Amounts of 0.004 in either direction leave the report empty, and an expected 0.004 does
        // not count as expected. The total is still returned unrounded as 0.004, and the closing
        // balance is the month's "kumulatif".
        QTest::newRow("0.004 boş sayılır")
            << QByteArray(
                   R"({"aylik":[{"ay_kodu":"2025-01","giris":0.004,"cikis":-0.004,"kumulatif":7,"beklenen_giris":0.004}]})")
            << "nakit" << 0.004 << 7.0 << true << false << 1;
        // An outflow of 0.005 is enough to make the report non-empty. The expected amounts have a
        // lower edge: 0.0041 already counts here, where 0.004 in the row above did not.
        QTest::newRow("0.005 boş değil")
            << QByteArray(R"({"aylik":[{"ay_kodu":"2025-01","cikis":0.005,"beklenen_cikis":0.0041}]})")
            << "nakit" << 0.0 << 0.0 << false << true << 1;
        // The answer's own "mod" replaces the one passed in, and "kapanis_bakiye" (1000) wins over
        // the last month's balance of 3. "gelir" stands in for "giris".
        QTest::newRow("kapanış önce gelir")
            << QByteArray(
                   R"({"mod":"tahakkuk","kapanis_bakiye":"1.000,00","aylik":[{"ay_kodu":"2025-01","gelir":10,"bakiye":3}]})")
            << "tahakkuk" << 10.0 << 1000.0 << false << false << 1;
        // A row with just a week number is kept; the one without any period is dropped together
        // with its 5, so the inflow is 4 rather than 9.
        QTest::newRow("hafta kalır, kodsuz düşer")
            << QByteArray(
                   R"({"aylik":[{"hafta":"12"},{"giris":5},{"ay":"2025-02","tahsilat":4,"kumulatif":9}]})")
            << "nakit" << 4.0 << 9.0 << false << false << 2;
    }
    void nakit() {
        QFETCH(QByteArray, cevap);
        // The second argument is the mode to fall back on when the answer names none.
        const RpNakit n = RpNakit::json(j(cevap), QStringLiteral("nakit"));
        QTEST(n.mod, "mod");
        QTEST(n.toplamGiris(), "giris");
        QTEST(n.donemSonu(), "donemSonu");
        QTEST(n.bos(), "bos");
        QTEST(n.beklenenVar(), "beklenen");
        // QTEST fetches the column by the type of its first argument, so size() must be cast to
        // the column's int.
        QTEST(int(n.aylik.size()), "satir");
    }

    void nakitAlanlari() {
        const RpNakit n = RpNakit::json(
            j(R"({"aylik":[{"ay_kodu":"2025-01","giris":10,"cikis":4},{"ay_kodu":"2025-02","giris":1,"net":null}],
                 "nakit_disi":{"pos":-0.01,"aciklama":"not"},"en_buyuk_giderler":[{"sender_title":"X","fatura_adedi":3,"toplam":9}]})"),
            QStringLiteral("tahakkuk"));
        QCOMPARE(n.mod, QStringLiteral("tahakkuk"));
        // A missing "net" is derived as 10 - 4 = 6; the null one in the next month is treated the
        // same way, 1 - 0 = 1.
        QCOMPARE(n.aylik[0].net, 6.0);
        QCOMPARE(n.aylik[1].net, 1.0);
        QCOMPARE(n.pos, -0.01);
        QCOMPARE(n.nakitDisiNotu, QStringLiteral("not"));
        // An absent account count stays unset, which is distinct from a count of 0.
        QVERIFY(!n.hesapSayisi);
        QCOMPARE(n.enBuyukGiderler.size(), 1);
        QCOMPARE(n.enBuyukGiderler[0].adet, 3);
        // A present account count reads leniently: an unreadable one is 0, which shows the band.
        QCOMPARE(RpNakit::json(j(R"({"hesap_sayisi":"yok"})"), {}).hesapSayisi, std::optional<qint64>(0));
    }

    void turEtiketi_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("etiket");
        QTest::newRow("tablo") << "cek_senet"
                               << "Çek / senet";
        QTest::newRow("personel") << "avans"
                                  << "Personel";
        QTest::newRow("boş") << ""
                             << "—";
        // A code outside the table has its underscore turned into a space and its first letter
        // raised by the plain rule: i gives I, not the Turkish İ.
        QTest::newRow("düz büyütme") << "iade_alis"
                                     << "Iade alis";
        QTest::newRow("tek") << "x"
                             << "X";
    }
    void turEtiketi() {
        QFETCH(QString, tur);
        QTEST(RpNakitTur::etiketi(tur), "etiket");
    }

    void projeksiyon() {
        // Days out of order; one of year 0000 and one unreadable keep their items out of the weeks
        // but in the table; a Sunday and the next Monday fall in two weeks.
        const RpProjeksiyon p = RpProjeksiyon::json(j(R"({
            "bitis":"2025-03-31","baslangic_bakiye":100,
            "gunluk":[
              {"tarih":"2025-03-10","giris":5,"bakiye":105,"kalemler":[{"kaynak":"fatura","yon":"IN","tutar":5}]},
              {"tarih":"2025-03-09","cikis":2,"kalemler":[{"tur":"masraf","tarih":"2025-03-08","tutar":2}]},
              {"tarih":"2025-03-03","giris":1,"bakiye":99},
              {"gun":"2025-03-05 10:00","beklenen_giris":4},
              {"tarih":"0000-00-00","giris":50,"kalemler":[{"aciklama":"sıfır"}]},
              {"tarih":"dün","giris":60,"kalemler":[{"aciklama":"kötü"}]},
              {"tarih":"","giris":70}
            ],
            "kaynaklar":{"fatura_alacak":0.004,"masraf":-5,"x":"abc"},
            "gecikmis":{"adet":"3","giris":1}})"));
        // Seven days go in; the one with an empty date is dropped, and its 70 is in no total.
        QCOMPARE(p.gunler.size(), 6);
        QCOMPARE(p.gunler.first().tarih, QStringLiteral("0000-00-00"));
        // No summary: the sums of the days, and the end balance from them.
        QCOMPARE(p.giris, 5.0 + 1 + 4 + 50 + 60);
        // 100 + 120 - 2 = 218. The 120 includes the expected 4 and the inflows of the two days
        // whose dates cannot be placed in a week.
        QCOMPARE(p.bitisBakiye, 100 + p.giris - 2);
        const QList<RpHafta> h = p.haftalik();
        QCOMPARE(h.size(), 2);
        QCOMPARE(h[0].baslangic, QStringLiteral("2025-03-03"));
        // The week from Monday 3 March gathers 1 and the expected 4 as inflow, and the outflow of
        // 2 from Sunday 9 March.
        QCOMPARE(h[0].giris, 5.0);
        QCOMPARE(h[0].cikis, 2.0);
        // The 99 comes from 3 March: the later days of that week carry no balance and must not
        // reset it to 0.
        QCOMPARE(h[0].bakiye, std::optional<double>(99));
        QCOMPARE(h[1].baslangic, QStringLiteral("2025-03-10"));
        QCOMPARE(h[1].bakiye, std::optional<double>(105));
        // Items come out ordered by date text, which puts "dün" last. An item without a date takes
        // its day's, while the expense keeps its own 2025-03-08 although it is listed under the
        // 9th. Without a direction an item is not an inflow.
        const QList<RpProjeksiyonKalemi> k = p.kalemler();
        QStringList ozet;
        for (const RpProjeksiyonKalemi &x : k)
            ozet << x.tarih + u'/' + x.kaynakEtiketi() + u'/' + (x.giris() ? u'+' : u'-');
        QCOMPARE(ozet.join(u','),
                 QStringLiteral("0000-00-00//-,2025-03-08/Masraf/-,2025-03-10/Açık alacak/+,dün//-"));
        // Of three sources one remains: 0.004 is too small and "abc" is unreadable, but the
        // negative -5 is kept.
        QCOMPARE(p.kaynaklar.size(), 1);
        QCOMPARE(p.kaynaklar[0].first, QStringLiteral("masraf"));
        QCOMPARE(p.gecikmisAdet, 3);
    }

    void projeksiyonOzeti() {
        // A summary with any key wins: no "cikis" is 0, not the days' sum.
        const RpProjeksiyon p = RpProjeksiyon::json(
            j(R"({"baslangic_bakiye":10,"ozet":{"giris":7},"gunluk":[{"tarih":"2025-01-01","cikis":3}]})"));
        QCOMPARE(p.giris, 7.0);
        QCOMPARE(p.cikis, 0.0);
        // Derived from the summary's figures: 10 + 7 - 0. The next check shows that a stated
        // "bitis_bakiye" takes precedence, negative or not.
        QCOMPARE(p.bitisBakiye, 17.0);
        QCOMPARE(RpProjeksiyon::json(j(R"({"ozet":{"bitis_bakiye":-1}})")).bitisBakiye, -1.0);
        QCOMPARE(_gunAy(QStringLiteral("2025-03-07")), QStringLiteral("07.03"));
        // 30 February does not exist, so the text comes back as it was.
        QCOMPARE(_gunAy(QStringLiteral("2025-02-30")), QStringLiteral("2025-02-30"));
    }

    void vade_data() {
        QTest::addColumn<QByteArray>("cevap");
        QTest::addColumn<double>("bakiye");
        QTest::addColumn<double>("oran");
        QTest::addColumn<bool>("vadeTanimsiz");
        QTest::addColumn<bool>("limitTanimsiz");
        QTest::addColumn<qint64>("limitAsan");
        QTest::newRow("boş") << QByteArray("{}") << 0.0 << 0.0 << false << false << qint64(0);
        // Without "bakiye" the buckets are summed: 1000 + 300 + 200 = 1500. Overdue is 300 + 200,
        // since "b0" counts as overdue and "gelmemis" does not, and 500 / 1500 is a third. The
        // ratio is a percentage.
        QTest::newRow("bakiyesiz kovalar")
            << QByteArray(R"({"toplam":{"gelmemis":1000,"b0":300,"g90_ustu":200}})") << 1500.0 << 100.0 / 3
            << false << false << qint64(0);
        // A balance of 0.004 is treated as zero, so the ratio is 0 instead of 1 / 0.004. At 0.005,
        // in the next row, the division takes place and gives 100.
        QTest::newRow("0.004 bakiye oran 0") << QByteArray(R"({"toplam":{"bakiye":0.004,"g1_30":1}})")
                                             << 0.004 << 0.0 << false << false << qint64(0);
        QTest::newRow("0.005 bakiye") << QByteArray(R"({"toplam":{"bakiye":0.005,"g1_30":0.005}})") << 0.005
                                      << 100.0 << false << false << qint64(0);
        // A numeric 0 reads as false, so "vade_tanimli" 0 means terms are undefined. "limit_asan"
        // may be a list, and then its length is the count.
        QTest::newRow("bilgide sayı 0")
            << QByteArray(R"({"bilgi":{"vade_tanimli":0,"limit_tanimli":true},"limit_asan":[1,2]})") << 0.0
            << 0.0 << true << false << qint64(2);
        // "evet" and "1" both read as true, and each flag is found whether it stands at the top
        // level or inside "bilgi".
        QTest::newRow("evet metni, bilgi önce")
            << QByteArray(
                   R"({"vade_tanimsiz":"evet","bilgi":{"limit_tanimsiz":"1"},"limit_asan_sayisi":"4"})")
            << 0.0 << 0.0 << true << true << qint64(4);
        // With no flags given, the rows decide: all terms are 0, as number or text, so terms are
        // undefined, while a single limit of 5 is enough for limits to be defined.
        QTest::newRow("satırlardan")
            << QByteArray(R"({"satirlar":[{"id":1,"vade_gun":0,"limit":5},{"id":2,"vade_gun":"0"}]})") << 0.0
            << 0.0 << true << false << qint64(0);
    }
    void vade() {
        QFETCH(QByteArray, cevap);
        const RpVade v = RpVade::json(j(cevap));
        QTEST(v.bakiye, "bakiye");
        // Fetched by hand because QTEST allows no margin of its own, and 100 / 3 has no exact
        // double value.
        QFETCH(double, oran);
        QVERIFY2(qAbs(v.gecikmeOrani() - oran) < 1e-9, qPrintable(QString::number(v.gecikmeOrani())));
        QTEST(v.vadeTanimsiz, "vadeTanimsiz");
        QTEST(v.limitTanimsiz, "limitTanimsiz");
        QTEST(v.limitAsan, "limitAsan");
    }

    void vadeSatirlari() {
        const RpVade v = RpVade::json(j(R"({
            "cariler":[
              {"cari_id":1,"unvan":"ISI TEKNİK","bakiye":1200,"risk_limiti":1000,"b0":100,"b90":50},
              {"id":0,"ad":""},
              {"id":0,"ad":"Adsız id"},
              {"id":3,"ad":"Işık","bakiye":1000,"limit":1000,"kova":{"gelmemis":1000},"gecikmis":null},
              {"id":4,"ad":"Bayi","bakiye":5,"limit":0,"asim":9,"vadesi_gecen":2}
            ],
            "borclar":[{"id":9,"tutar":-250},{"id":10,"bakiye":-30,"kova":{"g31_60":20,"tarihsiz":10}}],
            "borc_toplam":{"g1_30":5,"g61_90":7},
            "bilgi":{"cari_sayisi":12}})"));
        // A row needs an id or a name: the one with id 0 and an empty name is dropped, the one
        // with id 0 and a name stays. The indexes below therefore run ISI, Adsız id, Işık, Bayi.
        QCOMPARE(v.satirlar.size(), 4);
        const RpVadeSatiri &isi = v.satirlar[0];
        QCOMPARE(isi.kova.vadesiGecen(), 150.0); // the row's own keys hold the buckets
        QCOMPARE(isi.vadesiGecen, 150.0);
        // No "asim" is given, so it is the balance over the limit: 1200 - 1000.
        QCOMPARE(isi.asim, 200.0);
        QVERIFY(isi.limitAsildi());
        // A balance equal to the limit, 1000 of 1000, does not exceed it.
        QCOMPARE(v.satirlar[2].asim, 0.0);
        QVERIFY(!v.satirlar[2].limitAsildi());
        QCOMPARE(v.satirlar[2].vadesiGecen, 0.0);
        QVERIFY(!v.satirlar[3].limitAsildi()); // no limit, whatever "asim" says
        // Debts are held as positive amounts: -250 becomes 250, and below "bakiye" -30 stands in
        // for a missing "tutar".
        QCOMPARE(v.borclar[0].tutar, 250.0);
        QCOMPARE(v.borclar[1].tutar, 30.0);
        // Just the 20 in "g31_60" is overdue; the undated 10 is left out.
        QCOMPARE(v.borclar[1].vadesiGecen, 20.0);
        // The sum of the "borc_toplam" buckets, 5 + 7, not the 280 of the debt rows.
        QCOMPARE(v.borcBakiye, 12.0);
        // The stated count wins over the four rows that were read.
        QCOMPARE(v.cariSayisi, 12);
        QCOMPARE(rpLimitIpucu(isi), QStringLiteral("Limit ") + crPara(1000) +
                                        QStringLiteral(" · kullanım %120\nAşım: ") + crPara(200));
        // With no excess the tooltip loses its second line; 850 of 1000 is 85 %.
        RpVadeSatiri yuzde = isi;
        yuzde.bakiye = 850;
        yuzde.asim = 0;
        QCOMPARE(rpLimitIpucu(yuzde),
                 QStringLiteral("Limit ") + crPara(1000) + QStringLiteral(" · kullanım %85"));
        const QList<RpDilim> dilimler = rpKovaDilimleri(isi.kova);
        // Empty buckets keep their slice, so an index always means the same bucket and its label
        // and colour stay fixed.
        QCOMPARE(dilimler.size(), 6);
        QCOMPARE(dilimler[1].deger, 100.0);
        QCOMPARE(dilimler[4].etiket, QStringLiteral("90+ Gün"));
        QCOMPARE(dilimler[5].renk, QColor::fromRgba(0xFF64748B));
    }

    void suzgec_data() {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<bool>("geciken");
        QTest::addColumn<QStringList>("adlar");
        QTest::newRow("türkçe küçültme") << "ısı" << false << QStringList{"ISI TEKNİK"};
        QTest::newRow("büyük İ") << "TEKNİK" << false << QStringList{"ISI TEKNİK"};
        // The search is trimmed first, so blanks alone filter nothing out.
        QTest::newRow("yalnız boşluk")
            << "   " << false << QStringList{"ISI TEKNİK", "Işık", "İnci", "Sıfır"};
        // The overdue filter has its edge between 0.004 and 0.005: İnci stays, Sıfır goes.
        QTest::newRow("geciken") << "" << true << QStringList{"ISI TEKNİK", "İnci"};
        QTest::newRow("geciken ve arama") << " inci " << true << QStringList{"İnci"};
        // Both conditions must hold: the name matches Işık, but nothing of it is overdue.
        QTest::newRow("hiçbiri") << "ışık" << true << QStringList{};
    }
    void suzgec() {
        QList<RpVadeSatiri> satirlar;
        for (const auto &[ad, gecen] :
             {std::pair{"ISI TEKNİK", 1.0}, {"Işık", 0.0}, {"İnci", 0.005}, {"Sıfır", 0.004}}) {
            RpVadeSatiri s;
            s.ad = QString::fromUtf8(ad);
            s.vadesiGecen = gecen;
            satirlar.append(s);
        }
        QFETCH(QString, arama);
        QFETCH(bool, geciken);
        QStringList adlar;
        for (const RpVadeSatiri &s : suz(satirlar, arama, geciken))
            adlar << s.ad;
        QTEST(adlar, "adlar");
    }

    void cariTipi_data() {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("ad");
        QTest::newRow("büyük harfli") << "Musteri"
                                      << "Müşteri";
        QTest::newRow("tedarikçisi") << "tedarikcisi"
                                     << "Tedarikçi";
        QTest::newRow("ikisi") << "herikisi"
                               << "Her İkisi";
        // An unknown type is shown as it came rather than blanked.
        QTest::newRow("bilinmeyen") << "bayi"
                                    << "bayi";
    }
    void cariTipi() {
        QFETCH(QString, tip);
        QTEST(cariTipAdi(tip), "ad");
    }
};

} // namespace tst_rapor_nakit_vade

#include "tests/destek/test_kaydi.h"
// No GUI application is started; QColor is a plain value and works without one. A test that
// creates widgets or pixmaps here would need QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_rapor_nakit_vade::TstRaporNakitVade)
#include "tst_rapor_nakit_vade.moc"
