// The bulk AI wizard: the plan's rules on a hand-driven clock (choosable days, the hour list, a
// changed hour dropping today, the prefill's corrections and notes, the matrix and its count, the
// step blockers, quick selection), the products dealt with a fixed seed, the run on the scripted
// server (the job's body, the stop rules as answer sequences, one request at a time under an id
// per job kept in the pending file until its outcome, a stop during a job, the month handed
// back), the product search's pause and late answers, and the views offscreen.
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_parilti.h"
#include "app/ekranlar/dijital/toplu/sihirbaz.h"
#include "app/ekranlar/dijital/toplu/sihirbaz_state.h"
#include "app/ekranlar/dijital/toplu/uretim_adimi.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_secici.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QGridLayout>
#include <QLabel>
#include <QRandomGenerator>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::dijital_toplu;
using namespace tarvix::test;

namespace tst_dijital_toplu {

namespace {

// This is the prefix the client's base address carries. The scripted server matches whole paths,
// so kYol repeats the prefix and has to change together with it.
const QString kApi = QStringLiteral("/api/mobile");
const QString kYol = QStringLiteral("/api/mobile/dijital/ai/toplu-uret");

// Sets the status to "bagli", the one that survives the account load in baslangic(). The texts go
// through fromLatin1, so a Turkish letter such as ş in an argument would come out garbled; keep
// the arguments plain ASCII.
DjHesap hesap(qint64 id, const char *platform, const char *kullanici) {
    DjHesap h;
    h.id = id;
    h.platform = QString::fromLatin1(platform);
    h.kullaniciAdi = QString::fromLatin1(kullanici);
    h.durum = QStringLiteral("bagli");
    return h;
}

// The name is derived from the id, so distinct ids give distinct names: urun(4) is "Ürün 4".
// uretimGorunumu() relies on the "Ürün " prefix without knowing which product was dealt.
DjUrun urun(qint64 id) {
    DjUrun u;
    u.id = id;
    u.ad = QStringLiteral("Ürün ") + QString::number(id);
    return u;
}

// Reads a local time in exactly this form, with leading zeros. A text that does not match gives an
// invalid QDateTime rather than an error, so a typo in a test row shows up only as a strange
// result later on.
QDateTime an(const char *metin) {
    return QDateTime::fromString(QString::fromLatin1(metin), QStringLiteral("yyyy-MM-dd HH:mm"));
}

// A state over the scripted server with a clock the test sets, the search pause run by hand,
// a confirmation that says yes, recorded toasts and a fixed seed.
struct Ortam {
    // Members are built in the order written here, and the order matters: dosya needs the folder's
    // path and auth needs the server's address. They are torn down in reverse, so d goes first,
    // while everything its hooks read still exists.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // The container takes ownership of the object; ret is only a reference into it and lives no
    // longer than auth.
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    // Shared between the state and the test, so a test can look up the very records the state
    // writes while a run is still going on. The file lies in the temporary folder, which keeps
    // runs apart from each other.
    std::shared_ptr<BekleyenYazmalar> dosya = std::make_shared<BekleyenYazmalar>(
        QStringLiteral("dijital"), 1, 1, gecici.yol() + QStringLiteral("/b"));
    // The hook reads this member at each call, so a test may move the clock at any point. It has
    // to be set before plan(), which counts its days from it.
    QDateTime saat = an("2030-01-10 08:00");
    QStringList bildirimler;
    QStringList hataKutulari;
    int tazeleme = 0;
    // Three answers are possible: true for held, false for refused, and no value for a right that
    // is not known yet.
    std::optional<bool> yetki = true;
    // Built at the end of the constructor because it needs the finished hooks. Tests that show the
    // whole wizard release it to a Sihirbaz, and from then on this pointer is null.
    std::unique_ptr<SihirbazState> d;

    Ortam() {
        Kancalar k;
        // The hooks capture this, so an Ortam has to stay at its address and outlive the state,
        // even after d has been handed to a wizard. Declaring the wizard after the Ortam in a test
        // gives the right order of destruction.
        k.simdi = [this] {
            return saat;
        };
        k.olusturmaYetkisi = [this] {
            return yetki;
        };
        // The lambda is no coroutine itself; it only passes on the task of a static one. The
        // coroutine's frame therefore refers to neither the closure nor the Ortam and cannot be
        // left dangling when either goes away.
        k.onay = [](int) -> QCoro::Task<bool> {
            return evet();
        };
        k.bildirim = [this](QString b, QString a) {
            // Title and detail are joined with a bar, and a toast without detail is recorded as
            // its title alone. Expected lists therefore hold either "En az bir gün seçin." or
            // "Bugün seçimden çıkarıldı|09:20 …".
            bildirimler << (a.isEmpty() ? b : b + u'|' + a);
        };
        k.hataKutusu = [this](QString b, QString m) {
            // The box is recorded before the finished task is returned, so a test sees it even
            // though nobody ever presses a button.
            hataKutulari << b + u'|' + m;
            return hic();
        };
        k.takvimiTazele = [this] {
            ++tazeleme;
        };
        k.rastgele = [] {
            // Each call gives a new generator starting from the same seed, so the products are
            // dealt in the same order however often a run is set up.
            return std::make_unique<QRandomGenerator>(7u);
        };
        d = std::make_unique<SihirbazState>(dijitalIstemciProvider(auth.kapsayici), dosya, std::move(k));
    }
    static QCoro::Task<bool> evet() { co_return true; }
    static QCoro::Task<> hic() { co_return; }

