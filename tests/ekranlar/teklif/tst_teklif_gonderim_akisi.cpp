// The send centre's flows on the scripted server with recorded questions, toasts and opener: the
// body, recipients, the follow-ups of each refusal with the user's choice, duplicates and
// "Yeniden gönder", an uncertain send pressed again, WhatsApp addresses and "Gönderdim", one link
// and one archive per press.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/teklif/gonder/teklif_gonderim_akisi.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_gonderim_akisi {

namespace {

// Prefix shared by the client's base address and Ortam::yol. Both sides have to use the same
// value, or the scripted paths would not match what the client requests.
const QString kApi = QStringLiteral("/api/mobile");

// One recorded question. The test callback drops the question's separate text argument, so a test
// can check the title and whatever travels in the settings, such as maddeler and metin.
struct Soru {
    QString baslik;
    DpxOnayAyari ayar;
};

// A fresh world for one test: scripted server, signed-in container, recorders and the flow under
// test. Member order matters: auth needs the address of sunucu, and akis comes last so that it is
// destroyed before the container and the lists its callbacks write to. The callbacks capture this,
// so an Ortam must stay where it was built.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // The container takes ownership of this object and of the client below; the two members are
    // just references into it.
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    TeklifIstemci &istemci = auth.kapsayici.koy(std::make_unique<TeklifIstemci>(auth.kapsayici));
    QList<Soru> sorular;
    QStringList bildirimler, kopyalananlar;
    QList<QUrl> acilanlar;
    // Answer given to every question. It is read while the question runs, so a test has to set it
    // before starting the flow.
    bool cevap = true;
    std::unique_ptr<TeklifGonderimAkisi> akis;

    Ortam() {
        // The flow gets its dialogs, toasts and clipboard through this struct, so nothing here
        // waits for a real window. Each callback writes to a list that the test reads afterwards.
        TklGonderimSorulari s{
            .onay = [this](QWidget *, QString baslik, QString, DpxOnayAyari ayar) -> QCoro::Task<bool> {
                // The lambda is a plain function that hands this on to a static coroutine. Were
                // the lambda itself the coroutine, its captures would live in the closure and
                // could be gone when the body resumes.
                return yanitla(this, std::move(baslik), std::move(ayar));
            },
            .bildirim = [this](QWidget *, QString mesaj, QString alt) { bildirimler << mesaj + u'|' + alt; },
            .kopyala =
                [this](QWidget *, QString metin, QString) {
                    kopyalananlar << metin;
                }};
        // Replaces the opener, so no browser starts. It reports success for every address; when
        // waAc still returns false, the address check refused it and not the opener.
        teklifDisBaglantiProvider(auth.kapsayici).ac = [this](const QUrl &u) {
            acilanlar << u;
            return true;
        };
        // Document 7 is the number in all the scripted paths of this file. The questions are moved
        // in, so s is spent after this line.
        akis = std::make_unique<TeklifGonderimAkisi>(auth.kapsayici, 7, std::move(s));
        akis->alicilar = {QStringLiteral("a@x.com")};
        // The blanks around the subject, and around the phone number below, are deliberate: govde
        // expects both trimmed in the request body.
        akis->konu = QStringLiteral(" Konu ");
        akis->mesaj = QStringLiteral("Merhaba {{link}}");
        akis->telefon = QStringLiteral(" 0532 111 22 33 ");
        akis->waMesaj = QStringLiteral("Teklif {{link}}");
        // The check is scripted for every test because a flow may ask for it on its own after a
        // send, as belirsizGonderim counts. The test kontrol puts its own answers on the same
        // path.
        sunucu.zarfYanitla("POST", yol("/teklif/belgeler/7/kontrol"), 200, true, QString(),
                           {{"gonderilebilir", true}});
    }
    // Takes its arguments by value, so they are kept in the coroutine frame. It has no suspension
    // point: the question is recorded and answered in one go.
    static QCoro::Task<bool> yanitla(Ortam *o, QString baslik, DpxOnayAyari ayar) {
        o->sorular << Soru{std::move(baslik), std::move(ayar)};
        co_return o->cevap;
    }
    QString yol(const QString &alt) const { return kApi + alt; }
    // The send requests received so far, in order of arrival, so an index picks the first attempt
    // or its repeat.
    QList<AlinanIstek> gonderimler() const {
        return sunucu.istekler("POST", yol("/teklif/belgeler/7/gonder"));
    }
};

