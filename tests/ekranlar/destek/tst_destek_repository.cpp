/*
 * Runs DestekRepository against a scripted HTTP server and checks the requests it sends, the
 * values or typed errors it hands back, and how long it holds on to a write's request id. A test
 * builds its own Ortam, scripts answers by method and path, awaits the call with bekle and then
 * inspects what the server received. Where a failure is expected, hatasi turns it into a captured
 * value, which the destekHata helpers translate into a kind, a text and an uncertainty flag.
 * Multipart bodies are split by parcalar and flattened by parcaOzeti, so names, file names,
 * contents and order are compared as one string.
 */
#include "app/ekranlar/destek/veri/destek_hata.h"
#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

// Lets the enum travel through QTest::addColumn and QFETCH, which store values in QVariant. The
// macro has to stand at global scope, hence the qualified name.
Q_DECLARE_METATYPE(tarvix::DestekHataTuru)

namespace tst_destek_repository {

namespace {

// Goes into both the client's base URL and the scripted paths; if the two differed, no request
// would meet its script.
const QString kApi = QStringLiteral("/api/mobile");

// Members are built in the order written and destroyed in reverse: auth needs the URL of a running
// sunucu, and repo holds on to auth's client and to ret. Reordering them would hand out objects
// that do not exist yet.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi ret;
    DestekRepository repo{*auth.client, &ret};

    QString yol(const QString &alt) const { return kApi + alt; }
};

// dosyaAdi stays empty when the part has no filename at all, which is how a plain field is told
// apart from a file.
struct Parca {
    QString ad;
    std::optional<QString> dosyaAdi;
    QByteArray veri;
};

// The parts of a multipart/form-data body as they came, in order.
QList<Parca> parcalar(const AlinanIstek &istek) {
    // A missing boundary gives an empty list, and a body without its closing delimiter gives just
    // the parts completed so far, so a malformed request shows up as a mismatch in the caller's
    // comparison.
    QList<Parca> sonuc;
    const QByteArray tur = istek.baslik("Content-Type");
    const qsizetype b = tur.indexOf("boundary=");
    if (b < 0)
        return sonuc;
    // Skips the nine characters of "boundary=". The value may be quoted: for "abc" with its
    // quotes, the closing quote is at 4, so three characters from 1 are kept.
    QByteArray sinir = tur.mid(b + 9);
    if (sinir.startsWith('"'))
        sinir = sinir.mid(1, sinir.indexOf('"', 1) - 1);
    const QByteArray ayrac = "--" + sinir;
    qsizetype i = istek.govde.indexOf(ayrac);
    while (i >= 0) {
        const qsizetype bas = i + ayrac.size();
        // The delimiter followed by two more dashes closes the body, so nothing after it is read.
        if (istek.govde.mid(bas, 2) == "--")
            break;
        const qsizetype son = istek.govde.indexOf(ayrac, bas);
        if (son < 0)
            break;
        // With bas = 10 and son = 50 the part starts at 12 and is 36 bytes long, ending at 48; the
        // two bytes left on each side are line ends that belong to the delimiters, not to the
        // content.
        const QByteArray bolum =
            istek.govde.mid(bas + 2, son - bas - 4); // CRLF after the line, before the next
        // The first blank line ends the part's headers. Later ones belong to the content, so file
        // bytes may contain blank lines.
        const qsizetype ust = bolum.indexOf("\r\n\r\n");
        const QByteArray basliklar = bolum.left(ust);
        Parca p;
        p.veri = bolum.mid(ust + 4);
        // Finds ad="..." in the headers and returns what is between the quotes, read as UTF-8 so
        // that names such as fiş.pdf survive. The 2 skips the equals sign and the opening quote.
        const auto deger = [&](const QByteArray &ad) -> std::optional<QString> {
            const qsizetype k = basliklar.indexOf(ad + "=\"");
            if (k < 0)
                return std::nullopt;
            const qsizetype s = basliklar.indexOf('"', k + ad.size() + 2);
            return QString::fromUtf8(basliklar.mid(k + ad.size() + 2, s - k - ad.size() - 2));
        };
        // The leading space matters: without it the search could also match the tail of
        // filename="...".
        p.ad = deger(" name").value_or(QString());
        p.dosyaAdi = deger("filename");
        sonuc.append(p);
        i = son;
    }
    return sonuc;
}

// Gives one comparable line, such as "mesaj=|ekler[][ekran.png]=PNG1": the field name, the file
// name in brackets if there is one, then the content.
QString parcaOzeti(const QList<Parca> &ps) {
    QStringList s;
    for (const Parca &p : ps)
        s << p.ad + (p.dosyaAdi ? u'[' + *p.dosyaAdi + u']' : QString()) + u'=' + QString::fromUtf8(p.veri);
    return s.join(u'|');
}

// Wraps data in a successful envelope. The text is pasted in raw, so it must already be valid
// JSON; the default gives "data":null.
QByteArray zarfli(const char *data = "null") {
    return QByteArray(R"({"success":true,"message":"","data":)") + data + '}';
}

} // namespace

