#include "app/ekranlar/ayarlar/veri/ay_kayitlari.h"
#include "app/ekranlar/ayarlar/veri/ay_kurallari.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <QLineEdit>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using Json = nlohmann::ordered_json;

Q_DECLARE_METATYPE(Json)

namespace tst_ayarlar_veri {

namespace {

QHash<QString, QString> gecerliDegerler() {
    return {{QStringLiteral("name"), QStringLiteral("Demo Ticaret A.Ş.")},
            {QStringLiteral("email"), QStringLiteral("info@demo.com.tr")}};
}

} // namespace

class TstAyarlarVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every answer that is no success, and every transport failure: the text, kind, status, the
    // field the server blamed.
    void hataTablosu_data() {
        QTest::addColumn<int>("durum"); // -1: no answer
        QTest::addColumn<Json>("govde");
        QTest::addColumn<int>("aktarim"); // HttpHataTuru for no answer
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("alan");
        const QString uzun200(200, u'x');
        const QString uzun201(201, u'x');
        const Json bos = Json::object();
        QTest::newRow("200 success false") << 200 << Json{{"success", false}, {"message", "Olmadı"}} << 0
                                           << "Olmadı" << int(ApiErrorKind::unknown) << "";
        QTest::newRow("200 success false, metinsiz")
            << 200 << Json{{"success", false}, {"message", ""}} << 0 << "İşlem tamamlanamadı."
            << int(ApiErrorKind::unknown) << "";
        QTest::newRow("200 liste") << 200 << Json::array({1, 2}) << 0 << "Sunucudan geçersiz yanıt alındı."
                                   << int(ApiErrorKind::invalidResponse) << "";
        QTest::newRow("404 metin") << 404 << Json("yok") << 0 << "Bu özellik sunucuda henüz etkin değil."
                                   << int(ApiErrorKind::notFound) << "";
        QTest::newRow("403 nesnesiz") << 403 << Json("yok") << 0 << "Sunucudan geçersiz yanıt alındı."
                                      << int(ApiErrorKind::forbidden) << "";
        QTest::newRow("422 alanlı") << 422
                                    << Json{{"success", false},
                                            {"message", "Vergi numarası hatalı."},
                                            {"data", {{"alan", " tax_number "}}}}
                                    << 0 << "Vergi numarası hatalı." << int(ApiErrorKind::validation)
                                    << "tax_number";
        QTest::newRow("422 uzun metin olduğu gibi")
            << 422 << Json{{"success", false}, {"message", (uzun201 + uzun201).toStdString()}} << 0
            << uzun201 + uzun201 << int(ApiErrorKind::validation) << "";
        QTest::newRow("403 metinsiz")
            << 403 << Json{{"success", false}} << 0 << "Bu işlem için yetkiniz bulunmuyor."
            << int(ApiErrorKind::forbidden) << "";
        QTest::newRow("409") << 409 << bos << 0 << "İşlem mevcut verilerle çakışıyor."
                             << int(ApiErrorKind::conflict) << "";
        QTest::newRow("429") << 429 << bos << 0
                             << "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin."
                             << int(ApiErrorKind::rateLimited) << "";
        QTest::newRow("500 SQLSTATE")
            << 500 << Json{{"success", false}, {"message", "SQLSTATE[23000] kırıldı"}} << 0
            << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin." << int(ApiErrorKind::server)
            << "";
        QTest::newRow("500 201 karakter")
            << 500 << Json{{"success", false}, {"message", uzun201.toStdString()}} << 0
            << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin." << int(ApiErrorKind::server)
            << "";
        QTest::newRow("500 200 karakter")
            << 500 << Json{{"success", false}, {"message", uzun200.toStdString()}} << 0 << uzun200
            << int(ApiErrorKind::server) << "";
        QTest::newRow("zaman aşımı") << -1 << Json() << int(HttpHataTuru::alimZamanAsimi)
                                     << "Sunucu yanıt vermedi. Lütfen tekrar deneyin."
                                     << int(ApiErrorKind::timeout) << "";
        QTest::newRow("bağlantı") << -1 << Json() << int(HttpHataTuru::baglantiHatasi)
                                  << "Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."
                                  << int(ApiErrorKind::network) << "";
        QTest::newRow("sertifika") << -1 << Json() << int(HttpHataTuru::gecersizSertifika)
                                   << "Sunucuya güvenli bağlantı kurulamadı (sertifika doğrulanamadı)."
                                   << int(ApiErrorKind::network) << "";
        QTest::newRow("iptal") << -1 << Json() << int(HttpHataTuru::iptal) << "İstek iptal edildi."
                               << int(ApiErrorKind::cancelled) << "";
    }
    void hataTablosu() {
        QFETCH(int, durum);
        QFETCH(Json, govde);
        QFETCH(int, aktarim);
        QFETCH(QString, metin);
        QFETCH(int, tur);
        QFETCH(QString, alan);
        const AyarHata h =
            durum < 0 ? AyarHata::den(HttpHatasi(HttpHataTuru(aktarim))) : AyarHata::yanittan(durum, govde);
        QCOMPARE(h.message(), metin);
        QCOMPARE(int(h.kind()), tur);
        QCOMPARE(h.alan(), alan);
        QCOMPARE(h.kod(), durum < 0 ? std::optional<int>() : std::optional<int>(durum));
        QVERIFY(!h.belirsiz());
    }

