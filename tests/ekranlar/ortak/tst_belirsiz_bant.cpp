// The band of an open write in an editor window, wired to the write flow (BelirsizBantBagi over
// BelirsizBant): after a first send whose outcome stayed open, each way on the band gives its
// outcome (the read-back's find, none or no answer; the user's "stored"; the same write again
// stored, open again or refused): what the window applies, the band's text and visibility, the
// flow's phase, that every send went under the first id with the same body, that the pending
// record stays only while the write is open, and that the ways on wait while a question runs.
#include "app/ekranlar/ortak/belirsiz_bant_bagi.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/kit/dpx_dugme.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <qcoro/qcorotimer.h>

#include <memory>
#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

Q_DECLARE_METATYPE(tarvix::YazmaAsamasi)

namespace tst_belirsiz_bant {

namespace {

const QString kBelirsizMetni = QStringLiteral("Kayıt sunucuda olabilir; listeye bakın.");
const QString kBulunamadi = QStringLiteral("Sunucuda bu kayıt bulunamadı.");
const QString kAnahtar = QStringLiteral("kayit:yeni");

class DenemeHata : public ModulHatasi {
public:
    explicit DenemeHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    static const ModulHataKurallari &kurallar() {
        static const ModulHataKurallari k{.belirsiz = kBelirsizMetni};
        return k;
    }
    static DenemeHata den(const std::exception &e) {
        if (const auto *h = dynamic_cast<const DenemeHata *>(&e))
            return *h;
        return DenemeHata(ModulHatasi(QString::fromUtf8(e.what()), std::nullopt, ApiErrorKind::unknown));
    }
};

using Akis = YazmaAkisi<Json, DenemeHata>;
using Bagi = BelirsizBantBagi<Json, DenemeHata>;

// What the stand-in server of the test holds and answers, and what the window saw.
struct Durum {
    // The answers to the sends, in order: "belirsiz", "kaydedildi", "reddedildi".
    QStringList yanitlar{QStringLiteral("belirsiz")};
    // What the read-back finds: "kayitli", "yok", "ulasilamadi".
    QString sorgu = QStringLiteral("yok");
    int sorguBeklemesi = 0; // ms
    QStringList kimlikler;
    QList<Json> govdeler;
    int uygulama = 0;
    std::optional<Json> uygulananSonuc;
    std::optional<DenemeHata> uygulananHata;
    int kaydedildi = 0;
    // The flow's phase at its last change (the flow goes with a window that closed).
    YazmaAsamasi asama = YazmaAsamasi::bos;
    bool sorguluyor = false;
    bool pencereBitti = false;
    QVariant pencereSonucu;
};

QCoro::Task<Json> gonder(std::shared_ptr<Durum> d, Json govde, QString kimlik) {
    d->kimlikler << kimlik;
    d->govdeler << govde;
    const QString yanit = d->yanitlar.value(int(d->kimlikler.size()) - 1, QStringLiteral("belirsiz"));
    if (yanit == u"kaydedildi")
        co_return Json{{"id", 7}};
    if (yanit == u"reddedildi")
        // The body says that nothing was written: the write is settled as refused.
        throw DenemeHata(ModulHatasi(QStringLiteral("Tutar hatalı"), 400, ApiErrorKind::validation,
                                     Json::object(), QString(), false, true, true));
    throw DenemeHata(
        ModulHatasi(kBelirsizMetni, std::nullopt, ApiErrorKind::network, Json::object(), QString(), true));
}

QCoro::Task<std::optional<Json>> geriOku(std::shared_ptr<Durum> d, QString) {
    if (d->sorguBeklemesi > 0) {
        QTimer saat;
        saat.setSingleShot(true);
        saat.start(d->sorguBeklemesi);
        co_await saat;
    }
    if (d->sorgu == u"ulasilamadi")
        throw std::runtime_error("bağlantı yok");
    if (d->sorgu == u"kayitli")
        co_return Json{{"id", 7}};
    co_return std::nullopt;
}

QCoro::Task<> ac(QWidget *baglam, DpxFormPenceresi *p, std::shared_ptr<Durum> d) {
    const QVariant v = co_await formPenceresiAc(baglam, p);
    d->pencereSonucu = v;
    d->pencereBitti = true;
}

// An editor window over a shown screen whose body holds a flow with the pending file, and the
// band wired to both; the first save has gone out and its outcome stayed open.
struct Ortam {
    GeciciVeriKlasoru gecici;
    std::shared_ptr<Durum> d = std::make_shared<Durum>();
    std::shared_ptr<BekleyenYazmalar> dosya =
        std::make_shared<BekleyenYazmalar>(QStringLiteral("deneme"), 3, 7);
    const Json govde{{"tutar", 125}};
    QWidget ekran;
    QPointer<DpxFormPenceresi> pencere;
    QPointer<Akis> akis;
    QPointer<Bagi> bagi;

