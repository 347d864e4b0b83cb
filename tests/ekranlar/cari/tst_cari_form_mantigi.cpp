#include "app/ekranlar/cari/cari_form_mantigi.h"

#include <QtTest>

using namespace tarvix;

namespace tst_cari_form_mantigi {

namespace {

// A filled edit form, as an account with some of everything loads.
CariFormDegerleri kayitli() {
    CariDetay c = CariDetay::json(Json::parse(R"({
        "id": 7, "baslik": "Acme", "cari_tipi": "tedarikci", "vergi_no": "1234567890",
        "email": "bozuk-adres", "risk_limiti": 1500, "vade_gun": 30, "sabit_iskonto": 2.5,
        "acilis_bakiyesi": -250.75, "para_birimi": "usd",
        "siniflandirma_1": {"id": 12, "baslik": "Toptan"}, "siniflandirma_2": null,
        "bankalar": [{"banka_adi": "Ziraat", "iban": "TR12 0001", "hesap_sahibi": "Acme"},
                     {"banka_adi": "Garanti", "iban": "TR99", "hesap_sahibi": ""}],
        "yetkili_calisanlar": [{"id": 5, "ad": "Ece"}, {"id": 3, "ad": "Can"}]
    })"));
    return CariFormDegerleri::detaydan(c);
}

QStringList anahtarlar(const Json &j) {
    QStringList l;
    for (auto it = j.begin(); it != j.end(); ++it)
        l << QString::fromStdString(it.key());
    return l;
}

QString hataMetni(const CariHatalar &h) {
    QStringList l;
    for (const auto &[k, m] : h)
        l << k + u'=' + m;
    return l.join(u'|');
}

} // namespace

class TstCariFormMantigi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void yeniGovdeTumAnahtarlar() {
        CariFormDegerleri d = CariFormDegerleri::bos(QStringLiteral("tedarikci"));
        QCOMPARE(hataMetni(cariFormDogrula(d)), QStringLiteral("baslik=Kısa isim / firma adı zorunludur."));
        d.baslik = QStringLiteral(" Acme ");
        QVERIFY(cariFormDogrula(d).bos());
        const Json g = cariKayitGovdesi(d);
        const QStringList beklenen = {"cari_tipi",
                                      "baslik",
                                      "unvan",
                                      "adi_soyadi",
                                      "vergi_no",
                                      "vergi_dairesi",
                                      "cari_kodu",
                                      "resim",
                                      "yetkili_adi",
                                      "email",
                                      "telefon",
                                      "telefon2",
                                      "sabit_telefon",
                                      "faks",
                                      "diger_iletisim",
                                      "website",
                                      "adres",
                                      "sevk_adresi",
                                      "ilce",
                                      "sehir",
                                      "ulke",
                                      "posta_kodu",
                                      "vergiden_muaf",
                                      "para_birimi",
                                      "risk_limiti",
                                      "acilis_bakiyesi",
                                      "vade_gun",
                                      "sabit_iskonto",
                                      "siniflandirma_1",
                                      "siniflandirma_2",
                                      "notlar",
                                      "bankalar",
                                      "iletisim_kisileri",
                                      "subeler",
                                      "yetkili_calisanlar",
                                      "ad"};
        QCOMPARE(anahtarlar(g), beklenen);
        QCOMPARE(g["cari_tipi"], Json("tedarikci"));
        QCOMPARE(g["baslik"], Json("Acme"));
        QCOMPARE(g["ad"], Json("Acme"));
        QVERIFY(g["risk_limiti"].is_number_float() && g["risk_limiti"] == 0.0);
        QVERIFY(g["acilis_bakiyesi"].is_number_float() && g["sabit_iskonto"].is_number_float());
        QVERIFY(g["vade_gun"].is_number_integer() && g["vade_gun"] == 0);
        QCOMPARE(g["para_birimi"], Json("TRY"));
        QVERIFY(g["siniflandirma_1"].is_null() && g["siniflandirma_2"].is_null());
        QCOMPARE(g["vergiden_muaf"], Json(false));
        for (const char *l : {"bankalar", "iletisim_kisileri", "subeler", "yetkili_calisanlar"})
            QCOMPARE(g[l], Json::array());
        QCOMPARE(cariAnlik(d).size(), size_t(35));
    }