    // A write whose answer is lost, or a gateway error, leaves its outcome open; a clear refusal
    // does not. Anything that is no API failure is the unexpected-answer text.
    void yazmaBelirsizligiVeBeklenmeyen() {
        QVERIFY(AyarHata::den(HttpHatasi(HttpHataTuru::yanitsizKoptu)).kind() == ApiErrorKind::network);
        QVERIFY(AyarHata::yanittan(502, Json("x"), true).belirsiz());
        QVERIFY(AyarHata::aktarimdan(HttpHatasi(HttpHataTuru::yanitsizKoptu), true).belirsiz());
        QVERIFY(!AyarHata::yanittan(500, Json{{"success", false}}, true).belirsiz());
        QVERIFY(!AyarHata::yanittan(422, Json{{"success", false}}, true).belirsiz());
        const AyarHata b = AyarHata::den(std::runtime_error("tip"));
        QCOMPARE(b.message(), QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
        QCOMPARE(int(b.kind()), int(ApiErrorKind::invalidResponse));
        QVERIFY(!b.kod());
        const AyarHata api = AyarHata::den(ApiException(QStringLiteral("Özel"), 418, ApiErrorKind::unknown));
        QCOMPARE(api.message(), QStringLiteral("Özel"));
        QCOMPARE(api.kod(), std::optional<int>(418));
    }

    void telefon_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("cikti");
        QTest::newRow("başında sıfır") << "05321234567"
                                       << "+90 532 123 45 67";
        QTest::newRow("sıfırsız") << "5321234567"
                                  << "+90 532 123 45 67";
        QTest::newRow("ülke kodlu") << "+90 532 123 4567"
                                    << "+90 532 123 45 67";
        QTest::newRow("90 ve sıfır") << "900532 123 45 67"
                                     << "+90 532 123 45 67";
        QTest::newRow("biçimli") << "+90 532 123 45 67"
                                 << "+90 532 123 45 67";
        QTest::newRow("fazlası kesilir") << "0532123456789"
                                         << "+90 532 123 45 67";
        QTest::newRow("iki rakam") << "53"
                                   << "+90 53";
        QTest::newRow("dört rakam") << "5321"
                                    << "+90 532 1";
        QTest::newRow("yedi rakam") << "5321234"
                                    << "+90 532 123 4";
        QTest::newRow("rakamsız") << "abc"
                                  << "";
        QTest::newRow("yalnız 90") << "90"
                                   << "";
    }
    void telefon() {
        QFETCH(QString, girdi);
        QFETCH(QString, cikti);
        QCOMPARE(ayTelefonBicimle(girdi), cikti);
    }

    // The formatter rewrites what the user types or pastes, not what the program sets.
    void telefonBicimleyici() {
        QLineEdit girdi;
        new AyTelefonBicimleyici(&girdi);
        girdi.setText(QStringLiteral("05321234567"));
        QCOMPARE(girdi.text(), QStringLiteral("05321234567"));
        girdi.clear();
        QTest::keyClicks(&girdi, QStringLiteral("0532123"));
        QCOMPARE(girdi.text(), QStringLiteral("+90 532 123"));
        QCOMPARE(girdi.cursorPosition(), int(girdi.text().size()));
        girdi.selectAll();
        girdi.insert(QStringLiteral("+90 (212) 555-44-33"));
        Q_EMIT girdi.textEdited(girdi.text());
        QCOMPARE(girdi.text(), QStringLiteral("+90 212 555 44 33"));
    }

