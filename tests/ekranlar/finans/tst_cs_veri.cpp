// The cheque and note records and their status rules: the steps a record offers from its own
// list, the server's table in both forms or the built-in one; what each step says it will do; the
// lenient readers on a fixed today; the query's copies and request forms.
#include "app/ekranlar/finans/cek_senet/cs_durum.h"
#include "app/ekranlar/finans/cek_senet/cs_sorgusu.h"
#include "app/ekranlar/finans/cek_senet/cs_veri.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_cs_veri {

namespace {

// Lets a row hold its record as a raw string, so the difference between "12,5", 12.5, null and a
// missing key stays visible in the test itself.
Json j(const char *m) {
    return Json::parse(m);
}

// Joins the pairs in list order without sorting or percent-encoding, so a comparison pins the
// order of the parameters as well as their values.
QString sorguMetni(const QList<std::pair<QString, QString>> &s) {
    QStringList p;
    for (const auto &[a, d] : s)
        p << a + u'=' + d;
    return p.join(u'&');
}

// Expected day counts are worked out from this date: 2026-03-07 gives -3 and 2026-03-11 gives 1.
// Changing it means recounting the vade rows.
const QDate kBugun(2026, 3, 10);

} // namespace

class TstCsVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Must be in place before a record is read, because a record without a day count gets it
        // from this clock. Noon keeps the moment well away from both midnights.
        finSaatAyarla([] { return QDateTime(kBugun, QTime(12, 0)); });
    }
    // Hands over an empty function so that the fixed clock does not outlast this class.
    void cleanupTestCase() { finSaatAyarla({}); }

    // (record, server table or none) → offered steps.
    void izinliGecisler_data() {
        // QFETCH finds a column by its name and type, so both must match the fetching slot
        // exactly. A Json column also needs a Qt meta type.
        QTest::addColumn<Json>("kayit");
        QTest::addColumn<Json>("tablo"); // the options' "gecisler"; null: none
        QTest::addColumn<QStringList>("beklenen");
        // A default Json is null. The table reader yields no table for it, which sends the choice
        // on to the built-in rules.
        const Json yok;
        // With neither direction nor status the record reads as received and in portfolio. The
        // lists are compared in order, so this also pins the sequence in which steps are offered.
        QTest::newRow("received in portfolio, built-in")
            << j(R"({"id":1})") << yok << QStringList{"bankada", "ciro", "tahsil", "karsiliksiz", "iptal"};
        // The status assumed for a missing one depends on the direction: verildi here, portfoyde
        // for a received record.
        QTest::newRow("given without status reads verildi")
            << j(R"({"id":1,"yon":"verilen"})") << yok << QStringList{"odendi", "iptal"};
        // Direction is matched by exact case. Anything other than "verilen" falls back to
        // received, hence the received steps for tahsil.
        QTest::newRow("capital VERILEN reads received") << j(R"({"id":1,"yon":"VERILEN","durum":"tahsil"})")
                                                        << yok << QStringList{"portfoyde", "bankada"};
        QTest::newRow("cancelled offers none") << j(R"({"id":1,"durum":"iptal"})") << yok << QStringList{};
        // An empty list is an answer, not a gap: the same record without the key would be offered
        // the five built-in steps.
        QTest::newRow("own empty list wins") << j(R"({"id":1,"izinli_gecisler":[]})") << yok << QStringList{};
        // The record's own list is consulted before the accounting model, which alone would give
        // no steps. Entries are trimmed and blank ones dropped, so two entries become one.
        QTest::newRow("own list over model 1")
            << j(R"({"id":1,"muhasebe_modeli":1,"izinli_gecisler":[" tahsil ",""]})") << yok
            << QStringList{"tahsil"};
        QTest::newRow("older model offers none")
            << j(R"({"id":1,"muhasebe_modeli":1})") << yok << QStringList{};
        // The fallback works per direction: the table says nothing about received records, so the
        // built-in steps for bankada apply.
        QTest::newRow("server names only given: received built-in")
            << j(R"({"id":1,"durum":"bankada"})") << j(R"({"verilen":{"verildi":["odendi"]}})")
            << QStringList{"tahsil", "karsiliksiz", "portfoyde"};
        // Once the table covers a direction, a status it leaves out has no steps. The built-in
        // rules do not fill that hole.
        QTest::newRow("server's given entry omits the status")
            << j(R"({"id":1,"yon":"verilen","durum":"odendi"})") << j(R"({"verilen":{"verildi":["odendi"]}})")
            << QStringList{};
        // Entries for the same direction and status are appended in order. The starting status may
        // be under "durum" or "eski", the target under "yeni" or as a list under "gecisler". The
        // entry without a status and the bare string add nothing.
        QTest::newRow("list form adds up")
            << j(R"({"id":1,"durum":"bankada"})") << j(R"([{"yon":"alinan","durum":"bankada","yeni":"tahsil"},
                     {"yon":"alinan","eski":"bankada","gecisler":["portfoyde"]},
                     {"yon":"alinan"},"x"])")
            << QStringList{"tahsil", "portfoyde"};
        // A direction whose value is an array instead of an object does not count as covered, so
        // ciro gets its built-in steps.
        QTest::newRow("malformed object falls back")
            << j(R"({"id":1,"durum":"ciro"})") << j(R"({"alinan":["bankada"]})")
            << QStringList{"karsiliksiz", "portfoyde"};
        // A status is not checked against a known set: the server can introduce one with its own
        // steps. The blank target is dropped.
        QTest::newRow("unknown status by the server")
            << j(R"({"id":1,"durum":"protesto"})") << j(R"({"alinan":{"protesto":["portfoyde"," "]}})")
            << QStringList{"portfoyde"};
    }
    void izinliGecisler() {
        QFETCH(Json, kayit);
        QFETCH(Json, tablo);
        QFETCH(QStringList, beklenen);
        // Both inputs go through their real readers, so a row tests trimming and defaults together
        // with the choice between own list, server table and built-in rules.
        QCOMPARE(csIzinliGecisler(CekSenet::json(kayit), csGecisTablosuOku(tablo)), beklenen);
    }

    void tabloOku() {
        QVERIFY(!csGecisTablosuOku(Json()));
        QVERIFY(!csGecisTablosuOku(j(R"("x")")));
        // A list in which no entry is usable gives no table at all, just like null or a plain
        // string.
        QVERIFY(!csGecisTablosuOku(j(R"([{"yon":"alinan"}])")));
        // A bare string is not taken for a one-item list, so portfoyde ends up without steps while
        // its well-formed neighbour is still read.
        const auto t = csGecisTablosuOku(j(R"({"alinan":{"portfoyde":"tahsil","bankada":["tahsil"]}})"));
        QVERIFY(t);
        QCOMPARE(t->value("alinan").value("portfoyde"), QStringList{});
        QCOMPARE(t->value("alinan").value("bankada"), QStringList{"tahsil"});
    }

    // (record, target) → the step's flags and effect lines.
    void gecis_data() {
        QTest::addColumn<Json>("kayit");
        QTest::addColumn<QString>("hedef");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>(
            "bayraklar"); // h: account needed, b: bank, c: endorsee, g: undo, t: risky, e: ledger
        QTest::addColumn<QStringList>("etkiler");
        // The effect lines show 1250.5 in Turkish form: a dot for thousands, a comma for decimals
        // and always two decimals.
        const QString tutar = QStringLiteral("1.250,50 ₺");
        // Posted takes both an account and a movement id. Collecting only moves the till or bank
        // balance, so the ledger flag stays off.
        QTest::newRow("collect, posted")
            << j(R"({"id":1,"cari_id":4,"cari_hareket_id":9,"tutar":1250.5})") << "tahsil"
            << "Tahsil edildi olarak işaretle"
            << "Tahsil edildi"
            << "h"
            << QStringList{"Seçilen kasa/banka hesabına " + tutar + " GİRİŞ yazılır.",
                           "Cari etkisi yok: müşterinin borcu çek alındığında kapanmıştı."};
        // Without cari_id the second line says that no account is linked. The bank is asked for
        // although no balance changes yet.
        QTest::newRow("bank, not linked")
            << j(R"({"id":1,"tutar":1250.5})") << "bankada"
            << "Bankaya tahsile verildi"
            << "Kaydet"
            << "b"
            << QStringList{"Kasa/banka bakiyesi değişmez; tahsil edildiğinde seçilen "
                           "hesaba giriş yazılır.",
                           "Bu kayıtta cari yok: cari hesaba kayıt yazılmaz."};
        // The same target as the row above, but coming from tahsil it is an undo: title, button
        // and flags change, and no bank is asked for.
        QTest::newRow("back to bank from collected")
            << j(R"({"id":1,"durum":"tahsil"})") << "bankada"
            << "Tahsilat geri alınsın mı?"
            << "Geri al"
            << "gt"
            << QStringList{"Tahsilde kasa/banka hesabına yazılan giriş silinir.",
                           "Çek yeniden \"Bankada\" görünür."};
        // Two ledgers are in play. The customer is not debited, as the receipt was never posted,
        // yet the endorsee's closing is reversed, so the ledger flag is still set.
        QTest::newRow("bounced after endorsement, linked not posted")
            << j(R"({"id":1,"durum":"ciro","cari_id":4,"deftere_islendi":false,"tutar":1250.5})")
            << "karsiliksiz"
            << "Karşılıksız olarak işaretle"
            << "Karşılıksız"
            << "te"
            << QStringList{
                   "Alışta cari deftere işlenmediği için müşteriye borç yazılmaz.",
                   "Ciro edildiği tedarikçiye yazılan kapanış geri alınır (tedarikçi borcu yeniden açılır).",
                   "Kasa/banka bakiyesi değişmez."};
        // The word "evet" counts as true, and the flag is enough to be posted without a movement
        // id.
        QTest::newRow("bounced, posted")
            << j(R"({"id":1,"cari_id":4,"deftere_islendi":"evet","tutar":1250.5})") << "karsiliksiz"
            << "Karşılıksız olarak işaretle"
            << "Karşılıksız"
            << "te"
            << QStringList{"Müşteri (cari) yeniden borçlandırılır: " + tutar + " borç kaydı yazılır.",
                           "Kasa/banka bakiyesi değişmez."};
        // A movement id alone marks the record as posted when it is read, but the step also
        // requires a linked account before it claims a ledger effect.
        QTest::newRow("posted flag without account is not posted")
            << j(R"({"id":1,"cari_hareket_id":9,"durum":"karsiliksiz"})") << "portfoyde"
            << "Karşılıksız kaydı geri alınsın mı?"
            << "Geri al"
            << "g" << QStringList{"Cari etkisi yok.", "Çek yeniden portföyde görünür."};
        // The debt written when it bounced stays, so cancelling leaves the ledger flag off even
        // though the record is posted.
        QTest::newRow("cancel a bounced, linked")
            << j(R"({"id":1,"cari_id":4,"cari_hareket_id":9,"durum":"karsiliksiz"})") << "iptal"
            << "Çek/senet iptal edilsin mi?"
            << "İptal et"
            << "t"
            << QStringList{"Kayıt iptal edilir; kasa/banka bakiyesi değişmez.",
                           "Karşılıksız nedeniyle müşteriye yazılan borç korunur."};
        // The ledger flag here stands for the supplier who receives the cheque; the customer's
        // account is untouched.
        QTest::newRow("endorse") << j(R"({"id":1})") << "ciro"
                                 << "Ciro et (tedarikçiye ver)"
                                 << "Ciro et"
                                 << "ce"
                                 << QStringList{
                                        "Kasa/banka bakiyesi değişmez; müşterinin cari hesabı etkilenmez.",
                                        "Ciro edildiği tedarikçiyi seçerseniz o carinin borcu çek tutarı "
                                        "kadar kapanır."};
        // A numeric 0 reads as not posted, which selects the second line's wording. Money leaves
        // the account here, where collecting brings it in.
        QTest::newRow("given paid, linked")
            << j(R"({"id":1,"yon":"verilen","cari_id":4,"deftere_islendi":0,"tutar":1250.5})") << "odendi"
            << "Ödendi olarak işaretle"
            << "Ödendi olarak işaretle"
            << "h"
            << QStringList{"Seçilen kasa/banka hesabından " + tutar + " ÇIKIŞ yazılır.",
                           "Cari etkisi yok (verilişte cari deftere işlenmemişti)."};
        // Unlike cancelling a bounced cheque, this reverses the posting made on issue, so the
        // ledger flag is set.
        QTest::newRow("given cancelled, posted")
            << j(R"({"id":1,"yon":"verilen","cari_id":4,"cari_hareket_id":2})") << "iptal"
            << "Çek/senet iptal edilsin mi?"
            << "İptal et"
            << "te"
            << QStringList{"Kayıt iptal edilir; kasa/banka bakiyesi değişmez.",
                           "Verilişte tedarikçinin borcunu kapatan kayıt geri alınır (borç yeniden açılır)."};
        // The built-in rules do not offer this step to a given record, yet describing it still
        // works: the title is built from the status label, no flag is set and one general line
        // stands in. Whether a step is allowed is decided by csIzinliGecisler, not here.
        QTest::newRow("given to the bank: the general step")
            << j(R"({"id":1,"yon":"verilen"})") << "bankada"
            << "Bankada olarak işaretle"
            << "Kaydet"
            << ""
            << QStringList{"Durum değişir; cari ve kasa/banka etkileri sunucu kuralına göre uygulanır."};
    }
    void gecis() {
        QFETCH(Json, kayit);
        QFETCH(QString, hedef);
        QFETCH(QString, baslik);
        QFETCH(QString, dugme);
        QFETCH(QString, bayraklar);
        QFETCH(QStringList, etkiler);
        const CsGecis g = csGecis(CekSenet::json(kayit), hedef);
        QCOMPARE(g.durum, hedef);
        QCOMPARE(g.baslik, baslik);
        QCOMPARE(g.dugme, dugme);
        // Six flags are folded into one string so that a row needs a single column. Letters are
        // added in the order h, b, c, g, t, e, so a row must write "gt", not "tg".
        QString b;
        for (const auto &[harf, deger] : {std::pair{'h', g.hesapGerekli},
                                          {'b', g.bankaHesabi},
                                          {'c', g.ciroCari},
                                          {'g', g.geriAlma},
                                          {'t', g.tehlike},
                                          {'e', g.cariEtkisi}})
            if (deger)
                b += QLatin1Char(harf);
        QCOMPARE(b, bayraklar);
        QCOMPARE(g.etkiler, etkiler);
    }

    void durumlar() {
        QCOMPARE(csDurumEtiketi(QStringLiteral("ciro")), QStringLiteral("Ciro Edildi"));
        // An unknown status is shown under its own name and borrows the colours of a cancelled
        // one, so a new server status still displays.
        QCOMPARE(csDurumEtiketi(QStringLiteral("protesto")), QStringLiteral("protesto"));
        QCOMPARE(csDurumRenk(QStringLiteral("protesto")), csDurumRenk(QStringLiteral("iptal")));
        QCOMPARE(csDurumRenk(QStringLiteral("karsiliksiz")).second, QRgb(0xFFDC2626));
        // Open means still waiting for payment. A given record is open until it is paid.
        QVERIFY(csAcikDurum(QStringLiteral("verildi")));
        QVERIFY(!csAcikDurum(QStringLiteral("odendi")));
    }

    // (record) → days left, overdue, due soon, on today 2026-03-10.
    void vade_data() {
        QTest::addColumn<Json>("kayit");
        QTest::addColumn<int>("gun"); // -999: none
        QTest::addColumn<bool>("gecti");
        QTest::addColumn<bool>("yakin");
        // Seven days is the last count that is due soon; eight in the next row is already outside.
        QTest::newRow("7 days") << j(R"({"gun_kaldi":7})") << 7 << false << true;
        QTest::newRow("8 days") << j(R"({"gun_kaldi":8})") << 8 << false << false;
        // A record due today is soon but not yet overdue.
        QTest::newRow("today") << j(R"({"gun_kaldi":0})") << 0 << false << true;
        QTest::newRow("closed never soon") << j(R"({"gun_kaldi":2,"durum":"tahsil"})") << 2 << false << false;
        // From 10 March back to 7 March is -3. The missing status reads as portfoyde, which is
        // open, so the record is overdue.
        QTest::newRow("from the date, overdue")
            << j(R"({"vade_tarihi":"2026-03-07"})") << -3 << true << false;
        QTest::newRow("closed past is not overdue")
            << j(R"({"vade_tarihi":"2026-03-07","durum":"odendi"})") << -3 << false << false;
        // The server's flag wins over the sign of the count. Due soon has no lower limit of its
        // own, so -2 that is not overdue counts as soon.
        QTest::newRow("server says not overdue")
            << j(R"({"gun_kaldi":-2,"vadesi_gecti":false})") << -2 << false << true;
        QTest::newRow("unreadable date") << j(R"({"vade_tarihi":"yarın"})") << -999 << false << false;
        // The server's flag holds even without a day count, while due soon needs a count and stays
        // false.
        QTest::newRow("unreadable, server says overdue")
            << j(R"({"vade_tarihi":"x","vadesi_gecti":"1"})") << -999 << true << false;
        // A null count is treated as missing, so the date decides: 10 to 11 March is 1.
        QTest::newRow("null days read from the date")
            << j(R"({"gun_kaldi":null,"vade_tarihi":"2026-03-11"})") << 1 << false << true;
    }
    void vade() {
        QFETCH(Json, kayit);
        QFETCH(int, gun);
        QFETCH(bool, gecti);
        QFETCH(bool, yakin);
        const CekSenet k = CekSenet::json(kayit);
        // The marker -999 becomes an empty optional, because 0 and negative counts are real
        // results and cannot stand for none.
        QCOMPARE(k.gunKaldi, gun == -999 ? std::nullopt : std::optional<int>(gun));
        QCOMPARE(k.vadesiGecti, gecti);
        QCOMPARE(k.vadesiYakin(), yakin);
    }

    void kayit() {
        // "Senet" with a capital is not recognised and falls back to cek. The text id, the padded
        // name and the decimal comma are all accepted.
        const CekSenet a = CekSenet::json(j(R"({"id":"5","tur":"Senet","kesideci":" Ali ","tutar":"12,5"})"));
        QCOMPARE(a.tur, QStringLiteral("cek"));
        QCOMPARE(a.turEtiketi(), QStringLiteral("Çek"));
        QCOMPARE(a.kisi(), QStringLiteral("Ali"));
        QCOMPARE(a.tutar, 12.5);
        QCOMPARE(a.durumEtiket, QStringLiteral("Portföyde"));
        // No list must stay distinct from an empty list: the first leads on to the table or
        // built-in rules, the second offers nothing.
        QVERIFY(!a.izinliGecisler);
        // A missing model reads as 2, so such a record is not held back like one of model 1.
        QCOMPARE(a.muhasebeModeli, 2);
        QVERIFY(!a.deftereIslendi);
        QCOMPARE(CekSenet::json(j(R"({"tur":"senet"})")).kisi(), QStringLiteral("—"));
        QVERIFY(CekSenet::json(j(R"({"cari_hareket_id":3})")).deftereIslendi);

        // The entry with id 0 and the bare string are dropped, leaving two records, while the
        // total stays the server's 12. The 50 passed in supplies the page size that the reply
        // lacks.
        const CsListesi l = CsListesi::json(
            j(R"({"kayitlar":[{"id":1},{"id":0},"x",{"id":2}],"toplam":12,"sayfa":2,"izinler":{"edit":true}})"),
            50);
        QCOMPARE(l.kayitlar.size(), 2);
        QCOMPARE(l.sayfa.toplam, 12);
        QCOMPARE(l.sayfa.boyut, 50);
        QCOMPARE(l.izinler.value("edit", false), true);

        // The new status may come as "durum" or "yeni_durum". Its label is looked up from the
        // status unless the entry brings its own in "yeni_etiket".
        const CsDetay d = CsDetay::json(j(
            R"({"cek_senet":{"id":3,"gecmis":[{"durum":"bankada","eski_durum":"portfoyde","kullanici":"Ayşe",
                  "geri_alindi":1,"created_at":"2026-03-01 10:00"},{"yeni_durum":"tahsil","yeni_etiket":"Tahsil"}]}})"));
        QCOMPARE(d.kayit.id, 3);
        QCOMPARE(d.gecmis.size(), 2);
        QCOMPARE(d.gecmis[0].eskiEtiket, QStringLiteral("Portföyde"));
        QCOMPARE(d.gecmis[0].yeniEtiket, QStringLiteral("Bankada"));
        QCOMPARE(d.gecmis[0].kullanici, QStringLiteral("Ayşe"));
        QCOMPARE(d.gecmis[0].zaman, QStringLiteral("2026-03-01 10:00"));
        QVERIFY(d.gecmis[0].geriAlindi);
        // A first entry may have no earlier status; its label stays empty instead of taking the
        // default portfoyde.
        QCOMPARE(d.gecmis[1].eskiEtiket, QString());
        QCOMPARE(d.gecmis[1].yeniEtiket, QStringLiteral("Tahsil"));

        // A missing permission counts as granted and "0" as refused. The account listed, id 4,
        // becomes the default.
        const CsFormSecenekleri s = CsFormSecenekleri::json(j(
            R"({"hesaplar":[{"id":4,"ad":"Banka"}],"cari_yetkisi":"0","gecisler":{"alinan":{"portfoyde":[]}}})"));
        QVERIFY(s.hesapYetkisi);
        QVERIFY(!s.cariYetkisi);
        QCOMPARE(s.varsayilanHesap, 4);
        // A status with an empty list still makes a valid table, one that offers no steps from
        // portfoyde.
        QVERIFY(s.gecisler);
        // Without the permission the accounts are discarded even when sent, and the default
        // returns to 0, so no hidden account can be preselected.
        const CsFormSecenekleri yetkisiz =
            CsFormSecenekleri::json(j(R"({"hesap_yetkisi":false,"hesaplar":[{"id":4,"ad":"Banka"}]})"));
        QVERIFY(yetkisiz.hesaplar.isEmpty());
        QCOMPARE(yetkisiz.varsayilanHesap, 0);

        // The id is looked for inside "kayit", then at the top level, and last comes the value
        // passed in. In the third case the empty array holds no id, so 3 is kept.
        QCOMPARE(CsKayitSonucu::json(j(R"({"kayit":{"id":8},"_mesaj":" Tamam "})"), 0).id, 8);
        QCOMPARE(CsKayitSonucu::json(j(R"({"id":9})"), 0).id, 9);
        QCOMPARE(CsKayitSonucu::json(j(R"({"kayit":[]})"), 3).id, 3);
    }

    void ozet() {
        // Flat counts carry no direction, so the same 3 answers for received and given alike.
        // Counts sent as text are read as numbers.
        const CsOzet duz = CsOzet::json(j(R"({"durum_sayilari":{"portfoyde":3,"bankada":"2"}})"));
        QCOMPARE(duz.sayi("alinan", "portfoyde"), std::optional<qint64>(3));
        QCOMPARE(duz.sayi("verilen", "portfoyde"), std::optional<qint64>(3));
        QCOMPARE(duz.sayi("alinan", "bankada"), std::optional<qint64>(2));
        // With no count by status, the separate totals fill in: karsiliksiz_adet for received
        // bounced records, verilen_adet for given ones in verildi.
        const CsOzet yok = CsOzet::json(j(R"({"karsiliksiz_adet":4,"verilen_adet":"6","durumlar":{}})"));
        QCOMPARE(yok.sayi("alinan", "karsiliksiz"), std::optional<qint64>(4));
        QCOMPARE(yok.sayi("verilen", "verildi"), std::optional<qint64>(6));
        // An unknown count is empty, not 0, so a caller can tell "none" from "not told".
        QCOMPARE(yok.sayi("alinan", "tahsil"), std::nullopt);
        // Counts grouped by direction may be plain numbers or objects with "adet". The stray "x"
        // beside the directions does not turn the form into a flat one.
        const CsOzet ic = CsOzet::json(
            j(R"({"durum_adetleri":{"alinan":{"tahsil":5},"verilen":{"odendi":{"adet":1}},"x":2}})"));
        QCOMPARE(ic.sayi("alinan", "tahsil"), std::optional<qint64>(5));
        QCOMPARE(ic.sayi("verilen", "odendi"), std::optional<qint64>(1));
        QCOMPARE(ic.sayi("verilen", "tahsil"), std::nullopt);
    }

    void sorgu() {
        const CsSorgusu bos = CsSorgusu::rotadan({});
        QCOMPARE(bos.yon, QStringLiteral("alinan"));
        QCOMPARE(bos.limit, 50);
        // The direction always has a value, so it does not count as a filter. Empty filters are
        // left out of the request as well.
        QVERIFY(!bos.filtreVar());
        QCOMPARE(sorguMetni(bos.sorgu()), QStringLiteral("yon=alinan&sayfa=1&limit=50"));
        // The export request drops page and limit, so it is not confined to the page on screen.
        QCOMPARE(sorguMetni(bos.disaAktarSorgusu()), QStringLiteral("yon=alinan"));
        // An unknown type is dropped and the search text trimmed. The route's page 4 is ignored: a
        // query built from a route starts on page 1.
        const CsSorgusu rota = CsSorgusu::rotadan(
            {{"yon", "verilen"}, {"tur", "bono"}, {"durum", "odendi"}, {"q", " ali "}, {"sayfa", "4"}});
        QCOMPARE(rota.yon, QStringLiteral("verilen"));
        QCOMPARE(rota.tur, QString());
        QCOMPARE(rota.durum, QStringLiteral("odendi"));
        QCOMPARE(rota.q, QStringLiteral("ali"));
        QCOMPARE(rota.sayfa, 1);
        QCOMPARE(CsSorgusu::rotadan({{"yon", "Verilen"}, {"tur", "cek"}}).yon, QStringLiteral("alinan"));
        QCOMPARE(CsSorgusu::rotadan({{"tur", "cek"}}).tur, QStringLiteral("cek"));

        // Only the named fields change. Designated initialisers must follow the order in which the
        // fields are declared, or the call does not compile.
        CsSorgusu s = bos.kopya({.durum = QStringLiteral("bankada"), .sayfa = 3});
        QCOMPARE(s.sayfa, 3);
        QVERIFY(s.filtreVar());
        // A new direction drops the status; the same direction keeps it.
        QCOMPARE(s.kopya({.yon = QStringLiteral("verilen")}).durum, QString());
        QCOMPARE(s.kopya({.yon = QStringLiteral("alinan")}).durum, QStringLiteral("bankada"));
        // A status given along with the new direction is kept; only the one carried over is
        // dropped.
        QCOMPARE(s.kopya({.yon = QStringLiteral("verilen"), .durum = QStringLiteral("odendi")}).durum,
                 QStringLiteral("odendi"));
        // Changing the search returns to page 1, since page 3 of the old results means nothing in
        // the new ones. The status filter stays.
        const CsSorgusu q = s.kopya({.q = QStringLiteral(" x ")});
        QCOMPARE(q.durum, QStringLiteral("bankada"));
        QCOMPARE(q.sayfa, 1);
        QCOMPARE(q.q, QStringLiteral("x"));
        CsSorgusu t =
            q.kopya({.tur = QStringLiteral("senet"), .bas = QStringLiteral("2026-01-01"), .limit = 25});
        // The parameters come in a fixed order that differs from the order in which they were set:
        // the status precedes the type although it was set earlier on another copy, and q follows
        // the date.
        QCOMPARE(sorguMetni(t.sorgu()),
                 QStringLiteral("yon=alinan&durum=bankada&tur=senet&bas=2026-01-01&q=x&sayfa=1&limit=25"));
        QCOMPARE(sorguMetni(t.disaAktarSorgusu()),
                 QStringLiteral("yon=alinan&durum=bankada&tur=senet&bas=2026-01-01&q=x"));
        QVERIFY(t != q);
        // The same changes made on a second copy must hash alike, as a hash container needs for
        // equal queries.
        QCOMPARE(qHash(t),
                 qHash(q.kopya(
                     {.tur = QStringLiteral("senet"), .bas = QStringLiteral("2026-01-01"), .limit = 25})));
    }
};

} // namespace tst_cs_veri

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// below for the program to link.
QTEST_MAIN(tst_cs_veri::TstCsVeri)
#include "tst_cs_veri.moc"
