/*
 * Drives the window that picks or opens the cafe's cash register against a scripted HTTP server,
 * and checks what is sent, shown and selected. A test first scripts the GET and POST answers, then
 * builds the window through Ortam, loads it with yukle() and acts through sec() or olustur(),
 * which write to the same settings path. The window takes over the settings in a successful reply,
 * so a scripted answer also decides the state the next step starts from. The last two tests use
 * the real opener over a shown parent instead and check the bool it hands back.
 */
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_kasa_ayar_penceresi.h"
#include "app/ekranlar/kafe/kafe_z_parcalari.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/kit/dpx_diyalog.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_kasa_ayar {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

// Malformed text makes parse throw, so a typing slip in a test's JSON ends that test at once.
Json j(const char *metin) {
    return Json::parse(metin);
}

// Register 1 is the till's default, 2 the cafe's, 3 inactive.
Json ayarlar(const char *ek = "") {
    // The closing brace is left off so that ek can still add members. ek is written as bare
    // members, with no braces and no leading comma.
    std::string m = R"({"kasa_id":2,"etkin_kasa_id":2,"kasalar":[
        {"id":1,"ad":"Merkez Kasa","varsayilan":true,"finans_hesap_id":4},
        {"id":2,"ad":"Kafe Kasası","finans_hesap_id":0},
        {"id":3,"ad":"Eski Kasa","aktif":false}])";
    // A later key of ek overrides the same one before it.
    m += *ek ? std::string(",") + ek + "}" : std::string("}");
    // With ek as "kasa_id":7 the text holds kasa_id twice, and the parsed object keeps 7 while
    // etkin_kasa_id stays 2.
    return Json::parse(m);
}

// The member order matters: auth takes its address from sunucu, and istemci keeps to the client
// inside auth. Members are destroyed in reverse, so the client goes before the server it talks to.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KafeIstemci istemci{*auth.client};
    QString yol = kApi + QStringLiteral("/kafe/ayarlar");
    QStringList onaylar;
    // Read when the window asks, not when it is built, so a test may set it at any time before the
    // question.
    bool onayCevabi = true;

    // The window inside its frame, which owns it.
    std::pair<KafeKasaAyarPenceresi *, std::unique_ptr<QWidget>> ac() {
        // The frame in the second half of the pair owns p. The caller must keep it for as long as
        // p is used, even where the test itself never touches it.
        auto *p = new KafeKasaAyarPenceresi(istemci);
        p->gecikme = std::chrono::milliseconds(10);
        // Stands in for the question dialog: it notes the title and answers without suspending, so
        // no test has to click a dialog away.
        p->onay = [this](QWidget *, QString baslik, QString, QStringList) -> QCoro::Task<bool> {
            onaylar << baslik;
            co_return onayCevabi;
        };
        std::unique_ptr<QWidget> c(p->cerceve());
        return {p, std::move(c)};
    }
    // Choosing a register and opening a new one both POST to yol, so this counts the two kinds
    // together.
    int yazmaSayisi() const { return sunucu.istekSayisi("POST", yol); }
};

// A band that is missing and one that is hidden both give an empty text. isHidden() is used
// because ac() never shows the frame: isVisible() would be false for every band in it.
QString bantMetni(QWidget *w, const char *anahtar) {
    auto *b = w->findChild<kafe::ZBant *>(QString::fromLatin1(anahtar));
    return b && !b->isHidden() ? b->metin() : QString();
}

// A missing button counts as disabled here.
bool kaydetEtkin(QWidget *cerceve) {
    auto *d = cerceve->findChild<KfDugme *>(QStringLiteral("kafe-kasa-ayar-kaydet"));
    return d && d->etkin();
}

} // namespace

