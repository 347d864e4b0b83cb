// The post composer without a window: the advanced fields per content type, the checks in their
// order with their messages, the time rules on a fixed clock, the edit locks and notices, the
// publish and edit bodies, clearing, media limits, AI results, the result dialog's reading, the
// preview's runs and tabs, and the calendar month's reading.
#include "app/ekranlar/dijital/gonderi/dijital_gelismis_alanlar.h"
#include "app/ekranlar/dijital/gonderi/dijital_onizleme.h"
#include "app/ekranlar/dijital/gonderi/dj_gonderi_durumu.h"
#include "app/ekranlar/dijital/gonderi/dj_gonderi_yazmasi.h"
#include "app/ekranlar/dijital/gonderi/dj_yayin_sonucu_penceresi.h"

#include <nlohmann/json.hpp>

#include <QtTest>

using namespace tarvix;

namespace tst_dijital_gonderi {

namespace {

// The seconds are not zero on purpose: 10:07:30 lies between two five-minute steps, so the
// rounding and the minimum lead both have something to decide. Expected times such as 10:10 and
// 10:15 below are derived from this value.
const QDateTime kSimdi(QDate(2026, 3, 14), QTime(10, 7, 30));

// Hands the state a callable instead of a time, so every "now" it asks for is the same instant and
// the time checks don't depend on when the tests run.
DjGonderiDurumu::Saat saat() {
    return [] {
        return kSimdi;
    };
}

// The user name is built from the id, so account 2 appears as "@hesap2" in messages. By default
// the account is connected and its client wants no approval; tests override only what they
// examine.
DjHesap hesap(qint64 id, const QString &platform, const QString &durum = QStringLiteral("bagli"),
              bool onay = false) {
    DjHesap h;
    h.id = id;
    h.platform = platform;
    h.kullaniciAdi = QStringLiteral("hesap%1").arg(id);
    h.durum = durum;
    h.onayGerekliFirma = onay;
    return h;
}

// The address depends on the index alone, so two calls with the same number give equal media and
// whole lists can be compared by value.
DjMedya medya(int i, const QString &tur = QStringLiteral("image")) {
    return {QStringLiteral("https://ornek.test/m/%1.jpg").arg(i), QString(), tur};
}

// Adds n tiles and finishes their uploads by hand: medyaEkle gives out the tile's key, and filling
// in its medya turns the pending tile into a ready one. Indexes start at 0, so the second tile has
// the address m/1.jpg. A failed QCOMPARE leaves this helper only, not the calling test.
void hazirEkle(DjGonderiDurumu &d, int n) {
    for (int i = 0; i < n; ++i) {
        quint64 a = 0;
        QCOMPARE(d.medyaEkle(QStringLiteral("/tmp/f%1.jpg").arg(i), &a), DjMedyaEklemesi::eklendi);
        d.medyaBul(a)->medya = medya(i);
    }
}

} // namespace

// A slot with a "_data" twin runs once per row of that table. The slots build their own state
// objects, so nothing carries over from one row or test to the next.
class TstDijitalGonderi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before the first test function. With the zone fixed, local times don't
    // depend on the machine; tzset makes the C library pick up the changed variable.
    void initTestCase() {
        qputenv("TZ", "Europe/Istanbul");
        tzset();
    }