    void tip_data() {
        QTest::addColumn<QString>("istenen");
        QTest::addColumn<QString>("tip");
        QTest::newRow("tedarikçi") << "tedarikci"
                                   << "tedarikci";
        QTest::newRow("ikisi") << "her_ikisi"
                               << "her_ikisi";
        QTest::newRow("boş") << ""
                             << "musteri";
        QTest::newRow("bilinmeyen") << "bayi"
                                    << "musteri";
    }
    void tip() {
        QFETCH(QString, istenen);
        QFETCH(QString, tip);
        QCOMPARE(CariFormDegerleri::bos(istenen).tip, tip);
        QCOMPARE(cariAnlik(CariFormDegerleri::bos(istenen))["cari_tipi"], Json(tip.toStdString()));
    }

    // What the snapshot makes of typed amounts, terms, currencies and rows.
    void anlik_data() {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("json");
        QTest::newRow("türk biçimi") << "risk_limiti"
                                     << "1.500,50"
                                     << "1500.5";
        QTest::newRow("binlik nokta") << "risk_limiti"
                                      << "1.500"
                                      << "1500.0";
        QTest::newRow("virgül") << "risk_limiti"
                                << "1,5"
                                << "1.5";
        QTest::newRow("nokta ondalık") << "acilis_bakiyesi"
                                       << "1.5"
                                       << "1.5";
        QTest::newRow("boş tutar") << "sabit_iskonto"
                                   << ""
                                   << "0.0";
        QTest::newRow("okunmaz tutar") << "risk_limiti"
                                       << " 12a "
                                       << "\"12a\"";
        QTest::newRow("eksi bakiye") << "acilis_bakiyesi"
                                     << "-1.250,75"
                                     << "-1250.75";
        QTest::newRow("boş vade") << "vade_gun"
                                  << ""
                                  << "0";
        // A whole number takes a zero fraction; any other goes as it is, and the checks refuse it.
        QTest::newRow("vade 2,0") << "vade_gun"
                                  << "2,0"
                                  << "2";
        QTest::newRow("vade binlik") << "vade_gun"
                                     << "1.000"
                                     << "1000";
        QTest::newRow("vade 1,5") << "vade_gun"
                                  << "1,5"
                                  << "\"1,5\"";
        QTest::newRow("vergi no rakamları") << "vergi_no"
                                            << " 123 456-7890 "
                                            << "\"1234567890\"";
        QTest::newRow("metin kırpılır") << "unvan"
                                        << "  Acme A.Ş. "
                                        << "\"Acme A.Ş.\"";
    }
    void anlik() {
        QFETCH(QString, alan);
        QFETCH(QString, yazilan);
        QFETCH(QString, json);
        const CariFormDegerleri d = CariFormDegerleri::bos(QString()).metinle(alan, yazilan);
        QCOMPARE(QString::fromStdString(cariAnlik(d)[alan.toStdString()].dump()), json);
    }

    void anlikSatirlar() {
        CariFormDegerleri d = CariFormDegerleri::bos(QString());
        d.paraBirimi = QStringLiteral(" tl ");
        d.bankalar = {{QString(), QString(), QStringLiteral("Yalnız sahip")},
                      {QStringLiteral(" Ziraat "), QStringLiteral("tr12 0001 "), QStringLiteral("Acme")}};
        d.iletisimKisileri = {{}, {.id = 4, .adSoyad = QStringLiteral(" Ece ")}};
        d.subeler = {{.id = 0, .subeAdi = QStringLiteral("  ")}, {.id = 0, .sehir = QStringLiteral("İzmir")}};
        d.yetkiliCalisanlar = {5, 3, 5, 0, -2};
        d.siniflandirma1 = 12;
        d.siniflandirma2 = -1;
        const Json a = cariAnlik(d);
        QCOMPARE(a["para_birimi"], Json("TRY"));
        QCOMPARE(a["bankalar"].dump(), R"([{"banka_adi":"Ziraat","iban":"TR120001","hesap_sahibi":"Acme"}])");
        QCOMPARE(
            a["iletisim_kisileri"].dump(),
            R"([{"id":4,"ad_soyad":"Ece","gorev":"","eposta":"","telefon":"","telefon_2":"","notlar":""}])");
        QCOMPARE(a["subeler"].size(), size_t(1));
        QVERIFY(!a["subeler"][0].contains("id"));
        QCOMPARE(a["yetkili_calisanlar"].dump(), "[3,5]");
        QCOMPARE(a["siniflandirma_1"], Json(12));
        QVERIFY(a["siniflandirma_2"].is_null());
    }

