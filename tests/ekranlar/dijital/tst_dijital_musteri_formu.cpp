// The client form: its values and checks as tables (the body a save sends, the field errors, the
// amounts as read and shown, the end date by dates, the responsible person's choices), and the
// window offscreen against the scripted server: a 409 with each id key gives the duplicate box,
// a lost answer leaves the save open with its three ways and "Tekrar dene" sends the same id,
// and the leave question is asked once while the form holds input.
#include "app/ekranlar/dijital/dijital_musteri_formu.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_musteri_formu {

namespace {

// Used for the server's address and for each scripted path alike, so a form's requests and the
// replies prepared for them meet under one prefix.
const QString kApi = QStringLiteral("/api/mobile");
// A fixed clock keeps the expected dates stable. It is deliberately not midnight in effect: an end
// date of the same day starts at 00:00, before 14:35, which is what bitisTarihi turns on.
const QDateTime kSimdi(QDate(2026, 6, 15), QTime(14, 35));

// The smallest state that passes hatalar(): a new form with an account chosen. Starting from it,
// one bad field gives exactly one error, which the tables below count on.
DjMusteriFormuDurumu secili() {
    DjMusteriFormuDurumu d = DjMusteriFormuDurumu::yeni(kSimdi);
    d.cari = DjCari{.id = 107, .ad = QStringLiteral("Ada Kafe")};
    d.cariMetni = QStringLiteral("Ada Kafe");
    return d;
}

// The window tests' surroundings. Members are built in the order written and destroyed in reverse,
// so the server exists before auth asks for its address, and the task and the window go before the
// server does. The callbacks set in ac() hold this object's address, so it must stay where it is
// while a form is open.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QWidget pencere;
    // Borrowed, not owned, and not cleared when the window closes; use it only while the form is
    // open.
    DijitalMusteriFormu *form = nullptr;
    int soruSayisi = 0;
    // Empty until ac() starts the form. It becomes ready when the window is left, and its value
    // tells whether the profile was saved.
    std::optional<QCoro::Task<bool>> gorev;

    Ortam() {
        // Scripted before any form opens, so the form's request for the staff list already has its
        // reply.
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/personeller"), 200, true, QString(),
                           {{"personeller", {{{"id", 3}, {"ad", "Deniz"}}}}});
        pencere.resize(1400, 860);
        // The window has to be shown, because etiketMetni looks only at labels that are really
        // visible.
        pencere.show();
    }
    // Starts the form and reports whether it opened. The pointer is checked straight after the
    // call, so this relies on the acildi callback running before the task first waits. Without an
    // argument the form is for a new profile.
    bool ac(std::optional<DjMusteriDetay> mevcut = std::nullopt) {
        DjMusteriFormuAyari a;
        // Stands in for the leave question: it counts how often it is asked and answers no,
        // meaning stay.
        a.pencere.soru = [this]() -> QCoro::Task<bool> {
            ++soruSayisi;
            co_return false;
        };
        a.acildi = [this](DijitalMusteriFormu *f) {
            form = f;
        };
        gorev.emplace(dijitalMusteriFormu(&pencere, auth.kapsayici, std::move(mevcut), std::move(a)));
        return form != nullptr;
    }
    // Puts the account straight into the form's state and passes over the picker, for tests that
    // are about the save.
    void cariSec() { form->durum().cari = DjCari{.id = 107, .ad = QStringLiteral("Ada Kafe")}; }
    // Gives the first visible label containing the part, or empty text when there is none, so a
    // test can poll it until a message appears.
    QString etiketMetni(const QString &parca) {
        for (QLabel *l : pencere.findChildren<QLabel *>())
            if (l->isVisible() && l->text().contains(parca))
                return l->text();
        return {};
    }
    // The save requests in order of arrival, so their number shows whether something was sent
    // again and their positions let two tries be compared.
    QList<AlinanIstek> kayitlar() {
        return sunucu.istekler("POST", kApi + QStringLiteral("/dijital/musteri/kaydet"));
    }
    DpxFormPenceresi *formPenceresi() { return pencere.findChild<DpxFormPenceresi *>(); }
};

} // namespace

