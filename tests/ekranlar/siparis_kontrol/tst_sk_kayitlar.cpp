// The order-check records without a server: the decision rules with the server's own decision,
// sound and colour, the results of a found, missing and failed scan, the error table, the readers,
// and the late-cancellation page with the view the list shows.
#include "app/ekranlar/siparis_kontrol/sk_hata.h"
#include "app/ekranlar/siparis_kontrol/sk_iptal.h"
#include "app/ekranlar/siparis_kontrol/sk_kayitlar.h"
#include "app/ekranlar/siparis_kontrol/sk_okuyucular.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <QtTest>

using namespace tarvix;

namespace tst_sk_kayitlar {

namespace {

Json j(const char *metin) {
    return Json::parse(metin);
}

// Text for a write whose outcome is unknown. Both error tables use it: the request may have been
// carried out, so the user is sent to the list instead of being told to try again.
const QString kBelirsiz =
    QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini listeden kontrol edin.");

} // namespace

class TstSkKayitlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row is a raw answer with the expected decision, title, colour and sound. The order's
    // status sets a decision, and the server's own may make it stricter but not milder, except
    // where the status is unknown.
    void karar_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QString>("karar");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("renk");
        QTest::addColumn<int>("ses");
        // The sound travels through the table as an int; karar converts the result the same way
        // before comparing.
        const auto s = [](SkSes x) {
            return int(x);
        };
        // The cancel flag outweighs three things at once: the status "new", the server's "gecerli"
        // and its title "OK".
        QTest::newRow("iptal bayrağı, sunucu geçerli der")
            << QByteArray(R"({"durum":{"iptal":true,"ortak":"new"},"karar":"gecerli","baslik":"OK"})")
            << "iptal"
            << "İPTAL EDİLDİ — KARGOYA VERMEYİN"
            << "kirmizi" << s(SkSes::hata);
        QTest::newRow("ortak cancelled") << QByteArray(R"({"durum":{"ortak":"cancelled"}})") << "iptal"
                                         << "İPTAL EDİLDİ — KARGOYA VERMEYİN"
                                         << "kirmizi" << s(SkSes::hata);
        // A return alone would be "iade"; the server's "iptal" is stricter and wins.
        QTest::newRow("iade, sunucu iptal der")
            << QByteArray(R"({"durum":{"ortak":"returned"},"karar":"iptal"})") << "iptal"
            << "İPTAL EDİLDİ — KARGOYA VERMEYİN"
            << "kirmizi" << s(SkSes::hata);
        // The opposite direction: "kargoda" is milder than "iade", so the return stays and the
        // server's word is dropped.
        QTest::newRow("iade, sunucu kargoda der")
            << QByteArray(R"({"durum":{"ortak":"returned"},"karar":"kargoda"})") << "iade"
            << "İADE SÜRECİNDE — KONTROL EDİN"
            << "amber" << s(SkSes::hata);
        // An unknown status may not be turned into a valid order by the server, since nothing in
        // the status supports it.
        QTest::newRow("bilinmeyen, sunucu geçerli der")
            << QByteArray(R"({"durum":{"ortak":"unknown"},"karar":"gecerli"})") << "bilinmiyor"
            << "KONTROL EDİN — DURUM BİLİNMİYOR"
            << "amber" << s(SkSes::uyari);
        // With an unknown status the server may still say that the order has left. Its word is
        // trimmed, compared without regard to case, and "teslim" leads to kargoda.
        QTest::newRow("bilinmeyen, sunucu teslim der")
            << QByteArray(R"({"durum":{"ortak":"unknown"},"karar":" Teslim "})") << "kargoda"
            << "KARGOYA VERİLMİŞ SİPARİŞ"
            << "mavi" << s(SkSes::bilgi);
        // An unpaid order stays a problem although the server calls it valid.
        QTest::newRow("eksik ödeme, sunucu geçerli der")
            << QByteArray(R"({"durum":{"ortak":"awaiting_payment"},"karar":"gecerli"})") << "sorunlu"
            << "KONTROL EDİN — SİPARİŞ TAMAMLANMAMIŞ"
            << "amber" << s(SkSes::uyari);
        // The server's own title counts only when the decision is its own.
        QTest::newRow("yeni, sunucu kontrol der, başlığı kullanılır")
            << QByteArray(R"({"durum":{"ortak":"new"},"karar":"kontrol","baslik":"Adres eksik"})")
            << "sorunlu"
            << "Adres eksik"
            << "amber" << s(SkSes::uyari);
        // A "durum" that is plain text counts as no status at all. The word "iptal" in it must not
        // be taken for a cancellation, and the missing status must not pass as valid.
        QTest::newRow("durum nesne değil") << QByteArray(R"({"durum":"iptal"})") << "bilinmiyor"
                                           << "KONTROL EDİN — DURUM BİLİNMİYOR"
                                           << "amber" << s(SkSes::uyari);
        QTest::newRow("teslim edilmiş") << QByteArray(R"({"durum":{"ortak":"delivered"}})") << "kargoda"
                                        << "KARGOYA VERİLMİŞ SİPARİŞ"
                                        << "mavi" << s(SkSes::bilgi);
        // No "karar" is sent here, so the status alone is enough to make an order valid, with the
        // mildest sound and colour.
        QTest::newRow("paketli, geçerli") << QByteArray(R"({"durum":{"ortak":"packed"}})") << "gecerli"
                                          << "SİPARİŞ GEÇERLİ"
                                          << "yesil" << s(SkSes::ok);
        // Sound and colour: the server may only raise them.
        QTest::newRow("iptalde ses ok kalmaz")
            << QByteArray(R"({"durum":{"iptal":1},"ses":"ok","renk":"yesil"})") << "iptal"
            << "İPTAL EDİLDİ — KARGOYA VERMEYİN"
            << "kirmizi" << s(SkSes::hata);
        // Raising sound and colour leaves the decision alone: the order is still valid, but it is
        // shown in red with the error sound. The colour name is read without regard to case.
        QTest::newRow("geçerlide ses error, renk kirmizi")
            << QByteArray(R"({"durum":{"ortak":"new"},"ses":"error","renk":"KIRMIZI"})") << "gecerli"
            << "SİPARİŞ GEÇERLİ"
            << "kirmizi" << s(SkSes::hata);
        // Grey may replace the blue of a shipped order, while the unknown sound "x" is ignored and
        // the decision's own sound stays.
        QTest::newRow("kargodada gri")
            << QByteArray(R"({"durum":{"ortak":"shipped"},"renk":"gri","ses":"x"})") << "kargoda"
            << "KARGOYA VERİLMİŞ SİPARİŞ"
            << "gri" << s(SkSes::bilgi);
    }
    void karar() {
        QFETCH(QByteArray, veri);
        // Goes through the same entry point as a live scan, so the row's text is the raw answer
        // and nothing is set by hand.
        const SkSonuc s = SkSonuc::json(QStringLiteral("K1"), Json::parse(veri.constData()));
        QTEST(sk_karar::ad(s.karar), "karar");
        QTEST(s.baslik, "baslik");
        QTEST(s.renk.kod, "renk");
        QTEST(int(s.ses), "ses");
    }

    void bulunanSiparis() {
        // One raw answer with awkward values on purpose: a padded order number, a flag sent as
        // text, and item counts that are zero, negative, no number or a fraction.
        const SkSonuc s = SkSonuc::json(QStringLiteral("TYE1"), j(R"({
            "durum": {"ortak": "cancelled", "etiket": "İptal", "uyari": "Müşteri iptal etti"},
            "onceki": {"id": 4, "durum": "tamamlandi", "bitis": "2025-03-07 10:00:00"},
            "pazaryeri": "pttavm", "siparis_no": " 55 ", "kargo_takip": "KT9", "hediye_paketi": "1",
            "kalemler": [{"baslik": "A", "adet": 0}, {"baslik": "B", "adet": "-3"}, {"baslik": "C", "adet": "x"},
                         {"baslik": "D", "adet": 2.9}, 7]})"));
        QCOMPARE(s.karar, SkKarar::iptal);
        QVERIFY(s.paketlenmisIptal); // no "paket" object: the earlier packing tells
        QCOMPARE(s.paketBitis, QStringLiteral("2025-03-07 10:00:00"));
        QCOMPARE(s.not_, QStringLiteral("Müşteri iptal etti"));
        QCOMPARE(s.pazaryeriAdi, QStringLiteral("PTT AVM"));
        // The key uses the marketplace code and the trimmed number, not the display name, so a
        // changed name does not change which order is meant.
        QCOMPARE(s.siparisAnahtari(), QStringLiteral("pttavm|55"));
        // The parts are display name, order number, tracking number and status label, in this
        // order.
        QCOMPARE(s.meta(), QStringLiteral("PTT AVM  ·  #55  ·  KT9  ·  İptal"));
        QVERIFY(s.hediyePaketi);
        // The bare 7 is no item and is left out; the four objects stay, even with an unusable
        // count.
        QCOMPARE(s.kalemler.size(), 4);
        QList<qint64> adetler;
        for (const SkKalem &k : s.kalemler)
            adetler << k.adet;
        // A count below 1 or without a number becomes 1, so 0, "-3" and "x" all give 1. The
        // fraction 2.9 is cut to 2, not rounded to 3.
        QCOMPARE(adetler, (QList<qint64>{1, 1, 1, 2}));

        // "paketlenmis_iptal" and "paket" speak before the earlier packing.
        QVERIFY(!SkSonuc::json({}, j(R"({"durum":{"iptal":true},"paketlenmis_iptal":false,
                                          "onceki":{"durum":"tamamlandi"}})"))
                     .paketlenmisIptal);
        // The "paket" object says not packed, so the completed earlier packing is not asked. The
        // same object also supplies the flag for the return to the shelf.
        const SkSonuc p =
            SkSonuc::json({}, j(R"({"durum":{"iade":true},"paket":{"paketlendi":0,"rafa_dondu":true},
                                                  "onceki":{"durum":"tamamlandi","bitis":"x"}})"));
        QVERIFY(!p.paketlenmisIptal);
        QVERIFY(p.rafaDondu);
        // A completed packing alone is not enough: the order must also be cancelled or returned,
        // and this one is new.
        QVERIFY(!SkSonuc::json({}, j(R"({"durum":{"ortak":"new"},"onceki":{"durum":"tamamlandi"}})"))
                     .paketlenmisIptal);
        // Without an order number the key is empty as a whole, not "trendyol|", which would make
        // all such orders of a marketplace look like one.
        QCOMPARE(SkSonuc::json({}, j(R"({"pazaryeri":"trendyol","siparis_no":""})")).siparisAnahtari(),
                 QString());
    }

    void bulunamadiVeHata() {
        // An empty message brings the standard text. The last argument chooses between no match
        // and several matches.
        const SkSonuc yok = SkSonuc::bulunamadi(QStringLiteral("X"), QString(), false);
        QCOMPARE(yok.karar, SkKarar::bulunamadi);
        QCOMPARE(yok.mesaj, QStringLiteral("Bu barkodla eşleşen sipariş yok."));
        QCOMPARE(yok.ses, SkSes::uyari);
        QVERIFY(sk_karar::kontrol(yok.karar));
        const SkSonuc coklu = SkSonuc::bulunamadi(QStringLiteral("X"), QStringLiteral("İki sipariş"), true);
        QCOMPARE(coklu.rozet, QStringLiteral("ÇOKLU"));
        QCOMPARE(coklu.mesaj, QStringLiteral("İki sipariş"));
        // What is stored is rebuilt the same way, and a found order is judged again.
        QCOMPARE(SkSonuc::gecmisten(QStringLiteral("X"), coklu.ham, QString()).karar, SkKarar::coklu);
        // The third argument is empty, so the message must come out of the stored raw answer.
        QCOMPARE(SkSonuc::gecmisten(QStringLiteral("X"), coklu.ham, QString()).mesaj,
                 QStringLiteral("İki sipariş"));
        // An empty raw object says nothing about an order, so it is rebuilt as an error.
        QCOMPARE(SkSonuc::gecmisten(QStringLiteral("X"), Json::object(), QStringLiteral("m")).karar,
                 SkKarar::hata);
        // The decision is worked out anew from the status, as for a fresh answer.
        QCOMPARE(
            SkSonuc::gecmisten(QStringLiteral("X"), j(R"({"durum":{"ortak":"cancelled"}})"), QString()).karar,
            SkKarar::iptal);
        const SkSonuc h = SkSonuc::hata(QStringLiteral("X"), QStringLiteral("Olmadı"));
        QCOMPARE(h.baslik, QStringLiteral("SORGULANAMADI — TEKRAR OKUTUN"));
        QCOMPARE(h.renk, SkRenk::amber());
        // An error keeps an empty object, not null, as its raw answer. That is the form which
        // gecmisten turns back into an error.
        QVERIFY(h.ham.is_object() && h.ham.empty());
        // Each decision's name must lead back to the same decision, since names are what gets
        // written and read. The loop ends at hata, so a value added after it would go unchecked.
        for (int i = 0; i <= int(SkKarar::hata); ++i)
            QCOMPARE(sk_karar::addan(sk_karar::ad(SkKarar(i))), std::optional<SkKarar>(SkKarar(i)));
    }

    // The number in a row's name is the rule it tests. Some rules share a status, so the rows show
    // which one applies first, for example 404 with and without a proper body.
    void hata_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("belirsiz");
        const auto t = [](ApiErrorKind k) {
            return int(k);
        };
        // A body without a message, so the text must come from the rule itself.
        const QByteArray bos = R"({"success":false})";
        // This is a JSON string that contains markup: it parses, but it is not an object, as when
        // a page arrives in place of an answer.
        const QByteArray html = "\"<html>x</html>\"";
        // On a write, a 504 does not tell whether the server finished the work, so the error is
        // marked as uncertain. The next row is the same answer to a read, where trying again does
        // no harm.
        QTest::newRow("1 yazma 504") << 504 << bos << true << kBelirsiz << t(ApiErrorKind::server) << true;
        QTest::newRow("1 okuma 504") << 504 << bos << false
                                     << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."
                                     << t(ApiErrorKind::server) << false;
        QTest::newRow("2 401") << 401 << bos << false << "Oturumunuz sona erdi. Lütfen tekrar giriş yapın."
                               << t(ApiErrorKind::unauthorized) << false;
        // A text of 301 characters is already too long to show for a 403, so the standard text
        // replaces it. The message is built from pieces to reach that exact length.
        QTest::newRow("3 403 301 karakter")
            << 403 << QByteArray(R"({"message":")") + QByteArray(301, 'a') + "\"}" << false
            << "Bu işlem için yetkiniz yok." << t(ApiErrorKind::forbidden) << false;
        // A short text can be refused too: one that holds a database error code is not meant for
        // the user.
        QTest::newRow("3 403 SQLSTATE")
            << 403 << QByteArray(R"({"message":"SQLSTATE[42]"})") << false << "Bu işlem için yetkiniz yok."
            << t(ApiErrorKind::forbidden) << false;
        // A short, plain message from the server is shown, without its outer blanks.
        QTest::newRow("3 403 kısa") << 403 << QByteArray(R"({"message":" Yetki yok "})") << false
                                    << "Yetki yok" << t(ApiErrorKind::forbidden) << false;
        // A 404 whose body is no object means that the address itself is unknown to the server,
        // not that an order is missing. Rule 8 covers the 404 with a proper body.
        QTest::newRow("4 404 html") << 404 << html << false
                                    << "Sipariş Kontrol masaüstü uçları sunucuda henüz etkin değil."
                                    << t(ApiErrorKind::notFound) << false;
        QTest::newRow("5 422 boş") << 422 << bos << false << "Geçersiz barkod." << t(ApiErrorKind::validation)
                                   << false;
        QTest::newRow("6 426") << 426 << bos << false
                               << "Tarvix masaüstü uygulamasının yeni sürümü yayınlandı."
                               << t(ApiErrorKind::unknown) << false;
        // A success status does not help if the body is no object: the answer cannot be read and
        // has its own kind.
        QTest::newRow("7 200 metin") << 200 << html << false << "Sunucudan geçersiz yanıt alındı."
                                     << t(ApiErrorKind::invalidResponse) << false;
        QTest::newRow("8 404 mesajsız")
            << 404 << bos << false << "İstenen kayıt bulunamadı." << t(ApiErrorKind::notFound) << false;
        QTest::newRow("8 409 mesajsız") << 409 << bos << false << "İşlem mevcut verilerle çakışıyor."
                                        << t(ApiErrorKind::conflict) << false;
        QTest::newRow("8 429 mesajsız")
            << 429 << bos << false << "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin."
            << t(ApiErrorKind::rateLimited) << false;
        // Status 200 with "success" false is still an error, with a general text and no special
        // kind.
        QTest::newRow("8 200 başarısız")
            << 200 << bos << false << "İşlem tamamlanamadı." << t(ApiErrorKind::unknown) << false;
        QTest::newRow("9 404 mesajlı") << 404 << QByteArray(R"({"message":"Sipariş yok"})") << false
                                       << "Sipariş yok" << t(ApiErrorKind::notFound) << false;
        // For a 500 the limit is lower than for a 403: 201 characters are already refused. The
        // next row shows that a short text still gets through.
        QTest::newRow("10 500 uzun") << 500 << QByteArray(R"({"message":")") + QByteArray(201, 'b') + "\"}"
                                     << false
                                     << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."
                                     << t(ApiErrorKind::server) << false;
        QTest::newRow("10 500 kısa") << 500 << QByteArray(R"({"message":"Bakımdayız"})") << false
                                     << "Bakımdayız" << t(ApiErrorKind::server) << false;
    }
    void hata() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, yazma);
        // A string body and an object body go the same way through yanittan, which has to tell
        // them apart itself.
        const SkHata h = SkHata::yanittan(durum, Json::parse(govde.constData()), yazma);
        QTEST(h.message(), "mesaj");
        QTEST(int(h.kind()), "tur");
        QTEST(h.belirsiz(), "belirsiz");
        // The status is kept for every row, also where the text shown comes from a standard
        // sentence.
        QCOMPARE(h.kod(), std::optional<int>(durum));
    }

    // Failures without any answer. What matters for a write is whether the request could have
    // reached the server before things went wrong.
    void aktarimHatasi_data() {
        QTest::addColumn<int>("hataTuru");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("tur");
        const auto t = [](HttpHataTuru h) {
            return int(h);
        };
        const auto k = [](ApiErrorKind x) {
            return int(x);
        };
        const QString baglanti =
            QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.");
        QTest::newRow("bağlantı zaman aşımı")
            << t(HttpHataTuru::baglantiZamanAsimi) << false << "Sunucuya bağlanılamadı (zaman aşımı)."
            << k(ApiErrorKind::timeout);
        // This is a write, yet it is not uncertain: with a refused certificate the connection does
        // not come about, so nothing was carried out.
        QTest::newRow("sertifika") << t(HttpHataTuru::gecersizSertifika) << true << baglanti
                                   << k(ApiErrorKind::network);
        QTest::newRow("iptal") << t(HttpHataTuru::iptal) << false << "İstek iptal edildi."
                               << k(ApiErrorKind::cancelled);
        // This row and the next differ only in the write flag. After a timeout while receiving, a
        // read may simply be repeated, whereas a write may already have been done.
        QTest::newRow("alım, okuma") << t(HttpHataTuru::alimZamanAsimi) << false
                                     << "Sunucu yanıt vermedi. Lütfen tekrar deneyin."
                                     << k(ApiErrorKind::timeout);
        QTest::newRow("alım, yazma") << t(HttpHataTuru::alimZamanAsimi) << true << kBelirsiz
                                     << k(ApiErrorKind::timeout);
        QTest::newRow("koptu, yazma")
            << t(HttpHataTuru::yanitsizKoptu) << true << kBelirsiz << k(ApiErrorKind::network);
    }
    void aktarimHatasi() {
        QFETCH(int, hataTuru);
        QFETCH(bool, yazma);
        const HttpHatasi http{HttpHataTuru(hataTuru)};
        const SkHata h = SkHata::aktarimdan(http, yazma);
        QTEST(h.message(), "mesaj");
        QTEST(int(h.kind()), "tur");
        // No answer arrived, so there is no status, unlike in the hata test where it is always
        // set.
        QVERIFY(!h.kod());
        // A bare transport error carries no hint of a write, so its text is the one for a read.
        QCOMPARE(skHataMetni(std::make_exception_ptr(http)), SkHata::aktarimdan(http, false).message());
        // The text of a foreign exception is not shown here but replaced by a fixed sentence.
        QCOMPARE(skHataMetni(std::make_exception_ptr(std::runtime_error("x"))),
                 QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
    }

    void okuyucular() {
        // A number is cut towards zero, so 12.9 gives 12.
        QCOMPARE(skI(Json(12.9)), qint64(12));
        QCOMPARE(skI(Json(" 7 ")), qint64(7));
        // Text must be a whole number: "7.5" is not cut to 7 like a real 7.5 would be but gives
        // the fallback 3.
        QCOMPARE(skI(Json("7.5"), 3), qint64(3));
        // A boolean is no number, so true gives the fallback and not 1.
        QCOMPARE(skI(Json(true), 3), qint64(3));
        QCOMPARE(skS(Json(nullptr)), QString());
        QCOMPARE(skS(Json(" a ")), QStringLiteral("a"));
        // Of the four elements the two objects remain; the empty object counts as well.
        QCOMPARE(skL(j(R"([{"a":1}, 2, "x", {}])")).size(), 2);
        QCOMPARE(skPazaryeriAdi(QStringLiteral("website")), QStringLiteral("E-Ticaret Sitesi"));
        QCOMPARE(skPazaryeriAdi(QStringLiteral("Trendyol")), QStringLiteral("Trendyol"));
        // A code without a known display name comes back unchanged, so a new marketplace still
        // shows something.
        QCOMPARE(skPazaryeriAdi(QStringLiteral("ciceksepeti")), QStringLiteral("ciceksepeti"));
        // Month and day are padded to two digits, the year is not padded to four.
        QCOMPARE(skGun(QDate(987, 3, 7)), QStringLiteral("987-03-07"));
        QCOMPARE(skSaat(QDateTime(QDate(2025, 3, 7), QTime(4, 5, 9))), QStringLiteral("04:05:09"));
    }

    void tarihSaat_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("cikti");
        QTest::newRow("gün") << "2025-03-07"
                             << "07.03.2025";
        QTest::newRow("saatli") << " 2025-03-07 14:05:09 "
                                << "07.03.2025 14:05";
        QTest::newRow("T ile") << "2025-03-07T14:05:09"
                               << "07.03.2025 14:05";
        // The zero date is no real date, so the text is returned as it came, apart from the outer
        // blanks. The same holds for the word in the next row.
        QTest::newRow("sıfırlar") << " 0000-00-00 00:00:00 "
                                  << "0000-00-00 00:00:00";
        QTest::newRow("kelime") << " dün "
                                << "dün";
    }
    void tarihSaat() {
        QFETCH(QString, girdi);
        QTEST(skTarihSaat(girdi), "cikti");
    }

    void iptalSorgusu() {
        const SkIptalSorgusu s;
        // Joins the parameters in the order they are returned, so the comparisons below also fix
        // their order and which ones are left out.
        const auto param = [](const SkIptalSorgusu &q) {
            QStringList p;
            for (const auto &[a, d] : q.parametreler())
                p << a + QLatin1Char('=') + d;
            return p.join(QLatin1Char('&'));
        };
        QCOMPARE(param(s), QStringLiteral("gun=30&sadece_paketli=0&sayfa=1&adet=50"));
        // A filter of 14 days still asks for 30, so the narrower range is not what the server is
        // sent. The marketplace and the packed filter are passed on.
        QCOMPARE(param(s.kopya({.gun = 14, .pazaryeri = QStringLiteral("n11"), .sadecePaketli = true}, 3)),
                 QStringLiteral("gun=30&pazaryeri=n11&sadece_paketli=1&sayfa=3&adet=50"));
        // A search goes over many rows at once: page 4 becomes page 1 and the size becomes 500.
        // The search text itself is not among the parameters.
        const SkIptalSorgusu arama = s.kopya({.q = QStringLiteral(" ayşe ")}, 4);
        QVERIFY(arama.aramali());
        QCOMPARE(param(arama), QStringLiteral("gun=30&sadece_paketli=0&sayfa=1&adet=500"));
        // Paging while searching, or widening a search, asks nothing new.
        QCOMPARE(param(arama.kopya({.q = QStringLiteral("ayşe y")}, 2)), param(arama));
        // The two ask the server for the same thing but show different pages, so they must not
        // compare as equal.
        QVERIFY(!(arama == arama.kopya({}, 2)));
        // Built separately with the same values, so both must give the same hash to find each
        // other in a hashed container.
        QCOMPARE(qHash(arama), qHash(s.kopya({.q = QStringLiteral(" ayşe ")}, 4)));
    }

    void iptalSayfasi() {
        // A page with numbers sent as text, blanks, wrong types and empty entries, and without
        // totals or a page number.
        const SkIptalSayfasi p = SkIptalSayfasi::json(j(R"({
            "ozet": {"kanal_sayilari": {"trendyol": "4", "n11": 2.7, "x": "a"}},
            "iptaller": [{"siparis_no": " 1 ", "pazaryeri": "trendyol", "paketlendi": 1},
                         {"siparis_no": "  "}, 5,
                         {"siparis_no": "2", "paket_durum": "iptal"},
                         {"siparis_no": "3", "paketlendi": true, "paket_durum": "iptal"}],
            "gun_secenekleri": [7, "14", 0, -2, "x", 30.5],
            "kapsam_disi": [{"kod": "pazarama"}, "website", {"ad": " Özel "}, " ", {}],
            "kesildi": "true", "kesilen_kanallar": ["trendyol", " n11 ", ""], "tavan": 500})"));
        // The row with a blank order number and the bare 5 are left out.
        QCOMPARE(p.iptaller.size(), 3);
        // The summary gives no total, so the rows that were kept are counted. The next check
        // counts the packed ones, where both 1 and true mean packed.
        QCOMPARE(p.toplam, qint64(3));
        QCOMPARE(p.paketlenmis, qint64(2));
        QCOMPARE(p.kanalSayilari.value(QStringLiteral("trendyol")), qint64(4));
        QCOMPARE(p.kanalSayilari.value(QStringLiteral("n11")), qint64(2));
        // A count that cannot be read becomes 0.
        QCOMPARE(p.kanalSayilari.value(QStringLiteral("x")), qint64(0));
        // Zero, the negative number and "x" are no usable day ranges; "14" is read as a number and
        // 30.5 is cut to 30.
        QCOMPARE(p.gunSecenekleri, (QList<int>{7, 14, 30}));
        QStringList kanallar;
        for (const SkKanal &k : p.kapsamDisi)
            kanallar << k.ad;
        // An entry may be a code in an object, a plain code or a given name. The five entries give
        // four channels, one of them with an empty name.
        QCOMPARE(kanallar, (QStringList{"Pazarama", "E-Ticaret Sitesi", "Özel", ""}));
        QCOMPARE(p.kesilenKanallar, (QStringList{"Trendyol", "n11"}));
        QVERIFY(p.kesildi);
        // The answer names no page, so the whole list is here and paging is left to the view.
        QVERIFY(!p.sunucuSayfali);
        QCOMPARE(p.sayfaSayisi, 1);
        QVERIFY(!p.iptaller[0].rafaDondu);
        QVERIFY(p.iptaller[1].rafaDondu);  // not packed and the packing was cancelled
        QVERIFY(!p.iptaller[2].rafaDondu); // packed: only "rafa_dondu" says so
        // With no day choices in the answer, a fixed set is offered.
        QCOMPARE(SkIptalSayfasi::json(Json::object()).gunSecenekleri, (QList<int>{7, 15, 30, 60, 90}));
        // Naming a page makes the server the one that pages. The summary total stands in for the
        // filtered total, and 120 rows at 50 a page make 3 pages.
        const SkIptalSayfasi sunucu =
            SkIptalSayfasi::json(j(R"({"ozet":{"toplam":120},"sayfa":2,"adet":50})"));
        QVERIFY(sunucu.sunucuSayfali);
        QCOMPARE(sunucu.filtreToplam, qint64(120));
        QCOMPARE(sunucu.sayfaSayisi, 3);
    }

    void listeGorunumu() {
        // Rows 1 to 120: odd ones are from trendyol and even ones from n11, row 7 has its own
        // buyer, and row 100 alone is packed. The dates repeat after 28 rows, so many rows share a
        // day.
        Json satirlar = Json::array();
        for (int i = 1; i <= 120; ++i)
            satirlar.push_back(
                {{"siparis_no", std::to_string(i)},
                 {"pazaryeri", i % 2 ? "trendyol" : "n11"},
                 {"alici", i == 7 ? "Ayşe KARA" : "Ali"},
                 {"tarih",
                  QStringLiteral("2025-01-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).toStdString()},
                 {"paketlendi", i == 100}});
        const SkIptalSayfasi yerel = SkIptalSayfasi::json({{"iptaller", satirlar}});
        // With 50 rows a page, 120 rows make pages of 50, 50 and 20, so the third page holds 20.
        const SkListeGorunumu g = SkListeGorunumu::hesapla(yerel, SkIptalSorgusu{}.kopya({}, 3));
        QCOMPARE(g.sayfaSayisi, 3);
        QCOMPARE(g.sayfa, 3);
        QCOMPARE(g.satirlar.size(), 20);
        QCOMPARE(g.toplam, qint64(120));
        // Row 100 is dated the 17th, in the middle of the range, and still comes first: the packed
        // order goes before newer ones.
        QCOMPARE(SkListeGorunumu::hesapla(yerel, {}).satirlar.front().siparisNo, QStringLiteral("100"));
        // Page 9 does not exist and is brought back to the last page, 3, instead of showing an
        // empty list.
        QCOMPARE(SkListeGorunumu::hesapla(yerel, SkIptalSorgusu{}.kopya({}, 9)).sayfa, 3);
        const SkListeGorunumu n11 =
            SkListeGorunumu::hesapla(yerel, SkIptalSorgusu{}.kopya({.pazaryeri = QStringLiteral("n11")}, 1));
        QCOMPARE(n11.toplam, qint64(60));
        // The search ignores case: "ayşe k" finds "Ayşe KARA" in row 7.
        const SkListeGorunumu ara =
            SkListeGorunumu::hesapla(yerel, SkIptalSorgusu{}.kopya({.q = QStringLiteral("ayşe k")}, 1));
        QCOMPARE(ara.toplam, qint64(1));
        // The view has the whole list, so the search missed nothing.
        QVERIFY(!ara.aramaKesik);

        // The server pages: its order and its counts stand, unless a search runs over a page of it.
        Json sunucu{{"iptaller", Json::array({{{"siparis_no", "b"}, {"tarih", "1"}},
                                              {{"siparis_no", "a"}, {"tarih", "2"}}})},
                    {"sayfa", 2},
                    {"sayfa_sayisi", 3},
                    {"filtre_toplam", 130}};
        const SkIptalSayfasi sayfali = SkIptalSayfasi::json(sunucu);
        const SkListeGorunumu s = SkListeGorunumu::hesapla(sayfali, SkIptalSorgusu{}.kopya({}, 2));
        // The second row has the higher date, so sorting here would put "a" first. The server's
        // order must stay.
        QCOMPARE(s.satirlar.front().siparisNo, QStringLiteral("b"));
        // The total is the server's 130, although the page holds just two rows.
        QCOMPARE(s.toplam, qint64(130));
        QCOMPARE(s.sayfaSayisi, 3);
        // The search sees one page of three, so the result has to be marked as incomplete.
        QVERIFY(SkListeGorunumu::hesapla(sayfali, SkIptalSorgusu{}.kopya({.q = QStringLiteral("a")}, 1))
                    .aramaKesik);
    }
};

} // namespace tst_sk_kayitlar

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_sk_kayitlar::TstSkKayitlar)
#include "tst_sk_kayitlar.moc"
