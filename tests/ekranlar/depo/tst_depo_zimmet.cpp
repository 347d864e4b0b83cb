// The asset screen: the records' reading rules, the client's requests and answers on the scripted
// server, the query and its route, the controller's search pause and holder navigation, the
// panels' texts and rules (initials, status pill, paging), the three dialogs (the shortfall's
// consent, form errors, the barcode return), and hand-outs and returns against the stand-in.
#include "app/core/tema.h"
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/depo/depo_belirsiz_bandi.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/zimmet/depo_zimmet_ekrani.h"
#include "app/ekranlar/depo/zimmet/depo_zimmet_istemci.h"
#include "app/ekranlar/depo/zimmet/zimmet_denetleyici.h"
#include "app/ekranlar/depo/zimmet/zimmet_kurallari.h"
#include "app/ekranlar/depo/zimmet/zimmet_panelleri.h"
#include "app/ekranlar/depo/zimmet/zimmet_pencereleri.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_otomatik.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_depo_zimmet {

namespace {

// The same path serves two requests: GET reads the page and POST records a hand-out. Counts and
// scripted answers are therefore keyed by method as well as path.
const QString kApi = QStringLiteral("/api/mobile");
const QString kSayfa = kApi + QStringLiteral("/depo/zimmet");
const QString kIade = kApi + QStringLiteral("/depo/zimmet-iade");
const QString kAra = kApi + QStringLiteral("/depo/zimmet-ara");

// The smallest page the screen accepts in these tests: one holder, one employee, one warehouse. It
// has no "zimmetler", "toplam" or "adet", so a read-back against it finds no hand-out; tests that
// need lines or paging add those keys to their own copy.
Json sayfa(bool yazabilir = true) {
    // Json::array keeps the outer braces a list. The inner braces hold pairs that begin with a
    // string, which the JSON library turns into an object, so one more or one fewer brace level
    // changes the shape without a compile error.
    return Json{
        {"kisiler", Json::array({{{"kisi_anahtar", "p:1"}, {"kisi_adi", "Ayşe Demir"}, {"kalem", 2}}})},
        {"kpi", {{"aktif", 2}, {"gecikmis", 1}}},
        {"personeller", Json::array({{{"id", 1}, {"ad", "Ayşe Demir"}, {"departman", "Depo"}}})},
        {"depolar", Json::array({{{"id", 1}, {"ad", "Merkez"}}})},
        {"yazabilir", yazabilir}};
}

// Has no suspension point of its own, so the consent is already answered when the dialog awaits
// it, and no event loop turn is needed for the user's reply.
QCoro::Task<bool> cevap(bool evet) {
    co_return evet;
}

// Given to beklemeAyarla in place of the real delay. The callers drop the duration they are
// passed, so a test of a lost answer runs through the waits at once instead of in real time.
QCoro::Task<> cevapsizBekle() {
    co_return;
}

// Member order matters: auth takes its address from sunucu, and istemci dereferences auth.client,
// so each must be built after the one it uses. Destruction runs the other way round, so the client
// goes before the server it talks to.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    DepoZimmetIstemci istemci{*auth.client};
    QStringList hatalar, bildirimler, sorular;
    QList<bool> cevaplar; // taken in order; none left: yes
    // Three states: empty while the dialog has not reported an end, otherwise the value it
    // reported. The tests use the empty state to prove that a dialog stayed open.
    std::optional<bool> bitti;

    explicit Ortam(const Json &s = sayfa()) { sunucu.zarfYanitla("GET", kSayfa, 200, true, QString(), s); }

    // The callbacks capture this, so the Ortam must outlive each dialog that gets them and must
    // not move. The tests declare it first, which makes it the last local to be destroyed.
    ZimmetPencereSorulari pencere() {
        ZimmetPencereSorulari s;
        // Only the title is kept; the second text is dropped, so the error checks compare titles.
        s.hata = [this](const QString &b, const QString &) {
            hatalar << b;
        };
        s.bildirim = [this](const QString &m) {
            bildirimler << m;
        };
        // Title and detail lines go into one flat list: for a single question index 0 is the title
        // and the details follow from index 1. A question without details adds the title alone,
        // which degisenZimmet relies on when it compares the whole list.
        s.onay = [this](QString baslik, QString, DpxOnayAyari ayar) {
            sorular << baslik;
            sorular << ayar.maddeler;
            // The emptiness test must come first: takeFirst on an empty list is not allowed, and
            // the short circuit turns "no answer prepared" into a yes.
            return cevap(cevaplar.isEmpty() || cevaplar.takeFirst());
        };
        s.bitti = [this](bool b) {
            bitti = b;
        };
        return s;
    }
    // Counts page reads only; hand-outs sent to the same path are POST requests and do not change
    // it.
    int okuma() const { return sunucu.istekSayisi("GET", kSayfa); }
};

// Turns the awaited dialog result into two variables a test can poll. The result is written before
// the flag, so once *kapandi is true *sonuc is final. Both pointers must stay valid until the
// dialog closes, because the coroutine goes on after the caller has dropped its task.
QCoro::Task<> diyalogBekle(QWidget *pencere, QWidget *kutu, QVariant *sonuc, bool *kapandi) {
    *sonuc = co_await dpxDiyalogAc(pencere, kutu);
    *kapandi = true;
}

ZimmetSatiri satir(const char *json) {
    return ZimmetSatiri::fromJson(Json::parse(json));
}

} // namespace

