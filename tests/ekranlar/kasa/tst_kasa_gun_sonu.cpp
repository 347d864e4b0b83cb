// The day end: its records read leniently, the close body, the checks before a close, and the
// close itself against the stand-in (pending record, Z print, refusals).
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_denetleyici.h"
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_istemci.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "tests/ekranlar/kasa/gun_sonu_ortami.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_gun_sonu {

// The first tests feed JSON straight to the readers and to the body builder. The later ones set up
// a GunSonuOrtami each, usually make one sale in it, and drive the controller or the client; it
// records toasts, confirmations and prints in lists the tests inspect. The figure 327.7 that
// recurs below is the cash from that one sale.
class TstKasaGunSonu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ozet_data() {
        QTest::addColumn<Json>("veri");
        QTest::addColumn<double>("beklenen");
        QTest::addColumn<std::optional<bool>>("kapatabilir");
        QTest::addColumn<bool>("hareket");
        QTest::addColumn<bool>("acilisAlani");
        // Without an expected figure the cash sales stand in for it. Activity is derived from the
        // sale count of 2. A missing "kapatabilir" stays unset, which is different from false.
        QTest::newRow("beklenen yok: nakit satış") << Json{{"cash", "1.234,56"}, {"sale_count", 2}} << 1234.56
                                                   << std::optional<bool>() << true << false;
        // The server's expected 60 wins over the cash sales of 10. With no counts there is no
        // activity, and a first Z opens the field for the opening cash.
        QTest::newRow("sunucunun beklenen nakdi")
            << Json{{"nakit", 10}, {"beklenen_nakit", 60}, {"kapatabilir", false}, {"ilk_z", true}} << 60.0
            << std::optional<bool>(false) << false << true;
        // A blank expected figure counts as missing, so the cash of 5 is used. An explicit
        // "hareket_var" of false beats the three refunds. The opening field stays closed despite
        // the first Z, because the scope is the user's own.
        QTest::newRow("kendi kapsamı, ilk Z")
            << Json{{"expected_cash", "  "}, {"nakit", 5},           {"ilk_z", "1"},     {"kapsam", "kendi"},
                    {"kapatabilir", 1},      {"hareket_var", false}, {"refund_count", 3}}
            << 5.0 << std::optional<bool>(true) << false << false;
    }
    void ozet() {
        QFETCH(Json, veri);
        QFETCH(double, beklenen);
        QFETCH(std::optional<bool>, kapatabilir);
        QFETCH(bool, hareket);
        QFETCH(bool, acilisAlani);
        const KasaGunSonu g = KasaGunSonu::json(veri);
        QCOMPARE(g.beklenenNakit, beklenen);
        QCOMPARE(g.kapatabilir, kapatabilir);
        QCOMPARE(g.hareketVar, hareket);
        QCOMPARE(KasaGunSonuDenetleyici::acilisAlani(g), acilisAlani);
        // None of the rows names a period, so this checks the default kind.
        QCOMPARE(g.donemTipi, QStringLiteral("acik"));
    }

    // The nested objects, the users under either key with non-objects skipped.
    void ozetIcIce() {
        // Ids and amounts arrive partly as text, "2" and "10,5", and "total" serves as the net
        // figure. A "son_kapanis" that is text instead of an object leaves the last Z number
        // empty.
        const KasaGunSonu g = KasaGunSonu::json(
            Json{{"donem", {{"tip", "gun"}, {"baslangic", "2026-12-16 00:00:00"}}},
                 {"kasa", {{"id", "2"}, {"ad", " Kasa 2 "}}},
                 {"son_kapanis", "yok"},
                 {"users",
                  {{{"name", "Ayşe"}, {"satis", 100}, {"iade", "10,5"}, {"total", 89.5}}, 7, {{"net", 1}}}}});
        QCOMPARE(g.donemTipi, QStringLiteral("gun"));
        QCOMPARE(g.kasaId, 2);
        QCOMPARE(g.kasaAdi, QStringLiteral("Kasa 2"));
        QVERIFY(g.sonZNo.isEmpty());
        QCOMPARE(g.kullanicilar.size(), 2);
        QCOMPARE(g.kullanicilar[0],
                 (KasaGunSonuKullanicisi{.ad = "Ayşe", .satis = 100, .iade = 10.5, .net = 89.5}));
        // The entry without a name is kept with an empty one; only the 7, which is not an object,
        // is skipped, so this user sits at index 1.
        QCOMPARE(g.kullanicilar[1].ad, QString());
    }

    void kapanisSonucu_data() {
        QTest::addColumn<Json>("veri");
        QTest::addColumn<QString>("zNo");
        QTest::addColumn<double>("alinan");
        QTest::addColumn<bool>("zVar");
        QTest::addColumn<QString>("uyari");
        // The cash taken out is not sent here, so it is worked out from the count less what stays
        // in the drawer: 500 - 50 = 450.
        QTest::newRow("kapanis ve z")
            << Json{{"kapanis", {{"z_no", "Z-7"}, {"sayilan_nakit", 500}, {"float", 50}}},
                    {"z", {{"fis_no", "Z-7"}}},
                    {"finans", {{"uyari", "Kasa hesabı yok"}}}}
            << "Z-7" << 450.0 << true << "Kasa hesabı yok";
        // A cash-taken figure that was sent is used directly; no count is needed.
        QTest::newRow("closing, z_raporu")
            << Json{{"closing", {{"z_no", "Z-8"}, {"kasadan_alinan", 12}}}, {"z_raporu", {{"a", 1}}}} << "Z-8"
            << 12.0 << true << QString();
        // With no wrapping object the data itself is read as the closing. "100,005" is rounded to
        // 100.01, half a kuruş going up, and a "z" that is text is treated as no report.
        QTest::newRow("verinin kendisi, z nesne değil")
            << Json{{"z_no", "Z-9"}, {"counted_cash", "100,005"}, {"z", "yok"}} << "Z-9" << 100.01 << false
            << QString();
        QTest::newRow("boş") << Json::object() << QString() << 0.0 << false << QString();
    }
    void kapanisSonucu() {
        QFETCH(Json, veri);
        QFETCH(QString, zNo);
        QFETCH(double, alinan);
        QFETCH(bool, zVar);
        QFETCH(QString, uyari);
        const KasaKapanisSonucu s = KasaKapanisSonucu::json(veri, QStringLiteral(" Tamam "));
        QCOMPARE(s.kapanis.zNo, zNo);
        QCOMPARE(s.kapanis.kasadanAlinan, alinan);
        QCOMPARE(!s.z.empty(), zVar);
        QCOMPARE(s.finansUyarisi, uyari);
        QCOMPARE(s.mesaj, QStringLiteral("Tamam"));
        // Read on its own, an empty closing gives no value at all. KasaKapanisSonucu, given the
        // same empty object in the last row, still returns a result with default figures.
        QVERIFY(!KasaKapanis::json(Json::object()));
        QVERIFY(!KasaKapanis::json(Json::array()));
    }

    void govde_data() {
        QTest::addColumn<std::optional<double>>("acilis");
        QTest::addColumn<qint64>("kasa");
        QTest::addColumn<QString>("not_");
        QTest::addColumn<double>("birakilan");
        QTest::addColumn<double>("sayilan");
        QTest::addColumn<QString>("beklenen"); // without "islem_id"
        // Amounts are rounded to two decimals before they go into the body: 50.004 becomes 50.0,
        // 20.005 becomes 20.01 and 12.345 becomes 12.35. The note is trimmed.
        QTest::newRow("tam")
            << std::optional<double>(50.004) << qint64(2) << " sayım " << 20.005 << 12.345
            << R"({"kasa_id":2,"sayilan_nakit":12.35,"kasada_birakilan":20.01,"acilis_nakdi":50.0,"not":"sayım"})";
        // Values that say nothing are left out: opening cash of 0, till 0, a blank note, and 0.004
        // left in the drawer, which rounds to 0. The count is sent even when it is 0, since an
        // empty drawer is a valid count.
        QTest::newRow("yalın") << std::optional<double>(0.0) << qint64(0) << "  " << 0.004 << 0.0
                               << R"({"sayilan_nakit":0.0})";
        QTest::newRow("açılış yok") << std::optional<double>() << qint64(1) << "" << 0.0 << 1.0
                                    << R"({"kasa_id":1,"sayilan_nakit":1.0})";
    }
    void govde() {
        QFETCH(std::optional<double>, acilis);
        QFETCH(qint64, kasa);
        QFETCH(QString, not_);
        QFETCH(double, birakilan);
        QFETCH(double, sayilan);
        QFETCH(QString, beklenen);
        // The id is generated for each run, so it cannot be part of the expected text. It is
        // checked on its own, as the first key, and then removed.
        const QString id = ksIslemIdUret();
        Json g = ksKapanisGovdesi(acilis, id, kasa, not_, birakilan, sayilan);
        QCOMPARE(g.begin().key(), std::string("islem_id"));
        QCOMPARE(ksS(g["islem_id"]), id);
        g.erase("islem_id");
        // Comparing the dumped text also fixes the order of the keys and that whole amounts are
        // written as 50.0, which a comparison of values could miss.
        QCOMPARE(QString::fromStdString(g.dump()), beklenen);
    }

    // Every refusal is a toast and sends nothing; what passes is asked for, with its figures.
    void kapatDenetimleri_data() {
        QTest::addColumn<QString>("sayilan");
        QTest::addColumn<QString>("birakilan");
        QTest::addColumn<QString>("acilis");
        QTest::addColumn<QString>("bildirim"); // empty: the confirmation is asked
        QTest::newRow("boş sayım") << ""
                                   << ""
                                   << ""
                                   << "Sayılan nakit tutarını girin";
        QTest::newRow("okunmaz sayım")
            << "12a"
            << ""
            << ""
            << "“12a” okunamadı: yalnız rakam, binlik için nokta, ondalık için virgül "
               "yazın (ör. 1.250,50).";
        QTest::newRow("eksi sayım") << "-5"
                                    << ""
                                    << ""
                                    << "“-5” kabul edilmez: bu alana eksi değer yazılamaz.";
        QTest::newRow("boş sayım") << ""
                                   << ""
                                   << ""
                                   << "Sayılan nakit tutarını girin";
        QTest::newRow("okunmaz bırakılan")
            << "100"
            << ",,"
            << ""
            << "Kasada bırakılan tutarı geçersiz: “,,” okunamadı: rakam yok (ör. 1.250,50).";
        // What stays in the drawer cannot exceed the count. Both typed forms, with and without
        // thousands grouping, are read, and the message shows them formatted alike.
        QTest::newRow("bırakılan sayımdan büyük")
            << "1.250,50"
            << "1300"
            << ""
            << "Kasada bırakılan (1.300,00 ₺) sayılan nakitten (1.250,50 ₺) büyük olamaz";
        // A third decimal of a typed amount is refused with what was typed.
        QTest::newRow("üçüncü ondalık reddedilir")
            << "100"
            << "100,004"
            << ""
            << "Kasada bırakılan tutarı geçersiz: “100,004” kabul edilmez: virgülden sonra en çok 2 rakam "
               "yazılabilir.";
        // The limit is exact to the kuruş: 100.01 against a count of 100.00 is refused.
        QTest::newRow("bir kuruş fazlası geçmez")
            << "100"
            << "100,01"
            << ""
            << "Kasada bırakılan (100,01 ₺) sayılan nakitten (100,00 ₺) büyük olamaz";
        QTest::newRow("okunmaz açılış")
            << "100"
            << ""
            << "x"
            << "Açılış nakdi geçersiz: “x” okunamadı: yalnız rakam, binlik için nokta, "
               "ondalık için virgül yazın (ör. 1.250,50).";
        // The one row that reaches the confirmation. Opening cash raises the expected figure to
        // 327.70 + 50 = 377.70, so a count of 400 differs by +22.30; the 20 left in the drawer
        // does not enter the difference.
        QTest::newRow("açılış eklenir") << "400"
                                        << "20"
                                        << "50"
                                        << "";
    }
    void kapatDenetimleri() {
        QFETCH(QString, sayilan);
        QFETCH(QString, birakilan);
        QFETCH(QString, acilis);
        QFETCH(QString, bildirim);
        GunSonuOrtami o;
        QVERIFY(o.kur());
        QVERIFY(o.satisYap());
        // The confirmation is answered with no, so the row that passes the checks also ends
        // without a close and leaves the flow at "bos" like the refused ones.
        o.onayCevabi = false;
        auto d = o.denetleyici();
        QVERIFY(GunSonuOrtami::hazir(*d));
        // The opening cash applies to a first Z, so the rows that fill that field depend on this.
        QVERIFY(d->ozet()->ilkZ);
        d->sayilanAyarla(sayilan);
        d->birakilanAyarla(birakilan);
        d->acilisAyarla(acilis);
        QVERIFY(bekle(d->kapatGonder()));
        QCOMPARE(d->akis()->asama(), KsAkisAsamasi::bos);
        if (!bildirim.isEmpty()) {
            // The whole list is compared, so a second toast for the same input would fail as well.
            QCOMPARE(o.bildirimler, QStringList{bildirim});
            QVERIFY(o.sorulanlar.isEmpty());
            return;
        }
        QVERIFY(o.bildirimler.isEmpty());
        QCOMPARE(o.sorulanlar.size(), 1);
        const KasaKapanisOnayi &s = o.sorulanlar.first();
        QCOMPARE(s.baslik, QStringLiteral("Gün sonu (Z) kapatılsın mı?"));
        // An empty opening field has no value and adds 0 to the cash of the sale.
        const double beklenen = ksYuvarla(327.7 + ksSayiOku(acilis).value_or(0));
        QCOMPARE(s.maddeler.first(), QStringLiteral("Beklenen nakit (çekmece): ") + ksPara(beklenen));
        // The opening cash is listed in the confirmation when it was typed, and must be absent
        // otherwise.
        QCOMPARE(s.maddeler.contains(QStringLiteral("Açılış nakdi (ilk Z): 50,00 ₺")), !acilis.isEmpty());
        QCOMPARE(s.maddeler.last(), QStringLiteral("Kasa: Merkez Kasa"));
        const double fark = ksYuvarla(*ksSayiOku(sayilan) - beklenen);
        QCOMPARE(s.farkMetni, KasaGunSonuDenetleyici::isaretliFark(fark));
        QCOMPARE(s.farkRengi, KasaGunSonuDenetleyici::farkRengi(fark));
        // Declined: nothing sent, nothing pending.
        QVERIFY(
            !bekle(kasaYerelProvider(o.k()).bekleyenOku(KasaBekleyenTur::kapanis, o.firma(), o.kullanici())));
    }

    // The preview's difference: 0.004 is no difference, 0.005 is one and carries its sign.
    void farkOnizlemesi_data() {
        QTest::addColumn<QString>("sayilan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QRgb>("renk");
        // The count equals the expected 327.70, so the difference is 0.00, shown without a sign
        // and in green. Nothing is left in the drawer in these rows, so the cash taken equals the
        // count.
        QTest::newRow("tam") << "327,70"
                             << "Fark: 0,00 ₺  ·  Kasadan alınan: 327,70 ₺" << KasaGunSonuDenetleyici::kYesil;
        // One kuruş too much is already red, like the shortage in the next row: the colour tells
        // whether there is a difference, not its direction.
        QTest::newRow("bir kuruş") << "327,71"
                                   << "Fark: +0,01 ₺  ·  Kasadan alınan: 327,71 ₺"
                                   << KasaGunSonuDenetleyici::kKirmizi;
        QTest::newRow("eksik") << "300"
                               << "Fark: -27,70 ₺  ·  Kasadan alınan: 300,00 ₺"
                               << KasaGunSonuDenetleyici::kKirmizi;
    }
    void farkOnizlemesi() {
        QFETCH(QString, sayilan);
        QFETCH(QString, metin);
        QFETCH(QRgb, renk);
        GunSonuOrtami o;
        QVERIFY(o.kur());
        QVERIFY(o.satisYap());
        auto d = o.denetleyici();
        QVERIFY(GunSonuOrtami::hazir(*d));
        // Until a count is typed there is no preview at all, rather than one that shows the whole
        // expected sum as missing.
        QVERIFY(!d->onizleme());
        d->sayilanAyarla(sayilan);
        QCOMPARE(d->onizleme().value_or(QString()), metin);
        // Subtracting doubles can leave a tiny remainder, so the difference is rounded before its
        // colour is chosen; otherwise an exact count could come out red.
        QCOMPARE(KasaGunSonuDenetleyici::farkRengi(ksYuvarla(*ksSayiOku(sayilan) - 327.7)), renk);
    }

    // A close goes out with the typed count, is kept on disk while it is sent, prints the
    // server's Z once, empties the fields and leaves nothing more to close.
    void kapanis() {
        GunSonuOrtami o;
        QVERIFY(o.kur());
        QVERIFY(o.satisYap());
        auto d = o.denetleyici();
        QVERIFY(GunSonuOrtami::hazir(*d));
        QVERIFY(d->kapatilabilir(kasaYetkiProvider(o.k()).deger()));
        std::optional<KasaBekleyenIslem> diskte;
        // The pending record is gone once the close succeeds, so it has to be read during sending.
        // The slot is connected before kapatGonder, waits until the flow reports the record as
        // saved, and keeps the first copy because the signal can fire more than once.
        connect(d->akis(), &KsIslemAkisiTemel::degisti, this, [&] {
            if (d->akis()->asama() == KsAkisAsamasi::gonderiliyor && d->akis()->kayitli() && !diskte)
                diskte = bekle(
                    kasaYerelProvider(o.k()).bekleyenOku(KasaBekleyenTur::kapanis, o.firma(), o.kullanici()));
        });
        d->sayilanAyarla(QStringLiteral("12,35"));
        d->notAyarla(QStringLiteral(" akşam "));
        QVERIFY(bekle(d->kapatGonder()));
        // The wait ends as soon as the flow reports success; five seconds is just the limit.
        QVERIFY(QTest::qWaitFor([&] { return d->akis()->asama() == KsAkisAsamasi::basarili; }, 5000));
        QVERIFY(diskte);
        QCOMPARE(diskte->aciklama, QStringLiteral("Gün sonu (Z) kapanışı"));
        QCOMPARE(diskte->tahminiToplam, 12.35);
        Json govde = diskte->govde;
        // The record on disk carries the same operation id as the flow, so a stored close can be
        // matched to the one that was sent.
        QCOMPARE(ksS(govde["islem_id"]), *d->akis()->islemId());
        govde.erase("islem_id");
        // The fields for cash left and opening cash were not filled in, so their keys are missing
        // from the body. The note arrives trimmed.
        QCOMPARE(govde, Json::parse(R"({"kasa_id":1,"sayilan_nakit":12.35,"not":"akşam"})"));
        const KasaKapanisSonucu &s = *d->akis()->sonuc();
        QVERIFY(s.kapanis.zNo.startsWith(QStringLiteral("Z-")));
        QCOMPARE(s.kapanis.sayilanNakit, 12.35);
        // The server's own difference is checked: 12.35 - 327.70 = -315.35. A close with a large
        // shortage goes through all the same.
        QCOMPARE(s.kapanis.fark, ksYuvarla(12.35 - 327.7));
        QVERIFY(!s.finansUyarisi.isEmpty());
        // Printing finishes separately from the close, so its message is waited for before the
        // prints are counted; counting earlier could find none.
        QVERIFY(QTest::qWaitFor([&] { return d->baskiDurumu() == u"Z raporu yazıcıya gönderildi."; }, 5000));
        QCOMPARE(o.basilanlar.size(), 1);
        QCOMPARE(o.basilanlar[0].tur, QStringLiteral("z"));
        QCOMPARE(o.basilanlar[0].fisNo, s.kapanis.zNo);
        QVERIFY(d->sayilan().isEmpty());
        // The figures are loaded again after the close. They must be ready before the next checks,
        // which expect no activity and the new Z number as the last one.
        QVERIFY(GunSonuOrtami::hazir(*d));
        QVERIFY(!d->ozet()->hareketVar);
        QCOMPARE(d->ozet()->sonZNo, s.kapanis.zNo);
        QVERIFY(
            !bekle(kasaYerelProvider(o.k()).bekleyenOku(KasaBekleyenTur::kapanis, o.firma(), o.kullanici())));
        // The reprint prints the same report again.
        QVERIFY(bekle(d->zYazdir(s)));
        QCOMPARE(o.basilanlar.size(), 2);
        // The whole printed record is compared, so the reprint may not differ from the first print
        // in any field that equality covers.
        QCOMPARE(o.basilanlar[1], o.basilanlar[0]);
    }

    // With nothing sold since the last close the server refuses for certain: the message stays,
    // no record is left, the figures reload.
    void kapatilacakDonemYok() {
        GunSonuOrtami o;
        QVERIFY(o.kur());
        auto d = o.denetleyici();
        QVERIFY(GunSonuOrtami::hazir(*d));
        QVERIFY(!d->ozet()->hareketVar);
        // The controller already reports that nothing can be closed, yet kapatGonder below still
        // sends the request; the refusal checked here is the server's.
        QVERIFY(!d->kapatilabilir(kasaYetkiProvider(o.k()).deger()));
        d->sayilanAyarla(QStringLiteral("10"));
        QVERIFY(bekle(d->kapatGonder()));
        QCOMPARE(d->akis()->asama(), KsAkisAsamasi::hata);
        QCOMPARE(d->akis()->hata()->sunucuKodu(), QStringLiteral("KAPANIS_BOS"));
        QCOMPARE(d->akis()->hata()->mesaj(),
                 QStringLiteral("Son kapanıştan bu yana satış/iade yok; kapatılacak dönem yok."));
        // The typed count survives a refusal, while a successful close empties it, so the user
        // need not type it again.
        QCOMPARE(d->sayilan(), QStringLiteral("10"));
        QVERIFY(o.basilanlar.isEmpty());
        QVERIFY(
            !bekle(kasaYerelProvider(o.k()).bekleyenOku(KasaBekleyenTur::kapanis, o.firma(), o.kullanici())));
    }

    // A close with an empty "z" prints the till's own report from the figures sent with it.
    void zBosIseKendiRaporu() {
        GunSonuOrtami o;
        QVERIFY(o.kur());
        QVERIFY(o.satisYap());
        auto d = o.denetleyici();
        QVERIFY(GunSonuOrtami::hazir(*d));
        // The result is built by hand with its "z" left empty, and zYazdir is called directly, so
        // no close is sent in this test.
        KasaKapanisSonucu s;
        s.kapanis.zNo = QStringLiteral("Z-42");
        s.kapanis.sayilanNakit = 300;
        QVERIFY(bekle(d->zYazdir(s)));
        QCOMPARE(o.basilanlar.size(), 1);
        // The expected report is built from the same summary, closing, user name and till name
        // that the controller should use. The summary lines and the Z number are then compared,
        // not the whole record.
        const KasaFis beklenen = KasaFis::zRaporu(*d->ozet(), s.kapanis, kasaOturumProvider(o.k()).deger().ad,
                                                  QStringLiteral("Merkez Kasa"));
        QCOMPARE(o.basilanlar[0].ozet, beklenen.ozet);
        QCOMPARE(o.basilanlar[0].fisNo, QStringLiteral("Z-42"));
        QCOMPARE(d->baskiDurumu(), QStringLiteral("Z raporu yazıcıya gönderildi."));
    }

    // The figures as the server counts them, for the whole till and for a cashier's own share.
    void sunucuRakamlari() {
        GunSonuOrtami o;
        QVERIFY(o.kur());
        QVERIFY(o.satisYap());
        // The client is called directly here, without the controller, so these are the server's
        // figures as KasaGunSonu reads them.
        const KasaGunSonu g = bekle(KasaGunSonuIstemci(o.istemci().aktarim()).gunSonu(1));
        QCOMPARE(g.satisAdedi, 1);
        QCOMPARE(g.nakit, 327.7);
        QCOMPARE(g.kasaAdi, QStringLiteral("Merkez Kasa"));
        QVERIFY(g.ilkZ);
        QCOMPARE(g.kapatabilir, std::optional<bool>(true));
        QCOMPARE(g.kullanicilar.size(), 1);

        // Passing a date asks for that day instead of the open period. The sale was made today, so
        // yesterday shows none, and a past day cannot be closed.
        const KasaGunSonu dun = bekle(
            KasaGunSonuIstemci(o.istemci().aktarim()).gunSonu(1, crGun(QDate::currentDate().addDays(-1))));
        QCOMPARE(dun.donemTipi, QStringLiteral("gun"));
        QCOMPARE(dun.satisAdedi, 0);
        QCOMPARE(dun.kapatabilir, std::optional<bool>(false));

        // A cashier who may only sell sees only their own sales: the owner's receipt is left out.
        GunSonuOrtami kasiyer;
        QVERIFY(kasiyer.kur(2));
        // The assignment replaces the whole document, so it comes before satisYap. The receipt
        // belongs to user 1: if it were counted for the cashier, the figures below would be 2
        // sales and 427.70 in cash.
        kasiyer.sunucu.veri().belge(QStringLiteral("kasa/fisler")) =
            Json::array({{{"id", 1},
                          {"tip", "satis"},
                          {"kullanici", 1},
                          {"kasa_id", 1},
                          {"total", 100},
                          {"payments", {{{"type", "nakit"}, {"amount", 100}}}}}});
        QVERIFY(kasiyer.satisYap());
        const KasaGunSonu kendi = bekle(KasaGunSonuIstemci(kasiyer.istemci().aktarim()).gunSonu(1));
        QCOMPARE(kendi.kapsam, QStringLiteral("kendi"));
        QCOMPARE(kendi.satisAdedi, 1);
        QCOMPARE(kendi.nakit, 327.7);
        QVERIFY(kendi.kullanicilar.isEmpty());
        // The opening field stays closed and the close is refused for this scope, and the list of
        // users is empty, so no one else's figures show up.
        QVERIFY(!KasaGunSonuDenetleyici::acilisAlani(kendi));
        QCOMPARE(kendi.kapatabilir, std::optional<bool>(false));
    }
};

} // namespace tst_kasa_gun_sonu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_gun_sonu::TstKasaGunSonu)
#include "tst_kasa_gun_sonu.moc"