// An answer with exactly this status and body. Unlike zarfYanitla it adds no envelope, so the text
// itself has to carry "success" and "data".
Yanit cevap(int durum, const char *govde) {
    return Yanit::ham(durum, QByteArray(govde));
}

// A send that went through, used wherever the details of the answer do not matter.
const char *const kTamam = R"({"success":true,"message":"","data":{"gonderim_id":21,"link":"https://l/1"}})";

// A WhatsApp answer whose address is on wa.me and is therefore opened; 31 is the number that the
// confirmation path must carry.
const char *const kWa31 =
    R"({"success":true,"data":{"gonderim_id":31,"url":"https://wa.me/905321112233?text=x"}})";
// The same kind of answer with an address on another host: it is not opened, yet its number 32
// must still be kept for "Gönderdim".
const char *const kWa32 = R"({"success":true,"data":{"gonderim_id":32,"url":"https://wa.example.net/x"}})";

} // namespace

// Each test builds its own Ortam, so none depends on another. Answers are scripted first, then the
// flow is started and bekle waits for it; where a task is held in a variable instead, it is
// already running, since QCoro tasks start at once, and that is how the double presses are made.
class TstTeklifGonderimAkisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The two channels carry different keys: e-mail has recipients and a subject, WhatsApp a phone
    // number. The approval of zero prices is present just when it was given, as the number 1 at
    // the end.
    void govde_data() {
        QTest::addColumn<QString>("kanal");
        QTest::addColumn<bool>("sifir");
        QTest::addColumn<QByteArray>("beklenen");
        QTest::newRow("e-posta") << "eposta" << false
                                 << QByteArray(R"({"kanal":"eposta","alicilar":["a@x.com"],"konu":"Konu",
                                    "mesaj":"Merhaba {{link}}","link_ekle":true,"aksiyon":true,"gun":30,"tekrar_no":0})");
        QTest::newRow("WhatsApp, sıfır fiyat onaylı")
            << "whatsapp" << true
            << QByteArray(R"({"kanal":"whatsapp","telefon":"0532 111 22 33","mesaj":"Teklif {{link}}",
                  "link_ekle":true,"aksiyon":true,"gun":30,"tekrar_no":0,"sifir_fiyat_onay":1})");
    }
    void govde() {
        QFETCH(QString, kanal);
        QFETCH(bool, sifir);
        QFETCH(QByteArray, beklenen);
        Ortam o;
        // With both optional arguments left empty, the body carries "link_ekle" true and
        // "tekrar_no" 0.
        const Json g = o.akis->govde(std::nullopt, kanal, sifir, std::nullopt);
        const Json b = Json::parse(beklenen.toStdString());
        // The expected text is parsed and dumped again first, so the line breaks and indentation
        // of the literals above do not count.
        QCOMPARE(QString::fromStdString(g.dump()), QString::fromStdString(b.dump())); // key order too
    }

    // Blank, comma and semicolon all separate addresses. What stays in the input depends on
    // whether an address was found, which is why the leftover is a column of its own.
    void aliciEkle_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("kalan");
        // The two addresses differ in case alone and both are kept. The word beside them is
        // dropped, because the input is emptied once an address was taken from it.
        QTest::newRow("iki adres ve bir kelime")
            << "B@x.com;b@x.com kelime" << QStringList{"B@x.com", "b@x.com"} << "";
        // With no address at all the text stays, so that the user can go on typing or correct it.
        QTest::newRow("yalnız kelime kalır") << "kelime" << QStringList{} << "kelime";
        QTest::newRow("boşluklar silinir") << "   " << QStringList{} << "";
        QTest::newRow("aynı adres bir kez") << "c@x.com, c@x.com" << QStringList{"c@x.com"} << "";
    }
    void aliciEkle() {
        QFETCH(QString, girdi);
        QFETCH(QStringList, liste);
        QFETCH(QString, kalan);
        Ortam o;
        o.akis->alicilar.clear();
        o.akis->aliciGirdisi = girdi;
        o.akis->aliciEkle();
        QCOMPARE(o.akis->alicilar, liste);
        QCOMPARE(o.akis->aliciGirdisi, kalan);
    }

    // (answer, the user's choice) → the requests made, the second body, the notice, the questions.
    void takipler_data() {
        QTest::addColumn<QByteArray>("ilk");
        QTest::addColumn<int>("ilkDurum");
        QTest::addColumn<bool>("secim");
        QTest::addColumn<int>("istekSayisi");
        QTest::addColumn<QString>("ikinciAnahtar"); // a key the second body must carry, "anahtar=deger"
        QTest::addColumn<QString>("soru");
        // The number of bullet points the question must show.
        QTest::addColumn<int>("madde");
        // Four items come in but three bullets are expected: "Vida" is named under "ad", "Somun"
        // under "urun_adi", the third has just its id 4, and the last is empty.
        const QByteArray fiyat =
            R"({"success":false,"message":"Fiyatı girilmemiş kalem var.","data":{"kod":"fiyat_bos","kalemler":[{"ad":"Vida"},{"urun_adi":"Somun"},{"id":4},{}]}})";
        // The refusal for a missing link service. It comes with status 502, which the checks at
        // the end of takipler use to tell the two kinds apart.
        const QByteArray g0f =
            R"({"success":false,"message":"Bağlantı servisi yok.","data":{"kod":"g0f_gerekli"}})";
        QTest::newRow("sıfır fiyat onaylandı") << fiyat << 409 << true << 2 << "sifir_fiyat_onay=1"
                                               << "Fiyatı girilmemiş kalem var" << 3;
        // After a "no" there is no second body, so its expected key stays empty and is not looked
        // at.
        QTest::newRow("sıfır fiyat vazgeçildi") << fiyat << 409 << false << 1 << ""
                                                << "Fiyatı girilmemiş kalem var" << 3;
        QTest::newRow("bağlantısız onaylandı") << g0f << 502 << true << 2 << "link_ekle=false"
                                               << "Güvenli bağlantı eklenemiyor" << 2;
        QTest::newRow("bağlantısız vazgeçildi") << g0f << 502 << false << 1 << ""
                                                << "Güvenli bağlantı eklenemiyor" << 2;
    }
    void takipler() {
        QFETCH(QByteArray, ilk);
        QFETCH(int, ilkDurum);
        QFETCH(bool, secim);
        QFETCH(int, istekSayisi);
        QFETCH(QString, ikinciAnahtar);
        QFETCH(QString, soru);
        QFETCH(int, madde);
        Ortam o;
        o.cevap = secim;
        // Two answers are ready in every row. For a "no" the second stays unused, and the request
        // count of 1 shows that the flow really stopped.
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/7/gonder"),
                         QList<Yanit>{cevap(ilkDurum, ilk.constData()), cevap(200, kTamam)});
        // The repeat number 3 is passed in to see that the follow-up request keeps it and does not
        // fall back to 0.
        bekle(o.akis->gonder({.tekrar = 3}));
        const QList<AlinanIstek> l = o.gonderimler();
        QCOMPARE(l.size(), istekSayisi);
        QCOMPARE(o.sorular.size(), 1);
        QCOMPARE(o.sorular[0].baslik, soru);
        QCOMPARE(o.sorular[0].ayar.maddeler.size(), madde);
        if (istekSayisi == 2) {
            const Json g = l[1].json();
            // "link_ekle=false" becomes the key "link_ekle" and the text "false". The value is
            // compared in its dumped form, so one column serves both the boolean and the number 1.
            const QStringList kv = ikinciAnahtar.split(u'=');
            QCOMPARE(QString::fromStdString(g[kv[0].toStdString()].dump()), kv[1]);
            QCOMPARE(g.value("tekrar_no", -1), 3);
            QCOMPARE(o.akis->bildirimMetni(), QStringLiteral("E-posta gönderildi."));
            QVERIFY(!o.akis->bildirimHata());
        } else {
            // Declining leaves the refusal on the form as an error; it does not count as a
            // finished send.
            QVERIFY(o.akis->bildirimHata());
        }
        // The missing link service is remembered whichever answer was given, and the link option
        // goes off with it. The price refusal touches neither.
        QCOMPARE(o.akis->baglantiYok(), ilkDurum == 502);
        QCOMPARE(o.akis->linkEkle, ilkDurum != 502);
        QVERIFY(!o.akis->mesgul());
    }

    // Duplicates: the banner and "Yeniden gönder" one above the history's highest number.
    void mukerrer() {
        Ortam o;
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/7/gonder"),
                         cevap(409, R"({"success":false,"data":{"mukerrer":true,"gonderim_id":99}})"));
        bekle(o.akis->gonder({}));
        // Without a history the previous attempt cannot be looked up, so the text has to say that
        // its outcome is unknown. The second value is true for a refused duplicate and false for
        // the accepted one at the end of this test.
        const auto m = o.akis->mukerrerMetni(nullptr);
        QVERIFY(m && m->second);
        QCOMPARE(m->first,
                 QStringLiteral("Bu gönderim daha önce denenmiş. Önceki deneme: sonucu bilinmiyor — teklif "
                                "müşteriye ULAŞMAMIŞ olabilir. \"Yeniden gönder\" yeni bir gönderim yapar. "
                                "Önceki deneme hâlâ sürüyorsa müşteri iki e-posta alabilir."));
        // A refused duplicate raises no toast and does not run the check again, unlike the dropped
        // answer in belirsizGonderim.
        QVERIFY(o.bildirimler.isEmpty());
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/teklif/belgeler/7/kontrol")), 0);
        TeklifGonderimVerisi v;
        v.gecmis << TeklifGonderimKaydi{.id = 99,
                                        .tekrarNo = 2,
                                        .kanal = "eposta",
                                        .aliciAdres = "A@x.com",
                                        .durum = "basarisiz",
                                        .hata = "550"};
        const QString bulunan = o.akis->mukerrerMetni(&v)->first;
        QVERIFY(bulunan.contains(QStringLiteral("Önceki deneme: gönderilemedi (550) — teklif")));
        // Once the earlier attempt is known to have failed it cannot still be running, so the
        // warning about two e-mails is left out.
        QVERIFY(!bulunan.contains(QStringLiteral("iki e-posta")));
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/7/gonder"), cevap(200, kTamam));
        bekle(o.akis->yenidenGonder(v.gecmis));
        // Highest number in the history 2, so this send goes out as 3. After it succeeds the
        // duplicate is cleared and the number returns to 0 for the next ordinary send.
        QCOMPARE(o.gonderimler().last().json().value("tekrar_no", -1), 3);
        QVERIFY(!o.akis->mukerrer());
        QCOMPARE(o.akis->tekrarNo(), 0);
        QCOMPARE(o.bildirimler, QStringList{QStringLiteral("Gönderildi|a@x.com")});
        // A duplicate the server accepted says so as information.
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/7/gonder"),
                         cevap(200, R"({"success":true,"data":{"mukerrer":true,"gonderim_id":21}})"));
        bekle(o.akis->gonder({}));
        QCOMPARE(o.akis->mukerrerMetni(nullptr)->second, false);
    }

    // An uncertain send keeps its request id and repeat number: pressed again with the same form it
    // goes under the same id; a changed form is another write.
    void belirsizGonderim() {
        Ortam o;
        // The first connection is dropped without an answer, so the client cannot know whether the
        // mail went out; the next two sends succeed.
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/7/gonder"),
                         QList<Yanit>{Yanit::dusur(), cevap(200, kTamam), cevap(200, kTamam)});
        bekle(o.akis->gonder({}));
        QVERIFY(o.akis->bildirimHata());
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/teklif/belgeler/7/kontrol")),
                 1); // the history is read back
        bekle(o.akis->anaDugme());
        o.akis->konu = QStringLiteral("Başka konu");
        bekle(o.akis->anaDugme());
        const QList<AlinanIstek> l = o.gonderimler();
        QCOMPARE(l.size(), 3);
        // Request 1 was uncertain, so request 2 repeats its id and body and the server can
        // recognise it. Request 3 follows a success and has a new subject, so it needs an id of
        // its own.
        QCOMPARE(l[1].baslik("X-Istek-Kimligi"), l[0].baslik("X-Istek-Kimligi"));
        QCOMPARE(l[1].json(), l[0].json());
        QVERIFY(l[2].baslik("X-Istek-Kimligi") != l[1].baslik("X-Istek-Kimligi"));
        // Pressed twice while the first runs: one send.
        auto ilk = o.akis->anaDugme();
        // The first press has run up to its first wait and has already marked the flow busy. The
        // second press finds that mark and returns without a request: 3 sends before, 4 after.
        QVERIFY(o.akis->mesgul());
        auto ikinci = o.akis->anaDugme();
        bekle(std::move(ilk));
        bekle(std::move(ikinci));
        QCOMPARE(o.gonderimler().size(), 4);
    }

    // An address is opened if it is https and its host is one of WhatsApp's. The refused rows
    // differ from a good address in one point each, so a looser comparison, for instance by
    // prefix, would let one through.
    void waAc_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("acildi");
        QTest::newRow("kısa bağlantı") << "https://wa.me/905321112233?text=a" << true;
        QTest::newRow("API") << "https://api.whatsapp.com/send?phone=90532" << true;
        QTest::newRow("http") << "http://wa.me/905321112233" << false;
        QTest::newRow("başka alan adı") << "https://wa.example.net/send/90532" << false;
        QTest::newRow("alt alan adı benzeri") << "https://wa.me.example.net/90532" << false;
        // Everything before the @ is user information, so the host here is evil.example although
        // the text begins like a good address.
        QTest::newRow("kullanıcı kısmı") << "https://wa.me@evil.example/x" << false;
        // The port is not a number, so QUrl treats the whole address as invalid.
        QTest::newRow("çözülemez") << "https://wa.me:port/x" << false;
        QTest::newRow("boş") << "" << false;
        QTest::newRow("şema yok") << "wa.me/90532" << false;
    }
    void waAc() {
        QFETCH(QString, adres);
        QFETCH(bool, acildi);
        Ortam o;
        QCOMPARE(o.akis->waAc(adres), acildi);
        // The recorder has to agree with the return value: a refused address must not reach the
        // opener at all.
        QCOMPARE(o.acilanlar.size(), acildi ? 1 : 0);
    }

    // A WhatsApp send opens the address, waits for "Gönderdim"; one not opened is said so and kept.
    void whatsapp() {
        Ortam o;
        // The main button acts on the selected channel, so the channel is chosen before the press.
        o.akis->kanalSec(TeklifGonderimAkisi::Whatsapp);
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/7/gonder"),
                         QList<Yanit>{cevap(200, kWa31), cevap(200, kWa32)});
        bekle(o.akis->anaDugme());
        QCOMPARE(o.acilanlar.size(), 1);
        QCOMPARE(o.akis->waBekleyen()->gonderimId, 31);
        QVERIFY(!o.akis->bildirimHata());
        QCOMPARE(o.gonderimler()[0].json().value("kanal", ""), "whatsapp");
        o.sunucu.zarfYanitla("POST", o.yol("/teklif/gonderimler/31/wa-onayla"), 200, true, QString());
        // Another entry's confirmation leaves the pending answer.
        o.sunucu.zarfYanitla("POST", o.yol("/teklif/gonderimler/5/wa-onayla"), 200, true, QString());
        // Entry 5 is not the pending one, which is 31. Its confirmation succeeds on the server but
        // must not clear the wait for 31.
        bekle(o.akis->waOnayla(5));
        QVERIFY(o.akis->waBekleyen());
        // Without an argument the pending number is used, so this request goes to the path of
        // entry 31.
        bekle(o.akis->waOnayla());
        QVERIFY(!o.akis->waBekleyen());
        QCOMPARE(o.akis->bildirimMetni(), QStringLiteral("WhatsApp gönderimi işaretlendi."));
        // Nothing pending and no id: no request.
        const int once = o.sunucu.istekSayisi();
        bekle(o.akis->waOnayla());
        QCOMPARE(o.sunucu.istekSayisi(), once);
        bekle(o.akis->anaDugme());
        QCOMPARE(o.acilanlar.size(), 1);
        QCOMPARE(o.akis->bildirimMetni(), QStringLiteral("WhatsApp bağlantısı açılamadı."));
        // Although the address was refused, the server has recorded the send, so its number stays
        // pending and the user can still mark it.
        QCOMPARE(o.akis->waBekleyen()->gonderimId, 32);
    }

    // A link: copied at once with its note; pressed twice while it runs, one request; an archive
    // likewise.
    void linkVeArsiv() {
        Ortam o;
        o.akis->kanalSec(TeklifGonderimAkisi::Baglanti);
        // The notice counts the entries of "arsivlenen" and does not print them: the list holding
        // just 5 reads as 1 document, while "iptal_link" is itself the count 2.
        o.sunucu.zarfYanitla("POST", o.yol("/teklif/belgeler/7/link"), 200, true, QString(),
                             {{"url", "https://l/9"}, {"arsiv", {{"iptal_link", 2}, {"arsivlenen", {5}}}}});
        // Both presses are started before either is awaited. Awaiting the first at once would end
        // it, and the second would rightly create another link.
        auto ilk = o.akis->anaDugme();
        auto ikinci = o.akis->anaDugme();
        bekle(std::move(ilk));
        bekle(std::move(ikinci));
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/teklif/belgeler/7/link")), 1);
        QCOMPARE(o.kopyalananlar, QStringList{QStringLiteral("https://l/9")});
        QCOMPARE(o.akis->bildirimMetni(),
                 QStringLiteral("Güvenli bağlantı oluşturuldu; belge kilitlendi. Eski sürümler: "
                                "1 belge arşive alındı, 2 bağlantı iptal edildi."));
        o.sunucu.zarfYanitla("POST", o.yol("/teklif/belgeler/7/pdf/arsivle"), 200, true, QString(),
                             {{"dosya", {{"id", 4}}}});
        auto a1 = o.akis->arsivle();
        // Archiving has a busy state of its own, which must already be set when the second call
        // arrives and be cleared once both are done.
        QVERIFY(o.akis->arsivleniyor());
        auto a2 = o.akis->arsivle();
        bekle(std::move(a1));
        bekle(std::move(a2));
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/teklif/belgeler/7/pdf/arsivle")), 1);
        QVERIFY(!o.akis->arsivleniyor());
    }

    // A resend from the history asks, then mails those addresses with the next number; the form's
    // list stays.
    void kayittan() {
        Ortam o;
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/7/gonder"), cevap(200, kTamam));
        // The stored addresses are one text split by a semicolon; the question joins them with
        // commas and the request sends them as a list. Repeat number 1 makes the resend number 2.
        const TeklifGonderimKaydi k{
            .id = 3, .tekrarNo = 1, .kanal = "eposta", .aliciAdres = "z@x.com; y@x.com"};
        bekle(o.akis->kayittanYenidenGonder(k, {k}));
        QCOMPARE(o.sorular.size(), 1);
        QCOMPARE(o.sorular[0].ayar.metin,
                 QStringLiteral("Güncel PDF şu alıcılara yeni bir e-postayla gider: z@x.com, y@x.com"));
        const Json g = o.gonderimler().last().json();
        QCOMPARE(g["alicilar"], Json::array({"z@x.com", "y@x.com"}));
        QCOMPARE(g.value("tekrar_no", -1), 2);
        // The resend takes its recipients from the entry, so whatever the user has typed into the
        // form is not lost.
        QCOMPARE(o.akis->alicilar, QStringList{QStringLiteral("a@x.com")});
    }

    // An overtaken check changes nothing; a failed one clears the result.
    void kontrol() {
        Ortam o;
        // Answers for three checks in order: not sendable, sendable, failed. The first two differ
        // so that the result shows which of them was kept.
        o.sunucu.yanitla("POST", o.yol("/teklif/belgeler/7/kontrol"),
                         QList<Yanit>{cevap(200, R"({"success":true,"gonderilebilir":false})"),
                                      cevap(200, R"({"success":true,"gonderilebilir":true})"),
                                      cevap(500, R"({"success":false})")});
        // The second check starts while the first is still open. The answer of the older one must
        // be thrown away even though it is awaited first.
        auto eski = o.akis->kontrolEt();
        auto yeni = o.akis->kontrolEt();
        bekle(std::move(eski));
        bekle(std::move(yeni));
        QVERIFY(o.akis->kontrol() && o.akis->kontrol()->engelSayisi() == 0);
        bekle(o.akis->kontrolEt());
        QVERIFY(!o.akis->kontrol() && o.akis->kontrolHatasi());
        // The right to send is given here, so the refusal can come just from the failed check:
        // without a result the gate stays closed.
        QCOMPARE(o.akis->kapi(TeklifIzinleri{.gonder = true}, QString()).engelNedeni,
                 QStringLiteral("Gönderim öncesi kontrol yapılamadı; tekrar kontrol edin."));
    }
};

} // namespace tst_teklif_gonderim_akisi

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT lives in a .cpp file, so the moc output has to be included below;
// without it the test would not link.
QTEST_MAIN(tst_teklif_gonderim_akisi::TstTeklifGonderimAkisi)
#include "tst_teklif_gonderim_akisi.moc"
