// The Trendyol returns without a window, on the scripted server: the claims read leniently, the
// rejected-package band's deadline and tone against a fixed day, the mark's path, body and id on
// the uncertain-write flow (an open mark holding a changed one, taken up after a restart, read
// back or resent under its id, the list read again whatever the outcome), the sync, the query;
// and the send-back label with the recording printer system: the choice of printer and copies,
// the label data's failures, a printer with a problem printing nothing, and one job of the
// template's size at the printer's resolution followed by the report.
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_etiket.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_veri.h"
#include "app/yazdirma/etiket/etiket_cizici.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

Q_DECLARE_METATYPE(tarvix::KanalSonuc)
Q_DECLARE_METATYPE(tarvix::TyTon)

namespace tst_trendyol_iade {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kListe = QStringLiteral("/kanal-trendyol/iadeler");
const QDate kGun(2026, 3, 10);

Json talep(const char *claim, Json red) {
    return Json{
        {"claim_id", claim},
        {"siparis_no", "10934400"},
        {"musteri_ad", "Derya Aksoy"},
        {"red_paket", std::move(red)},
        {"kalemler", Json::array({{{"grup", "reddedilen"}, {"baslik", "Termos"}, {"barkod", "869"}}})}};
}

Json listeVerisi(bool gonderildi = false) {
    return Json{{"yazabilir", true},
                {"ozet", {{"gonderilecek", 1}, {"bekleyen", 2}}},
                {"son_senkron", "2026-03-10 09:00:00"},
                {"iadeler", Json::array({talep("C1", {{"gonderildi", gonderildi},
                                                      {"son_gun", "2026-03-12"},
                                                      {"takip_no", "7330058800"}})})}};
}

struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QTemporaryDir klasor;
    std::shared_ptr<BekleyenYazmalar> bekleyen =
        std::make_shared<BekleyenYazmalar>(QStringLiteral("pazaryeri"), 1, 1, klasor.path());
    Ortam() {
        sunucu.jsonYanitla("GET", kApi + kListe, 200, Json{{"success", true}, {"data", listeVerisi()}});
    }
    QList<AlinanIstek> istekler(const QString &alt) const {
        QList<AlinanIstek> l;
        for (const AlinanIstek &i : sunucu.istekler())
            if (i.yol == kApi + alt)
                l << i;
        return l;
    }
    std::unique_ptr<TrendyolIadeDenetleyici> denetleyici() {
        return std::make_unique<TrendyolIadeDenetleyici>(auth.kapsayici, nullptr, bekleyen,
                                                         [] { return kGun; });
    }
};

Json etiketVerisi(Json etiketler) {
    return Json{{"success", true},
                {"data",
                 {{"etiketler", std::move(etiketler)},
                  {"sablon", {{"en_mm", 100}, {"boy_mm", 150}}},
                  {"uyarilar", Json::array({"Paket işaretli.", nullptr})}}}};
}

const Json kEtiket{{"siparis_no", "10934400"}, {"takip_no", "7330058800"}, {"ad_soyad", "Derya Aksoy"}};

} // namespace

class TstTrendyolIade : public QObject {
    Q_OBJECT
    std::shared_ptr<KayitliYaziciSistemi> sistem_;

private Q_SLOTS:
    void init() {
        sistem_ = std::make_shared<KayitliYaziciSistemi>();
        sistem_->yaziciEkle(QStringLiteral("Etiket-300"), false, 300);
        sistem_->yaziciEkle(QStringLiteral("Ofis"));
        sistem_->varsayilaniAyarla(QStringLiteral("Ofis"));
        yaziciSisteminiAyarla(sistem_);
    }
    void cleanup() { yaziciSisteminiAyarla(nullptr); }

