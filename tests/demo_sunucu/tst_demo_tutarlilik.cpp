// The stand-in's documents do not contradict themselves: a document's lines add up to its totals
// (each line rounded to the kuruş, as the stand-in rounds them), a record's history runs forward
// from its opening, and nothing that happened is dated later than the stand-in's now. Each kind of
// document is walked as the stand-in serves it, on a clock fixed early in the morning (when the
// day's office hours are still ahead) and just before midnight.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QtTest>
#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorotask.h>

#include <cmath>
#include <map>
#include <memory>

using namespace tarvix::demo;

namespace tst_demo_tutarlilik {

namespace {

QCoro::Task<Json> okuGorevi(QNetworkAccessManager *nam, QUrl adres, QString token) {
    QNetworkRequest istek(adres);
    istek.setTransferTimeout(20000);
    istek.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!token.isEmpty())
        istek.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    std::unique_ptr<QNetworkReply> yanit(
        token.isEmpty()
            ? nam->post(istek, QByteArray(R"({"email":"demo@tarvix.local","password":"Demo1234!"})"))
            : nam->get(istek));
    co_await yanit.get();
    const Json govde = jsonOku(yanit->readAll());
    co_return govde.is_object() ? govde.value("data", Json()) : Json();
}

// The stand-in started at a fixed moment, read as its owner.
class Sunucu {
public:
    explicit Sunucu(const QDateTime &an) {
        DemoSunucuAyarlari a;
        a.gunluk = false;
        a.bugun = an;
        sunucu_ = std::make_unique<DemoSunucu>(a);
        nam_.setProxy(QNetworkProxy::NoProxy);
        if (sunucu_->baslat(0)) {
            QUrl adres = sunucu_->apiAdresi();
            adres.setPath(adres.path() + QStringLiteral("/auth/login"));
            token_ = jsonMetni(
                tarvix::test::bekle(okuGorevi(&nam_, adres, QString()), 30000).value("token", Json()));
        }
    }
    bool hazir() const { return !token_.isEmpty(); }

    Json oku(const QString &yol) {
        QUrl adres = sunucu_->apiAdresi();
        const qsizetype soru = yol.indexOf(u'?');
        adres.setPath(adres.path() + yol.left(soru));
        if (soru >= 0)
            adres.setQuery(yol.mid(soru + 1));
        return tarvix::test::bekle(okuGorevi(&nam_, adres, token_), 30000);
    }

private:
    std::unique_ptr<DemoSunucu> sunucu_;
    QNetworkAccessManager nam_;
    QString token_;
};

// A value at a dotted path ("hesap.para.TRY.net"); null when any step is missing.
Json yolla(const Json &j, const QString &yol) {
    const Json *o = &j;
    for (const QString &adim : yol.split(u'.', Qt::SkipEmptyParts)) {
        if (!o->is_object() || !o->contains(adim.toStdString()))
            return Json();
        o = &(*o)[adim.toStdString()];
    }
    return *o;
}

double sayi(const Json &j) {
    if (j.is_number())
        return j.get<double>();
    return j.is_string() ? QString::fromStdString(j.get<std::string>()).toDouble() : 0.0;
}

// "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss" or a bare day (its start); invalid for anything else.
QDateTime an(const Json &j) {
    if (!j.is_string())
        return {};
    QString m = QString::fromStdString(j.get<std::string>()).trimmed();
    if (m.size() == 10)
        return QDateTime(QDate::fromString(m, Qt::ISODate), QTime(0, 0));
    if (m.size() >= 19 && m.at(10) == u' ')
        m[10] = u'T';
    return QDateTime::fromString(m.left(19), Qt::ISODate);
}

QString ad(const Json &belge, const char *kimlik) {
    return QString::fromStdString(belge.value(kimlik, Json()).dump());
}

} // namespace

class TstDemoTutarlilik : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void belgeler_data();
    void belgeler();
};