// Each test that needs the scripted server builds a new Ortam, and a data-driven test does so for
// each row, so scripted answers, request counts and recorded messages do not carry over from one
// case to the next.
class TstDepoZimmet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The initials follow the interface language, Turkish unless set otherwise.
    void initTestCase() { QCOMPARE(YerelAyar::instance().dil(), QStringLiteral("tr")); }

    // ---- records and client

    void kisiKalemleri_data() {
        // A missing or null "aktif_kalem" falls back to "kalem" (4), but an explicit 0 is a real
        // count and stays 0. The qint64 casts are needed because a value streamed into a row must
        // have exactly the type of its column.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("aktif");
        QTest::newRow("aktif_kalem yok") << QByteArray(R"({"kalem":4})") << qint64(4);
        QTest::newRow("aktif_kalem null") << QByteArray(R"({"kalem":4,"aktif_kalem":null})") << qint64(4);
        QTest::newRow("aktif_kalem 0") << QByteArray(R"({"kalem":4,"aktif_kalem":0})") << qint64(0);
    }
    void kisiKalemleri() {
        QFETCH(QByteArray, json);
        QTEST(ZimmetKisisi::fromJson(Json::parse(json)).aktifKalem, "aktif");
    }

    void sayfaVeArama() {
        // Three lenient readings in one object: an empty array where a holder object belongs
        // counts as no holder, a number sent as text ("3") is still read, and an absent "kpi"
        // stays empty instead of becoming zeros.
        const ZimmetSayfasi bos = ZimmetSayfasi::fromJson(Json::parse(R"({"secili_kisi":[],"toplam":"3"})"));
        QVERIFY(!bos.kpi);
        QVERIFY(!bos.seciliKisi);
        QCOMPARE(bos.toplam, 3);
        // "bulundu" and "item" are independent: the answer can name the product and still say
        // nothing was found, so a caller must not take the presence of item as a hit.
        const ZimmetAramaSonucu a =
            ZimmetAramaSonucu::fromJson(Json::parse(R"({"bulundu":false,"item":{"id":7,"ad":"Matkap"}})"));
        QVERIFY(!a.bulundu);
        QVERIFY(a.item && a.item->id == 7);
    }

    // The query's own rules: the route, a copy back to the list, what the page request sends.
    void sorgu_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("gorunum");
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<QString>("istek");
        // View names are matched by exact case, so "KAYIT" is as unknown as "x" and falls back to
        // the holder view. Page 0 is the first page and is left out of the request.
        QTest::newRow("büyük harfle KAYIT") << "/depo/zimmet?gorunum=KAYIT"
                                            << "kisi" << 0 << "gorunum=kisi";
        QTest::newRow("sayfa sayı değil") << "/depo/zimmet?gorunum=kayit&page=x"
                                          << "kayit" << 0 << "gorunum=kayit";
        QTest::newRow("bilinmeyen görünüm") << "/depo/zimmet?gorunum=x"
                                            << "kisi" << 0 << "gorunum=kisi";
        QTest::newRow("kayıt, kişi, sayfa") << "/depo/zimmet?gorunum=kayit&kisi=Ali&page=2"
                                            << "kayit" << 2 << "gorunum=kayit&kisi=Ali&page=2";
        // The route's values arrive decoded ("p%3A4" becomes "p:4", "%C3%A7ay" becomes "çay"), and
        // the request has an order of its own: the route gives kisi, page, durum, q, while the
        // request gives gorunum, durum, q, kisi, page.
        QTest::newRow("kişi, sayfa") << "/depo/zimmet?kisi=p%3A4&page=2&durum=iade&q=%C3%A7ay"
                                     << "kisi" << 2 << "gorunum=kisi&durum=iade&q=çay&kisi=p:4&page=2";
    }
    void sorgu() {
        QFETCH(QString, rota);
        QFETCH(QString, istek);
        const ZimmetSorgusu s = ZimmetSorgusu::rotadan(RotaParcalari::ayristir(rota).sorgu);
        QTEST(s.gorunum, "gorunum");
        QTEST(s.page, "sayfa");
        QStringList parcalar;
        // The pairs are joined here without percent-encoding, so the expected text holds the plain
        // values and also pins their order.
        for (const auto &[ad, deger] : s.sorgu())
            parcalar << ad + u'=' + deger;
        QCOMPARE(parcalar.join(u'&'), istek);
        // Going back to the list drops the holder and the page but keeps status and search, since
        // a page number inside one holder's lines means nothing in the list.
        const ZimmetSorgusu liste = s.listeye();
        QVERIFY(liste.kisi.isEmpty() && liste.page == 0 && liste.durum == s.durum && liste.q == s.q);
        // Parses the route a second time, so the hash is shown to depend on the contents and not
        // on the particular object.
        QCOMPARE(qHash(s), qHash(ZimmetSorgusu::rotadan(RotaParcalari::ayristir(rota).sorgu)));
    }

    // A refusal without a consent request throws with its status; with one, the quantities come
    // back and nothing is recorded.
    void zimmetVerYanitlari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("onay");
        QTest::addColumn<QString>("hata");
        QTest::newRow("tamam") << 200 << QByteArray(R"({"success":true,"message":"Kaydedildi"})") << false
                               << "";
        // The status alone does not decide: this 409 carries "need_confirm" and must come back as
        // a result with the two quantities, while the refusals below have no such field and throw.
        QTest::newRow("onay istiyor")
            << 409
            << QByteArray(
                   R"({"success":false,"message":"Yetersiz","data":{"need_confirm":true,"mevcut":2,"istenen":5}})")
            << true << "";
        QTest::newRow("yetki yok") << 403
                                   << QByteArray(R"({"success":false,"message":"Yetkiniz yok","data":{}})")
                                   << false << "Yetkiniz yok";
        // An empty server message is replaced by the client's own text, so the user does not get a
        // blank error.
        QTest::newRow("mesajsız red")
            << 422 << QByteArray(R"({"success":false,"message":""})") << false << "Zimmet kaydedilemedi.";
    }
    void zimmetVerYanitlari() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, onay);
        QFETCH(QString, hata);
        Ortam o;
        o.sunucu.yanitla("POST", kSayfa, durum, govde);
        // The first call passes true for consent in each row, so the body check below also covers
        // the flag, which travels as the text "1" and not as a boolean. An exception is captured
        // here instead of ending the test.
        const YakalananHata y = bekle(hatasi(o.istemci.zimmetVer(Json{{"kart_id", 1}}, true)));
        QCOMPARE(o.sunucu.sonIstek().json(), (Json{{"kart_id", 1}, {"negatif_onay", "1"}}));
        // An empty hata column means that no exception is expected. The rows with a text check the
        // exception and leave, because a second call would throw out of the test.
        if (!hata.isEmpty()) {
            const std::optional<ApiException> e = istisna<ApiException>(y);
            QVERIFY(e);
            QCOMPARE(e->message(), hata);
            QCOMPARE(e->kod(), std::optional<int>(durum));
            if (durum == 403)
                QCOMPARE(e->kind(), ApiErrorKind::forbidden);
            return;
        }
        // Asked again without the consent argument, this time to read the returned value. For the
        // plain success both quantities stay 0; for the shortfall they are the 2 and 5 of the
        // answer.
        const ZimmetVerSonucu s = bekle(o.istemci.zimmetVer(Json{{"kart_id", 1}}));
        QCOMPARE(s.onayGerekli, onay);
        QCOMPARE(s.mevcut, onay ? 2.0 : 0.0);
        QCOMPARE(s.istenen, onay ? 5.0 : 0.0);
    }

    void zimmetIadeGovdesi_data() {
        QTest::addColumn<std::optional<qint64>>("depo");
        QTest::addColumn<QString>("notlar");
        QTest::addColumn<QByteArray>("govde");
        // Warehouse 0 means the same as none, so neither sends "iade_depo_id", and an empty note
        // is left out too. A note made of blanks is sent unchanged: the client does not trim, and
        // the return dialog does that before calling it.
        QTest::newRow("depo yok") << std::optional<qint64>() << "" << QByteArray(R"({"zimmet_id":5})");
        QTest::newRow("depo 0") << std::optional<qint64>(0) << "" << QByteArray(R"({"zimmet_id":5})");
        QTest::newRow("depo, boşluk not") << std::optional<qint64>(2) << "  "
                                          << QByteArray(R"({"zimmet_id":5,"iade_depo_id":2,"notlar":"  "})");
    }
    void zimmetIadeGovdesi() {
        QFETCH(std::optional<qint64>, depo);
        QFETCH(QString, notlar);
        QFETCH(QByteArray, govde);
        Ortam o;
        o.sunucu.zarfYanitla("POST", kIade, 200, true, QStringLiteral("İade alındı"));
        // The client hands back the message from the answer's envelope, so the caller can show the
        // server's own wording.
        QCOMPARE(bekle(o.istemci.zimmetIade(depo, 5, notlar)), QStringLiteral("İade alındı"));
        QCOMPARE(o.sunucu.sonIstek().json(), Json::parse(govde));
    }

    // ---- rules

    void basHarfler_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("harfler");
        QTest::newRow("tek kelime") << "Ayşe"
                                    << "A";
        // The initials come from the first and last word: "Rıza" is skipped, and the extra blanks
        // at the ends and between words do not produce empty words.
        QTest::newRow("üç kelime") << "  Ali  Rıza Şen "
                                   << "AŞ";
        // A name with nothing but white space has no letter to show and gets a question mark, so
        // the avatar is not left empty.
        QTest::newRow("yalnız boşluk") << " \t "
                                       << "?";
        // Turkish casing turns "i" into "İ", not "I". This row depends on the interface language
        // checked in initTestCase.
        QTest::newRow("noktalı i") << "ilker çetin"
                                   << "İÇ";
        // An initial is a whole visible character, not one UTF-16 unit: the combining accent stays
        // with its "e", and in the next row the emoji keeps both surrogate halves. Taking the
        // first QChar would break both rows.
        QTest::newRow("birleşik işaret") << QStringLiteral("e\u0301mre kaya") << QStringLiteral("E\u0301K");
        QTest::newRow("emoji") << QStringLiteral("\U0001F600 Usta") << QStringLiteral("\U0001F600U");
    }
    void basHarfler() {
        QFETCH(QString, ad);
        QTEST(zimmetBasHarfler(ad), "harfler");
    }

    void avatarRengi() {
        // "AB" sums to 131, 131 % 8 = 3: the fourth colour; a surrogate pair counts once.
        QCOMPARE(zimmetAvatarRengi(QStringLiteral("AB")), Tema::Palet::mor700);
        // An empty name sums to 0 and so takes the first colour; no separate case is needed to
        // stay inside the palette.
        QCOMPARE(zimmetAvatarRengi(QString()), Tema::Palet::mavi600);
        // U+1F600 is 128512 (% 8 = 0); its two UTF-16 halves would sum to 112189 (% 8 = 5).
        QCOMPARE(zimmetAvatarRengi(QStringLiteral("\U0001F600")), Tema::Palet::mavi600);
        // "Ayşe": 65 + 121 + 351 + 101 = 638, % 8 = 6: the seventh colour.
        QCOMPARE(zimmetAvatarRengi(QStringLiteral("Ayşe")), Tema::Palet::gok700);
    }

    void durumPili_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("pil");
        // The rows fix the order of precedence. Returned and lost win even when "gecikmis" is
        // true, since a closed line can no longer be late.
        QTest::newRow("iade") << QByteArray(R"({"durum":"iade","gecikmis":true})") << "İade Edildi";
        QTest::newRow("kayıp") << QByteArray(R"({"durum":"kayip","gecikmis":true})") << "Kayıp";
        QTest::newRow("gecikmiş") << QByteArray(
                                         R"({"durum":"aktif","gecikmis":true,"beklenen_iade":"2025-01-01"})")
                                  << "Gecikmiş";
        // Differs from the row above only by the missing "gecikmis" flag, with the same date.
        // Lateness is thus taken from the server's flag and not worked out from the expected
        // return date.
        QTest::newRow("iade bekliyor")
            << QByteArray(R"({"durum":"aktif","beklenen_iade":"2025-01-01"})") << "İade Bekliyor";
        QTest::newRow("süresiz") << QByteArray(R"({"durum":"aktif"})") << "Aktif";
    }
    void durumPili() {
        QFETCH(QByteArray, json);
        QTEST(zimmetDurumPili(ZimmetSatiri::fromJson(Json::parse(json))).metin, "pil");
    }

    void sayfalama_data() {
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<qint64>("adet");
        QTest::addColumn<bool>("var");
        QTest::addColumn<qint64>("sayfalar");
        // The page count is rounded up: 25 lines at 25 a page fill exactly one page and show no
        // pager, and the 26th line opens a second.
        QTest::newRow("25 / 25") << qint64(25) << qint64(25) << false << qint64(1);
        QTest::newRow("26 / 25") << qint64(26) << qint64(25) << true << qint64(2);
        // A page size of 0 is read as 25, which gives 2 pages for 26 lines and avoids a division
        // by zero. With no lines at all the count is still 1, so a text such as "1 / 1" stays
        // valid.
        QTest::newRow("adet 0 → 25") << qint64(26) << qint64(0) << true << qint64(2);
        QTest::newRow("boş") << qint64(0) << qint64(25) << false << qint64(1);
    }
    void sayfalama() {
        QFETCH(qint64, toplam);
        QFETCH(qint64, adet);
        ZimmetSayfasi s;
        s.toplam = toplam;
        s.adet = adet;
        QTEST(zimmetSayfalamaVar(s), "var");
        QTEST(zimmetSayfaSayisi(s), "sayfalar");
    }

    // ---- controller

    // A search with blanks and the same text without them inside the pause reads once, trimmed;
    // a blank added to a settled search reads nothing.
    void aramaBeklemesi() {
        Ortam o;
        ZimmetDenetleyici d(o.auth.kapsayici, {}, {});
        // The controller reads the page on its own when created. That read must have arrived
        // before the count is taken, or it would be added to the search's single read.
        QTRY_VERIFY(d.sonSayfa());
        const int okuma = o.okuma();
        // The two calls follow each other with no event loop turn between them, so the pause
        // cannot run out in the middle and the second text replaces the first.
        d.aramaDegisti(QStringLiteral(" matkap "));
        d.aramaDegisti(QStringLiteral("matkap"));
        QTRY_COMPARE(d.sorgu().q, QStringLiteral("matkap"));
        QTRY_COMPARE(o.okuma(), okuma + 1);
        QCOMPARE(o.sunucu.istekler("GET", kSayfa).last().sorguDegeri(QStringLiteral("q")),
                 QStringLiteral("matkap"));
        // Trimmed, this equals the search already in force, so no pause is started at all.
        d.aramaDegisti(QStringLiteral("matkap "));
        QVERIFY(!d.aramaBekliyor());
        // A read that must not happen can only be disproved by giving it time to appear; comparing
        // the count straight away would pass even if a request were about to leave.
        QTest::qWait(400);
        QCOMPARE(o.okuma(), okuma + 1);
    }

    // A holder opened from the record view, then "Tüm Kişiler": back to the record view with no
    // search, status or page; the KPI tile goes to the overdue lines.
    void kisiVeGeri() {
        Ortam o;
        // ekranUret finds the screen by its route through the module list, so the depot's entry
        // has to be in place before the route is opened.
        modulListesiniKoy(o.auth.kapsayici, {depoKaydi()});
        std::unique_ptr<QWidget> w(
            ekranUret(o.auth.kapsayici, QStringLiteral("/depo/zimmet?gorunum=kayit&q=vida&page=2")));
        auto *ekran = qobject_cast<DepoZimmetEkrani *>(w.get());
        QVERIFY(ekran);
        // The search field is filled from the route as well, so the text the user sees and the
        // query that is read agree from the start.
        QCOMPARE(ekran->aramaAlani()->metin(), QStringLiteral("vida"));
        ZimmetDenetleyici &d = ekran->denetleyici();
        QTRY_VERIFY(d.sonSayfa());
        // Opening a holder moves to panel 0 but keeps the search text. The view it was opened from
        // is remembered too, which is what lets the button below return to the records and not to
        // the holder list.
        d.kisiAc(QStringLiteral("p:1"));
        QCOMPARE(d.panel(), 0);
        QCOMPARE(d.sorgu().q, QStringLiteral("vida"));
        // The button belongs to the holder's page and appears only after that page has been read,
        // so it is awaited and not fetched at once.
        QTRY_VERIFY(ekran->tumKisilerDugmesi());
        ekran->tumKisilerDugmesi()->click();
        // Compares the whole query: only the view is set, so a leftover holder, search, status or
        // page would make this fail. The search field must be emptied together with it.
        QCOMPARE(d.sorgu(), ZimmetSorgusu{.gorunum = QStringLiteral("kayit")});
        QCOMPARE(ekran->aramaAlani()->metin(), QString());
        QTRY_COMPARE(ekran->govde()->kpiler()->kutular().size(), 5);
        // Calls the last tile's own action directly, so the check does not depend on the tile's
        // position or on the window being shown.
        ekran->govde()->kpiler()->kutular().last()->ayar().dokun();
        QCOMPARE(d.sorgu().durum, QStringLiteral("gecikmis"));
    }

    // Without the write right no hand-out, no return of any kind.
    void yetkisiz() {
        Json s = sayfa(false);
        // An active line would normally offer its return. Without one, an empty action cell would
        // prove nothing about the write right.
        s["zimmetler"] = Json::array({{{"id", 3}, {"durum", "aktif"}}});
        Ortam o(s);
        ZimmetSorgusu kayit;
        kayit.gorunum = QStringLiteral("kayit");
        DepoZimmetEkrani ekran(o.auth.kapsayici, kayit);
        QTRY_COMPARE(ekran.gorunum(), 2);
        QVERIFY(!ekran.yeniZimmetDugmesi() && !ekran.iadeAlDugmesi());
        QVERIFY(ekran.govde()->tablo()->tabloModeli()->hucre(0, 7).bos());
        ekran.denetleyici().sorguyaGec({});
        // The switch of view needs a new read, and the previous table may still be there
        // meanwhile. Waiting for the object name makes sure the next check looks at the holder
        // table and not at the record table.
        QTRY_VERIFY(ekran.govde()->tablo() && ekran.govde()->tablo()->objectName() == u"kisiTablosu");
        QVERIFY(!ekran.govde()->tablo()->tabloModeli()->hucre(0, 6).metinHali().contains(
            QStringLiteral("Tümünü Al")));
    }

    void kayitSayfalama() {
        Json s = sayfa();
        s["zimmetler"] = Json::array({{{"id", 3}, {"durum", "aktif"}}});
        // One line is sent but the total says 26, and a page size of 0 counts as 25, so the pager
        // must work from the total and show two pages. The card's subtitle counts the total as
        // well.
        s["toplam"] = 26;
        s["adet"] = 0;
        Ortam o(s);
        DepoZimmetEkrani ekran(o.auth.kapsayici, ZimmetSorgusu{.gorunum = QStringLiteral("kayit")});
        QTRY_COMPARE(ekran.gorunum(), 2);
        ZimmetGovdesi *g = ekran.govde();
        QCOMPARE(g->sayfaMetni()->text(), QStringLiteral("Sayfa 1 / 2"));
        // Page numbers start at 0 in the query and at 1 on the screen. On the first page the back
        // button does not exist at all, so code using onceki() must expect null.
        QVERIFY(!g->onceki() && g->sonraki());
        QCOMPARE(g->kartAltBasligi(), QStringLiteral("26 kayıt"));
        // The line has no product name; the cell shows a dash instead of an empty text.
        const DpxHucre urun = g->tablo()->tabloModeli()->hucre(0, 2);
        QCOMPARE(urun.metinHali(), QStringLiteral("—"));
        g->sonraki()->click();
        QCOMPARE(ekran.denetleyici().sorgu().page, 1);
    }

    void kisiDetayi() {
        Json s = sayfa();
        s["secili_kisi"] = {
            {"ad", "ilker Şen"}, {"user_id", 4}, {"aktif_kalem", 2}, {"gecikmis", 1}, {"toplam_deger", 900}};
        s["zimmetler"] = Json::array({{{"id", 3},
                                       {"durum", "aktif"},
                                       {"gecikmis", true},
                                       {"beklenen_iade", "2025-01-01"},
                                       {"gecikme_gun", 4},
                                       {"miktar", 2},
                                       {"birim_maliyet", 0}}});
        Ortam o(s);
        DepoZimmetEkrani ekran(o.auth.kapsayici, ZimmetSorgusu{.kisi = QStringLiteral("p:4")});
        QTRY_COMPARE(ekran.gorunum(), 2);
        ZimmetGovdesi *g = ekran.govde();
        // The name begins with a small dotted "i", so the avatar goes through the same Turkish
        // casing rule as zimmetBasHarfler.
        QCOMPARE(g->avatar()->harfler(), QStringLiteral("İŞ"));
        QCOMPARE(g->kisiAlt()->text(), QStringLiteral("Sistem kullanıcısı"));
        QCOMPARE(g->ozetler().size(), 3);
        QVERIFY(g->tumunuIadeDugmesi());
        const DpxTabloModeli *m = g->tablo()->tabloModeli();
        QCOMPARE(m->hucre(0, 3).metinHali(), QStringLiteral("—"));
        // Date and lateness share one cell: the ISO date is turned into day.month.year, and the
        // four days come from "gecikme_gun", not from today's date.
        QCOMPARE(m->hucre(0, 6).metinHali(), QStringLiteral("01.01.2025 4 gün gecikti"));
        QVERIFY(m->hucre(0, 7).metinHali().contains(QStringLiteral("Gecikmiş")));
        QVERIFY(m->hucre(0, 8).metinHali().contains(QStringLiteral("İade Al")));
    }

    // ---- dialogs

    // A shortfall asks "Depoda yeterli mal yok" with the quantities; "Yine de zimmetle" sends
    // exactly one more request, the same body with "negatif_onay" under a new id; declined, the
    // dialog stays as it was.
    void yetersizStok_data() {
        QTest::addColumn<bool>("yineDe");
        QTest::newRow("yine de") << true;
        QTest::newRow("vazgeç") << false;
    }
    void yetersizStok() {
        QFETCH(bool, yineDe);
        Ortam o;
        // The handler decides from the body and keeps no state: without the consent flag it
        // refuses, with it it accepts. A dialog that repeated the request without the flag would
        // be refused again.
        o.sunucu.isle("POST", kSayfa, [](const AlinanIstek &istek) {
            if (istek.json().value("negatif_onay", std::string()) == "1")
                return Yanit::zarf(200, true, QString());
            return Yanit::zarf(409, false, QStringLiteral("Yetersiz"),
                               Json{{"need_confirm", true}, {"mevcut", 2}, {"istenen", 5}});
        });
        o.cevaplar = {yineDe};
        // Only one warehouse is offered and none is chosen in the test, yet "depo_id" 1 is
        // expected below: the dialog preselects it.
        YeniZimmetGovdesi g(o.auth.kapsayici, {{1, QStringLiteral("Merkez")}},
                            {{7, QStringLiteral("Ayşe"), {}}}, o.pencere());
        DepoKarti kart;
        kart.id = 11;
        kart.ad = QStringLiteral("Matkap");
        kart.birim = QStringLiteral("Adet");
        g.urunSec(kart);
        g.miktarAlani()->setMetin(QStringLiteral("5"));
        // Choosing an employee sends the id and leaves "kisi_adi" empty. A typed name, as in
        // ikinciYetersizHata, takes the other way.
        g.kisiSec(7);
        bekle(g.kaydet());
        // value(i) gives an empty text when the index is missing, so a question that was never
        // asked fails the comparison instead of crashing the test.
        QCOMPARE(o.sorular.value(0), QStringLiteral("Depoda yeterli mal yok"));
        QCOMPARE(o.sorular.value(1), QStringLiteral("Depodaki miktar: 2 Adet"));
        QCOMPARE(o.sorular.value(2), QStringLiteral("Zimmetlenecek: 5 Adet"));
        const QList<AlinanIstek> giden = o.sunucu.istekler("POST", kSayfa);
        QCOMPARE(giden.size(), yineDe ? 2 : 1);
        QCOMPARE(o.bitti, yineDe ? std::optional<bool>(true) : std::nullopt);
        QCOMPARE(o.bildirimler, yineDe ? QStringList{QStringLiteral("Zimmet kaydedildi")} : QStringList());
        if (yineDe) {
            Json beklenen = giden[0].json();
            beklenen["negatif_onay"] = "1";
            QCOMPARE(giden[1].json(), beklenen);
            QVERIFY(giden[1].baslik("X-Istek-Kimligi") != giden[0].baslik("X-Istek-Kimligi"));
        }
        // The ids go as numbers but the quantity goes as text, and fields left blank are sent as
        // empty texts instead of being left out.
        QCOMPARE(giden[0].json(), (Json{{"kart_id", 11},
                                        {"miktar", "5"},
                                        {"depo_id", 1},
                                        {"user_id", 7},
                                        {"kisi_adi", ""},
                                        {"teslim_eden", ""},
                                        {"beklenen_iade", ""},
                                        {"notlar", ""}}));
    }

    // The consent was given and the server still asks: an error, the dialog stays open.
    void ikinciYetersizHata() {
        Ortam o;
        // Each hand-out gets this refusal, so a dialog that asked again after each 409 would never
        // finish. The count of 2 below proves that consent is requested only once per save.
        o.sunucu.zarfYanitla("POST", kSayfa, 409, false, QStringLiteral("Hâlâ yetersiz"),
                             Json{{"need_confirm", true}, {"mevcut", 0}, {"istenen", 1}});
        // No warehouses and no employees are given, so the holder must be typed. No answer is
        // prepared either, which counts as a yes, and the untouched quantity field already holds a
        // value that can be sent.
        YeniZimmetGovdesi g(o.auth.kapsayici, {}, {}, o.pencere());
        DepoKarti kart;
        kart.id = 11;
        g.urunSec(kart);
        g.kisiAdiAlani()->setMetin(QStringLiteral("Taşeron Ahmet"));
        bekle(g.kaydet());
        QCOMPARE(o.sunucu.istekSayisi("POST", kSayfa), 2);
        QCOMPARE(o.hatalar, QStringList{QStringLiteral("Hâlâ yetersiz")});
        QVERIFY(!o.bitti);
        QVERIFY(o.bildirimler.isEmpty());
        // Without warehouses no "depo_id" goes.
        QVERIFY(!o.sunucu.istekler("POST", kSayfa).first().json().contains("depo_id"));
    }

    // A hand-out whose answer was lost, with nothing found on reading back: open, on the band and
    // not as a failure, and not sent again by itself; the screen will read its page, and
    // "Zimmetle" again goes under the same id (its first answer lost too); after that another
    // quantity is a hand-out of its own.
    void yanitsizZimmet() {
        Ortam o;
        // The answers are used in order, one per hand-out: two dropped connections, then two
        // successes. The default page lists no hand-outs, so the read-back after a drop can
        // neither confirm nor settle anything.
        o.sunucu.yanitla("POST", kSayfa,
                         QList<Yanit>{Yanit::dusur(), Yanit::dusur(), Yanit::zarf(200, true, QString()),
                                      Yanit::zarf(200, true, QString())});
        bool belirsiz = false;
        ZimmetPencereSorulari s = o.pencere();
        // Replaces nothing in the shared callbacks but adds the one that tells the opener about an
        // open outcome. It captures a local, which must be declared before the dialog so that it
        // outlives it.
        s.belirsiz = [&belirsiz] {
            belirsiz = true;
        };
        YeniZimmetGovdesi g(o.auth.kapsayici, {}, {}, s);
        g.akis().beklemeAyarla([](std::chrono::milliseconds) { return cevapsizBekle(); });
        DepoKarti kart;
        kart.id = 11;
        g.urunSec(kart);
        g.kisiAdiAlani()->setMetin(QStringLiteral("Ali"));
        bekle(g.kaydet());
        QVERIFY(o.hatalar.isEmpty());
        QVERIFY(g.belirsiz());
        QCOMPARE(g.akis().hata()->message(), DepoHata::kYanitsizHam);
        QVERIFY(belirsiz);
        // The count is still 1 after the wait and the read-back have finished, which proves that
        // the dialog does not repeat a hand-out on its own.
        QCOMPARE(o.sunucu.istekSayisi("POST", kSayfa), 1);
        bekle(g.kaydet());
        QVERIFY(g.belirsiz());
        bekle(g.kaydet());
        QCOMPARE(o.bitti, std::optional<bool>(true));
        // The third send was answered, so the earlier hand-out is settled. Only then does a
        // changed quantity start a new one directly; while it is open, a change first goes through
        // the read-back shown in degisenZimmet.
        g.miktarAlani()->setMetin(QStringLiteral("2"));
        bekle(g.kaydet());
        const QList<AlinanIstek> giden = o.sunucu.istekler("POST", kSayfa);
        QCOMPARE(giden.size(), 4);
        // The repeated id is what marks the three sends as one hand-out. A new id on a resend
        // would let the server store the same goods twice.
        QCOMPARE(giden[1].baslik("X-Istek-Kimligi"), giden[0].baslik("X-Istek-Kimligi"));
        QCOMPARE(giden[2].baslik("X-Istek-Kimligi"), giden[0].baslik("X-Istek-Kimligi"));
        QVERIFY(giden[3].baslik("X-Istek-Kimligi") != giden[2].baslik("X-Istek-Kimligi"));
    }

    // While the hand-out's outcome is open the dialog's fields take no edit: the band's resend
    // sends what was sent, once more under the same id, and only that is stored. The answer lost,
    // the resend settles it (stored, or a 503 first that leaves it open and held once more).
    void belirsizkenAlanlarTutulur_data() {
        QTest::addColumn<QList<int>>("sonra"); // the resends' answers: 0 lost, else the status
        QTest::newRow("yanıt düştü, yeniden kaydedildi") << QList<int>{200};
        QTest::newRow("503, sonra kaydedildi") << QList<int>{503, 200};
    }
    void belirsizkenAlanlarTutulur() {
        QFETCH(QList<int>, sonra);
        Ortam o;
        // The first answer is lost in both rows, so the dialog always enters the open state before
        // the resends take the remaining answers in order.
        QList<Yanit> yanitlar{Yanit::dusur()};
        for (const int durum : sonra)
            yanitlar << (durum == 200 ? Yanit::zarf(200, true, QString())
                                      : Yanit::zarf(durum, false, QStringLiteral("Sunucu hatası.")));
        o.sunucu.yanitla("POST", kSayfa, yanitlar);
        QWidget pencere;
        // The dialog is a child of pencere, which deletes it. As pencere is declared after o, both
        // are gone before the callbacks' owner is.
        auto *g = new YeniZimmetGovdesi(o.auth.kapsayici, {}, {}, o.pencere(), &pencere);
        g->akis().beklemeAyarla([](std::chrono::milliseconds) { return cevapsizBekle(); });
        // The window is given a size and shown because the test presses a real button at the
        // centre of its area and types into a field; both need widgets that are laid out.
        pencere.resize(600, 800);
        g->resize(600, 800);
        pencere.show();
        DepoKarti kart;
        kart.id = 11;
        g->urunSec(kart);
        g->miktarAlani()->setMetin(QStringLiteral("3"));
        g->kisiAdiAlani()->setMetin(QStringLiteral("Ali"));
        // Checked before the send, so that the disabled fields below are known to be an effect of
        // the open outcome and not their usual state.
        QVERIFY(g->miktarAlani()->alan()->isEnabled());
        bekle(g->kaydet());
        QVERIFY(g->belirsiz());
        QVERIFY(!g->belirsizBandi()->isHidden());
        for (DpxGirdi *alan : {g->miktarAlani(), g->kisiAdiAlani(), g->notAlani()})
            QVERIFY(!alan->alan()->isEnabled());
        QVERIFY(!g->tarihAlani()->isEnabled());
        // A disabled field must ignore the keys: the text stays "3" and does not become "39", so
        // what the user sees remains what was sent.
        QTest::keyClicks(g->miktarAlani()->alan(), QStringLiteral("9"));
        QCOMPARE(g->miktarAlani()->metin(), QStringLiteral("3"));
        DpxDugme *yeniden = g->belirsizBandi()->yenidenGonderDugmesi();
        QVERIFY(yeniden->isEnabled());
        for (int i = 0; i < sonra.size(); ++i) {
            // The band's button takes a press only once the step before it has settled (the send
            // and its read-back): each wait is for the state the next line needs, never a moment.
            QTRY_VERIFY(yeniden->isEnabled() && !g->belirsizBandi()->isHidden());
            QTest::mouseClick(yeniden, Qt::LeftButton, {}, yeniden->rect().center());
            // One request was sent before the loop and each pass adds one: the first press makes
            // 2, the second 3.
            QTRY_VERIFY(o.sunucu.istekSayisi("POST", kSayfa) == 2 + i);
            // After an answer that is not the last, here the 503, the outcome is still unknown.
            // The fields must stay locked and the button must come back for another try.
            if (i + 1 < sonra.size()) {
                QTRY_VERIFY(g->belirsiz() && !g->akis().sorguluyor() && yeniden->isEnabled());
                QVERIFY(!g->miktarAlani()->alan()->isEnabled());
            }
        }
        QTRY_COMPARE(o.bitti, std::optional<bool>(true));
        const QList<AlinanIstek> giden = o.sunucu.istekler("POST", kSayfa);
        QCOMPARE(giden.size(), 1 + sonra.size());
        // Same id and same body for each send. If an edit could slip in between, the server might
        // answer for a stored hand-out that differs from the one on the screen.
        for (const AlinanIstek &istek : giden) {
            QCOMPARE(istek.baslik("X-Istek-Kimligi"), giden[0].baslik("X-Istek-Kimligi"));
            QCOMPARE(istek.json(), giden[0].json());
        }
        QCOMPARE(giden[0].json().value("miktar", std::string()), std::string("3"));
    }

    // The input changed while the earlier hand-out is uncertain: the list is read back first;
    // stored, it is settled and nothing new goes; not found, the user is asked and only a yes
    // sends the changed one, under an id of its own; unreadable, nothing goes and the user is told.
    void degisenZimmet_data() {
        QTest::addColumn<QString>("okuma"); // "yok", "kayitli", "hata"
        QTest::addColumn<bool>("evet");
        QTest::addColumn<QStringList>("sorular");
        QTest::addColumn<int>("giden");
        QTest::addColumn<QStringList>("hatalar");
        QTest::addColumn<bool>("bitti");
        const QStringList soru{QStringLiteral("Önceki zimmet kaydedilmiş olabilir")};
        QTest::newRow("bulunamadı, evet") << "yok" << true << soru << 2 << QStringList() << true;
        QTest::newRow("bulunamadı, hayır") << "yok" << false << soru << 1 << QStringList() << false;
        // Finding the earlier hand-out settles it without a question, so the prepared yes is never
        // used. The dialog ends as a success although the changed quantity was not sent.
        QTest::newRow("kaydedilmiş") << "kayitli" << true << QStringList() << 1 << QStringList() << true;
        QTest::newRow("okunamadı") << "hata" << true << QStringList() << 1
                                   << QStringList{QStringLiteral("Önceki zimmetin sonucu okunamadı")}
                                   << false;
    }
    void degisenZimmet() {
        QFETCH(QString, okuma);
        QFETCH(bool, evet);
        QFETCH(QStringList, sorular);
        QFETCH(int, giden);
        QFETCH(QStringList, hatalar);
        QFETCH(bool, bitti);
        Ortam o;
        // The second answer is there for the changed hand-out. In the rows that must send nothing
        // more it stays unused, and the request count shows that.
        o.sunucu.yanitla("POST", kSayfa, QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QString())});
        YeniZimmetGovdesi g(o.auth.kapsayici, {}, {}, o.pencere());
        g.akis().beklemeAyarla([](std::chrono::milliseconds) { return cevapsizBekle(); });
        DepoKarti kart;
        kart.id = 11;
        g.urunSec(kart);
        g.kisiAdiAlani()->setMetin(QStringLiteral("Ali"));
        bekle(g.kaydet());
        QVERIFY(g.belirsiz());
        // The page's answer is changed only after the first save. Had it been set earlier, the
        // first read-back would already have settled the hand-out, or failed, and the state under
        // test would not arise.
        if (okuma == u"hata") {
            o.sunucu.zarfYanitla("GET", kSayfa, 500, false, QStringLiteral("Sunucu hatası."));
        } else if (okuma == u"kayitli") {
            BetikliSunucu *sunucu = &o.sunucu;
            o.sunucu.isle("GET", kSayfa, [sunucu](const AlinanIstek &) {
                Json s = sayfa();
                // The id exists only once the hand-out has been sent, so the handler looks it up
                // at request time. Returning it as "islem_id" is how the read-back recognises the
                // line as this very hand-out.
                const QByteArray id = sunucu->istekler("POST", kSayfa).first().baslik("X-Istek-Kimligi");
                s["zimmetler"] = Json::array({{{"islem_id", id.toStdString()}, {"zimmet_no", "ZM-7"}}});
                return Yanit::zarf(200, true, QString(), s);
            });
        }
        o.cevaplar = {evet};
        g.miktarAlani()->setMetin(QStringLiteral("2"));
        bekle(g.kaydet());
        QCOMPARE(o.sorular, sorular);
        QCOMPARE(o.hatalar, hatalar);
        const QList<AlinanIstek> posts = o.sunucu.istekler("POST", kSayfa);
        QCOMPARE(posts.size(), giden);
        if (giden == 2) {
            QVERIFY(posts[1].baslik("X-Istek-Kimligi") != posts[0].baslik("X-Istek-Kimligi"));
            QCOMPARE(posts[1].json().value("miktar", std::string()), std::string("2"));
        }
        // An empty state and a reported false count alike here; the table only tells a finished
        // success from everything else.
        QCOMPARE(o.bitti.value_or(false), bitti);
    }

    void formHatalari_data() {
        QTest::addColumn<bool>("urun");
        QTest::addColumn<bool>("sonraYazilir");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("kisi");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("giden");
        QTest::newRow("ürün yok") << false << false << "1"
                                  << "Ali"
                                  << "Ürün seçilmedi"
                                  << "";
        // The product was chosen, but a key typed into its field afterwards makes the text differ
        // from the choice. The choice is dropped, so the old product cannot be sent under a new
        // text.
        QTest::newRow("seçim sonra yazınca düşer") << true << true << "1"
                                                   << "Ali"
                                                   << "Ürün seçilmedi"
                                                   << "";
        QTest::newRow("sıfır") << true << false << "0"
                               << "Ali"
                               << "Geçersiz miktar"
                               << "";
        QTest::newRow("eksi") << true << false << "-1"
                              << "Ali"
                              << "Geçersiz miktar"
                              << "";
        QTest::newRow("sayı değil") << true << false << "abc"
                                    << "Ali"
                                    << "Geçersiz miktar"
                                    << "";
        QTest::newRow("kişi boş") << true << false << "1"
                                  << "   "
                                  << "Kişi seçilmedi"
                                  << "";
        // Turkish number format: the dot groups thousands and the comma marks decimals, so
        // "1.234,5" is sent as "1234.5". Reading the dot as a decimal point would hand out about
        // 1.2 pieces. The name is trimmed on the way.
        QTest::newRow("binlik ve ondalık") << true << false << "1.234,5"
                                           << " Ali "
                                           << ""
                                           << "1234.5";
    }
    void formHatalari() {
        QFETCH(bool, urun);
        QFETCH(bool, sonraYazilir);
        QFETCH(QString, miktar);
        QFETCH(QString, kisi);
        QFETCH(QString, giden);
        Ortam o;
        o.sunucu.zarfYanitla("POST", kSayfa, 200, true, QString());
        YeniZimmetGovdesi g(o.auth.kapsayici, {{1, QStringLiteral("Merkez")}}, {}, o.pencere());
        // Shown because one row gives the product field the focus and types into it.
        g.show();
        if (urun) {
            DepoKarti kart;
            kart.id = 11;
            g.urunSec(kart);
        }
        if (sonraYazilir) {
            g.urunAlani()->girdi()->alan()->setFocus();
            QTest::keyClick(g.urunAlani()->girdi()->alan(), Qt::Key_X);
        }
        g.miktarAlani()->setMetin(miktar);
        g.kisiAdiAlani()->setMetin(kisi);
        bekle(g.kaydet());
        // value(0) is empty when no error was reported, which matches the empty column of the
        // valid row. A form error must also stop the save before any request leaves, as the count
        // below checks.
        QTEST(o.hatalar.value(0), "hata");
        QCOMPARE(o.sunucu.istekSayisi("POST", kSayfa), giden.isEmpty() ? 0 : 1);
        if (!giden.isEmpty()) {
            const Json govde = o.sunucu.sonIstek().json();
            QCOMPARE(QString::fromStdString(govde["miktar"].get<std::string>()), giden);
            QCOMPARE(govde["kisi_adi"], Json("Ali"));
        }
    }

    void iadeAl() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kIade, 200, true, QString());
        IadeAlGovdesi g(o.auth.kapsayici, {{2, QStringLiteral("Şube")}},
                        satir(R"({"id":5,"kart_ad":"","gecikmis":true,"gecikme_gun":3})"), o.pencere());
        // The only warehouse offered is preselected without a choice by the user, and its id goes
        // into the body as "iade_depo_id".
        QCOMPARE(g.depo(), std::optional<qint64>(2));
        // The dialog trims the note before it passes it on; the client would send the blanks as
        // they are.
        g.notAlani()->setMetin(QStringLiteral("  hasarlı "));
        bekle(g.kaydet());
        QCOMPARE(o.sunucu.sonIstek().json(),
                 (Json{{"zimmet_id", 5}, {"iade_depo_id", 2}, {"notlar", "hasarlı"}}));
        QCOMPARE(o.bildirimler, QStringList{QStringLiteral("İade alındı")});
        QCOMPARE(o.bitti, std::optional<bool>(true));
        // The label exists because the line is overdue by three days. It is looked up by object
        // name, so renaming it breaks this check.
        QVERIFY(g.findChild<QLabel *>(QStringLiteral("gecikme")));
    }

    // The barcode return: blanks are ignored, one lookup at a time, a return reads the list again
    // and the dialog's result says whether something came back.
    void barkodIade_data() {
        QTest::addColumn<bool>("iadeEt");
        QTest::newRow("iade sonrası kapat") << true;
        QTest::newRow("yalnız sorgu") << false;
    }
    void barkodIade() {
        QFETCH(bool, iadeEt);
        Ortam o;
        const Json bulunan{{"bulundu", true},
                           {"item", {{"id", 11}, {"ad", "Matkap"}, {"kod", "DMB-1"}}},
                           {"aktif_zimmetler", Json::array({{{"id", 5},
                                                             {"kisi_adi", "Ayşe"},
                                                             {"depo_id", 0},
                                                             {"beklenen_iade", "2025-03-14"},
                                                             {"gecikmis", true}}})}};
        const Json bos{
            {"bulundu", true}, {"item", {{"id", 11}, {"ad", "Matkap"}}}, {"aktif_zimmetler", Json::array()}};
        // The first answer is held back for 200 ms so that the second oku() really falls into a
        // running lookup. The second answer, with no active lines, serves the lookup that follows
        // a return.
        o.sunucu.yanitla("GET", kAra,
                         QList<Yanit>{Yanit::zarf(200, true, QString(), bulunan).gecikmeli(200),
                                      Yanit::zarf(200, true, QString(), bos)});
        o.sunucu.zarfYanitla("POST", kIade, 200, true, QString());
        QWidget pencere;
        pencere.resize(900, 700);
        auto *g = new IadeBarkodGovdesi(o.auth.kapsayici, o.pencere());
        QVariant sonuc;
        bool kapandi = false;
        // The returned task is dropped on purpose: the coroutine keeps waiting for the dialog and
        // reports through sonuc and kapandi, while the test goes on driving the dialog.
        diyalogBekle(&pencere, g, &sonuc, &kapandi);
        g->kodAlani()->setMetin(QStringLiteral("   "));
        bekle(g->oku());
        QCOMPARE(o.sunucu.istekSayisi("GET", kAra), 0);
        g->kodAlani()->setMetin(QStringLiteral(" DMB-1 "));
        g->oku();
        g->oku(); // Enter again while the first lookup runs
        QTRY_VERIFY(!g->mesgul());
        QCOMPARE(o.sunucu.istekSayisi("GET", kAra), 1);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("q")), QStringLiteral("DMB-1"));
        QCOMPARE(g->kartlar().size(), 1);
        // The ISO date 2025-03-14 is shown short, as day and month.
        QVERIFY(g->kartlar().first()->findChildren<QLabel *>().last()->text().endsWith(
            QStringLiteral(" · iade 14.03")));
        if (iadeEt) {
            bekle(g->iade(g->sonuc()->aktifZimmetler.first()));
            // The line's "depo_id" is 0, which counts as no warehouse, so the body holds the
            // line's id alone.
            QCOMPARE(o.sunucu.istekler("POST", kIade).first().json(), (Json{{"zimmet_id", 5}}));
            // A successful return triggers a second lookup with the same code. Its empty list
            // replaces the card with this message, so the line cannot be returned again from an
            // outdated card.
            QTRY_COMPARE(g->mesaj()->text(), QStringLiteral("Bu ürün şu an kimsede zimmetli değil."));
            QCOMPARE(o.sunucu.istekSayisi("GET", kAra), 2);
        }
        g->kapat();
        QTRY_VERIFY(kapandi);
        // The result is true only if something was returned; a dialog used just for looking up
        // closes with false.
        QCOMPARE(sonuc.toBool(), iadeEt);
    }

    // ---- against the stand-in

    // Handing out takes the stock at once, asking first when there is too little; a returned
    // line is not returned again; a holder's whole return gives what it returned, then 0.
    void demoZimmet() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        DepoZimmetIstemci &istemci = depoZimmetIstemciProvider(*o.oturum);
        const ZimmetSayfasi ilk = bekle(istemci.zimmetSayfasi({}));
        QVERIFY(ilk.kpi && ilk.kpi->aktif > 10 && ilk.kpi->gecikmis > 0);
        QCOMPARE(ilk.personeller.size(), 15);
        // The stock before the test is the reference for each later check, so these checks hold
        // whatever quantity the demo data starts with.
        const double once = bekle(istemci.kartCoz(QString(), 101)).kart->depodaki(1);
        Json govde{{"kart_id", 101},
                   {"miktar", "2"},
                   {"depo_id", 1},
                   {"kisi_adi", "Taşeron Ali"},
                   {"beklenen_iade", ""}};
        const ZimmetVerSonucu ver = bekle(istemci.zimmetVer(govde));
        QVERIFY(!ver.onayGerekli);
        QCOMPARE(bekle(istemci.kartCoz(QString(), 101)).kart->depodaki(1), once - 2);
        // Five more than the original stock, of which 2 are already out: once + 5 is wanted, once
        // - 2 is there, so the request is 7 too many for any starting quantity.
        govde["miktar"] = QString::number(once + 5).toStdString();
        const ZimmetVerSonucu fazla = bekle(istemci.zimmetVer(govde));
        QVERIFY(fazla.onayGerekli);
        QCOMPARE(fazla.mevcut, once - 2);
        // Asking for consent must not move stock: the quantity is still the one left by the first
        // hand-out.
        QCOMPARE(bekle(istemci.kartCoz(QString(), 101)).kart->depodaki(1), once - 2);

        ZimmetSorgusu kisi;
        // A holder typed by name gets a key made from it: "Taşeron Ali" becomes "taseron-ali"
        // behind "k:", in small letters, without Turkish marks and with a hyphen for the blank.
        // The employee keys in the other tests begin with "p:".
        kisi.kisi = QStringLiteral("k:taseron-ali");
        const ZimmetSayfasi ali = bekle(istemci.zimmetSayfasi(kisi));
        QCOMPARE(ali.zimmetler.size(), 1);
        const qint64 id = ali.zimmetler.first().id;
        // No warehouse is given, and the two pieces go back to warehouse 1, from which they were
        // taken: the stock is at its starting value again.
        bekle(istemci.zimmetIade(std::nullopt, id));
        QCOMPARE(bekle(istemci.kartCoz(QString(), 101)).kart->depodaki(1), once);
        const std::optional<ApiException> tekrar =
            istisna<ApiException>(bekle(hatasi(istemci.zimmetIade(std::nullopt, id))));
        // The repeated return is refused with 409, so one line cannot raise the stock twice.
        QVERIFY(tekrar && tekrar->kod() == 409);

        const qint64 ahmet = bekle(istemci.zimmetKisiIade(QStringLiteral("k:taseron-ahmet-usta")));
        QVERIFY(ahmet >= 1);
        // Returning everything from a holder who has nothing left is not an error: it succeeds
        // with 0, unlike the repeated return of a single line above.
        QCOMPARE(bekle(istemci.zimmetKisiIade(QStringLiteral("k:taseron-ahmet-usta"))), 0);
        const ZimmetAramaSonucu ara = bekle(istemci.zimmetAra(QStringLiteral("DMB-007")));
        QVERIFY(ara.bulundu && ara.item);
        QVERIFY(!ara.aktifZimmetler.isEmpty());
    }
};

} // namespace tst_depo_zimmet

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is declared in this .cpp and not in a header, so its moc file has to be
// included after it; without that the test's meta-object would be missing at link time.
QTEST_MAIN(tst_depo_zimmet::TstDepoZimmet)
#include "tst_depo_zimmet.moc"
