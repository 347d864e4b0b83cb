// A list row's confirmed write (satirEylemi over satirAkistaGonder) against the scripted server:
// for each answer the first send gets (stored, lost after storing with the read-back finding it,
// a 5xx with the read-back finding nothing, a refusal) what the action came to, whether the list
// was read again, the row's busy mark around the send, the failure box, and that a press again
// after an open outcome sends the same body under the same id; a declined question sends
// nothing, and a second press while the row's write runs sends nothing either; the step after a
// stored write runs only once it is known stored.
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatalari.h"
#include "app/ekranlar/ortak/satir_eylemi_akisi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <optional>

using namespace tarvix;
using namespace tarvix::test;

Q_DECLARE_METATYPE(tarvix::SatirSonucu)

namespace tst_satir_eylemi {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kSil = QStringLiteral("/kayit/sil");
const QString kDurum = QStringLiteral("/kayit/durum");
const QString kBelirsiz = QStringLiteral("Silinmiş olabilir.");

class DenemeHata : public ModulHatasi {
public:
    explicit DenemeHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    static const ModulHataKurallari &kurallar() {
        static const ModulHataKurallari k{.belirsiz = kBelirsiz};
        return k;
    }
    static DenemeHata den(const std::exception &e) {
        if (const auto *h = dynamic_cast<const DenemeHata *>(&e))
            return *h;
        return DenemeHata(ModulHatasi(QString::fromUtf8(e.what()), std::nullopt, ApiErrorKind::unknown));
    }
};

using Akis = YazmaAkisi<Json, DenemeHata>;

QCoro::Task<> hemen(std::chrono::milliseconds) {
    co_return;
}

QCoro::Task<Json> sil(const ModulAktarim *aktarim, Json govde, QString id) {
    ModulIstegi istek{
        .yontem = QByteArrayLiteral("POST"), .yol = kSil, .govde = std::move(govde), .kimlik = id};
    Json veri = co_await aktarim->veri(std::move(istek));
    co_return veri;
}

QCoro::Task<std::optional<Json>> durum(const ModulAktarim *aktarim, QString id) {
    ModulIstegi istek{.yol = kDurum, .sorgu = {{QStringLiteral("istek_id"), id}}};
    const Json veri = co_await aktarim->veri(std::move(istek));
    const Json kayit = veri.value("kayit", Json());
    if (!kayit.is_object())
        co_return std::nullopt;
    co_return kayit;
}

QCoro::Task<bool> evet(bool cevap) {
    co_return cevap;
}

QCoro::Task<> evetYok() {
    co_return;
}

QCoro::Task<SatirYaniti> yanitla(SatirYaniti y) {
    co_return y;
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    ModulAktarim aktarim{*auth.client, {.hatalar = std::make_shared<ModulHatalari<DenemeHata>>()}};
    Akis akis{Akis::Kalicilik(), [this](QString id) {
                  return durum(&aktarim, std::move(id));
              }};
    QWidget ekran;
    SatirMesgulleri mesguller;
    // The ids the server stored.
    QSet<QString> silinen;
    int tazeleme = 0;
    QList<bool> isaretler;
    const Json govde{{"id", 42}};

    Ortam() {
        akis.beklemeAyarla(hemen);
        ekran.resize(600, 400);
        ekran.show();
        sunucu.isle("GET", kApi + kDurum, [this](const AlinanIstek &i) {
            const bool var = silinen.contains(i.sorguDegeri(QStringLiteral("istek_id")));
            return Yanit::zarf(200, true, QString(), Json{{"kayit", var ? Json{{"id", 42}} : Json()}});
        });
    }
    // The answers to the sends in order: "+" stores first; "dusur", "500", "422" or "200".
    void betikle(QStringList satirlar) {
        sunucu.isle("POST", kApi + kSil, [this, satirlar, n = 0](const AlinanIstek &i) mutable {
            QString s = satirlar.at(std::min<qsizetype>(n++, satirlar.size() - 1));
            if (s.startsWith(u'+')) {
                silinen.insert(QString::fromUtf8(i.baslik("X-Istek-Kimligi")));
                s.remove(0, 1);
            }
            if (s == u"dusur")
                return Yanit::dusur();
            if (s == u"500")
                return Yanit::ham(500, R"({"success":false,"message":"Sunucu hatası"})");
            if (s == u"422")
                return Yanit::zarf(422, false, QStringLiteral("Kayıt kilitli"), Json::object());
            return Yanit::zarf(200, true, QStringLiteral("Kayıt silindi (sunucu)"), Json{{"id", 42}});
        });
    }
    SatirEylemiAyari ayar(bool cevap = true) {
        SatirEylemiAyari a{.anahtar = QStringLiteral("42"),
                           .mesguller = &mesguller,
                           .isaret = [this](bool m) { isaretler << m; },
                           .sor = [cevap] { return evet(cevap); },
                           .basarili = QStringLiteral("Silindi"),
                           .hataBasligi = QStringLiteral("Silinemedi"),
                           .belirsizEk = QStringLiteral(" Listeye bakın."),
                           .tazele =
                               [this] {
                                   ++tazeleme;
                               }};
        a.gonder = [this] {
            Akis::Gonderim g = [this](QString id) {
                return sil(&aktarim, govde, std::move(id));
            };
            return satirAkistaGonder(&akis, govde, std::move(g));
        };
        return a;
    }
    QList<AlinanIstek> gonderilen() const { return sunucu.istekler("POST", kApi + kSil); }
    // The failure box's texts, closed; empty when none came.
    QString kutuyuKapat() {
        QWidget *k = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    return (k = ekran.window()->findChild<QWidget *>(QStringLiteral("dpxUyariKutusu"))) !=
                           nullptr;
                },
                3000))
            return {};
        QStringList l;
        for (const QLabel *y : k->findChildren<QLabel *>())
            l << y->text();
        if (!tiklandi(k->findChild<QAbstractButton *>(QStringLiteral("tamam"))))
            return {};
        (void)QTest::qWaitFor(
            [&] { return !ekran.window()->findChild<QWidget *>(QStringLiteral("dpxUyariKutusu")); });
        return l.join(u' ');
    }
};