// The first tests work on DjMusteriFormuDurumu alone, without window or server. The later ones
// each build their own Ortam, so replies, saved input and question counts do not pass from one
// test to the next.
class TstDijitalMusteriFormu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // (field, text) → the body's value, or the field error that refuses the save.
    void govdeVeHatalar_data() {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("deger"); // the body's value as JSON text; "" when refused
        QTest::newRow("whole quota") << "icerik"
                                     << "12"
                                     << "icerik_adedi"
                                     << "12";
        // Quotas are whole numbers; the fraction is refused and not cut to 12.
        QTest::newRow("a fraction is no quota") << "icerik"
                                                << "12,5"
                                                << "icerik_adedi"
                                                << "";
        // One point followed by three digits groups thousands, so this is 1000 and not 1.
        QTest::newRow("thousands of a quota") << "story"
                                              << "1.000"
                                              << "story_adedi"
                                              << "1000";
        QTest::newRow("blank quota is 0") << "reels"
                                          << "  "
                                          << "reels_video_adedi"
                                          << "0";
        // Amounts are written as reals, hence 1250.0, while quotas are written as whole numbers.
        QTest::newRow("the thousands point") << "ucret"
                                             << "1.250"
                                             << "aylik_ucret"
                                             << "1250.0";
        QTest::newRow("two thousand") << "ucret"
                                      << "2.000"
                                      << "aylik_ucret"
                                      << "2000.0";
        // Two digits after a point fit neither the thousands nor the decimal comma. It could mean
        // 12,50 or 1250, so the field is refused and the user decides.
        QTest::newRow("a point and two digits is asked") << "ucret"
                                                         << "12.50"
                                                         << "aylik_ucret"
                                                         << "";
        // Once a comma is present the point can only group thousands, so the same kind of text is
        // accepted: 1250.5.
        QTest::newRow("comma settles the thousands") << "ucret"
                                                     << "1.250,50"
                                                     << "aylik_ucret"
                                                     << "1250.5";
        QTest::newRow("comma decimal") << "butce"
                                       << "1,5"
                                       << "reklam_butcesi"
                                       << "1.5";
        QTest::newRow("unreadable amount is refused, never 0") << "butce"
                                                               << "1.2.3"
                                                               << "reklam_butcesi"
                                                               << "";
        QTest::newRow("notes trimmed") << "notlar"
                                       << "  not  "
                                       << "notlar"
                                       << "\"not\"";
    }
    void govdeVeHatalar() {
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(QString, anahtar);
        QFETCH(QString, deger);
        DjMusteriFormuDurumu d = secili();
        // The table's field name picks the member to fill. Any name not listed lands in the notes,
        // so a new row for another field needs its own branch here.
        QString *hedef = alan == u"icerik"  ? &d.icerik
                         : alan == u"story" ? &d.story
                         : alan == u"reels" ? &d.reels
                         : alan == u"ucret" ? &d.ucret
                         : alan == u"butce" ? &d.butce
                                            : &d.notlar;
        *hedef = metin;
        const auto hatalar = d.hatalar();
        // A refused state stops here: the error must carry the same key the body would use, and no
        // body is built from it.
        if (deger.isEmpty()) {
            QCOMPARE(hatalar.size(), 1);
            QCOMPARE(hatalar.first().first, anahtar);
            return;
        }
        QVERIFY(hatalar.isEmpty());
        const Json g = d.govde();
        // Comparing the dumped text also checks the type: 12, 12.0 and "12" would all differ.
        QCOMPARE(QString::fromStdString(g.at(anahtar.toStdString()).dump()), deger);
        // A new profile always sends these, the responsible person as 0 for nobody.
        QCOMPARE(g.value("cari_id", 0), 107);
        // The fallbacks here are values the body would not hold, such as -5 or "x", so a missing
        // key fails as surely as a wrong one. The end date in particular must be present and
        // empty.
        QCOMPARE(g.value("sorumlu_personel_id", -5), 0);
        QCOMPARE(g.value("durum", std::string()), std::string("aktif"));
        QCOMPARE(g.value("musteri_onayi_gerekli", -1), 1);
        QCOMPARE(g.value("baslangic_tarihi", std::string()), std::string("2026-06-15"));
        QCOMPARE(g.value("bitis_tarihi", std::string("x")), std::string());
        // A new profile has no id yet; sending the key would make it look like an edit.
        QVERIFY(!g.contains("id"));
    }

    void tutarOkunusu_data() {
        // The line under an amount field tells the user how the text was understood before it is
        // saved: grouped, with two decimals, or the reason it could not be read.
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("okunus");
        QTest::newRow("1.250") << "1.250"
                               << "Kaydedilecek: 1.250,00 ₺";
        QTest::newRow("1.250,50") << "1.250,50"
                                  << "Kaydedilecek: 1.250,50 ₺";
        QTest::newRow("1,5") << "1,5"
                             << "Kaydedilecek: 1,50 ₺";
        QTest::newRow("1.2.3")
            << "1.2.3"
            << "“1.2.3” okunamadı: binlik noktalarının arasında üçer rakam olur, ondalık için "
               "virgül yazın (ör. 1.250,50).";
        // An empty field is no mistake, so neither an amount nor a complaint is shown.
        QTest::newRow("blank shows nothing") << " "
                                             << "";
    }
    void tutarOkunusu() {
        QFETCH(QString, metin);
        QFETCH(QString, okunus);
        QCOMPARE(DjMusteriFormuDurumu::tutarOkunusu(metin), okunus);
    }

    // The end is compared by dates: the default start carries the time the window opened.
    void bitisTarihi_data() {
        QTest::addColumn<QDate>("bitis");
        QTest::addColumn<bool>("gecer");
        // As a moment, 15 June 00:00 lies before the start at 14:35 and would be refused; as a
        // date the two are equal and pass.
        QTest::newRow("today, start left at its default") << QDate(2026, 6, 15) << true;
        QTest::newRow("yesterday") << QDate(2026, 6, 14) << false;
        QTest::newRow("next year") << QDate(2027, 1, 1) << true;
    }
    void bitisTarihi() {
        QFETCH(QDate, bitis);
        QFETCH(bool, gecer);
        DjMusteriFormuDurumu d = secili();
        d.bitis = bitis.startOfDay();
        QCOMPARE(d.hatalar().isEmpty(), gecer);
        if (!gecer)
            QCOMPARE(d.hatalar().first().first, QStringLiteral("bitis_tarihi"));
        else
            QCOMPARE(QString::fromStdString(d.govde().value("bitis_tarihi", std::string())),
                     bitis.toString(Qt::ISODate));
    }

    // An edited profile: a name-only assignment is kept unless the user picks someone; a held id
    // missing from the staff list is still offered; an unknown service is added; the report day
    // is clamped.
    void duzenlenenProfil() {
        // The responsible person is known by name only, the service is not in the usual list, and
        // the report day is past the upper limit.
        DjMusteriDetay m;
        m.id = 9;
        m.cariId = 107;
        m.cariAdi = QStringLiteral("Ada Kafe");
        m.sorumluVar = false;
        m.sorumluAd = QStringLiteral("Ayşe");
        m.hizmetTipi = QStringLiteral("podcast");
        m.hizmetTipiAd = QStringLiteral("Podcast Yönetimi");
        m.raporlamaGunu = 31;
        m.durum = QStringLiteral("pasif");
        DjMusteriFormuDurumu d = DjMusteriFormuDurumu::duzenlenen(m, kSimdi);
        // -1 marks "someone is assigned but the id is unknown". It differs from 0, which means
        // nobody.
        QCOMPARE(d.sorumluId, -1);
        const auto secenekler = d.sorumluSecenekleri({DjSecenek{.id = 3, .ad = QStringLiteral("Deniz")}});
        QVERIFY(secenekler.contains(std::pair(qint64(-1), QStringLiteral("Ayşe (mevcut)"))));
        QCOMPARE(d.hizmetler.last(),
                 std::pair(QStringLiteral("podcast"), QStringLiteral("Podcast Yönetimi")));
        // The profile's own service is appended after the seven others, so opening an old profile
        // does not silently change its type.
        QCOMPARE(d.hizmetler.size(), 8);
        // The report day is held between 0 and 28: 31 becomes 28, and -2 further down becomes 0.
        QCOMPARE(d.raporGunu, 28);
        QVERIFY(!d.aktif);
        Json g = d.govde();
        // While the assignment is untouched its key is left out of the body, because sending a
        // number would overwrite a person the form cannot identify. Choosing nobody sets both the
        // id and the changed flag, and then 0 is sent.
        QVERIFY(!g.contains("sorumlu_personel_id"));
        QCOMPARE(g.value("id", 0), 9);
        d.sorumluId = 0;
        d.sorumluDegisti = true;
        QCOMPARE(d.govde().value("sorumlu_personel_id", -5), 0);

        m.sorumluVar = true;
        m.sorumluPersonelId = 7;
        m.sorumluAd.clear();
        m.raporlamaGunu = -2;
        const DjMusteriFormuDurumu e = DjMusteriFormuDurumu::duzenlenen(m, kSimdi);
        // Even with an empty staff list the held id stays on offer under a made-up label, and it
        // is sent with the save although nobody touched the field.
        QVERIFY(e.sorumluSecenekleri({}).contains(std::pair(qint64(7), QStringLiteral("Personel #7"))));
        QCOMPARE(e.raporGunu, 0);
        QCOMPARE(e.govde().value("sorumlu_personel_id", -5), 7);
    }

    // A 409 with each of the three id keys shows the duplicate box with its way to the profile;
    // the edited profile's own id shows the box without it.
    void mukerrer_data() {
        // The server may name the existing profile under any of three keys. Id 9 is the profile
        // being edited, so a button leading to it would open the form's own profile.
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<qint64>("mevcut");
        QTest::addColumn<bool>("dugme");
        QTest::newRow("mevcut_id") << "mevcut_id" << qint64(31) << true;
        QTest::newRow("mevcut_profil_id") << "mevcut_profil_id" << qint64(32) << true;
        QTest::newRow("profil_id") << "profil_id" << qint64(33) << true;
        QTest::newRow("the edited profile itself") << "mevcut_id" << qint64(9) << false;
    }
    void mukerrer() {
        QFETCH(QString, anahtar);
        QFETCH(qint64, mevcut);
        QFETCH(bool, dugme);
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("/dijital/musteri/kaydet"), 409, false, QString(),
                             {{anahtar.toStdString(), mevcut}});
        DjMusteriDetay m;
        m.id = 9;
        m.cariId = 107;
        m.cariAdi = QStringLiteral("Ada Kafe");
        QVERIFY(o.ac(m));
        o.form->kaydet();
        QLabel *metin = nullptr;
        // The box appears only after the reply, so the label is looked up again on each try.
        // isVisibleTo asks whether it would show within the form, whatever the state of the window
        // around it.
        QTRY_VERIFY((metin = o.form->findChild<QLabel *>(QStringLiteral("mevcutMetni"))) &&
                    metin->isVisibleTo(o.form));
        QCOMPARE(metin->text(), QStringLiteral("Bu carinin aynı hizmet tipinde bir profili zaten var."));
        QCOMPARE(o.form->findChild<QWidget *>(QStringLiteral("mevcutProfiliAc"))->isVisibleTo(o.form), dugme);
        // The id is kept even when the button is hidden.
        QCOMPARE(o.form->mevcut()->mevcutId, mevcut);
        // Another service type takes the box away before the next save.
        auto *hizmet = o.form->findChild<QComboBox *>(QStringLiteral("hizmetTipi"));
        hizmet->setCurrentIndex(2);
        // Setting the index from code does not send activated, which Qt keeps for a choice made by
        // the user, so it is sent by hand to reach the form's handler.
        Q_EMIT hizmet->activated(2);
        QTRY_VERIFY(!metin->isVisibleTo(o.form));
    }

    // The answer lost: the save stays open with its input and its three ways; "Tekrar dene" sends
    // the same body under the same id, and the window closes once it is stored.
    void kayipYanit() {
        Ortam o;
        // Replies are used up in order: the first try loses its connection, the second is stored
        // as 77.
        o.sunucu.yanitla(
            "POST", kApi + QStringLiteral("/dijital/musteri/kaydet"),
            QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QStringLiteral("Tamam"), {{"id", 77}})});
        QVERIFY(o.ac());
        o.cariSec();
        o.form->findChild<QPlainTextEdit *>(QStringLiteral("notlar"))->setPlainText(QStringLiteral("ilk"));
        o.form->kaydet();
        // A lost connection does not tell whether the server stored the profile, so the state is
        // "unknown" and not "failed".
        QTRY_VERIFY(o.form->belirsiz());
        QVERIFY(o.form->findChild<QWidget *>(QStringLiteral("durumuSorgula"))->isVisibleTo(o.form));
        QVERIFY(o.form->findChild<QWidget *>(QStringLiteral("kaydedildiSay"))->isVisibleTo(o.form));
        QVERIFY(o.form->findChild<QWidget *>(QStringLiteral("tekrarDene"))->isVisibleTo(o.form));
        QVERIFY(o.formPenceresi());
        // One request so far: the form must not send again by itself.
        QCOMPARE(o.kayitlar().size(), 1);
        // The pending record is on disk before the answer is known.
        QVERIFY(o.form->kayitAkisi()->kayitli());
        o.form->tekrarDene();
        QTRY_VERIFY(o.gorev->isReady());
        // The task's value is true once the retry is stored; waiting takes the task over, so it
        // cannot be read again.
        QVERIFY(bekle(std::move(*o.gorev)));
        const QList<AlinanIstek> k = o.kayitlar();
        QCOMPARE(k.size(), 2);
        QCOMPARE(k[0].baslik("X-Istek-Kimligi"), k[1].baslik("X-Istek-Kimligi"));
        // Without this check two missing headers would compare equal and the line above would
        // prove nothing.
        QVERIFY(!k[0].baslik("X-Istek-Kimligi").isEmpty());
        QCOMPARE(k[0].json(), k[1].json());
    }

    // A new account whose answer was lost: pressed again with the same name it goes under the
    // same id, and the account it made becomes the form's.
    void yeniCariKayipYanit() {
        Ortam o;
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/cari"),
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QString(),
                                                                  {{"id", 901}, {"unvan", "Ece Çiçek"}})});
        QVERIFY(o.ac());
        // Answers the confirmation for opening an account with yes, so the test does not stop at a
        // dialog.
        o.form->onaySorusuAyarla([]() -> QCoro::Task<bool> { co_return true; });
        // No name is given, so this takes the first input found in the form; it relies on the
        // account field coming before the other inputs.
        auto *girdi = o.form->findChild<DpxGirdi *>();
        girdi->setMetin(QStringLiteral("Ece Çiçek"));
        o.form->cariAc();
        QTRY_COMPARE(o.form->cariAkisi()->asama(), YazmaAsamasi::belirsiz);
        // The message appears in a dialog above the form and is found by part of its wording. It
        // is then closed without a choice, before the button is pressed again.
        QTRY_VERIFY(!o.etiketMetni(QStringLiteral("aynı işlem numarasıyla")).isEmpty());
        DpxDiyalogKatmani::enUstteki(&o.pencere)->kapat({});
        o.form->cariAc();
        QTRY_VERIFY(o.form->durum().cari.has_value());
        QCOMPARE(o.form->durum().cari->id, 901);
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", kApi + QStringLiteral("/cari"));
        // Two requests, one id: that is how the server can recognise the second as the same
        // operation and not open a second account.
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[0].baslik("X-Istek-Kimligi"), l[1].baslik("X-Istek-Kimligi"));
        QCOMPARE(QString::fromStdString(l[1].json().value("ad", std::string())), QStringLiteral("Ece Çiçek"));
    }

    // A form holding input asks once before it is left; an untouched one closes at once.
    void ayrilmaSorusu() {
        Ortam o;
        QVERIFY(o.ac());
        // Closing is only requested here; the form may answer with its question first.
        o.formPenceresi()->kapatIste();
        QTRY_VERIFY(o.gorev->isReady());
        QCOMPARE(o.soruSayisi, 0);

        Ortam y;
        QVERIFY(y.ac());
        // The text is no readable amount, but it is still input that would be lost, so the
        // question must come.
        y.form->findChild<DpxGirdi *>(QStringLiteral("aylikUcret"))->setMetin(QStringLiteral("1,2,3"));
        y.formPenceresi()->kapatIste();
        QTRY_COMPARE(y.soruSayisi, 1);
        QVERIFY(!y.gorev->isReady());
    }
};

} // namespace tst_dijital_musteri_formu

#include "tests/destek/test_kaydi.h"
// Widgets need a full QApplication, unlike the tests of the records alone.
QTEST_MAIN(tst_dijital_musteri_formu::TstDijitalMusteriFormu)
#include "tst_dijital_musteri_formu.moc"
