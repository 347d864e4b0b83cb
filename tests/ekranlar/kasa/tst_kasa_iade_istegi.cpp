// The return's records and rules without a window: the body, the PIN copy, the result, the lines
// built from a receipt and the refund choices.
#include "app/ekranlar/kasa/iade/kasa_iade_istegi.h"
#include "app/ekranlar/kasa/iade/kasa_iade_kurallari.h"
#include "app/ekranlar/kasa/iade/kasa_iade_satirlari.h"

#include <QtTest>

using namespace tarvix;

// Checks the return's request body, approval rule, result reader, receipt lines and refund choices
// by calling them directly, with no server, till process or window. Most checks are table driven:
// a _data slot fills rows with hand-built input and the expected outcome, and the slot of the same
// name runs once per row. The tables build on values made by two small helpers and share one fixed
// operation id. Rows carry the types registered here, because Qt Test stores columns by meta type,
// and the registration has to stand outside the namespaces. No state passes from one slot to
// another, so a row can be added or removed alone.
Q_DECLARE_METATYPE(tarvix::KasaIadeIstegi)
Q_DECLARE_METATYPE(QList<tarvix::KasaIadeFisSatiri>)
Q_DECLARE_METATYPE(QList<tarvix::KasaIadeSatiri>)
Q_DECLARE_METATYPE(QList<tarvix::KasaOdeme>)