    void firmaDogrula_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("alan"); // empty: no finding
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("geçerli") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "";
        QTest::newRow("ünvan boşluk") << "name"
                                      << "   "
                                      << ""
                                      << "name"
                                      << "Firma ünvanı zorunludur.";
        QTest::newRow("noktasız e-posta") << "email"
                                          << "a@b"
                                          << ""
                                          << "email"
                                          << "Firma E-posta alanı geçerli bir e-posta olmalıdır.";
        QTest::newRow("noktalı e-posta") << "email"
                                         << "a@b.co"
                                         << ""
                                         << ""
                                         << "";
        QTest::newRow("boşluklu e-posta") << "support_email"
                                          << "a b@c.com"
                                          << ""
                                          << "support_email"
                                          << "Destek E-posta alanı geçerli bir e-posta olmalıdır.";
        QTest::newRow("kep @ yok") << "kep_address"
                                   << "demo.kep.tr"
                                   << ""
                                   << "kep_address"
                                   << "KEP adresi formatı geçersiz görünüyor.";
        QTest::newRow("ünvan 200") << "name" << QString(200, u'a') << ""
                                   << ""
                                   << "";
        QTest::newRow("ünvan 201") << "name" << QString(201, u'a') << ""
                                   << "name"
                                   << "Firma Ünvanı en fazla 200 karakter olabilir.";
        // A character outside the basic plane counts once.
        QString emoji;
        for (int i = 0; i < 20; ++i)
            emoji += QString::fromUcs4(U"😀", 1);
        QTest::newRow("vergi no 20 emoji") << "tax_number" << emoji << ""
                                           << ""
                                           << "";
        QTest::newRow("logo ftp") << ""
                                  << ""
                                  << "ftp://x.com/a.png"
                                  << "logo"
                                  << "Logo adresi http:// ya da https:// ile başlamalıdır.";
        QTest::newRow("logo büyük harf") << ""
                                         << ""
                                         << "HTTPS://cdn.example.com/a.png"
                                         << ""
                                         << "";
        QTest::newRow("logo kullanıcılı") << ""
                                          << ""
                                          << "https://kim:sir@cdn.example.com/a.png"
                                          << "logo"
                                          << "Logo adresi kullanıcı adı ya da parola içeremez.";
        QTest::newRow("logo hostsuz") << ""
                                      << ""
                                      << "https:///a.png"
                                      << "logo"
                                      << "Logo adresi geçerli bir web adresi olmalıdır.";
    }
    void firmaDogrula() {
        QFETCH(QString, anahtar);
        QFETCH(QString, deger);
        QFETCH(QString, logo);
        QFETCH(QString, alan);
        QFETCH(QString, mesaj);
        QHash<QString, QString> d = gecerliDegerler();
        if (!anahtar.isEmpty())
            d.insert(anahtar, deger);
        const std::optional<AyBulgu> b = ayFirmaDogrula(d, logo);
        QCOMPARE(b ? b->alan : QString(), alan);
        QCOMPARE(b ? b->mesaj : QString(), mesaj);
    }

    void logoDosyasi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<qint64>("boyut");
        QTest::addColumn<QString>("hata");
        const qint64 sinir = AyFirmaGorunumu::kLogoVarsayilanBayt;
        QTest::newRow("sınırda") << "logo.png" << sinir << "";
        QTest::newRow("bir bayt fazla") << "logo.png" << sinir + 1 << "Logo dosyası en fazla 2MB olabilir.";
        QTest::newRow("boş, uzantısı da yanlış") << "logo.gif" << qint64(0) << "Logo dosyası boş olamaz.";
        QTest::newRow("büyük harfli uzantı") << "LOGO.PNG" << qint64(10) << "";
        QTest::newRow("jpeg") << "a.jpeg" << qint64(10) << "";
        QTest::newRow("webp") << "a.webp" << qint64(10) << "";
        QTest::newRow("noktasız") << "logo" << qint64(10)
                                  << "Sadece PNG, JPG, JPEG veya WEBP logo yükleyebilirsiniz.";
        QTest::newRow("gif") << "a.gif" << qint64(10)
                             << "Sadece PNG, JPG, JPEG veya WEBP logo yükleyebilirsiniz.";
    }
    void logoDosyasi() {
        QFETCH(QString, ad);
        QFETCH(qint64, boyut);
        QFETCH(QString, hata);
        const AyFirmaGorunumu g = AyFirmaGorunumu::json(Json::object());
        QCOMPARE(ayLogoDosyaHatasi(ad, boyut, g).value_or(QString()), hata);
    }

    // A logo is what its bytes are: a picture of an allowed type, whatever its name says.
    void logoIcerigi_data() {
        QTest::addColumn<QByteArray>("bayt");
        QTest::addColumn<bool>("kabul");
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n....", 12) << true;
        QTest::newRow("jpeg") << QByteArray("\xff\xd8\xff\xe0....", 8) << true;
        QTest::newRow("webp") << QByteArray("RIFF\0\0\0\0WEBPVP8 ", 16) << true;
        QTest::newRow("metin") << QByteArray("sahte logo") << false;
        QTest::newRow("gif, kuralda yok") << QByteArray("GIF89a......") << false;
        QTest::newRow("boş") << QByteArray() << false;
    }
    void logoIcerigi() {
        QFETCH(QByteArray, bayt);
        QFETCH(bool, kabul);
        const AyFirmaGorunumu g = AyFirmaGorunumu::json(Json::object());
        const std::optional<QString> hata = ayLogoIcerikHatasi(bayt, g);
        QCOMPARE(!hata, kabul);
        if (hata)
            QCOMPARE(*hata,
                     QStringLiteral("Dosyanın içeriği bir görsel değil. Sadece PNG, JPG, JPEG veya WEBP "
                                    "logo yükleyebilirsiniz."));
    }

    // The company view's lenient reading: the logo rule's defaults, countries without a code
    // dropped, codes upper-cased, the identity's fallbacks.
    void firmaGorunumu() {
        const Json j{{"profil", {{"company_id", "12"}, {"name", " Demo "}, {"tax_number", 1234}}},
                     {"duzenleyebilir", "evet"},
                     {"ulkeler", Json::array({{{"kod", "tr"}, {"ad", "Türkiye"}, {"tel", "90"}},
                                              {{"kod", ""}},
                                              {{"kod", "de"}}})},
                     {"logo_kurali", {{"en_fazla_bayt", 1572864}, {"dosya", Json::array({" PNG ", "", 5})}}}};
        const AyFirmaGorunumu g = AyFirmaGorunumu::json(j);
        QCOMPARE(g.profil.ad(), QStringLiteral("Demo"));
        QCOMPARE(g.profil.deger(QStringLiteral("tax_number")), QStringLiteral("1234"));
        QCOMPARE(g.profil.deger(QStringLiteral("invoice_notes")), QString());
        QCOMPARE(g.profil.kimlik(), QStringLiteral("12"));
        QVERIFY(g.duzenleyebilir);
        QCOMPARE(g.ulkeler.size(), 2);
        QCOMPARE(g.ulkeler[0].etiket(), QStringLiteral("Türkiye (+90)"));
        QCOMPARE(g.ulkeler[1].etiket(), QStringLiteral("DE"));
        QCOMPARE(g.logoSiniriMetni(), QStringLiteral("1,5 MB"));
        QCOMPARE(g.logoUzantilari, QStringList({QStringLiteral("png"), QStringLiteral("5")}));
        QVERIFY(!g.logoVar());

        const AyFirmaGorunumu bos = AyFirmaGorunumu::json(Json{{"logo_kurali", {{"en_fazla_bayt", 0}}}});
        QCOMPARE(bos.logoSiniriMetni(), QStringLiteral("2 MB"));
        QCOMPARE(bos.logoUzantilari.size(), 4);
        QCOMPARE(bos.profil.kimlik(), QString());
        QVERIFY(
            AyFirmaGorunumu::json(Json{{"profil", {{"logo", "x.png"}, {"company_uid", "u-1"}}}}).logoVar());
    }

    void kucukler() {
        QCOMPARE(ayDurumEtiketi(QString()), QStringLiteral("—"));
        QCOMPARE(ayDurumEtiketi(QStringLiteral("suspended")), QStringLiteral("Askıda"));
        QCOMPARE(ayDurumEtiketi(QStringLiteral("locked")), QStringLiteral("locked"));
        const QString a = ayIstekKimligi();
        const QString b = ayIstekKimligi();
        QVERIFY(a.startsWith(QStringLiteral("ay-")));
        QCOMPARE(a.section(u'-', 2).size(), 12);
        QVERIFY(a != b);
    }
};

} // namespace tst_ayarlar_veri

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_ayarlar_veri::TstAyarlarVeri)
#include "tst_ayarlar_veri.moc"