QCoro::Task<> izle(QCoro::Task<SatirSonucu> gorev, std::shared_ptr<std::optional<SatirSonucu>> sonuc) {
    *sonuc = co_await std::move(gorev);
}

// Runs the action to its end, closing a failure box when one comes.
SatirSonucu calistir(Ortam &o, SatirEylemiAyari a, QString *kutu) {
    kutu->clear();
    auto s = std::make_shared<std::optional<SatirSonucu>>();
    QCoro::Task<SatirSonucu> gorev = satirEylemi(&o.ekran, std::move(a));
    QCoro::Task<> izleyen = izle(std::move(gorev), s);
    Q_UNUSED(izleyen)
    const auto kutuVar = [&o] {
        return o.ekran.window()->findChild<QWidget *>(QStringLiteral("dpxUyariKutusu"));
    };
    if (!QTest::qWaitFor([&] { return s->has_value() || kutuVar(); }, 5000))
        return SatirSonucu::vazgecildi;
    if (!s->has_value())
        *kutu = o.kutuyuKapat();
    (void)QTest::qWaitFor([&] { return s->has_value(); }, 3000);
    return s->value_or(SatirSonucu::vazgecildi);
}

} // namespace

class TstSatirEylemi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yanitlar_data() {
        QTest::addColumn<QStringList>("betik");
        QTest::addColumn<SatirSonucu>("beklenen");
        QTest::addColumn<int>("tazeleme");   // the list read again after the send, whatever came of it
        QTest::addColumn<QString>("kutuda"); // part of the failure box's text; empty: no box
        QTest::newRow("kaydedildi") << QStringList{"+200"} << SatirSonucu::kaydedildi << 1 << QString();
        QTest::newRow("yanıt düştü, geri okuma buldu")
            << QStringList{"+dusur"} << SatirSonucu::kaydedildi << 1 << QString();
        QTest::newRow("5xx, geri okuma bulamadı")
            << QStringList{"500"} << SatirSonucu::belirsiz << 1 << QStringLiteral("Listeye bakın.");
        QTest::newRow("açık ret") << QStringList{"422"} << SatirSonucu::reddedildi << 1
                                  << QStringLiteral("Kayıt kilitli");
    }
    void yanitlar() {
        QFETCH(QStringList, betik);
        QFETCH(SatirSonucu, beklenen);
        QFETCH(int, tazeleme);
        QFETCH(QString, kutuda);
        Ortam o;
        o.betikle(betik);
        QString kutu;
        QCOMPARE(calistir(o, o.ayar(), &kutu), beklenen);
        QCOMPARE(o.tazeleme, tazeleme);
        QCOMPARE(o.isaretler, (QList<bool>{true, false}));
        QVERIFY(o.mesguller.bos());
        QVERIFY2(kutuda.isEmpty() ? kutu.isEmpty() : kutu.contains(kutuda), qPrintable(kutu));
        QCOMPARE(o.gonderilen().size(), 1);
        QVERIFY(!o.gonderilen().first().baslik("X-Istek-Kimligi").isEmpty());
    }

    // An open outcome: the same press again goes under the same id with the same body, and is
    // stored once.
    void belirsizdenSonraAyniKimlik() {
        Ortam o;
        o.betikle({"500", "+200"});
        QString kutu;
        QCOMPARE(calistir(o, o.ayar(), &kutu), SatirSonucu::belirsiz);
        QCOMPARE(calistir(o, o.ayar(), &kutu), SatirSonucu::kaydedildi);
        const QList<AlinanIstek> l = o.gonderilen();
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[1].baslik("X-Istek-Kimligi"), l[0].baslik("X-Istek-Kimligi"));
        QCOMPARE(l[1].govde, l[0].govde);
        QCOMPARE(o.silinen.size(), 1);
    }

    // A controller (no widget) gives its own notice and failure report: they get the texts, no
    // box or toast is made.
    void denetleyiciSahip_data() {
        QTest::addColumn<QString>("yanit");
        QTest::addColumn<QString>("bildirim");
        QTest::addColumn<QString>("hata");
        QTest::newRow("kaydedildi") << "+200"
                                    << "Silindi" << QString();
        QTest::newRow("ret") << "422" << QString() << "Silinemedi|Kayıt kilitli";
    }
    void denetleyiciSahip() {
        QFETCH(QString, yanit);
        QFETCH(QString, bildirim);
        QFETCH(QString, hata);
        Ortam o;
        o.betikle({yanit});
        QObject denetleyici;
        auto bildirilen = std::make_shared<QString>();
        auto raporlanan = std::make_shared<QString>();
        SatirEylemiAyari a = o.ayar();
        a.bildir = [bildirilen](QWidget *baglam, QString baslik, SatirYaniti) {
            *bildirilen = baglam ? QStringLiteral("widget") : baslik;
            return evetYok();
        };
        a.hataGoster = [raporlanan](QString baslik, QString metin) {
            *raporlanan = baslik + u'|' + metin;
            return evetYok();
        };
        QCoro::Task<SatirSonucu> gorev = satirEylemi(&denetleyici, std::move(a));
        const SatirSonucu s = bekle(std::move(gorev));
        QCOMPARE(s, bildirim.isEmpty() ? SatirSonucu::reddedildi : SatirSonucu::kaydedildi);
        QCOMPARE(*bildirilen, bildirim);
        QCOMPARE(*raporlanan, hata);
        QVERIFY(!o.ekran.window()->findChild<QWidget *>(QStringLiteral("dpxUyariKutusu")));
    }

    // An open outcome's box may have a title of its own; a refusal keeps the failure's.
    void belirsizBasligi_data() {
        QTest::addColumn<QString>("yanit");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("belirsiz") << "500"
                                  << "Sonuç belirsiz";
        QTest::newRow("ret") << "422"
                             << "Silinemedi";
    }
    void belirsizBasligi() {
        QFETCH(QString, yanit);
        QFETCH(QString, baslik);
        Ortam o;
        o.betikle({yanit});
        auto raporlanan = std::make_shared<QString>();
        SatirEylemiAyari a = o.ayar();
        a.belirsizBasligi = QStringLiteral("Sonuç belirsiz");
        a.hataGoster = [raporlanan](QString b, QString) {
            *raporlanan = b;
            return evetYok();
        };
        QObject denetleyici;
        QCoro::Task<SatirSonucu> gorev = satirEylemi(&denetleyici, std::move(a));
        bekle(std::move(gorev));
        QCOMPARE(*raporlanan, baslik);
    }

    // A send that sent nothing (its owner's lock was taken, its own second question declined):
    // no notice, no box, the list read again, the row free.
    void gonderimYapilmadi_data() {
        QTest::addColumn<SatirSonucu>("sonuc");
        QTest::newRow("vazgeçildi") << SatirSonucu::vazgecildi;
        QTest::newRow("meşgul") << SatirSonucu::mesgul;
    }
    void gonderimYapilmadi() {
        QFETCH(SatirSonucu, sonuc);
        Ortam o;
        auto raporlar = std::make_shared<int>(0);
        SatirEylemiAyari a = o.ayar();
        a.gonder = [sonuc] {
            return yanitla(SatirYaniti{.sonuc = sonuc});
        };
        a.bildir = [raporlar](QWidget *, QString, SatirYaniti) {
            ++*raporlar;
            return evetYok();
        };
        a.hataGoster = [raporlar](QString, QString) {
            ++*raporlar;
            return evetYok();
        };
        QCoro::Task<SatirSonucu> gorev = satirEylemi(&o.ekran, std::move(a));
        QCOMPARE(bekle(std::move(gorev)), sonuc);
        QCOMPARE(*raporlar, 0);
        QCOMPARE(o.tazeleme, 1);
        QVERIFY(o.mesguller.bos());
        QVERIFY(o.gonderilen().isEmpty());
    }

    // The step after a stored write runs once, after the notice, with the stored answer (the
    // send's own, or the one the read-back found); a refusal, an open outcome, a declined question
    // or a screen gone during the write never run it.
    void ardindan_data() {
        QTest::addColumn<QStringList>("betik");
        QTest::addColumn<bool>("cevap");      // the question's answer
        QTest::addColumn<bool>("sahipGider"); // the screen is closed while the write is on its way
        QTest::addColumn<SatirSonucu>("beklenen");
        QTest::addColumn<bool>("calisir");
        QTest::newRow("kaydedildi") << QStringList{"+200"} << true << false << SatirSonucu::kaydedildi
                                    << true;
        QTest::newRow("yanıt düştü, geri okuma buldu")
            << QStringList{"+dusur"} << true << false << SatirSonucu::kaydedildi << true;
        QTest::newRow("yanıt düştü, geri okuma bulamadı")
            << QStringList{"dusur"} << true << false << SatirSonucu::belirsiz << false;
        QTest::newRow("5xx") << QStringList{"500"} << true << false << SatirSonucu::belirsiz << false;
        QTest::newRow("açık ret") << QStringList{"422"} << true << false << SatirSonucu::reddedildi << false;
        QTest::newRow("soru reddedildi")
            << QStringList{"+200"} << false << false << SatirSonucu::vazgecildi << false;
        QTest::newRow("ekran yazarken kapandı")
            << QStringList{"+200"} << true << true << SatirSonucu::kaydedildi << false;
    }
    void ardindan() {
        QFETCH(QStringList, betik);
        QFETCH(bool, cevap);
        QFETCH(bool, sahipGider);
        QFETCH(SatirSonucu, beklenen);
        QFETCH(bool, calisir);
        Ortam o;
        o.betikle(betik);
        QPointer<QWidget> sahip = new QWidget(&o.ekran);
        auto olaylar = std::make_shared<QStringList>();
        SatirEylemiAyari a = o.ayar(cevap);
        a.bildir = [olaylar](QWidget *, QString, SatirYaniti) {
            *olaylar << QStringLiteral("bildirim");
            return evetYok();
        };
        a.hataGoster = [](QString, QString) {
            return evetYok();
        };
        a.ardindan = [olaylar](SatirYaniti y) {
            const Json *kayit = satirCevabi<Json>(y);
            *olaylar << (kayit ? QStringLiteral("ardından %1").arg(kayit->value("id", 0))
                               : QStringLiteral("ardından"));
            return evetYok();
        };
        if (sahipGider) {
            std::function<QCoro::Task<SatirYaniti>()> gonder = std::move(a.gonder);
            a.gonder = [sahip, gonder] {
                sahip->deleteLater();
                return gonder();
            };
        }
        QCoro::Task<SatirSonucu> gorev = satirEylemi(sahip, std::move(a));
        QCOMPARE(bekle(std::move(gorev)), beklenen);
        QCOMPARE(sahip.isNull(), sahipGider);
        QVERIFY(o.mesguller.bos());
        if (calisir)
            QCOMPARE(*olaylar, (QStringList{QStringLiteral("bildirim"), QStringLiteral("ardından 42")}));
        else
            QVERIFY2(!olaylar->join(u',').contains(QStringLiteral("ardından")),
                     qPrintable(olaylar->join(u',')));
        QCOMPARE(o.gonderilen().size(), cevap ? 1 : 0);
    }

    // Declined: nothing sent, nothing marked. A second press while the row's write runs sends
    // nothing.
    void vazgecVeMesgul() {
        Ortam o;
        o.betikle({"+200"});
        QString kutu;
        QCOMPARE(calistir(o, o.ayar(false), &kutu), SatirSonucu::vazgecildi);
        QVERIFY(o.gonderilen().isEmpty() && o.isaretler.isEmpty());

        o.mesguller.isaretle(QStringLiteral("42"), true);
        QCOMPARE(calistir(o, o.ayar(), &kutu), SatirSonucu::mesgul);
        QVERIFY(o.gonderilen().isEmpty());
        o.mesguller.isaretle(QStringLiteral("42"), false);
        QCOMPARE(calistir(o, o.ayar(), &kutu), SatirSonucu::kaydedildi);
        QCOMPARE(o.gonderilen().size(), 1);
    }
};

} // namespace tst_satir_eylemi

QTEST_MAIN(tst_satir_eylemi::TstSatirEylemi)
#include "tst_satir_eylemi.moc"
