// Price agreements with widgets, offscreen: the preview dialog and the flows that drive it
// against the scripted server, the undo flow, the three dialogs, the panels' rules and the
// screen over the stand-in.
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/fiyat/depo_fiyat_ekrani.h"
#include "app/ekranlar/depo/fiyat/depo_fiyat_istemci.h"
#include "app/ekranlar/depo/fiyat/fiyat_akisi.h"
#include "app/ekranlar/depo/fiyat/fiyat_degisikligi.h"
#include "app/ekranlar/depo/fiyat/fiyat_panelleri.h"
#include "app/ekranlar/depo/fiyat/fiyat_parcalari.h"
#include "app/ekranlar/depo/fiyat/fiyat_pencereleri.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_pencere.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLineEdit>
#include <QtTest>

namespace tarvix {
// ekran() uses this to fill an empty route table with the module's own routes, so the screen is
// built through its route and not by calling its constructor.
ModulKaydi depoKaydi();
}

using namespace tarvix;
using namespace tarvix::test;

namespace tst_depo_fiyat_ekrani {

namespace {

// Serves both as the base path of the client's URL and as the prefix of each scripted path. The
// two must agree, or the scripted replies would not match what the client asks for.
const QString kApi = QStringLiteral("/api/mobile");

// What the flows showed, in order.
struct Kayit {
    QStringList hatalar;     // "title|text"
    QStringList bildirimler; // "message|second line"
    QStringList onaylar;     // the undo prompt's text and items
    // Counts the previews opened, which separates "the dialog was shown and refused" from "no
    // dialog was needed"; both matter to the flow tests.
    int onizlemeler = 0;
    // The answer given at both prompts. In the preview it is combined with the state of the apply
    // button, so true cannot push a blocked dialog through.
    bool onayla = true;
};

// The hooks are a free function and lambdas without captures, so this pointer is their only way to
// the running test's record. AkisOrtami sets and clears it, so one such object may live at a time
// and no hook may run outside its lifetime.
Kayit *gKayit = nullptr;

// Wraps a known answer in a task that finishes without suspending, so a plain lambda can serve as
// a hook the flow awaits.
QCoro::Task<bool> hazir(bool deger) {
    co_return deger;
}

QCoro::Task<> bitti() {
    co_return;
}

// The preview as a user meets it: the real dialog, the affected count typed when asked.
QCoro::Task<bool> onizlemeyiOnayla(QWidget *, FiyatOnizleme onizleme, bool sahip, bool sahipGerekir) {
    // Counted before the dialog is built, so a preview that ends in a refusal is recorded too.
    ++gKayit->onizlemeler;
    // The dialog is never shown or run modally. Its widgets are driven directly and the pointer
    // destroys it when the coroutine ends.
    std::unique_ptr<DpxPencere> pencere(fiyatOnizlemePenceresi(onizleme, sahip, sahipGerekir));
    auto *govde = qobject_cast<FiyatOnizlemeGovdesi *>(pencere->govde());
    // The count field exists only when the preview asks for a second confirmation; otherwise this
    // is null and nothing is typed.
    if (govde->adetAlani())
        QTest::keyClicks(govde->adetAlani()->alan(), QString::number(onizleme.etkilenen));
    // A disabled apply button counts as a refusal, because a user could not press it either. For a
    // non-owner on an owner-only change this gives false although onayla is true, and the flow
    // stops before sending.
    const bool acik = pencere->findChild<DpxDugme *>(QStringLiteral("birincil"))->isEnabled();
    co_return acik && gKayit->onayla;
}

FiyatArayuzu arayuz() {
    FiyatArayuzu a;
    a.onizleme = onizlemeyiOnayla;
    a.onay = [](QWidget *, QString baslik, QString, DpxOnayAyari ayar) {
        // The list is flat: the title at index 0, the text at 1 and the item lines after them.
        // geriAlmaAkisi() relies on that order when it takes the first two entries.
        gKayit->onaylar << baslik << ayar.metin << ayar.maddeler;
        return hazir(gKayit->onayla);
    };
    a.hata = [](QWidget *, QString baslik, QString metin) {
        // Title and text are joined by a bar so that one comparison checks both.
        gKayit->hatalar << baslik + u'|' + metin;
        return bitti();
    };
    a.bildirim = [](QWidget *, QString mesaj, QString alt) {
        // The bar is written even when there is no second line, hence expected values such as
        // "Kaydedildi|".
        gKayit->bildirimler << mesaj + u'|' + alt;
    };
    return a;
}

// Everything a flow test needs. The member order matters: the client's URL comes from the running
// server and istemci keeps to the client inside auth, so each must be built after the one it uses
// and destroyed before it.
struct AkisOrtami {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    DepoFiyatIstemci istemci{*auth.client};
    QWidget ev;
    Kayit kayit;
    // Flows receive this by address, so the environment has to outlive each task that is awaited
    // with it.
    FiyatArayuzu ui = arayuz();
    AkisOrtami() { gKayit = &kayit; }
    ~AkisOrtami() { gKayit = nullptr; }
    QString yol(const QString &alt) const { return kApi + alt; }
    // Scripts a successful preview reply. Calling it before the flow starts is required, as the
    // flow asks for the preview first.
    void onizle(const Json &onizleme) {
        sunucu.zarfYanitla("POST", yol("/depo/fiyat/onizle"), 200, true, {}, Json{{"onizleme", onizleme}});
    }
};

// Puts the bare preview into the data/onizleme envelope, so dialog tests read their values through
// the same parser as a server reply.
FiyatOnizleme onizlemeOf(const char *json) {
    return FiyatOnizleme::zarftan(Json{{"data", {{"onizleme", Json::parse(json)}}}});
}

} // namespace

// Each slot ending in _data builds the table that its partner reads with QFETCH, once per row.
// Column names and types have to match in both, so change them together.
class TstDepoFiyatEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The second confirmation: the counter in thousands, the count to type in plain digits,
    // and only that count (spaces around it aside) opens the apply button.
    void ikinciOnay() {
        // Built for an owner with no extra owner demand, so the missing count is the only thing
        // that can hold the apply button shut. "baska" is a reason code without a text of its own.
        std::unique_ptr<DpxPencere> p(fiyatOnizlemePenceresi(
            onizlemeOf(R"({"etkilenen":1234,"ikinci_onay":true,"ikinci_onay_neden":["adet","baska"]})"), true,
            false));
        auto *g = qobject_cast<FiyatOnizlemeGovdesi *>(p->govde());
        auto *uygula = p->findChild<DpxDugme *>(QStringLiteral("birincil"));
        QCOMPARE(g->sayacDegeri(QStringLiteral("Etkilenen ürün")), QStringLiteral("1.234"));
        QCOMPARE(g->adetAlani()->alan()->placeholderText(), QStringLiteral("1234"));
        QCOMPARE(uygula->etiket(), QStringLiteral("Uygula"));
        QVERIFY(!uygula->isEnabled());
        // The counter's own formatted text is refused: the dots shown for reading are not accepted
        // as input.
        QTest::keyClicks(g->adetAlani()->alan(), QStringLiteral("1.234"));
        QVERIFY(!uygula->isEnabled());
        // Key clicks add to what the field holds, so without clearing it the next input would
        // become "1.2341234".
        g->adetAlani()->alan()->clear();
        QTest::keyClicks(g->adetAlani()->alan(), QStringLiteral("1234"));
        QVERIFY(uygula->isEnabled());
        g->adetAlani()->alan()->setText(QStringLiteral(" 1234 "));
        QVERIFY(g->adetTamam());
        // The preview carries neither a loss nor a site change, so the second confirmation alone
        // is enough to mark the dialog as dangerous.
        QVERIFY(g->tehlike());
    }

