// The web store's error table and readers: every failure's text, kind and uncertain mark; the
// order records, the panel query and the action records read from odd answers.
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/et_sekmeler.h"
#include "app/ekranlar/eticaret/site_siparis_islem_veri.h"
#include "app/ekranlar/eticaret/site_siparis_veri.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;

// Calls the store's error table, record readers and small helpers directly, with JSON texts,
// status codes and exceptions made up on the spot; no server and no session takes part. The tables
// cover errors, query parameters, the set-up flag and note dates, while the larger records are
// each read from one deliberately odd answer and checked field by field. Together they fix how
// lenient the readers are: numbers given as text are taken, entries of the wrong type are dropped,
// and missing values fall back to defaults. The tests share no state and can run in any order.
Q_DECLARE_METATYPE(tarvix::SsPanelSorgu)

namespace tst_eticaret_kayitlar {

namespace {

// Parses strictly and throws on malformed text, so the odd answers below are odd in their types
// and values, not in their syntax.
Json j(const char *m) {
    return Json::parse(m);
}

const QString kBelirsiz = ModulHatasi::kBelirsiz;

} // namespace

// The tests with a _data slot run once per row; the others check one record through all its odd
// fields in a single pass.
class TstEticaretKayitlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An answer, or a transport failure (-1 and the failure's kind), read as a read or a write.
    void hata_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde"); // JSON; "" for none
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<int>("aktarim"); // HttpHataTuru, or -1 for an answer
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("belirsiz");
        // The kind is stored as an int, so the column needs no metatype for the enum; a failed
        // comparison then prints the enum's number.
        const auto satir = [](const char *ad, int durum, const char *govde, bool yazma, int aktarim,
                              const QString &metin, ApiErrorKind tur, bool belirsiz) {
            QTest::newRow(ad) << durum << QByteArray(govde) << yazma << aktarim << metin << int(tur)
                              << belirsiz;
        };
        // An envelope without a message, so that the text has to come from the table of the status
        // codes.
        const char *bos = R"({"success":false})";
        satir("401", 401, bos, false, -1, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın."),
              ApiErrorKind::unauthorized, false);
        // A write that the server answered with a 4xx is not uncertain: it was refused, so the
        // user may send it again.
        satir("403", 403, bos, true, -1, QStringLiteral("Bu işlem için yetkiniz bulunmuyor."),
              ApiErrorKind::forbidden, false);
        // A message from the server wins over the table's text and is trimmed first.
        satir("403 sunucu metni", 403, R"({"success":false,"message":" Yetki yok (ecommerce.edit). "})", true,
              -1, QStringLiteral("Yetki yok (ecommerce.edit)."), ApiErrorKind::forbidden, false);
        satir("404", 404, bos, false, -1, QStringLiteral("İstenen kayıt bulunamadı."), ApiErrorKind::notFound,
              false);
        satir("409", 409, bos, true, -1, QStringLiteral("İşlem mevcut verilerle çakışıyor."),
              ApiErrorKind::conflict, false);
        satir("422", 422, bos, true, -1, QStringLiteral("Girilen bilgileri kontrol edin."),
              ApiErrorKind::validation, false);
        satir("429", 429, bos, false, -1,
              QStringLiteral("Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin."),
              ApiErrorKind::rateLimited, false);
        // The same kind of status on a read asks the user to try again, since repeating a read
        // changes nothing; for a write see the 503 below.
        satir("500 okuma", 500, bos, false, -1,
              QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."),
              ApiErrorKind::server, false);
        // A server message holding database text is dropped and the table's text for 422 shown
        // instead.
        satir("SQL metni gösterilmez", 422, R"({"success":false,"message":"SQLSTATE[23000]: dup"})", true, -1,
              QStringLiteral("Girilen bilgileri kontrol edin."), ApiErrorKind::validation, false);
        // After a 5xx nobody can tell whether the write took effect, so the text is the uncertain
        // one and the mark is set.
        satir("503 yazma", 503, bos, true, -1, kBelirsiz, ApiErrorKind::server, true);
        // The body is a JSON string and not an object, as when a gateway answers with a page of
        // its own; the status still decides the kind.
        satir("502 html yazma", 502, R"("<html>Bad gateway</html>")", true, -1, kBelirsiz,
              ApiErrorKind::server, true);
        // A success status is not enough for a write: without an object in the body the outcome is
        // unknown, and the kind becomes invalidResponse rather than server.
        satir("200 nesne değil yazma", 200, R"("tamam")", true, -1, kBelirsiz, ApiErrorKind::invalidResponse,
              true);
        satir("alım zaman aşımı okuma", -1, "", false, int(HttpHataTuru::alimZamanAsimi),
              QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin."), ApiErrorKind::timeout, false);
        // The request had gone out when the wait for the answer ran out, so the write may have
        // been done. The same time-out on the read above leaves no doubt behind.
        satir("alım zaman aşımı yazma", -1, "", true, int(HttpHataTuru::alimZamanAsimi), kBelirsiz,
              ApiErrorKind::timeout, true);
        satir("gönderimden sonra koptu", -1, "", true, int(HttpHataTuru::yanitsizKoptu), kBelirsiz,
              ApiErrorKind::network, true);
        // No connection was made, so the write cannot have reached the server: an ordinary network
        // error, without the uncertain mark.
        satir("bağlanamadı yazma", -1, "", true, int(HttpHataTuru::baglantiHatasi),
              QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."),
              ApiErrorKind::network, false);
        satir("sertifika", -1, "", false, int(HttpHataTuru::gecersizSertifika), EtHata::kSertifika,
              ApiErrorKind::network, false);
        satir("iptal", -1, "", false, int(HttpHataTuru::iptal), QStringLiteral("İstek iptal edildi."),
              ApiErrorKind::cancelled, false);
    }
    void hata() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, yazma);
        QFETCH(int, aktarim);
        QFETCH(QString, metin);
        QFETCH(int, tur);
        QFETCH(bool, belirsiz);
        // An empty column stands for no body and becomes a null Json, since parsing an empty text
        // would throw.
        const Json g = govde.isEmpty() ? Json() : Json::parse(govde.toStdString());
        // The sign of aktarim picks the factory: -1 reads the status and body as an answer, any
        // other value is cast back to the transport failure, and the status is then not used.
        const EtHata h = aktarim < 0 ? EtHata::yanittan(durum, g, yazma)
                                     : EtHata::aktarimdan(HttpHatasi(HttpHataTuru(aktarim)), yazma);
        QCOMPARE(h.message(), metin);
        QCOMPARE(int(h.kind()), tur);
        QCOMPARE(h.belirsiz(), belirsiz);
        // Only 403 counts as a refusal. A 401 does not, nor do the transport rows, whose status is
        // -1.
        QCOMPARE(h.reddedildi(), durum == 403);
        // What the screens show of any failure, an unknown one included.
        QCOMPARE(etHataMetni(std::make_exception_ptr(h)), metin);
    }
    void bilinmeyenHata() {
        // The text of a foreign exception, "x" here, is not shown; it gets the general text, and
        // so does a null pointer.
        QCOMPARE(etHataMetni(std::make_exception_ptr(std::runtime_error("x"))), EtHata::kTamamlanamadi);
        QCOMPARE(etHataMetni(nullptr), EtHata::kTamamlanamadi);
    }

    void panelSorgusu_data() {
        QTest::addColumn<SsPanelSorgu>("sorgu");
        QTest::addColumn<QString>("beklenen");
        SsPanelSorgu s;
        s.ay = 3;
        s.yil = 2025;
        // Month, year, page and size are sent even at their defaults; tab, status and search
        // appear only when they hold something.
        QTest::newRow("yalın") << s << "ay=3&yil=2025&sayfa=1&adet=30";
        SsPanelSorgu a = s;
        // A search of spaces alone is empty once trimmed and leaves no parameter.
        a.arama = QStringLiteral("   ");
        QTest::newRow("boşluk arama gitmez") << a << "ay=3&yil=2025&sayfa=1&adet=30";
        // The copy changes tab, status, search and size, yet its page is 4: a page named in the
        // change wins over the return to page 1. Designated initialisers have to follow the
        // declaration order of the fields.
        SsPanelSorgu t = s.kopya({.sekme = QStringLiteral("kargoda"),
                                  .durum = QStringLiteral("3"),
                                  .arama = QStringLiteral(" A123 "),
                                  .sayfa = 4,
                                  .adet = 50});
        QTest::newRow("hepsi") << t << "ay=3&yil=2025&sayfa=4&adet=50&sekme=kargoda&durum=3&arama=A123";
    }
    void panelSorgusu() {
        QFETCH(SsPanelSorgu, sorgu);
        QFETCH(QString, beklenen);
        QStringList l;
        // The pairs are joined unencoded and in the order given, so the order of the parameters is
        // part of the check.
        for (const auto &[k, v] : sorgu.parametreler())
            l << k + u'=' + v;
        QCOMPARE(l.join(u'&'), beklenen);
    }
    void sorguKopyasi() {
        // The date is passed in, so the result does not depend on the day of the run; 31 January
        // 2026 gives month 1 of 2026.
        const SsPanelSorgu s = SsPanelSorgu::buAy(QStringLiteral("A123"), QDate(2026, 1, 31));
        QCOMPARE(s.ay, 1);
        QCOMPARE(s.yil, 2026);
        QCOMPARE(s.sayfa, 1);
        QCOMPARE(s.adet, 30);
        QCOMPARE(s.arama, QStringLiteral("A123"));
        const SsPanelSorgu dort = s.kopya({.sayfa = 4});
        QCOMPARE(dort.sayfa, 4);
        QCOMPARE(dort.kopya({.sekme = QStringLiteral("iade")}).sayfa, 1); // any change starts at page 1
        // Naming the page it already has gives an equal query, so equality compares values and not
        // whether a copy was made.
        QCOMPARE(dort.kopya({.sayfa = 4}), dort);
        QVERIFY(!(s.kopya({.adet = 50}) == s)); // another size is another key
    }

    void panel() {
        // One answer mixes numbers as text, zeros, fractions, empty texts and entries of the wrong
        // type, each checked below. A reader that threw on one of them would cost the user the
        // whole panel.
        const SsPanel p = SsPanel::oku(j(R"({"kesildi":1,"toplam":"12","sayfa":0,"sayfa_sayisi":0,
            "sekme_sayilari":{"yeni":"5","kargoda":2.9,"iade":"x"},
            "durumlar":[{"id":3,"ad":"Kargoda"},"x",{"id":"","ad":"Boş"}],
            "ozet":{"toplam_ciro":"1234.5","komisyon_oransiz":"2"},
            "satirlar":[{"id":"7","siparis_no":" A/1 ","durum":{"etiket":"Yeni","tur":""},
                         "kargo_bilgi":{"secilen":"Aras","firma":""},"yeniden_gonderimler":{"a":{"ref":"x"}}},
                        3, {"pos":{"odenen":"","iade":"2.5","tam_iade":"true"},
                            "kargo_bilgi":{"secilen":"Aras","firma":"MNG","firma_goster":"1"}}]})"));
        QVERIFY(p.ayarli); // missing: set up
        QVERIFY(p.kesildi);
        QCOMPARE(p.toplam, 12);
        // Page and page count are raised to at least 1; the answer gives 0 for both.
        QCOMPARE(p.sayfa, 1);
        QCOMPARE(p.sayfaSayisi, 1);
        QCOMPARE(p.sekmeSayilari.value(QStringLiteral("yeni")), 5);
        // Fractions are cut off, not rounded: 2.9 counts as 2.
        QCOMPARE(p.sekmeSayilari.value(QStringLiteral("kargoda")), 2);
        // The default of -1 shows that the key is there: an unreadable count is kept as 0 and the
        // tab is not dropped.
        QCOMPARE(p.sekmeSayilari.value(QStringLiteral("iade"), -1), 0);
        // The text "x" is skipped because it is no object, while the entry with an empty id stays,
        // so two of three remain.
        QCOMPARE(p.durumlar.size(), 2);
        QCOMPARE(p.durumlar[0].first, QStringLiteral("3"));
        QCOMPARE(p.ozet.toplamCiro, 1234.5);
        QCOMPARE(p.ozet.komisyonOransiz, 2);
        // The bare 3 between the two rows is dropped, and the row after it moves up to index 1.
        QCOMPARE(p.satirlar.size(), 2);
        const SsPanelSatir &a = p.satirlar[0];
        QCOMPARE(a.id, 7);
        QCOMPARE(a.siparisNo, QStringLiteral("A/1"));
        // An empty kind falls back to "approved", so the row has a kind to show.
        QCOMPARE(a.durumTur, QStringLiteral("approved"));
        // The first row has no "pos" at all: no amount paid, and a refund of 0.
        QVERIFY(!a.posOdenen);
        QCOMPARE(a.posIade, 0.0);
        // The chosen carrier stands in while "firma" is empty; in the second row "firma" is filled
        // and wins over it.
        QCOMPARE(a.kargoHam(), QStringLiteral("Aras"));
        QVERIFY(a.yenidenGonderimler.isEmpty()); // a list given as an object is no list
        const SsPanelSatir &b = p.satirlar[1];
        QVERIFY(!b.posOdenen); // empty text: no card payment
        QCOMPARE(b.posIade, 2.5);
        QVERIFY(!b.posTamIade); // "true" is no flag here
        // The text "1" is a flag, whereas "true" as a text, just above, is not.
        QVERIFY(b.kargoBilgi.firmaGoster);
        QCOMPARE(b.kargoHam(), QStringLiteral("MNG"));
    }

    void ayarli_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<bool>("ayarli");
        // The empty array stands for a missing key, which differs from the "null" row, where the
        // key is present. Both count as set up, so a store is shown as not set up only when the
        // answer says so.
        QTest::newRow("yok") << QByteArray() << true;
        QTest::newRow("null") << QByteArray("null") << true;
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("\"1\"") << QByteArray("\"1\"") << true;
        // A text counts as true only in the form "1"; the word "true" does not.
        QTest::newRow("\"true\"") << QByteArray("\"true\"") << false;
        QTest::newRow("0") << QByteArray("0") << false;
    }
    void ayarli() {
        QFETCH(QByteArray, deger);
        QFETCH(bool, ayarli);
        Json v = Json::object();
        // The key is written only when the row has a value, so the first row reads an empty
        // object.
        if (!deger.isEmpty())
            v["ayarli"] = Json::parse(deger.toStdString());
        QCOMPARE(SsPanel::oku(v).ayarli, ayarli);
    }

    void detay() {
        const SsDetay d = SsDetay::oku(j(R"({"siparis_no":"W 1","iptal":1,"sekme":"kargoda",
            "kalemler":[{"id":4,"adet":0,"baslik":"Kupa"},{"id":5,"adet":"-2"},"x"],
            "kar":[1,2],
            "yeniden_gonderimler":[{"id":"9","gl_firma":" ","kargo_firma":"Aras","durum":"kargoda","yontem":"geliver",
               "gorunen":{"ad":""},"kargo_takip":"123","kargo_bedeli":"12.5",
               "kalemler":[{"baslik":"Kupa","adet":"2"}],
               "bildirimler":[{"tarih":"01.03.2026","durum":"kargoda","kanallar":["SMS","E-posta"]},
                              {"tarih":"02.03.2026","durum":"teslim","kanallar":"SMS"}]}]})"));
        // The detail fills a row record from the same object, so number and cancelled flag are
        // found under satir.
        QCOMPARE(d.satir.siparisNo, QStringLiteral("W 1"));
        QVERIFY(d.satir.iptal);
        QCOMPARE(d.kalemler.size(), 2);
        // A quantity below 1 becomes 1: both 0 and "-2" do here.
        QCOMPARE(d.kalemler[0].adet, 1);
        QCOMPARE(d.kalemler[1].adet, 1);
        QVERIFY(!d.kar); // an array is no profit block
        QCOMPARE(d.yenidenGonderimler.size(), 1);
        const SsYenidenGonderim &y = d.yenidenGonderimler[0];
        // The blank "gl_firma" does not count as a name, so the carrier comes from "kargo_firma".
        QCOMPARE(y.firma, QStringLiteral("Aras"));
        // The display name is empty, so the raw status key is shown in its place.
        QCOMPARE(y.durumAd, QStringLiteral("kargoda"));
        // Without a link the bare tracking number takes the field, so its value need not be a URL.
        QCOMPARE(y.takipUrl, QStringLiteral("123"));
        QCOMPARE(y.kargoBedeli, std::optional<double>(12.5));
        QVERIFY(y.geliverEtiketli());
        QVERIFY(!y.iptal());
        QCOMPARE(y.kalemler.value(0).second, 2);
        // Date, status and channels are joined into one line. Channels given as a text instead of
        // a list read as none, and the separator before them stays.
        QCOMPARE(y.bildirimler, (QStringList{QStringLiteral("01.03.2026 · kargoda · SMS, E-posta"),
                                             QStringLiteral("02.03.2026 · teslim · ")}));
        // The profit block: "kdv_farki" present as an empty text is 0, missing is none.
        const SsDetay k = SsDetay::oku(j(R"({"kar":{"kdv_farki":"","net_kar":"-3.5","yg_adet":"2"}})"));
        QVERIFY(k.kar && k.kar->kdvFarki == std::optional<double>(0.0));
        QCOMPARE(k.kar->netKar, -3.5);
        QCOMPARE(k.kar->ygAdet, 2);
        // An empty object still makes a profit block, unlike the array above; only the VAT
        // difference in it is unset.
        QVERIFY(!SsDetay::oku(j(R"({"kar":{}})")).kar->kdvFarki);
    }

    void islem() {
        // These readers have their own rules for flags and numbers, which differ from the panel's;
        // the odd values below show where.
        const SsIslem s = SsIslem::oku(j(R"({"mevcut_durum":7.9,"iptal":"true","iptal_aksiyon":"x",
            "durumlar":[{"id":"3","baslik":"Kargoda"},5],
            "notlar":[{"id":1,"icerik":" a ","open":1},{"id":2,"open":"1"},{"id":3,"open":true},{"id":4}],
            "kalemler":[{"id":12,"durum":"kargoda","iade_kilit":"true"},{"id":13,"iade_kilit":"evet"}],
            "kalem_durumlari":{"kargoda":"Kargoda","a":5,"b":null}})"));
        QCOMPARE(s.mevcutDurum, 7);
        // Here the text "true" does set the flag, and an unknown text such as "x" leaves it off.
        QVERIFY(s.iptal);
        QVERIFY(!s.iptalAksiyon);
        QCOMPARE(s.durumlar.size(), 1);
        QCOMPARE(s.durumlar[0].id, 3);
        QCOMPARE(s.notlar.size(), 4);
        QCOMPARE(s.notlar[0].icerik, QStringLiteral(" a ")); // not trimmed
        // Visibility follows "open" as 1 or "1". A JSON true does not count, and a missing key
        // means hidden, so in doubt a note is not marked as visible to the customer.
        QCOMPARE(s.notlar[0].musteriGorebilir, true);
        QCOMPARE(s.notlar[1].musteriGorebilir, true);
        QCOMPARE(s.notlar[2].musteriGorebilir, false);
        QCOMPARE(s.notlar[3].musteriGorebilir, false);
        // The lock takes the text "true"; another word, such as "evet", leaves the item unlocked.
        QVERIFY(s.kalemler[0].iadeKilit);
        QVERIFY(!s.kalemler[1].iadeKilit);
        // The pairs keep the order of the answer, "kargoda" before "a", and values that are not
        // texts are written out as text: 5 becomes "5" and null becomes "null".
        QCOMPARE(s.kalemDurumlari,
                 (QList<QPair<QString, QString>>{{QStringLiteral("kargoda"), QStringLiteral("Kargoda")},
                                                 {QStringLiteral("a"), QStringLiteral("5")},
                                                 {QStringLiteral("b"), QStringLiteral("null")}}));
        // An array in place of the object gives a record with its defaults and no exception.
        QCOMPARE(SsIslem::oku(Json::array()).mevcutDurum, 0);
        QCOMPARE(ss_islem::tam(Json("12")), 12);
        // The whole text has to be a number: "12a" gives 0, not the leading 12.
        QCOMPARE(ss_islem::tam(Json("12a")), 0);
    }

    void notTarihi_data() {
        QTest::addColumn<Json>("deger");
        QTest::addColumn<QString>("beklenen");
        // The seconds are worked out from a local time, so the expected 09:07 holds in whatever
        // time zone the test runs.
        const qint64 sn = QDateTime(QDate(2026, 3, 5), QTime(9, 7)).toSecsSinceEpoch();
        QTest::newRow("saniye") << Json(std::to_string(sn)) << "05.03.2026 09:07";
        QTest::newRow("saniye sayı") << Json(sn) << "05.03.2026 09:07";
        QTest::newRow("tarih saat") << Json("2026-03-05 09:07:00") << "05.03.2026 09:07";
        // A text that is no date is shown as it came, only trimmed, so that what the server sent
        // is not lost.
        QTest::newRow("okunmaz") << Json(" dün ") << "dün";
        QTest::newRow("boş") << Json() << "";
    }
    void notTarihi() {
        QFETCH(Json, deger);
        QFETCH(QString, beklenen);
        QCOMPARE(ss_islem::tarih(deger), beklenen);
    }

    void yardimcilar() {
        QCOMPARE(etGorselAdresi(QStringLiteral("https://a/b.png"), QStringLiteral("https://p")),
                 QStringLiteral("https://a/b.png"));
        QCOMPARE(etGorselAdresi(QStringLiteral("//cdn/b.png"), QStringLiteral("https://p")),
                 QStringLiteral("https://cdn/b.png"));
        // The rule for "//" looks at the start alone: it puts "https:" in front even when nothing
        // follows.
        QCOMPARE(etGorselAdresi(QStringLiteral("//"), QStringLiteral("https://p")),
                 QStringLiteral("https://"));
        // Three slashes start with two as well, so this is not joined to the base address; only
        // "https:" is added.
        QCOMPARE(etGorselAdresi(QStringLiteral("///u/b.png"), QStringLiteral("https://p/")),
                 QStringLiteral("https:///u/b.png"));
        // A relative path is joined to the base with a single slash, although the base already
        // ends in one.
        QCOMPARE(etGorselAdresi(QStringLiteral("u/b.png"), QStringLiteral("https://p/")),
                 QStringLiteral("https://p/u/b.png"));
        // Lower case by the Turkish rules: "I" becomes "ı" and "İ" becomes "i". The general rules
        // would turn "IŞIK" into "işik", and a search for "ışık" would miss it.
        QCOMPARE(etAramaMetni(QStringLiteral("  IŞIK İnci ")), QStringLiteral("ışık inci"));
        // The retry of the screen-wide reads: 200 ms doubling to 6.4 s, ten times.
        QList<qint64> beklemeler;
        // Eleven attempts are asked for, 0 to 10, and the last gets no delay, so ten remain. The
        // delay is 200 ms doubled per attempt up to attempt 5 (6400) and stays there; together
        // they come to 38.2 s.
        for (int i = 0; i < 11; ++i)
            if (const auto b =
                    etYenidenDene(i, std::make_exception_ptr(EtHata::den(std::runtime_error("x")))))
                beklemeler << b->count();
        QCOMPARE(beklemeler, (QList<qint64>{200, 400, 800, 1600, 3200, 6400, 6400, 6400, 6400, 6400}));
        // A std::logic_error is not retried even at the first attempt, while the runtime error
        // wrapped by EtHata::den above is.
        QVERIFY(!etYenidenDene(0, std::make_exception_ptr(std::logic_error("hata"))));
        // A refusal or a missing path is final; a time-out, "too many requests" and a 5xx are not.
        const auto durumla = [](int kod, ApiErrorKind tur) {
            // Asked as attempt 0, so an error that may be retried answers with the first delay,
            // 200 ms.
            return etYenidenDene(0, std::make_exception_ptr(EtHata(QStringLiteral("x"), kod, tur)));
        };
        QVERIFY(!durumla(403, ApiErrorKind::forbidden));
        QVERIFY(!durumla(404, ApiErrorKind::notFound));
        QVERIFY(!durumla(422, ApiErrorKind::validation));
        QCOMPARE(durumla(408, ApiErrorKind::timeout), std::chrono::milliseconds(200));
        QCOMPARE(durumla(429, ApiErrorKind::rateLimited), std::chrono::milliseconds(200));
        QCOMPARE(durumla(503, ApiErrorKind::server), std::chrono::milliseconds(200));
        QCOMPARE(etSekmeleri().size(), 7);
        QVERIFY(etSekmeleri().last().web);
    }
};

} // namespace tst_eticaret_kayitlar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_eticaret_kayitlar::TstEticaretKayitlar)
#include "tst_eticaret_kayitlar.moc"
