// The planning windows' shared ground as tables: the day, hour and month texts on a fixed today,
// the code lists with and without the server's lists, the drop-down choices, the priority pill,
// and the dialog shell, placeholder, counter and date box offscreen.
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/ekranlar/dijital/plan/dj_plan_kabugu.h"
#include "app/ekranlar/dijital/plan/dj_plan_kontrolleri.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_eylem_cubugu.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;

Q_DECLARE_METATYPE(std::optional<tarvix::DjPlanMeta>)

namespace tst_dijital_plan_parcalari {

using Cift = std::pair<QString, QString>;

QString duz(const DjSozluk &s) {
    QStringList l;
    for (const auto &[kod, etiket] : s)
        l << kod + QLatin1Char('=') + etiket;
    return l.join(QLatin1Char(','));
}

DjPlanMeta meta(DjSozluk durumlar, DjSozluk turler = {}, DjSozluk oncelikler = {}, DjSozluk gorevler = {}) {
    DjPlanMeta m;
    m.planDurumlari = std::move(durumlar);
    m.icerikTurleri = std::move(turler);
    m.oncelikler = std::move(oncelikler);
    m.gorevDurumlari = std::move(gorevler);
    return m;
}

class TstDijitalPlanParcalari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gunOku_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QDate>("gun"); // invalid: none
        QTest::newRow("plain day") << "2024-05-07" << QDate(2024, 5, 7);
        QTest::newRow("blanks before") << "   2024-05-07" << QDate(2024, 5, 7);
        QTest::newRow("time and zone after") << "2024-05-07T23:30:00+03:00" << QDate(2024, 5, 7);
        QTest::newRow("server's date-time") << "2024-05-07 09:00:00" << QDate(2024, 5, 7);
        QTest::newRow("day.month.year") << "07.05.2024" << QDate();
        QTest::newRow("no leading zeros") << "2024-5-7" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("impossible day") << "2024-02-30" << QDate();
        QTest::newRow("month 13") << "2024-13-01" << QDate();
    }
    void gunOku() {
        QFETCH(QString, metin);
        QFETCH(QDate, gun);
        const std::optional<QDate> okunan = djGunOku(metin);
        QCOMPARE(okunan.has_value(), gun.isValid());
        if (gun.isValid())
            QCOMPARE(*okunan, gun);
    }

    void saatOku_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("saat"); // empty: none
        QTest::newRow("one-digit hour") << "9:05"
                                        << "09:05";
        QTest::newRow("seconds ignored") << "09:05:00"
                                         << "09:05";
        QTest::newRow("after a blank") << " 7:30"
                                       << "07:30";
        QTest::newRow("last minute") << "23:59"
                                     << "23:59";
        QTest::newRow("24:00") << "24:00"
                               << "";
        QTest::newRow("minute 60") << "12:60"
                                   << "";
        QTest::newRow("dot") << "12.30"
                             << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("text before") << "saat 12:30"
                                     << "";
    }
    void saatOku() {
        QFETCH(QString, metin);
        QFETCH(QString, saat);
        const std::optional<QTime> okunan = djSaatOku(metin);
        QCOMPARE(okunan ? djSaatMetni(*okunan) : QString(), saat);
    }

    void ayTarihi_data() {
        QTest::addColumn<QString>("ay");
        QTest::addColumn<QDate>("gun");
        QTest::newRow("short month") << "2024-5" << QDate(2024, 5, 1);
        QTest::newRow("two-digit month") << "2025-03" << QDate(2025, 3, 1);
        QTest::newRow("blanks around") << " 2025-12 " << QDate(2025, 12, 1);
        QTest::newRow("a whole day key") << "2024-05-07" << QDate();
        QTest::newRow("month 00") << "2024-00" << QDate();
        QTest::newRow("month 13") << "2025-13" << QDate();
        QTest::newRow("two-digit year") << "24-05" << QDate();
        QTest::newRow("none") << "" << QDate();
    }
    void ayTarihi() {
        QFETCH(QString, ay);
        QFETCH(QDate, gun);
        const std::optional<QDate> okunan = djAyTarihi(ay);
        QCOMPARE(okunan.value_or(QDate()), gun);
    }

    void ayKaydir_data() {
        QTest::addColumn<QString>("ay");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("December + 1") << "2024-12" << 1 << "2025-01";
        QTest::newRow("January - 1") << "2024-01" << -1 << "2023-12";
        QTest::newRow("March - 14") << "2024-03" << -14 << "2023-01";
        QTest::newRow("short key normalised") << "2025-3" << 0 << "2025-03";
        QTest::newRow("unreadable: this month") << "bozuk" << 0 << "2026-06";
        QTest::newRow("out-of-range: from this month") << "2025-13" << 1 << "2026-07";
        QTest::newRow("none: this month") << "" << -1 << "2026-05";
    }
    void ayKaydir() {
        QFETCH(QString, ay);
        QFETCH(int, delta);
        QFETCH(QString, sonuc);
        QCOMPARE(djAyKaydir(ay, delta, QDate(2026, 6, 15)), sonuc);
    }

    void gunMetinleri() {
        QCOMPARE(djGunMetni(QDate(2024, 5, 7)), QStringLiteral("07.05.2024 Salı"));
        QCOMPARE(djSaatMetni(QTime(9, 5)), QStringLiteral("09:05"));
        QCOMPARE(djBuAy(QDate(2024, 2, 1)), QStringLiteral("2024-02"));
        QCOMPARE(djBuAy(std::nullopt, QDate(2031, 11, 30)), QStringLiteral("2031-11"));
        QCOMPARE(djHaftaGunu(QDate(2024, 5, 12)), QStringLiteral("Pazar"));
        QCOMPARE(djHaftaGunu(QDate()), QString());
    }

    void gecmisGun_data() {
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<QDate>("bugun");
        QTest::addColumn<bool>("gecmis");
        QTest::newRow("today") << QDate(2027, 12, 31) << QDate(2027, 12, 31) << false;
        QTest::newRow("yesterday") << QDate(2027, 12, 30) << QDate(2027, 12, 31) << true;
        QTest::newRow("tomorrow across the year") << QDate(2028, 1, 1) << QDate(2027, 12, 31) << false;
        QTest::newRow("new year's day, the day before past")
            << QDate(2027, 12, 31) << QDate(2028, 1, 1) << true;
        QTest::newRow("invalid day") << QDate() << QDate(2028, 1, 1) << false;
    }
    void gecmisGun() {
        QFETCH(QDate, gun);
        QFETCH(QDate, bugun);
        QFETCH(bool, gecmis);
        QCOMPARE(djGecmisGun(gun, bugun), gecmis);
    }

    // Midnight is the border whatever the clock: a day is past only once today has begun after it.
    void gecmisGunSaatlerden() {
        const QDate bugun = QDate::currentDate();
        QVERIFY(!djGecmisGun(bugun));
        QVERIFY(djGecmisGun(bugun.addDays(-1)));
        QVERIFY(!djGecmisGun(bugun.addDays(1)));
    }

    void sozlukler_data() {
        QTest::addColumn<int>("tur"); // 0 plan statuses, 1 content types, 2 priorities, 3 task statuses
        QTest::addColumn<std::optional<DjPlanMeta>>("m");
        QTest::addColumn<QString>("beklenen");
        const QString planYerlesik =
            QStringLiteral("taslak=Taslak,planlandi=Planlandı,musteri_onayinda=Müşteri "
                           "Onayında,onaylandi=Onaylandı,yayinlandi=Yayınlandı,iptal=İptal");
        QTest::newRow("plan statuses without options") << 0 << std::optional<DjPlanMeta>() << planYerlesik;
        QTest::newRow("plan statuses: empty server list")
            << 0 << std::optional<DjPlanMeta>(meta({})) << planYerlesik;
        QTest::newRow("plan statuses: blank label, iptal added")
            << 0 << std::optional<DjPlanMeta>(meta({{"taslak", "  Taslak "}, {"yayinda", ""}}))
            << "taslak=Taslak,yayinda=yayinda,iptal=İptal";
        QTest::newRow("plan statuses: the shared label of a blank one")
            << 0 << std::optional<DjPlanMeta>(meta({{"musteri_onayinda", "   "}, {"iptal", "Vazgeçildi"}}))
            << "musteri_onayinda=Onayda,iptal=Vazgeçildi";
        QTest::newRow("content types without options")
            << 1 << std::optional<DjPlanMeta>()
            << "post=Gönderi,carousel=Galeri (Carousel),reels=Reels,story=Story";
        QTest::newRow("content types from the server")
            << 1 << std::optional<DjPlanMeta>(meta({}, {{"story", "Hikaye"}, {"video", ""}}))
            << "story=Hikaye,video=Video";
        QTest::newRow("priorities without options")
            << 2 << std::optional<DjPlanMeta>() << "dusuk=Düşük,normal=Normal,yuksek=Yüksek,kritik=Kritik";
        QTest::newRow("priorities: built-in label, else the code")
            << 2 << std::optional<DjPlanMeta>(meta({}, {}, {{"kritik", ""}, {"acil", " "}}))
            << "kritik=Kritik,acil=acil";
        QTest::newRow("task statuses without options")
            << 3 << std::optional<DjPlanMeta>()
            << "bekliyor=Bekliyor,devam=Devam Ediyor,musteri_onayinda=Müşteri Onayında,onaylandi=Onaylandı,"
               "raporlandi=Raporlandı,iptal=İptal";
        QTest::newRow("task statuses: nothing added")
            << 3 << std::optional<DjPlanMeta>(meta({}, {}, {}, {{"yapilacak", "Yapılacak"}, {"devam", ""}}))
            << "yapilacak=Yapılacak,devam=Devam Ediyor";
    }
    void sozlukler() {
        QFETCH(int, tur);
        QFETCH(std::optional<DjPlanMeta>, m);
        QFETCH(QString, beklenen);
        const DjSozluk s = tur == 0   ? djPlanDurumlari(m)
                           : tur == 1 ? djPlanTurleri(m)
                           : tur == 2 ? djOncelikler(m)
                                      : djGorevDurumlari(m);
        QCOMPARE(duz(s), beklenen);
    }

    // The server's lists as they arrive, through the options' reader.
    void sozluklerSunucudan() {
        const DjPlanMeta m = DjPlanMeta::json(
            Json{{"plan_durumlari", Json::array({Json{{"value", "planlandi"}, {"label", "Planlandı"}},
                                                 Json{{"value", "hazir"}, {"label", ""}}})},
                 {"icerik_turleri", Json{{"post", "Gönderi"}}}});
        QCOMPARE(duz(djPlanDurumlari(m)), QStringLiteral("planlandi=Planlandı,hazir=hazir,iptal=İptal"));
        QCOMPARE(duz(djPlanTurleri(m)), QStringLiteral("post=Gönderi"));
        QCOMPARE(duz(djOncelikler(m)),
                 QStringLiteral("dusuk=Düşük,normal=Normal,yuksek=Yüksek,kritik=Kritik"));
    }

    void secenekler_data() {
        QTest::addColumn<QString>("mevcut");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("unknown code kept") << "b"
                                           << "a=A,b=<b>";
        QTest::newRow("known code") << "a"
                                    << "a=A";
        QTest::newRow("no code") << ""
                                 << "a=A";
    }
    void secenekler() {
        QFETCH(QString, mevcut);
        QFETCH(QString, beklenen);
        const DjSozluk s = djSozlukSecenekleri(
            {{"a", "A"}}, mevcut, [](const QString &k) { return QLatin1Char('<') + k + QLatin1Char('>'); });
        QCOMPARE(duz(s), beklenen);
    }

    void oncelikPili_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<uint>("renk");
        QTest::addColumn<bool>("alev");
        QTest::newRow("empty code and label") << ""
                                              << ""
                                              << "Normal" << 0xFF64748Bu << false;
        QTest::newRow("unknown code") << "acil"
                                      << ""
                                      << "acil" << 0xFF64748Bu << false;
        QTest::newRow("kritik") << "kritik"
                                << ""
                                << "Kritik" << 0xFFDC2626u << true;
        QTest::newRow("yuksek with its own label") << "yuksek"
                                                   << "Acil"
                                                   << "Acil" << 0xFFF59E0Bu << false;
        QTest::newRow("dusuk") << "dusuk"
                               << ""
                               << "Düşük" << 0xFF94A3B8u << false;
        QTest::newRow("normal") << "normal"
                                << ""
                                << "Normal" << 0xFF0891B2u << false;
    }
    void oncelikPili() {
        QFETCH(QString, kod);
        QFETCH(QString, etiket);
        QFETCH(QString, metin);
        QFETCH(uint, renk);
        QFETCH(bool, alev);
        const DpxPill::Veri v = djOncelikPiliVerisi(kod, etiket);
        QCOMPARE(v.metin, metin);
        QCOMPARE(v.yazi.rgba(), QRgb(renk));
        QCOMPARE(v.arka.rgb(), QColor::fromRgba(renk).rgb());
        QVERIFY(qAbs(v.arka.alphaF() - 0.13) < 0.01);
        QCOMPARE(!v.ikon.bos(), alev);
    }

    void kabukAltBandi_data() {
        QTest::addColumn<bool>("duzenlenebilir");
        QTest::addColumn<bool>("eylemVar");
        QTest::addColumn<bool>("mesgul");
        QTest::addColumn<QString>("vazgec");
        QTest::addColumn<bool>("birincilGorunur");
        QTest::addColumn<QString>("birincil");
        QTest::addColumn<bool>("soluk");
        QTest::newRow("editable with an action")
            << true << true << false << "Vazgeç" << true << "Kaydet" << false;
        QTest::newRow("editable, no action yet")
            << true << false << false << "Vazgeç" << true << "Kaydet" << true;
        QTest::newRow("read-only") << false << false << false << "Kapat" << false << "" << false;
        QTest::newRow("busy") << true << true << true << "Vazgeç" << true << "Kaydediliyor…" << false;
    }
    void kabukAltBandi() {
        QFETCH(bool, duzenlenebilir);
        QFETCH(bool, eylemVar);
        QFETCH(bool, mesgul);
        QFETCH(QString, vazgec);
        QFETCH(bool, birincilGorunur);
        QFETCH(QString, birincil);
        QFETCH(bool, soluk);
        int kayit = 0;
        auto *sil = new DjPlanSilDugmesi(QStringLiteral("Sil"), [] {});
        DjPlanKabugu k({.baslik = QStringLiteral("Plan"),
                        .govde = new QLabel(QStringLiteral("gövde")),
                        .duzenlenebilir = duzenlenebilir,
                        .birincilEylem =
                            eylemVar ? std::function<void()>([&kayit] { ++kayit; }) : std::function<void()>(),
                        .pasifIpucu = QStringLiteral("Bilgiler yükleniyor"),
                        .ekEylemler = {sil}});
        k.resize(720, 500);
        k.show();
        if (mesgul)
            k.mesgulOl(true);
        QCOMPARE(k.vazgecDugmesi()->etiket(), vazgec);
        QCOMPARE(k.birincilDugme()->isVisibleTo(&k), birincilGorunur);
        if (birincilGorunur)
            QCOMPARE(k.birincilDugme()->etiket(), birincil);
        QCOMPARE(k.birincilDugme()->graphicsEffect() != nullptr, soluk);
        QCOMPARE(k.birincilDugme()->toolTip(), soluk ? QStringLiteral("Bilgiler yükleniyor") : QString());
        QVERIFY(dpxEylemCubuguMu(k.vazgecDugmesi()->parentWidget()));
        // The extra action stands first in the footer, left of the buttons.
        QVERIFY(sil->isVisibleTo(&k));
        QVERIFY(sil->geometry().right() < k.vazgecDugmesi()->geometry().left());
        QCOMPARE(k.findChild<QProgressBar *>(QStringLiteral("mesgulCubugu"))->isVisibleTo(&k), mesgul);
        QCOMPARE(k.kapatilabilir(), !mesgul);
        if (birincilGorunur)
            k.birincilDugme()->click();
        Q_EMIT k.kaydetIstendi(); // Ctrl+S asks the same
        QCOMPARE(kayit, eylemVar && !mesgul ? 2 : 0);
    }

    void kabukAltBasligi() {
        DjPlanKabugu k({.baslik = QStringLiteral("İçerik Planı"), .govde = new QLabel});
        k.show();
        auto *alt = k.findChild<QLabel *>(QStringLiteral("altBaslik"));
        QVERIFY(alt);
        QVERIFY(!alt->isVisibleTo(&k));
        k.altBaslikAyarla(QStringLiteral("Mavi Kafe · Instagram"));
        QVERIFY(alt->isVisibleTo(&k));
        QCOMPARE(alt->text(), QStringLiteral("Mavi Kafe · Instagram"));
        QCOMPARE(k.findChild<QWidget *>(QStringLiteral("kapat"))->toolTip(), QStringLiteral("Kapat (Esc)"));
    }

    // Esc goes through the window's close permission: refused while busy, allowed once not.
    void kabukEscMesgulken() {
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        auto *k =
            new DjPlanKabugu({.baslik = QStringLiteral("Plan"), .govde = new QLabel, .birincilEylem = [] {
                              }});
        QPointer<DjPlanKabugu> p(k);
        bool bitti = false;
        bool sonuc = true;
        auto ac = [](QWidget *b, DjPlanKabugu *kb, bool *bt, bool *sn) -> QCoro::Task<> {
            *sn = co_await djPlanKabuguAc(b, kb);
            *bt = true;
        };
        ac(&ana, k, &bitti, &sonuc);
        QTRY_VERIFY(p && p->isVisible());
        p->mesgulOl(true);
        QTest::keyClick(p->window()->focusWidget() ? p->window()->focusWidget() : p.data(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(p && !bitti);
        p->mesgulOl(false);
        QTest::keyClick(p->window()->focusWidget() ? p->window()->focusWidget() : p.data(), Qt::Key_Escape);
        QTRY_VERIFY(bitti);
        QVERIFY(!sonuc);
    }

    void sayac_data() {
        QTest::addColumn<int>("sayi");
        QTest::addColumn<bool>("kirmizi");
        QTest::newRow("at the limit") << 255 << false;
        QTest::newRow("one past") << 256 << true;
        QTest::newRow("none") << 0 << false;
    }
    void sayac() {
        QFETCH(int, sayi);
        QFETCH(bool, kirmizi);
        DjPlanSayacliEtiket e(QStringLiteral("Başlık"), 0, 255);
        e.sayiAyarla(sayi);
        QCOMPARE(e.sayacMetni(), QStringLiteral("%1 / 255").arg(sayi));
        QCOMPARE(e.asildi(), kirmizi);
        QCOMPARE(e.findChild<QLabel *>(QStringLiteral("sayac"))->font().bold(), kirmizi);
    }

    void yukleniyor() {
        DjPlanYukleniyor bekliyor(nullptr, [] {});
        QVERIFY(!bekliyor.findChild<QLabel *>(QStringLiteral("hataMetni")));
        QVERIFY(!bekliyor.findChild<DpxDugme *>(QStringLiteral("tekrarDene")));
        int yeniden = 0;
        DjPlanYukleniyor hata(std::make_exception_ptr(std::runtime_error("Bağlantı kurulamadı")),
                              [&yeniden] { ++yeniden; });
        QVERIFY(!hata.hataMetni().isEmpty());
        QCOMPARE(hata.findChild<QLabel *>(QStringLiteral("hataMetni"))->text(), hata.hataMetni());
        hata.findChild<DpxDugme *>(QStringLiteral("tekrarDene"))->click();
        QCOMPARE(yeniden, 1);
    }

    void tarihKutusu() {
        int temizlendi = 0, dokunuldu = 0;
        DjPlanTarihKutusu kapali(
            QStringLiteral("Saat yok (isteğe bağlı)"), Ikon{0xf017}, {}, [&temizlendi] { ++temizlendi; },
            true);
        kapali.show();
        QVERIFY(!kapali.temizleDugmesi()->isVisibleTo(&kapali)); // a clear action, but no tap action
        QVERIFY(!kapali.etkin());
        DjPlanTarihKutusu acik(
            QStringLiteral("12:00"), Ikon{0xf017}, [&dokunuldu] { ++dokunuldu; },
            [&temizlendi] { ++temizlendi; }, false);
        acik.show();
        QVERIFY(acik.temizleDugmesi()->isVisibleTo(&acik));
        acik.temizleDugmesi()->click();
        acik.click();
        QCOMPARE(temizlendi, 1);
        QCOMPARE(dokunuldu, 1);
        QCOMPARE(acik.height(), 38);
    }
};

} // namespace tst_dijital_plan_parcalari

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dijital_plan_parcalari::TstDijitalPlanParcalari)
#include "tst_dijital_plan_parcalari.moc"