    // "red_paket" makes a band only as an object; "geri_gonder" is set unless false; an item's
    // amount only when its key holds a value; reasons equal to the customer's show once.
    void okuma() {
        for (const Json &r : {Json::array(), Json("var"), Json(nullptr)})
            QVERIFY(!TyIade::fromJson(talep("C", r)).redPaket);
        Json eksik = talep("C", Json::object());
        eksik.erase("red_paket");
        QVERIFY(!TyIade::fromJson(eksik).redPaket);
        const TyIade i = TyIade::fromJson(talep("C", Json::object()));
        QVERIFY(i.redPaket && i.redPaket->geriGonder && i.redPaket->islemGerekli());
        QVERIFY(!TyRedPaket::fromJson({{"geri_gonder", false}}).geriGonder);
        QVERIFY(TyRedPaket::fromJson({{"geri_gonder", "false"}}).geriGonder);
        QVERIFY(!TyRedPaket::fromJson({{"gonderildi", 1}}).gonderildi);

        QCOMPARE(tyKalemAlti(TyIadeKalemi::fromJson({{"barkod", "869"}})), QStringLiteral("Barkod: 869"));
        QCOMPARE(tyKalemAlti(TyIadeKalemi::fromJson({{"barkod", "869"}, {"tutar", nullptr}})),
                 QStringLiteral("Barkod: 869"));
        QCOMPARE(tyKalemAlti(TyIadeKalemi::fromJson({{"barkod", "869"}, {"sku", "S1"}, {"tutar", 0}})),
                 QStringLiteral("Barkod: 869 · SKU: S1 · 0,00 ₺"));
        QCOMPARE(tySebepSatirlari(TyIadeKalemi::fromJson(
                     {{"musteri_sebep", "Beden"}, {"ty_sebep", "Beden"}, {"musteri_not", "Beden"}})),
                 QStringList{QStringLiteral("Müşteri: Beden")});
        QCOMPARE(tySebepSatirlari(TyIadeKalemi::fromJson(
                     {{"musteri_sebep", "Beden"}, {"ty_sebep", "Kullanılmış"}, {"musteri_not", "Denedim"}})),
                 (QStringList{QStringLiteral("Müşteri: Beden"), QStringLiteral("Trendyol: Kullanılmış"),
                              QStringLiteral("“Denedim”")}));
        const QList<TyIadeKalemi> kalemler{
            TyIadeKalemi::fromJson({{"grup", "itiraz"}, {"ty_not", "başka"}}),
            TyIadeKalemi::fromJson({{"grup", "reddedilen"}, {"ty_not", ""}}),
            TyIadeKalemi::fromJson({{"grup", "reddedilen"}, {"ty_not", "Etiket yok.\r\nKullanılmış."}})};
        QCOMPARE(tyRedNotu(kalemler), QStringLiteral("Etiket yok. Kullanılmış."));
    }