    // n jobs on consecutive days from the day after the clock's, one account, three products.
    void plan(int n) {
        // Writes the choices straight into the state instead of walking through the steps, and
        // ends on step 3, the summary, from which the tests call baslat(). The clock must be set
        // first: with 2030-01-10 the jobs fall on 2030-01-11, 2030-01-12 and so on, so none is
        // skipped for being too near.
        d->hesaplar = QList<DjHesap>{hesap(11, "instagram", "magaza")};
        for (int i = 0; i < n; ++i) {
            const QString g = saat.date().addDays(1 + i).toString(QStringLiteral("yyyy-MM-dd"));
            d->gunler << g;
            // The matrix maps a day's text to the ids of the accounts that post on that day. The
            // key must be the same yyyy-MM-dd text as in gunler, or the day and its accounts do
            // not meet.
            d->matris[g] = {11};
        }
        d->seciliUrunler = {urun(1), urun(2), urun(3)};
        d->adim = 3;
    }
};

Yanit basari(bool gorsel = true) {
    // Created as an array explicitly, so a reply without a picture carries an empty list; a
    // default-constructed value would be sent as null.
    nlohmann::ordered_json medya = nlohmann::ordered_json::array();
    if (gorsel)
        medya.push_back({{"url", "http://127.0.0.1:1/k.png"}, {"type", "image"}});
    // Without a picture the reply is still a success: the post exists, medya is empty and
    // gorsel_hata holds the reason. That combination is what the tests expect to end as gorselsiz
    // and not as hata.
    return Yanit::zarf(200, true, QStringLiteral("İçerik üretildi."),
                       {{"gonderi_id", 5},
                        {"urun", {{"ad", "Kupa"}}},
                        {"caption", "Metin"},
                        {"gorsel_hata", gorsel ? "" : "Ürünün fotoğrafı yok."},
                        {"medya", medya}});
}

// 200 an image, 201 no image, 0 a dropped reply, other statuses an error with a message.
Yanit yanit(int kod) {
    if (kod == 200 || kod == 201)
        return basari(kod == 200);
    if (kod == 0)
        return Yanit::dusur();
    // The message carries the status, so a test can tell that the server's own words reached the
    // user: 403 gives "Hata 403", which uretim_data() expects as the stop reason.
    return Yanit::zarf(kod, false, QStringLiteral("Hata %1").arg(kod));
}

QString durumAdi(IsDurumu d) {
    // There is no default label, so a compiler that warns about unhandled enum values points here
    // when a state is added. A value outside the list falls through to the empty text below.
    switch (d) {
    case IsDurumu::bekliyor:
        return QStringLiteral("bekliyor");
    case IsDurumu::uretiliyor:
        return QStringLiteral("uretiliyor");
    case IsDurumu::tamam:
        return QStringLiteral("tamam");
    case IsDurumu::gorselsiz:
        return QStringLiteral("gorselsiz");
    case IsDurumu::hata:
        return QStringLiteral("hata");
    case IsDurumu::atlandi:
        return QStringLiteral("atlandi");
    }
    return {};
}

// Joins the states in job order, with a comma and no blank. The expected texts in the tests have
// to be written the same way, for example "tamam,hata,bekliyor".
QString durumDizisi(const SihirbazState &d) {
    QStringList l;
    for (const Is &i : d.isler)
        l << durumAdi(i.durum);
    return l.join(u',');
}

} // namespace

// Qt Test runs each private slot, and one with a matching _data slot once per row. Slots that need
// a state build their own Ortam each time, so no choice, toast or pending record carries over from
// one row to the next.
class TstDijitalToplu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gunSecilebilir_data() {
        QTest::addColumn<QString>("simdi");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<QString>("gun");
        QTest::addColumn<bool>("secilebilir");
        // For today, more than 30 minutes must remain until the hour. From 09:29 to 10:00 there
        // are 31, so the day can be chosen; this row and the next two pin both sides of the limit.
        QTest::newRow("bugün 09:29, 10:00") << "2030-03-10 09:29"
                                            << "10:00"
                                            << "2030-03-10" << true;
        // Exactly 30 minutes left is already too near: the limit itself is excluded.
        QTest::newRow("bugün 09:30, 10:00") << "2030-03-10 09:30"
                                            << "10:00"
                                            << "2030-03-10" << false;
        QTest::newRow("bugün 09:31, 10:00") << "2030-03-10 09:31"
                                            << "10:00"
                                            << "2030-03-10" << false;
        QTest::newRow("dün") << "2030-03-10 08:00"
                             << "10:00"
                             << "2030-03-09" << false;
        // The half-hour rule applies to today only. Tomorrow at 00:00 is one minute away from
        // 23:59 and can still be chosen.
        QTest::newRow("yarın") << "2030-03-10 23:59"
                               << "00:00"
                               << "2030-03-11" << true;
        QTest::newRow("ayın son günü gece") << "2030-03-31 23:40"
                                            << "23:30"
                                            << "2030-03-31" << false;
        QTest::newRow("ertesi ayın ilk günü") << "2030-03-31 23:40"
                                              << "00:00"
                                              << "2030-04-01" << true;
        // From 10:00 to 10:31 there are 31 minutes, so an hour off the half-hour grid is measured
        // to the minute and not rounded.
        QTest::newRow("yılın son günü") << "2030-12-31 10:00"
                                        << "10:31"
                                        << "2030-12-31" << true;
    }
    void gunSecilebilir() {
        QFETCH(QString, simdi);
        QFETCH(QString, saat);
        QFETCH(QString, gun);
        QFETCH(bool, secilebilir);
        Ortam o;
        // Two different hours are at work: o.saat is the clock, while o.d->saat is the publishing
        // hour chosen in the wizard. Swapping them turns most rows around.
        o.saat = an(simdi.toLatin1().constData());
        o.d->saat = saat;
        QCOMPARE(o.d->gunSecilebilir(QDate::fromString(gun, Qt::ISODate)), secilebilir);
    }

    void saatListesi() {
        // The name is qualified because this slot is called the same, and inside the class it
        // hides the free function.
        const QStringList l = tarvix::dijital_toplu::saatListesi(QStringLiteral("10:00"));
        // Two entries an hour for 24 hours make 48. "10:00" is one of them already, so nothing is
        // added.
        QCOMPARE(l.size(), 48);
        QCOMPARE(l.first(), QStringLiteral("00:00"));
        QCOMPARE(l.last(), QStringLiteral("23:30"));
        const QStringList tek = tarvix::dijital_toplu::saatListesi(QStringLiteral("09:15"));
        // 09:15 is not on the half-hour grid, so it becomes the 49th entry. It goes in at its
        // place in time, between 09:00 and 09:30, and not at the end of the list.
        QCOMPARE(tek.size(), 49);
        QCOMPARE(tek.indexOf(QStringLiteral("09:15")), tek.indexOf(QStringLiteral("09:00")) + 1);
        QCOMPARE(tek.indexOf(QStringLiteral("09:30")), tek.indexOf(QStringLiteral("09:15")) + 1);
    }

    // A later hour that leaves today too near drops it with its toast; going back adds nothing.
    void saatDegisti() {
        Ortam o;
        o.saat = an("2030-03-10 09:00");
        o.d->saat = QStringLiteral("12:00");
        o.d->gunler = {QStringLiteral("2030-03-10"), QStringLiteral("2030-03-11")};
        // Today gets an account so that the test can see the matrix entry go together with the
        // day. An entry left behind would belong to a day that is no longer chosen.
        o.d->matris[QStringLiteral("2030-03-10")] = {1};
        // The clock says 09:00, so 12:00 left three hours but 09:20 leaves only 20 minutes. Today
        // goes; tomorrow is not touched by the rule.
        o.d->saatDegisti(QStringLiteral("09:20"));
        QCOMPARE(o.d->gunler, QStringList{QStringLiteral("2030-03-11")});
        QVERIFY(!o.d->matris.contains(QStringLiteral("2030-03-10")));
        QCOMPARE(o.bildirimler,
                 QStringList{QStringLiteral(
                     "Bugün seçimden çıkarıldı|09:20 saatine 30 dakikadan az kaldı ya da geçti.")});
        // At 12:00 today could be chosen again, but a dropped day is not brought back: the list
        // keeps one day and no second toast appears.
        o.d->saatDegisti(QStringLiteral("12:00"));
        QCOMPARE(o.d->gunler.size(), 1);
        QCOMPARE(o.bildirimler.size(), 1);
    }