    void detaydan() {
        const CariFormDegerleri d = kayitli();
        QCOMPARE(d.tip, QStringLiteral("tedarikci"));
        QCOMPARE(d.riskLimiti, QStringLiteral("1500"));
        QCOMPARE(d.sabitIskonto, QStringLiteral("2,5"));
        QCOMPARE(d.acilisBakiyesi, QStringLiteral("-250,75"));
        QCOMPARE(d.vadeGun, QStringLiteral("30"));
        QCOMPARE(d.siniflandirma1, qint64(12));
        QCOMPARE(d.siniflandirma2, qint64(0));
        QCOMPARE(d.yetkiliCalisanlar, (QList<qint64>{5, 3}));
        QCOMPARE(d.bankalar.size(), 2);
        QVERIFY(!cariFormDegisti(d, d));
        QCOMPARE(
            CariFormDegerleri::detaydan(CariDetay::json(Json::parse(R"({"id":1,"vade_gun":0})"))).vadeGun,
            QString());
    }

    // An edit sends only what changed against the values the form was filled with.
    void duzenlemeGovdesi_data() {
        QTest::addColumn<QString>("degisiklik");
        QTest::addColumn<QStringList>("anahtarlar");
        QTest::newRow("yalnız isim") << "isim" << QStringList{"baslik", "ad"};
        QTest::newRow("risk başka yazım") << "risk1500" << QStringList{};
        QTest::newRow("risk yeni değer") << "risk1600" << QStringList{"risk_limiti"};
        QTest::newRow("vade kesirli yazılmış") << "vade30,0" << QStringList{};
        QTest::newRow("çalışan sırası") << "calisanSirasi" << QStringList{};
        QTest::newRow("çalışan eklendi") << "calisanEkle" << QStringList{"yetkili_calisanlar"};
        QTest::newRow("banka sırası") << "bankaSirasi" << QStringList{"bankalar"};
        QTest::newRow("yalnız sahipli banka") << "sahipliBanka" << QStringList{};
        QTest::newRow("boşluklu e-posta") << "epostaBosluk" << QStringList{};
        QTest::newRow("sevk kapandı") << "sevkBos" << QStringList{"sevk_adresi"};
        QTest::newRow("vergi no aynı rakamlar") << "vknBosluk" << QStringList{};
        QTest::newRow("okunmaz tutar") << "riskBozuk" << QStringList{"risk_limiti"};
    }
    void duzenlemeGovdesi() {
        QFETCH(QString, degisiklik);
        QFETCH(QStringList, anahtarlar);
        CariFormDegerleri ilk = kayitli();
        ilk.sevkAdresi = QStringLiteral("Depo");
        CariFormDegerleri d = ilk;
        if (degisiklik == u"isim")
            d.baslik = QStringLiteral("Acme Yeni");
        else if (degisiklik == u"risk1500")
            d.riskLimiti = QStringLiteral("1.500");
        else if (degisiklik == u"risk1600")
            d.riskLimiti = QStringLiteral("1.600");
        else if (degisiklik == u"vade30,0")
            d.vadeGun = QStringLiteral("30,0");
        else if (degisiklik == u"calisanSirasi")
            d.yetkiliCalisanlar = {3, 5};
        else if (degisiklik == u"calisanEkle")
            d.yetkiliCalisanlar << 9;
        else if (degisiklik == u"bankaSirasi")
            std::swap(d.bankalar[0], d.bankalar[1]);
        else if (degisiklik == u"sahipliBanka")
            d.bankalar << CariBanka{QString(), QStringLiteral(" "), QStringLiteral("Sahip")};
        else if (degisiklik == u"epostaBosluk")
            d.email = QStringLiteral(" bozuk-adres  ");
        else if (degisiklik == u"sevkBos")
            d.sevkAdresi.clear();
        else if (degisiklik == u"vknBosluk")
            d.vergiNo = QStringLiteral("123 456 78 90");
        else if (degisiklik == u"riskBozuk")
            d.riskLimiti = QStringLiteral("1.5.0");
        const Json g = cariKayitGovdesi(d, ilk);
        QCOMPARE(tst_cari_form_mantigi::anahtarlar(g), anahtarlar);
        QCOMPARE(cariFormDegisti(d, ilk), !anahtarlar.isEmpty());
        if (degisiklik == u"isim")
            QCOMPARE(g.dump(), R"({"baslik":"Acme Yeni","ad":"Acme Yeni"})");
        if (degisiklik == u"sevkBos")
            QCOMPARE(g["sevk_adresi"], Json(""));
    }