// Every test builds its own Ortam, and a test with a _data slot does so again for each row, so no
// request count or answer carries over.
class TstKafeKasaAyar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yuklemeHatalari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("metin");
        // The server's own "Yetki yok" is not shown: for a 403 the band names the permission that
        // is needed.
        QTest::newRow("403")
            << 403 << QByteArray(R"({"success":false,"message":"Yetki yok"})")
            << QStringLiteral("Kafe kasası ayarı için Kafe yönetici yetkisi (zelpa_kafem.manage) gerekir.");
        // The body is HTML, not JSON, so the text has to come from the status alone.
        QTest::newRow("uc yok") << 404 << QByteArray("<html>404 Not Found</html>")
                                << QStringLiteral("Zelpa Kafe masaüstü uçları sunucuda henüz etkin değil.");
        // Here the server's message is kept and put after a fixed opening.
        QTest::newRow("500") << 500 << QByteArray(R"({"success":false,"message":"Veritabanı meşgul"})")
                             << QStringLiteral("Kafe ayarları okunamadı: Veritabanı meşgul");
    }
    void yuklemeHatalari() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, metin);
        Ortam o;
        // The answers are used in order: the first read meets the error, the second gets valid
        // settings.
        o.sunucu.yanitla("GET", o.yol,
                         QList<Yanit>{Yanit::ham(durum, govde), Yanit::zarf(200, true, {}, ayarlar())});
        auto [p, cerceve] = o.ac();
        QWidget *c = cerceve.get();
        QVERIFY(bekle(p->yukle()));
        QCOMPARE(bantMetni(c, "kafe-kasa-ayar-hata"), metin);
        // Without settings there is nothing to choose from, so saving must stay off until a read
        // succeeds.
        QVERIFY(!kaydetEtkin(c));
        // "Tekrar dene" reads again.
        QVERIFY(bekle(p->yukle()));
        QVERIFY(p->ayarlar());
        // The selection starts at the cafe's register 2, not at register 1, which is marked as the
        // till's default.
        QCOMPARE(p->seciliId(), std::optional<qint64>(2));
        QVERIFY(kaydetEtkin(c));
    }

    void satirlarVePaylasim() {
        Ortam o;
        // Only the effective id is changed to 9, which is in no row. kasa_id stays 2, so the
        // chosen and the effective register differ.
        o.sunucu.zarfYanitla("GET", o.yol, 200, true, {},
                             ayarlar(R"("etkin_kasa_id":9,"kasa_paylasim":{"sebep":"market_varsayilan"})"));
        auto [p, c] = o.ac();
        QVERIFY(bekle(p->yukle()));
        QVERIFY(c->findChild<QWidget *>(QStringLiteral("kafe-kasa-ayar-secim-1")));
        QVERIFY(c->findChild<QWidget *>(QStringLiteral("kafe-kasa-ayar-secim-2")));
        // Register 3 carries "aktif":false and gets no row. The other two have no such key and
        // count as active.
        QVERIFY(!c->findChild<QWidget *>(QStringLiteral("kafe-kasa-ayar-secim-3")));
        // The effective register is not listed: the band names it so and no row has the badge.
        QVERIFY(
            bantMetni(c.get(), "kafe-kasa-ayar-paylasim")
                .startsWith(QStringLiteral("Şu anki kasa: Kafe tahsilatı Market (Kasa Satış) modülünün")));
        for (KfRozet *r : c->findChildren<KfRozet *>())
            QVERIFY(r->ayar().metin != u"Şu anki");
        QCOMPARE(p->adAlani()->metin(), QString());
    }

    // The same register again sends nothing, unless the server warns that it is shared.
    void zatenSecili_data() {
        QTest::addColumn<QByteArray>("ek");
        QTest::addColumn<int>("yazma");
        QTest::newRow("uyarisiz") << QByteArray() << 0;
        QTest::newRow("paylasim uyarili")
            << QByteArray(R"("kasa_paylasim":{"sebep":"market_hareketi"})") << 1;
    }
    void zatenSecili() {
        QFETCH(QByteArray, ek);
        QFETCH(int, yazma);
        Ortam o;
        // An empty QByteArray still gives a pointer to a terminating zero, so ayarlar() adds no
        // member for the first row.
        o.sunucu.zarfYanitla("GET", o.yol, 200, true, {}, ayarlar(ek.constData()));
        o.sunucu.zarfYanitla("POST", o.yol, 200, true, {}, ayarlar());
        auto [p, c] = o.ac();
        QVERIFY(bekle(p->yukle()));
        // No secimYap() comes before this, so the register preselected by the load, 2, is the one
        // being saved.
        QVERIFY(bekle(p->sec()));
        QCOMPARE(o.yazmaSayisi(), yazma);
        // kaydedildi() tells of a write that succeeded, not of a press: the press that sends
        // nothing leaves it false.
        QCOMPARE(p->kaydedildi(), yazma == 1);
        if (yazma == 0)
            QCOMPARE(bantMetni(c.get(), "kafe-kasa-ayar-bilgi"),
                     QStringLiteral("Bu kasa zaten Kafe kasası."));
        else
            QCOMPARE(o.sunucu.sonIstek().json()["kasa_id"], Json(2));
    }

    // A success followed by a failure: the window was saved; the refusal shows in its band.
    void basariSonraRet() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol, 200, true, {}, ayarlar());
        // The first write is accepted and makes register 1 effective; the second is refused with a
        // 409.
        o.sunucu.yanitla(
            "POST", o.yol,
            QList<Yanit>{Yanit::zarf(200, true, {}, ayarlar(R"("kasa_id":1,"etkin_kasa_id":1)")),
                         Yanit::json(409, j(R"({"success":false,"message":"Kasa Market ile ortak.",
                                          "code":"KASA_PAYLASIMLI"})"))});
        auto [p, c] = o.ac();
        QVERIFY(bekle(p->yukle()));
        p->secimYap(1);
        QVERIFY(bekle(p->sec()));
        QCOMPARE(p->bilgi(),
                 QStringLiteral("Kafe kasası: Merkez Kasa. Kafe tahsilatı ve Kafe Z'si bu kasaya yazılır."));
        QCOMPARE(p->seciliId(), std::optional<qint64>(1));
        p->secimYap(2);
        QVERIFY(bekle(p->sec()));
        // The later refusal must not take back the earlier success, since the register did change
        // while the window was open.
        QVERIFY(p->kaydedildi());
        QVERIFY(!p->yazmaHatasi().isEmpty());
        QVERIFY(!bantMetni(c.get(), "kafe-kasa-ayar-islem-hatasi").isEmpty());
        // The refused choice was 2, but the settings stay those of the last accepted reply, with 1
        // in effect.
        QCOMPARE(p->ayarlar()->etkinKasaId, std::optional<qint64>(1));
        // Saving is possible again after the refusal, so the user can retry or choose another
        // register.
        QVERIFY(kaydetEtkin(c.get()));
    }

    void yeniKasa_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("onay");
        QTest::addColumn<QString>("gonderilen"); // empty: nothing sent
        QTest::newRow("bos ad") << QString() << true << QStringLiteral("Kafe Kasası");
        // The spaces around the name are cut before sending, while the one inside it stays.
        QTest::newRow("bosluklu") << QStringLiteral("  Teras Kasası ") << true
                                  << QStringLiteral("Teras Kasası");
        QTest::newRow("vazgecildi") << QStringLiteral("Teras") << false << QString();
    }
    void yeniKasa() {
        QFETCH(QString, yazilan);
        QFETCH(bool, onay);
        QFETCH(QString, gonderilen);
        Ortam o;
        o.onayCevabi = onay;
        o.sunucu.zarfYanitla("GET", o.yol, 200, true, {}, ayarlar(R"("kasalar":[])"));
        // The reply names register 7, but its list holds only 1, 2 and 3. The selection therefore
        // has to follow the id in the reply.
        o.sunucu.zarfYanitla("POST", o.yol, 200, true, {}, ayarlar(R"("kasa_id":7,"etkin_kasa_id":7)"));
        auto [p, c] = o.ac();
        QVERIFY(bekle(p->yukle()));
        // If saving is enabled, something must be selected, even though the list of registers is
        // empty.
        QVERIFY(!kaydetEtkin(c.get()) || p->seciliId());
        p->adAlani()->metinAyarla(yazilan);
        QVERIFY(bekle(p->olustur()));
        // The question comes exactly once in every row, also in the one where the answer is no.
        QCOMPARE(o.onaylar.size(), 1);
        QVERIFY(o.onaylar.first().endsWith(QStringLiteral("\" açılıp Kafe kasası yapılsın mı?")));
        if (gonderilen.isEmpty()) {
            QCOMPARE(o.yazmaSayisi(), 0);
        } else {
            const Json g = o.sunucu.sonIstek().json();
            QCOMPARE(g["kasa_olustur"], Json(true));
            QCOMPARE(QString::fromStdString(g["kasa_adi"].get<std::string>()), gonderilen);
            QCOMPARE(p->seciliId(), std::optional<qint64>(7));
            QVERIFY(p->bilgi().startsWith(QLatin1Char('"') + gonderilen + QStringLiteral("\" açıldı")));
        }
    }

    void aktifKasaYok() {
        Ortam o;
        // A null kasa_id and a single inactive register leave nothing that could be selected.
        o.sunucu.zarfYanitla("GET", o.yol, 200, true, {},
                             j(R"({"kasa_id":null,"kasalar":[{"id":3,"ad":"Eski","aktif":false}]})"));
        auto [p, c] = o.ac();
        QVERIFY(bekle(p->yukle()));
        // The notice is searched for by its text among all labels of the frame.
        bool metinVar = false;
        for (QLabel *l : c->findChildren<QLabel *>())
            metinVar |= l->text() == u"Aktif kasa yok: aşağıdan yeni bir Kafe kasası açın.";
        QVERIFY(metinVar);
        QVERIFY(!kaydetEtkin(c.get()));
        // Opening a new register is the only way on from here, so its button must work while
        // saving is off.
        auto *olustur = c->findChild<KfDugme *>(QStringLiteral("kafe-kasa-ayar-olustur"));
        QVERIFY(olustur && olustur->etkin());
    }

    // An unclear "Aç ve seç" pressed again with the same name goes under the same id; the settings
    // are read again after it. Another name is another request.
    void belirsizOlusturmaAyniKimlik() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol, 200, true, {}, ayarlar());
        // Both dropped connections leave open whether the server carried out the write. Only the
        // third request gets an answer.
        o.sunucu.yanitla("POST", o.yol,
                         QList<Yanit>{Yanit::dusur(), Yanit::dusur(), Yanit::zarf(200, true, {}, ayarlar())});
        auto [p, c] = o.ac();
        QVERIFY(bekle(p->yukle()));
        // Counted after the first load, so that any higher number below means a further read.
        const int okuma = o.sunucu.istekSayisi("GET", o.yol);
        p->adAlani()->metinAyarla(QStringLiteral("Teras"));
        QVERIFY(bekle(p->olustur()));
        QVERIFY(!p->yazmaHatasi().isEmpty());
        QVERIFY(!p->kaydedildi());
        // The read that follows an unclear write may still be under way when olustur() returns, so
        // the count is polled.
        QTRY_VERIFY(o.sunucu.istekSayisi("GET", o.yol) > okuma);
        QVERIFY(bekle(p->olustur()));
        QVERIFY(p->kaydedildi());
        p->adAlani()->metinAyarla(QStringLiteral("Bahçe"));
        QVERIFY(bekle(p->olustur()));
        const QList<AlinanIstek> yazmalar = o.sunucu.istekler("POST", o.yol);
        // Three presses make four requests. The two presses for "Teras" account for the first
        // three, which must share one istek_id, and "Bahçe" for the last.
        QCOMPARE(yazmalar.size(), 4);
        const auto id = [&](int i) {
            return yazmalar[i].json()["istek_id"];
        };
        QCOMPARE(id(0), id(1));
        QCOMPARE(id(2), id(0));
        QVERIFY(id(3) != id(0));
    }

    // Esc does nothing while a save runs; afterwards it closes and the opener hears true.
    void escVeSonuc() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol, 200, true, {}, ayarlar());
        o.sunucu.zarfYanitla("POST", o.yol, 200, true, {}, ayarlar(R"("kasa_id":1,"etkin_kasa_id":1)"));
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        // Holds the opener's result once it arrives. It is shared with the watcher, so it stays
        // valid whichever of the two ends first.
        auto durum = std::make_shared<ayrinti::BeklemeDurumu<bool>>();
        ayrinti::izle<bool>(kafeKasaAyarPenceresiAc(&ana, o.auth.kapsayici), durum);
        KafeKasaAyarPenceresi *p = nullptr;
        // The opener hands out only a task, so the window is looked up by type under the parent.
        // The test goes on once its settings are loaded.
        QTRY_VERIFY((p = ana.findChild<KafeKasaAyarPenceresi *>()) && p->ayarlar());
        DpxDiyalogKatmani *katman = DpxDiyalogKatmani::enUstteki(&ana);
        QVERIFY(katman);
        p->secimYap(1);
        // Not waited for on purpose: the save must still be running when Esc and kapat() are tried
        // below.
        p->sec();
        QVERIFY(p->kaydediliyor());
        QTest::keyClick(katman, Qt::Key_Escape);
        p->kapat();
        QVERIFY(ana.findChild<KafeKasaAyarPenceresi *>());
        QTRY_VERIFY(p->kaydedildi());
        QTest::keyClick(katman, Qt::Key_Escape);
        // The window may be gone from here on, so only the shared result is looked at.
        QTRY_VERIFY(durum->sonuc.has_value());
        QCOMPARE(*durum->sonuc, true);
    }

    // Closing without a save gives false.
    void kaydetmedenKapat() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol, 200, true, {}, ayarlar());
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        auto durum = std::make_shared<ayrinti::BeklemeDurumu<bool>>();
        ayrinti::izle<bool>(kafeKasaAyarPenceresiAc(&ana, o.auth.kapsayici), durum);
        KafeKasaAyarPenceresi *p = nullptr;
        QTRY_VERIFY((p = ana.findChild<KafeKasaAyarPenceresi *>()) && p->ayarlar());
        auto *kapat = ana.findChild<KfDugme *>(QStringLiteral("kafe-kasa-ayar-kapat"));
        QVERIFY(kapat);
        QTest::mouseClick(kapat, Qt::LeftButton);
        // has_value() keeps "not closed yet" apart from a result of false.
        QTRY_VERIFY(durum->sonuc.has_value());
        QCOMPARE(*durum->sonuc, false);
    }
};

} // namespace tst_kafe_kasa_ayar

#include "tests/destek/test_kaydi.h"
// The tests create widgets, so the variant with a full application is used. The class is declared
// in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(tst_kafe_kasa_ayar::TstKafeKasaAyar)
#include "tst_kafe_kasa_ayar.moc"