    // The band on a fixed day: the title by the package's state, the deadline with its day count
    // and tone only while it needs action and the date reads, the marking line once marked.
    void bant_data() {
        QTest::addColumn<QByteArray>("paket");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<TyTon>("ton");
        QTest::addColumn<QString>("sonGun");
        QTest::addColumn<TyTon>("sonGunTonu");
        QTest::addColumn<QString>("gonderim");
        const QString gonder = QStringLiteral("Trendyol iadeyi reddetti — ürünü müşteriye geri gönderin");
        QTest::newRow("bir gün geçti")
            << QByteArray(R"({"son_gun":"2026-03-09"})") << gonder << TyTon::kirmizi
            << "Son gün ~09.03.2026 · 1 gün gecikti" << TyTon::kirmizi << "";
        QTest::newRow("bugün") << QByteArray(R"({"son_gun":"2026-03-10 23:59:00"})") << gonder
                               << TyTon::kirmizi << "Son gün ~10.03.2026 23:59 · bugün" << TyTon::kirmizi
                               << "";
        QTest::newRow("yarın") << QByteArray(R"({"son_gun":"2026-03-11"})") << gonder << TyTon::kirmizi
                               << "Son gün ~11.03.2026 · 1 gün kaldı" << TyTon::kirmizi << "";
        QTest::newRow("iki gün") << QByteArray(R"({"son_gun":"2026-03-12"})") << gonder << TyTon::kirmizi
                                 << "Son gün ~12.03.2026 · 2 gün kaldı" << TyTon::amber << "";
        QTest::newRow("ay sonrası") << QByteArray(R"({"son_gun":"2026-04-02"})") << gonder << TyTon::kirmizi
                                    << "Son gün ~02.04.2026 · 23 gün kaldı" << TyTon::amber << "";
        QTest::newRow("tarih yok") << QByteArray(R"({"son_gun":""})") << gonder << TyTon::kirmizi << ""
                                   << TyTon::kirmizi << "";
        QTest::newRow("okunmaz") << QByteArray(R"({"son_gun":"12.03.2026"})") << gonder << TyTon::kirmizi
                                 << "" << TyTon::kirmizi << "";
        QTest::newRow("gönderildi")
            << QByteArray(
                   R"({"son_gun":"2026-03-09","gonderildi":true,"gonderim_zaman":"2026-03-09 14:05:00",)"
                   R"("gonderen":"Ayşe"})")
            << "Reddedilen iade müşteriye gönderildi" << TyTon::yesil << "" << TyTon::kirmizi
            << "09.03.2026 14:05 · Ayşe";
        QTest::newRow("istenmiyor") << QByteArray(R"({"son_gun":"2026-03-09","geri_gonder":false})")
                                    << "Trendyol iadeyi reddetti; geri gönderim istenmiyor." << TyTon::yesil
                                    << "" << TyTon::kirmizi << "";
    }
    void bant() {
        QFETCH(QByteArray, paket);
        QFETCH(QString, baslik);
        QFETCH(TyTon, ton);
        QFETCH(QString, sonGun);
        QFETCH(TyTon, sonGunTonu);
        QFETCH(QString, gonderim);
        const TyRedBant b = tyRedBant(TyRedPaket::fromJson(Json::parse(paket.toStdString())), kGun);
        QCOMPARE(b.baslik, baslik);
        QCOMPARE(b.ton, ton);
        QCOMPARE(b.sonGunMetni, sonGun);
        if (!sonGun.isEmpty())
            QCOMPARE(b.sonGunTonu, sonGunTonu);
        QCOMPARE(b.gonderimMetni, gonderim);
    }

    // A mark or unmark whose outcome is open: the band claims neither "sent" nor "to send".
    void acikIsaretBandi() {
        const TyRedPaket p = TyRedPaket::fromJson(Json::parse(
            R"({"son_gun":"2026-03-09","gonderildi":true,"gonderim_zaman":"2026-03-09 14:05:00"})"));
        for (const bool isaret : {true, false}) {
            const TyRedBant b = tyRedBant(p, kGun, isaret);
            QCOMPARE(b.ton, TyTon::amber);
            QCOMPARE(b.baslik, isaret ? QStringLiteral("Gönderildi işaretinin sonucu belirsiz")
                                      : QStringLiteral("İşaret kaldırmanın sonucu belirsiz"));
            QVERIFY(b.gonderimMetni.isEmpty());
        }
    }