    void dogrulama_data() {
        QTest::addColumn<bool>("duzenleme");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("hata");
        const QString vadeH = QStringLiteral("Vade 0 ya da daha büyük bir tam sayı olmalıdır.");
        // A rate out of its range or a text that does not read: the kit reader's sentence.
        const QString iskontoH = QStringLiteral(" kabul edilmez: %0 ile %100 arasında olmalı.");
        const QString vknH = QStringLiteral("VKN/TCKN 10 veya 11 hane olmalıdır.");
        const QString epostaH = QStringLiteral("Geçerli bir e-posta adresi girin.");
        QTest::newRow("isim boşluk") << false << "baslik"
                                     << "   "
                                     << "baslik=Kısa isim / firma adı zorunludur.";
        QTest::newRow("vkn boşluklu 10") << false << "vergi_no"
                                         << "123 456 7890"
                                         << "";
        QTest::newRow("vkn 11") << false << "vergi_no"
                                << "12345678901"
                                << "";
        QTest::newRow("vkn 3") << false << "vergi_no"
                               << "123"
                               << "vergi_no=" + vknH;
        QTest::newRow("vkn boş") << false << "vergi_no"
                                 << ""
                                 << "";
        QTest::newRow("vkn kayıtlı dokunulmadı") << true << "vergi_no"
                                                 << "123"
                                                 << "";
        QTest::newRow("e-posta geçerli") << false << "email"
                                         << " a@b.co "
                                         << "";
        QTest::newRow("e-posta noktasız") << false << "email"
                                          << "a@b"
                                          << "email=" + epostaH;
        QTest::newRow("e-posta boşluklu") << false << "email"
                                          << "a b@c.de"
                                          << "email=" + epostaH;
        QTest::newRow("e-posta iki @") << false << "email"
                                       << "a@b@c.de"
                                       << "email=" + epostaH;
        QTest::newRow("e-posta kayıtlı dokunulmadı") << true << "email"
                                                     << " bozuk-adres "
                                                     << "";
        QTest::newRow("e-posta başka bozuk") << true << "email"
                                             << "bozuk@adres"
                                             << "email=" + epostaH;
        QTest::newRow("risk okunmaz")
            << false << "risk_limiti"
            << "abc"
            << "risk_limiti=“abc” okunamadı: yalnız rakam, binlik için nokta, ondalık "
               "için virgül yazın (ör. 1.250,50).";
        QTest::newRow("risk eksi") << false << "risk_limiti"
                                   << "-1"
                                   << "risk_limiti=Risk limiti eksi olamaz.";
        QTest::newRow("açılış eksi") << false << "acilis_bakiyesi"
                                     << "-1.250,75"
                                     << "";
        QTest::newRow("açılış okunmaz")
            << false << "acilis_bakiyesi"
            << "1,2,3"
            << "acilis_bakiyesi=“1,2,3” okunamadı: ondalık virgülü bir kez yazılır (ör. "
               "1.250,50).";
        QTest::newRow("vade boş") << false << "vade_gun"
                                  << ""
                                  << "";
        QTest::newRow("vade 2,0") << false << "vade_gun"
                                  << "2,0"
                                  << "";
        QTest::newRow("vade 1,5") << false << "vade_gun"
                                  << "1,5"
                                  << "vade_gun=" + vadeH;
        QTest::newRow("vade -3") << false << "vade_gun"
                                 << "-3"
                                 << "vade_gun=" + vadeH;
        QTest::newRow("vade çok büyük") << false << "vade_gun"
                                        << "1e300"
                                        << "vade_gun=" + vadeH;
        QTest::newRow("iskonto 100") << false << "sabit_iskonto"
                                     << "100"
                                     << "";
        QTest::newRow("iskonto 100,01") << false << "sabit_iskonto"
                                        << "100,01"
                                        << "sabit_iskonto=“100,01”" + iskontoH;
        QTest::newRow("iskonto -1")
            << false << "sabit_iskonto"
            << "-1" << QStringLiteral("sabit_iskonto=“-1” kabul edilmez: bu alana eksi değer yazılamaz.");
        QTest::newRow("iskonto harf")
            << false << "sabit_iskonto"
            << "%5"
            << "sabit_iskonto=“%5” okunamadı: yalnız rakam, binlik için nokta, ondalık "
               "için virgül yazın (ör. 1.250,50).";
    }
    void dogrulama() {
        QFETCH(bool, duzenleme);
        QFETCH(QString, alan);
        QFETCH(QString, yazilan);
        QFETCH(QString, hata);
        CariFormDegerleri ilk = kayitli();
        ilk.vergiNo = QStringLiteral("123");
        CariFormDegerleri d = duzenleme ? ilk : CariFormDegerleri::bos(QString());
        if (alan != u"baslik")
            d.baslik = QStringLiteral("Acme");
        d = d.metinle(alan, yazilan);
        QCOMPARE(hataMetni(cariFormDogrula(d, duzenleme ? std::optional(ilk) : std::nullopt)), hata);
    }