    // Each row gives the link's fields as text and lists everything the prefill should leave
    // behind. An empty ay means that onDoldur() returned no date, which goes with the rows that
    // end up without a day.
    void onDoldur_data() {
        QTest::addColumn<QString>("simdi");
        QTest::addColumn<QStringList>("alanlar"); // tarih, saat, tur, urun, urun_ad
        QTest::addColumn<QStringList>("gunler");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("ay");
        QTest::addColumn<QStringList>("urunler");
        QTest::addColumn<QStringList>("notlar");
        const QString s = QStringLiteral("2030-03-10 14:10");
        // An hour with a single digit is accepted and brought into the two-digit form, so "9:15"
        // becomes "09:15" without a note.
        QTest::newRow("okunur saat") << s << QStringList{"2030-03-12", "9:15", "", "", ""}
                                     << QStringList{"2030-03-12"} << "09:15"
                                     << "post"
                                     << "2030-03" << QStringList{} << QStringList{};
        // An hour that cannot be read falls back to 10:00 and leaves a note; it does not stop the
        // rest of the prefill.
        QTest::newRow("okunmaz saat")
            << s << QStringList{"", "25:00", "", "", ""} << QStringList{} << "10:00"
            << "post"
            << "" << QStringList{} << QStringList{"Bağlantıdaki saat okunamadı; 10:00 kullanıldı."};
        // The date is stricter than the hour: month and day need two digits, so "2030-3-5" is
        // refused where "9:15" was accepted.
        QTest::newRow("okunmaz tarih")
            << s << QStringList{"2030-3-5", "", "", "", ""} << QStringList{} << "10:00"
            << "post"
            << "" << QStringList{} << QStringList{"Bağlantıdaki tarih okunamadı; lütfen gün seçin."};
        // The form is right but February has no 30th, so the text is treated like an unreadable
        // date and is not moved into March.
        QTest::newRow("olmayan gün") << s << QStringList{"2030-02-30", "", "", "", ""} << QStringList{}
                                     << "10:00"
                                     << "post"
                                     << "" << QStringList{}
                                     << QStringList{"Bağlantıdaki tarih okunamadı; lütfen gün seçin."};
        // A past date is readable, so it gets a note of its own that names the day in Turkish
        // notation. The day is dropped and not replaced by today.
        QTest::newRow("geçmiş tarih")
            << s << QStringList{"2030-03-09", "", "", "", ""} << QStringList{} << "10:00"
            << "post"
            << "" << QStringList{}
            << QStringList{"Bağlantıdaki tarih (09.03.2030) geçmişte kaldı; lütfen ileri bir gün seçin."};
        // The clock says 14:10, so 09:00 is past and 14:30 is only 20 minutes away. The next half
        // hour with more than 30 minutes to go is 15:00, and the day stays.
        QTest::newRow("bugün çok yakın")
            << s << QStringList{"2030-03-10", "09:00", "", "", ""} << QStringList{"2030-03-10"} << "15:00"
            << "post"
            << "2030-03" << QStringList{}
            << QStringList{"Bağlantıdaki saat (09:00) geçmiş ya da çok yakın; 15:00 olarak düzeltildi."};
        // 15:00 lies ahead of 14:40 but only by 20 minutes, so being in the future is not enough.
        // 15:30, with 50 minutes to go, is taken.
        QTest::newRow("bugün yarım saat")
            << "2030-03-10 14:40" << QStringList{"2030-03-10", "15:00", "", "", ""}
            << QStringList{"2030-03-10"} << "15:30"
            << "post"
            << "2030-03" << QStringList{}
            << QStringList{"Bağlantıdaki saat (15:00) geçmiş ya da çok yakın; 15:30 "
                           "olarak düzeltildi."};
        // At 23:45 no half hour of today is left, so the day moves to tomorrow. The asked 09:00 is
        // kept, since tomorrow has no half-hour limit.
        QTest::newRow("gece yarına")
            << "2030-03-10 23:45" << QStringList{"2030-03-10", "09:00", "", "", ""}
            << QStringList{"2030-03-11"} << "09:00"
            << "post"
            << "2030-03" << QStringList{}
            << QStringList{"Bugün için uygun saat kalmadı; içerik yarına (11.03.2030) alındı."};
        // The returned month follows the moved day and not the one in the link: 31 March turns
        // into 1 April, so the calendar has to open on April.
        QTest::newRow("ayın son günü gece")
            << "2030-03-31 23:45" << QStringList{"2030-03-31", "", "", "", ""} << QStringList{"2030-04-01"}
            << "10:00"
            << "post"
            << "2030-04" << QStringList{}
            << QStringList{"Bugün için uygun saat kalmadı; içerik yarına (01.04.2030) alındı."};
        QTest::newRow("hikaye") << s << QStringList{"", "", "story", "", ""} << QStringList{} << "10:00"
                                << "story"
                                << "" << QStringList{} << QStringList{};
        // Only "post" and "story" come out of these rows. Another type is replaced by "post", with
        // a note that shows the type's label, not its key.
        QTest::newRow("reels") << s << QStringList{"", "", "reels", "", ""} << QStringList{} << "10:00"
                               << "post"
                               << "" << QStringList{}
                               << QStringList{
                                      "Toplu üretimde yalnız Gönderi ve Hikaye desteklenir; \"Reels\" yerine "
                                      "Gönderi seçildi."};
        QTest::newRow("ürün adıyla") << s << QStringList{"", "", "", "42", "Kupa"} << QStringList{} << "10:00"
                                     << "post"
                                     << "" << QStringList{"Kupa"} << QStringList{};
        // A product id without a name still selects the product, under a made-up label with its
        // number.
        QTest::newRow("ürün adsız") << s << QStringList{"", "", "", "42", ""} << QStringList{} << "10:00"
                                    << "post"
                                    << "" << QStringList{"Ürün #42"} << QStringList{};
    }
    void onDoldur() {
        QFETCH(QString, simdi);
        QFETCH(QStringList, alanlar);
        QFETCH(QStringList, gunler);
        QFETCH(QString, saat);
        QFETCH(QString, tur);
        QFETCH(QString, ay);
        QFETCH(QStringList, urunler);
        QFETCH(QStringList, notlar);
        Ortam o;
        o.saat = an(simdi.toLatin1().constData());
        // The order of alanlar is fixed by the data slot. An empty product text turns into 0
        // through toLongLong(), and the rows expect 0 to select nothing.
        DjTopluOnDoldurma p{.tarih = alanlar[0],
                            .hesap = 0,
                            .urun = alanlar[3].toLongLong(),
                            .urunAd = alanlar[4],
                            .tur = alanlar[2],
                            .saat = alanlar[1]};
        const std::optional<QDate> a = o.d->onDoldur(p, o.saat);
        QCOMPARE(o.d->gunler, gunler);
        QCOMPARE(o.d->saat, saat);
        QCOMPARE(o.d->icerikTuru, tur);
        // Only the month is compared. No date and an empty text are made equal here, so one column
        // covers both cases.
        QCOMPARE(a ? a->toString(QStringLiteral("yyyy-MM")) : QString(), ay);
        QStringList adlar;
        for (const DjUrun &u : o.d->seciliUrunler)
            adlar << u.ad;
        QCOMPARE(adlar, urunler);
        QCOMPARE(o.d->notlar, notlar);
    }

    // The prefill's account after the load: kept when connected, else noted and the first one
    // taken; a complete prefill opens on the summary.
    void hesapOnDoldur() {
        // 12 is the second of the two connected accounts and 99 is none of them. Asking for the
        // second one matters: a prefill that was ignored would give 11 and be noticed.
        for (const qint64 istenen : {qint64(12), qint64(99)}) {
            Ortam o;
            o.saat = an("2030-03-10 08:00");
            DjTopluOnDoldurma p{.tarih = QStringLiteral("2030-03-12"), .hesap = istenen, .urun = 5};
            o.d->onDoldur(p, o.saat);
            // The accounts are filled in after onDoldur(), as they are when a load finishes later.
            // That is why the account is settled in a second call.
            o.d->hesaplar = QList<DjHesap>{hesap(11, "instagram", "a"), hesap(12, "facebook", "b")};
            o.d->hesapOnDoldur();
            const qint64 beklenen = istenen == 12 ? 12 : 11;
            QCOMPARE(o.d->varsayilanHesap(), beklenen);
            // hesapOnDoldur() also puts the chosen account on the prefilled day, so the day does
            // not need a visit to the accounts step.
            QCOMPARE(o.d->matris.value(QStringLiteral("2030-03-12")), QList<qint64>{beklenen});
            QCOMPARE(o.d->notlar.isEmpty(), istenen == 12);
            if (istenen == 99)
                QCOMPARE(o.d->notlar.first(),
                         QStringLiteral(
                             "Bağlantıdaki hesap bağlı değil ya da bulunamadı; ilk bağlı hesap seçildi."));
            QCOMPARE(o.d->adim, 0); // no prefill was passed through baslangic: stays on the days
        }
    }

