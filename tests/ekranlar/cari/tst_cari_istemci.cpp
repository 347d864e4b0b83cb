#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"
#include "tests/destek/kapali_port.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_cari_istemci {

namespace {

const QString kCariApi = QStringLiteral("/api/mobile");
const QString kCariBelirsiz =
    QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");
const QString kCariSunucu = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
const QString kCariYetkiYok = QStringLiteral("Bu işlem için yetkiniz yok.");
const QString kCariBaglanti = QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.");

// The request layer opened up, so that any path and method can be tried.
class AcikCariIstemci : public CariIstemci {
public:
    using CariIstemci::CariIstemci;
    using CariIstemci::getir;
    using CariIstemci::yaz;
    using CariIstemci::yazHam;
};

struct CariOrtam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kCariApi)};
    QStringList reddedilenler;
    AcikCariIstemci istemci{*auth.client, [this](const QString &a) {
                                reddedilenler << a;
                            }};

    QString yol(const QString &alt) const { return kCariApi + alt; }
};

QString turAdi(ApiErrorKind k) {
    return apiErrorKindMetni(k).section(u'.', 1);
}

} // namespace

class TstCariIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One table of answers through the request layer: what the user reads, the kind, the status,
    // whether the outcome is uncertain, whether the right is refused and which right is reported.
    void yanitlar_data() {
        QTest::addColumn<QByteArray>("yontem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QByteArray>("govde"); // the body the client sends, for writes
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("yanit");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<bool>("yetkiReddi");
        QTest::addColumn<QString>("reddedilen");
        const QByteArray bos = "{}";
        const QByteArray html = "<html><body>Hata</body></html>";
        const QByteArray ret = R"({"success":false,"message":"Bu işlem için yetkiniz yok."})";
        const QByteArray sql = R"({"success":false,"message":"SQLSTATE[x]"})";
        const auto mesajli = [](const QByteArray &m) {
            return QByteArray("{\"success\":false,\"message\":\"") + m + "\"}";
        };
        QTest::newRow("200 success false")
            << QByteArray("GET") << "/cari/5" << bos << 200 << mesajli("Olmadı") << "Olmadı"
            << "unknown" << false << false << "";
        QTest::newRow("200 success metin true")
            << QByteArray("GET") << "/cari/5" << bos << 200 << QByteArray(R"({"success":"true","data":{}})")
            << "İşlem tamamlanamadı."
            << "unknown" << false << false << "";
        QTest::newRow("200 HTML") << QByteArray("GET") << "/cari/5" << bos << 200 << html
                                  << "Sunucudan geçersiz yanıt alındı."
                                  << "invalidResponse" << false << false << "";
        QTest::newRow("404 HTML") << QByteArray("GET") << "/cari/5" << bos << 404 << html
                                  << "Bu özellik sunucuda henüz etkin değil."
                                  << "notFound" << false << false << "";
        QTest::newRow("404 boş mesaj")
            << QByteArray("GET") << "/cari/5" << bos << 404 << QByteArray(R"({"success":false,"message":""})")
            << "Cari bulunamadı ya da görüntüleme yetkiniz yok."
            << "notFound" << false << false << "";
        QTest::newRow("401") << QByteArray("GET") << "/cari/5" << bos << 401
                             << QByteArray(R"({"success":false})")
                             << "Oturumunuz sona erdi. Lütfen tekrar giriş yapın."
                             << "unauthorized" << false << false << "";
        QTest::newRow("403 ret, okuma") << QByteArray("GET") << "/cari/5" << bos << 403 << ret
                                        << kCariYetkiYok << "forbidden" << false << true << "customers.view";
        QTest::newRow("403 ret, pasife alma")
            << QByteArray("POST") << "/cari/5/durum" << QByteArray(R"({"aktif":false})") << 403 << ret
            << kCariYetkiYok << "forbidden" << false << true << "customers.delete";
        QTest::newRow("403 ret, aktife alma")
            << QByteArray("POST") << "/cari/5/durum" << QByteArray(R"({"aktif":"1"})") << 403 << ret
            << kCariYetkiYok << "forbidden" << false << true << "customers.edit";
        QTest::newRow("403 başka söz")
            << QByteArray("POST") << "/cari/5/durum" << QByteArray(R"({"aktif":false})") << 403
            << mesajli("Firmanızın cari modülü yok.") << "Firmanızın cari modülü yok."
            << "forbidden" << false << false << "";
        QTest::newRow("403 uzun söz")
            << QByteArray("GET") << "/cari" << bos << 403 << mesajli(QByteArray(301, 'x')) << kCariYetkiYok
            << "forbidden" << false << false << "";
        QTest::newRow("403 HTML") << QByteArray("POST") << "/cari" << bos << 403 << html << kCariYetkiYok
                                  << "forbidden" << false << true << "customers.create";
        QTest::newRow("403 mükellef işaretlemez")
            << QByteArray("POST") << "/cari/mukellef-sorgu" << QByteArray(R"({"vkn":"1"})") << 403 << ret
            << kCariYetkiYok << "forbidden" << false << true << "";
        QTest::newRow("403 hareket silme")
            << QByteArray("POST") << "/cari-hareket/9/sil" << bos << 403 << ret << kCariYetkiYok
            << "forbidden" << false << true << "customers.edit";
        QTest::newRow("403 kalıcı silme")
            << QByteArray("POST") << "/cari/9/kalici/sil/" << bos << 403 << ret << kCariYetkiYok
            << "forbidden" << false << true << "customers.delete";
        QTest::newRow("403 ödeme ayarı") << QByteArray("POST") << "/cari-odeme/firma" << bos << 403 << ret
                                         << kCariYetkiYok << "forbidden" << false << true << "customers.edit";
        QTest::newRow("409 boş") << QByteArray("POST") << "/cari/9/sil" << bos << 409
                                 << QByteArray(R"({"success":false})")
                                 << "İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin."
                                 << "conflict" << false << false << "";
        QTest::newRow("422 boş") << QByteArray("POST") << "/cari" << bos << 422
                                 << QByteArray(R"({"success":false})") << "Girilen bilgileri kontrol edin."
                                 << "validation" << false << false << "";
        QTest::newRow("429") << QByteArray("GET") << "/cari" << bos << 429
                             << QByteArray(R"({"success":false})")
                             << "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin."
                             << "rateLimited" << false << false << "";
        QTest::newRow("400 mesajlı") << QByteArray("GET") << "/cari" << bos << 400 << mesajli("Eksik alan")
                                     << "Eksik alan"
                                     << "unknown" << false << false << "";
        QTest::newRow("500 200 harf gösterilir")
            << QByteArray("GET") << "/cari" << bos << 500 << mesajli(QByteArray(200, 'y'))
            << QString(200, u'y') << "server" << false << false << "";
        QTest::newRow("500 201 harf gizlenir")
            << QByteArray("GET") << "/cari" << bos << 500 << mesajli(QByteArray(201, 'y')) << kCariSunucu
            << "server" << false << false << "";
        QTest::newRow("500 SQLSTATE") << QByteArray("GET") << "/cari" << bos << 500 << sql << kCariSunucu
                                      << "server" << false << false << "";
        QTest::newRow("503 okuma") << QByteArray("GET") << "/cari" << bos << 503 << mesajli("Bakım")
                                   << "Bakım"
                                   << "server" << false << false << "";
        QTest::newRow("503 yazma belirsiz")
            << QByteArray("POST") << "/cari-hareket" << bos << 503 << mesajli("Bakım") << kCariBelirsiz
            << "server" << true << false << "";
        QTest::newRow("500 HTML yazma belirsiz") << QByteArray("POST") << "/cari-hareket" << bos << 500
                                                 << html << kCariBelirsiz << "server" << true << false << "";
        QTest::newRow("500 nesne yazma belirsiz değil")
            << QByteArray("POST") << "/cari-hareket" << bos << 500 << mesajli("Hata") << "Hata"
            << "server" << false << false << "";
    }
    void yanitlar() {
        QFETCH(QByteArray, yontem);
        QFETCH(QString, yol);
        QFETCH(QByteArray, govde);
        QFETCH(int, durum);
        QFETCH(QByteArray, yanit);
        QFETCH(QString, mesaj);
        QFETCH(QString, tur);
        QFETCH(bool, belirsiz);
        QFETCH(bool, yetkiReddi);
        QFETCH(QString, reddedilen);
        CariOrtam o;
        const bool json = yanit.startsWith('{');
        o.sunucu.yanitla(yontem, o.yol(yol), durum, yanit,
                         json ? jsonBasliklari() : Basliklar{{"Content-Type", "text/html"}});
        const YakalananHata h = yontem == "GET"
                                    ? bekle(hatasi(o.istemci.getir(yol)))
                                    : bekle(hatasi(o.istemci.yaz(yol, Json::parse(govde.toStdString()))));
        const auto hata = istisna<CariHata>(h);
        QVERIFY(hata);
        QCOMPARE(hata->message(), mesaj);
        QCOMPARE(turAdi(hata->kind()), tur);
        QCOMPARE(hata->kod(), std::optional<int>(durum));
        QCOMPARE(hata->belirsiz(), belirsiz);
        QCOMPARE(hata->yetkiReddi(), yetkiReddi);
        QVERIFY(!hata->cause());
        QCOMPARE(o.reddedilenler, reddedilen.isEmpty() ? QStringList() : QStringList{reddedilen});
        QCOMPARE(cariHataMetni(h.ptr), mesaj);
    }

    void kabulEdilenZarf() {
        CariOrtam o;
        o.sunucu.jsonYanitla("GET", o.yol("/cari/ozet"), 200, Json{{"data", {{"toplam", 4}}}});
        QCOMPARE(bekle(o.istemci.ozet()).toplam, 4);
        // A "data" that is no object reads as an empty object: a record of defaults.
        o.sunucu.zarfYanitla("GET", o.yol("/cari/7"), 200, true, QString(), Json::array({1, 2}));
        const CariDetay d = bekle(o.istemci.detay(7));
        QCOMPARE(d.id, 0);
        QCOMPARE(d.gorunenAd(), QStringLiteral("İsimsiz cari"));
    }

    void yazHamCevabi() {
        CariOrtam o;
        o.sunucu.jsonYanitla("POST", o.yol("/cari-siniflandirma/3/sil"), 403,
                             Json{{"success", false}, {"message", "Bu işlem için yetkiniz yok."}});
        const CariHamYanit ham =
            bekle(o.istemci.yazHam(QStringLiteral("/cari-siniflandirma/3/sil"), Json::object()));
        QCOMPARE(ham.kod, 403);
        QVERIFY(!ham.basarili());
        QCOMPARE(ham.mesaj(), QStringLiteral("Bu işlem için yetkiniz yok."));
        QCOMPARE(o.reddedilenler, QStringList{QStringLiteral("customers.edit")});

        o.sunucu.jsonYanitla("POST", o.yol("/cari-siniflandirma/3/sil"), 409,
                             Json{{"success", false}, {"data", {{"kullanan", 4}}}});
        const CariHamYanit cakisma =
            bekle(o.istemci.yazHam(QStringLiteral("/cari-siniflandirma/3/sil"), Json::object()));
        QCOMPARE(cakisma.kod, 409);
        QCOMPARE(cakisma.veri().value("kullanan", 0), 4);

        o.sunucu.yanitla("POST", o.yol("/cari-siniflandirma/3/sil"), 200, "<html/>",
                         {{"Content-Type", "text/html"}});
        const auto h = istisna<CariHata>(
            bekle(hatasi(o.istemci.yazHam(QStringLiteral("/cari-siniflandirma/3/sil"), Json::object()))));
        QVERIFY(h);
        QCOMPARE(h->kind(), ApiErrorKind::invalidResponse);
    }

    // A read that times out may be asked again; a write that times out may have been stored.
    void zamanAsimi() {
        CariOrtam o;
        o.sunucu.yanitla("GET", o.yol("/cari/ozet"), Yanit::askida());
        o.sunucu.yanitla("POST", o.yol("/cari-hareket"), Yanit::askida());
        auto h = istisna<CariHata>(bekle(hatasi(o.istemci.getir(QStringLiteral("/cari/ozet"), {}, 300ms))));
        QVERIFY(h);
        QCOMPARE(h->message(), QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin."));
        QCOMPARE(h->kind(), ApiErrorKind::timeout);
        QVERIFY(!h->belirsiz());
        QVERIFY(crYenidenDene(0, std::make_exception_ptr(*h)) == std::optional(1000ms));

        h = istisna<CariHata>(
            bekle(hatasi(o.istemci.yaz(QStringLiteral("/cari-hareket"), Json::object(), {}, 300ms))));
        QVERIFY(h);
        QCOMPARE(h->message(), kCariBelirsiz);
        QCOMPARE(h->kind(), ApiErrorKind::timeout);
        QVERIFY(h->belirsiz());
        QVERIFY(!h->kod());
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/cari-hareket")), 1);
    }

    // Dropped after it went out: seen once by the server, never sent again, and uncertain, not
    // "could not connect" — a collection must not be booked twice.
    void yazmaDusurulur() {
        CariOrtam o;
        o.sunucu.yanitla("POST", o.yol("/cari-odeme/acik-ozet"), Yanit::dusur());
        const auto h = istisna<CariHata>(bekle(hatasi(o.istemci.acikFaturaOzeti({3, 4}))));
        QVERIFY(h);
        QCOMPARE(h->message(), kCariBelirsiz);
        QVERIFY(h->belirsiz());
        QCOMPARE(h->kind(), ApiErrorKind::network);
        QTest::qWait(100);
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/cari-odeme/acik-ozet")), 1);
        QCOMPARE(o.sunucu.sonIstek().json(), (Json{{"cari_ids", {3, 4}}}));
    }

    void baglanilamaz() {
        tarvix::test::KapaliPort kapali;
        const quint16 port = kapali.port();
        QVERIFY(port != 0);
        GeciciVeriKlasoru gecici;
        AuthOrtami bos(QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(port)));
        AcikCariIstemci istemci(*bos.client, {});
        for (bool yazma : {false, true}) {
            const auto h = istisna<CariHata>(
                yazma ? bekle(hatasi(istemci.yaz(QStringLiteral("/cari-hareket"), Json::object())))
                      : bekle(hatasi(istemci.getir(QStringLiteral("/cari")))));
            QVERIFY(h);
            QCOMPARE(h->message(), kCariBaglanti);
            QCOMPARE(h->kind(), ApiErrorKind::network);
            QVERIFY(!h->belirsiz());
        }
    }

    // What each read sends.
    void okumaIstekleri_data() {
        QTest::addColumn<QString>("cagri");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("sorgu");
        QTest::newRow("ekstre 0") << "ekstre:0"
                                  << "/cari/7/ekstre"
                                  << "limit=1";
        QTest::newRow("ekstre 7000") << "ekstre:7000"
                                     << "/cari/7/ekstre"
                                     << "limit=5000";
        QTest::newRow("ekstre 500") << "ekstre:500"
                                    << "/cari/7/ekstre"
                                    << "limit=500";
        QTest::newRow("faturalar yönsüz") << "faturalar:"
                                          << "/cari/7/faturalar"
                                          << "sayfa=2&limit=20";
        QTest::newRow("faturalar gelen") << "faturalar:gelen"
                                         << "/cari/7/faturalar"
                                         << "sayfa=2&limit=20&yon=gelen";
        QTest::newRow("teklifler") << "teklifler"
                                   << "/cari/7/teklifler"
                                   << "sayfa=2&limit=20";
        QTest::newRow("detay") << "detay"
                               << "/cari/7"
                               << "genis=1";
        QTest::newRow("liste") << "liste"
                               << "/cari"
                               << "tip=musteri&durum=aktif&q=kaya&siralama=az&limit=10&sayfa=1";
        QTest::newRow("şerit") << "serit"
                               << "/cari/7/serit"
                               << "";
        QTest::newRow("silme engelleri") << "engeller"
                                         << "/cari/7/silme-engelleri"
                                         << "";
    }
    void okumaIstekleri() {
        QFETCH(QString, cagri);
        QFETCH(QString, yol);
        QFETCH(QString, sorgu);
        CariOrtam o;
        o.sunucu.zarfYanitla("GET", o.yol(yol), 200, true, QString(), Json::object());
        const QString arguman = cagri.section(u':', 1);
        YakalananHata h;
        if (cagri.startsWith(u"ekstre"))
            h = bekle(hatasi(o.istemci.ekstre(7, arguman.toInt())));
        else if (cagri.startsWith(u"faturalar"))
            h = bekle(hatasi(o.istemci.faturalar(7, 2, arguman)));
        else if (cagri == u"teklifler")
            h = bekle(hatasi(o.istemci.teklifler(7, 2)));
        else if (cagri == u"detay")
            h = bekle(hatasi(o.istemci.detay(7)));
        else if (cagri == u"serit")
            h = bekle(hatasi(o.istemci.serit(7)));
        else if (cagri == u"engeller")
            h = bekle(hatasi(o.istemci.silmeEngelleri(7)));
        else
            h = bekle(hatasi(o.istemci.liste(CariSorgusu{}.kopya({.tip = QStringLiteral("musteri"),
                                                                  .durum = QStringLiteral("aktif"),
                                                                  .q = QStringLiteral("kaya"),
                                                                  .limit = 10}))));
        QVERIFY(!h);
        QCOMPARE(o.sunucu.sonIstek().yol, o.yol(yol));
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(QUrl::FullyDecoded), sorgu);
    }

    void ekstreSinirlari_data() {
        QTest::addColumn<int>("istenen");
        QTest::addColumn<int>("saniye"); // 0: the client's default
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("500") << 500 << 0;
        QTest::newRow("501") << 501 << 60;
        QTest::newRow("7000") << 7000 << 60;
    }
    void ekstreSinirlari() {
        QFETCH(int, istenen);
        QFETCH(int, saniye);
        const auto zaman = CariIstemci::ekstreSuresi(istenen);
        QCOMPARE(zaman ? int(std::chrono::duration_cast<std::chrono::seconds>(*zaman).count()) : 0, saniye);
    }

    void mukellef() {
        CariOrtam o;
        o.sunucu.zarfYanitla("POST", o.yol("/cari/mukellef-sorgu"), 200, true, QString(),
                             Json{{"title", "Kaya Gıda"}, {"tax_office", "Kadıköy"}});
        const MukellefBilgisi b = bekle(o.istemci.mukellefSorgu(QStringLiteral(" 123-456 78 90 ")));
        QCOMPARE(b.unvan, QStringLiteral("Kaya Gıda"));
        QCOMPARE(b.vergiDairesi, QStringLiteral("Kadıköy"));
        QCOMPARE(o.sunucu.sonIstek().json(), (Json{{"vkn", "1234567890"}}));
    }

    void hataDonusumleri() {
        QCOMPARE(cariHataMetni(std::make_exception_ptr(std::runtime_error("x"))),
                 QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
        const CariHata api = CariHata::den(ApiException(QStringLiteral("m"), 404, ApiErrorKind::notFound));
        QCOMPARE(api.message(), QStringLiteral("m"));
        QCOMPARE(api.kind(), ApiErrorKind::notFound);
        QVERIFY(!api.belirsiz());
        QCOMPARE(CariHata::den(HttpHatasi(HttpHataTuru::baglantiZamanAsimi)).message(),
                 QStringLiteral("Sunucuya bağlanılamadı (zaman aşımı). Lütfen tekrar deneyin."));
        QCOMPARE(CariHata::den(HttpHatasi(HttpHataTuru::iptal)).kind(), ApiErrorKind::cancelled);
        QCOMPARE(CariHata::aktarimdan(HttpHatasi(HttpHataTuru::gecersizSertifika), true).message(),
                 kCariBaglanti);
        QVERIFY(CariHata::aktarimdan(HttpHatasi(HttpHataTuru::yanitsizKoptu), true).belirsiz());
        QVERIFY(CariHata::guvenli(QString(300, u'a'), 300));
        QVERIFY(!CariHata::guvenli(QString(), 300));
        QVERIFY(!CariHata::guvenli(QStringLiteral("x SQLSTATE"), 300));
        QVERIFY(CariHata::guvenli(QStringLiteral("sqlstate"), 300));
    }

    void yenidenDeneme_data() {
        QTest::addColumn<QString>("hata");
        QTest::addColumn<int>("deneme");
        QTest::addColumn<int>("ms"); // -1: none
        const int yok = -1;
        QTest::newRow("503, 0") << "503" << 0 << 1000;
        QTest::newRow("503, 1") << "503" << 1 << 2000;
        QTest::newRow("503, 2") << "503" << 2 << yok;
        QTest::newRow("422") << "422" << 0 << yok;
        QTest::newRow("ağ, durumsuz") << "ag" << 0 << 1000;
        QTest::newRow("iptal") << "iptal" << 0 << yok;
        QTest::newRow("geçersiz yanıt") << "gecersiz" << 0 << yok;
        QTest::newRow("başka modülün 404'ü") << "api404" << 0 << yok;
        QTest::newRow("programlama hatası") << "mantik" << 0 << yok;
        QTest::newRow("ham aktarım hatası") << "http" << 1 << 2000;
    }
    void yenidenDeneme() {
        QFETCH(QString, hata);
        QFETCH(int, deneme);
        QFETCH(int, ms);
        std::exception_ptr e;
        if (hata == u"503")
            e = std::make_exception_ptr(CariHata::yanittan(503, Json::object(), false));
        else if (hata == u"422")
            e = std::make_exception_ptr(CariHata::yanittan(422, Json::object(), false));
        else if (hata == u"ag")
            e = std::make_exception_ptr(CariHata::baglanti());
        else if (hata == u"iptal")
            e = std::make_exception_ptr(CariHata::iptal());
        else if (hata == u"gecersiz")
            e = std::make_exception_ptr(CariHata::yanittan(200, Json("<html>"), false));
        else if (hata == u"api404")
            e = std::make_exception_ptr(ApiException(QStringLiteral("x"), 404, ApiErrorKind::notFound));
        else if (hata == u"mantik")
            e = std::make_exception_ptr(std::out_of_range("dizin"));
        else
            e = std::make_exception_ptr(HttpHatasi(HttpHataTuru::alimZamanAsimi));
        const auto sonuc = crYenidenDene(deneme, e);
        QCOMPARE(sonuc ? int(sonuc->count()) : -1, ms);
    }

    void yetenekler_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("anahtar");
        QTest::newRow("GET") << "/cari/5/sil"
                             << "get" << QByteArray() << "customers.view";
        QTest::newRow("oluştur") << "/cari/"
                                 << "POST" << QByteArray() << "customers.create";
        QTest::newRow("düzenle") << "/cari/5"
                                 << "POST" << QByteArray() << "customers.edit";
        QTest::newRow("mükellef") << "/cari/mukellef-sorgu"
                                  << "POST" << QByteArray() << "customers.view";
        QTest::newRow("sınıf silme") << "/cari-siniflandirma/4/sil"
                                     << "POST" << QByteArray() << "customers.edit";
        QTest::newRow("durum gövdesiz") << "/cari/5/durum"
                                        << "POST" << QByteArray() << "customers.edit";
        QTest::newRow("durum pasif") << "/cari/5/durum"
                                     << "POST" << QByteArray(R"({"aktif":0})") << "customers.delete";
        QTest::newRow("durum aktif sözü") << "/cari/5/durum"
                                          << "POST" << QByteArray(R"({"aktif":"evet"})") << "customers.edit";
        QTest::newRow("sil") << "/cari/5/sil"
                             << "POST" << QByteArray() << "customers.delete";
        QTest::newRow("tip") << "/cari/5/tip"
                             << "POST" << QByteArray() << "customers.edit";
        QTest::newRow("açık ödeme") << "/cari-odeme/acik-ode"
                                    << "POST" << QByteArray() << "customers.edit";
    }
    void yetenekler() {
        QFETCH(QString, yol);
        QFETCH(QString, yontem);
        QFETCH(QByteArray, govde);
        QFETCH(QString, anahtar);
        const Json g = govde.isEmpty() ? Json() : Json::parse(govde.toStdString());
        QCOMPARE(CariIstemci::yetenekIcin(yol, yontem, govde.isEmpty() ? nullptr : &g), anahtar);
    }
};

} // namespace tst_cari_istemci

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_cari_istemci::TstCariIstemci)
#include "tst_cari_istemci.moc"