    void dogrulamaSirasi() {
        CariFormDegerleri d = CariFormDegerleri::bos(QString());
        d.sabitIskonto = QStringLiteral("200");
        d.vadeGun = QStringLiteral("x");
        d.email = QStringLiteral("x");
        d.vergiNo = QStringLiteral("1");
        QCOMPARE(cariFormDogrula(d).anahtarlar(),
                 (QStringList{"baslik", "vergi_no", "email", "vade_gun", "sabit_iskonto"}));
    }

    void alanHatasi_data() {
        QTest::addColumn<QString>("hataAnahtari");
        QTest::addColumn<QString>("formAnahtari");
        QTest::addColumn<bool>("gorunur");
        QTest::newRow("kendi") << "unvan"
                               << "unvan" << true;
        QTest::newRow("ad → baslik") << "ad"
                                     << "baslik" << true;
        QTest::newRow("eposta → email") << "eposta"
                                        << "email" << true;
        QTest::newRow("cep → telefon") << "cep_telefonu"
                                       << "telefon" << true;
        QTest::newRow("cep 2 → telefon2") << "cep_telefonu_2"
                                          << "telefon2" << true;
        QTest::newRow("yetkili_kisi") << "yetkili_kisi"
                                      << "yetkili_adi" << true;
        QTest::newRow("kredi_limiti") << "kredi_limiti"
                                      << "risk_limiti" << true;
        QTest::newRow("açık hesap") << "acik_hesap_risk_limiti"
                                    << "risk_limiti" << true;
        QTest::newRow("ters yön yok") << "baslik"
                                      << "ad" << false;
        QTest::newRow("başka alan") << "unvan"
                                    << "baslik" << false;
    }
    void alanHatasi() {
        QFETCH(QString, hataAnahtari);
        QFETCH(QString, formAnahtari);
        QFETCH(bool, gorunur);
        const CariHatalar h{{hataAnahtari, QStringLiteral("Hata")}};
        QCOMPARE(cariAlanHatasi(h, formAnahtari).has_value(), gorunur);
    }

    void alanHatasiSirasi() {
        const CariHatalar h{{QStringLiteral("acik_hesap_risk_limiti"), QStringLiteral("üçüncü")},
                            {QStringLiteral("kredi_limiti"), QStringLiteral("ikinci")}};
        QCOMPARE(*cariAlanHatasi(h, QStringLiteral("risk_limiti")), QStringLiteral("ikinci"));
    }