// QtTest runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name. No state passes between tests, since each has its own Ortam.
class TstDestekRepository : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listeSorgusu_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("gonderilen");
        // Empty filters must be left out of the query altogether, not sent as "durum=" and so on.
        QTest::newRow("hiçbiri") << ""
                                 << ""
                                 << ""
                                 << "";
        // The ampersand inside the search text must travel encoded; sent raw it would end q at
        // "TLP 1" and start another key named "2".
        QTest::newRow("hepsi") << "acik"
                               << "teknik"
                               << "TLP 1&2"
                               << "durum=acik&kategori=teknik&q=TLP 1&2";
        QTest::newRow("yalnız arama") << ""
                                      << ""
                                      << "çıktı"
                                      << "q=çıktı";
    }
    void listeSorgusu() {
        QFETCH(QString, durum);
        QFETCH(QString, kategori);
        QFETCH(QString, q);
        QFETCH(QString, gonderilen);
        Ortam o;
        o.sunucu.yanitla(
            "GET", o.yol(QStringLiteral("/destek")), 200,
            zarfli(R"({"items":[{"id":7,"konu":"Yazıcı"}],"sayilar":{"toplam":1},"firma_kapsami":true})"));
        const DestekListe l = bekle(o.repo.fetchList({.durum = durum, .kategori = kategori, .q = q}));
        // A failed QCOMPARE leaves the test function, so items[0] below is not reached with an
        // empty list.
        QCOMPARE(l.items.size(), 1);
        QCOMPARE(l.items[0].konu, QStringLiteral("Yazıcı"));
        QVERIFY(l.firmaKapsami);
        QStringList anahtarlar;
        // Items are split first and decoded afterwards, so an encoded ampersand stays inside its
        // value. Their order is kept, which makes the order of the keys part of the check.
        for (const auto &[a, d] : o.sunucu.sonIstek().sorgu.queryItems(QUrl::FullyDecoded))
            anahtarlar << a + u'=' + d;
        QCOMPARE(anahtarlar.join(u'&'), gonderilen);
    }

    // Every failure of a read: its kind and text; a write's answer of the same kind: whether
    // it may still have been stored.
    void hatalar_data() {
        QTest::addColumn<Yanit>("yanit");
        QTest::addColumn<DestekHataTuru>("tur");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("belirsiz");
        // The message is pasted in without escaping, so rows must not use quotes or backslashes in
        // it.
        const auto env = [](int d, const char *m) {
            return Yanit::ham(d, "{\"success\":false,\"message\":\"" + QByteArray(m) + "\",\"data\":null}");
        };
        // A 404 is judged by its body: an HTML page means the endpoint itself is absent, while the
        // envelope in the next row means the endpoint answered and the record is missing.
        QTest::newRow("404 HTML") << Yanit::ham(404, "<html>yok</html>", {{"Content-Type", "text/html"}})
                                  << DestekHataTuru::ucYok << "Destek Merkezi sunucuda henüz etkin değil."
                                  << false;
        QTest::newRow("404 zarf") << env(404, "Talep silinmiş.") << DestekHataTuru::bulunamadi
                                  << "Talep silinmiş." << false;
        QTest::newRow("404 zarf mesajsız")
            << env(404, "") << DestekHataTuru::bulunamadi << "İstenen kayıt bulunamadı." << false;
        QTest::newRow("403 boş mesaj")
            << env(403, "") << DestekHataTuru::yetki << "Bu işlem için yetkiniz bulunmuyor." << false;
        QTest::newRow("403 mesajlı") << env(403, "Yalnız yöneticiler.") << DestekHataTuru::yetki
                                     << "Yalnız yöneticiler." << false;
        // A server message carrying database error text must not reach the user; the standard text
        // for 403 replaces it.
        QTest::newRow("403 SQL") << env(403, "SQLSTATE[42S02] tablo yok") << DestekHataTuru::yetki
                                 << "Bu işlem için yetkiniz bulunmuyor." << false;
        QTest::newRow("401") << env(401, "") << DestekHataTuru::oturum
                             << "Oturumunuz sona erdi. Lütfen tekrar giriş yapın." << false;
        QTest::newRow("422") << env(422, "Konu gerekli.") << DestekHataTuru::dogrulama << "Konu gerekli."
                             << false;
        QTest::newRow("409") << env(409, "") << DestekHataTuru::diger << "İşlem mevcut verilerle çakışıyor."
                             << false;
        // After a 5xx the server may already have stored the write, so the outcome is uncertain;
        // the 4xx rows are plain refusals. The server's own text is not shown either.
        QTest::newRow("502 metinli") << env(502, "Bad gateway ayrıntısı") << DestekHataTuru::sunucu
                                     << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."
                                     << true;
        QTest::newRow("500 zarf") << env(500, "Hata oluştu") << DestekHataTuru::sunucu
                                  << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin." << true;
        // The empty text means the exact wording is not compared. A success status with an
        // unreadable body leaves it open whether the write was stored.
        QTest::newRow("200 JSON değil") << Yanit::ham(200, "<html>", {{"Content-Type", "text/html"}})
                                        << DestekHataTuru::diger << "" << true;
        // Same status as the row above, but here the envelope says clearly that the request was
        // refused, so nothing is uncertain.
        QTest::newRow("200 success false")
            << env(200, "Talep kapalı.") << DestekHataTuru::diger << "Talep kapalı." << false;
    }
    void hatalar() {
        QFETCH(Yanit, yanit);
        QFETCH(DestekHataTuru, tur);
        QFETCH(QString, metin);
        QFETCH(bool, belirsiz);
        Ortam o;
        // One answer is scripted for both a read and a write, so a row proves the error mapping
        // and the uncertainty flag together.
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/destek/5")), yanit);
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/destek/5/mesaj")), yanit);
        const YakalananHata okuma = bekle(hatasi(o.repo.fetchDetail(5)));
        // Fails if the call succeeded, since then there is no captured error to examine.
        QVERIFY(okuma);
        QCOMPARE(destekHataTuru(okuma.ptr), tur);
        if (!metin.isEmpty())
            QCOMPARE(destekHataMetni(okuma.ptr), metin);
        // Holds for every row, including the one that leaves the wording open: a user must never
        // face a blank error.
        QVERIFY(!destekHataMetni(okuma.ptr).isEmpty());
        const YakalananHata yazma = bekle(hatasi(o.repo.reply(5, QStringLiteral("Merhaba"), {})));
        QVERIFY(yazma);
        QCOMPARE(destekYazmaSonucuBelirsiz(yazma.ptr), belirsiz);
    }

    void okumaHatalari() {
        Ortam o;
        // "data" must be an object.
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/destek")), 200, zarfli("[]"));
        YakalananHata h = bekle(hatasi(o.repo.fetchList({})));
        QCOMPARE(destekHataMetni(h.ptr), QStringLiteral("Sunucudan beklenen veri gelmedi."));
        // A value of the wrong type fails the read as an unexpected error.
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/destek")), 200,
                         zarfli(R"({"items":[{"talep_no":5}]})"));
        h = bekle(hatasi(o.repo.fetchList({})));
        // talep_no arrives as a number, and the conversion failure surfaces as its own exception
        // type. The user sees a general sentence without the parsing detail.
        QVERIFY(istisna<DestekOkumaHatasi>(h));
        QCOMPARE(destekHataTuru(h.ptr), DestekHataTuru::diger);
        QCOMPARE(destekHataMetni(h.ptr), QStringLiteral("İşlem tamamlanamadı."));
    }

    void yanitsizOkuma() {
        Ortam o;
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/destek/5")), Yanit::dusur());
        const YakalananHata h = bekle(hatasi(o.repo.fetchDetail(5)));
        QCOMPARE(destekHataTuru(h.ptr), DestekHataTuru::ag);
        QVERIFY(destekYanitsiz(h.ptr));
        // Just the prefix is compared, because the text after the colon depends on the transport
        // error.
        QVERIFY(destekHataMetni(h.ptr).startsWith(QStringLiteral("Talep alınamadı: ")));
    }

    // The parts of a new ticket and a reply in order, the files under "ekler[]" with their names.
    void cokParca() {
        Ortam o;
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/destek")), 200, zarfli(R"({"id":42})"));
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/destek/42/mesaj")), 200, zarfli());
        const QList<DestekYeniEk> ekler{{QStringLiteral("ekran.png"), "PNG1"},
                                        {QStringLiteral("fiş.pdf"), "%PDF-"}};
        const qint64 id = bekle(o.repo.create({.konu = QStringLiteral("Yazıcı"),
                                               .mesaj = QStringLiteral("Çıktı yok"),
                                               .kategori = QStringLiteral("teknik"),
                                               .oncelik = QStringLiteral("yuksek"),
                                               .ekler = ekler}));
        QCOMPARE(id, 42);
        // Kept as a copy and overwritten after the reply, so each comparison looks at the request
        // just sent.
        AlinanIstek istek = o.sunucu.sonIstek();
        QCOMPARE(parcaOzeti(parcalar(istek)),
                 QStringLiteral(
                     "konu=Yazıcı|mesaj=Çıktı yok|kategori=teknik|oncelik=yuksek|ekler[][ekran.png]=PNG1|"
                     "ekler[][fiş.pdf]=%PDF-"));
        QVERIFY(modulIslemIdGecerli(QString::fromLatin1(istek.baslik("X-Istek-Kimligi"))));
        // Only files: "mesaj" goes, empty.
        bekle(o.repo.reply(42, QString(), {ekler[0]}));
        istek = o.sunucu.sonIstek();
        // No brackets follow mesaj, so it went as a plain field with empty content and not as a
        // file.
        QCOMPARE(parcaOzeti(parcalar(istek)), QStringLiteral("mesaj=|ekler[][ekran.png]=PNG1"));
        QVERIFY(istek.baslikVar("X-Istek-Kimligi"));
    }

    void kapatVeYenidenAc() {
        Ortam o;
        // Scripted once yet called twice below: a single answer keeps serving its path, unlike the
        // list of answers used in kimlikKorunur.
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/destek/3/kapat")), 200, zarfli());
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/destek/3/yeniden-ac")), 200, zarfli());
        bekle(o.repo.close(3, 4, QStringLiteral("Teşekkürler")));
        // The outer parentheses are needed because the preprocessor would otherwise split the
        // macro's arguments at the commas inside the braces.
        QCOMPARE(o.sunucu.sonIstek().json(),
                 (nlohmann::ordered_json{{"puan", 4}, {"puan_yorum", "Teşekkürler"}}));
        bekle(o.repo.close(3, std::nullopt, QString()));
        // Without a rating and comment the body is an empty object; the keys are absent rather
        // than null or "".
        QCOMPARE(o.sunucu.sonIstek().json(), nlohmann::ordered_json::object());
        bekle(o.repo.reopen(3, QStringLiteral("Yine oldu")));
        QCOMPARE(o.sunucu.sonIstek().json(), (nlohmann::ordered_json{{"mesaj", "Yine oldu"}}));
        bekle(o.repo.reopen(3, QString()));
        QCOMPARE(o.sunucu.sonIstek().json(), nlohmann::ordered_json::object());
        for (const AlinanIstek &i : o.sunucu.istekler())
            QVERIFY(i.baslikVar("X-Istek-Kimligi"));
    }

    // A reply whose answer was lost keeps its id for the same input, so the confirmed resend is
    // the same write; a changed input, or any outcome, takes a new one.
    void kimlikKorunur() {
        Ortam o;
        const QString yol = o.yol(QStringLiteral("/destek/9/mesaj"));
        // Answers are used up in order: the first three sends are dropped, the fourth and fifth
        // succeed. The steps below depend on that sequence.
        o.sunucu.yanitla("POST", yol,
                         QList<Yanit>{Yanit::dusur(), Yanit::dusur(), Yanit::dusur(),
                                      Yanit::ham(200, zarfli()), Yanit::ham(200, zarfli())});
        const QList<DestekYeniEk> ek{{QStringLiteral("a.png"), "PNG"}};
        // Collected here and checked at the end, because QVERIFY returns without a value and so
        // cannot stand in a lambda that returns a QString.
        bool hepsiBelirsiz = true;
        const auto gonder = [&](const QString &metin, const QList<DestekYeniEk> &ekler) {
            const YakalananHata h = bekle(hatasi(o.repo.reply(9, metin, ekler)));
            // The last two sends succeed and capture no error, so they leave the flag alone.
            if (h)
                hepsiBelirsiz = hepsiBelirsiz && destekYazmaSonucuBelirsiz(h.ptr);
            return QString::fromLatin1(o.sunucu.sonIstek().baslik("X-Istek-Kimligi"));
        };
        const QString ilk = gonder(QStringLiteral("Merhaba"), ek);
        // The pending id is looked up by kind of write and ticket number, and it must equal the id
        // that went out in the header.
        QCOMPARE(o.repo.bekleyenKimlik(QStringLiteral("yanit:9")), ilk);
        QCOMPARE(gonder(QStringLiteral("Merhaba"), ek), ilk);
        // Another file content under the same name is another input.
        const QString baska = gonder(QStringLiteral("Merhaba"), {{QStringLiteral("a.png"), "PNG2"}});
        QVERIFY(baska != ilk);
        // The fourth send repeats the lost input under the same id and gets its 200, which settles
        // that id; the lookup below is then empty.
        QCOMPARE(gonder(QStringLiteral("Merhaba"), {{QStringLiteral("a.png"), "PNG2"}}), baska);
        QVERIFY(o.repo.bekleyenKimlik(QStringLiteral("yanit:9")).isEmpty());
        const QString sonra = gonder(QStringLiteral("Merhaba"), {{QStringLiteral("a.png"), "PNG2"}});
        QVERIFY(sonra != baska);
        QVERIFY(hepsiBelirsiz);
        // Five calls make exactly five requests, so a dropped write is not resent behind the
        // caller's back.
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 5);
    }

    // A clear refusal settles the id: the next send of the same input is a new write.
    void netRetKimligiBirakir() {
        Ortam o;
        const QString yol = o.yol(QStringLiteral("/destek/9/kapat"));
        o.sunucu.yanitla("POST", yol,
                         QList<Yanit>{Yanit::zarf(422, false, QStringLiteral("Geçersiz puan")),
                                      Yanit::dusur(), Yanit::dusur()});
        // Answered with 422, a definite outcome, so id a is finished even though the input does
        // not change afterwards.
        QVERIFY(bekle(hatasi(o.repo.close(9, 9, QString()))));
        const QString a = QString::fromLatin1(o.sunucu.sonIstek().baslik("X-Istek-Kimligi"));
        QVERIFY(bekle(hatasi(o.repo.close(9, 9, QString()))));
        const QString b = QString::fromLatin1(o.sunucu.sonIstek().baslik("X-Istek-Kimligi"));
        QVERIFY(a != b);
        // The second send was dropped and left b pending, so this third one with the same input
        // must carry b again.
        QVERIFY(bekle(hatasi(o.repo.close(9, 9, QString()))));
        QCOMPARE(QString::fromLatin1(o.sunucu.sonIstek().baslik("X-Istek-Kimligi")), b);
        // The caller's own id goes as it is.
        o.sunucu.yanitla("POST", yol, 200, zarfli());
        // The previous send was dropped as well, yet the id passed in is used instead of the
        // repository's own.
        bekle(o.repo.close(9, 9, QString(), QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")));
        QCOMPARE(o.sunucu.sonIstek().baslik("X-Istek-Kimligi"),
                 QByteArray("0f8fad5b-d9cb-469f-a165-70867728950e"));
    }

    void ekBaytlari_data() {
        QTest::addColumn<Yanit>("yanit");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<ApiErrorKind>("tur");
        // A 200 without any bytes counts as a failure, so a caller does not receive an empty file
        // as a good one.
        QTest::newRow("200 boş") << Yanit::ham(200, {}, {{"Content-Type", "image/png"}}) << "Dosya boş geldi."
                                 << ApiErrorKind::invalidResponse;
        // The spaces around the server's message are trimmed before it is shown.
        QTest::newRow("403 mesajlı") << Yanit::ham(
                                            403, R"({"success":false,"message":"  Bu dosya başkasının.  "})")
                                     << "Bu dosya başkasının." << ApiErrorKind::forbidden;
        QTest::newRow("403 mesajsız") << Yanit::ham(403, R"({"success":false})")
                                      << "Bu işlem için yetkiniz bulunmuyor." << ApiErrorKind::forbidden;
        QTest::newRow("404 HTML") << Yanit::ham(404, "<html>", {{"Content-Type", "text/html"}})
                                  << "İstenen kayıt bulunamadı." << ApiErrorKind::notFound;
        // A status without a text of its own falls back to the download message, and the plain
        // body "gone" is not shown.
        QTest::newRow("410") << Yanit::ham(410, "gone", {{"Content-Type", "text/plain"}})
                             << "Dosya indirilemedi." << ApiErrorKind::unknown;
        QTest::newRow("503") << Yanit::ham(503, "", {})
                             << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."
                             << ApiErrorKind::server;
    }
    void ekBaytlari() {
        QFETCH(Yanit, yanit);
        QFETCH(QString, metin);
        QFETCH(ApiErrorKind, tur);
        Ortam o;
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/destek/ek/11")), yanit);
        const YakalananHata h = bekle(hatasi(o.repo.fetchEkBytes(11)));
        // Gives an empty optional if the error is of another type, so the check below also pins
        // the exception type, not just its text.
        const std::optional<DestekHata> d = istisna<DestekHata>(h);
        QVERIFY(d);
        QCOMPARE(d->message(), metin);
        QCOMPARE(d->kind(), tur);
    }
    void ekBaytlariGelir() {
        Ortam o;
        // The length is given explicitly: eight bytes up to the last escape plus four zero
        // characters make 12. The first byte is not valid UTF-8 on its own, so any detour through
        // text would break the comparison.
        const QByteArray png("\x89PNG\r\n\x1a\n0000", 12);
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/destek/ek/11")), 200, png,
                         {{"Content-Type", "image/png"}});
        QCOMPARE(bekle(o.repo.fetchEkBytes(11)), png);
    }

    // A refused right joins the session's refused set.
    void yetkiReddi() {
        Ortam o;
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/destek")), 403, R"({"success":false,"message":""})");
        QVERIFY(bekle(hatasi(o.repo.fetchList({}))));
        // The repository reports the 403 through the pointer Ortam gave it; a refused list read is
        // recorded under this right's name.
        QVERIFY(o.ret.reddedildi(QStringLiteral("support.view")));
    }
};

} // namespace tst_destek_repository

#include "tests/destek/test_kaydi.h"
// The .moc include below is needed because a class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(tst_destek_repository::TstDestekRepository)
#include "tst_destek_repository.moc"