    // A non-owner is blocked by any one of three things: the caller's flag, the server's
    // "sahip_gerekli" or a second confirmation. An owner passes even when the caller and the
    // server both ask for one, as the last row shows.
    void sahipEngeli_data() {
        QTest::addColumn<bool>("sahip");
        QTest::addColumn<bool>("sahipGerekir");
        QTest::addColumn<QString>("onizleme");
        QTest::addColumn<bool>("engel");
        QTest::newRow("sahip değil, sahip gerekir") << false << true << R"({"etkilenen":3})" << true;
        QTest::newRow("sahip değil, hiçbiri") << false << false << R"({"etkilenen":3})" << false;
        QTest::newRow("sahip değil, sunucu ister") << false << false << R"({"sahip_gerekli":true})" << true;
        QTest::newRow("sahip değil, ikinci onay")
            << false << false << R"({"ikinci_onay":true,"etkilenen":3})" << true;
        QTest::newRow("sahip") << true << true << R"({"sahip_gerekli":true})" << false;
    }
    void sahipEngeli() {
        QFETCH(bool, sahip);
        QFETCH(bool, sahipGerekir);
        QFETCH(QString, onizleme);
        QFETCH(bool, engel);
        std::unique_ptr<DpxPencere> p(
            fiyatOnizlemePenceresi(onizlemeOf(onizleme.toUtf8().constData()), sahip, sahipGerekir));
        auto *g = qobject_cast<FiyatOnizlemeGovdesi *>(p->govde());
        QCOMPARE(g->sahipEngeli(), engel);
        QCOMPARE(g->findChild<QWidget *>(QStringLiteral("sahipEngeli")) != nullptr, engel);
        // Only the second-confirmation row has this field. The "3" typed there is the correct
        // count, so the button staying disabled shows that the owner block outranks a matching
        // count.
        if (g->adetAlani()) {
            QCOMPARE(g->adetAlani()->saltOkunur(), engel);
            QTest::keyClicks(g->adetAlani()->alan(), QStringLiteral("3"));
        }
        QCOMPARE(p->findChild<DpxDugme *>(QStringLiteral("birincil"))->isEnabled(), !engel);
    }