    void sekme_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<int>("sekme");
        QTest::newRow("baslik") << "baslik" << 0;
        QTest::newRow("cari_kodu") << "cari_kodu" << 0;
        QTest::newRow("bilinmeyen") << "bilinmeyen_alan" << 0;
        QTest::newRow("eposta") << "eposta" << 1;
        QTest::newRow("kişi satırı") << "iletisim_kisileri[2].eposta" << 1;
        QTest::newRow("banka noktalı") << "bankalar.0.iban" << 2;
        QTest::newRow("banka köşeli") << "bankalar[0]" << 2;
        QTest::newRow("kredi_limiti") << "kredi_limiti" << 2;
        QTest::newRow("notlar") << "notlar" << 3;
        QTest::newRow("çalışan") << "yetkili_calisanlar.1" << 4;
        QTest::newRow("şube") << "subeler" << 5;
        QTest::newRow("boşluklu baş") << " subeler .0" << 5;
    }
    void sekme() {
        QFETCH(QString, anahtar);
        QFETCH(int, sekme);
        QCOMPARE(cariAlanSekmesi(anahtar), sekme);
    }

    void sekmeHatalari() {
        const CariHatalar h{{QStringLiteral("email"), QStringLiteral("a")},
                            {QStringLiteral("bankalar.1.iban"), QStringLiteral("b")},
                            {QStringLiteral("telefon"), QStringLiteral("c")},
                            {QStringLiteral("xyz"), QStringLiteral("d")}};
        const QMap<int, int> beklenen{{0, 1}, {1, 2}, {2, 1}};
        QCOMPARE(cariSekmeHatalari(h), beklenen);
        QVERIFY(cariSekmeHatalari({}).isEmpty());
    }

    void diziHatalari_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("onek");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QStringList>("satirlar");
        QTest::newRow("banka iban") << "bankalar.0.iban"
                                    << "bankalar"
                                    << "Banka" << QStringList{"Banka 1: M"};
        QTest::newRow("kişi köşeli") << "iletisim_kisileri[2].eposta"
                                     << "iletisim_kisileri"
                                     << "Kişi" << QStringList{"Kişi 3: M"};
        QTest::newRow("grup") << "subeler"
                              << "subeler"
                              << "Şube" << QStringList{"M"};
        QTest::newRow("çalışan") << "yetkili_calisanlar.4"
                                 << "yetkili_calisanlar"
                                 << "Kullanıcı" << QStringList{"Kullanıcı 5: M"};
        QTest::newRow("başka grup") << "subeler.0.adres"
                                    << "bankalar"
                                    << "Banka" << QStringList{};
        QTest::newRow("sırasız") << "bankalar.iban"
                                 << "bankalar"
                                 << "Banka" << QStringList{"M"};
    }
    void diziHatalari() {
        QFETCH(QString, anahtar);
        QFETCH(QString, onek);
        QFETCH(QString, etiket);
        QFETCH(QStringList, satirlar);
        QCOMPARE(cariDiziHatalari(CariHatalar{{anahtar, QStringLiteral("M")}}, onek, etiket), satirlar);
    }

    void diziHatalariSirasi() {
        const CariHatalar h = CariHatalar::sunucudan(Json::parse(
            R"({"hatalar": {"bankalar.1.iban": "İkinci", "email": "x", "bankalar": "Grup", "bankalar.0.iban": " "}})"));
        QCOMPARE(cariDiziHatalari(h, QStringLiteral("bankalar"), QStringLiteral("Banka")),
                 (QStringList{"Banka 2: İkinci", "Grup"}));
        QCOMPARE(CariHatalar::sunucudan(Json::parse(R"({"_kok_hatalar": {"ad": "A"}})")).anahtarlar(),
                 QStringList{"ad"});
    }

    void metinAlanlari() {
        QCOMPARE(cariFormMetinAnahtarlari().size(), 25);
        CariFormDegerleri d;
        for (const QString &k : cariFormMetinAnahtarlari())
            d = d.metinle(k, k + u'!');
        for (const QString &k : cariFormMetinAnahtarlari())
            QCOMPARE(d.metin(k), k + u'!');
        QCOMPARE(d.email, QStringLiteral("email!"));
        QCOMPARE(d.metinle(QStringLiteral("yok"), QStringLiteral("x")).metin(QStringLiteral("yok")),
                 QString());
    }
};

} // namespace tst_cari_form_mantigi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_cari_form_mantigi::TstCariFormMantigi)
#include "tst_cari_form_mantigi.moc"