    Ortam() {
        ekran.resize(900, 600);
        ekran.show();
        auto *govdeWidget = new QWidget;
        auto *dikey = new QVBoxLayout(govdeWidget);
        std::shared_ptr<Durum> durum = d;
        akis = new Akis(
            {}, [durum](QString id) { return geriOku(durum, std::move(id)); }, {}, govdeWidget);
        akis->bekleyenDosyasiAyarla(dosya, kAnahtar);
        bagi = new Bagi(*akis,
                        {.bulunamadi = kBulunamadi,
                         .uygula =
                             [durum](const std::optional<Json> &s, const std::optional<DenemeHata> &h) {
                                 ++durum->uygulama;
                                 durum->uygulananSonuc = s;
                                 durum->uygulananHata = h;
                             },
                         .kaydedildi =
                             [durum] {
                                 ++durum->kaydedildi;
                             }},
                        govdeWidget);
        dikey->addWidget(bagi->bant());
        Bagi *b = bagi;
        Akis *a = akis;
        QObject::connect(akis, &YazmaAkisiTemeli::degisti, govdeWidget, [a, b, durum] {
            durum->asama = a->asama();
            durum->sorguluyor = a->sorguluyor();
            b->ciz();
        });
        pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Kayıt"), .govde = govdeWidget});
        bagi->pencereAyarla(pencere);
        ac(&ekran, pencere, d);
        Akis::Gonderim gonderim = [durum, g = govde](QString id) {
            return gonder(durum, g, std::move(id));
        };
        akis->yaz(govde, std::move(gonderim));
    }

    BelirsizBant *bant() const { return bagi ? bagi->bant() : nullptr; }
    QWidget *dugme(const char *ad) const { return bant() ? bant()->dugme(QString::fromLatin1(ad)) : nullptr; }
};

} // namespace

class TstBelirsizBant : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yollar_data() {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<QString>("yanit");
        QTest::addColumn<YazmaAsamasi>("asama");
        QTest::addColumn<QString>("metin"); // the band's text after; empty: hidden
        QTest::addColumn<int>("uygulama");
        QTest::addColumn<bool>("sonucVar");
        QTest::addColumn<bool>("hataVar");
        QTest::addColumn<bool>("kapandi");
        QTest::addColumn<int>("gonderim");
        const auto belirsiz = YazmaAsamasi::belirsiz, hata = YazmaAsamasi::hata,
                   tamam = YazmaAsamasi::basarili;
        QTest::newRow("sorgu kayıtlı buldu") << "durumuSorgula"
                                             << "kayitli"
                                             << "" << tamam << "" << 1 << true << false << false << 1;
        QTest::newRow("sorgu bulamadı") << "durumuSorgula"
                                        << "yok"
                                        << "" << belirsiz << kBulunamadi << 0 << false << false << false << 1;
        QTest::newRow("sorgu ulaşamadı")
            << "durumuSorgula"
            << "ulasilamadi"
            << "" << belirsiz << kBelirsizOgrenilemedi << 0 << false << false << false << 1;
        QTest::newRow("kaydedildi say") << "kaydedildiSay"
                                        << "yok"
                                        << "" << tamam << "" << 0 << false << false << true << 1;
        QTest::newRow("tekrar dene kaydedildi")
            << "tekrarDene"
            << "yok"
            << "kaydedildi" << tamam << "" << 1 << true << false << false << 2;
        QTest::newRow("tekrar dene yine belirsiz")
            << "tekrarDene"
            << "yok"
            << "belirsiz" << belirsiz << kBelirsizMetni << 1 << false << true << false << 2;
        QTest::newRow("tekrar dene reddedildi")
            << "tekrarDene"
            << "yok"
            << "reddedildi" << hata << "" << 1 << false << true << false << 2;
    }