namespace tst_kasa_iade_istegi {

namespace {

// Fixed rather than generated, so that the body can be compared as text. The expected strings hold
// %1 where govde() puts this id.
const QString kId = QStringLiteral("3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b");

// A product line as the form holds it. The quantity is stored as given, without passing through
// miktarla(), so no limit is applied here. The large default for enFazla keeps the limit out of
// tests that are not about it.
KasaIadeSatiri urunSatiri(qint64 id, const QString &birim, double fiyat, double miktar,
                          double enFazla = 9999) {
    return KasaIadeSatiri{.urunId = id,
                          .ad = QStringLiteral("Ürün %1").arg(id),
                          .birim = birim,
                          .birimFiyat = fiyat,
                          .enFazla = enFazla,
                          .miktar = miktar};
}

// A product line as the receipt gives it. miktar is counted in birim, but iadeEdilebilir in taban:
// 1.5 kg sold goes with 1500 gr refundable. tutar is the amount of the whole line, not a unit
// price; fiyat matters only where no unit price can be worked out from tutar and miktar.
KasaIadeFisSatiri fisUrunu(qint64 urunId, const QString &birim, const QString &taban, double miktar,
                           double iadeEdilebilir, double tutar, double fiyat = 0) {
    return KasaIadeFisSatiri{.urunId = urunId,
                             .ad = QStringLiteral("Ürün %1").arg(urunId),
                             .birim = birim,
                             .tabanBirim = taban,
                             .miktar = miktar,
                             .iadeEdilebilir = iadeEdilebilir,
                             .birimFiyat = fiyat,
                             .tutar = tutar};
}

} // namespace

// A column is fetched by name and type, so a QFETCH has to match its addColumn exactly. A failed
// QCOMPARE or QVERIFY returns from the slot at once, which later lines in a slot may rely on.
class TstKasaIadeIstegi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The body of each kind of return, key for key and in order, and the copy that goes on the
    // wire: the PIN only where it is needed, never in the body itself.
    void govde_data() {
        QTest::addColumn<KasaIadeIstegi>("istek");
        QTest::addColumn<bool>("iadeYetkisi");
        QTest::addColumn<bool>("nakitYerine");
        // Compact JSON text rather than a parsed object, because a comparison of texts also
        // catches a changed key order or number format, such as 1 in place of 1.0.
        QTest::addColumn<QString>("beklenen");
        QTest::addColumn<bool>("pinli");

        // The quantity is cut to three decimals for the wire: 1.23456 becomes 1.235. The unit
        // price of 80 is not sent.
        const QList<Json> kalemler{urunSatiri(5, QStringLiteral("kg"), 80, 1.23456).istek()};
        // With neither fisNo nor satisId the return counts as one without a receipt. The body then
        // names cash although no odemeTipi is set, and a PIN is needed even from a user who holds
        // the refund right.
        QTest::newRow("fişsiz: nakit ve PIN")
            << KasaIadeIstegi{.islemId = kId, .kalemler = kalemler, .kasaId = 2} << true << false
            << QStringLiteral(R"({"islem_id":"%1","items":[{"product_id":5,"quantity":1.235,"unit":"kg"}],)"
                              R"("payment_method":"nakit","kasa_id":2})")
            << true;
        // A receipt number of blanks counts as none, so the key is left out and the chosen card
        // gives way to cash. An unset kasaId leaves no kasa_id key either.
        QTest::newRow("fişsiz, seçilen tip yok sayılır")
            << KasaIadeIstegi{.islemId = kId,
                              .fisNo = QStringLiteral("   "),
                              .kalemler = kalemler,
                              .odemeTipi = KsOdemeTipi::kart}
            << true << false
            << QStringLiteral(R"({"islem_id":"%1","items":[{"product_id":5,"quantity":1.235,"unit":"kg"}],)"
                              R"("payment_method":"nakit"})")
            << true;
        // Texts are trimmed: " S-000007 " is sent as "S-000007", and an approver of blanks is
        // dropped. With a receipt and no chosen type the body has no payment_method. The item is
        // given by line_id here instead of product_id, and its quantity stays 1.0 in the text.
        QTest::newRow("yetkili, fişle, tip seçilmemiş")
            << KasaIadeIstegi{.islemId = kId,
                              .fisNo = QStringLiteral(" S-000007 "),
                              .satisId = 7,
                              .kalemler = {Json{{"line_id", 3}, {"quantity", 1.0}}},
                              .onayKullanici = QStringLiteral("  "),
                              .kasaId = 1}
            << true << false
            << QStringLiteral(R"({"islem_id":"%1","fis_no":"S-000007","satis_id":7,)"
                              R"("items":[{"line_id":3,"quantity":1.0}],"kasa_id":1})")
            << false;
        // The refund right covers a return by receipt, but not cash in place of another payment:
        // nakitYerine together with cash calls for the PIN. The approver's name is trimmed like
        // the receipt number.
        QTest::newRow("yetkili, kartla ödeneni nakit")
            << KasaIadeIstegi{.islemId = kId,
                              .satisId = 7,
                              .kalemler = kalemler,
                              .odemeTipi = KsOdemeTipi::nakit,
                              .onayKullanici = QStringLiteral(" mudur@firma "),
                              .not_ = QStringLiteral("Bozuk")}
            << true << true
            << QStringLiteral(
                   R"({"islem_id":"%1","satis_id":7,"items":[{"product_id":5,"quantity":1.235,"unit":"kg"}],)"
                   R"("payment_method":"nakit","onay_kullanici":"mudur@firma","note":"Bozuk"})")
            << true;
        // satisId alone is enough to count as a receipt, so the chosen card stays in the body,
        // unlike in the receipt-less row above. nakitYerine is still true, but since the money
        // does not go back as cash no PIN is needed.
        QTest::newRow("yetkili, kart seçili, nakit yerine değil")
            << KasaIadeIstegi{.islemId = kId,
                              .satisId = 7,
                              .kalemler = kalemler,
                              .odemeTipi = KsOdemeTipi::kart}
            << true << true
            << QStringLiteral(
                   R"({"islem_id":"%1","satis_id":7,"items":[{"product_id":5,"quantity":1.235,"unit":"kg"}],)"
                   R"("payment_method":"kart"})")
            << false;
        // Here fisNo is the only link to the receipt. Without the refund right a PIN is needed
        // even though no cash is asked for. Naming the approver in the body does not replace the
        // PIN.
        QTest::newRow("yetkisiz, fişle")
            << KasaIadeIstegi{.islemId = kId,
                              .fisNo = QStringLiteral("S-1"),
                              .kalemler = kalemler,
                              .onayKullanici = QStringLiteral("demo@tarvix.local")}
            << false << false
            << QStringLiteral(
                   R"({"islem_id":"%1","fis_no":"S-1","items":[{"product_id":5,"quantity":1.235,"unit":"kg"}],)"
                   R"("onay_kullanici":"demo@tarvix.local"})")
            << true;
    }
    void govde() {
        QFETCH(KasaIadeIstegi, istek);
        QFETCH(bool, iadeYetkisi);
        QFETCH(bool, nakitYerine);
        QFETCH(QString, beklenen);
        QFETCH(bool, pinli);
        const Json g = istek.toJson();
        QCOMPARE(QString::fromStdString(g.dump()), beklenen.arg(kId));
        QCOMPARE(ksIadePinGerekli(g, iadeYetkisi, nakitYerine), pinli);
        // The need for a PIN is read from the finished body plus the two flags, so a body that was
        // stored earlier can be judged the same way. The PIN is trimmed before it goes into the
        // copy: " 246810 " becomes "246810".
        const Json gonderilen =
            ksIadePinli(g, ksIadePinGerekli(g, iadeYetkisi, nakitYerine), QStringLiteral(" 246810 "));
        QCOMPARE(gonderilen.contains("onay_pin"), pinli);
        // The guard is needed: gonderilen is const, and reading a key that is missing from a const
        // JSON object with [] is undefined.
        if (pinli)
            QCOMPARE(gonderilen["onay_pin"], Json("246810"));
        QVERIFY(!g.contains("onay_pin"));
        // An empty field sends no PIN even where one is needed: the server then asks for it.
        QVERIFY(!ksIadePinli(g, true, QStringLiteral("  ")).contains("onay_pin"));
    }