    // The mark and the unmark: the body of texts under a "pzm-" id, no question asked by the
    // controller, and the list read again after each; the unmark leaves the claim with no open
    // write.
    void isaretGovdesi_data() {
        QTest::addColumn<bool>("isaretle");
        QTest::addColumn<QByteArray>("govde");
        QTest::newRow("işaretle") << true << QByteArray(R"({"claim_id":"C1","gonderildi":"1"})");
        QTest::newRow("kaldır") << false << QByteArray(R"({"claim_id":"C1","gonderildi":"0"})");
    }
    void isaretGovdesi() {
        QFETCH(bool, isaretle);
        QFETCH(QByteArray, govde);
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + kTyGonderildiYolu, 200, true, QString());
        auto d = o.denetleyici();
        QVERIFY(bekle(d->yukle()));
        const std::optional<KanalYazimSonucu> r = bekle(d->gonderildi(QStringLiteral("C1"), isaretle));
        QVERIFY(r);
        QCOMPARE(r->sonuc, KanalSonuc::tamam);
        QCOMPARE(r->metin, QStringLiteral("Kaydedildi"));
        const QList<AlinanIstek> l = o.istekler(kTyGonderildiYolu);
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.front().json(), Json::parse(govde.toStdString()));
        QVERIFY(QString::fromLatin1(l.front().baslik("X-Istek-Kimligi")).startsWith(u"pzm-"));
        QCOMPARE(o.istekler(kListe).size(), 2);
        QVERIFY(!d->acikIsaret(QStringLiteral("C1")));
        QVERIFY(!d->mesgul());
    }

    // The mark's outcomes: a refusal and an open one read the list again like a success; only a
    // lost answer, a 5xx or an unreadable 200 leaves the mark open on the flow.
    void isaretSonuclari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("dusur");
        QTest::addColumn<KanalSonuc>("sonuc");
        QTest::addColumn<QString>("metin");
        QTest::newRow("başarı") << 200 << QByteArray(R"({"success":true,"message":"İşaretlendi"})") << false
                                << KanalSonuc::tamam << "İşaretlendi";
        QTest::newRow("422") << 422 << QByteArray(R"({"success":false,"message":"Paket yok"})") << false
                             << KanalSonuc::hata << "Paket yok";
        QTest::newRow("403") << 403 << QByteArray(R"({"success":false,"message":"Yetkiniz yok"})") << false
                             << KanalSonuc::hata << "Yetkiniz yok";
        QTest::newRow("503") << 503 << QByteArray("{}") << false << KanalSonuc::belirsiz << "";
        QTest::newRow("okunamaz") << 200 << QByteArray("<html>") << false << KanalSonuc::belirsiz << "";
        QTest::newRow("düştü") << 0 << QByteArray() << true << KanalSonuc::belirsiz << "";
    }
    void isaretSonuclari() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, dusur);
        QFETCH(KanalSonuc, sonuc);
        QFETCH(QString, metin);
        Ortam o;
        o.sunucu.yanitla("POST", kApi + kTyGonderildiYolu, dusur ? Yanit::dusur() : Yanit::ham(durum, govde));
        auto d = o.denetleyici();
        QVERIFY(bekle(d->yukle()));
        const std::optional<KanalYazimSonucu> r = bekle(d->gonderildi(QStringLiteral("C1"), true));
        QVERIFY(r);
        QCOMPARE(r->sonuc, sonuc);
        if (!metin.isEmpty())
            QCOMPARE(r->metin, metin);
        else
            QVERIFY2(r->metin.contains(u"Durumu sorgula"), qPrintable(r->metin));
        QCOMPARE(o.istekler(kListe).size(), 2);
        QCOMPARE(o.istekler(kTyGonderildiYolu).size(), 1);
        QCOMPARE(bool(d->acikIsaret(QStringLiteral("C1"))), sonuc == KanalSonuc::belirsiz);
        QVERIFY(!d->mesgul());
    }

    // An open mark: another claim is free; after a restart the mark is still open, its read-back
    // finds it not stored while the list shows it unmarked, and it goes again only under its
    // first id; once the list shows it marked the read-back settles it. The unmark of a claim
    // whose mark is open first reads the mark back: found absent, the mark is dropped and the
    // unmark goes under a new id, never the mark's.
    void acikIsaret() {
        Ortam o;
        o.sunucu.yanitla("POST", kApi + kTyGonderildiYolu,
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QStringLiteral("Tamam")),
                                      Yanit::zarf(200, true, QStringLiteral("Tamam")), Yanit::dusur(),
                                      Yanit::zarf(200, true, QStringLiteral("Tamam"))});
        QString ilk;
        {
            auto d = o.denetleyici();
            QVERIFY(bekle(d->yukle()));
            QCOMPARE(bekle(d->gonderildi(QStringLiteral("C1"), true))->sonuc, KanalSonuc::belirsiz);
            QCOMPARE(o.istekler(kTyGonderildiYolu).size(), 1);
            QCOMPARE(bekle(d->gonderildi(QStringLiteral("C2"), true))->sonuc, KanalSonuc::tamam);
            ilk = QString::fromLatin1(o.istekler(kTyGonderildiYolu).front().baslik("X-Istek-Kimligi"));
        }
        auto d = o.denetleyici();
        QCOMPARE(d->acikIsaret(QStringLiteral("C1")), std::optional<bool>(true));
        QVERIFY(bekle(d->yukle()));
        const std::optional<KanalYazimSonucu> sor = bekle(d->durumuSor(QStringLiteral("C1")));
        QCOMPARE(sor->sonuc, KanalSonuc::belirsiz);
        QVERIFY(d->acikIsaret(QStringLiteral("C1")));
        QCOMPARE(bekle(d->ayniyiGonder(QStringLiteral("C1")))->sonuc, KanalSonuc::tamam);
        const QList<AlinanIstek> l = o.istekler(kTyGonderildiYolu);
        QCOMPARE(l.size(), 3);
        QCOMPARE(QString::fromLatin1(l.back().baslik("X-Istek-Kimligi")), ilk);
        QCOMPARE(l.back().json(), (Json{{"claim_id", "C1"}, {"gonderildi", "1"}}));
        QVERIFY(!d->acikIsaret(QStringLiteral("C1")));
        QVERIFY(o.bekleyen->hepsi().empty());

        QCOMPARE(bekle(d->gonderildi(QStringLiteral("C1"), true))->sonuc, KanalSonuc::belirsiz);
        const QString isaret =
            QString::fromLatin1(o.istekler(kTyGonderildiYolu).back().baslik("X-Istek-Kimligi"));
        const std::optional<KanalYazimSonucu> kaldir = bekle(d->gonderildi(QStringLiteral("C1"), false));
        QCOMPARE(kaldir->sonuc, KanalSonuc::tamam);
        const QList<AlinanIstek> son = o.istekler(kTyGonderildiYolu);
        QCOMPARE(son.size(), 5);
        QCOMPARE(son.back().json(), (Json{{"claim_id", "C1"}, {"gonderildi", "0"}}));
        QVERIFY(QString::fromLatin1(son.back().baslik("X-Istek-Kimligi")) != isaret);
        QVERIFY(!d->acikIsaret(QStringLiteral("C1")));
    }

    // A lost mark read back while the list already shows it marked is settled without a resend.
    void geriOkumaBulur() {
        Ortam o;
        o.sunucu.yanitla("POST", kApi + kTyGonderildiYolu, Yanit::dusur());
        auto d = o.denetleyici();
        QVERIFY(bekle(d->yukle()));
        QCOMPARE(bekle(d->gonderildi(QStringLiteral("C1"), true))->sonuc, KanalSonuc::belirsiz);
        o.sunucu.jsonYanitla("GET", kApi + kListe, 200, Json{{"success", true}, {"data", listeVerisi(true)}});
        QCOMPARE(bekle(d->durumuSor(QStringLiteral("C1")))->sonuc, KanalSonuc::tamam);
        QVERIFY(!d->acikIsaret(QStringLiteral("C1")));
        QCOMPARE(o.istekler(kTyGonderildiYolu).size(), 1);
    }

    // The sync: an empty object under an id, the fixed text for an empty message and a reload
    // after a success; a refusal reads nothing again; the lock drops a second action.
    void senkron() {
        Ortam o;
        const QString yol = TrendyolIadeDenetleyici::kSenkronYolu;
        o.sunucu.yanitla("POST", kApi + yol,
                         QList<Yanit>{Yanit::zarf(200, true, QString()).gecikmeli(200),
                                      Yanit::zarf(429, false, QStringLiteral("Çok sık"))});
        auto d = o.denetleyici();
        QVERIFY(bekle(d->yukle()));
        QCoro::Task<std::optional<KanalYazimSonucu>> ilk = d->senkron();
        QVERIFY(d->mesgul());
        QVERIFY(!bekle(d->gonderildi(QStringLiteral("C1"), true)));
        const std::optional<KanalYazimSonucu> r = bekle(std::move(ilk));
        QCOMPARE(r->sonuc, KanalSonuc::tamam);
        QCOMPARE(r->metin, QStringLiteral("İadeler senkronlandı"));
        QCOMPARE(o.istekler(kListe).size(), 2);
        QCOMPARE(o.istekler(yol).front().json(), Json::object());
        QVERIFY(o.istekler(yol).front().baslikVar("X-Istek-Kimligi"));
        const std::optional<KanalYazimSonucu> ret = bekle(d->senkron());
        QCOMPARE(ret->sonuc, KanalSonuc::hata);
        QCOMPARE(ret->metin, QStringLiteral("Çok sık"));
        QCOMPARE(o.istekler(kListe).size(), 2);
        QCOMPARE(o.istekler(kTyGonderildiYolu).size(), 0);
    }

    // The query: a tile toggles its filter, a chip sets it; the search pause folds typing into
    // one read of the trimmed text.
    void sorgu() {
        Ortam o;
        auto d = o.denetleyici();
        QVERIFY(bekle(d->yukle()));
        d->kutuDokun(QStringLiteral("gonderilecek"));
        QCOMPARE(d->filtre(), QStringLiteral("gonderilecek"));
        d->kutuDokun(QStringLiteral("gonderilecek"));
        QCOMPARE(d->filtre(), QString());
        d->filtreSec(QStringLiteral("yolda"));
        d->filtreSec(QStringLiteral("yolda"));
        QCOMPARE(d->filtre(), QStringLiteral("yolda"));
        QTRY_COMPARE(o.istekler(kListe).size(), 5);
        d->aramaYaz(QStringLiteral("1093"));
        d->aramaYaz(QStringLiteral(" 10934400 "));
        QTRY_COMPARE(o.istekler(kListe).size(), 6);
        QTest::qWait(TrendyolIadeDenetleyici::kAramaBeklemeMs + 100);
        QCOMPARE(o.istekler(kListe).size(), 6);
        const AlinanIstek son = o.istekler(kListe).back();
        QCOMPARE(son.sorguDegeri(QStringLiteral("filtre")), QStringLiteral("yolda"));
        QCOMPARE(son.sorguDegeri(QStringLiteral("q")), QStringLiteral("10934400"));
        QVERIFY(!o.istekler(kListe).front().sorgu.hasQueryItem(QStringLiteral("filtre")));
        QVERIFY(!o.istekler(kListe).front().sorgu.hasQueryItem(QStringLiteral("q")));
    }

    // The label window's run without a window, on the recording printer system.
    // The printer: the setting's, else the default, else none; copies from the setting.
    void secim_data() {
        QTest::addColumn<QString>("ayarYazici");
        QTest::addColumn<bool>("varsayilan");
        QTest::addColumn<QString>("secilen");
        QTest::newRow("ayar") << "  Etiket-300 " << true << "Etiket-300";
        QTest::newRow("listede yok") << "Eski" << true << "Eski";
        QTest::newRow("varsayılan") << "" << true << "Ofis";
        QTest::newRow("hiçbiri") << "" << false << "";
    }
    void secim() {
        QFETCH(QString, ayarYazici);
        QFETCH(bool, varsayilan);
        QFETCH(QString, secilen);
        if (!varsayilan)
            sistem_->varsayilaniAyarla(QString());
        Ortam o;
        o.sunucu.jsonYanitla("GET", kApi + TyRedEtiketDenetleyici::kVeriYolu, 200,
                             etiketVerisi(Json::array({kEtiket})));
        TyRedEtiketDenetleyici d(KanalIstemci(o.auth.kapsayici), QStringLiteral("C1"),
                                 QStringLiteral("10934400"), YerelBaskiAyari(false, ayarYazici, 3, {}));
        d.ac();
        QCOMPARE(d.yazici(), secilen);
        QCOMPARE(d.kopya(), 3);
        QCOMPARE(d.yazicilar().size(), 2);
        QCOMPARE(d.yazicilar().front().ad,
                 varsayilan ? QStringLiteral("Ofis") : QStringLiteral("Etiket-300"));
        QTRY_VERIFY(d.etiket());
        QCOMPARE(d.uyarilar(), (QStringList{QStringLiteral("Paket işaretli."), QString()}));
        QCOMPARE(d.onizleme().size(),
                 QSize(EtiketCizici::mmPiksel(203, 100), EtiketCizici::mmPiksel(203, 150)));
        QCOMPARE(o.sunucu.istekler().back().sorguDegeri(QStringLiteral("claim_id")), QStringLiteral("C1"));
        if (secilen.isEmpty()) {
            const TyBaskiSonucu s = bekle(d.bas());
            QCOMPARE(s.tur, TyBaskiSonucu::secilmedi);
            QCOMPARE(s.baslik, QStringLiteral("Yazıcı seçilmedi"));
            QCOMPARE(s.metin, QStringLiteral("Listeden bir yazıcı seçin."));
        }
        if (ayarYazici == u"Eski") {
            const TyBaskiSonucu s = bekle(d.bas());
            QCOMPARE(s.tur, TyBaskiSonucu::hata);
            QVERIFY2(s.metin.contains(u"Eski"), qPrintable(s.metin));
        }
        QVERIFY(sistem_->sayfaIsleri().isEmpty());
    }

    // What keeps the window from printing: shown in place of the preview.
    void veriHatalari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("hata");
        QTest::newRow("etiket yok") << 200 << QByteArray::fromStdString(etiketVerisi(Json::array()).dump())
                                    << "Etiket verisi gelmedi.";
        QTest::newRow("takip no yok")
            << 200 << QByteArray::fromStdString(etiketVerisi(Json::array({{{"siparis_no", "555"}}})).dump())
            << "555: kargo takip numarası yok, etiket basılamaz.";
        QTest::newRow("bulunamadı") << 404 << QByteArray(R"({"success":false,"message":"Paket bulunamadı."})")
                                    << "Paket bulunamadı.";
    }
    void veriHatalari() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, hata);
        Ortam o;
        o.sunucu.yanitla("GET", kApi + TyRedEtiketDenetleyici::kVeriYolu, Yanit::ham(durum, govde));
        TyRedEtiketDenetleyici d(KanalIstemci(o.auth.kapsayici), QStringLiteral("C1"), QStringLiteral("555"),
                                 YerelBaskiAyari());
        d.ac();
        QTRY_COMPARE(d.hata(), hata);
        QVERIFY(!d.basabilir());
        QCOMPARE(bekle(d.bas()).tur, TyBaskiSonucu::yok);
    }

    void listeAlinamadi() {
        sistem_->listeHatasiAyarla(true);
        Ortam o;
        TyRedEtiketDenetleyici d(KanalIstemci(o.auth.kapsayici), QStringLiteral("C1"), QStringLiteral("555"),
                                 YerelBaskiAyari());
        d.ac();
        // The list's own sentence, once: never "Yazıcı listesi alınamadı: Yazıcı listesi alınamadı.".
        QCOMPARE(d.hata(), QStringLiteral("Yazıcı listesi alınamadı."));
        QVERIFY(!d.basabilir());
        QTest::qWait(50);
        QCOMPARE(o.istekler(TyRedEtiketDenetleyici::kVeriYolu).size(), 0);
    }

    // A printer that reports a problem: the error carries its text, nothing is printed and
    // nothing reported; the window may print again.
    void sorunluYazici() {
        YaziciDurumBilgisi durum;
        durum.durum = YaziciDurumBilgisi::Durum::Durdu;
        durum.nedenler = {QStringLiteral("media-empty")};
        sistem_->durumAyarla(QStringLiteral("Etiket-300"), durum);
        const std::optional<QString> sorun = bekle(WindowsYazici::durumSorunu(QStringLiteral("Etiket-300")));
        QVERIFY(sorun && sorun->contains(u"Etiket-300"));
        Ortam o;
        o.sunucu.jsonYanitla("GET", kApi + TyRedEtiketDenetleyici::kVeriYolu, 200,
                             etiketVerisi(Json::array({kEtiket})));
        o.sunucu.zarfYanitla("POST", kApi + TyRedEtiketDenetleyici::kBasildiYolu, 200, true, QString());
        TyRedEtiketDenetleyici d(KanalIstemci(o.auth.kapsayici), QStringLiteral("C1"),
                                 QStringLiteral("10934400"),
                                 YerelBaskiAyari(false, QStringLiteral("Etiket-300"), 1, {}));
        d.ac();
        QTRY_VERIFY(d.basabilir());
        const TyBaskiSonucu s = bekle(d.bas());
        QCOMPARE(s.tur, TyBaskiSonucu::hata);
        QCOMPARE(s.baslik, QStringLiteral("Yazdırılamadı"));
        QCOMPARE(s.metin, sorun->trimmed());
        QVERIFY(sistem_->sayfaIsleri().isEmpty());
        QCOMPARE(o.istekler(TyRedEtiketDenetleyici::kBasildiYolu).size(), 0);
        QVERIFY(d.basabilir());
    }

    // A print: one job named after the order, the template's size, the printer's resolution and
    // the copies chosen, then one report with the claim; a failing report still ends in success.
    void basar_data() {
        QTest::addColumn<int>("kopya");
        QTest::addColumn<bool>("raporHatasi");
        QTest::newRow("iki kopya") << 2 << false;
        QTest::newRow("rapor düştü") << 5 << true;
    }
    void basar() {
        QFETCH(int, kopya);
        QFETCH(bool, raporHatasi);
        Ortam o;
        o.sunucu.jsonYanitla("GET", kApi + TyRedEtiketDenetleyici::kVeriYolu, 200,
                             etiketVerisi(Json::array({kEtiket})));
        o.sunucu.yanitla("POST", kApi + TyRedEtiketDenetleyici::kBasildiYolu,
                         raporHatasi ? Yanit::dusur() : Yanit::zarf(200, true, QString()));
        TyRedEtiketDenetleyici d(KanalIstemci(o.auth.kapsayici), QStringLiteral("C1"),
                                 QStringLiteral("10934400"), YerelBaskiAyari());
        d.ac();
        d.yaziciSec(QStringLiteral("Etiket-300"));
        d.kopyaSec(kopya);
        QTRY_VERIFY(d.basabilir());
        const TyBaskiSonucu s = bekle(d.bas());
        QCOMPARE(s.tur, TyBaskiSonucu::tamam);
        QCOMPARE(s.baslik, QStringLiteral("Geri gönderim etiketi yazıcıya gönderildi"));
        QCOMPARE(s.metin, QStringLiteral("Etiket-300"));
        const QList<KayitliYaziciSistemi::SayfaKaydi> isler = sistem_->sayfaIsleri();
        QCOMPARE(isler.size(), 1);
        QCOMPARE(isler.front().yazici, QStringLiteral("Etiket-300"));
        QCOMPARE(isler.front().belgeAdi, QStringLiteral("İade geri gönderim 10934400"));
        QCOMPARE(isler.front().olcuMm, QSizeF(100, 150));
        QCOMPARE(isler.front().dpi, 300);
        QCOMPARE(isler.front().sayfalar.size(), kopya);
        QCOMPARE(isler.front().sayfalar.front().goruntu.size(),
                 QSize(EtiketCizici::mmPiksel(300, 100), EtiketCizici::mmPiksel(300, 150)));
        const QList<AlinanIstek> rapor = o.istekler(TyRedEtiketDenetleyici::kBasildiYolu);
        QCOMPARE(rapor.size(), 1);
        QCOMPARE(rapor.front().json(), (Json{{"claim_id", "C1"}}));
        QVERIFY(rapor.front().baslikVar("X-Istek-Kimligi"));
    }
};

} // namespace tst_trendyol_iade

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_trendyol_iade::TstTrendyolIade)
#include "tst_trendyol_iade.moc"