void TstDemoTutarlilik::belgeler_data() {
    // liste: the list read and where its records are; ayrinti: a record's own read ("%1" its id,
    // empty: the list's records are walked as they are) and where the record is in it.
    // satirlar/toplamlar: the lines and "line field=document field" pairs, summed over the lines
    // that "secim" (a field that must be true, if named) keeps. gecmis: the history, its moment and
    // the record's opening moment. olmus: the moments that happened (never later than now).
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("listeDizisi");
    QTest::addColumn<QString>("ayrinti");
    QTest::addColumn<QString>("kayitYolu");
    QTest::addColumn<QString>("satirlar");
    QTest::addColumn<QString>("secim");
    QTest::addColumn<QStringList>("toplamlar");
    QTest::addColumn<QString>("gecmis");
    QTest::addColumn<QString>("gecmisAni");
    QTest::addColumn<QString>("acilis");
    QTest::addColumn<QStringList>("olmus");

    // The clock of each row: "sabah" 2027-03-10 08:05, "gece" 2027-12-31 23:59:30 (belgeler()).
    for (const char *saat : {"sabah", "gece"}) {
        const auto satir = [saat](const char *tur) {
            return &QTest::newRow(
                qPrintable(QStringLiteral("%1/%2").arg(QString::fromLatin1(tur), QString::fromLatin1(saat))));
        };
        *satir("fatura") << QStringLiteral("/faturalar?limit=60") << QStringLiteral("items")
                         << QStringLiteral("/faturalar/%1") << QString() << QStringLiteral("satirlar")
                         << QString()
                         << QStringList{QStringLiteral("satir_net=tax_excluded_amount"),
                                        QStringLiteral("kdv_tutari=tax_amount")}
                         << QString() << QString() << QString()
                         << QStringList{QStringLiteral("created_at"), QStringLiteral("updated_at")};
        *satir("e-fatura kuyrugu") << QStringLiteral("/faturalar/kuyruk?durum=tumu&limit=200")
                                   << QStringLiteral("kayitlar") << QStringLiteral("/faturalar/kuyruk/%1")
                                   << QString() << QStringLiteral("kalemler") << QString()
                                   << QStringList{QStringLiteral("toplam=tutar")} << QStringLiteral("gecmis")
                                   << QStringLiteral("at") << QStringLiteral("olusturma")
                                   << QStringList{QStringLiteral("olusturma"), QStringLiteral("son_deneme")};
        *satir("cek-senet") << QStringLiteral("/finans/cek-senet?limit=200") << QStringLiteral("items")
                            << QStringLiteral("/finans/cek-senet/%1") << QStringLiteral("kayit") << QString()
                            << QString() << QStringList{} << QStringLiteral("gecmis")
                            << QStringLiteral("zaman") << QStringLiteral("duzenleme_tarihi")
                            << QStringList{QStringLiteral("duzenleme_tarihi")};
        *satir("teklif") << QStringLiteral("/teklif/belgeler?limit=40") << QStringLiteral("items")
                         << QStringLiteral("/teklif/belgeler/%1") << QStringLiteral("belge")
                         << QStringLiteral("kalemler") << QStringLiteral("hesap.dahil")
                         << QStringList{QStringLiteral("hesap.net=hesap.para.{hesap.para}.net"),
                                        QStringLiteral("hesap.kdv=hesap.para.{hesap.para}.kdv")}
                         << QString() << QString() << QString()
                         << QStringList{QStringLiteral("olusturma_tarihi"),
                                        QStringLiteral("guncelleme_tarihi")};
        *satir("takvim bildirimi") << QStringLiteral("/calendar/report/notifications?per_page=200")
                                   << QStringLiteral("rows") << QString() << QString() << QString()
                                   << QString() << QStringList{} << QString() << QString() << QString()
                                   << QStringList{QStringLiteral("created_at"), QStringLiteral("sent_at"),
                                                  QStringLiteral("read_at"), QStringLiteral("last_snooze_at"),
                                                  QStringLiteral("updated_at")};
        *satir("pazaryeri bildirimi")
            << QStringLiteral("/notifications") << QStringLiteral("items") << QString() << QString()
            << QString() << QString() << QStringList{} << QString() << QString() << QString()
            << QStringList{QStringLiteral("created_at")};
    }
}

