// The send, share-link and archive operations against the scripted server (requests, the raw
// answer's rules, kept request ids) and against the stand-in (a dropped send sent again, the
// zero-price, approval and link-service refusals, WhatsApp, links, the archive).
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim_saglayici.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/ekranlar/teklif/tkl_kalem.h"
#include "app/ekranlar/teklif/liste/teklif_liste.h"
#include "app/ekranlar/teklif/liste/teklif_sorgusu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_gonderim_istemci {

namespace {

// Exercises TeklifIstemci in two settings. The scripted tests register an answer in Ortam, make
// one call and read back the request that arrived; the demo tests open a DemoOturumu, build a
// quote with yeniTeklif and carry its id through sends, history, links and the archive. Expected
// failures go through hatasi and istisna, so that a test can look at the code and flags of the
// TeklifHata. Every test builds its own server or session and shares nothing with the others, but
// inside a test the order counts, because history, locks and repeat numbers pile up on the demo
// server.
const QString kApi = QStringLiteral("/api/mobile");
// The user whose send passes while a quote awaits approval. whatsappLinkArsiv rests on that, and
// engeller needs kHazirlayici to be refused in the same state.
constexpr qint64 kSahip = 1;
constexpr qint64 kHazirlayici = 9; // send without the approval right

// Members are built in declaration order and lean on earlier ones: auth needs the server's
// address, ret and istemci need auth's container. Moving one up would use an object that does not
// exist yet.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // The container takes the object over; the reference stays here so that onayReddi can read
    // which rights the client has reported as refused.
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    TeklifIstemci istemci{auth.kapsayici};

    QString yol(const QString &alt) const { return kApi + alt; }
};

// The recipient and texts are fixed, so two bodies with the same tekrarNo and link are identical,
// which the repeat checks count on. The flag link sets both link_ekle and aksiyon; the {{link}}
// mark stays in the message even when no link is asked for.
Json epostaGovdesi(qint64 tekrarNo, bool link = false) {
    return Json{{"kanal", "eposta"}, {"alicilar", Json::array({"musteri@ornek.com"})},
                {"konu", "Teklif"},  {"mesaj", "Merhaba {{link}}"},
                {"link_ekle", link}, {"aksiyon", link},
                {"gun", 15},         {"tekrar_no", tekrarNo}};
}

// Arms the demo server to carry out one write under the path prefix and lose its answer.
// dusenGonderim calls it only after the quote is built, so that no set-up write can use up the
// single drop.
void dusur(DemoOturumu &o, const char *onek) {
    demo::DemoAnahtari a;
    a.deger = 1;
    a.yolOneki = QString::fromLatin1(onek);
    a.kalan = 1;
    o.sunucu.anahtarlar().yazVeDusur = a;
}