    // One input is read as four types. A post counts alt text, tags, location and the story flag,
    // which makes 4; reels leave out alt text but add cover, feed sharing and collaborators, which
    // makes 6. The seven keys are in every body, with unused ones at their defaults, so
    // "share_to_feed" is 1 for a post although the flag is off.
    void gelismisAlanlar_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("dolu");
        QTest::addColumn<QString>("govde");
        QTest::newRow("post")
            << "post" << 4
            << "{\"alt_text\":\"Kahve\",\"user_tags\":\"ayse,mehmet\",\"location_id\":\"12a\",\"cover_url\":"
               "\"\",\"share_to_feed\":1,\"collaborators\":\"\",\"also_story\":1}";
        QTest::newRow("carousel")
            << "carousel" << 2
            << "{\"alt_text\":\"\",\"user_tags\":\"\",\"location_id\":\"12a\",\"cover_url\":\"\",\"share_to_"
               "feed\":1,\"collaborators\":\"\",\"also_story\":1}";
        QTest::newRow("reels")
            << "reels" << 6
            << "{\"alt_text\":\"\",\"user_tags\":\"ayse,mehmet\",\"location_id\":\"12a\",\"cover_url\":"
               "\"http://x.test/k.jpg\",\"share_to_feed\":0,\"collaborators\":\"a,b,c\",\"also_story\":1}";
        QTest::newRow("story") << "story" << 0
                               << "{\"alt_text\":\"\",\"user_tags\":\"\",\"location_id\":\"\",\"cover_url\":"
                                  "\"\",\"share_to_feed\":1,\"collaborators\":\"\",\"also_story\":0}";
    }
    // Each type counts, sends and checks only its own fields; texts survive type changes.
    void gelismisAlanlar() {
        QFETCH(QString, tur);
        QFETCH(int, dolu);
        QFETCH(QString, govde);
        DjGelismisAlanlar a;
        QCOMPARE(a.doluSayisi(tur), 0);
        // The raw texts are untidy on purpose: the body has to trim "  Kahve " to "Kahve" and
        // reduce " @@ayse , ,mehmet" to "ayse,mehmet", without the at signs and the blank entry.
        a.metinAyarla(DjGelismisAlanlar::altMetin, QStringLiteral("  Kahve "));
        a.metinAyarla(DjGelismisAlanlar::kisiEtiketleri, QStringLiteral(" @@ayse , ,mehmet"));
        a.metinAyarla(DjGelismisAlanlar::konumKimligi, QStringLiteral("12a"));
        a.metinAyarla(DjGelismisAlanlar::kapakAdresi, QStringLiteral("http://x.test/k.jpg"));
        // One name over the limit of three. The reels body keeps "a,b,c", while the check still
        // has the full text to complain about.
        a.metinAyarla(DjGelismisAlanlar::ortakCalisanlar, QStringLiteral("a,b,c,d"));
        // Feed sharing is on by default, so switching it off is what counts as a filled field for
        // reels.
        a.akistaDaPaylas = false;
        a.hikayeOlarakDa = true;
        QCOMPARE(a.doluSayisi(tur), dolu);
        // The dumped text is compared, not the parsed object, so the order of the keys is tested
        // together with their values.
        QCOMPARE(QString::fromStdString(a.govde(tur).dump()), govde);
        // The location "12a" is reported even for reels, where the cover address and the number of
        // collaborators are wrong too: the location check comes before both.
        const std::optional<QString> m = a.dogrula(tur);
        if (tur == u"story")
            QVERIFY(!m);
        else
            QCOMPARE(*m, QStringLiteral(
                             "Konum kimliği yalnız rakamlardan oluşur (Facebook konum sayfasının kimliği)."));
        a.metinAyarla(DjGelismisAlanlar::konumKimligi, QStringLiteral("110224982335624"));
        if (tur == u"reels")
            QCOMPARE(*a.dogrula(tur),
                     QStringLiteral("Kapak görseli adresi https:// ile başlamalı ve herkese açık olmalı."));
        // A count of 0 for reels and post also proves that the two flags went back to their
        // defaults, not only that the texts were emptied.
        a.temizle();
        QCOMPARE(a.doluSayisi(tur), 0);
    }

    // Graphemes, the tag limit and the collaborators' limit.
    void gelismisSinirlar() {
        DjGelismisAlanlar a;
        // 1000 family emojis are 1000 characters though many more code units.
        QString aile;
        // Each family is three emojis held together by two joiners, 8 UTF-16 units, so the text
        // has 8000 units. A limit based on QString::size would refuse it; counting graphemes gives
        // exactly 1000.
        for (int i = 0; i < 1000; ++i)
            aile += QStringLiteral("👨‍👩‍👧");
        a.metinAyarla(DjGelismisAlanlar::altMetin, aile);
        QVERIFY(!a.dogrula(QStringLiteral("post")));
        // One more letter makes 1001 characters, the first length that is refused.
        a.metinAyarla(DjGelismisAlanlar::altMetin, aile + QStringLiteral("x"));
        QCOMPARE(*a.dogrula(QStringLiteral("post")),
                 QStringLiteral("Alt metin en fazla 1000 karakter olabilir."));
        // The alt text is emptied so that its error can't answer in place of the tag check that
        // follows.
        a.metinAyarla(DjGelismisAlanlar::altMetin, {});
        QStringList adlar;
        // Names k0 to k20 are 21 tags, one over the limit.
        for (int i = 0; i < 21; ++i)
            adlar << QStringLiteral("k%1").arg(i);
        a.metinAyarla(DjGelismisAlanlar::kisiEtiketleri, adlar.join(u','));
        QCOMPARE(*a.dogrula(QStringLiteral("reels")), QStringLiteral("En fazla 20 kişi etiketlenebilir."));
        // The check refuses 21 tags, but the body cuts the list on its own as well: 19 commas
        // separate 20 names.
        QCOMPARE(QString::fromStdString(a.govde(QStringLiteral("post"))["user_tags"].get<std::string>())
                     .count(u','),
                 19);
        a.metinAyarla(DjGelismisAlanlar::kisiEtiketleri, {});
        a.metinAyarla(DjGelismisAlanlar::ortakCalisanlar, QStringLiteral("a,b,c,d"));
        QCOMPARE(*a.dogrula(QStringLiteral("reels")),
                 QStringLiteral("En fazla 3 ortak çalışan eklenebilir."));
        // The same four collaborators pass for a post, because that type doesn't have the field
        // and its check must not block on a text the user can't see there.
        QVERIFY(!a.dogrula(QStringLiteral("post")));
    }

    // Rounding goes up to the next five-minute step and never stays put: 10:05:00 already lies on
    // a step and still becomes 10:10. At 23:58 the result has to carry into the next day.
    void yuvarla_data() {
        QTest::addColumn<QDateTime>("t");
        QTest::addColumn<QDateTime>("beklenen");
        const QDate g(2026, 3, 14);
        QTest::newRow("10:07:30") << QDateTime(g, QTime(10, 7, 30)) << QDateTime(g, QTime(10, 10));
        QTest::newRow("10:05:00") << QDateTime(g, QTime(10, 5)) << QDateTime(g, QTime(10, 10));
        QTest::newRow("10:04") << QDateTime(g, QTime(10, 4)) << QDateTime(g, QTime(10, 5));
        QTest::newRow("23:58") << QDateTime(g, QTime(23, 58)) << QDateTime(g.addDays(1), QTime(0, 0));
    }
    void yuvarla() {
        QFETCH(QDateTime, t);
        QFETCH(QDateTime, beklenen);
        QCOMPARE(DjGonderiDurumu::yuvarla(t), beklenen);
    }

    // A day in the future gets noon, and a time given with it is ignored, so 09:30 becomes 12:00
    // too. Today also gets noon, since that is still ahead of 10:07:30. A past day falls back to
    // today: 10:10 would be only two and a half minutes away, so 10:15 is the first step with the
    // five-minute lead. Unreadable or empty text leaves scheduling off.
    void tarihOnDoldur_data() {
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<bool>("zamanla");
        QTest::addColumn<QString>("planlanan");
        QTest::newRow("ileri gün") << "2026-03-20" << true << "2026-03-20 12:00";
        QTest::newRow("saatli") << "2026-03-20 09:30" << true << "2026-03-20 12:00";
        QTest::newRow("bugün") << "2026-03-14" << true << "2026-03-14 12:00";
        QTest::newRow("geçmiş") << "2026-03-01" << true << "2026-03-14 10:15";
        QTest::newRow("okunmaz") << "14.03.2026" << false << "";
        QTest::newRow("boş") << "" << false << "";
    }
    void tarihOnDoldur() {
        QFETCH(QString, tarih);
        QFETCH(bool, zamanla);
        QFETCH(QString, planlanan);
        // The date text is the second constructor argument and the clock the last; the third is
        // the id of the post being edited, 0 for a new one.
        DjGonderiDurumu d(0, tarih, 0, saat());
        QCOMPARE(d.zamanla, zamanla);
        // An unset time is shown as an empty text, so one column covers both the rows with a time
        // and those without.
        QCOMPARE(d.planlanan ? DjGonderiDurumu::zamanMetni(*d.planlanan) : QString(), planlanan);
    }

    // The checks in their order, each with its message; when all pass, the confirmation.
    void dogrulama_data() {
        // Each failing row is built around one broken rule. The passing rows at the end sit on or
        // just inside the limits: 6 minutes ahead, 2200 characters and 10 gallery media.
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("hazir");
        QTest::addColumn<int>("yukleniyor"); // below 0: that many uploads whose outcome is unknown
        QTest::addColumn<int>("uzunluk");
        QTest::addColumn<int>("dakika"); // -1: "Hemen", -2: scheduled without a time
        QTest::addColumn<bool>("kopuk");
        QTest::addColumn<bool>("hesapYok");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("hesap yok") << "post" << 1 << 0 << 10 << -1 << false << true << "Hesap seçilmedi"
                                   << "Paylaşımın gideceği en az bir hesap seçin.";
        QTest::newRow("kopuk")
            << "post" << 1 << 0 << 10 << -1 << true << false << "Hesap bağlı değil"
            << "Instagram @hesap2 bağlantısı kopuk. Sosyal Hesaplar ekranından yeniden bağlayın.";
        QTest::newRow("yükleniyor") << "post" << 1 << 1 << 10 << -1 << false << false << "Yükleme sürüyor"
                                    << "Medyaların yüklenmesini bekleyin.";
        QTest::newRow("yükleme belirsiz")
            << "post" << 1 << -1 << 10 << -1 << false << false << "Yüklemenin sonucu belirsiz"
            << "Bir medya sunucuya ulaşmış olabilir. Karesindeki ↻ ile aynı işlem numarasıyla yeniden "
               "gönderin ya da medyayı kaldırın.";
        QTest::newRow("medya yok") << "post" << 0 << 0 << 10 << -1 << false << false << "Medya yok"
                                   << "En az bir görsel ya da video yükleyin.";
        QTest::newRow("galeri 1") << "carousel" << 1 << 0 << 10 << -1 << false << false
                                  << "Galeri için 2–10 medya gerekir"
                                  << "Şu an 1 medya var.";
        QTest::newRow("metin 2201") << "post" << 1 << 0 << 2201 << -1 << false << false << "Metin çok uzun"
                                    << "En fazla 2200 karakter.";
        QTest::newRow("zaman yok") << "post" << 1 << 0 << 10 << -2 << false << false << "Zaman seçilmedi"
                                   << "Yayın zamanını seçin ya da \"Hemen\"e alın.";
        // Four minutes after 10:07:30 is 10:11:30, inside the five-minute lead; the next row's
        // 10:13:30 is outside it.
        QTest::newRow("4 dk") << "post" << 1 << 0 << 10 << 4 << false << false << "Zaman çok yakın"
                              << "Zamanlanmış paylaşım en az 5 dakika ileri olmalı.";
        QTest::newRow("6 dk") << "post" << 1 << 0 << 10 << 6 << false << false << ""
                              << "";
        QTest::newRow("metin 2200") << "reels" << 3 << 0 << 2200 << -1 << false << false << ""
                                    << "";
        QTest::newRow("galeri 10") << "carousel" << 10 << 0 << 10 << -1 << false << false << ""
                                   << "";
    }
    void dogrulama() {
        QFETCH(QString, tur);
        QFETCH(int, hazir);
        QFETCH(int, yukleniyor);
        QFETCH(int, uzunluk);
        QFETCH(int, dakika);
        QFETCH(bool, kopuk);
        QFETCH(bool, hesapYok);
        QFETCH(QString, baslik);
        QFETCH(QString, mesaj);
        DjGonderiDurumu d(0, {}, 0, saat());
        // Account 1 is connected in every row and only account 2 may have expired, so a single
        // broken account among the selected ones has to stop the post and be named in the message.
        const QList<DjHesap> hesaplar{
            hesap(1, QStringLiteral("instagram")),
            hesap(2, QStringLiteral("instagram"),
                  kopuk ? QStringLiteral("suresi_doldu") : QStringLiteral("bagli"))};
        if (!hesapYok) {
            d.secili = {1, 2};
        }
        d.tur = tur;
        hazirEkle(d, hazir);
        // These tiles never get a medya, so they stay pending. A negative count marks them as
        // uncertain instead, which has its own message because waiting would not settle such an
        // upload.
        for (int i = 0; i < std::abs(yukleniyor); ++i) {
            d.medyaEkle(QStringLiteral("/tmp/y%1.png").arg(i));
            d.medyalar.last().belirsiz = yukleniyor < 0;
        }
        d.metin = QString(uzunluk, u'a');
        // At -2 scheduling is switched on but planlanan stays empty, the state of a form whose
        // time has not been picked yet.
        if (dakika != -1) {
            d.zamanla = true;
            if (dakika >= 0)
                d.planlanan = kSimdi.addSecs(dakika * 60);
        }
        const std::optional<DjGonderiHatasi> h = d.dogrula(d.seciliHesaplar(hesaplar));
        // An empty title in the row means that no error is expected. The test ends here, since
        // there is no error left to read.
        if (baslik.isEmpty()) {
            QVERIFY2(!h, qPrintable(h ? h->baslik : QString()));
            return;
        }
        QVERIFY(h);
        QCOMPARE(h->baslik, baslik);
        QCOMPARE(h->mesaj, mesaj);
    }

    // The confirmation's title, button, text and lines per mode; the body's keys in order.
    void onayVeGovde() {
        DjGonderiDurumu d(0, {}, 0, saat());
        const QList<DjHesap> hesaplar{hesap(15, QStringLiteral("facebook")),
                                      hesap(12, QStringLiteral("instagram"))};
        // Accounts are chosen in the opposite order to the list, Instagram first, to show which
        // outputs follow the list and which do not.
        d.hesapSec(hesaplar[1]);
        d.hesapSec(hesaplar[0]);
        d.tur = QStringLiteral("carousel");
        hazirEkle(d, 3);
        // Changing one medium to video lets the body test show that the type is carried for each
        // medium separately.
        d.medyaBul(d.medyalar[1].anahtar)->medya->type = QStringLiteral("video");
        d.metin = QStringLiteral("  Yeni sezon #kahve  ");
        DjGonderiOnayi o = d.gonderOnayi(d.seciliHesaplar(hesaplar));
        QCOMPARE(o.baslik, QStringLiteral("Şimdi yayınlansın mı?"));
        QCOMPARE(o.dugme, QStringLiteral("Evet, yayınla"));
        // Publishing at once on real accounts can't be undone, so the confirmation is marked as
        // dangerous.
        QVERIFY(o.tehlike);
        QCOMPARE(o.metin, QStringLiteral("Galeri · 3 medya"));
        // The account lines follow the order of the account list, Facebook first, and the line
        // about the consequence comes last.
        QCOMPARE(
            o.maddeler,
            (QStringList{
                QStringLiteral("Facebook @hesap15"), QStringLiteral("Instagram @hesap12"),
                QStringLiteral("Seçili hesaplarda HEMEN paylaşılır — gerçek hesaplardır, geri alınamaz.")}));
        // Only the mode changes from here; accounts, media and text stay, so the differences in
        // the confirmation come from the scheduling alone. The time 9:05 also checks the leading
        // zero.
        d.zamanla = true;
        d.planlanan = QDateTime(QDate(2026, 3, 20), QTime(9, 5));
        o = d.gonderOnayi(d.seciliHesaplar(hesaplar));
        QCOMPARE(o.baslik, QStringLiteral("Paylaşım zamanlansın mı?"));
        QCOMPARE(o.maddeler.last(), QStringLiteral("20.03.2026 09:05 tarihinde otomatik yayınlanır."));
        const Json g = d.yayinGovdesi(d.seciliHesaplar(hesaplar));
        QStringList anahtarlar;
        for (auto it = g.begin(); it != g.end(); ++it)
            anahtarlar << QString::fromStdString(it.key());
        // Six keys of the post itself come first, then the seven advanced ones in the order the
        // field tests above expect. The advanced keys are sent even though nobody filled them in.
        QCOMPARE(anahtarlar, (QStringList{"hesap_ids", "tur", "caption", "medya", "zamanlama", "onay_gerekli",
                                          "alt_text", "user_tags", "location_id", "cover_url",
                                          "share_to_feed", "collaborators", "also_story"}));
        // The ids go out as 12, 15 and not in the list's order, unlike the lines of the
        // confirmation.
        QCOMPARE(g["hesap_ids"], Json::array({12, 15}));
        // The blanks around the text are trimmed in the body.
        QCOMPARE(g["caption"], "Yeni sezon #kahve");
        QCOMPARE(g["zamanlama"], "2026-03-20 09:05");
        QCOMPARE(g["onay_gerekli"], 0);
        QCOMPARE(g["medya"][1], (Json{{"url", "https://ornek.test/m/1.jpg"}, {"type", "video"}}));
        // Approval takes precedence over scheduling: the time is still set, yet the title and the
        // button now speak of approval.
        d.onayElleAyarla(true);
        o = d.gonderOnayi(d.seciliHesaplar(hesaplar));
        QCOMPARE(o.baslik, QStringLiteral("Müşteri onayına gönderilsin mi?"));
        QCOMPARE(d.gonderEtiketi(), QStringLiteral("Onaya Gönder"));
        // Clearing keeps the accounts, client and type; approval follows the clients again.
        d.formuTemizle(hesaplar);
        // onayElle has to be reset with the rest; if it stayed set, accounts chosen for the next
        // post could no longer tick the approval.
        QVERIFY(d.medyalar.isEmpty() && d.metin.isEmpty() && !d.zamanla && !d.planlanan && !d.onay &&
                !d.onayElle);
        QCOMPARE(d.secili, (QList<qint64>{12, 15}));
        QCOMPARE(d.tur, QStringLiteral("carousel"));
    }

    // Choosing an account of a client that wants approval ticks it, until the user decides.
    void onayVarsayimi() {
        DjGonderiDurumu d(0, {}, 0, saat());
        // The last argument makes the client one that wants approval, so choosing the account is
        // enough to tick the box.
        d.hesapSec(hesap(1, QStringLiteral("instagram"), QStringLiteral("bagli"), true));
        QVERIFY(d.onay);
        // The user's own decision is remembered. The second account's client wants approval too,
        // but choosing it must not tick the box again.
        d.onayElleAyarla(false);
        d.hesapSec(hesap(2, QStringLiteral("instagram"), QStringLiteral("bagli"), true));
        QVERIFY(!d.onay);
        // Trimming drops what is not a connected account of the new list.
        d.secimiBuda(
            {hesap(2, QStringLiteral("instagram")), hesap(1, QStringLiteral("x"), QStringLiteral("hata"))});
        // Account 1 is in the new list but has the status "hata", so it is dropped just like an
        // account that is missing from the list.
        QCOMPARE(d.secili, QList<qint64>{2});
        // An account without any status counts as connected.
        QVERIFY(DjGonderiDurumu::bagli(hesap(3, QStringLiteral("x"), QString())));
    }

    // Without an actions block the status alone decides: published and publishing posts are
    // locked, a cancelled one is open. With a block its flag decides, so a waiting post is locked
    // when the flag is 0, and the reason names the status by its label.
    void kilitler_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<int>("duzenle"); // -1: no actions block, else its flag
        QTest::addColumn<QString>("neden");
        QTest::newRow("yayınlandı")
            << "yayinlandi" << -1
            << "Bu gönderi yayınlandı; düzenlenemez. Aynı içerik ikinci kez paylaşılmaz.";
        QTest::newRow("işleniyor") << "isleniyor" << -1 << "Gönderi şu anda yayınlanıyor; düzenlenemez.";
        QTest::newRow("iptal") << "iptal" << -1 << "";
        QTest::newRow("beklemede ama kapalı")
            << "beklemede" << 0 << "Bu gönderi şu anki durumunda (Planlandı) düzenlenemez.";
        QTest::newRow("reddedildi açık") << "reddedildi" << 1 << "";
    }
    void kilitler() {
        QFETCH(QString, durum);
        QFETCH(int, duzenle);
        QFETCH(QString, neden);
        DjGonderiDetay g;
        g.id = 7;
        g.hesapId = 3;
        g.durum = durum;
        // Only a minute and a half after the fixed clock, so the loaded time can't be kept.
        g.planlananZaman = QStringLiteral("2026-03-14 10:09:00");
        if (duzenle >= 0) {
            g.eylemler.var = true;
            g.eylemler.duzenle = duzenle == 1;
        }
        DjGonderiDurumu d(0, {}, 7, saat());
        // Both steps are needed: yuklenen holds the post as it was loaded, and doldur copies its
        // values into the form.
        d.yuklenen = g;
        d.doldur(g);
        QCOMPARE(d.kilitNedeni(true, true), neden);
        QCOMPARE(d.kilitli(d.kilitNedeni(true, true)), !neden.isEmpty());
        // A time less than 5 minutes away is dropped and told.
        QVERIFY(!d.planlanan);
        // For an open post the dropped time is the last notice. The check then complains about the
        // missing media and not about the time, while a locked post shows its lock reason as the
        // only notice.
        if (neden.isEmpty()) {
            QVERIFY(
                d.uyarilar({}).last().metin.startsWith(QStringLiteral("Planlanan zaman (14.03.2026 10:09)")));
            QCOMPARE(d.dogrula({hesap(3, QStringLiteral("instagram"))}).value_or(DjGonderiHatasi{}).mesaj,
                     QStringLiteral("En az bir görsel ya da video yükleyin."));
        } else {
            QCOMPARE(d.uyarilar(neden).size(), 1);
        }
        // The first flag is the right to edit and the second the right to create. An existing post
        // (id 7) asks for the first, a new one (id 0) for the second.
        QCOMPARE(DjGonderiDurumu(0, {}, 7, saat()).kilitNedeni(false, true),
                 QStringLiteral("Gönderi düzenleme yetkiniz yok."));
        QCOMPARE(DjGonderiDurumu(0, {}, 0, saat()).kilitNedeni(true, false),
                 QStringLiteral("Gönderi oluşturma yetkiniz yok."));
    }

    // An edit sends its id and account first and "onay_gerekli" from the post's approval.
    void duzenleGovdesi() {
        DjGonderiDetay g;
        g.id = 40;
        g.hesapId = 9;
        // This status ties the post to approval: doldur ticks the box and also treats it as the
        // user's decision, so the accounts can't change it.
        g.durum = QStringLiteral("onay_bekliyor");
        g.icerikTuru = QStringLiteral("reels");
        g.metin = QStringLiteral("Eski");
        g.planlananZaman = QStringLiteral("2026-03-20 12:00:00");
        g.medya = {medya(1, QStringLiteral("video"))};
        DjGonderiDurumu d(0, {}, 40, saat());
        d.yuklenen = g;
        d.doldur(g);
        QVERIFY(d.onay && d.onayElle && d.onayaBagli());
        // Unticking the box in the form has no effect on a post bound to approval: the body still
        // sends 1.
        d.onay = false;
        const Json b = d.duzenleGovdesi();
        QCOMPARE(b.begin().key(), "id");
        QCOMPARE(b["hesap_id"], 9);
        QCOMPARE(b["onay_gerekli"], 1);
        // The loaded time has seconds, the body's format stops at minutes.
        QCOMPARE(b["zamanlama"], "2026-03-20 12:00");
        QCOMPARE(b["tur"], "reels");
        QCOMPARE(d.gonderEtiketi(), QStringLiteral("Kaydet"));
        // The form counts as unchanged although onay was switched off above; a changed text is
        // what makes it dirty.
        QVERIFY(!d.kirli());
        d.metin = QStringLiteral("Yeni");
        QVERIFY(d.kirli());
    }

    // Files: the kinds, the limit of 10 that ends the batch, the name as this system names it.
    void medyaEklemeleri() {
        DjGonderiDurumu d(0, {}, 0, saat());
        // A refused file takes no place: the two pictures and eight videos below make exactly 10.
        QCOMPARE(d.medyaEkle(QStringLiteral("/tmp/belge.pdf")), DjMedyaEklemesi::desteklenmeyen);
        // The extension is compared without regard to case.
        QCOMPARE(d.medyaEkle(QStringLiteral("/tmp/foto.JPEG")), DjMedyaEklemesi::eklendi);
        // On Unix a backslash is an ordinary character in a file name, so the name must not be cut
        // at it.
        QCOMPARE(d.medyaEkle(QStringLiteral("/tmp/a\\b.png")), DjMedyaEklemesi::eklendi);
        QCOMPARE(d.medyalar.last().dosyaAdi, QStringLiteral("a\\b.png"));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(d.medyaEkle(QStringLiteral("/tmp/%1.mp4").arg(i)), DjMedyaEklemesi::eklendi);
        QCOMPARE(d.medyaEkle(QStringLiteral("/tmp/son.mov")), DjMedyaEklemesi::sinirDolu);
        QCOMPARE(d.medyalar.size(), 10);
        QVERIFY(d.medyalar.first().yukleniyor());
        // The key is copied before the removal, because the tile it was read from is gone
        // afterwards; looking it up then gives null.
        const quint64 a = d.medyalar.first().anahtar;
        d.medyaSil(a);
        QVERIFY(!d.medyaBul(a));
    }

    // An AI result with a picture on a post with two media leaves the AI picture alone; on a full
    // gallery it changes the text only and says so.
    void aiSonucu() {
        DjGonderiDurumu d(0, {}, 0, saat());
        // Two pictures of the user's own, m/0 and m/1. Applying the AI result to a post removes
        // both and leaves m/9.
        hazirEkle(d, 2);
        DjAiSonucu s{.tamMetin = QStringLiteral("AI metni"),
                     .icerikTuru = QStringLiteral("post"),
                     .gorsel = medya(9),
                     .gorselIstegi = DjAiGorselIstegi{}};
        QVERIFY(d.aiUygula(s));
        QCOMPARE(d.hazirMedya(), QList<DjMedya>{medya(9)});
        QCOMPARE(d.aiGorselIndeksi(), 0);
        // Removing the AI picture must also forget its request and address; otherwise a later
        // picture could be taken for the AI one.
        d.medyaSil(d.medyalar.first().anahtar);
        QVERIFY(!d.aiIstegi && d.aiMedyaUrl.isEmpty());
        // A new AI picture takes the AI one's place; without one, a post holds it alone.
        QVERIFY(d.aiUygula(s));
        // The user's picture m/0 now stands behind the AI picture, so the replacement below can
        // show that only the AI tile changes and keeps its position.
        hazirEkle(d, 1);
        // The following request moves on to the product picture with index 1, and the state must
        // store this request and not the first one.
        const DjAiGorselIstegi sonraki = DjAiGorselIstegi{}.sonraki();
        QCOMPARE(sonraki.urunGorselSirasi, 1);
        d.yenidenUretildi(medya(10), sonraki);
        QCOMPARE(d.hazirMedya(), (QList<DjMedya>{medya(10), medya(0)}));
        QCOMPARE(d.aiGorselIndeksi(), 0);
        QCOMPARE(d.aiIstegi, std::optional<DjAiGorselIstegi>(sonraki));
        // With the AI tile removed only m/0 is left. The new picture has no tile to replace, so
        // the post drops m/0 and keeps m/11 alone.
        d.medyaSil(d.medyalar.first().anahtar);
        d.yenidenUretildi(medya(11), sonraki);
        QCOMPARE(d.hazirMedya(), QList<DjMedya>{medya(11)});
        DjGonderiDurumu g(0, {}, 0, saat());
        g.tur = QStringLiteral("carousel");
        hazirEkle(g, 10);
        s.icerikTuru = QStringLiteral("carousel");
        // False says that the picture found no place among the 10 media. It doesn't mean that
        // nothing happened: the text has been taken over.
        QVERIFY(!g.aiUygula(s));
        QCOMPARE(g.medyalar.size(), 10);
        QCOMPARE(g.metin, QStringLiteral("AI metni"));
    }

    // The rows set the precedence: approval wins even over a failed result, an edit says
    // "Kaydedildi" even when scheduled, and an overall failure wins over a row that is ok. Success
    // without any ok row is only "Kaydedildi", since nothing was confirmed as published.
    void sonucBasligi_data() {
        QTest::addColumn<bool>("basarili");
        QTest::addColumn<bool>("scheduled");
        QTest::addColumn<bool>("onay");
        QTest::addColumn<bool>("okVar");
        QTest::addColumn<bool>("duzenleme");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("onay, satır hatalı") << false << false << true << false << false << "Onaya alındı";
        QTest::newRow("zamanlandı") << true << true << false << true << false << "Zamanlandı";
        QTest::newRow("düzenleme zamanlı") << true << true << false << true << true << "Kaydedildi";
        QTest::newRow("işlenemedi") << false << false << false << true << false << "İşlenemedi";
        QTest::newRow("ok yok") << true << false << false << false << false << "Kaydedildi";
        QTest::newRow("yayınlandı") << true << false << false << true << false << "Yayınlandı";
    }
    void sonucBasligi() {
        QFETCH(bool, basarili);
        QFETCH(bool, scheduled);
        QFETCH(bool, onay);
        QFETCH(bool, okVar);
        QFETCH(bool, duzenleme);
        QFETCH(QString, baslik);
        DjYayinSonucu s{.basarili = basarili, .scheduled = scheduled, .onay = onay};
        s.sonuc << DjYayinSatiri{.ok = okVar, .hesap = QStringLiteral("@a")};
        QCOMPARE(djSonucBasligi(s, duzenleme).metin, baslik);
    }

    // A failed row loses its retry remark and brings the first note; links open only as whole
    // http(s) addresses without a user part.
    void sonucSatirlari() {
        DjYayinSonucu s{.basarili = false};
        // Three cases: a good row, a failed one whose remark is in another case and whose account
        // lacks the at sign, and a failed one with nothing but the remark.
        s.sonuc << DjYayinSatiri{.ok = true, .hesap = QStringLiteral("@kafe")}
                << DjYayinSatiri{.ok = false,
                                 .mesaj = QStringLiteral("Platform hatası (Yeniden Denenecek)"),
                                 .hesap = QStringLiteral("sayfa"),
                                 .gonderiId = 4}
                << DjYayinSatiri{.ok = false, .mesaj = QStringLiteral("(yeniden denenecek)")};
        QCOMPARE(djSonucSatiri(s.sonuc[0]), QStringLiteral("@kafe"));
        QCOMPARE(djSonucSatiri(s.sonuc[1]), QStringLiteral("@sayfa · Platform hatası"));
        // Once the remark is cut off no text or account is left, so the row falls back to a plain
        // "Hata" instead of an empty line.
        QCOMPARE(djSonucSatiri(s.sonuc[2]), QStringLiteral("Hata"));
        QVERIFY(djSonucNotu(s).startsWith(QStringLiteral("Başarısız paylaşımlar birkaç dakika sonra")));
        // After these two changes no row carries the remark any more, but one has still failed.
        // That selects the other note, which promises no automatic retry.
        s.sonuc.removeLast();
        s.sonuc[1].mesaj = QStringLiteral("Hata");
        QVERIFY(djSonucNotu(s).startsWith(QStringLiteral("Başarısız paylaşımların durumunu")));
        QVERIFY(djAcilabilirBaglanti(QStringLiteral("https://www.instagram.com/p/1/")));
        // Here "panel" is only a user name and the host is kotu.test; a reader can easily take the
        // part before the at sign for the host.
        QVERIFY(!djAcilabilirBaglanti(QStringLiteral("https://panel@kotu.test/")));
        QVERIFY(!djAcilabilirBaglanti(QStringLiteral("javascript:alert(1)")));
        QVERIFY(!djAcilabilirBaglanti(QStringLiteral("/onay/1")));
    }

    void parcala() {
        // A lone "#" stays in the plain text around it. A tag takes digits and underscores and
        // ends at the comma; a mention takes letters such as "ş" and a dot inside the name. Joined
        // together, the parts give back the whole input.
        const QList<DjMetinParcasi> p = djParcala(QStringLiteral("Yeni # sezon #kahve_2, @ayşe.k! son"));
        QCOMPARE(p, (QList<DjMetinParcasi>{{QStringLiteral("Yeni # sezon "), false},
                                           {QStringLiteral("#kahve_2"), true},
                                           {QStringLiteral(", "), false},
                                           {QStringLiteral("@ayşe.k"), true},
                                           {QStringLiteral("! son"), false}}));
        // Tab names are read without regard to case, and a platform that has no tab falls back to
        // Instagram.
        QCOMPARE(DijitalPlatformOnizleme::sekmeCoz(QStringLiteral("FACEBOOK")), QStringLiteral("facebook"));
        QCOMPARE(DijitalPlatformOnizleme::sekmeCoz(QStringLiteral("tiktok")), QStringLiteral("instagram"));
    }

    // A tab picked by hand stays; the media position follows removals; the footnote by type.
    void onizleme() {
        DijitalPlatformOnizleme o(nullptr);
        DjOnizlemeGirdisi g;
        g.medya = {medya(1), medya(2), medya(3)};
        o.guncelle(g);
        // With no platform given the preview opens on Instagram, and without an account it shows a
        // prompt in place of the name.
        QCOMPARE(o.sekme(), QStringLiteral("instagram"));
        QCOMPARE(o.gorunenAd(), QStringLiteral("Hesap seçin"));
        o.sekmeSec(QStringLiteral("linkedin"));
        // The platform changes after a tab was picked, which would otherwise move the preview to
        // Facebook.
        g.platform = QStringLiteral("facebook");
        o.guncelle(g);
        QCOMPARE(o.sekme(), QStringLiteral("linkedin"));
        // Position 2 is the third medium. When that one is removed the position would point past
        // the end, so it moves back to 1, the new last one.
        o.medyaGoster(2);
        g.medya.removeLast();
        o.guncelle(g);
        QCOMPARE(o.medyaIndeksi(), 1);
        g.tur = QStringLiteral("story");
        o.sekmeSec(QStringLiteral("instagram"));
        o.guncelle(g);
        QVERIFY(o.dipNot().startsWith(QStringLiteral("Hikayede açıklama metni görünmez.")));
        // A removal callback is set on purpose: read-only has to hide the action row even when
        // there is an action to offer.
        g.saltOkunur = true;
        g.onKaldir = [](int) {
        };
        o.guncelle(g);
        QVERIFY(!o.findChild<QWidget *>(QStringLiteral("onizlemeEylemleri")));
    }

    // The month by days, from "gunler" or from a flat list; special days as texts or lists.
    void takvimAyi() {
        // The days are out of order and the second of March also holds a bare 5, which is not an
        // entry.
        const Json v = Json::parse(
            "{\"gunler\":{\"2026-03-02\":[{\"id\":1,\"kaynak\":\"gonderi\",\"durum\":\"ai_onay_bekliyor\"},  "
            "           {\"id\":2,\"kaynak\":\"gorev\"}, "
            "5],\"2026-03-01\":[{\"id\":3,\"durum\":\"beklemede\"}]},             "
            "\"ozel_gunler\":{\"2026-03-08\":\"Kadınlar Günü, dünya\",\"2026-03-14\":[\"Pi\",\"Tıp\"]}}");
        const DjTakvimAy a = DjTakvimAy::json(v, QUrl());
        // The 5 is skipped, which leaves three entries. The first is id 3, because the days are
        // sorted by date and not kept in the order of the input.
        QCOMPARE(a.tumOgeler().size(), 3);
        QCOMPARE(a.tumOgeler().first().id, 3);
        QCOMPARE(a.toplamGonderi(), 1);
        QCOMPARE(a.aiOnayBekleyenler().size(), 1);
        QCOMPARE(a.ogeler(QStringLiteral("2026-03-02")).size(), 2);
        QVERIFY(a.ogeler(QStringLiteral("2026-03-09")).isEmpty());
        // A special day given as one text stays one entry; the comma inside it doesn't split it.
        QCOMPARE(a.ozelGunler(QStringLiteral("2026-03-08")),
                 QStringList{QStringLiteral("Kadınlar Günü, dünya")});
        QCOMPARE(a.ozelGunler(QStringLiteral("2026-03-14")).size(), 2);
        QVERIFY(DjTakvimAy::bos().tumOgeler().isEmpty());
        const DjTakvimAy d =
            DjTakvimAy::json(Json::parse("{\"items\":[{\"id\":9,\"hesap_id\":4,\"metin\":\"Merhaba\","
                                         "\"planlanan_zaman\":\"2026-03-20 12:00:00\"}]}"),
                             QUrl());
        // The flat list has no day keys, so the day is taken from the date part of the planned
        // time.
        QCOMPARE(d.ogeler(QStringLiteral("2026-03-20")).size(), 1);
        // The read-back of a lost publish finds the post per account.
        const Json govde{{"hesap_ids", {4, 5}}, {"caption", "Merhaba"}, {"zamanlama", "2026-03-20 12:00"}};
        // The publish went to accounts 4 and 5, but the calendar holds a matching post for 4 only,
        // so the result counts one success. The body's "12:00" has to match the calendar's
        // "12:00:00".
        const std::optional<DjYayinSonucu> r = DjGonderiYazmasi::takvimdeBul(govde, d);
        QVERIFY(r);
        QCOMPARE(r->basariliSayisi(), 1);
        // Account 5 has no post in this calendar. With no account found the answer is empty rather
        // than a result with zero successes.
        QVERIFY(!DjGonderiYazmasi::takvimdeBul(
            Json{{"hesap_ids", {5}}, {"caption", "Merhaba"}, {"zamanlama", "hemen"}}, d));
    }
};

} // namespace tst_dijital_gonderi

#include "tests/destek/test_kaydi.h"
// The preview test builds a widget, which needs an application object to exist first. The class is
// declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(tst_dijital_gonderi::TstDijitalGonderi)
#include "tst_dijital_gonderi.moc"
