// Price agreements without a window: the change map and the dialogs' checks, the records, the
// texts, and the client's price calls against the scripted server.
#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/fiyat/depo_fiyat_istemci.h"
#include "app/ekranlar/depo/fiyat/fiyat_degisikligi.h"
#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_depo_fiyat {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

class AcikDepoIstemci : public DepoFiyatIstemci {
public:
    using DepoFiyatIstemci::DepoFiyatIstemci;
    using DepoFiyatIstemci::sureler_;
};

struct IstemciOrtami {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    AcikDepoIstemci istemci{*auth.client};

    QString yol(const QString &alt) const { return kApi + alt; }
};

ApiException hataOf(const YakalananHata &h) {
    const std::optional<ApiException> e = istisna<ApiException>(h);
    return e ? *e : ApiException(QStringLiteral("beklenmeyen"), std::nullopt, ApiErrorKind::unknown);
}

FiyatGrubu grup(const char *json) {
    return FiyatGrubu::fromJson(Json::parse(json));
}

QString metin(const Json &j) {
    return fiyatDegisiklikMetni(j);
}

// A session against the stand-in, with the warehouse client of that session.
struct DemoFiyat {
    DemoOturumu o;
    bool kur(qint64 kullanici = 1) { return o.kur(kullanici); }
    DepoFiyatIstemci &istemci() { return depoFiyatIstemciProvider(*o.oturum); }
    FiyatSayfasi sayfa() { return bekle(istemci().fiyatSayfa()); }
    // The first group with products whose brand's default group is another one.
    FiyatGrubu uyeliGrup() {
        const FiyatSayfasi s = sayfa();
        for (const FiyatGrubu &g : s.gruplar)
            if (g.uye > 0 && !g.varsayilan)
                return g;
        return s.gruplar.value(0);
    }
};

} // namespace