    void yollar() {
        QFETCH(QString, dugme);
        QFETCH(QString, sorgu);
        QFETCH(QString, yanit);
        QFETCH(YazmaAsamasi, asama);
        QFETCH(QString, metin);
        QFETCH(int, uygulama);
        QFETCH(bool, sonucVar);
        QFETCH(bool, hataVar);
        QFETCH(bool, kapandi);
        QFETCH(int, gonderim);
        Ortam o;
        QTRY_VERIFY(o.pencere && o.pencere->isVisible());
        QTRY_COMPARE(o.akis->asama(), YazmaAsamasi::belirsiz);
        // Open: the flow's text and the three ways on; the record on disk.
        QTRY_VERIFY(o.bant()->isVisibleTo(o.pencere));
        QCOMPARE(o.bant()->metin(), kBelirsizMetni);
        for (const char *ad : {"durumuSorgula", "kaydedildiSay", "tekrarDene"})
            QVERIFY2(o.dugme(ad) && o.dugme(ad)->isVisibleTo(o.pencere) && o.dugme(ad)->isEnabled(), ad);
        QVERIFY(o.dosya->al(kAnahtar));
        const QString ilkKimlik = *o.akis->islemId();

        o.d->sorgu = sorgu;
        if (!yanit.isEmpty())
            o.d->yanitlar << yanit;
        QVERIFY(tiklandi(o.dugme(dugme.toLatin1().constData())));
        QTRY_VERIFY(o.d->asama != YazmaAsamasi::gonderiliyor && !o.d->sorguluyor);
        QTRY_COMPARE(o.d->uygulama, uygulama);
        QCOMPARE(o.d->asama, asama);
        QCOMPARE(o.d->uygulananSonuc.has_value(), sonucVar);
        QCOMPARE(o.d->uygulananHata.has_value(), hataVar);
        if (kapandi) {
            QTRY_VERIFY(o.d->pencereBitti);
            QCOMPARE(o.d->pencereSonucu, QVariant(true));
            QCOMPARE(o.d->kaydedildi, 1);
        } else {
            QVERIFY(o.pencere && !o.pencere->bitti());
            QCOMPARE(o.d->kaydedildi, 0);
            QCOMPARE(o.pencere->mesgul(), false);
            if (metin.isEmpty()) {
                QVERIFY(o.bant()->isHidden());
            } else {
                QVERIFY(o.bant()->isVisibleTo(o.pencere));
                QCOMPARE(o.bant()->metin(), metin);
            }
        }
        // Every send under the first id with the same body; the record only while it is open.
        QCOMPARE(o.d->kimlikler.size(), gonderim);
        for (int i = 0; i < o.d->kimlikler.size(); ++i) {
            QCOMPARE(o.d->kimlikler[i], ilkKimlik);
            QVERIFY(o.d->govdeler[i] == o.govde);
        }
        QCOMPARE(o.dosya->al(kAnahtar).has_value(), asama == YazmaAsamasi::belirsiz);
    }

    // While the read-back runs the ways on wait (no second question, no confirm, no resend);
    // they come back when it ends with nothing found.
    void sorguSurerkenBekler() {
        Ortam o;
        QTRY_COMPARE(o.akis->asama(), YazmaAsamasi::belirsiz);
        QTRY_VERIFY(o.bant()->isVisibleTo(o.pencere));
        o.d->sorguBeklemesi = 300;
        QVERIFY(tiklandi(o.dugme("durumuSorgula")));
        QTRY_VERIFY(o.akis->sorguluyor());
        for (const char *ad : {"durumuSorgula", "kaydedildiSay", "tekrarDene"})
            QVERIFY2(!o.dugme(ad)->isEnabled(), ad);
        QVERIFY(tiklandi(o.dugme("tekrarDene")));
        QVERIFY(tiklandi(o.dugme("kaydedildiSay")));
        QTRY_VERIFY(!o.akis->sorguluyor());
        QTRY_COMPARE(o.bant()->metin(), kBulunamadi);
        for (const char *ad : {"durumuSorgula", "kaydedildiSay", "tekrarDene"})
            QVERIFY2(o.dugme(ad)->isEnabled(), ad);
        QCOMPARE(o.akis->asama(), YazmaAsamasi::belirsiz);
        QCOMPARE(o.d->kimlikler.size(), 1);
        QCOMPARE(o.d->kaydedildi, 0);
    }
};

} // namespace tst_belirsiz_bant

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_belirsiz_bant::TstBelirsizBant)
#include "tst_belirsiz_bant.moc"
