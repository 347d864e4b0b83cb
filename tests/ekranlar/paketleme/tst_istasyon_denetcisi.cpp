// The station controller on the scripted server with recorded signals, the recording driver and a
// hand clock: what a scan means, the waiting limit, opening cancelled, returning and packed-before
// orders, counting products, the finish and its state check, the problem report, the Turkish-Q
// correction and the refresh.
#include "tests/ekranlar/paketleme/istasyon_ortami.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_istasyon_denetcisi {

using namespace istasyon_ortami;

// The decision, counter and text functions are checked directly from tables. The other methods
// each build a fresh Ortam, drive the controller through okut and read what the host, the server
// and the upload queue recorded.
class TstIstasyonDenetcisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void karar_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("dogrulama");
        QTest::addColumn<QString>("duzeltilmis");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<int>("eylem");
        // The actions travel as int, so the table needs no meta type for the enum.
        const int bos = int(OkutmaEylemi::bos), ac = int(OkutmaEylemi::siparisAc),
                  bitir = int(OkutmaEylemi::bitir), urun = int(OkutmaEylemi::urunDogrula),
                  var = int(OkutmaEylemi::aktifPaketVar);
        // An empty code does nothing, even with a package open and checking on.
        QTest::newRow("boş") << "" << true << "" << true << bos;
        // With no package open the code is taken for an order, even while product checking is on.
        QTest::newRow("paket yok") << "X" << true << "" << false << ac;
        QTest::newRow("açan etiket") << "TRK-1" << false << "" << true << bitir;
        // Any listed identifier finishes, not just the label that opened the package, and this
        // comes before the product check.
        QTest::newRow("listelenen tanımlayıcı") << "73001" << true << "" << true << bitir;
        // "TRK*1" itself is not listed; its corrected form is, and that is enough to finish.
        QTest::newRow("düzeltilmiş etiket") << "TRK*1" << false << "TRK-1" << true << bitir;
        QTest::newRow("başka etiket, doğrulama kapalı") << "TRK-2" << false << "" << true << var;
        // The same foreign label as in the row above: with checking on it counts as a product to
        // verify, with checking off it is refused because a package is open.
        QTest::newRow("başka etiket, doğrulama açık") << "TRK-2" << true << "" << true << urun;
        // "trk-1" does not match "TRK-1", so it is treated as a foreign label.
        QTest::newRow("büyük küçük harf ayrı") << "trk-1" << false << "" << true << var;
    }
    void karar() {
        QFETCH(QString, kod);
        QFETCH(bool, dogrulama);
        QFETCH(QString, duzeltilmis);
        QFETCH(bool, aktif);
        // No value means that no package is open, which is not the same as an open package with an
        // empty list.
        const std::optional<QStringList> t =
            aktif ? std::optional<QStringList>(QStringList{"TRK-1", "73001"}) : std::nullopt;
        // An empty cell stands for a code that has no corrected form.
        const std::optional<QString> d =
            duzeltilmis.isEmpty() ? std::nullopt : std::optional<QString>(duzeltilmis);
        QTEST(int(okutmaKarari(kod, dogrulama, d, t)), "eylem");
    }

    void sayaclar_data() {
        QTest::addColumn<QList<qint64>>("adetler");
        QTest::addColumn<QStringList>("barkodlar");
        QTest::addColumn<qint64>("sayac"); // the counter of "A"
        QTest::addColumn<QList<qint64>>("kalemler");
        QTest::addColumn<qint64>("toplam");
        // Two lines share barcode A and need 2 and 3. Of the 4 counted, the first line takes 2 and
        // the second gets the remaining 2, still one short.
        QTest::newRow("aynı barkod sırayla dolar")
            << QList<qint64>{2, 3} << QStringList{"A", "A"} << qint64(4) << QList<qint64>{2, 2} << qint64(4);
        // Five scans against a need of 2 count as 2, both on the line and in the total.
        QTest::newRow("fazlası sayılmaz")
            << QList<qint64>{2} << QStringList{"A"} << qint64(5) << QList<qint64>{2} << qint64(2);
        QTest::newRow("başka anahtar")
            << QList<qint64>{1, 1} << QStringList{"A", "B"} << qint64(1) << QList<qint64>{1, 0} << qint64(1);
        // A line without a barcode can take no scans, and the surplus of A does not spill over to
        // it: 3 counted, 1 needed, total 1.
        QTest::newRow("anahtarsız kalem")
            << QList<qint64>{1, 1} << QStringList{"A", ""} << qint64(3) << QList<qint64>{1, 0} << qint64(1);
    }
    void sayaclar() {
        QFETCH(QList<qint64>, adetler);
        QFETCH(QStringList, barkodlar);
        QFETCH(qint64, sayac);
        PaketlemeSiparis s;
        // Both columns must have the same length, since the barcodes are read by the index of the
        // quantities.
        for (qsizetype i = 0; i < adetler.size(); ++i)
            s.kalemler << PaketlemeKalem{.barkod = barkodlar[i], .adet = adetler[i]};
        const PkSayac c{{QStringLiteral("A"), sayac}};
        QTEST(kalemSayaclari(s.kalemler, c), "kalemler");
        // The total is worked out separately from the lines but must equal their sum, as it does
        // in each row: 2 + 2 = 4 in the first.
        QTEST(okutulanToplam(c, s.gerekliAnahtarlar()), "toplam");
    }

    void gorunumler() {
        QCOMPARE(durumGorunumu("sorunlu").etiket, QStringLiteral("Sorunlu"));
        QCOMPARE(durumGorunumu("iptal").etiket, QStringLiteral("Rafa kondu"));
        // An empty state shows a dash, while an unknown one is shown as it came, so a new server
        // state stays readable.
        QCOMPARE(durumGorunumu("").etiket, QStringLiteral("—"));
        QCOMPARE(durumGorunumu("baska").etiket, QStringLiteral("baska"));
        // An empty result is a plain success. The display time rises from 1400 here to 2200 with
        // information and 3400 with an error.
        const BitirBildirimi sessiz = bitirBildirimi({});
        QCOMPARE(sessiz.stil, BildirimStili::basari);
        QCOMPARE(sessiz.sure, 1400);
        const BitirBildirimi hata = bitirBildirimi({.durum = "hata", .mesaj = "Trendyol kapalı"});
        QCOMPARE(hata.baslik, QStringLiteral("Paket tamamlandı — işleme alınamadı"));
        QCOMPARE(hata.stil, BildirimStili::uyari);
        QCOMPARE(hata.sure, 3400);
        // Information from the marketplace gets the middle display time.
        QCOMPARE(bitirBildirimi({.durum = "bilgi", .mesaj = "İşleme alındı"}).sure, 2200);
    }

    // Open, count, finish: the road of one package with its signals and its film.
    void paketinYolu() {
        // Product checking is on, so a code that is no identifier of the order goes to the server
        // as a product.
        Ortam o(true);
        QVERIFY(o.denetci->ozet());
        QCOMPARE(o.denetci->sonKayitlar().size(), 1);
        // The spaces and the line end around the code are cut off before use; the label stored
        // below is the bare one.
        QVERIFY(o.okut(QStringLiteral("  TRK-100\r\n")));
        QVERIFY(o.denetci->aktif());
        QCOMPARE(o.denetci->aktif()->kayitId, 77);
        QCOMPARE(o.denetci->aktif()->etiketKodu, QStringLiteral("TRK-100"));
        QCOMPARE(o.denetci->aktif()->baslangic, kAn);
        QCOMPARE(o.sesler, QList<PkSes>{PkSes::ok});
        QCOMPARE(o.kayittaParca(), 1);
        // A first packing is sent with "yeniden" as the text "0", not as a number or a boolean.
        const Json baslat = o.sunucu.istekler("POST", yol("baslat")).last().json();
        QCOMPARE(baslat["yeniden"], "0");
        // Only the presence of the request identity is checked, as its value differs from run to
        // run.
        QVERIFY(o.sunucu.istekler("POST", yol("baslat")).last().baslikVar("X-Istek-Kimligi"));

        o.sunucu.yanitla(
            "POST", yol("urun-okut"),
            Yanit::zarf(200, true, {}, Json{{"dogru", true}, {"anahtar", "869001"}, {"okutulan", 2}}));
        QVERIFY(o.okut(QStringLiteral("869001")));
        // One scan brings the counter to 2, because the server's number is taken over instead of
        // adding one locally.
        QCOMPARE(o.denetci->aktif()->okutulan(), 2);
        // The order needs 2 + 1 = 3 pieces, so it is still incomplete.
        QCOMPARE(o.denetci->aktif()->dogrulamaTamam(), false);

        // Short by one: the packer goes on, nothing is sent and the film keeps running.
        o.sahip.onayCevaplari = {false};
        // This is the order's other identifier, so it asks for the finish instead of being checked
        // as a product.
        QVERIFY(o.okut(QStringLiteral("7300100")));
        QCOMPARE(o.sahip.onaylar.last(), QStringLiteral("2/3 ürün okutuldu. Yine de bitirilsin mi?"));
        QCOMPARE(o.istek("POST", "bitir"), 0);
        QVERIFY(o.denetci->aktif());
        QCOMPARE(o.kayittaParca(), 1);

        o.sahip.onayCevaplari = {true};
        // Leaves only the signals of the finish for the comparison below.
        o.sesler.clear();
        QVERIFY(o.okut(QStringLiteral("TRK-100")));
        QVERIFY(!o.denetci->aktif());
        QCOMPARE(o.istek("POST", "bitir"), 1);
        QCOMPARE(o.sonBaslik(), QStringLiteral("Paket tamamlandı"));
        QCOMPARE(o.sesler, QList<PkSes>{PkSes::bitti});
        QCOMPARE(o.kayittaParca(), 0);
        // The part stays in the queue after the filming ends; it has merely left the recording
        // state.
        QCOMPARE(o.yukleyici.ogeler().size(), 1);
        QVERIFY(!o.denetci->isleniyor());
        // The first request came from the bench's constructor. The second may still be on its way
        // when okut returns, hence the retry.
        QTRY_COMPARE(o.istek("GET", "ozet"), 2); // the silent refresh after the finish
    }

    void baskaEtiket_data() {
        QTest::addColumn<bool>("dogrulama");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<int>("urunIstegi");
        QTest::newRow("doğrulama kapalı") << false << "Aktif paket var" << 0;
        QTest::newRow("doğrulama açık") << true << "Yanlış ürün" << 1;
    }
    void baskaEtiket() {
        QFETCH(bool, dogrulama);
        Ortam o(dogrulama);
        // Order 200 can be found on the server, so only the controller's own decision keeps it
        // from being opened.
        o.siparisler.insert(QStringLiteral("200"), siparis(QStringLiteral("200")));
        o.sunucu.yanitla("POST", yol("urun-okut"), Yanit::zarf(200, true, {}, Json{{"dogru", false}}));
        QVERIFY(o.okut(QStringLiteral("TRK-100")));
        o.sesler.clear();
        QVERIFY(o.okut(QStringLiteral("TRK-200")));
        QTEST(o.sonBaslik(), "baslik");
        QTEST(o.istek("POST", "urun-okut"), "urunIstegi");
        // The one lookup belongs to the first scan; the foreign label is never looked up while a
        // package is open.
        QCOMPARE(o.istek("POST", "siparis-bul"), 1);
        QCOMPARE(o.sesler, QList<PkSes>{PkSes::hata});
        // Whichever way the label was refused, the open package is still the first one.
        QCOMPARE(o.denetci->aktif()->siparis.siparisNo, QStringLiteral("100"));
    }

    // Four scans while the server is slow: three run in order, the fourth is refused at once.
    void beklemeSiniri() {
        Ortam o;
        // The delay keeps the first scan busy long enough for the others to pile up behind it.
        o.sunucu.isle("POST", yol("siparis-bul"), [](const AlinanIstek &) {
            return Yanit::zarf(200, false, QStringLiteral("Yok.")).gecikmeli(150);
        });
        // Holding the tasks lets all four scans start before any answer is awaited.
        std::vector<QCoro::Task<>> isler;
        for (const char *k : {"A1", "A2", "A3", "A4"})
            isler.push_back(o.denetci->okut(QString::fromLatin1(k)));
        QVERIFY(o.denetci->isleniyor());
        // The refusal of A4 is already visible here, although A1 has not been answered yet.
        QCOMPARE(o.sonBaslik(), QStringLiteral("Çok hızlı okutma"));
        for (QCoro::Task<> &is : isler)
            QVERIFY(bekle(std::move(is)));
        QStringList sira;
        for (const AlinanIstek &i : o.sunucu.istekler("POST", yol("siparis-bul")))
            sira << QString::fromStdString(i.json()["barkod"].get<std::string>());
        // A4 left no request behind: a refused scan is dropped and not run later.
        QCOMPARE(sira, (QStringList{"A1", "A2", "A3"}));
        QVERIFY(!o.denetci->isleniyor());
        // Once the waiting scans are done a new one is accepted, which makes 3 + 1 = 4 lookups.
        QVERIFY(o.okut(QStringLiteral("A5")));
        QCOMPARE(o.istek("POST", "siparis-bul"), 4);
    }

    // Each row pairs the answer to the finish with what a later read of the record says.
    // kayitOkuma tells whether the controller needed that read to decide.
    void bitis_data() {
        QTest::addColumn<QList<Yanit>>("bitir");
        QTest::addColumn<int>("kayitDurumu"); // -1: the record's read fails too
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<bool>("aktifKalir");
        QTest::addColumn<int>("kayitOkuma");
        const Json tamam{{"durum", "tamamlandi"}, {"isleme_al_sonuc", ""}};
        const QByteArray html = "<html>Bad gateway</html>";
        // The finish itself succeeded, so the package closes and no state is read; only the
        // marketplace step is reported as failed.
        QTest::newRow("başarı, işleme alınamadı")
            << QList<Yanit>{Yanit::zarf(
                   200, true, {}, Json{{"isleme_al", {{"durum", "hata"}, {"mesaj", "Pazaryeri kapalı"}}}})}
            << 200 << ""
            << "Paket tamamlandı — işleme alınamadı"
            << "Pazaryeri kapalı" << false << 0;
        // An HTML error page does not tell whether the finish was stored, so the record is read,
        // and its completed state counts as success.
        QTest::newRow("502 html, kayıt tamamlandı")
            << QList<Yanit>{Yanit::ham(502, html, {{"Content-Type", "text/html"}})} << 200 << "tamamlandi"
            << "Paket tamamlandı"
            << "" << false << 1;
        // The state cell may carry the marketplace result after a colon, and that result becomes
        // the notice's second line.
        QTest::newRow("yanıt koptu, kayıt tamamlandı, işleme alındı")
            << QList<Yanit>{Yanit::dusur()} << 200 << "tamamlandi:Trendyol'da işleme alındı"
            << "Paket tamamlandı"
            << "Trendyol'da işleme alındı" << false << 1;
        // The record is closed in another state, so the package is dropped without being announced
        // as completed.
        QTest::newRow("404, kayıt sorunlu")
            << QList<Yanit>{Yanit::zarf(404, false, "Kayıt aktif değil.")} << 200 << "sorunlu"
            << "Paket artık aktif değil"
            << "Kayıt durumu: Sorunlu." << false << 1;
        // The record is still open, so the package stays and the notice joins the server's text
        // with the advice to scan again.
        QTest::newRow("404, kayıt devam")
            << QList<Yanit>{Yanit::zarf(404, false, "Kayıt aktif değil.")} << 200 << "devam"
            << "Tamamlanamadı"
            << "Kayıt aktif değil. Etiketi tekrar okutarak yeniden deneyin." << true << 1;
        // A dropped read goes out a second time by itself (the transport resends a GET once).
        QTest::newRow("yanıt koptu, kayıt okunamadı") << QList<Yanit>{Yanit::dusur()} << -1 << ""
                                                      << "Tamamlanamadı"
                                                      << "" << true << 2;
        // A 422 settles the matter, so no read follows. The record would say completed here, which
        // shows that it was not asked.
        QTest::newRow("açık ret: durum sorulmaz")
            << QList<Yanit>{Yanit::zarf(422, false, "Kayıt kapatılamadı.")} << 200 << "tamamlandi"
            << "Tamamlanamadı"
            << "Kayıt kapatılamadı. Etiketi tekrar okutarak yeniden deneyin." << true << 0;
    }
    void bitis() {
        QFETCH(QList<Yanit>, bitir);
        QFETCH(int, kayitDurumu);
        QFETCH(QString, durum);
        QFETCH(bool, aktifKalir);
        Ortam o;
        o.sunucu.yanitla("POST", yol("bitir"), bitir);
        // "tamamlandi" alone gives one piece, and value(1) then yields an empty text instead of
        // reading past the end.
        const QStringList d = durum.split(QLatin1Char(':'));
        const Json kayit{
            {"id", 77}, {"durum", d.value(0).toStdString()}, {"isleme_al_sonuc", d.value(1).toStdString()}};
        if (kayitDurumu < 0)
            o.sunucu.yanitla("GET", yol("kayit"), Yanit::dusur());
        else
            o.sunucu.yanitla("GET", yol("kayit"), Yanit::zarf(200, true, {}, Json{{"kayit", kayit}}));
        // The first scan of the label opens the package; the same label scanned again below asks
        // for the finish.
        QVERIFY(o.okut(QStringLiteral("TRK-100")));
        QCOMPARE(o.kayittaParca(), 1);
        QVERIFY(o.okut(QStringLiteral("TRK-100")));
        QCOMPARE(o.istek("POST", "bitir"), 1); // never sent again by itself
        QTEST(o.istek("GET", "kayit"), "kayitOkuma");
        QTEST(o.sonBaslik(), "baslik");
        QFETCH(QString, alt);
        // Rows with an empty cell leave the second line of the notice unchecked.
        if (!alt.isEmpty())
            QCOMPARE(o.sonAlt(), alt);
        QCOMPARE(bool(o.denetci->aktif()), aktifKalir);
        // A package still open films on in a new part; a closed one films no more.
        QTRY_COMPARE(o.kayittaParca(), aktifKalir ? 1 : 0);
        // The finish attempt closes the first part. When the package stays open, a second part is
        // started, which makes two queue items.
        QCOMPARE(o.yukleyici.ogeler().size(), aktifKalir ? 2 : 1);
        // The expected signal follows from the title: completed gives the closing sound, completed
        // with a failed marketplace step the warning, and the rest the error.
        QCOMPARE(o.sesler.last(),
                 o.sonBaslik().startsWith(QStringLiteral("Paket tamamlandı"))
                     ? (o.sonBaslik().contains(QStringLiteral("alınamadı")) ? PkSes::uyari : PkSes::bitti)
                     : PkSes::hata);
        if (aktifKalir) {
            // Scanning the label again sends the finish again for the same record.
            o.sunucu.yanitla("POST", yol("bitir"), Yanit::zarf(200, true, {}, Json::object()));
            QVERIFY(o.okut(QStringLiteral("TRK-100")));
            QCOMPARE(o.istek("POST", "bitir"), 2);
            // The retry names record 77 again, so the package is finished under the record it was
            // opened with.
            QCOMPARE(o.sunucu.istekler("POST", yol("bitir")).last().json()["kayit_id"], 77);
            QVERIFY(!o.denetci->aktif());
        }
    }

    // Covers both decisions on the cancelled-order screen, with the shelf report succeeding and
    // failing.
    void iptalSiparis_data() {
        QTest::addColumn<int>("karar");
        QTest::addColumn<int>("rafaKoyDurumu");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("rafa koy") << int(IptalKarari::rafaKoy) << 200 << false;
        // A failed shelf report changes nothing for the packer: the order stays closed and the
        // same notice appears.
        QTest::newRow("rafa koy, bildirim kaydedilemez") << int(IptalKarari::rafaKoy) << 500 << false;
        QTest::newRow("yine de paketle") << int(IptalKarari::paketle) << 200 << true;
    }
    void iptalSiparis() {
        QFETCH(int, karar);
        QFETCH(int, rafaKoyDurumu);
        QFETCH(bool, acilir);
        Ortam o;
        // The status passed here takes the place of the empty one in the default order and marks
        // it as cancelled.
        o.siparisler.insert(
            QStringLiteral("300"),
            siparis(QStringLiteral("300"), Json{{"durum", {{"iptal", true}, {"etiket", "İptal"}}}}));
        o.sunucu.yanitla("POST", yol("rafa-koy"), Yanit::zarf(rafaKoyDurumu, rafaKoyDurumu == 200, "x"));
        o.sahip.iptalCevabi = IptalKarari(karar);
        QVERIFY(o.okut(QStringLiteral("TRK-300")));
        QCOMPARE(o.sahip.iptalEkranlari, 1);
        // The error signal must be the first one, since opening the order anyway adds further
        // sounds after it.
        QCOMPARE(o.sesler.first(), PkSes::hata);
        QCOMPARE(bool(o.denetci->aktif()), acilir);
        QCOMPARE(o.istek("POST", "baslat"), acilir ? 1 : 0);
        if (acilir) {
            // An order opened in spite of its cancellation keeps the mark, so the warning can stay
            // with the package.
            QVERIFY(o.denetci->aktif()->iptalUyarisi);
        } else {
            QCOMPARE(o.sonBaslik(), QStringLiteral("Rafa geri koyun"));
            QCOMPARE(o.sonAlt(), QStringLiteral("Trendyol · #300 paketlenmedi."));
            // The report may leave after okut has returned, so the count is awaited.
            QTRY_COMPARE(o.istek("POST", "rafa-koy"), 1);
        }
    }

    void oncedenPaketli_data() {
        QTest::addColumn<QString>("bitis");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<QString>("metin");
        // Without an end time the question falls back to a wording that has no date.
        QTest::newRow("bitişsiz, vazgeç")
            << "" << false << "Bu sipariş daha önce paketlenmiş. Yeniden paketlensin mi?";
        // The end time is put into the question exactly as the server wrote it.
        QTest::newRow("bitişli, yeniden paketle")
            << "20.12.2026 14:30" << true
            << "Bu sipariş 20.12.2026 14:30 tarihinde paketlenmiş. Yeniden paketlensin mi?";
    }
    void oncedenPaketli() {
        QFETCH(QString, bitis);
        QFETCH(bool, cevap);
        Ortam o;
        o.siparisler.insert(
            QStringLiteral("400"),
            siparis(QStringLiteral("400"),
                    Json{{"onceki", {{"durum", "tamamlandi"}, {"bitis", bitis.toStdString()}}}}));
        o.sahip.onayCevaplari = {cevap};
        QVERIFY(o.okut(QStringLiteral("TRK-400")));
        // value(0) gives an empty text if nothing was asked, so a missing question fails the
        // comparison instead of stopping the run.
        QTEST(o.sahip.onaylar.value(0), "metin");
        QCOMPARE(o.istek("POST", "baslat"), cevap ? 1 : 0);
        QCOMPARE(bool(o.denetci->aktif()), cevap);
        // Agreeing sends "yeniden" as "1", which sets the request apart from a first packing.
        // Declining is silent: no request and no notice.
        if (cevap)
            QCOMPARE(o.sunucu.istekler("POST", yol("baslat")).last().json()["yeniden"], "1");
        else
            QVERIFY(o.sahip.bildirimler.isEmpty());
    }

    void uyarilar() {
        Ortam o;
        // One order with both special traits, so the order of their signals can be checked in a
        // single scan.
        o.siparisler.insert(
            QStringLiteral("500"),
            siparis(QStringLiteral("500"),
                    Json{{"hediye_paketi", true}, {"yurt_disi", true}, {"yurt_disi_ulke", "Almanya"}}));
        // The server reports an existing record that goes on, with two videos already stored.
        o.sunucu.yanitla(
            "POST", yol("baslat"),
            Yanit::zarf(200, true, {}, Json{{"kayit_id", 78}, {"devam", true}, {"videolar_sayisi", 2}}));
        QVERIFY(o.okut(QStringLiteral("TRK-500")));
        // The opening signal comes first, then the gift, then the foreign destination.
        QCOMPARE(o.sesler, (QList<PkSes>{PkSes::ok, PkSes::hediye, PkSes::yurtDisi}));
        QCOMPARE(o.sahip.hediye, 1);
        QCOMPARE(o.sahip.ucuslar, QStringList{"Almanya"});
        QCOMPARE(o.sonBaslik(), QStringLiteral("Kaldığı yerden devam"));
        QCOMPARE(o.sonAlt(), QStringLiteral("Beklemedeki paket yeniden açıldı."));
        QVERIFY(o.denetci->aktif()->devam);
        // Numbering goes on after the stored parts: 2 + 1 = 3.
        QCOMPARE(o.kayit.parcaNo(), 3); // the record already had two videos
    }

    // Both rows arrive as HTTP 200 with the success flag off, so the title can only be chosen from
    // the message text.
    void bulunamadi_data() {
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("yok") << "Bu barkodla eşleşen sipariş bulunamadı."
                             << "Bulunamadı";
        QTest::newRow("çoklu") << "Bu barkod birden fazla siparişle eşleşti."
                               << "Birden fazla sipariş eşleşti";
    }
    void bulunamadi() {
        QFETCH(QString, mesaj);
        Ortam o;
        o.sunucu.yanitla("POST", yol("siparis-bul"), Yanit::zarf(200, false, mesaj));
        QVERIFY(o.okut(QStringLiteral("TRK-999")));
        QTEST(o.sonBaslik(), "baslik");
        // The server's message is shown unchanged under the title.
        QCOMPARE(o.sonAlt(), mesaj);
        QCOMPARE(o.istek("POST", "baslat"), 0);
    }

    // A reader in US mode on a Turkish-Q computer: found with the corrected code, warned once.
    void turkceQ() {
        // Checking is on because the second half of the test scans a product.
        Ortam o(true);
        o.turkceQ = true;
        o.siparisler.insert(QStringLiteral("600"), siparis(QStringLiteral("600")));
        QVERIFY(o.okut(QStringLiteral("TRK*600")));
        // The code is tried as it was read first; only when that finds nothing does the corrected
        // one go out, hence two lookups.
        QCOMPARE(o.istek("POST", "siparis-bul"), 2);
        QVERIFY(o.denetci->aktif());
        // The corrected code becomes the package's label and is also what the start request
        // carries.
        QCOMPARE(o.denetci->aktif()->etiketKodu, QStringLiteral("TRK-600"));
        QCOMPARE(o.sunucu.istekler("POST", yol("baslat")).last().json()["barkod"], "TRK-600");
        QCOMPARE(o.sahip.basliklar().count(QStringLiteral("Okuyucu klavye düzeni uyuşmuyor")), 1);
        // The keyboard warning comes before any other notice.
        QVERIFY(o.sahip.bildirimler.first().alt.startsWith(QStringLiteral("Klavye düzeni Türkçe-Q")));
        QCOMPARE(o.sahip.bildirimler.first().sure, 8000);

        // A product corrected the same way is counted, silently now.
        o.sunucu.isle("POST", yol("urun-okut"), [](const AlinanIstek &i) {
            // Only the corrected form is accepted, so a count can come only from the second
            // attempt.
            const bool dogru = i.json()["barkod"] == "86-1";
            return Yanit::zarf(200, true, {}, Json{{"dogru", dogru}, {"anahtar", "86-1"}, {"okutulan", 1}});
        });
        QVERIFY(o.okut(QStringLiteral("86*1")));
        // As with the order, "86*1" goes out first and "86-1" after it is rejected.
        QCOMPARE(o.istek("POST", "urun-okut"), 2);
        QCOMPARE(o.denetci->aktif()->okunanlar.value(QStringLiteral("86-1")), 1);
        // The label in the reader's form still finishes the package.
        o.sahip.onayCevaplari = {true};
        // Not all three pieces are counted, so the finish asks first and takes the scripted yes.
        QVERIFY(o.okut(QStringLiteral("TRK*600")));
        QVERIFY(!o.denetci->aktif());
        // Still one warning, after three scans that all needed the correction.
        QCOMPARE(o.sahip.basliklar().count(QStringLiteral("Okuyucu klavye düzeni uyuşmuyor")), 1);
    }

    void sorunBildirimi_data() {
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<int>("sunucu");
        QTest::addColumn<bool>("aktifKalir");
        QTest::addColumn<QString>("baslik");
        // With no reason given nothing is sent, the package stays open and the film runs on.
        QTest::newRow("vazgeçti") << false << 200 << true << "";
        QTest::newRow("beklemeye alındı") << true << 200 << false << "Beklemeye alındı";
        QTest::newRow("sunucu reddetti") << true << 422 << true << "Sorun kaydedilemedi.";
    }
    void sorunBildirimi() {
        QFETCH(bool, cevap);
        QFETCH(int, sunucu);
        QFETCH(bool, aktifKalir);
        Ortam o;
        o.sunucu.yanitla(
            "POST", yol("sorun"),
            Yanit::zarf(sunucu, sunucu == 200, sunucu == 200 ? QString() : "Sorun kaydedilemedi."));
        // Without this the reason stays empty, which is how the host says that the dialog was
        // cancelled.
        if (cevap)
            o.sahip.sorunCevabi = SorunNedeni{.neden = "urun_bulunamadi", .notMetni = "Kupa kırık"};
        QVERIFY(o.okut(QStringLiteral("TRK-100")));
        QVERIFY(bekle(o.denetci->sorun()));
        // The package closes only when the server has accepted the report; a refusal keeps it
        // open.
        QCOMPARE(bool(o.denetci->aktif()), aktifKalir);
        QCOMPARE(o.istek("POST", "sorun"), cevap ? 1 : 0);
        // The film stops before the report goes, and stays stopped when it fails.
        QCOMPARE(o.kayittaParca(), cevap ? 0 : 1);
        QFETCH(QString, baslik);
        if (!baslik.isEmpty())
            QCOMPARE(o.sonBaslik(), baslik);
        if (cevap && !aktifKalir)
            QCOMPARE(o.sonAlt(), QStringLiteral("Etiketi tekrar okutunca kaldığı yerden devam eder."));
        // The packer's note is in the request even when the server goes on to refuse it.
        if (cevap)
            QCOMPARE(o.sunucu.istekler("POST", yol("sorun")).last().json()["not"], "Kupa kırık");
    }

    void yenileme() {
        Ortam o;
        // The bench's constructor has already run one successful refresh, so there is a summary to
        // keep.
        QVERIFY(o.denetci->ozet());
        QCOMPARE(o.denetci->ozet()->istatistik.bugun, 4);
        // A silent refresh that fails keeps the summary and shows nothing.
        o.sunucu.yanitla("GET", yol("ozet"), Yanit::zarf(500, false, "Sunucu hatası"));
        // The argument true makes the refresh silent; the call further down leaves it out and is a
        // loud one.
        QVERIFY(bekle(o.denetci->yenile(true)));
        QVERIFY(o.denetci->ozet());
        QVERIFY(o.denetci->hataMetni().isEmpty());
        // A loud one says so; a 403 is the missing right.
        o.sunucu.yanitla("GET", yol("ozet"), Yanit::zarf(403, false, "Yetkiniz yok."));
        QVERIFY(bekle(o.denetci->yenile()));
        QVERIFY(o.denetci->yetkisiz());
        QVERIFY(!o.denetci->hataMetni().isEmpty());
        // Reading the settings here relies on the summary surviving the 403 as well.
        PaketlemeAyarlari a = o.denetci->ozet()->ayarlar;
        a.urunDogrulama = true;
        // The changed settings take effect at once, with no refresh in between.
        o.denetci->ayarlarGuncellendi(a);
        QVERIFY(o.denetci->urunDogrulama());
    }

    // After the release no task runs, nothing notifies and the film stops.
    void birakilinca() {
        Ortam o;
        QVERIFY(o.okut(QStringLiteral("TRK-100")));
        QCOMPARE(o.kayittaParca(), 1);
        QVERIFY(bekle(o.denetci->birak()));
        QCOMPARE(o.kayittaParca(), 0);
        // The first scan has already signalled and notified, so later values are compared with
        // these and not with zero.
        const int degisim = o.degisim;
        const qsizetype bildirim = o.sahip.bildirimler.size();
        // A scan on a released controller must still complete and not hang, even though it does
        // nothing.
        QVERIFY(o.okut(QStringLiteral("TRK-100")));
        QCOMPARE(o.istek("POST", "bitir"), 0);
        QCOMPARE(o.degisim, degisim);
        QCOMPARE(o.sahip.bildirimler.size(), bildirim);
    }

    // The controller goes while a request is on the way: the answer finds nobody.
    void yoldayken() {
        Ortam o;
        // The answer is a valid order, so a controller still alive would go on and start a
        // package.
        o.sunucu.isle("POST", yol("siparis-bul"), [](const AlinanIstek &) {
            return Yanit::zarf(200, true, {}, siparis(QStringLiteral("100"))).gecikmeli(100);
        });
        // The task is held outside the controller, so it outlives the reset on the next line.
        QCoro::Task<> is = o.denetci->okut(QStringLiteral("TRK-100"));
        o.denetci.reset();
        // The scan's coroutine must still reach its end, without touching the destroyed
        // controller.
        QVERIFY(bekle(std::move(is)));
        // Longer than the 100 ms delay, so a start request sent by mistake would have arrived by
        // now.
        QTest::qWait(200);
        QCOMPARE(o.istek("POST", "baslat"), 0);
    }
};

} // namespace tst_istasyon_denetcisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_istasyon_denetcisi::TstIstasyonDenetcisi)
#include "tst_istasyon_denetcisi.moc"