class TstDepoFiyat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The text of each kind's map, key for key: the server compares it byte for byte between the
    // preview and the apply.
    void altinMetinler_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        const FiyatGrubu g = grup(
            R"({"id":7,"ad":"Şalt","kod":"K1","tedarikci":"","notlar":"x", "alis_zincir":"40+10","alis_iskonto":46,"satis_iskonto":12.5})");
        QTest::newRow("grup_olustur")
            << metin(*fiyatYeniGrup(3, QStringLiteral(" Kontrol "), QStringLiteral("KK"),
                                    QStringLiteral("Acme"), {}, QStringLiteral("12"),
                                    QStringLiteral("40 + 10,5 + 5"), QStringLiteral("8"))
                          .degisiklik)
            << QStringLiteral(
                   R"({"tur":"grup_olustur","marka_id":3,"ad":"Kontrol","kod":"KK",)"
                   R"("alis":null,"alis_zincir":"40+10.5+5","satis":8.0,"tedarikci":"Acme","notlar":""})");
        QTest::newRow("grup_bilgi") << metin(*fiyatGrupBilgisi(g, QStringLiteral("Şalt"),
                                                               QStringLiteral("K2"), {}, QStringLiteral("y"))
                                                  .degisiklik)
                                    << QStringLiteral(
                                           R"({"tur":"grup_bilgi","grup_id":7,"kod":"K2","notlar":"y"})");
        QTest::newRow("grup_oran")
            << metin(*fiyatGrupOrani(g, QStringLiteral("46"), {}, QStringLiteral("12,5")).degisiklik)
            << QStringLiteral(R"({"tur":"grup_oran","grup_id":7,"alis_zincir":null,"alis":46.0})");
        QTest::newRow("liste_yuzde grup")
            << metin(fiyatListeYuzdeDegisikligi(7, 3, -8))
            << QStringLiteral(R"({"tur":"liste_yuzde","grup_id":7,"yuzde":-8.0})");
        QTest::newRow("liste_yuzde marka")
            << metin(fiyatListeYuzdeDegisikligi(std::nullopt, 3, 12.5))
            << QStringLiteral(R"({"tur":"liste_yuzde","marka_id":3,"yuzde":12.5})");
        QTest::newRow("grup_sil") << metin(fiyatGrupSilDegisikligi(9))
                                  << QStringLiteral(R"({"tur":"grup_sil","grup_id":9})");
        QTest::newRow("kart_kural fiyatsız") << metin(fiyatKartKuraliDegisikligi({.kartId = 5}))
                                             << QStringLiteral(R"({"tur":"kart_kural","kart_id":5,"pb":""})");
        QTest::newRow("kart_kural kurallı")
            << metin(fiyatKartKuraliDegisikligi({.kartId = 5,
                                                 .pb = QStringLiteral("USD"),
                                                 .liste = 100,
                                                 .fiyatKurali = true,
                                                 .grupGonder = true,
                                                 .satis = std::nullopt,
                                                 .alisNetile = true,
                                                 .alis = 55.5}))
            << QStringLiteral(
                   R"({"tur":"kart_kural","kart_id":5,"pb":"USD","liste":100.0,"fiyat_kurali":true,)"
                   R"("grup_id":null,"satis_ozel":null,"alis_net":55.5})");
        QTest::newRow("kart_kural elle")
            << metin(fiyatKartKuraliDegisikligi(
                   {.kartId = 5, .pb = QStringLiteral("TRY"), .liste = 10, .indirimli = 9, .alis = 30}))
            << QStringLiteral(
                   R"({"tur":"kart_kural","kart_id":5,"pb":"TRY","liste":10.0,"fiyat_kurali":false,)"
                   R"("indirimli":9.0,"alis_ozel":30.0})");
    }
    void altinMetinler() {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(metin, beklenen);
    }

    // The rate dialog and the group form: what their confirm gives for what was typed.
    void formlar_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("alanlar");
        QTest::addColumn<QString>("beklenen"); // the map's text, "hata:<title>" or "yok"
        const QString zincirli = QStringLiteral("zincirli");
        const QString duz = QStringLiteral("duz");
        QTest::newRow("zincir silindi, alış 46")
            << zincirli << QStringList{"46", "", "12,5"}
            << R"({"tur":"grup_oran","grup_id":7,"alis_zincir":null,"alis":46.0})";
        QTest::newRow("zincir aynı, satış değişti") << zincirli << QStringList{"", " 40+10 ", "15"}
                                                    << R"({"tur":"grup_oran","grup_id":7,"satis":15.0})";
        QTest::newRow("zincir 40+ geçersiz")
            << zincirli << QStringList{"", "40+", "12,5"} << "hata:Alış zinciri geçersiz";
        QTest::newRow("düzenleme yok") << zincirli << QStringList{"46", "40+10", "12,5"} << "yok";
        QTest::newRow("48,7 saklı 48.7 ile aynı") << duz << QStringList{"48,7", "", ""} << "yok";
        QTest::newRow("dört ondalıkla aynı") << duz << QStringList{"48,7000", "", ""} << "yok";
        QTest::newRow("beşinci ondalık reddedilir")
            << duz << QStringList{"48,70004", "", ""} << "hata:Geçersiz oran";
        QTest::newRow("0.00005 dışında farklı")
            << duz << QStringList{"48,7001", "", ""} << R"({"tur":"grup_oran","grup_id":8,"alis":48.7001})";
        QTest::newRow("satış silindi")
            << zincirli << QStringList{"", "40+10", ""} << R"({"tur":"grup_oran","grup_id":7,"satis":null})";
        QTest::newRow("geçersiz oran") << duz << QStringList{"4a", "", ""} << "hata:Geçersiz oran";
        QTest::newRow("yeni grup zincirli")
            << "yeni" << QStringList{"Kontrol", "12", "40+10", ""}
            << R"({"tur":"grup_olustur","marka_id":3,"ad":"Kontrol","kod":"",)"
               R"("alis":null,"alis_zincir":"40+10","satis":null,"tedarikci":"","notlar":""})";
        QTest::newRow("yeni grup boş oranlar")
            << "yeni" << QStringList{"Kontrol", "", "", ""}
            << R"({"tur":"grup_olustur","marka_id":3,"ad":"Kontrol","kod":"",)"
               R"("alis":null,"alis_zincir":null,"satis":null,"tedarikci":"","notlar":""})";
        QTest::newRow("yeni grup adsız")
            << "yeni" << QStringList{"   ", "", "", ""} << "hata:Grup adı zorunlu";
        QTest::newRow("yeni grup zincir +5")
            << "yeni" << QStringList{"K", "", "+5", ""} << "hata:Alış zinciri geçersiz";
        QTest::newRow("bilgi yalnız not") << "bilgi" << QStringList{"Şalt", "K1", "", "yeni not"}
                                          << R"({"tur":"grup_bilgi","grup_id":7,"notlar":"yeni not"})";
        QTest::newRow("bilgi boşluklar aynı") << "bilgi" << QStringList{" Şalt ", "K1 ", "", "x"} << "yok";
        QTest::newRow("bilgi ad boşluk")
            << "bilgi" << QStringList{"  ", "K1", "", "x"} << "hata:Grup adı zorunlu";
    }
    void formlar() {
        QFETCH(QString, form);
        QFETCH(QStringList, alanlar);
        QFETCH(QString, beklenen);
        const FiyatGrubu zincirli = grup(
            R"({"id":7,"ad":"Şalt","kod":"K1","notlar":"x","alis_zincir":"40+10", "alis_iskonto":46,"satis_iskonto":12.5})");
        const FiyatGrubu duz = grup(R"({"id":8,"alis_iskonto":"48.7"})");
        FiyatFormSonucu s;
        if (form == u"zincirli" || form == u"duz")
            s = fiyatGrupOrani(form == u"duz" ? duz : zincirli, alanlar[0], alanlar[1], alanlar[2]);
        else if (form == u"yeni")
            s = fiyatYeniGrup(3, alanlar[0], {}, {}, {}, alanlar[1], alanlar[2], alanlar[3]);
        else
            s = fiyatGrupBilgisi(zincirli, alanlar[0], alanlar[1], alanlar[2], alanlar[3]);
        const QString sonuc = s.degisiklik      ? metin(*s.degisiklik)
                              : s.degisiklikYok ? QStringLiteral("yok")
                                                : QStringLiteral("hata:") + s.hataBasligi;
        QCOMPARE(sonuc, beklenen);
    }

    void zincirVeYuzde_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("zincir"); // "geçersiz" for none
        QTest::addColumn<int>("yon");
        QTest::addColumn<QString>("yuzde"); // the list percentage, or the error title
        QTest::newRow("boşluklu virgüllü") << "40 + 10,5 + 5"
                                           << "40+10.5+5" << 1 << "Yüzde girin";
        QTest::newRow("++") << "40++5"
                            << "geçersiz" << 1 << "Yüzde girin";
        QTest::newRow("eksi") << "-5"
                              << "geçersiz" << 1 << "Yüzde girin";
        QTest::newRow("yüzde işareti") << "40%"
                                       << "geçersiz" << 1 << "Yüzde girin";
        QTest::newRow("iki ondalık") << "40+10,5,1"
                                     << "geçersiz" << 1 << "Yüzde girin";
        QTest::newRow("boş") << ""
                             << "" << 1 << "Yüzde girin";
        QTest::newRow("8 indirim") << "8"
                                   << "8" << -1 << "-8";
        QTest::newRow("binlikli") << "1.000"
                                  << "geçersiz" << 1 << "1000";
        QTest::newRow("on katından fazla") << "1.234,5"
                                           << "geçersiz" << 1 << "Yüzde girin";
        QTest::newRow("tümünden fazla indirim") << "150"
                                                << "geçersiz" << -1 << "Yüzde girin";
        QTest::newRow("sıfır") << "0"
                               << "0" << 1 << "Yüzde girin";
    }
    void zincirVeYuzde() {
        QFETCH(QString, girdi);
        QFETCH(QString, zincir);
        QFETCH(int, yon);
        QFETCH(QString, yuzde);
        const std::optional<QString> z = fiyatZincirNormal(girdi);
        QCOMPARE(z.value_or(QStringLiteral("geçersiz")), zincir);
        const FiyatYuzdeSonucu y = fiyatListeYuzdesiOku(yon, girdi);
        QCOMPARE(y.yuzde ? QString::number(*y.yuzde) : y.hataBasligi, yuzde);
    }

    void metinler_data() {
        QTest::addColumn<QString>("bulunan");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("tarih saat") << fiyatTarihSaat("2025-03-07T14:05:00") << "07.03.2025 14:05";
        QTest::newRow("yalnız tarih") << fiyatTarihSaat("2025-03-07") << "07.03.2025";
        QTest::newRow("kısa") << fiyatTarihSaat("2025-03") << "2025-03";
        QTest::newRow("boş") << fiyatTarihSaat("") << "—";
        QTest::newRow("bölünmeyen") << fiyatTarihSaat("07.03.2025 x") << "07.03.2025";
        QTest::newRow("artış") << fiyatDegisimi(12.5) << "+%12,50";
        QTest::newRow("düşüş") << fiyatDegisimi(-3) << "\u2212%3,00";
        QTest::newRow("sıfır") << fiyatDegisimi(0) << "%0,00";
        QTest::newRow("değişim yok") << fiyatDegisimi(std::nullopt) << "—";
        QTest::newRow("tutar ₺") << fiyatTutari(1234.5, "TRY") << "1.234,50 ₺";
        QTest::newRow("tutar USD") << fiyatTutari(3, "USD") << "3,00 USD";
        QTest::newRow("tutar yok") << fiyatTutari(std::nullopt, "TRY") << "—";
        QTest::newRow("yüzde") << fiyatYuzdesi(12.5) << "%12,5";
        QTest::newRow("tl") << fiyatTl(34.5) << "34,50 ₺";
        QTest::newRow("sayı") << fiyatSayi(12500) << "12.500";
        QTest::newRow("yüzde metni") << fiyatYuzdeMetni(48.7) << "48,7";
        QTest::newRow("yüzde metni tam") << fiyatYuzdeMetni(58) << "58";
        QTest::newRow("tür bilinen") << fiyatTurEtiketi("liste_yuzde") << "Liste %";
        QTest::newRow("tür bilinmeyen") << fiyatTurEtiketi("yeni_tur") << "yeni_tur";
        QTest::newRow("neden") << fiyatNedenMetni("zarar_sayisi") << "En az bir ürün zarara düşüyor.";
        QTest::newRow("neden bilinmeyen") << fiyatNedenMetni("baska") << "baska";
        QTest::newRow("pb TRY") << fiyatPbEtiketi("TRY") << "₺";
        QTest::newRow("pb boş") << fiyatPbEtiketi("") << "";
    }
    void metinler() {
        QFETCH(QString, bulunan);
        QFETCH(QString, beklenen);
        QCOMPARE(bulunan, beklenen);
    }

    // The lenient records: what a malformed or partial answer reads as.
    void kayitlar() {
        const FiyatOnizleme o = FiyatOnizleme::zarftan(Json::parse(
            R"({"success":true,"data":{"onizleme":{ "etkilenen":"12","kur_freni":"true","ikinci_onay":true,"ikinci_onay_neden":["adet","",null], "ornek":[{"ad":"A"},{"ad":"B","durum":0},3]}}})"));
        QCOMPARE(o.etkilenen, 12);
        QVERIFY(!o.kurFreni);
        QVERIFY(o.ikinciOnay);
        QCOMPARE(o.ikinciOnayNeden, QStringList{QStringLiteral("adet")});
        QCOMPARE(o.ornek.size(), 2);
        QCOMPARE(o.ornek[0].durum, 1);
        QCOMPARE(o.ornek[1].durum, 0);
        QVERIFY(FiyatOnizleme::zarftan(Json::parse(R"({"data":{"onizleme":{"ikinci_onay_neden":"adet"}}})"))
                    .ikinciOnayNeden.isEmpty());

        const FiyatSonucu s =
            FiyatSonucu::zarftan(Json::parse(R"({"message":"Zarf","data":{"sonuc":{"mesaj":""}}})"));
        QCOMPARE(s.mesaj, QStringLiteral("Zarf"));
        QCOMPARE(FiyatSonucu::zarftan(Json::parse(R"({"message":"Z","data":null})")).siteDegisecek, 0);

        const FiyatSayfasi p = FiyatSayfasi::fromJson(Json::parse(
            R"({"ayar":{"mod":"golge"},"gruplar":[ {"id":1,"marka_id":5},{"id":2,"marka_id":5,"varsayilan":"1"},{"id":3,"marka_id":5,"varsayilan":1}, {"id":4,"marka_id":6,"varsayilan":"true"},{"id":5,"marka_id":7,"alis_iskonto":" "}, {"id":6,"marka_id":7,"alis_iskonto":"x"}],"yazabilir":1})"));
        QCOMPARE(p.mod, QStringLiteral("golge"));
        QCOMPARE(p.varsayilanGrup(5)->id, 2);
        QVERIFY(!p.varsayilanGrup(6));
        QVERIFY(!p.varsayilanGrup(8));
        QCOMPARE(p.markaGruplari(5).size(), 3);
        QVERIFY(p.markaGruplari(8).isEmpty());
        QVERIFY(!p.yazabilir);
        QCOMPARE(p.gruplar[4].alisIskonto, std::nullopt);
        QCOMPARE(p.gruplar[5].alisIskonto, std::optional<double>(0));

        const auto kart = [](const char *j) {
            return FiyatKartBilgisi::fromJson(Json::parse(j));
        };
        QVERIFY(kart(R"({"kart":{}})").kart.grupOnayli);
        QVERIFY(kart(R"({"kart":{"grup_onayli":null}})").kart.grupOnayli);
        for (const char *j : {R"({"kart":{"grup_onayli":false}})", R"({"kart":{"grup_onayli":0}})",
                              R"({"kart":{"grup_onayli":"0"}})"})
            QVERIFY(!kart(j).kart.grupOnayli);
        for (const char *j :
             {R"({"kart":{"iskonto_grubu_id":0}})", R"({"kart":{"iskonto_grubu_id":-3}})", "{}"})
            QVERIFY(!kart(j).kart.iskontoGrubuId);
        QCOMPARE(kart(R"({"kart":{"iskonto_grubu_id":"4"}})").kart.iskontoGrubuId, std::optional<qint64>(4));
        for (const char *j : {R"({"grup":null})", R"({"grup":false})", R"({"grup":[1]})"})
            QVERIFY(!kart(j).grup);
        QCOMPARE(kart(R"({"grup":{}})").grup->id, 0);
        QVERIFY(!kart(R"({"kart":{"pb":"TRY","liste":0}})").kart.erpFiyatli());
        QVERIFY(!kart(R"({"kart":{"pb":"","liste":100}})").kart.erpFiyatli());
        QVERIFY(kart(R"({"kart":{"pb":"USD","liste":100}})").kart.erpFiyatli());
    }

    // Bodies: "degisiklik" as JSON text, the same in the preview and the apply; "imza" always,
    // "onay_adet" only when given (0 included).
    void yazmaGovdeleri() {
        IstemciOrtami o;
        o.sunucu.zarfYanitla("POST", o.yol("/depo/fiyat/onizle"), 200, true, {},
                             Json{{"onizleme", {{"imza", "abc"}, {"etkilenen", 1234}}}});
        o.sunucu.zarfYanitla("POST", o.yol("/depo/fiyat/uygula"), 200, true, QStringLiteral("Tamam"),
                             Json{{"sonuc", {{"site_degisecek", 3}}}});
        const Json degisiklik = fiyatListeYuzdeDegisikligi(std::nullopt, 3, 8);
        const FiyatOnizleme on = bekle(o.istemci.fiyatOnizle(degisiklik));
        QCOMPARE(on.imza, QStringLiteral("abc"));
        const FiyatSonucu s = bekle(o.istemci.fiyatUygula(degisiklik, on.imza, on.etkilenen));
        QCOMPARE(s.siteDegisecek, 3);
        QCOMPARE(s.mesaj, QStringLiteral("Tamam"));
        bekle(o.istemci.fiyatUygula(degisiklik));
        bekle(o.istemci.fiyatUygula(degisiklik, QString(), 0));
        const Json onizleme = o.sunucu.istekler("POST", o.yol("/depo/fiyat/onizle"))[0].json();
        const QList<AlinanIstek> uygulamalar = o.sunucu.istekler("POST", o.yol("/depo/fiyat/uygula"));
        QCOMPARE(QString::fromUtf8(onizleme.dump()),
                 QStringLiteral("{\"degisiklik\":\"{\\\"tur\\\":\\\"liste_yuzde\\\",\\\"marka_id\\\":3,"
                                "\\\"yuzde\\\":8.0}\"}"));
        QCOMPARE(uygulamalar[0].json()["degisiklik"], onizleme["degisiklik"]);
        QCOMPARE(uygulamalar[0].json()["imza"], Json("abc"));
        QCOMPARE(uygulamalar[0].json()["onay_adet"], Json(1234));
        QCOMPARE(uygulamalar[1].json(), Json({{"degisiklik", onizleme["degisiklik"]}, {"imza", ""}}));
        QCOMPARE(uygulamalar[2].json()["onay_adet"], Json(0));
        for (const AlinanIstek &i : uygulamalar)
            QCOMPARE(i.baslik("X-Istek-Kimligi").size(), 36);
    }

    // A lost answer, the automatic resend's too, and a history that cannot be read: the
    // history-check text, kind network, no status; the same apply sent again keeps its operation
    // id, and once an answer came the next one takes a fresh id.
    void yanitsizUygulama() {
        IstemciOrtami o;
        o.istemci.sureler_.alim = 300ms;
        o.sunucu.yanitla("POST", o.yol("/depo/fiyat/uygula"),
                         QList<Yanit>{Yanit::askida(), Yanit::dusur(),
                                      Yanit::zarf(200, true, QStringLiteral("ok"), Json::object()),
                                      Yanit::zarf(200, true, QStringLiteral("ok"), Json::object())});
        const Json degisiklik = fiyatGrupSilDegisikligi(4);
        const ApiException e = hataOf(bekle(hatasi(o.istemci.fiyatUygula(degisiklik, QStringLiteral("i")))));
        QCOMPARE(e.message(), DepoHata::kYanitsizFiyat);
        QCOMPARE(e.kind(), ApiErrorKind::network);
        QCOMPARE(e.kod(), std::nullopt);
        QVERIFY(o.istemci.fiyatBelirsiz());
        // Nothing went again by itself: the user's press sends it under the same id, and its
        // answer lost again leaves it open for the next one.
        QCOMPARE(o.sunucu.istekler("POST", o.yol("/depo/fiyat/uygula")).size(), 1);
        const ApiException ikinci =
            hataOf(bekle(hatasi(o.istemci.fiyatUygula(degisiklik, QStringLiteral("i")))));
        QCOMPARE(ikinci.message(), DepoHata::kYanitsizFiyat);
        QVERIFY(o.istemci.fiyatBelirsiz());
        bekle(o.istemci.fiyatUygula(degisiklik, QStringLiteral("i")));
        QVERIFY(!o.istemci.fiyatBelirsiz());
        bekle(o.istemci.fiyatUygula(degisiklik, QStringLiteral("i")));
        const QList<AlinanIstek> istekler = o.sunucu.istekler("POST", o.yol("/depo/fiyat/uygula"));
        QCOMPARE(istekler.size(), 4);
        QCOMPARE(istekler[1].baslik("X-Istek-Kimligi"), istekler[0].baslik("X-Istek-Kimligi"));
        QCOMPARE(istekler[2].baslik("X-Istek-Kimligi"), istekler[0].baslik("X-Istek-Kimligi"));
        QVERIFY(istekler[3].baslik("X-Istek-Kimligi") != istekler[0].baslik("X-Istek-Kimligi"));
    }

    void yanitHatalari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<int>("tur");
        QTest::newRow("409") << 409 << int(ApiErrorKind::conflict);
        QTest::newRow("403") << 403 << int(ApiErrorKind::forbidden);
        QTest::newRow("422") << 422 << int(ApiErrorKind::validation);
    }
    void yanitHatalari() {
        QFETCH(int, durum);
        QFETCH(int, tur);
        IstemciOrtami o;
        o.sunucu.zarfYanitla("POST", o.yol("/depo/fiyat/geri-al"), durum, false, QStringLiteral("Olmadı"));
        const ApiException e = hataOf(bekle(hatasi(o.istemci.fiyatGeriAl(5, QStringLiteral("s")))));
        QCOMPARE(e.kod(), std::optional<int>(durum));
        QCOMPARE(int(e.kind()), tur);
        QCOMPARE(e.message(), QStringLiteral("Olmadı"));
        QCOMPARE(o.sunucu.sonIstek().json(), Json({{"islem_id", 5}, {"imza", "s"}}));
    }

    void okumalar() {
        IstemciOrtami o;
        o.sunucu.zarfYanitla(
            "GET", o.yol("/depo/fiyat/gecmis"), 200, true, {},
            Json{{"kayitlar", Json::array({Json{{"id", 3}, {"tur", "grup_oran"}}})}, {"toplam", 45}});
        o.sunucu.zarfYanitla("GET", o.yol("/depo/fiyat/kart"), 200, true, {}, Json{{"kart", {{"id", 9}}}});
        o.sunucu.zarfYanitla("GET", o.yol("/depo/fiyat"), 200, true, {}, Json{{"sahip", true}});
        for (int sayfa : {0, 1, 2}) {
            const FiyatGecmisi g = bekle(o.istemci.fiyatGecmis(sayfa));
            QCOMPARE(g.toplam, 45);
            QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), sayfa > 1 ? QStringLiteral("sayfa=2") : QString());
        }
        QCOMPARE(bekle(o.istemci.fiyatKart(9)).kart.id, 9);
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("id=9"));
        QVERIFY(bekle(o.istemci.fiyatSayfa()).sahip);
        QVERIFY(bool(bekle(hatasi(o.istemci.fiyatGeriAlOnizle(2))))); // 404: no route
        QCOMPARE(o.sunucu.sonIstek().json(), Json({{"islem_id", 2}}));
    }

    // The stand-in: a signed preview, its apply, the operation in the history, and its undo.
    void demoOnizlemeUygulamaGeriAlma() {
        DemoFiyat d;
        QVERIFY(d.kur());
        const FiyatSayfasi sayfa = d.sayfa();
        QVERIFY(sayfa.markalar.size() >= 5);
        QVERIFY(sayfa.yazabilir);
        QVERIFY(sayfa.sahip);
        QVERIFY(!sayfa.gecmis.isEmpty());
        for (const FiyatMarkasi &m : sayfa.markalar)
            QVERIFY2(sayfa.varsayilanGrup(m.markaId), qPrintable(m.ad));
        const FiyatGrubu g = d.uyeliGrup();
        const Json degisiklik = fiyatListeYuzdeDegisikligi(g.id, g.markaId, 4);
        const FiyatOnizleme on = bekle(d.istemci().fiyatOnizle(degisiklik));
        QVERIFY(on.etkilenen > 0);
        QVERIFY(on.sahipGerekli);
        QCOMPARE(on.imza.size(), 64);
        QVERIFY(!on.ornek.isEmpty());
        const qint64 toplam = bekle(d.istemci().fiyatGecmis(1)).toplam;
        const std::optional<qint64> adet = on.ikinciOnay ? std::optional<qint64>(on.etkilenen) : std::nullopt;
        bekle(d.istemci().fiyatUygula(degisiklik, on.imza, adet));
        const FiyatGecmisi gecmis = bekle(d.istemci().fiyatGecmis(1));
        QCOMPARE(gecmis.toplam, toplam + 1);
        const FiyatIslemi islem = gecmis.kayitlar.first();
        QCOMPARE(islem.tur, QStringLiteral("liste_yuzde"));
        QCOMPARE(islem.etkilenen, on.etkilenen);
        // The same preview once more, under a new operation id: refused, nothing applied.
        const ApiException tekrar = hataOf(bekle(hatasi(d.istemci().fiyatUygula(degisiklik, on.imza, adet))));
        QCOMPARE(tekrar.kod(), std::optional<int>(409));
        QCOMPARE(bekle(d.istemci().fiyatGecmis(1)).toplam, toplam + 1);
        // A signature that is no preview's.
        const ApiException sahte =
            hataOf(bekle(hatasi(d.istemci().fiyatUygula(degisiklik, QStringLiteral("ab"), adet))));
        QCOMPARE(sahte.kod(), std::optional<int>(409));

        const FiyatGeriAlOnizleme geri = bekle(d.istemci().fiyatGeriAlOnizle(islem.id));
        QCOMPARE(geri.geriAlinacak, on.etkilenen);
        QCOMPARE(geri.sonradanDegisen, 0);
        QVERIFY(geri.sahipGerekli);
        bekle(d.istemci().fiyatGeriAl(islem.id, geri.imza));
        const FiyatGecmisi sonra = bekle(d.istemci().fiyatGecmis(1));
        QCOMPARE(sonra.kayitlar[0].tur, QStringLiteral("geri_alma"));
        QCOMPARE(sonra.kayitlar[1].durum, QStringLiteral("geri_alindi"));
        // The group's products are back at their prices: a new preview of the same change shows
        // the same effect as the first.
        QCOMPARE(bekle(d.istemci().fiyatOnizle(degisiklik)).etkilenen, on.etkilenen);
    }

    // The apply was carried out but its answer was lost (and the history could not tell): the
    // same apply sent again brings back the first answer, and the history holds one operation.
    void demoKayipYanittaTekIslem() {
        DemoFiyat d;
        QVERIFY(d.kur());
        const FiyatGrubu g = d.uyeliGrup();
        const Json degisiklik = fiyatListeYuzdeDegisikligi(g.id, g.markaId, -3);
        const FiyatOnizleme on = bekle(d.istemci().fiyatOnizle(degisiklik));
        const std::optional<qint64> adet = on.ikinciOnay ? std::optional<qint64>(on.etkilenen) : std::nullopt;
        const qint64 toplam = bekle(d.istemci().fiyatGecmis(1)).toplam;
        // Dropped after writing, the automatic resend too, and the history read back fails.
        QString ayarHatasi;
        QVERIFY(d.o.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/depo/fiyat/uygula"}, {"kalan", 2}}, &ayarHatasi));
        QVERIFY(d.o.sunucu.anahtarlar().guncelle(
            Json{{"hata_durumu", 503}, {"yol_oneki", "/depo/fiyat/gecmis"}, {"kalan", 1}}, &ayarHatasi));
        const ApiException kayip = hataOf(bekle(hatasi(d.istemci().fiyatUygula(degisiklik, on.imza, adet))));
        QCOMPARE(kayip.message(), DepoHata::kYanitsizFiyat);
        QCOMPARE(kayip.kind(), ApiErrorKind::network);
        QVERIFY(d.istemci().fiyatBelirsiz());
        const FiyatSonucu ikinci = bekle(d.istemci().fiyatUygula(degisiklik, on.imza, adet));
        QVERIFY(!ikinci.mesaj.isEmpty());
        QCOMPARE(bekle(d.istemci().fiyatGecmis(1)).toplam, toplam + 1);
        // Another client (another operation id) with that signature is refused.
        DepoFiyatIstemci baska(*d.o.auth->client);
        QCOMPARE(hataOf(bekle(hatasi(baska.fiyatUygula(degisiklik, on.imza, adet)))).kod(),
                 std::optional<int>(409));
        QCOMPARE(bekle(d.istemci().fiyatGecmis(1)).toplam, toplam + 1);
    }

    // Rights on the server, whatever a client sends: a non-owner with the write right may change
    // a group's details but not its rates; a view-only user may change nothing.
    void demoYetkiler() {
        DemoFiyat sahip;
        QVERIFY(sahip.kur());
        const FiyatGrubu g = sahip.uyeliGrup();
        QVERIFY(sahip.o.girisYap(8));
        DepoFiyatIstemci &yazici = sahip.istemci();
        const FiyatSayfasi s = bekle(yazici.fiyatSayfa());
        QVERIFY(s.yazabilir);
        QVERIFY(!s.sahip);
        const Json oran{{"tur", "grup_oran"}, {"grup_id", g.id}, {"satis", 33.0}};
        const FiyatOnizleme on = bekle(yazici.fiyatOnizle(oran));
        const std::optional<qint64> adet = on.ikinciOnay ? std::optional<qint64>(on.etkilenen) : std::nullopt;
        const ApiException red = hataOf(bekle(hatasi(yazici.fiyatUygula(oran, on.imza, adet))));
        QCOMPARE(red.kod(), std::optional<int>(403));
        QCOMPARE(red.kind(), ApiErrorKind::forbidden);
        const Json bilgi{{"tur", "grup_bilgi"}, {"grup_id", g.id}, {"notlar", "Depodan"}};
        bekle(yazici.fiyatUygula(bilgi));
        QCOMPARE(bekle(yazici.fiyatGecmis(1)).kayitlar.first().tur, QStringLiteral("grup_bilgi"));

        QVERIFY(sahip.o.girisYap(6));
        QVERIFY(!bekle(sahip.istemci().fiyatSayfa()).yazabilir);
        QCOMPARE(hataOf(bekle(hatasi(sahip.istemci().fiyatOnizle(oran)))).kod(), std::optional<int>(403));
        QCOMPARE(hataOf(bekle(hatasi(sahip.istemci().fiyatUygula(bilgi)))).kod(), std::optional<int>(403));
    }
};

} // namespace tst_depo_fiyat

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_depo_fiyat::TstDepoFiyat)
#include "tst_depo_fiyat.moc"
