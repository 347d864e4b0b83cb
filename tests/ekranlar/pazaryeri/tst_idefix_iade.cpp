// The idefix returns without a window, on the scripted server: each write's path, body and
// request id, the outcome table (done, refused, open with its cause and advice) on the
// uncertain-write flow and plainly, what reloads, the tab's one lock, an open row write holding a
// changed one and taken up after a restart, the list's query and latest read; and the rows'
// actions, the rejection window's checks and body.
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_veri.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

Q_DECLARE_METATYPE(tarvix::KanalSonuc)

namespace tst_idefix_iade {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kIadeler = QStringLiteral("/kanal-idefix/iadeler");

struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QTemporaryDir klasor;
    std::shared_ptr<BekleyenYazmalar> bekleyen =
        std::make_shared<BekleyenYazmalar>(QStringLiteral("pazaryeri"), 1, 1, klasor.path());
    QList<AlinanIstek> istekler(const QString &alt) const {
        QList<AlinanIstek> l;
        for (const AlinanIstek &i : sunucu.istekler())
            if (i.yol == kApi + alt)
                l << i;
        return l;
    }
    void liste(const Json &veri) {
        sunucu.jsonYanitla("GET", kApi + kIadeler, 200, Json{{"success", true}, {"data", veri}});
    }
};

Json satirJson(const char *id = "501", const char *durum = "waiting_vendor_approve") {
    return Json{{"satir_id", id},      {"durum", durum}, {"baslik", "Termos"},
                {"barkod", "8690001"}, {"tutar", 249.5}, {"stok_esli", true}};
}

Json listeVerisi(const char *durum = "waiting_vendor_approve") {
    return Json{{"yazabilir", true},
                {"ozet", {{"bekleyen", 2}, {"yolda", 1}}},
                {"son_senkron", "2026-01-02 10:00:00"},
                {"iadeler", Json::array({{{"order_number", "IDF-1"},
                                          {"claim_id", "C1"},
                                          {"kalemler", Json::array({satirJson("501", durum)})}}})}};
}

IdfIadeSatiri satir(const char *id = "501", const char *durum = "waiting_vendor_approve") {
    return IdfIadeSatiri::fromJson(satirJson(id, durum));
}

IdfRedGirdisi red(QString aciklama = QStringLiteral("Kutusu ezik geldi"), QString gorseller = {}) {
    return {QStringLiteral("501"), 12, std::move(aciklama), std::move(gorseller)};
}

} // namespace