// A new quote of the stand-in with one priced line (and an unpriced one when asked).
qint64 yeniTeklif(TeklifIstemci &c, bool fiyatsizKalem = false) {
    Json alanlar{{"cari_id", 201}, {"baslik", "Gönderim denemesi"}};
    // The id in this answer addresses the line writes below, so the creation has to finish before
    // a line is added.
    const qint64 id = bekle(c.olustur(alanlar, tklAnahtarUret())).id;
    Json kalem{{"urun_adi", "Vida"}, {"miktar", 3}, {"fiyat", 12.5}, {"kdv_orani", 20}};
    bekle(c.kalemEkle(id, kalem, tklAnahtarUret(), {}));
    // The zero price is what makes the first send in engeller answer fiyat_bos, and the name
    // Montaj is what that refusal lists.
    if (fiyatsizKalem) {
        Json bos{{"urun_adi", "Montaj"}, {"miktar", 1}, {"fiyat", 0}, {"kdv_orani", 20}};
        bekle(c.kalemEkle(id, bos, tklAnahtarUret(), {}));
    }
    return id;
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TstTeklifGonderimIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // sonIstek gives the last request to reach the server, so each group of checks has to come
    // after its own call and before the next one.
    void istekler() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/teklif/belgeler/7/gonderim"), 200, true, QString(),
                             {{"gecmis", {{{"id", 1}, {"kanal", "eposta"}}}}});
        QCOMPARE(bekle(o.istemci.gonderimVerisi(7)).gecmis.size(), 1);
        o.sunucu.zarfYanitla("POST", o.yol("/teklif/belgeler/7/link"), 200, true, QString(),
                             {{"url", "https://l/1"}});
        // The arguments land in the body as follows: the first true is aksiyon, 30 is gun, false
        // is indirme, and the last true becomes sifir_fiyat_onay with the number 1.
        QCOMPARE(bekle(o.istemci.linkOlustur(7, true, 30, false, true, QStringLiteral("k-link"))).url,
                 QStringLiteral("https://l/1"));
        AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.json(),
                 (Json{{"gun", 30}, {"indirme", false}, {"aksiyon", true}, {"sifir_fiyat_onay", 1}}));
        QCOMPARE(i.baslik("X-Istek-Kimligi"), QByteArray("k-link"));
        // With the last flag false the confirmation key is left out altogether, not sent as 0. No
        // request id is passed either, yet the header must be filled, so the client has to make
        // one itself.
        bekle(o.istemci.linkOlustur(7, false, 7, true, false));
        QVERIFY(!o.sunucu.sonIstek().json().contains("sifir_fiyat_onay"));
        QVERIFY(!o.sunucu.sonIstek().baslik("X-Istek-Kimligi").isEmpty());
        o.sunucu.zarfYanitla("POST", o.yol("/teklif/linkler/5/iptal"), 200, true, QString());
        bekle(o.istemci.linkIptal(5));
        // A cancel carries nothing but must still send an empty JSON object.
        QCOMPARE(o.sunucu.sonIstek().json(), Json::object());
        // The answer is untidy on purpose: the id is text and the link has spaces around it. The
        // result must hold the number 12 and the trimmed address.
        o.sunucu.zarfYanitla("POST", o.yol("/teklif/belgeler/7/gonder"), 200, true,
                             QStringLiteral("Gönderildi"),
                             {{"gonderim_id", "12"}, {"link", " https://l/2 "}});
        const TeklifGonderSonucu s = bekle(o.istemci.gonder(7, epostaGovdesi(2), QStringLiteral("k-gonder")));
        QVERIFY(s.basarili && !s.mukerrer);
        QCOMPARE(s.gonderimId, 12);
        QCOMPARE(s.link, QStringLiteral("https://l/2"));
        QCOMPARE(s.mesaj, QStringLiteral("Gönderildi"));
        i = o.sunucu.sonIstek();
        // The caller's body goes out unchanged, with repeat number 2 and the unreplaced {{link}}
        // mark; filling in the link is not the client's work.
        QCOMPARE(i.json(), epostaGovdesi(2));
        QCOMPARE(i.baslik("X-Istek-Kimligi"), QByteArray("k-gonder"));
    }

    // The raw answer of a send: (status, body) → result or failure.
    void gonderYaniti_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        // This column decides which of the next two is read: basarili only for a result, belirsiz
        // only for a failure. The other value in a row is filler.
        QTest::addColumn<bool>("sonuc"); // a result, else a failure
        QTest::addColumn<bool>("basarili");
        QTest::addColumn<bool>("belirsiz");
        // A duplicate is an answer and not an exception, although the status is 409 and success is
        // false; it carries the earlier send's id.
        QTest::newRow("409 mükerrer sonuçtur")
            << 409 << QByteArray(R"({"success":false,"data":{"mukerrer":true,"gonderim_id":12}})") << true
            << false << false;
        QTest::newRow("422 mükerrersiz hata")
            << 422 << QByteArray(R"({"success":false,"message":"Adres?"})") << false << false << false;
        // A refused right outranks the duplicate mark, otherwise a user without the right would be
        // told that the quote had already gone out.
        QTest::newRow("403 mükerrer dese de hata")
            << 403 << QByteArray(R"({"success":false,"mukerrer":true,"kod":"yetki_yok"})") << false << false
            << false;
        // Neither success nor a data envelope is present; the 200 status is enough and the id is
        // taken from the top level.
        QTest::newRow("200 success'siz kabul")
            << 200 << QByteArray(R"({"gonderim_id":3})") << true << true << false;
        // After a 502 nobody knows whether the mail left, so the failure is marked uncertain,
        // whether the body is HTML or a JSON object. The 422 above is a firm no and is not.
        QTest::newRow("502 JSON değil belirsiz")
            << 502 << QByteArray("<html>Bad gateway</html>") << false << false << true;
        QTest::newRow("502 nesne belirsiz")
            << 502 << QByteArray(R"({"success":false})") << false << false << true;
    }
    void gonderYaniti() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, sonuc);
        QFETCH(bool, basarili);
        QFETCH(bool, belirsiz);
        Ortam o;
        // The content type follows the first byte of the body: a brace gets the JSON headers,
        // anything else is served as HTML.
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/7/gonder"), durum, govde,
                         govde.startsWith('{') ? jsonBasliklari() : Basliklar{{"Content-Type", "text/html"}});
        if (sonuc) {
            const TeklifGonderSonucu s = bekle(o.istemci.gonder(7, epostaGovdesi(0)));
            QCOMPARE(s.basarili, basarili);
            QCOMPARE(s.mukerrer, !basarili);
            // The ids 3 and 12 belong to the two result rows of the table. A new result row has to
            // use the same ids or bring its own column.
            QCOMPARE(s.gonderimId, basarili ? 3 : 12);
            return;
        }
        const auto h = istisna<TeklifHata>(bekle(hatasi(o.istemci.gonder(7, epostaGovdesi(0)))));
        QVERIFY(h);
        // The code is the HTTP status even when the body could not be read as JSON, as in the HTML
        // row with 502.
        QCOMPARE(h->kod(), std::optional<int>(durum));
        QCOMPARE(h->belirsiz(), belirsiz);
    }

    // An approval refusal of a send or a link takes the approval right off; a refused send right
    // goes in as itself.
    void onayReddi() {
        // Both refusals land in the same YetkiReddi. After the first it must hold exactly
        // quotes.approve, so the whole set is compared; after the second it has grown, so only the
        // presence of quotes.send is asked for.
        Ortam o;
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/7/gonder"), 409,
                         R"({"success":false,"data":{"kod":"onay_bekliyor"}})");
        QVERIFY(istisna<TeklifHata>(bekle(hatasi(o.istemci.gonder(7, epostaGovdesi(0)))))->onayYetkisiYok());
        QCOMPARE(o.ret.reddedilenler(), QSet<QString>{QStringLiteral("quotes.approve")});
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/8/link"), 403,
                         R"({"success":false,"data":{"kod":"yetki_yok"}})");
        QVERIFY(istisna<TeklifHata>(bekle(hatasi(o.istemci.linkOlustur(8, true, 15, true, false))))
                    ->yetkiReddi());
        QVERIFY(o.ret.reddedilenler().contains(QStringLiteral("quotes.send")));
    }

    void arsiv_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<qint64>("id"); // 0 for none
        QTest::addColumn<QString>("ad");
        // An empty dosya_adi counts as no name and is replaced by belge.pdf.
        QTest::newRow("dosya nesnesi")
            << QByteArray(R"({"dosya":{"id":5,"dosya_adi":""}})") << qint64(5) << "belge.pdf";
        // An empty dosya object is passed over, and the id and name are taken from the fields
        // around it.
        QTest::newRow("boş dosya, içerikte kimlik")
            << QByteArray(R"({"dosya":{},"dosya_id":9,"ad":"a.pdf"})") << qint64(9) << "a.pdf";
        // A name without an id is no archived file, because nothing could be fetched with it
        // later; the result is an empty optional.
        QTest::newRow("kimlik yok") << QByteArray(R"({"dosya":{"ad":"x"}})") << qint64(0) << "";
    }
    void arsiv() {
        QFETCH(QByteArray, veri);
        QFETCH(qint64, id);
        QFETCH(QString, ad);
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol("/teklif/belgeler/7/pdf/arsivle"), 200, true, QString(),
                             Json::parse(veri.toStdString()));
        const std::optional<TeklifArsivDosyasi> d = bekle(o.istemci.pdfArsivle(7));
        QCOMPARE(d.has_value(), id > 0);
        if (d) {
            QCOMPARE(d->id, id);
            QCOMPARE(d->dosyaAdi, ad);
        }
    }

    // A good answer comes back as the raw bytes, with no JSON envelope expected. On the same route
    // an error body is JSON and must still turn into a TeklifHata with its status.
    void arsivPdf() {
        Ortam o;
        o.sunucu.yanitla("GET", o.yol("/teklif/arsiv/4"), 200, "%PDF-1.4 x",
                         {{"Content-Type", "application/pdf"}});
        QCOMPARE(bekle(o.istemci.arsivPdf(4)), QByteArray("%PDF-1.4 x"));
        o.sunucu.yanitla("GET", o.yol("/teklif/arsiv/5"), 404, R"({"success":false,"message":"Yok."})");
        const auto h = istisna<TeklifHata>(bekle(hatasi(o.istemci.arsivPdf(5))));
        QVERIFY(h && h->kod() == 404);
    }

    // A send whose answer was lost after the stand-in sent it: sent again with the same repeat
    // number under a new request id it answers "mukerrer" with the first send's id, under the same
    // id it repeats the first answer; the history holds one entry. Only the next number mails again.
    void dusenGonderim() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const qint64 id = yeniTeklif(c);
        // Kept in a variable because the dropped send and its first repeat must carry the same id;
        // a new one would lead to the duplicate answer instead.
        const QString kimlik = tklAnahtarUret();
        dusur(o, "/teklif/belgeler");
        const auto h = istisna<TeklifHata>(bekle(hatasi(c.gonder(id, epostaGovdesi(0), kimlik))));
        QVERIFY(h && h->belirsiz());
        const TeklifGonderimVerisi v = bekle(c.gonderimVerisi(id));
        QCOMPARE(v.gecmis.size(), 1);
        QCOMPARE(v.gecmis[0].durumEtiketi(), QStringLiteral("gönderildi"));
        // The history holds one e-mail to this address with number 0, so the next number is 1. The
        // address is given partly in capitals to show that the comparison ignores case; if it did
        // not, the function would find no earlier send.
        QCOMPARE(
            tklSonrakiTekrarNo(v.gecmis, QStringLiteral("eposta"), {QStringLiteral("MUSTERI@ornek.com")}), 1);
        const TeklifGonderSonucu ayni = bekle(c.gonder(id, epostaGovdesi(0), kimlik));
        QVERIFY(ayni.basarili);
        QCOMPARE(ayni.gonderimId, v.gecmis[0].id);
        // No id is passed, so the request is new to the server and only the repeat number 0 gives
        // it away as a second copy.
        const TeklifGonderSonucu mukerrer = bekle(c.gonder(id, epostaGovdesi(0)));
        QVERIFY(!mukerrer.basarili && mukerrer.mukerrer);
        QCOMPARE(mukerrer.gonderimId, v.gecmis[0].id);
        QCOMPARE(bekle(c.gonderimVerisi(id)).gecmis.size(), 1);
        QVERIFY(bekle(c.gonder(id, epostaGovdesi(1))).basarili);
        QCOMPARE(bekle(c.gonderimVerisi(id)).gecmis.size(), 2);
        // Sent, the quote is locked.
        QVERIFY(istisna<TeklifHata>(bekle(hatasi(c.alan(id, QStringLiteral("baslik"), QStringLiteral("X")))))
                    ->kilit());
    }

    // The stand-in's refusals and what lifts them.
    void engeller() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const qint64 id = yeniTeklif(c, true);
        const auto fiyat = istisna<TeklifHata>(bekle(hatasi(c.gonder(id, epostaGovdesi(0)))));
        // This 409 carries no duplicate mark and so arrives as a failure, unlike the 409 of a
        // repeated send.
        QVERIFY(fiyat && fiyat->kod() == 409);
        QCOMPARE(fiyat->sunucuKodu(), QStringLiteral("fiyat_bos"));
        QCOMPARE(fiyat->veri().value("kalemler", Json::array()), Json::array({"Montaj"}));
        // The link service missing answers a send that asks for a link, not one without.
        Json ac{{"baglanti_yok", true}};
        // The switch is set through an ordinary write and stays on for the rest of the test, so
        // every later send here has to go without a link.
        bekle(c.yaz(QStringLiteral("/_demo/teklif"), ac));
        Json onayli = epostaGovdesi(0, true);
        // Confirms the zero price. Without it the send would stop at fiyat_bos again and never
        // reach the link refusal. The linkOlustur call below passes true as its last argument for
        // the same reason.
        onayli["sifir_fiyat_onay"] = 1;
        const auto g0f = istisna<TeklifHata>(bekle(hatasi(c.gonder(id, onayli))));
        QVERIFY(g0f && g0f->baglantiKapali());
        QVERIFY(
            istisna<TeklifHata>(bekle(hatasi(c.linkOlustur(id, true, 15, true, true))))->baglantiKapali());
        // Only the link request changes, so the success shows that the missing link service was
        // the one thing still in the way.
        onayli["link_ekle"] = false;
        QVERIFY(bekle(c.gonder(id, onayli)).basarili);
        // Awaiting approval, this user (no approval right) is refused, and the screens follow.
        const qint64 ikinci = yeniTeklif(c);
        // The second quote has no unpriced line, which leaves the approval state as the only
        // ground for refusal.
        bekle(c.durum(ikinci, QStringLiteral("onay_bekliyor"), QString()));
        const auto onay = istisna<TeklifHata>(bekle(hatasi(c.gonder(ikinci, epostaGovdesi(0)))));
        QVERIFY(onay && onay->onayYetkisiYok());
        QVERIFY(yetkiReddiProvider(*o.oturum).reddedilenler().contains(QStringLiteral("quotes.approve")));
    }

    // The owner (approval right) sends by WhatsApp, confirms it, shares, cancels and archives.
    void whatsappLinkArsiv() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const qint64 id = yeniTeklif(c);
        // Puts the quote in the state in which kHazirlayici is refused, so the successful send
        // below depends on the owner's approval right.
        bekle(c.durum(id, QStringLiteral("onay_bekliyor"), QString()));
        Json wa{{"kanal", "whatsapp"},
                {"mesaj", "Teklif: {{link}}"},
                {"telefon", " 0532 111 22 33 "},
                {"link_ekle", true},
                {"aksiyon", true},
                {"gun", 15},
                {"tekrar_no", 0}};
        const TeklifGonderSonucu s = bekle(c.gonder(id, wa));
        QVERIFY(s.basarili);
        const QUrl url(s.url);
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.host(), QStringLiteral("wa.me"));
        // The number typed as 0532 111 22 33 loses its spaces, and its leading 0 becomes the
        // country code 90, giving 905321112233.
        QCOMPARE(url.path(), QStringLiteral("/905321112233"));
        // The text is compared after full decoding, since the link inside it is percent-encoded in
        // the query.
        QVERIFY(QUrlQuery(url).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded).contains(s.link));
        TeklifGonderimVerisi v = bekle(c.gonderimVerisi(id));
        QCOMPARE(v.gecmis.last().durumEtiketi(), QStringLiteral("WhatsApp'ta açıldı, onay bekliyor"));
        // Opening WhatsApp proves nothing about the message, so the entry stays pending until this
        // call confirms it by its send id.
        bekle(c.waOnayla(s.gonderimId));
        v = bekle(c.gonderimVerisi(id));
        QCOMPARE(v.gecmis.last().durumEtiketi(), QStringLiteral("gönderildi"));
        // This one link was made by the send itself through link_ekle; the linkOlustur call below
        // adds the second.
        QCOMPARE(v.linkler.size(), 1);
        const TeklifLinkSonucu l = bekle(c.linkOlustur(id, false, 7, true, false));
        QVERIFY(l.url.startsWith(QStringLiteral("https://")));
        v = bekle(c.gonderimVerisi(id));
        QCOMPARE(v.linkler.size(), 2);
        bekle(c.linkIptal(v.linkler.last().id));
        // A cancelled link stays in the list and is only marked, so the last entry is still the
        // one just cancelled.
        QVERIFY(bekle(c.gonderimVerisi(id)).linkler.last().iptal);
        const std::optional<TeklifArsivDosyasi> d = bekle(c.pdfArsivle(id));
        // More than four bytes means that the file holds more than its opening %PDF mark.
        QVERIFY(d && d->id > 0 && d->boyut > 4);
        QVERIFY(bekle(c.arsivPdf(d->id)).startsWith("%PDF"));
        QCOMPARE(bekle(c.gonderimVerisi(id)).arsiv.size(), 1);
        // The other-host switch answers an address the screen must not open.
        Json ac{{"wa_baska_host", true}};
        bekle(c.yaz(QStringLiteral("/_demo/teklif"), ac));
        // Number 0 is already used for this recipient and would count as a repeat, so the send
        // moves on to 1 to get a fresh address.
        wa["tekrar_no"] = 1;
        QVERIFY(QUrl(bekle(c.gonder(id, wa)).url).host() != u"wa.me");
    }

    // The seeded data: a sent quote with history, link, archive and the check's findings; the
    // provider reloads on the refresh counter.
    void tohumVeSaglayici() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        TeklifSorgusu sorgu;
        sorgu.durumKod = QStringLiteral("gonderildi");
        const TeklifListe liste = bekle(c.liste(sorgu));
        QVERIFY(liste.satirlar.size() >= 2);
        // The first sent quote carries the longest history, another a few entries.
        qint64 uzun = 0;
        // Every sent quote in the list must have a history, one archived file and one link. The
        // loop also picks out the quote with exactly 200 entries; ids are positive, so uzun
        // staying 0 means that none was found.
        for (const TeklifSatiri &s : liste.satirlar) {
            const TeklifGonderimVerisi v = bekle(c.gonderimVerisi(s.id));
            QVERIFY(!v.gecmis.isEmpty());
            QCOMPARE(v.arsiv.size(), 1);
            QCOMPARE(v.linkler.size(), 1);
            QVERIFY(v.varsayilanMetin.contains(QStringLiteral("{{link}}")));
            if (v.gecmis.size() == 200)
                uzun = s.id;
        }
        QVERIFY(uzun > 0);
        QVERIFY(bekle(c.arsivPdf(bekle(c.gonderimVerisi(uzun)).arsiv[0].id)).startsWith("%PDF"));
        const TeklifKontrol k = bekle(c.kontrol(uzun));
        QVERIFY(!k.bulgular.isEmpty());

        TeklifGonderimSaglayici &p = teklifGonderimProvider(*o.oturum);
        auto izleme = p.izle(uzun);
        // The load finishes later in the event loop, so the test polls for a value before it reads
        // one.
        QTRY_VERIFY(izleme.durum().deger.has_value());
        QCOMPARE(izleme.durum().deger->gecmis.size(), 200);
        QCOMPARE(p.yuklemeSayisi(uzun), 1);
        // Nobody calls izle again here. The count going from 1 to 2 shows that the refresh alone
        // makes a watched quote load anew.
        tklTazele(*o.oturum);
        QTRY_COMPARE(p.yuklemeSayisi(uzun), 2);
    }
};

} // namespace tst_teklif_gonderim_istemci

#include "tests/destek/test_kaydi.h"
// The moc file is included below because the Q_OBJECT class is declared in this source file;
// without it the meta-object code would be missing.
QTEST_MAIN(tst_teklif_gonderim_istemci::TstTeklifGonderimIstemci)
#include "tst_teklif_gonderim_istemci.moc"