    // The month at start: a readable text, else this month; a past month becomes this month; the
    // prefill's month wins; a complete prefill jumps to the summary once accounts arrive.
    void baslangic_data() {
        QTest::addColumn<QString>("ay");
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("okunur") << "2030-05"
                                << ""
                                << "2030-05";
        // Without the dash the text is not read as a month, although its digits would make one.
        // The clock's month, March 2030, is used.
        QTest::newRow("tiresiz") << "203005"
                                 << ""
                                 << "2030-03";
        QTest::newRow("sayı değil") << "2030-xx"
                                    << ""
                                    << "2030-03";
        QTest::newRow("geçmiş") << "2029-12"
                                << ""
                                << "2030-03";
        // The text says May and the prefill's day lies in July: the day wins, as the calendar has
        // to show what was chosen for the user.
        QTest::newRow("bağlantının ayı") << "2030-05"
                                         << "2030-07-02"
                                         << "2030-07";
    }
    void baslangic() {
        QFETCH(QString, ay);
        QFETCH(QString, tarih);
        QFETCH(QString, beklenen);
        Ortam o;
        o.saat = an("2030-03-10 08:00");
        // Two accounts are sent but only the one with status "bagli" should be kept, hence the
        // expected size of 1 further down.
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/hesaplar"), 200, true, QString(),
                             {{"hesaplar",
                               {{{"id", 11}, {"platform", "instagram"}, {"durum", "bagli"}},
                                {{"id", 12}, {"platform", "x"}, {"durum", "pasif"}}}}});
        std::optional<DjTopluOnDoldurma> p;
        // Day and product are given but no account and no hour. The hour keeps its default and the
        // account comes from the load, which is enough for the summary.
        if (!tarih.isEmpty())
            p = DjTopluOnDoldurma{.tarih = tarih, .urun = 7};
        // The month is set before this call returns, so it is compared at once. The accounts
        // arrive with the server's reply, and the step and the query can only be checked after
        // waiting for them.
        o.d->baslangic(ay, p);
        QCOMPARE(o.d->ay.toString(QStringLiteral("yyyy-MM")), beklenen);
        QTRY_VERIFY(o.d->hesaplar.has_value());
        QCOMPARE(o.d->hesaplar->size(), 1);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("kapsam")), QStringLiteral("tum"));
        QCOMPARE(o.d->adim, p ? 3 : 0);
    }

    void matris() {
        Ortam o;
        o.d->hesaplar = QList<DjHesap>{hesap(11, "instagram", "a"), hesap(12, "facebook", "b")};
        // The days are out of order on purpose: gunler keeps the order of choice, and
        // siraliGunler() has to sort. Text order equals date order because of the yyyy-MM-dd form.
        o.d->gunler = {QStringLiteral("2030-03-12"), QStringLiteral("2030-03-11"),
                       QStringLiteral("2030-03-13")};
        o.d->matris[QStringLiteral("2030-03-11")] = {12, 77}; // 77 is no connected account
        o.d->matris[QStringLiteral("2030-03-13")] = {};       // emptied by the user
        o.d->matris[QStringLiteral("2030-02-01")] = {11};     // a day no longer chosen
        // A missing entry and an empty one mean different things. 12 March has no entry and gets
        // the first account; 13 March was emptied by hand and stays empty. Treating the two alike
        // would bring back accounts the user had removed.
        o.d->matrisiTamamla();
        QCOMPARE(o.d->matris.keys(), (QStringList{"2030-03-11", "2030-03-12", "2030-03-13"}));
        QCOMPARE(o.d->matris.value(QStringLiteral("2030-03-12")), QList<qint64>{11});
        QCOMPARE(o.d->matris.value(QStringLiteral("2030-03-13")), QList<qint64>{});
        // 11 March counts one post, as 77 is no account, 12 March counts one and 13 March none.
        QCOMPARE(o.d->icerikSayisi(), 2);
        QCOMPARE(o.d->siraliGunler().first(), QStringLiteral("2030-03-11"));
        QCOMPARE(platformDagilimi(*o.d), QStringLiteral("Instagram 1 · Facebook 1"));
        // The range runs over the chosen days, so 13 March closes it although no post falls on
        // that day.
        QCOMPARE(tarihAraligi(*o.d), QStringLiteral("11.03.2030 – 13.03.2030"));
        // The whole-days chip: partial, then full for every day, then off for every day.
        QVERIFY(o.d->hesapBazisinda(12) && !o.d->hesapHepsinde(12));
        // Facebook was on one day of three, so the first press completes it: one post on 11 March,
        // two on 12 March and one on 13 March make 4. The second press finds it on each day and
        // takes it off everywhere, which leaves the single Instagram post of 12 March.
        o.d->hesapHepsineUygula(12);
        QVERIFY(o.d->hesapHepsinde(12));
        QCOMPARE(o.d->icerikSayisi(), 4);
        o.d->hesapHepsineUygula(12);
        QVERIFY(!o.d->hesapBazisinda(12));
        QCOMPARE(o.d->icerikSayisi(), 1);
    }

    void engel_data() {
        QTest::addColumn<int>("adim");
        QTest::addColumn<int>("kurulum"); // 0 nothing, 1 a day, 2 accounts loaded, 3 a post, 4 a product
        QTest::addColumn<QString>("engel");
        QTest::newRow("gün yok") << 0 << 0 << "En az bir gün seçin.";
        QTest::newRow("gün var") << 0 << 1 << "";
        // Accounts that were not loaded yet and a loaded list with nothing in it block with
        // different texts. The first is an optional without a value, the second an empty list.
        QTest::newRow("hesaplar yükleniyor") << 1 << 1 << "Hesaplar yükleniyor.";
        QTest::newRow("bağlı hesap yok") << 1 << 2 << "Bağlı sosyal hesap yok.";
        QTest::newRow("içerik yok") << 1 << 3 << "Her gün için en az bir hesap seçin.";
        QTest::newRow("içerik var") << 1 << 4 << "";
        QTest::newRow("ürün yok") << 2 << 4 << "En az bir ürün seçin.";
        QTest::newRow("ürün var") << 2 << 5 << "";
        // The summary itself has no blocker of its own, not even with nothing chosen. The earlier
        // steps have to be checked on the way there, which git() does.
        QTest::newRow("özet") << 3 << 0 << "";
    }
    // By the code, stage 2 is a day with an empty account list, stage 3 connects an account but
    // leaves the day without one, stage 4 puts it on the day and stage 5 adds a product. Stages
    // from 3 up build on each other; stage 2 stands alone.
    void engel() {
        QFETCH(int, adim);
        QFETCH(int, kurulum);
        QFETCH(QString, engel);
        Ortam o;
        if (kurulum >= 1)
            o.d->gunler << QStringLiteral("2030-03-12");
        if (kurulum == 2)
            o.d->hesaplar = QList<DjHesap>{};
        if (kurulum >= 3) {
            o.d->hesaplar = QList<DjHesap>{hesap(11, "instagram", "a")};
            // The entry is written as empty and not left out, so the day counts as emptied by the
            // user.
            o.d->matris[QStringLiteral("2030-03-12")] = {};
        }
        if (kurulum >= 4)
            o.d->matris[QStringLiteral("2030-03-12")] = {11};
        if (kurulum >= 5)
            o.d->seciliUrunler << urun(1);
        o.d->adim = adim;
        // No blocker and an empty text are made equal here, so an empty column means that the step
        // can be left.
        QCOMPARE(o.d->ileriEngeli().value_or(QString()), engel);
    }

    // A jump from the days to the summary stops at the first blocker with its toast.
    void git() {
        Ortam o;
        QVERIFY(!o.d->git(3));
        QCOMPARE(o.d->adim, 0);
        QCOMPARE(o.bildirimler, QStringList{QStringLiteral("En az bir gün seçin.")});
        o.d->gunler << QStringLiteral("2030-03-12");
        o.d->hesaplar = QList<DjHesap>{hesap(11, "instagram", "a")};
        // The days and accounts steps would pass now, yet the wizard stays on step 0 instead of
        // stopping at the products. The jump is made completely or not at all.
        QVERIFY(!o.d->git(3));
        QCOMPARE(o.d->adim, 0);
        QCOMPARE(o.bildirimler.last(), QStringLiteral("En az bir ürün seçin."));
        o.d->seciliUrunler << urun(1);
        QVERIFY(o.d->git(3));
        // The day had no matrix entry. The jump fills it with the first account on the way, as
        // walking through the accounts step would.
        QCOMPARE(o.d->matris.value(QStringLiteral("2030-03-12")), QList<qint64>{11});
        QVERIFY(o.d->git(0)); // back needs nothing
    }

    void hizliSec() {
        Ortam o;
        o.saat = an("2030-03-10 12:00"); // the 1st to the 9th are past, the 10th too late for 10:00
        o.d->ay = QDate(2030, 3, 1);
        // A day of another month, so the test can see that a quick choice replaces only the days
        // of the month on show.
        o.d->gunler = {QStringLiteral("2030-04-02")};
        o.d->hizliSec(QStringLiteral("gunasiri"));
        // Every other day is counted from the first choosable day, the 11th, and not from the 1st.
        // The index starts at 1 because the April day stays in front.
        QCOMPARE(o.d->gunler.mid(1, 3), (QStringList{"2030-03-11", "2030-03-13", "2030-03-15"}));
        QCOMPARE(o.d->gunler.first(), QStringLiteral("2030-04-02"));
        o.d->hizliSec(QStringLiteral("tum"));
        // 11 to 31 March are 21 days, plus the one in April. The days of the earlier choice are
        // replaced and not added to.
        QCOMPARE(o.d->gunler.size(), 1 + 21);
        o.d->hizliSec(QStringLiteral("haftaici"));
        QCOMPARE(o.d->gunler.size(), 1 + 15); // 11–29 March 2030, Monday to Friday
        // Clearing reaches further than the other choices: the April day goes too.
        o.d->hizliSec(QStringLiteral("temizle"));
        QVERIFY(o.d->gunler.isEmpty());
    }

    void urunDagit_data() {
        QTest::addColumn<int>("adet");
        QTest::addColumn<int>("urunSayisi");
        QTest::newRow("3 ürün 7 iş") << 7 << 3;
        QTest::newRow("5 ürün 2 iş") << 2 << 5;
        QTest::newRow("1 ürün 4 iş") << 4 << 1;
        QTest::newRow("2 ürün 9 iş") << 9 << 2;
        QTest::newRow("4 ürün 4 iş") << 4 << 4;
        QTest::newRow("ürünsüz") << 3 << 0;
    }
    // A deal has to be fair, with each product once per pass, and no product may follow itself.
    // Several seeds are tried because a single shuffle could meet the second rule by luck.
    void urunDagit() {
        QFETCH(int, adet);
        QFETCH(int, urunSayisi);
        QList<DjUrun> urunler;
        for (int i = 1; i <= urunSayisi; ++i)
            urunler << urun(i);
        for (quint32 tohum : {1u, 2u, 3u, 99u}) {
            QRandomGenerator r(tohum);
            // Qualified for the same reason as saatListesi() above: the slot's own name hides the
            // function.
            const QList<DjUrun> l = tarvix::dijital_toplu::urunDagit(adet, urunler, r);
            // Without products the result is empty; it is not filled up with blank products to
            // reach the asked number.
            QCOMPARE(l.size(), urunSayisi == 0 ? 0 : adet);
            // Walks through the list pass by pass. With 9 jobs and 2 products the passes start at
            // 0, 2, 4, 6 and 8; the last holds one job, so min(2, 9 - 8) = 1 product is expected
            // in it.
            for (int i = 0; i < l.size(); i += std::max(1, urunSayisi)) {
                // Every pass holds each product once.
                QSet<qint64> tur;
                for (int k = i; k < std::min(int(l.size()), i + urunSayisi); ++k)
                    tur.insert(l[k].id);
                QCOMPARE(int(tur.size()), std::min(urunSayisi, int(l.size()) - i));
            }
            // The critical place is the seam between two passes, where the last product of one
            // could open the next. With one product a repeat cannot be avoided, so that row is let
            // through.
            for (int i = 1; i < l.size(); ++i)
                QVERIFY(urunSayisi == 1 || l[i].id != l[i - 1].id);
        }
    }

    void isGovdesi() {
        Ortam o;
        o.d->icerikTuru = QStringLiteral("story");
        o.d->gorselUret = false;
        o.d->includeHashtags = true;
        o.d->aspectRatio = QStringLiteral("portrait");
        const Is is{.tarih = QStringLiteral("2030-03-12"),
                    .saat = QStringLiteral("09:30"),
                    .hesap = hesap(11, "instagram", "a"),
                    .urun = urun(4)};
        const Json g = o.d->isGovdesi(is);
        QStringList anahtarlar;
        // The keys are collected in the order the body holds them, so the comparison below fails
        // on a changed order as well as on a missing or additional key.
        for (auto it = g.begin(); it != g.end(); ++it)
            anahtarlar << QString::fromStdString(it.key());
        QCOMPARE(anahtarlar,
                 (QStringList{"hesap_id", "urun_id", "tarih", "saat", "icerik_turu", "tone", "purpose",
                              "language", "include_hashtags", "gorsel_uret", "aspect_ratio"}));
        QCOMPARE(g["hesap_id"], Json(11));
        QCOMPARE(g["urun_id"], Json(4));
        QCOMPARE(g["tarih"], Json("2030-03-12"));
        QCOMPARE(g["saat"], Json("09:30"));
        QCOMPARE(g["icerik_turu"], Json("story"));
        // Switches go out as the numbers 1 and 0. In this JSON library a number never equals a
        // boolean, so sending true would fail here.
        QCOMPARE(g["include_hashtags"], Json(1));
        QCOMPARE(g["gorsel_uret"], Json(0));
        QCOMPARE(g["aspect_ratio"], Json("portrait"));
        // 12 March 2030 is a Tuesday, "Sal" in short. The label shows day and month without the
        // year and takes the account's user name after the @.
        QCOMPARE(is.etiket(), QStringLiteral("Sal 12.03 09:30 · @a"));
    }

    // The stop rules as answer sequences: what each job shows, why the run stopped and which
    // jobs were never sent.
    void uretim_data() {
        QTest::addColumn<int>("isSayisi");
        QTest::addColumn<QList<int>>("yanitlar");
        QTest::addColumn<QString>("durumlar");
        QTest::addColumn<QString>("neden");
        // A post without a picture counts as a success: the run goes on and no stop reason is set.
        QTest::newRow("hepsi") << 3 << QList<int>{200, 201, 200} << "tamam,gorselsiz,tamam"
                               << "";
        // A refusal ends the run at once, without waiting for more errors, and the server's
        // message becomes the stop reason. The 401 row shows the same after a success.
        QTest::newRow("403 ilk") << 3 << QList<int>{403} << "hata,bekliyor,bekliyor"
                                 << "Hata 403";
        QTest::newRow("401") << 3 << QList<int>{200, 401} << "tamam,hata,bekliyor"
                             << "Hata 401";
        // Only errors in a row count. The success in second place clears the first 422, so it
        // takes three more to stop, and the sixth job is never sent.
        QTest::newRow("üç kesin hata")
            << 6 << QList<int>{422, 200, 422, 422, 422, 200} << "hata,tamam,hata,hata,hata,bekliyor"
            << "Art arda 3 hata alındı; üretim durduruldu.";
        // An uncertain outcome stops the run sooner than a definite error: a 504 right after a 422
        // is enough, although the 422 alone would have let the run go on.
        QTest::newRow("ikinci belirsiz")
            << 5 << QList<int>{422, 200, 422, 504, 200} << "hata,tamam,hata,hata,bekliyor"
            << "Sunucu art arda yanıt vermedi; üretim durduruldu.";
        // A single uncertain outcome with no error before it is tolerated, and the run carries on
        // to the end.
        QTest::newRow("ilk belirsiz sürer") << 3 << QList<int>{504, 200, 200} << "hata,tamam,tamam"
                                            << "";
        // A connection dropped without a reply counts like a 504: the second one in a row stops
        // the run, and the prepared third answer is not used.
        QTest::newRow("kopan yanıtlar") << 3 << QList<int>{0, 0, 200} << "hata,hata,bekliyor"
                                        << "Sunucu art arda yanıt vermedi; üretim durduruldu.";
    }
    void uretim() {
        QFETCH(int, isSayisi);
        QFETCH(QList<int>, yanitlar);
        QFETCH(QString, durumlar);
        QFETCH(QString, neden);
        Ortam o;
        o.plan(isSayisi);
        QList<Yanit> sira;
        for (int k : yanitlar)
            sira << yanit(k);
        // At each request: the jobs before it are all done, its id is new and on disk already.
        QStringList kimlikler;
        int istek = 0;
        // The handler only collects flags, and they are checked after the run. QVERIFY leaves its
        // function with a bare return, which does not fit a lambda that has to return a Yanit.
        bool sirayla = true, diskte = true;
        o.sunucu.isle("POST", kYol, [&](const AlinanIstek &i) {
            const QString id = QString::fromLatin1(i.baslik("X-Istek-Kimligi"));
            int biten = 0;
            for (const Is &is : o.d->isler)
                biten += is.bitti();
            // For the n-th request, counted from 0, exactly n jobs must be finished and the active
            // index must be n. A request sent before the previous answer was processed would break
            // the first half.
            sirayla = sirayla && biten == istek && o.d->aktifIs == istek;
            // The record has to be there when the request arrives, not merely afterwards.
            // Otherwise a program that ended during the request would leave no id behind for that
            // job.
            const std::optional<BekleyenYazma> k = o.dosya->al(SihirbazState::kAnahtarOneki + id);
            diskte = diskte && k && k->kimlik == id;
            kimlikler << id;
            // If more requests come than answers were prepared, the last answer is repeated, so an
            // unexpected request shows up in the states. The list must not be empty, because
            // last() is evaluated on each call.
            return sira.value(istek++, sira.last());
        });
        QVERIFY(bekle(o.d->baslat(), 30000));
        QCOMPARE(durumDizisi(*o.d), durumlar);
        QCOMPARE(o.d->durmaNedeni, neden);
        QVERIFY(sirayla);
        QVERIFY(diskte);
        QCOMPARE(QSet<QString>(kimlikler.begin(), kimlikler.end()).size(), kimlikler.size());
        QVERIFY(!o.d->calisiyor);
        QVERIFY(o.d->bittiMi);
        // The calendar is refreshed once per run, not once per post, and also when the run was
        // stopped.
        QCOMPARE(o.tazeleme, 1);
        // Only the jobs whose outcome stayed open keep their record.
        for (int i = 0; i < o.d->isler.size(); ++i) {
            const QString id = o.d->kimlik(i);
            const bool kayitli = o.dosya->al(SihirbazState::kAnahtarOneki + id).has_value();
            QCOMPARE(kayitli, o.d->isler[i].acik);
        }
        const GunlukSatiri son = o.d->gunluk.last();
        const QString uretilen = QString::number(o.d->uretilen());
        // A full run reads "Üretim tamamlandı: 3 / 3 içerik üretildi.", with the post without a
        // picture counted. A stopped one puts the reason in front of the number alone, and the
        // line is marked as an error.
        QCOMPARE(son.metin, neden.isEmpty()
                                ? QStringLiteral("Üretim tamamlandı: ") + uretilen + QStringLiteral(" / ") +
                                      QString::number(isSayisi) + QStringLiteral(" içerik üretildi.")
                                : neden + u' ' + uretilen + QStringLiteral(" içerik üretildi."));
        QCOMPARE(son.hata, !neden.isEmpty());
    }

    // A job whose time is too near is skipped without a request and without counting as an error.
    void yayinSaatiGecti() {
        Ortam o;
        o.saat = an("2030-01-10 09:00");
        o.d->hesaplar = QList<DjHesap>{hesap(11, "instagram", "a")};
        // The days are written directly. Through saatDegisti() the 10th would be dropped at once,
        // and no job could be too late by the time the run starts.
        o.d->gunler = {QStringLiteral("2030-01-10"), QStringLiteral("2030-01-11")};
        o.d->matris[QStringLiteral("2030-01-10")] = {11};
        o.d->matris[QStringLiteral("2030-01-11")] = {11};
        o.d->seciliUrunler = {urun(1)};
        // One minute after the clock, so the job of the 10th is too near, while the one of the
        // 11th has a whole day left.
        o.d->saat = QStringLiteral("09:01");
        o.d->adim = 3;
        o.sunucu.yanitla("POST", kYol, basari());
        QVERIFY(bekle(o.d->baslat()));
        QCOMPARE(durumDizisi(*o.d), QStringLiteral("atlandi,tamam"));
        QCOMPARE(o.d->isler[0].mesaj, QStringLiteral("Yayın saati geçtiği için atlandı"));
        QCOMPARE(o.sunucu.istekSayisi("POST", kYol), 1);
        // The skipped job does not count for the month handed back; the produced one of the 11th
        // does.
        QCOMPARE(o.d->kapanisAyi(), std::optional<QString>(QStringLiteral("2030-01")));
    }

    // The stop pressed while job 2 runs: its answer is kept, the rest stay queued.
    void durdur() {
        Ortam o;
        o.plan(4);
        int istek = 0;
        o.sunucu.isle("POST", kYol, [&](const AlinanIstek &) {
            // The stop comes from within the handler, when the second request has arrived but its
            // answer has not been sent. This is what makes the timing certain without any waiting.
            if (++istek == 2)
                o.d->durdur();
            return basari();
        });
        QVERIFY(bekle(o.d->baslat()));
        QCOMPARE(durumDizisi(*o.d), QStringLiteral("tamam,tamam,bekliyor,bekliyor"));
        QCOMPARE(o.d->gunluk.last().metin,
                 QStringLiteral("Üretim sizin isteğinizle durduruldu. 2 içerik üretildi."));
    }

    // The month handed back is the first produced job's, an earlier failure notwithstanding.
    void kapanisAyi() {
        Ortam o;
        o.saat = an("2030-01-30 08:00");
        o.plan(3); // 31 January, 1 and 2 February
        o.sunucu.yanitla("POST", kYol, QList<Yanit>{yanit(422), yanit(200), yanit(200)});
        // Before a run there is no month to hand back, even though the plan already has days.
        QVERIFY(!o.d->kapanisAyi());
        // The job of 31 January fails with 422, so the first produced post is that of 1 February.
        // Going by the first planned day would give January.
        QVERIFY(bekle(o.d->baslat()));
        QCOMPARE(o.d->kapanisAyi(), std::optional<QString>(QStringLiteral("2030-02")));
    }

    // Without the right, and with a right that failed to load, nothing starts.
    void yetkisiz() {
        Ortam o;
        o.plan(2);
        o.yetki = false;
        QVERIFY(bekle(o.d->baslat()));
        // The refusal comes as an error box and not as a toast. The user stays on the summary, and
        // the server hears nothing.
        QCOMPARE(o.hataKutulari,
                 QStringList{QStringLiteral("Üretim başlatılamadı|Bu işlem için yetkiniz yok.")});
        QCOMPARE(o.d->adim, 3);
        QCOMPARE(o.sunucu.istekSayisi(), 0);
    }

    // Typing waits for the pause; one character searches nothing; a late answer of an older
    // search is dropped.
    void arama() {
        Ortam o;
        // Each search is answered with one product named after the query, so the result shows
        // which search it came from. Only "ka" is held back by 300 ms, which lets the later search
        // overtake it.
        o.sunucu.isle("GET", kApi + QStringLiteral("/dijital/ai/urunler"), [](const AlinanIstek &i) {
            const QString q = i.sorguDegeri(QStringLiteral("q"));
            return Yanit::zarf(200, true, QString(),
                               {{"results", {{{"id", q.size()}, {"ad", q.toStdString()}}}}})
                .gecikmeli(q == u"ka" ? 300 : 0);
        });
        o.d->araDegisti(QStringLiteral("k"));
        QVERIFY(o.d->aramaBekliyor());
        // Ends the typing pause by hand. aramaNo stays 0 because one character does not start a
        // search, even though the pause was running.
        o.d->aramayiHemenUygula();
        QCOMPARE(o.d->aramaNo, 0);
        o.d->araDegisti(QStringLiteral("ka"));
        o.d->araDegisti(QStringLiteral("kah")); // more typing within the pause: "ka" never goes
        QCOMPARE(o.d->aramaNo, 0);
        // Starts this search directly, past the pause, so that "ka" is on its way before "kah"
        // goes. aramayiHemenUygula() then sends the text typed last.
        o.d->urunAra(QStringLiteral("ka"));
        o.d->aramayiHemenUygula(); // "kah", started after "ka"
        QTRY_COMPARE(o.sunucu.istekSayisi(), 2);
        // The busy mark follows the newest search: it goes out when "kah" is answered, while "ka"
        // is still pending.
        QTRY_VERIFY(!o.d->araniyor);
        QCOMPARE(o.d->sonuclar.size(), 1);
        QCOMPARE(o.d->sonuclar.first().ad, QStringLiteral("kah"));
        QTest::qWait(400); // the slow "ka" answer arrives and is dropped
        QCOMPARE(o.d->sonuclar.first().ad, QStringLiteral("kah"));
    }

    // The bottom bar by step, run state and right.
    void altCubuk_data() {
        QTest::addColumn<int>("adim");
        QTest::addColumn<int>("yetki"); // 1 held, 0 not, -1 loading
        QTest::addColumn<QStringList>("dugmeler");
        QTest::addColumn<bool>("yetkiYok");
        QTest::newRow("günler") << 0 << 1 << QStringList{"İleri"} << false;
        QTest::newRow("hesaplar") << 1 << 1 << QStringList{"Geri", "İleri"} << false;
        QTest::newRow("özet yetkili") << 3 << 1 << QStringList{"Geri", "Üretimi başlat"} << false;
        // While the right is still loading the start button is shown as if it were held. Only a
        // definite refusal takes the button away and puts the notice in its place.
        QTest::newRow("özet yükleniyor") << 3 << -1 << QStringList{"Geri", "Üretimi başlat"} << false;
        QTest::newRow("özet yetkisiz") << 3 << 0 << QStringList{"Geri"} << true;
    }
    void altCubuk() {
        QFETCH(int, adim);
        QFETCH(int, yetki);
        QFETCH(QStringList, dugmeler);
        QFETCH(bool, yetkiYok);
        Ortam o;
        o.plan(2);
        o.d->adim = adim;
        // The wizard takes the state over and o.d is null from here on. The wizard is declared
        // after the Ortam, so it goes first and the hooks never outlive what they read.
        auto *d = o.d.release();
        Sihirbaz s(o.auth.kapsayici, d);
        s.yetkiKaynagi([yetki]() -> std::optional<bool> {
            return yetki < 0 ? std::nullopt : std::optional<bool>(yetki == 1);
        });
        s.resize(1000, 800);
        s.ciz();
        QStringList gorunen;
        // The window is never shown, so isVisible() would be false for each button. The check asks
        // instead whether a button would be seen if the wizard were, and leaves out those already
        // marked for removal.
        for (DpxDugme *b : s.findChild<QWidget *>(QStringLiteral("altCubuk"))->findChildren<DpxDugme *>())
            if (!b->isHidden() && !b->property("silinecek").toBool() && b->parentWidget()->isVisibleTo(&s))
                gorunen << b->etiket();
        gorunen.removeDuplicates();
        QCOMPARE(gorunen, dugmeler);
        QCOMPARE(s.findChild<QLabel *>(QStringLiteral("yetkiYok")) != nullptr, yetkiYok);
    }

    // The planning steps offscreen: a month starting on a Sunday needs six rows, the day summary
    // lists eight days and " …", an odd prefilled hour sits in the list, the aspect is off with
    // the picture, and a brand's own account says so in its chip's tooltip.
    void adimlar() {
        Ortam o;
        o.saat = an("2026-02-20 08:00");
        o.d->hesaplar = QList<DjHesap>{hesap(11, "instagram", "a")};
        o.d->ay = QDate(2026, 3, 1); // a Sunday
        for (int g = 1; g <= 10; ++g)
            o.d->gunler << QDate(2026, 3, g).toString(QStringLiteral("yyyy-MM-dd"));
        o.d->saat = QStringLiteral("09:15");
        o.d->gorselUret = false;
        // Taken before the state is released below, since it reads through o.d. Ten days are
        // chosen, eight are written out and the rest becomes the ellipsis.
        QCOMPARE(gunOzeti(*o.d),
                 QStringLiteral("10 gün seçildi: 01.03.2026, 02.03.2026, 03.03.2026, 04.03.2026, "
                                "05.03.2026, 06.03.2026, 07.03.2026, 08.03.2026 …"));
        auto *d = o.d.release();
        Sihirbaz s(o.auth.kapsayici, d);
        s.resize(1000, 800);
        s.show();
        s.ciz();
        // Views drawn again go on the next turn: only what is shown counts.
        const auto gorunen = [&s](const QString &ad) {
            QList<QWidget *> l;
            for (QWidget *w : s.findChildren<QWidget *>(ad))
                if (w->isVisibleTo(&s))
                    l << w;
            return l;
        };
        QTRY_COMPARE(gorunen(QStringLiteral("miniGun")).size(), 31);
        const QList<QWidget *> gunler = gorunen(QStringLiteral("miniGun"));
        auto *izgara = gunler.first()->parentWidget();
        // With weeks starting on Monday, a month that begins on a Sunday leaves six cells blank. 6
        // + 31 = 37 cells do not fit into five rows of seven, so six are needed, plus the row of
        // weekday names.
        QCOMPARE(static_cast<QGridLayout *>(izgara->layout())->rowCount(), 1 + 6);
        d->adim = 1;
        // The step was written straight into the field, which tells nobody. The signal has to be
        // sent by hand before the wizard is drawn again.
        Q_EMIT d->degisti();
        s.ciz();
        QTRY_VERIFY(!gorunen(QStringLiteral("hesapCipi")).isEmpty());
        const QList<QWidget *> cipler = gorunen(QStringLiteral("hesapCipi"));
        QCOMPARE(cipler.first()->toolTip(), QStringLiteral("Instagram · Kendi markam"));
        d->adim = 2;
        Q_EMIT d->degisti();
        s.ciz();
        auto *saat = s.findChild<DpxSecici<QString> *>(QStringLiteral("yayinSaati"));
        QVERIFY(saat);
        QStringList saatler;
        for (const DpxSecenek<QString> &e : saat->ogeler())
            saatler << e.deger;
        QCOMPARE(saatler.indexOf(QStringLiteral("09:15")), saatler.indexOf(QStringLiteral("09:00")) + 1);
        auto *oran = s.findChild<DpxSecici<QString> *>(QStringLiteral("oran"));
        // The selector stays on the page when pictures are switched off, but it cannot be used.
        QVERIFY(oran && !oran->isEnabled());
        d->adim = 3;
        Q_EMIT d->degisti();
        s.ciz();
        QTRY_COMPARE(gorunen(QStringLiteral("deger")).size(), 8);
        QStringList degerler;
        for (QWidget *w : gorunen(QStringLiteral("deger")))
            degerler << static_cast<QLabel *>(w)->text();
        QVERIFY(degerler.contains(QStringLiteral("Hayır")));
        QVERIFY(degerler.contains(QStringLiteral("Gönderi · 09:15")));
    }

    // The progress view before the first job, then after a stopped run without a post, then
    // after a run that made one.
    void uretimGorunumu() {
        Ortam o;
        o.plan(3);
        // No run takes place here: the jobs are built from the plan and their states are set by
        // hand, so each moment of a run can be looked at by itself.
        o.d->isler = o.d->isleriKur();
        o.d->adim = 4;
        o.d->calisiyor = true;
        {
            // Each block builds a new view, which reads the state as it stands at that time. That
            // is why the direct changes between the blocks need no signal.
            UretimAdimi u(o.auth.kapsayici, *o.d);
            QCOMPARE(u.durumMetni(), QStringLiteral("Hazırlanıyor…"));
            QCOMPARE(u.sayaclar(), QStringList{QStringLiteral("Üretilen: 0")});
            QCOMPARE(u.sayacMetni(), QStringLiteral("0 / 3"));
            QVERIFY(!u.morKutuVar());
            QCOMPARE(u.kartlar().size(), 3);
            QCOMPARE(u.kartlar()[0]->resimMetni(), QStringLiteral("Sırada"));
        }
        o.d->isler[0].durum = IsDurumu::uretiliyor;
        o.d->aktifIs = 0;
        {
            UretimAdimi u(o.auth.kapsayici, *o.d);
            // 11 January 2030 is a Friday, "Cum" in short. The text is compared only up to "Ürün
            // ", because the deal decides which product comes first.
            QVERIFY(
                u.durumMetni().startsWith(QStringLiteral("Üretiliyor: Cum 11.01 10:00 · @magaza · Ürün ")));
            // Only the job being produced has the shimmer; a waiting card has no such object at
            // all, so the pointer is tested before it is used.
            QVERIFY(u.kartlar()[0]->parilti() && u.kartlar()[0]->parilti()->etkin());
            QVERIFY(!u.kartlar()[1]->parilti());
        }
        o.d->isler[0].durum = IsDurumu::hata;
        o.d->isler[0].mesaj = QStringLiteral("Hata 422");
        o.d->isler[1].durum = IsDurumu::atlandi;
        o.d->isler[1].mesaj = QStringLiteral("Yayın saati geçtiği için atlandı");
        o.d->calisiyor = false;
        o.d->bittiMi = true;
        o.d->durmaNedeni = QStringLiteral("Üretim sizin isteğinizle durduruldu.");
        o.d->gunlukEkle(QStringLiteral("ilk"));
        o.d->gunlukEkle(QStringLiteral("son"), true);
        {
            UretimAdimi u(o.auth.kapsayici, *o.d);
            QCOMPARE(u.durumMetni(), QStringLiteral("Üretim sizin isteğinizle durduruldu."));
            QCOMPARE(u.sayaclar(), (QStringList{"Üretilen: 0", "Hata: 1", "Atlanan: 1"}));
            // The failed and the skipped job both count as finished, while the waiting one does
            // not, hence 2 of 3.
            QCOMPARE(u.sayacMetni(), QStringLiteral("2 / 3"));
            QVERIFY(!u.morKutuVar());
            QCOMPARE(u.kartlar()[1]->resimMetni(), QStringLiteral("Yayın saati geçtiği için atlandı"));
            QCOMPARE(u.kartlar()[2]->resimMetni(), QStringLiteral("Sırada"));
            // The log shows the newest line first, although gunlukEkle() adds it last in the
            // state.
            QVERIFY(u.gunlukSatirlari().first().endsWith(QStringLiteral("  son")));
        }
        // A post without a picture is still a produced post: the counter goes to 1 and the box
        // that was missing in the blocks before appears.
        o.d->isler[2].durum = IsDurumu::gorselsiz;
        {
            UretimAdimi u(o.auth.kapsayici, *o.d);
            QCOMPARE(u.sayaclar().first(), QStringLiteral("Üretilen: 1"));
            QVERIFY(u.morKutuVar());
            QCOMPARE(u.kartlar()[2]->resimMetni(), QStringLiteral("Görselsiz"));
        }
    }
};

} // namespace tst_dijital_toplu

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// moc file has to be included after it; without it the program does not link.
QTEST_MAIN(tst_dijital_toplu::TstDijitalToplu)
#include "tst_dijital_toplu.moc"