class TstIdefixIade : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each write's path and body (every value a text) under a request id in the channel screens'
    // form.
    void yazimGovdeleri_data() {
        QTest::addColumn<int>("yazim");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QByteArray>("govde");
        QTest::addRow("teslim") << 0 << "/kanal-idefix/iade/teslim-alindi"
                                << QByteArray(R"({"satirlar":"501"})");
        QTest::addRow("onay") << 1 << "/kanal-idefix/iade/onayla" << QByteArray(R"({"satirlar":"501"})");
        QTest::addRow("depo") << 2 << "/kanal-idefix/iade/depoya-al" << QByteArray(R"({"satir_id":"501"})");
        QTest::addRow("senkron") << 3 << "/kanal-idefix/iade/senkron" << QByteArray(R"({"tam":"1"})");
        QTest::addRow("red")
            << 4 << "/kanal-idefix/iade/red-talebi"
            << QByteArray("{\"satirlar\":\"501\",\"sebep_id\":\"12\",\"aciklama\":\"Kutusu ezik geldi\","
                          "\"gorseller\":\"https://a.example/1.jpg,  https://a.example/2.jpg\"}");
    }
    void yazimGovdeleri() {
        QFETCH(int, yazim);
        QFETCH(QString, yol);
        QFETCH(QByteArray, govde);
        const IdfIadeSatiri s = satir();
        const IdfIadeYazimi yazimlar[] = {
            idfTeslimYazimi(s), idfOnaylaYazimi(s), idfDepoYazimi(s), idfIadeSenkronYazimi(),
            idfRedYazimi(red(QStringLiteral("  Kutusu ezik geldi "),
                             QStringLiteral(" https://a.example/1.jpg,  https://a.example/2.jpg\n")))};
        Ortam o;
        o.liste(listeVerisi());
        o.sunucu.zarfYanitla("POST", kApi + yol, 200, true, QStringLiteral("Tamam"));
        IdefixIadeDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        const std::optional<KanalYazimSonucu> r = bekle(d.yaz(yazimlar[yazim]));
        QVERIFY(r);
        QVERIFY2(r->sonuc == KanalSonuc::tamam, qPrintable(r->metin));
        const QList<AlinanIstek> l = o.istekler(yol);
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.front().json(), Json::parse(govde.toStdString()));
        QVERIFY(QString::fromLatin1(l.front().baslik("X-Istek-Kimligi")).startsWith(u"pzm-"));
    }

    // The outcome table, on the flow (a row write) and plainly (a rejection): a success reads the
    // list again and shows the server's text or the fixed one; a refusal below 500 shows its text;
    // a lost answer, a 5xx or an unreadable 200 is open, with the cause and the write's advice.
    // Nothing but a success reads again, nothing is sent twice, and only the flow keeps it open.
    void sonucTablosu_data() {
        QTest::addColumn<bool>("akista");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("dusur");
        QTest::addColumn<KanalSonuc>("sonuc");
        QTest::addColumn<QString>("metin");
        const QString oneri = kIdfIadeOneri;
        for (const bool akista : {true, false}) {
            const char *ad = akista ? "teslim" : "red";
            QTest::addRow("%s başarı", ad)
                << akista << 200 << QByteArray(R"({"success":true,"message":"Bildirildi"})") << false
                << KanalSonuc::tamam << "Bildirildi";
            QTest::addRow("%s mesajsız", ad) << akista << 200 << QByteArray(R"({"success":true})") << false
                                             << KanalSonuc::tamam << "İşlem tamamlandı";
            QTest::addRow("%s 422", ad)
                << akista << 422 << QByteArray(R"({"success":false,"message":"Uygun değil"})") << false
                << KanalSonuc::hata << "Uygun değil";
            QTest::addRow("%s 200 ret", ad)
                << akista << 200 << QByteArray(R"({"success":false,"message":"Satır yok"})") << false
                << KanalSonuc::hata << "Satır yok";
            QTest::addRow("%s 503 mesajsız", ad)
                << akista << 503 << QByteArray("{}") << false << KanalSonuc::belirsiz
                << "Sunucu geçici olarak yanıt veremiyor.\n" + oneri;
            QTest::addRow("%s okunamaz 200", ad)
                << akista << 200 << QByteArray("<html>ok</html>") << false << KanalSonuc::belirsiz
                << "Sunucudan geçersiz yanıt alındı.\n" + oneri;
            QTest::addRow("%s düştü", ad)
                << akista << 0 << QByteArray() << true << KanalSonuc::belirsiz << QString();
        }
    }
    void sonucTablosu() {
        QFETCH(bool, akista);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, dusur);
        QFETCH(KanalSonuc, sonuc);
        QFETCH(QString, metin);
        Ortam o;
        // The row stays where the write found it: the read after an open outcome settles nothing.
        o.liste(listeVerisi(akista ? "ready" : "waiting_vendor_approve"));
        const IdfIadeYazimi y = akista ? idfTeslimYazimi(satir("501", "ready")) : idfRedYazimi(red());
        o.sunucu.yanitla("POST", kApi + y.yazim.yol, dusur ? Yanit::dusur() : Yanit::ham(durum, govde));
        IdefixIadeDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        const std::optional<KanalYazimSonucu> r = bekle(d.yaz(y));
        QVERIFY(r);
        QCOMPARE(r->sonuc, sonuc);
        if (!metin.isEmpty())
            QCOMPARE(r->metin, metin);
        else // a lost answer: the transport's cause without "Lütfen tekrar deneyin.", then the advice
            QVERIFY2(r->metin.endsWith(u'\n' + kIdfIadeOneri) && !r->metin.contains(u"Lütfen tekrar"),
                     qPrintable(r->metin));
        QVERIFY(!d.mesgul());
        QCOMPARE(o.istekler(kIadeler).size(), sonuc == KanalSonuc::hata ? 1 : 2);
        QCOMPARE(o.istekler(y.yazim.yol).size(), 1);
        QCOMPARE(d.acikYazimlar().size(), akista && sonuc == KanalSonuc::belirsiz ? 1 : 0);
    }

    // The tab's one lock: while a write runs, or a window holds the lock, another action sends
    // nothing; the lock lasts through the reload.
    void tekKilit() {
        Ortam o;
        o.liste(listeVerisi());
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/kanal-idefix/iade/onayla"),
                         Yanit::zarf(200, true, QStringLiteral("Onaylandı")).gecikmeli(300));
        IdefixIadeDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        QCoro::Task<std::optional<KanalYazimSonucu>> ilk = d.yaz(idfOnaylaYazimi(satir()));
        QVERIFY(d.mesgul());
        QVERIFY(!d.kilitAl());
        QVERIFY(!bekle(d.yaz(idfIadeSenkronYazimi())));
        const std::optional<KanalYazimSonucu> s = bekle(std::move(ilk));
        QVERIFY(s && s->sonuc == KanalSonuc::tamam);
        QVERIFY(!d.mesgul());
        QCOMPARE(o.istekler(kIadeler).size(), 2);
        QVERIFY(d.kilitAl());
        QVERIFY(!bekle(d.yaz(idfTeslimYazimi(satir("502", "ready")))));
        d.kilidiBirak();
        QCOMPARE(o.istekler(QStringLiteral("/kanal-idefix/iade/senkron")).size(), 0);
        QCOMPARE(o.istekler(QStringLiteral("/kanal-idefix/iade/teslim-alindi")).size(), 0);
    }

    // An open approval: another write of the same row waits and sends nothing; another row is
    // free; after a restart the open one is still there and goes again only under its first id.
    void aciktaDegisenBekler() {
        Ortam o;
        o.liste(listeVerisi());
        const QString yol = QStringLiteral("/kanal-idefix/iade/onayla");
        o.sunucu.yanitla("POST", kApi + yol,
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QStringLiteral("Onaylandı"))});
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("/kanal-idefix/iade/teslim-alindi"), 200, true,
                             "Tamam");
        QString ilkKimlik;
        {
            IdefixIadeDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
            QVERIFY(bekle(d.yukle()));
            QCOMPARE(bekle(d.yaz(idfOnaylaYazimi(satir())))->sonuc, KanalSonuc::belirsiz);
            QVERIFY(d.acikMi(idfOnaylaYazimi(satir()).yazim.stokFiyatAnahtari));
            const std::optional<KanalYazimSonucu> depo = bekle(d.yaz(idfDepoYazimi(satir())));
            QCOMPARE(depo->sonuc, KanalSonuc::hata);
            QCOMPARE(depo->metin, YazmaAkisiTemeli::kSurenIslem);
            QCOMPARE(o.istekler(QStringLiteral("/kanal-idefix/iade/depoya-al")).size(), 0);
            QCOMPARE(bekle(d.yaz(idfTeslimYazimi(satir("502", "ready"))))->sonuc, KanalSonuc::tamam);
            ilkKimlik = QString::fromLatin1(o.istekler(yol).front().baslik("X-Istek-Kimligi"));
        }
        IdefixIadeDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QCOMPARE(d.acikYazimlar().size(), 1);
        QCOMPARE(d.acikYazimlar().front().yol, yol);
        QCOMPARE(d.acikYazimlar().front().govde, (Json{{"satirlar", "501"}}));
        const std::optional<KanalYazimSonucu> ayni = bekle(d.ayniyiGonder(d.acikYazimlar().front().anahtar));
        QCOMPARE(ayni->sonuc, KanalSonuc::tamam);
        const QList<AlinanIstek> l = o.istekler(yol);
        QCOMPARE(l.size(), 2);
        QCOMPARE(QString::fromLatin1(l[1].baslik("X-Istek-Kimligi")), ilkKimlik);
        QCOMPARE(l[0].json(), l[1].json());
        QVERIFY(d.acikYazimlar().isEmpty());
    }

    // The list read after an open outcome shows whether a row write was carried out.
    void yapildiMi_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("stok");
        QTest::addColumn<QString>("satirId");
        QTest::addColumn<bool>("yapildi");
        const QString teslim = QStringLiteral("/kanal-idefix/iade/teslim-alindi");
        const QString onay = QStringLiteral("/kanal-idefix/iade/onayla");
        const QString depo = QStringLiteral("/kanal-idefix/iade/depoya-al");
        QTest::newRow("teslim hâlâ yolda") << teslim << "in_cargo"
                                           << ""
                                           << "501" << false;
        QTest::newRow("teslim hâlâ hazır") << teslim << "ready"
                                           << ""
                                           << "501" << false;
        QTest::newRow("teslim geçti") << teslim << "waiting_vendor_approve"
                                      << ""
                                      << "501" << true;
        QTest::newRow("onay bekliyor") << onay << "waiting_vendor_approve"
                                       << ""
                                       << "501" << false;
        QTest::newRow("onaylandı") << onay << "approved"
                                   << ""
                                   << "501" << true;
        QTest::newRow("onay yerine red") << onay << "rejected"
                                         << ""
                                         << "501" << false;
        QTest::newRow("depoya alınmadı") << depo << "approved"
                                         << ""
                                         << "501" << false;
        QTest::newRow("depoya alındı") << depo << "approved"
                                       << "2026-01-02 10:00"
                                       << "501" << true;
        QTest::newRow("satır listede yok") << onay << "approved"
                                           << ""
                                           << "999" << false;
        QTest::newRow("senkron") << QStringLiteral("/kanal-idefix/iade/senkron") << "approved"
                                 << ""
                                 << "501" << false;
    }
    void yapildiMi() {
        QFETCH(QString, yol);
        QFETCH(QString, durum);
        QFETCH(QString, stok);
        QFETCH(QString, satirId);
        QFETCH(bool, yapildi);
        Json satirJ = satirJson("501", durum.toUtf8().constData());
        if (!stok.isEmpty())
            satirJ["stoga_eklendi_at"] = stok.toStdString();
        const IdfIade iade = IdfIade::fromJson(
            Json{{"order_number", "IDF-1"}, {"claim_id", "C1"}, {"kalemler", Json::array({satirJ})}});
        const char *alan = yol.endsWith(u"depoya-al") ? "satir_id" : "satirlar";
        QCOMPARE(idfIadeYazimiYapildi(yol, Json{{alan, satirId.toStdString()}}, {iade}), yapildi);
    }

    // A lost approval whose row the list then shows approved is done: nothing stays open and
    // nothing is sent again.
    void okumaKapatir() {
        Ortam o;
        o.sunucu.yanitla(
            "GET", kApi + kIadeler,
            QList<Yanit>{Yanit::json(200, Json{{"success", true}, {"data", listeVerisi()}}),
                         Yanit::json(200, Json{{"success", true}, {"data", listeVerisi("approved")}})});
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/kanal-idefix/iade/onayla"), Yanit::dusur());
        IdefixIadeDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        const std::optional<KanalYazimSonucu> r = bekle(d.yaz(idfOnaylaYazimi(satir())));
        QCOMPARE(r->sonuc, KanalSonuc::tamam);
        QVERIFY(kosulBekle([&] { return d.acikYazimlar().isEmpty(); }, 2000));
        QVERIFY(!o.bekleyen->al(QStringLiteral("idfi:") + idfOnaylaYazimi(satir()).yazim.stokFiyatAnahtari));
        QCOMPARE(o.istekler(QStringLiteral("/kanal-idefix/iade/onayla")).size(), 1);
    }

    // An open sync settled by the user's word after reading the list again: nothing is sent.
    void islendiSayilir() {
        Ortam o;
        o.liste(listeVerisi());
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/kanal-idefix/iade/senkron"), Yanit::ham(504, "{}"));
        IdefixIadeDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        const std::optional<KanalYazimSonucu> r = bekle(d.yaz(idfIadeSenkronYazimi()));
        QCOMPARE(r->sonuc, KanalSonuc::belirsiz);
        QVERIFY(r->metin.endsWith(QStringLiteral("\"Yenile\" ile sonucu kontrol edin.")));
        QVERIFY(bekle(d.islendiSay(d.acikYazimlar().front().anahtar)));
        QVERIFY(d.acikYazimlar().isEmpty());
        QCOMPARE(o.istekler(QStringLiteral("/kanal-idefix/iade/senkron")).size(), 1);
    }

    // The query: the filter only when set, the trimmed search only when it holds something; typing
    // reads once after the pause, an older read answered last changes nothing, a failed reload
    // keeps the data with its message.
    void sorguVeSonOkuma() {
        Ortam o;
        Json ikinci = listeVerisi();
        ikinci["ozet"]["bekleyen"] = 5;
        Json ucuncu = listeVerisi();
        ucuncu["ozet"]["bekleyen"] = 9;
        o.sunucu.yanitla(
            "GET", kApi + kIadeler,
            QList<Yanit>{Yanit::json(200, Json{{"success", true}, {"data", listeVerisi()}}),
                         Yanit::json(200, Json{{"success", true}, {"data", ikinci}}).gecikmeli(400),
                         Yanit::json(200, Json{{"success", true}, {"data", ucuncu}}),
                         Yanit::zarf(500, false, "Sunucu hatası")});
        IdefixIadeDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        QVERIFY(o.istekler(kIadeler).front().sorgu.isEmpty());
        d.filtreSec(QStringLiteral("kargoda"));
        for (const char *m : {" t", " te", " ter "})
            d.aramaYaz(QString::fromLatin1(m));
        QTRY_COMPARE(o.istekler(kIadeler).size(), 3);
        const AlinanIstek son = o.istekler(kIadeler).back();
        QCOMPARE(son.sorguDegeri(QStringLiteral("filtre")), QStringLiteral("kargoda"));
        QCOMPARE(son.sorguDegeri(QStringLiteral("q")), QStringLiteral("ter"));
        QTest::qWait(600);
        QCOMPARE(d.ozet("bekleyen"), qint64(9));
        QVERIFY(!d.yukleniyor());
        QVERIFY(bekle(d.yukle()));
        QVERIFY(d.hata());
        QCOMPARE(d.iadeler().size(), 1);
        QCOMPARE(d.ozet("yolda"), qint64(1));
        QCOMPARE(d.ozet("reddedilen"), qint64(0));
    }

    // What a row offers, by its state and the right.
    void satirEylemleri_data() {
        QTest::addColumn<QByteArray>("satir");
        QTest::addColumn<bool>("yazabilir");
        QTest::addColumn<QStringList>("anahtarlar");
        QTest::addColumn<quint32>("renk");
        QTest::addRow("ready") << QByteArray(R"({"satir_id":"7","durum":"ready"})") << true
                               << QStringList{"ia-teslim-7"} << 0xFF64748Bu;
        QTest::addRow("in_cargo") << QByteArray(R"({"satir_id":"7","durum":"in_cargo"})") << true
                                  << QStringList{"ia-teslim-7"} << quint32(Tema::Palet::gok700);
        QTest::addRow("onay bekliyor") << QByteArray(R"({"satir_id":"7","durum":"waiting_vendor_approve"})")
                                       << true << QStringList{"ia-onay-7", "ia-red-7"} << 0xFFD97706u;
        QTest::addRow("onaylı") << QByteArray(R"({"satir_id":"7","durum":"approved"})") << true
                                << QStringList{"ia-depo-7"} << 0xFF15803Du;
        QTest::addRow("onaylı, depoda")
            << QByteArray(R"({"satir_id":"7","durum":"approved","stoga_eklendi_at":"2026-01-01 10:00"})")
            << true << QStringList{} << 0xFF15803Du;
        QTest::addRow("red") << QByteArray(R"({"satir_id":"7","durum":"decline"})") << true << QStringList{}
                             << 0xFFDC2626u;
        QTest::addRow("red talebi") << QByteArray(R"({"satir_id":"7","durum":"vendor_decline_request"})")
                                    << true << QStringList{} << 0xFF0F172Au;
        QTest::addRow("bilinmeyen") << QByteArray(R"({"satir_id":"7","durum":"kuyruk"})") << true
                                    << QStringList{} << 0xFF64748Bu;
        QTest::addRow("yetkisiz") << QByteArray(R"({"satir_id":"7","durum":"waiting_vendor_approve"})")
                                  << false << QStringList{} << 0xFFD97706u;
    }
    void satirEylemleri() {
        QFETCH(QByteArray, satir);
        QFETCH(bool, yazabilir);
        QFETCH(QStringList, anahtarlar);
        QFETCH(quint32, renk);
        const IdfIadeSatiri s = IdfIadeSatiri::fromJson(Json::parse(satir.toStdString()));
        QStringList l;
        for (const IdfIadeEylem e : idfIadeEylemleri(s, yazabilir))
            l << idfIadeEylemAnahtari(e, s.satirId);
        QCOMPARE(l, anahtarlar);
        QCOMPARE(idfIadeDurumRengi(s.durum), renk);
    }

    // The approval's confirmation names the amount when there is one (0 included).
    void onayMaddesi_data() {
        QTest::addColumn<QByteArray>("satir");
        QTest::addColumn<QString>("madde");
        QTest::addRow("tutar") << QByteArray(R"({"tutar":1249.5})")
                               << QStringLiteral("1.249,50 ₺ müşteriye iade edilir.");
        QTest::addRow("sıfır") << QByteArray(R"({"tutar":0})")
                               << QStringLiteral("0,00 ₺ müşteriye iade edilir.");
        QTest::addRow("yok") << QByteArray(R"({})") << QStringLiteral("Tutar müşteriye iade edilir.");
        QTest::addRow("null") << QByteArray(R"({"tutar":null})")
                              << QStringLiteral("Tutar müşteriye iade edilir.");
    }
    void onayMaddesi() {
        QFETCH(QByteArray, satir);
        QFETCH(QString, madde);
        const IdfIadeYazimi y = idfOnaylaYazimi(IdfIadeSatiri::fromJson(Json::parse(satir.toStdString())));
        QCOMPARE(y.yazim.maddeler.front(), madde);
        QVERIFY(y.yazim.tehlike);
    }

    // The cause line: the message without "Lütfen tekrar deneyin."; anything but an API error
    // has the fixed text.
    void belirsizNeden() {
        const auto neden = [](auto hata) {
            return idfIadeBelirsizNeden(std::make_exception_ptr(hata));
        };
        QCOMPARE(neden(ApiException(QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin."),
                                    std::nullopt, ApiErrorKind::timeout)),
                 QStringLiteral("Sunucu yanıt vermedi."));
        QCOMPARE(neden(ApiException(QStringLiteral("Bağlantı yok.  Lütfen tekrar deneyin"), std::nullopt,
                                    ApiErrorKind::network)),
                 QStringLiteral("Bağlantı yok."));
        QCOMPARE(neden(std::runtime_error("x")), QStringLiteral("Sunucu yanıtı okunamadı."));
    }

    // The rejection window's checks, first failure wins.
    void redDenetimi_data() {
        QTest::addColumn<bool>("sebep");
        QTest::addColumn<QString>("aciklama");
        QTest::addColumn<QString>("gorseller");
        QTest::addColumn<QString>("hata");
        const QString https = QStringLiteral("Görsel adresleri https:// ile başlamalı.");
        const QString gecersiz = QStringLiteral(
            "Görsel adresi geçersiz: kullanıcı adı ya da şifre içermemeli, en fazla 2048 karakter olmalı.");
        QStringList on, onBir;
        for (int i = 0; i < 11; ++i)
            (i < 10 ? on : onBir) << QStringLiteral("https://g.example/%1.jpg").arg(i);
        onBir = on + onBir;
        QTest::addRow("sebep yok, her şey boş") << false << ""
                                                << "http://x"
                                                << "Red sebebi seçin.";
        QTest::addRow("dört karakter") << true << "  abcd  "
                                       << ""
                                       << "Red talebi için açıklama yazın (en az 5 karakter).";
        QTest::addRow("boş görsel") << true << "abcde"
                                    << ""
                                    << "";
        QTest::addRow("on adres") << true << "abcde" << on.join(u'\n') << "";
        QTest::addRow("on bir, karışık ayraç")
            << true << "abcde"
            << onBir.mid(0, 5).join(u',') + QStringLiteral(" \n") + onBir.mid(5).join(QStringLiteral(" , "))
            << "En fazla 10 görsel adresi eklenebilir.";
        QTest::addRow("http") << true << "abcde"
                              << "https://a.example/1.jpg http://a.example/2.jpg" << https;
        QTest::addRow("büyük harf şema") << true << "abcde"
                                         << "HTTPS://A.EXAMPLE/1.JPG"
                                         << "";
        QTest::addRow("javascript") << true << "abcde"
                                    << "javascript:alert(1)" << https;
        QTest::addRow("kullanıcı ve şifre") << true << "abcde"
                                            << "https://ali:gizli@a.example/1.jpg" << gecersiz;
        QTest::addRow("çok uzun") << true << "abcde"
                                  << "https://a.example/" + QString(2040, u'a') << gecersiz;
        QTest::addRow("tam 2048") << true << "abcde"
                                  << "https://a.example/" + QString(2048 - 18, u'a') << "";
        QTest::addRow("sunucusuz") << true << "abcde"
                                   << "https:///yol" << gecersiz;
    }
    void redDenetimi() {
        QFETCH(bool, sebep);
        QFETCH(QString, aciklama);
        QFETCH(QString, gorseller);
        QFETCH(QString, hata);
        IdfRedGirdisi g = red(aciklama, gorseller);
        if (!sebep)
            g.sebepId.reset();
        QCOMPARE(idfRedDenetle(g), hata);
    }

    // The creation window's checks, first failure wins.
    void olusturDenetimi_data() {
        QTest::addColumn<int>("bilgi"); // 0 none, 1 not eligible, 2 eligible
        QTest::addColumn<bool>("kalem");
        QTest::addColumn<bool>("sebep");
        QTest::addColumn<bool>("profil");
        QTest::addColumn<QString>("hata");
        const QString once = QStringLiteral("Önce iade açılabilir bir sevkiyat getirin.");
        QTest::addRow("bilgi yok") << 0 << true << true << true << once;
        QTest::addRow("açılamaz") << 1 << true << true << true << once;
        QTest::addRow("kalem yok") << 2 << false << false << false << "İade gelen kalemleri seçin.";
        QTest::addRow("sebep yok") << 2 << true << false << false << "İade sebebi seçin.";
        QTest::addRow("profil yok") << 2 << true << true << false << "Kargo profili seçin.";
        QTest::addRow("tamam") << 2 << true << true << true << "";
    }
    void olusturDenetimi() {
        QFETCH(int, bilgi);
        QFETCH(bool, kalem);
        QFETCH(bool, sebep);
        QFETCH(bool, profil);
        QFETCH(QString, hata);
        IdfOlusturGirdisi g;
        if (bilgi)
            g.bilgi = IdfOlusturBilgi::fromJson(Json{{"acilabilir", bilgi == 2}});
        if (kalem)
            g.kalemler = {QStringLiteral("7")};
        if (sebep)
            g.sebepId = 21;
        if (profil)
            g.profilId = 3;
        QCOMPARE(idfOlusturDenetle(g), hata);
    }

    // The items in the order they were ticked (C, A, C off and on again: A then C), an item in a
    // return never chosen, the shipment's number from the fetched information, the note trimmed.
    void olusturGovdesi() {
        const IdfOlusturBilgi b = IdfOlusturBilgi::fromJson(Json::parse(R"({
            "acilabilir": true, "siparis_no": "550100",
            "kalemler": [{"id": "A", "fiyat": 10}, {"id": 66, "iadede": true}, {"id": "C"}]})"));
        IdfOlusturGirdisi g{b, {}, 21, 3, QStringLiteral("  ")};
        idfKalemIsaretle(g.kalemler, b.kalemler[2], true);
        idfKalemIsaretle(g.kalemler, b.kalemler[0], true);
        idfKalemIsaretle(g.kalemler, b.kalemler[1], true);
        idfKalemIsaretle(g.kalemler, b.kalemler[2], false);
        idfKalemIsaretle(g.kalemler, b.kalemler[2], true);
        const IdfIadeYazimi y = idfOlusturYazimi(g);
        QCOMPARE(y.yazim.govde, (Json{{"siparis_no", "550100"},
                                      {"kalemler", "A,C"},
                                      {"sebep_id", "21"},
                                      {"profil_id", "3"},
                                      {"not", ""}}));
        QCOMPARE(y.yazim.onayMetin, QStringLiteral("2 kalem için idefix'te iade talebi oluşturulacak."));
        QCOMPARE(b.kalemler[1].id, QStringLiteral("66"));
    }

    // The item's second line, the profiles offered and their names, the preselection, the
    // reasons' labels.
    void olusturMetinleri() {
        QCOMPARE(idfOlusturKalemAlti({"7", "T", "", "SKU-1", "Renk: Siyah", "Teslim edildi", 12.5, true}),
                 QStringLiteral("SKU-1 · 12,50 ₺ · Renk: Siyah · Teslim edildi · #7 · iade talebinde"));
        QCOMPARE(idfOlusturKalemAlti({"8", "T", "869", "SKU-2", "", "", 0, false}),
                 QStringLiteral("869 · 0,00 ₺ · #8"));
        IdfOlusturBilgi b = IdfOlusturBilgi::fromJson(Json::parse(R"({
            "kargo_profil_id": 5,
            "profiller": [{"id": "3", "ad": "Standart", "firma_ad": "Aras", "iade": true},
                          {"id": 4, "ad": "Yurtiçi", "firma_ad": "Yurtiçi", "iade": true},
                          {"id": 5, "ad": "Gönderim", "iade": false}]})"));
        QCOMPARE(idfIadeProfilleri(b).size(), 2);
        QCOMPARE(idfProfilAdi(idfIadeProfilleri(b)[0]), QStringLiteral("Standart (Aras) · #3"));
        QCOMPARE(idfProfilAdi(idfIadeProfilleri(b)[1]), QStringLiteral("Yurtiçi · #4"));
        QVERIFY(!idfOnsecilenProfil(b)); // 5 is not offered for returns
        b.kargoProfilId = 3;
        QCOMPARE(idfOnsecilenProfil(b), std::optional<qint64>(3));
        for (IdfKargoProfili &p : b.profiller)
            p.iade = false;
        QCOMPARE(idfIadeProfilleri(b).size(), 3);
        QCOMPARE(idfTalepSebepAdi(QStringLiteral("Vazgeçtim"), QStringLiteral("customer")),
                 QStringLiteral("Vazgeçtim"));
        QCOMPARE(idfTalepSebepAdi(QStringLiteral("Hasar"), QStringLiteral("vendor")),
                 QStringLiteral("Hasar (vendor)"));
        QCOMPARE(idfTalepSebepAdi(QStringLiteral("Hasar"), QString()), QStringLiteral("Hasar"));
    }

    // The questions' query: the kind only when chosen, the state always (empty for all), the
    // trimmed search only when it holds something.
    void soruSorgusu_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("beklenen");
        QTest::addRow("ilk") << ""
                             << "bekleyen"
                             << ""
                             << "durum=bekleyen";
        QTest::addRow("tümü") << ""
                              << ""
                              << "   "
                              << "durum=";
        QTest::addRow("ürün, cevaplanan, arama") << "urun"
                                                 << "cevaplanan"
                                                 << " yağ "
                                                 << "tur=urun&durum=cevaplanan&q=yağ";
    }
    void soruSorgusu() {
        QFETCH(QString, tur);
        QFETCH(QString, durum);
        QFETCH(QString, arama);
        QFETCH(QString, beklenen);
        Ortam o;
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/kanal-idefix/sorular"), 200, true, "",
                             Json::object());
        IdefixSoruDenetleyici d(o.auth.kapsayici);
        d.turSec(tur);
        d.durumSec(durum);
        d.aramaYaz(arama);
        QStringList l;
        for (const auto &[k, v] : d.sorgu())
            l << k + u'=' + v;
        QCOMPARE(l.join(u'&'), beklenen);
    }

    // An answer: too short sends nothing; a lost answer is open with the cause and the advice,
    // reads the list again and resends nothing; the same text again goes under the same id, a
    // refusal keeps the list as it was.
    void soruCevabi() {
        Ortam o;
        const QString yol = QStringLiteral("/kanal-idefix/soru/cevapla");
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/kanal-idefix/sorular"), 200, true, "",
                             Json{{"yazabilir", true}});
        o.sunucu.yanitla("POST", kApi + yol,
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QString()),
                                      Yanit::zarf(422, false, QStringLiteral("Yanıt çok kısa"))});
        IdefixSoruDenetleyici d(o.auth.kapsayici, nullptr, o.bekleyen);
        QVERIFY(bekle(d.yukle()));
        const IdfSoru soru = IdfSoru::fromJson(Json{{"tur", "siparis"}, {"soru_id", 31}});
        QVERIFY(!bekle(d.cevapla(soru, QStringLiteral(" a "))));
        QCOMPARE(o.istekler(yol).size(), 0);
        const std::optional<KanalYazimSonucu> r = bekle(d.cevapla(soru, QStringLiteral(" Yarın kargoda ")));
        QCOMPARE(r->sonuc, KanalSonuc::belirsiz);
        QVERIFY(r->metin.endsWith(u'\n' + IdefixSoruDenetleyici::kCevapOnerisi));
        QCOMPARE(o.istekler(QStringLiteral("/kanal-idefix/sorular")).size(), 2);
        QCOMPARE(o.istekler(yol).size(), 1);
        QCOMPARE(o.istekler(yol).front().json(),
                 (Json{{"tur", "siparis"}, {"soru_id", "31"}, {"cevap", "Yarın kargoda"}}));
        QTest::qWait(200);
        QCOMPARE(o.istekler(yol).size(), 1);
        const std::optional<KanalYazimSonucu> ayni = bekle(d.cevapla(soru, QStringLiteral("Yarın kargoda")));
        QCOMPARE(ayni->sonuc, KanalSonuc::tamam);
        QCOMPARE(ayni->metin, QStringLiteral("Yanıt gönderildi"));
        QCOMPARE(o.istekler(yol)[1].baslik("X-Istek-Kimligi"), o.istekler(yol)[0].baslik("X-Istek-Kimligi"));
        const std::optional<KanalYazimSonucu> ret = bekle(d.cevapla(soru, QStringLiteral("Bir daha")));
        QCOMPARE(ret->sonuc, KanalSonuc::hata);
        QVERIFY(o.istekler(yol)[2].baslik("X-Istek-Kimligi") != o.istekler(yol)[0].baslik("X-Istek-Kimligi"));
        QCOMPARE(o.istekler(QStringLiteral("/kanal-idefix/sorular")).size(), 3);
        QVERIFY(!d.mesgul());
    }

    // What a question shows and where it may be answered.
    void soruKaydi() {
        const IdfSoru urun = IdfSoru::fromJson(Json::parse(
            R"({"tur":"urun","soru_id":5,"urun_ad":"Termos","musteri_ad":"Ali","soru":"Kaç litre?","cevaplandi":true})"));
        QCOMPARE(urun.anahtar(), QStringLiteral("urun-5"));
        QVERIFY(!urun.cevapAlaniVar(true));
        const IdfSoru siparis = IdfSoru::fromJson(Json::parse(
            R"({"tur":"siparis","soru_id":"9","order_number":"IDF-1","konu":"Kargo","soru":"Nerede?","son_mesaj":"","cevaplandi":true})"));
        QVERIFY(siparis.cevapAlaniVar(true));
        QVERIFY(!siparis.cevapAlaniVar(false));
        QCOMPARE(siparis.mesaj(), QString()); // present but empty: no fallback to the question
        QVERIFY(siparis.baslik().startsWith(QStringLiteral("#IDF-1 · Kargo · ")));
        const IdfSoru baska =
            IdfSoru::fromJson(Json::parse(R"({"tur":"x","soru_id":"1","soru":"S","son_mesaj":"M"})"));
        QVERIFY(!baska.siparisMi());
        QCOMPARE(baska.mesaj(), QStringLiteral("S"));
        QCOMPARE(baska.anahtar(), QStringLiteral("x-1"));
    }

    // A reason's id: a number or numeric text, anything else 0.
    void sebepId() {
        QCOMPARE(idfIadeSebepId(Json(12)), qint64(12));
        QCOMPARE(idfIadeSebepId(Json(" 13 ")), qint64(13));
        QCOMPARE(idfIadeSebepId(Json("on üç")), qint64(0));
        QCOMPARE(idfIadeSebepId(Json()), qint64(0));
    }
};

} // namespace tst_idefix_iade

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_idefix_iade::TstIdefixIade)
#include "tst_idefix_iade.moc"