    void onizlemeIcerigi() {
        std::unique_ptr<DpxPencere> p(fiyatOnizlemePenceresi(
            onizlemeOf(
                R"({"etkilenen":20,"site_degisecek":4,"zarar_sayisi":2,"pasif_sayisi":1,"kur_freni":true,
                          "ornek":[{"ad":"A","durum":0},{"ad":"B"}]})"),
            true, false));
        auto *g = qobject_cast<FiyatOnizlemeGovdesi *>(p->govde());
        // The four products whose site price will change turn the label from plain "Uygula" into
        // one that says the site is written to.
        QCOMPARE(p->findChild<DpxDugme *>(QStringLiteral("birincil"))->etiket(),
                 QStringLiteral("Uygula ve siteye gönder"));
        QCOMPARE(g->sayacDegeri(QStringLiteral("Zarara düşen")), QStringLiteral("2"));
        QCOMPARE(g->uyarilar().size(), 3);
        // Order is part of the rule: the warning about the two products sold at a loss comes
        // first.
        QVERIFY(g->uyarilar()[0].startsWith(QStringLiteral("2 üründe net satış")));
        QVERIFY(g->tehlike());
        QVERIFY(p->findChild<QWidget *>(QStringLiteral("ornekler")));
        // An unknown reason code is shown as it came, so a code added on the server still appears
        // in the dialog.
        QCOMPARE(fiyatNedenMetni(QStringLiteral("baska")), QStringLiteral("baska"));
    }

    // The flow on the wire: the typed count goes as "onay_adet" with the preview's signature, and
    // the change map's text is the preview's.
    void akisIkinciOnayla() {
        AkisOrtami o;
        // The second confirmation makes the preview hook type 1234 into the real dialog; the flow
        // has to carry that number on to the apply request.
        o.onizle(Json{{"imza", "imz"}, {"etkilenen", 1234}, {"ikinci_onay", true}, {"site_degisecek", 2}});
        o.sunucu.zarfYanitla("POST", o.yol("/depo/fiyat/uygula"), 200, true, QString(),
                             Json{{"sonuc", {{"site_degisecek", 2}}}});
        const Json degisiklik = fiyatListeYuzdeDegisikligi(std::nullopt, 4, 10);
        const std::optional<FiyatSonucu> s = bekle(fiyatDegisikligiUygula(
            &o.ev, o.istemci, degisiklik, true, {.sahipGerekir = true, .arayuz = &o.ui}));
        QVERIFY(s);
        QCOMPARE(o.kayit.onizlemeler, 1);
        const Json govde = o.sunucu.istekler("POST", o.yol("/depo/fiyat/uygula"))[0].json();
        QCOMPARE(govde["imza"], Json("imz"));
        QCOMPARE(govde["onay_adet"], Json(1234));
        // Both requests must carry the same change, since the signature sent with the second was
        // issued for the change in the first.
        QCOMPARE(govde["degisiklik"],
                 o.sunucu.istekler("POST", o.yol("/depo/fiyat/onizle"))[0].json()["degisiklik"]);
        // The apply reply has no message, so the flow falls back to its own title. Where the
        // server sends one, as with "Grup eklendi" below, that text is shown instead.
        QCOMPARE(o.kayit.bildirimler,
                 QStringList{
                     QStringLiteral("Değişiklik uygulandı|2 ürünün site fiyatı gönderim sırasına alındı")});
    }

    // A 409 means the data moved after the preview, so it gets its own title and a hint to retry
    // is added after the server's text. A 403 keeps the general title and the server's text alone.
    void akisHatalari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("409")
            << 409
            << "Önizlemeden sonra veriler değişti|Değişti. Yeniden deneyin; güncel önizleme gösterilecek.";
        QTest::newRow("403") << 403 << "Uygulanamadı|Değişti.";
    }
    void akisHatalari() {
        QFETCH(int, durum);
        QFETCH(QString, beklenen);
        AkisOrtami o;
        o.onizle(Json{{"imza", "i"}, {"etkilenen", 3}});
        o.sunucu.zarfYanitla("POST", o.yol("/depo/fiyat/uygula"), durum, false, QStringLiteral("Değişti."));
        const auto s = bekle(
            fiyatDegisikligiUygula(&o.ev, o.istemci, fiyatGrupSilDegisikligi(1), true, {.arayuz = &o.ui}));
        QVERIFY(!s);
        QCOMPARE(o.kayit.hatalar, QStringList{beklenen});
        // When the preview asked for no second confirmation the key is left out altogether, not
        // sent as zero or null.
        QVERIFY(!o.sunucu.istekler("POST", o.yol("/depo/fiyat/uygula"))[0].json().contains("onay_adet"));
    }

    // A non-owner's rate change: the preview shows the owner block and nothing is sent.
    void sahipOlmayanOrani() {
        AkisOrtami o;
        o.onizle(Json{{"imza", "i"}, {"etkilenen", 3}});
        const auto s =
            bekle(fiyatDegisikligiUygula(&o.ev, o.istemci, Json{{"tur", "grup_oran"}, {"grup_id", 1}}, false,
                                         {.sahipGerekir = true, .arayuz = &o.ui}));
        QVERIFY(!s);
        // One preview and no apply request together show that the refusal came from the dialog,
        // not from an earlier check.
        QCOMPARE(o.kayit.onizlemeler, 1);
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/depo/fiyat/uygula")), 0);
    }

    // A new group that touches nothing goes without a dialog; a failed preview says so.
    void etkisizseDogrudanVeOnizlemeHatasi() {
        AkisOrtami o;
        // Zero affected products is what lets etkisizseDogrudan skip the dialog; the preview
        // request itself is still made.
        o.onizle(Json{{"imza", "i"}, {"etkilenen", 0}});
        o.sunucu.zarfYanitla("POST", o.yol("/depo/fiyat/uygula"), 200, true, QStringLiteral("Grup eklendi"));
        QVERIFY(bekle(fiyatDegisikligiUygula(&o.ev, o.istemci, fiyatGrupSilDegisikligi(1), true,
                                             {.etkisizseDogrudan = true, .arayuz = &o.ui})));
        QCOMPARE(o.kayit.onizlemeler, 0);
        QCOMPARE(o.kayit.bildirimler, QStringList{QStringLiteral("Grup eklendi|")});
        // Scripted on the same path as the first preview, this reply answers the second call,
        // which therefore fails before any dialog opens.
        o.sunucu.zarfYanitla("POST", o.yol("/depo/fiyat/onizle"), 422, false, QStringLiteral("Olmaz."));
        QVERIFY(!bekle(
            fiyatDegisikligiUygula(&o.ev, o.istemci, fiyatGrupSilDegisikligi(1), true, {.arayuz = &o.ui})));
        QCOMPARE(o.kayit.hatalar, QStringList{QStringLiteral("Önizleme alınamadı|Olmaz.")});
    }

    void bilgiKaydet() {
        AkisOrtami o;
        // Only the apply path is scripted, because this kind of save goes there directly, with no
        // preview and no count to confirm.
        o.sunucu.zarfYanitla("POST", o.yol("/depo/fiyat/uygula"), 200, true, QString());
        QVERIFY(bekle(fiyatBilgisiKaydet(&o.ev, o.istemci, fiyatGrupSilDegisikligi(2), &o.ui)));
        QCOMPARE(o.kayit.bildirimler, QStringList{QStringLiteral("Kaydedildi|")});
        const Json govde = o.sunucu.sonIstek().json();
        QCOMPARE(govde["imza"], Json(""));
        QVERIFY(!govde.contains("onay_adet"));
    }

    void geriAlmaMaddeleri_data() {
        QTest::addColumn<QString>("onizleme");
        QTest::addColumn<QStringList>("maddeler");
        // Counts missing from the reply produce no line, with one exception: the site line is
        // present in both rows and says that nothing changes when there is no count.
        QTest::newRow("yalnız iki") << R"({"geri_alinacak":1200})"
                                    << QStringList{"1.200 kayıt işlemden önceki değerine döner.",
                                                   "Sitedeki fiyatlar değişmez."};
        // All four counts are set, which fixes the order of the lines: restored, skipped,
        // recalculated, sent to the site.
        QTest::newRow("hepsi")
            << R"({"geri_alinacak":3,"sonradan_degisen":1,"yeniden_hesaplanan":5,"site_degisecek":2})"
            << QStringList{"3 kayıt işlemden önceki değerine döner.",
                           "1 kayıt bu işlemden sonra yeniden değiştiği için ATLANIR (son değer korunur).",
                           "5 ürünün fiyatı geri dönen grup oranlarına göre yeniden hesaplanır.",
                           "2 ürünün fiyatı CANLI SİTENİZE gönderilecek."};
    }
    void geriAlmaMaddeleri() {
        QFETCH(QString, onizleme);
        QFETCH(QStringList, maddeler);
        const FiyatGeriAlOnizleme o =
            FiyatGeriAlOnizleme::zarftan(Json{{"data", {{"onizleme", Json::parse(onizleme.toStdString())}}}});
        QCOMPARE(fiyatGeriAlmaMaddeleri(o), maddeler);
    }

    void geriAlmaAkisi() {
        AkisOrtami o;
        // "yeni_tur" is a type without a label of its own, so the prompt further down must show
        // the raw code.
        const FiyatIslemi islem{.id = 7,
                                .tur = QStringLiteral("yeni_tur"),
                                .ozet = QStringLiteral("Özet"),
                                .createdAt = QStringLiteral("2025-03-07T14:05:00")};
        // Scripted once and used by all three undo runs below; only the reply to the undo itself
        // changes between them.
        o.sunucu.zarfYanitla(
            "POST", o.yol("/depo/fiyat/geri-al-onizle"), 200, true, {},
            Json{{"onizleme", {{"sahip_gerekli", true}, {"imza", "g"}, {"geri_alinacak", 2}}}});
        QVERIFY(!bekle(fiyatIsleminiGeriAl(&o.ev, o.istemci, islem, false, &o.ui)));
        QCOMPARE(o.kayit.hatalar,
                 QStringList{QStringLiteral(
                     "Firma sahibi onayı gerekiyor|Bu işlemi yalnız firma sahibi geri alabilir.")});
        // The owner check comes before the question, so a user who may not undo the operation is
        // never asked to confirm it.
        QVERIFY(o.kayit.onaylar.isEmpty());
        o.sunucu.zarfYanitla("POST", o.yol("/depo/fiyat/geri-al"), 200, true, QString());
        QVERIFY(bekle(fiyatIsleminiGeriAl(&o.ev, o.istemci, islem, true, &o.ui)));
        // The first two entries are the title and the text; the item lines have their own test
        // above. The stored time 2025-03-07T14:05:00 is shown as 07.03.2025 14:05.
        QCOMPARE(o.kayit.onaylar.mid(0, 2),
                 (QStringList{QStringLiteral("İşlem geri alınsın mı?"),
                              QStringLiteral("yeni_tur · 07.03.2025 14:05\nÖzet")}));
        QCOMPARE(o.sunucu.sonIstek().json(), Json({{"islem_id", 7}, {"imza", "g"}}));
        QCOMPARE(o.kayit.bildirimler, QStringList{QStringLiteral("İşlem geri alındı|")});
        o.sunucu.zarfYanitla("POST", o.yol("/depo/fiyat/geri-al"), 409, false, QStringLiteral("Değişti."));
        QVERIFY(!bekle(fiyatIsleminiGeriAl(&o.ev, o.istemci, islem, true, &o.ui)));
        // The error of the non-owner run is still first in the list, so the newest entry is read.
        QCOMPARE(o.kayit.hatalar.last(),
                 QStringLiteral("Önizlemeden sonra veriler değişti|Değişti. Yeniden deneyin."));
    }

    void pencereKapanisi_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::newRow("dokunulmamış") << QString();
        QTest::newRow("ad yazılmış") << QStringLiteral("Yeni Grup");
    }
    // The group window as the screen opens it: untouched, Esc closes it with nothing; with a
    // typed name Esc asks first, keeps the text on "Vazgeç" and closes with nothing on "onay".
    void pencereKapanisi() {
        QFETCH(QString, yazilan);
        QWidget ev;
        ev.resize(1100, 760);
        // The window has to be really exposed: the checks below depend on isVisible(), which is
        // false for a child of a hidden window.
        ev.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ev));
        // Two levels tell three outcomes apart: no outer value means the form is still open, an
        // outer value with an empty inner one means it closed with nothing, and an inner value is
        // the change to send.
        std::optional<std::optional<Json>> sonuc;
        // The parent and the result pointer are parameters and not captures, so they are stored in
        // the coroutine's own frame and stay available after it suspends.
        auto ac = [](QWidget *b, std::optional<std::optional<Json>> *s) -> QCoro::Task<> {
            FiyatMarkasi marka{.markaId = 3, .ad = QStringLiteral("ABB")};
            *s = co_await fiyatGrupFormu(b, std::nullopt, std::move(marka), false);
        };
        // The task is deliberately not awaited. It starts at once, runs up to the open form and
        // resumes when that closes, so ev and sonuc must outlive it.
        ac(&ev, &sonuc);
        FiyatGrupFormu *form = nullptr;
        // The form is looked up again on each try while events are processed, as it may not be
        // visible yet when the call above returns.
        QTRY_VERIFY((form = ev.findChild<FiyatGrupFormu *>()) && form->isVisible());
        // Belongs to the form, so this pointer and the esc helper are usable only while the form
        // exists.
        QLineEdit *ad = form->ad()->alan();
        if (!yazilan.isEmpty())
            QTest::keyClicks(ad, yazilan);
        const auto esc = [ad] {
            QTest::keyClick(ad, Qt::Key_Escape);
        };
        if (yazilan.isEmpty()) {
            esc();
            QTRY_VERIFY(sonuc.has_value());
            QVERIFY(!*sonuc);
            // An untouched form must close without asking, so no question may be on screen
            // afterwards.
            QVERIFY(!gorunenSoru(&ev));
            return;
        }
        // The first condition describes the state after staying: no result yet, the form visible
        // and the typed name intact. The second one describes the state after leaving.
        const QString hata = ayrilmaSorusunuDene(
            &ev, esc, [&] { return !sonuc && form->isVisible() && ad->text() == yazilan; },
            [&] { return sonuc.has_value(); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY(!*sonuc);
    }

    // The dialogs' fields: the purchase field follows the chain, the sale help names the
    // default group's rate, the list percentage is signed by the direction.
    void pencereler() {
        // The stored figures agree with each other: 40 and then 10 percent off leaves 0.60 × 0.90
        // = 0.54, a discount of 46.
        const FiyatGrubu g = FiyatGrubu::fromJson(
            Json::parse(R"({"id":5,"alis_zincir":"40+10","alis_iskonto":46,"satis_iskonto":10})"));
        const FiyatGrubu v =
            FiyatGrubu::fromJson(Json::parse(R"({"id":1,"varsayilan":true,"satis_iskonto":12.5})"));
        FiyatOranFormu oran(g, v);
        QVERIFY(oran.alis()->saltOkunur());
        QCOMPARE(oran.satisYardimi(), QStringLiteral("Boş = markanın varsayılan grubundan (%12,5)."));
        // Emptied through key events, as a user would do it. With the chain gone the purchase
        // field becomes editable again.
        oran.zincir()->alan()->selectAll();
        QTest::keyClick(oran.zincir()->alan(), Qt::Key_Backspace);
        QVERIFY(!oran.alis()->saltOkunur());
        oran.alis()->setMetin(QStringLiteral("46"));
        oran.devam();
        // Only what changed is sent. The chain goes as an explicit null so that it is cleared, the
        // purchase rate goes as a number, and the untouched sale rate is absent.
        QCOMPARE(fiyatDegisiklikMetni(*oran.durum().degisiklik),
                 QStringLiteral(R"({"tur":"grup_oran","grup_id":5,"alis_zincir":null,"alis":46.0})"));
        FiyatOranFormu ayni(g, v);
        ayni.devam();
        // Continuing without an edit is counted as "no change" and not turned into a request.
        QCOMPARE(ayni.durum().degisiklikYok, 1);

        FiyatListeYuzdeFormu yuzde(QStringLiteral("Marka — markanın tüm ürünleri"));
        // The user types a plain 8 and the direction supplies the sign, giving -8.
        yuzde.yonAyarla(-1);
        QTest::keyClicks(yuzde.yuzdeAlani()->alan(), QStringLiteral("8"));
        yuzde.devam();
        QCOMPARE(yuzde.durum().yuzde, std::optional<double>(-8));

        FiyatGrupFormu yeni(std::nullopt, FiyatMarkasi{.markaId = 3, .ad = QStringLiteral("ABB")}, false);
        QTest::keyClicks(yeni.zincir()->alan(), QStringLiteral("40+10"));
        // A chain typed into a new group locks the purchase field just as a stored one does.
        QVERIFY(yeni.alis()->saltOkunur());
    }

    // The functions under test run here, while the rows are built; panelKurallari() only compares
    // the two texts.
    void panelKurallari_data() {
        QTest::addColumn<QString>("bulunan");
        QTest::addColumn<QString>("beklenen");
        const QList<FiyatMarkasi> markalar{{.ad = QStringLiteral("IRMAK")}, {.ad = QStringLiteral("İnci")}};
        const auto suz = [&](const char *q) {
            QStringList adlar;
            for (const FiyatMarkasi &m : fiyatMarkaSuz(markalar, QString::fromUtf8(q)))
                adlar << m.ad;
            return adlar.join(u',');
        };
        QTest::newRow("ırmak bulur") << suz("ırmak") << "IRMAK";
        QTest::newRow("irmak bulmaz") << suz("irmak") << "";
        QTest::newRow("inci") << suz(" inci ") << "İnci";
        // Having no group takes precedence: the two groups with missing purchase rates are not
        // mentioned when the group count is 0.
        QTest::newRow("grup yok") << fiyatMarkaDurumu({.grupSayisi = 0, .alisGirilmemisGrup = 2}).metin
                                  << "Grup yok";
        QTest::newRow("alış eksik") << fiyatMarkaDurumu({.grupSayisi = 3, .alisGirilmemisGrup = 2}).metin
                                    << "Alış eksik 2";
        QTest::newRow("alış tam") << fiyatMarkaDurumu({.grupSayisi = 3}).metin << "Alış tam";
        QTest::newRow("mod boş") << fiyatModMetni("") << "Mod: Kapalı";
        QTest::newRow("mod bilinmeyen") << fiyatModMetni("deneme") << "Mod: deneme";
        QTest::newRow("mod gölge") << fiyatModMetni("golge") << "Mod: Gölge";
        QTest::newRow("tür geri alma") << turRengi("geri_alma").ton << "iade";
        // Label and tone are joined to check both at once: the unknown code "x" is its own label
        // and gets the tone "muted".
        QTest::newRow("tür bilinmeyen") << turRengi("x").etiket + turRengi("x").ton << "xmuted";
        QTest::newRow("kaynak") << fiyatKaynakEtiketi("masaustu") << "Masaüstü";
        // The rows pin the step at 1180: one pixel less gives 3 columns, 1180 gives 6. A width of
        // 759 is already down to 2.
        QTest::newRow("sütun 1179") << QString::number(FiyatOzetSeridi::sutunSayisi(1179)) << "3";
        QTest::newRow("sütun 1180") << QString::number(FiyatOzetSeridi::sutunSayisi(1180)) << "6";
        QTest::newRow("sütun 759") << QString::number(FiyatOzetSeridi::sutunSayisi(759)) << "2";
        QTest::newRow("site 0") << SiteSeridi::metinOf(0) << "Sitedeki fiyatlar değişmez.";
        // Only the first 16 characters are compared, enough to see the count in the sentence.
        QTest::newRow("site 1") << SiteSeridi::metinOf(1).left(16) << "Onaylarsanız 1 ü";
        // Pages count from 1 and the second argument is the number of rows on the page. With 30 to
        // a page, page 2 starts at 30 + 1 = 31 and its 15 rows end at 45, which is the total, so
        // no next page follows.
        QTest::newRow("geçmiş 2. sayfa") << FiyatGecmisPenceresi::altMetni(2, 15, 45) << "31–45 / 45";
        QTest::newRow("geçmiş sonraki yok")
            << QString::number(FiyatGecmisPenceresi::sonrakiVar(2, 15, 45)) << "0";
        QTest::newRow("geçmiş 1. sayfa") << FiyatGecmisPenceresi::altMetni(1, 30, 31) << "1–30 / 31";
        QTest::newRow("geçmiş sonraki var")
            << QString::number(FiyatGecmisPenceresi::sonrakiVar(1, 30, 31)) << "1";
    }
    void panelKurallari() {
        QFETCH(QString, bulunan);
        QFETCH(QString, beklenen);
        QCOMPARE(bulunan, beklenen);
    }

    void kartOzeti_data() {
        QTest::addColumn<QString>("bilgi");
        QTest::addColumn<QString>("satirlar"); // label=value (note), joined by " | "
        // With the price rule off the sale price equals the list price. 100 × 34.56789 gives
        // 3456.789, shown as 3.456,79, while the rate itself keeps four decimals.
        QTest::newRow("USD elle")
            << R"({"kart":{"pb":"USD","liste":100,"fiyat_kurali":false,"site_fiyat":3456.79},"kur":34.56789})"
            << "Liste=100,00 USD (KDV hariç) | Satış=100,00 USD (Elle fiyat (kural kapalı)) | "
               "Site=3.456,79 ₺ (1 USD = 34,5679 ₺) | Alış=Anlaşma yok () | Marj=— () | Grup=Yok ()";
        // The site price and its converted value differ by only 0.004, and the old price equals
        // the new one, so the site line has no note. Flags may also arrive as 1 instead of true.
        QTest::newRow("TRY 0.004")
            << R"({"kart":{"pb":"TRY","liste":10,"kdv_dahil":1,"fiyat_kurali":1,"site_fiyat":9,"site_eski":9,"doviz_tl_fiyat":9.004},"satis":{"oran":10,"kaynak":"grup"},"net":9,"kur":1})"
            << "Liste=10,00 ₺ (KDV dahil) | Satış=9,00 ₺ (%10 · gruptan) | Site=9,00 ₺ () | "
               "Alış=Anlaşma yok () | Marj=— () | Grup=Yok ()";
        // Here the gap is 0.01, enough for the note to name the price now on the site. A missing
        // "fiyat_kurali" counts as off, and the negative margin is the line marked red.
        QTest::newRow("0.01 ve grup")
            << R"({"kart":{"pb":"TRY","liste":10,"site_fiyat":9,"site_eski":11,"doviz_tl_fiyat":9.01,"grup_onayli":false},"grup":{"grup_no":"A-1","ad":"Genel"},"alis":{"oran":40,"kaynak":"marka"},"marj":-3})"
            << "Liste=10,00 ₺ (KDV hariç) | Satış=10,00 ₺ (Elle fiyat (kural kapalı)) | "
               "Site=9,00 ₺ (liste 11,00 ₺ · sitede şu an 9,01 ₺) | Alış=Beklenen — (%40 · marka "
               "varsayılanından) | "
               "Marj=%-3 ()! | Grup=A-1 · Genel (önerildi, doğrulanmadı)";
        // The card shrinks to a single line without a label, which is why the expected text starts
        // with "=".
        QTest::newRow("ERP yok") << R"({"kart":{"pb":"","liste":100}})"
                                 << "=ERP fiyatı yok — site fiyatı E-Ticaret'ten yönetiliyor. ()";
    }
    void kartOzeti() {
        QFETCH(QString, bilgi);
        QFETCH(QString, satirlar);
        QStringList bulunan;
        // Each line is flattened to label=value (note). The brackets stay even without a note, and
        // "!" marks a line drawn in red.
        for (const FiyatOzetSatiri &s :
             fiyatKartOzetSatirlari(FiyatKartBilgisi::fromJson(Json::parse(bilgi.toStdString()))))
            bulunan << s.etiket + u'=' + s.deger + QStringLiteral(" (") + s.not_ + u')' +
                           (s.kirmizi ? QStringLiteral("!") : QString());
        QCOMPARE(bulunan.join(QStringLiteral(" | ")), satirlar);
    }

    // The screen over the stand-in: the brands, the route's brand, the rights.
    void ekran_data() {
        // The ids are cast to qint64 in the rows because the type must match both this column and
        // the QFETCH that reads it.
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("yazabilir");
        QTest::newRow("sahip") << qint64(1) << true;
        QTest::newRow("depo sorumlusu") << qint64(8) << true;
        QTest::newRow("yalnız görüntüleme") << qint64(6) << false;
    }
    void ekran() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, yazabilir);
        DemoOturumu o;
        QVERIFY(o.kur(kullanici));
        // The screen as the route builds it: "marka_id" preselects a brand.
        EkranTablosu t;
        depoKaydi().rotalar(t);
        const EkranKurucu kurucu =
            t.coz(RotaParcalari::ayristir(QStringLiteral("/depo/fiyat-anlasmalari?marka_id=3")));
        QVERIFY(kurucu);
        // No parent is passed, so this pointer is the sole owner of the screen and destroys it
        // before the session it was built with.
        std::unique_ptr<QWidget> kurulan(kurucu.kur(*o.oturum, nullptr));
        auto *ekranp = qobject_cast<DepoFiyatEkrani *>(kurulan.get());
        QVERIFY(ekranp);
        DepoFiyatEkrani &ekran = *ekranp;
        ekran.resize(1400, 860);
        ekran.show();
        // The page arrives asynchronously; the selection and the cards are checked only once it is
        // there.
        QVERIFY(QTest::qWaitFor([&] { return ekran.sonSayfa().has_value(); }, 5000));
        QCOMPARE(ekran.seciliMarka(), 3);
        QVERIFY(ekran.findChild<QWidget *>(QStringLiteral("markalarKarti")));
        // The read-only mark and the button for a new group exclude each other: a user sees one or
        // the other, depending on the right to write.
        QCOMPARE(ekran.findChild<QWidget *>(QStringLiteral("saltOkunur")) != nullptr, !yazabilir);
        QCOMPARE(ekran.findChild<QWidget *>(QStringLiteral("yeniGrup")) != nullptr, yazabilir);
        QTRY_VERIFY(ekran.markaArama()->isVisible()); // 12 brands: more than 8
        QTest::keyClicks(ekran.markaArama()->alan(), QStringLiteral("zzz"));
        // The filtered list is waited for instead of being checked right after typing, so the test
        // does not depend on when the rows are rebuilt.
        QVERIFY(QTest::qWaitFor([&] { return ekran.findChildren<FiyatMarkaSatiri *>().isEmpty(); }, 2000));
        // An id that is not on the page falls back to the first brand. The search still hides
        // every row at this point, so the choice is made from the loaded page and not from the
        // visible list.
        ekran.markaSec(999);
        QCOMPARE(ekran.seciliMarka(), ekran.sonSayfa()->markalar.first().markaId);
        // A "marka_id" that is no whole number selects the first brand.
        const EkranKurucu bozuk =
            t.coz(RotaParcalari::ayristir(QStringLiteral("/depo/fiyat-anlasmalari?marka_id=abc")));
        // This second screen is never shown; it loads its page all the same, which is all the
        // check needs.
        std::unique_ptr<QWidget> ikinci(bozuk.kur(*o.oturum, nullptr));
        auto *ilk = qobject_cast<DepoFiyatEkrani *>(ikinci.get());
        QVERIFY(QTest::qWaitFor([&] { return ilk->sonSayfa().has_value(); }, 5000));
        QCOMPARE(ilk->seciliMarka(), ilk->sonSayfa()->markalar.first().markaId);
    }
};

} // namespace tst_depo_fiyat_ekrani

#include "tests/destek/test_kaydi.h"
// The .moc include that follows is required because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(tst_depo_fiyat_ekrani::TstDepoFiyatEkrani)
#include "tst_depo_fiyat_ekrani.moc"