    // What the form asks for: always without a receipt or the refund right, and for a right
    // holder only while a card-paid share is to come back in cash.
    void onayGerekli_data() {
        QTest::addColumn<bool>("fissiz");
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<bool>("nakitYerine");
        // Held as an int so that one column can also say that no type was chosen; onayGerekli()
        // turns it back into an optional.
        QTest::addColumn<int>("tip"); // -1: none
        QTest::addColumn<bool>("gerekli");
        QTest::newRow("fişsiz, yetkili") << true << true << false << int(KsOdemeTipi::nakit) << true;
        QTest::newRow("fişle, yetkili") << false << true << false << -1 << false;
        // Cash by itself needs no approval when there is a receipt. The next row differs only in
        // nakitYerine, and that alone turns the answer to true.
        QTest::newRow("fişle, yetkili, nakit") << false << true << false << int(KsOdemeTipi::nakit) << false;
        QTest::newRow("nakit yerine, nakit") << false << true << true << int(KsOdemeTipi::nakit) << true;
        // The server has said that cash would replace another payment, but the user went back to
        // the original method, so approval is no longer asked for.
        QTest::newRow("nakit yerine, asıl ödeme") << false << true << true << -1 << false;
        QTest::newRow("yetkisiz") << false << false << false << -1 << true;
    }
    void onayGerekli() {
        QFETCH(bool, fissiz);
        QFETCH(bool, yetki);
        QFETCH(bool, nakitYerine);
        QFETCH(int, tip);
        QFETCH(bool, gerekli);
        // A value of -1 becomes an empty optional, which stands for the original payment method.
        // Other values go back through Deger, the enum they were written from in the rows.
        const std::optional<KsOdemeTipi> t =
            tip < 0 ? std::nullopt : std::optional<KsOdemeTipi>(KsOdemeTipi(KsOdemeTipi::Deger(tip)));
        QCOMPARE(ksIadeOnayGerekli(fissiz, yetki, nakitYerine, t), gerekli);
    }

    // miktarla() keeps the quantity between 0 and enFazla. With a limit of 3, asking for 5 gives 3
    // and asking for -1 gives 0. The source line is const, so the result is a separate line.
    void satirMiktari() {
        const KasaIadeSatiri s = urunSatiri(1, QStringLiteral("Adet"), 10, 0, 3);
        QCOMPARE(s.miktarla(5).miktar, 3.0);
        QCOMPARE(s.miktarla(-1).miktar, 0.0);
        const QList<KasaIadeSatiri> satirlar{urunSatiri(1, QStringLiteral("Adet"), 12.345, 1),
                                             urunSatiri(2, QStringLiteral("kg"), 80, 0),
                                             urunSatiri(3, QStringLiteral("gr"), 0.05, 250)};
        // The kg line has quantity 0 and is not chosen, which leaves two of the three. Its price
        // of 80 adds nothing to the estimate below.
        QCOMPARE(ksIadeSecilen(satirlar).size(), 2);
        QCOMPARE(ksIadeTahmini(satirlar), 24.85); // 12.345 + 12.5, to 2 decimals
    }