void TstDemoTutarlilik::belgeler() {
    QFETCH(QString, liste);
    QFETCH(QString, listeDizisi);
    QFETCH(QString, ayrinti);
    QFETCH(QString, kayitYolu);
    QFETCH(QString, satirlar);
    QFETCH(QString, secim);
    QFETCH(QStringList, toplamlar);
    QFETCH(QString, gecmis);
    QFETCH(QString, gecmisAni);
    QFETCH(QString, acilis);
    QFETCH(QStringList, olmus);

    const QString satirAdi = QString::fromLatin1(QTest::currentDataTag());
    const QDateTime baslangic = satirAdi.endsWith(QStringLiteral("/sabah"))
                                    ? QDateTime(QDate(2027, 3, 10), QTime(8, 5))
                                    : QDateTime(QDate(2027, 12, 31), QTime(23, 59, 30));
    Sunucu s(baslangic);
    QVERIFY(s.hazir());
    const Json kayitlar = yolla(s.oku(liste), listeDizisi);
    QVERIFY2(kayitlar.is_array() && !kayitlar.empty(), qPrintable(liste));

    int satirSayisi = 0, gecmisSayisi = 0;
    for (const Json &ozet : kayitlar) {
        const Json belge = ayrinti.isEmpty() ? ozet : s.oku(ayrinti.arg(ad(ozet, "id")));
        const Json kayit = kayitYolu.isEmpty() ? belge : yolla(belge, kayitYolu);
        QVERIFY2(kayit.is_object(), qPrintable(ayrinti.arg(ad(ozet, "id"))));
        const QString kimlik = ad(kayit, "id");
        // The stand-in's now when the answer came: the clock runs on from its start.
        const QDateTime simdi = demoSimdi();

        for (const QString &alan : olmus) {
            const QDateTime a = an(yolla(kayit, alan));
            QVERIFY2(!a.isValid() || a <= simdi, qPrintable(QStringLiteral("#%1 %2 %3 > %4")
                                                                .arg(kimlik, alan, a.toString(Qt::ISODate),
                                                                     simdi.toString(Qt::ISODate))));
        }

        if (!satirlar.isEmpty()) {
            const Json satirListesi = yolla(belge, satirlar);
            QVERIFY2(satirListesi.is_array(), qPrintable(kimlik));
            for (const QString &cift : toplamlar) {
                // A document field may name a line's field in braces ("hesap.para.{hesap.para}.net"):
                // each line then adds to the total of its own currency.
                const QString satirAlani = cift.section(u'=', 0, 0), toplamKalibi = cift.section(u'=', 1);
                std::map<QString, std::pair<double, int>> toplamlarim;
                for (const Json &satir : satirListesi) {
                    const Json secilen = secim.isEmpty() ? Json(true) : yolla(satir, secim);
                    if (!secilen.is_boolean() || !secilen.get<bool>())
                        continue;
                    QString toplamAlani = toplamKalibi;
                    const qsizetype ac = toplamAlani.indexOf(u'{');
                    if (ac >= 0) {
                        const qsizetype kapa = toplamAlani.indexOf(u'}', ac);
                        const Json deger = yolla(satir, toplamAlani.mid(ac + 1, kapa - ac - 1));
                        toplamAlani.replace(
                            ac, kapa - ac + 1,
                            deger.is_string() ? QString::fromStdString(deger.get<std::string>()) : QString());
                    }
                    auto &[toplam, adet] = toplamlarim[toplamAlani];
                    toplam += sayi(yolla(satir, satirAlani));
                    ++adet;
                }
                for (const auto &[toplamAlani, birikim] : toplamlarim) {
                    const auto &[toplam, adet] = birikim;
                    const Json yerinde = yolla(belge, toplamAlani);
                    const double belgeToplami = sayi(yerinde.is_null() ? yolla(kayit, toplamAlani) : yerinde);
                    // The lines are rounded one by one; their sum may only differ by what the
                    // rounding left, and the total itself is to the kuruş.
                    QVERIFY2(std::abs(toplam - belgeToplami) < 0.005 + 0.005 * adet,
                             qPrintable(QStringLiteral("#%1 %2: satırlar %3, belge %4")
                                            .arg(kimlik, toplamAlani)
                                            .arg(toplam, 0, 'f', 4)
                                            .arg(belgeToplami, 0, 'f', 4)));
                    QVERIFY2(std::abs(belgeToplami * 100 - std::round(belgeToplami * 100)) < 1e-6,
                             qPrintable(QStringLiteral("#%1 %2 %3")
                                            .arg(kimlik, toplamAlani)
                                            .arg(belgeToplami, 0, 'f', 6)));
                }
                ++satirSayisi;
            }
        }

        if (!gecmis.isEmpty()) {
            const Json olaylar = yolla(belge, gecmis);
            QVERIFY2(olaylar.is_array() && !olaylar.empty(), qPrintable(kimlik));
            const QDateTime acilan = an(yolla(kayit, acilis));
            QVERIFY2(acilan.isValid(), qPrintable(kimlik));
            QDateTime onceki = acilan;
            for (const Json &olay : olaylar) {
                const QDateTime a = an(yolla(olay, gecmisAni));
                QVERIFY2(a.isValid() && a >= onceki && a <= simdi,
                         qPrintable(QStringLiteral("#%1: %2 after %3, now %4")
                                        .arg(kimlik, a.toString(Qt::ISODate), onceki.toString(Qt::ISODate),
                                             simdi.toString(Qt::ISODate))));
                onceki = a;
                ++gecmisSayisi;
            }
        }
    }
    // A walk that found nothing to compare would pass on a stand-in that serves no lines.
    if (!satirlar.isEmpty())
        QVERIFY(satirSayisi > 0);
    if (!gecmis.isEmpty())
        QVERIFY(gecmisSayisi > 0);
}

} // namespace tst_demo_tutarlilik

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_demo_tutarlilik::TstDemoTutarlilik)
#include "tst_demo_tutarlilik.moc"