    void sonuc_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QString>("no");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<int>("odemeSayisi");
        QTest::addColumn<bool>("tekrar");
        QTest::addColumn<QString>("onaylayan");
        // A reply with awkward but accepted values. The blank satis_no is passed over for iade_no,
        // and "1.250,50" is read in Turkish notation as 1250.5. Of four payments two remain: the
        // card share is 0 and "cek" is not a known type, while the last one counts through its
        // other key names, type and amount. The approver comes from onay.ad.
        QTest::newRow("tam") << QByteArray(
                                    R"({"iade":{"satis_no":" ","iade_no":"I-00003","toplam":"1.250,50",)"
                                    R"("odemeler":[{"tip":"nakit","tutar":50},{"tip":"kart","tutar":0},)"
                                    R"({"tip":"cek","tutar":5},{"type":"cari","amount":"12,5"}],)"
                                    R"("nakit_yerine":1,"onay":{"ad":"Demo"}},"tekrar":true})")
                             << QStringLiteral("I-00003") << 1250.5 << 2 << true << QStringLiteral("Demo");
        // Without an iade object the number is taken from fis.fis_no and the amount from
        // iade_tutari at the top level, where "40,10" gives 40.1. A missing tekrar reads as false.
        QTest::newRow("iade nesnesi yok") << QByteArray(R"({"fis":{"fis_no":"I-9"},"iade_tutari":"40,10"})")
                                          << QStringLiteral("I-9") << 40.1 << 0 << false << QString();
        // Valid JSON of the wrong shape gives an empty result instead of an exception.
        QTest::newRow("veri nesne değil")
            << QByteArray(R"([1,2])") << QString() << 0.0 << 0 << false << QString();
    }
    void sonuc() {
        QFETCH(QByteArray, veri);
        QFETCH(QString, no);
        QFETCH(double, tutar);
        QFETCH(int, odemeSayisi);
        QFETCH(bool, tekrar);
        QFETCH(QString, onaylayan);
        const KasaIadeSonucu s = KasaIadeSonucu::json(Json::parse(veri.toStdString()));
        QCOMPARE(s.iadeNo, no);
        QCOMPARE(s.tutar, tutar);
        QCOMPARE(s.odemeler.size(), odemeSayisi);
        QCOMPARE(s.tekrar, tekrar);
        QCOMPARE(s.onaylayan, onaylayan);
        // The status question's answer is a repeat whatever the reply says.
        QVERIFY(KasaIadeSonucu::json(Json::parse(veri.toStdString()), true).tekrar);
    }

    // The lines of a receipt: one per product in its base unit (kg and gr lines summed), at
    // most its largest refundable quantity; manual lines priced by what is left of them.
    void satirlar_data() {
        QTest::addColumn<QList<KasaIadeFisSatiri>>("fis");
        QTest::addColumn<QList<KasaIadeSatiri>>("beklenen");

        // Both lines are brought to gr before they are merged: 1500 gr for 120 and 500 gr for 40
        // make 160 / 2000 = 0.08 per gr. The limit is the larger of 1500 and 400, not their sum of
        // 1900.
        QTest::newRow("kg ve gr aynı üründe")
            << QList<KasaIadeFisSatiri>{fisUrunu(7, QStringLiteral("kg"), QStringLiteral("gr"), 1.5, 1500,
                                                 120),
                                        fisUrunu(7, QStringLiteral("gr"), QStringLiteral("gr"), 500, 400, 40)}
            << QList<KasaIadeSatiri>{KasaIadeSatiri{.urunId = 7,
                                                    .ad = QStringLiteral("Ürün 7"),
                                                    .birim = QStringLiteral("gr"),
                                                    .birimFiyat = 0.08,
                                                    .enFazla = 1500}};
        // With an empty base unit the line's own unit is used. The price is (30 + 15) / (2 + 1) =
        // 15, and the limit is again the larger value, 2, not 3.
        QTest::newRow("taban birim yok: satırın birimi")
            << QList<KasaIadeFisSatiri>{fisUrunu(3, QStringLiteral("Adet"), QString(), 2, 2, 30),
                                        fisUrunu(3, QStringLiteral("Adet"), QString(), 1, 1, 15)}
            << QList<KasaIadeSatiri>{KasaIadeSatiri{.urunId = 3,
                                                    .ad = QStringLiteral("Ürün 3"),
                                                    .birim = QStringLiteral("Adet"),
                                                    .birimFiyat = 15,
                                                    .enFazla = 2}};
        // A product with nothing left to take back gives no line at all, rather than a line with a
        // limit of 0.
        QTest::newRow("iade edilecek kalmamış")
            << QList<KasaIadeFisSatiri>{fisUrunu(3, QStringLiteral("Adet"), QString(), 2, 0, 30)}
            << QList<KasaIadeSatiri>{};
        // Quantity and amount are both 0, so no price can be divided out. The unit price steps in
        // and is converted with the unit: 90 per kg becomes 0.09 per gr.
        QTest::newRow("miktarsız satır: fiyat kg'den gr'a")
            << QList<KasaIadeFisSatiri>{fisUrunu(9, QStringLiteral("kg"), QStringLiteral("gr"), 0, 200, 0,
                                                 90)}
            << QList<KasaIadeSatiri>{KasaIadeSatiri{.urunId = 9,
                                                    .ad = QStringLiteral("Ürün 9"),
                                                    .birim = QStringLiteral("gr"),
                                                    .birimFiyat = 0.09,
                                                    .enFazla = 200}};
        QTest::newRow("elle satırlar")
            << QList<KasaIadeFisSatiri>{KasaIadeFisSatiri{.satirId = 4,
                                                          .elle = true,
                                                          .ad = QStringLiteral("Poşet"),
                                                          .birim = QStringLiteral("Adet"),
                                                          .miktar = 4,
                                                          .iadeEdilebilir = 2,
                                                          .tutar = 8,
                                                          .iadeEdilebilirTutar = 3},
                                        KasaIadeFisSatiri{.satirId = 5,
                                                          .elle = true,
                                                          .ad = QStringLiteral("Hizmet"),
                                                          .birim = QStringLiteral("Adet"),
                                                          .miktar = 2,
                                                          .iadeEdilebilir = 2,
                                                          .tutar = 50},
                                        KasaIadeFisSatiri{.elle = true,
                                                          .ad = QStringLiteral("Kimliksiz"),
                                                          .miktar = 1,
                                                          .iadeEdilebilir = 1,
                                                          .tutar = 5}}
            << QList<KasaIadeSatiri>{KasaIadeSatiri{.elle = true,
                                                    .satirId = 4,
                                                    .ad = QStringLiteral("Poşet"),
                                                    .birim = QStringLiteral("Adet"),
                                                    .birimFiyat = 1.5,
                                                    .enFazla = 2},
                                     KasaIadeSatiri{.elle = true,
                                                    .satirId = 5,
                                                    .ad = QStringLiteral("Hizmet"),
                                                    .birim = QStringLiteral("Adet"),
                                                    .birimFiyat = 25,
                                                    .enFazla = 2}};
    }
    void satirlar() {
        QFETCH(QList<KasaIadeFisSatiri>, fis);
        QFETCH(QList<KasaIadeSatiri>, beklenen);
        const QList<KasaIadeSatiri> satirlar = ksIadeSatirlari(fis);
        // Has to come before the loop: when the sizes differ the slot ends here, so beklenen.at(i)
        // stays in range.
        QCOMPARE(satirlar.size(), beklenen.size());
        for (int i = 0; i < satirlar.size(); ++i) {
            const KasaIadeSatiri &a = satirlar.at(i), &b = beklenen.at(i);
            QCOMPARE(a.urunId, b.urunId);
            QCOMPARE(a.elle, b.elle);
            QCOMPARE(a.satirId, b.satirId);
            QCOMPARE(a.ad, b.ad);
            QCOMPARE(a.birim, b.birim);
            // The price is the result of a division and may differ from the literal in its last
            // bits, so it is compared with a tolerance. The message shows the price that was
            // found.
            QVERIFY2(qAbs(a.birimFiyat - b.birimFiyat) < 1e-9, qPrintable(QString::number(a.birimFiyat)));
            QCOMPARE(a.enFazla, b.enFazla);
            // Lines start with nothing chosen, whatever was sold; the user sets the quantity in
            // the form.
            QCOMPARE(a.miktar, 0.0);
        }
    }

    void tipSecenekleri_data() {
        QTest::addColumn<bool>("fissiz");
        QTest::addColumn<QList<KasaOdeme>>("odemeler");
        QTest::addColumn<QStringList>("beklenen");
        // The card payment is in the list on purpose: without a receipt the payments are ignored
        // and cash is the only choice.
        QTest::newRow("fişsiz") << true
                                << QList<KasaOdeme>{KasaOdeme{
                                       .tip = KsOdemeTipi::kart, .tutar = 10, .alinan = std::nullopt}}
                                << QStringList{"nakit"};
        // Cash comes first although the receipt has no cash payment. The card is offered because
        // its amount is above 0; the transfer of 0 is not, and neither is credit (cari).
        QTest::newRow("kart ve veresiye")
            << false
            << QList<KasaOdeme>{KasaOdeme{.tip = KsOdemeTipi::cari, .tutar = 5, .alinan = std::nullopt},
                                KasaOdeme{.tip = KsOdemeTipi::kart, .tutar = 10, .alinan = std::nullopt},
                                KasaOdeme{.tip = KsOdemeTipi::havale, .tutar = 0, .alinan = std::nullopt}}
            << QStringList{"nakit", "kart"};
        // Credit alone leaves no original method to offer, so the other five types are listed.
        QTest::newRow("yalnız veresiye: hepsi")
            << false
            << QList<KasaOdeme>{KasaOdeme{.tip = KsOdemeTipi::cari, .tutar = 5, .alinan = std::nullopt}}
            << QStringList{"nakit", "kart", "yemek_karti", "havale", "diger"};
    }
    void tipSecenekleri() {
        QFETCH(bool, fissiz);
        QFETCH(QList<KasaOdeme>, odemeler);
        QFETCH(QStringList, beklenen);
        QStringList anahtarlar;
        // Turned into keys so that the order is compared too and a failure prints readable names.
        for (const KsOdemeTipi t : ksIadeTipSecenekleri(fissiz, odemeler))
            anahtarlar.append(t.anahtar());
        QCOMPARE(anahtarlar, beklenen);
    }

    void asilOdeme() {
        const QList<KasaOdeme> o{KasaOdeme{.tip = KsOdemeTipi::nakit, .tutar = 50, .alinan = std::nullopt},
                                 KasaOdeme{.tip = KsOdemeTipi::kart, .tutar = 20.5, .alinan = std::nullopt},
                                 KasaOdeme{.tip = KsOdemeTipi::cari, .tutar = 0, .alinan = std::nullopt}};
        // The share of 0 is left out of the text, and amounts are written with two decimals and a
        // comma: 20.5 becomes "20,50".
        QCOMPARE(ksIadeAsilOdemeMetni(o), QStringLiteral("Nakit 50,00 ₺ + Kart 20,50 ₺"));
        QVERIFY(ksIadeAsilNakitDisi(o));
        // A credit entry of 0 does not make the sale a credit sale; the next check shows that an
        // amount of 1 does.
        QVERIFY(!ksIadeAsilVeresiyeli(o));
        QVERIFY(
            ksIadeAsilVeresiyeli({KasaOdeme{.tip = KsOdemeTipi::cari, .tutar = 1, .alinan = std::nullopt}}));
        // Credit does not count as a payment other than cash, so credit plus cash gives false. In
        // the list above it was the card share that gave true.
        QVERIFY(
            !ksIadeAsilNakitDisi({KasaOdeme{.tip = KsOdemeTipi::cari, .tutar = 1, .alinan = std::nullopt},
                                  KasaOdeme{.tip = KsOdemeTipi::nakit, .tutar = 3, .alinan = std::nullopt}}));
    }
};

} // namespace tst_kasa_iade_istegi

#include "tests/destek/test_kaydi.h"
// No widget is created here, so an application without a GUI is enough. The moc include has to
// follow the class, because the generated code needs its full definition.
QTEST_GUILESS_MAIN(tst_kasa_iade_istegi::TstKasaIadeIstegi)
#include "tst_kasa_iade_istegi.moc"
