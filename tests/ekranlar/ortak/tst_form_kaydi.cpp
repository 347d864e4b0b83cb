// The one save of an editor, driven in each of its three hosts (the window, the page's frame, the
// card beside a list) against a scripted server: a refusal's field errors stand under their
// fields and the rest on the outcome line; a lost answer shows the band, holds the body and is
// read back at once (found stored: settled as stored; not found: the same body goes again under
// the same id; cannot tell: the band stays); while the write goes out the host is busy and may
// not be left.
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatalari.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_form_cercevesi.h"
#include "app/kit/dpx_form_karti.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_form_kaydi {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kKayit = QStringLiteral("/kayit");
const QString kDurum = QStringLiteral("/kayit/durum");
const QString kBelirsizMetni = QStringLiteral("Kayıt oluşmuş olabilir; listeye bakın.");

class DenemeHata : public ModulHatasi {
public:
    explicit DenemeHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    static const ModulHataKurallari &kurallar() {
        static const ModulHataKurallari k{.belirsiz = kBelirsizMetni};
        return k;
    }
    static DenemeHata den(const std::exception &e) {
        if (const auto *h = dynamic_cast<const ModulHatasi *>(&e))
            return DenemeHata(*h);
        return DenemeHata(ModulHatasi(QString::fromUtf8(e.what()), std::nullopt, ApiErrorKind::unknown));
    }
};

using Akis = YazmaAkisi<Json, DenemeHata>;
using Kayit = FormKaydi<Json, DenemeHata>;

QCoro::Task<Json> gonder(const ModulAktarim *aktarim, Json govde, QString id) {
    ModulIstegi istek{
        .yontem = QByteArrayLiteral("POST"), .yol = kKayit, .govde = std::move(govde), .kimlik = id};
    Json veri = co_await aktarim->veri(std::move(istek));
    co_return veri;
}

// The read-back: the record the write made, none when the server has no record of the id.
QCoro::Task<std::optional<Json>> sor(const ModulAktarim *aktarim, QString id) {
    ModulIstegi istek{.yol = kDurum, .sorgu = {{QStringLiteral("istek_id"), id}}};
    const Json veri = co_await aktarim->veri(std::move(istek));
    const Json kayit = veri.value("kayit", Json());
    if (!kayit.is_object())
        co_return std::nullopt;
    co_return kayit;
}

QCoro::Task<> pencereAc(QWidget *baglam, DpxFormPenceresi *p) {
    co_await formPenceresiAc(baglam, p);
}

// One editor with the field "ad" and the band of its open write, in the host named konuk; the
// server stores the ids it is told to ("+" answers) once each, and reads them back.
struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    ModulAktarim aktarim{*auth.client, {.hatalar = std::make_shared<ModulHatalari<DenemeHata>>()}};
    Akis akis{{}, [this](QString id) {
                  return sor(&aktarim, std::move(id));
              }};
    QSet<QString> kaydedilen;
    bool durumOkunamaz = false;
    // Runs as each read-back comes in.
    std::function<void()> okunurken;

    QWidget ekran;
    QWidget *govde = new QWidget;
    DpxAlan *ad = nullptr;
    BelirsizBant *bant = nullptr;
    DpxFormDurumu *durum = nullptr;
    QPointer<DpxFormPenceresi> pencere;
    DpxFormCercevesi *sayfa = nullptr;
    DpxFormKarti *kart = nullptr;

    explicit Ortam(const QString &konuk) {
        ekran.resize(900, 600);
        new QVBoxLayout(&ekran);
        auto *d = new QVBoxLayout(govde);
        bant = new BelirsizBant({.dugmeler = {{BelirsizBant::kTekrarDene, QStringLiteral("tekrarDene"), [] {
                                               }}}});
        bant->hide();
        d->addWidget(bant);
        ad = new DpxAlan(QStringLiteral("Ad"), true, new DpxGirdi());
        d->addWidget(ad);
        if (konuk == u"pencere") {
            pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Kayıt"), .govde = govde});
            durum = &pencere->durum();
        } else if (konuk == u"sayfa") {
            sayfa = new DpxFormCercevesi({.ad = QStringLiteral("sayfa")});
            sayfa->sayfaEkle(govde, {.etiket = QStringLiteral("Genel")});
            ekran.layout()->addWidget(sayfa);
            durum = &sayfa->durum();
        } else {
            kart = new DpxFormKarti({.ad = QStringLiteral("kart"), .govde = govde});
            ekran.layout()->addWidget(kart);
            durum = &kart->durum();
        }
        durum->alanKaydet(QStringLiteral("ad"), ad);
        ekran.show();
        if (pencere)
            pencereAc(&ekran, pencere);
        sunucu.isle("GET", kApi + kDurum, [this](const AlinanIstek &istek) {
            if (okunurken)
                okunurken();
            if (durumOkunamaz)
                return Yanit::zarf(503, false, QStringLiteral("Bakımda."));
            const bool var = kaydedilen.contains(istek.sorguDegeri(QStringLiteral("istek_id")));
            return Yanit::json(
                200,
                {{"success", true},
                 {"data", {{"kayit", var ? nlohmann::ordered_json{{"id", 7}} : nlohmann::ordered_json()}}}});
        });
    }

    // The answers to the sends, in order (the last repeats); a "+" stores the id first.
    void betikle(QList<std::pair<bool, Yanit>> yanitlar) {
        sunucu.isle("POST", kApi + kKayit, [this, yanitlar, n = 0](const AlinanIstek &istek) mutable {
            const auto &[yazar, yanit] = yanitlar.at(std::min<qsizetype>(n++, yanitlar.size() - 1));
            if (yazar)
                kaydedilen.insert(QString::fromUtf8(istek.baslik("X-Istek-Kimligi")));
            return yanit;
        });
    }
    QList<AlinanIstek> gonderilen() const { return sunucu.istekler("POST", kApi + kKayit); }

    QCoro::Task<Kayit::Sonuc> kaydet() {
        const Json govde{{"ad", "Ayşe"}};
        Akis *a = &akis;
        const ModulAktarim *ak = &aktarim;
        Akis::Gonderim gonderim = [ak](QString id) {
            return gonder(ak, Json{{"ad", "Ayşe"}}, std::move(id));
        };
        Kayit::Yazma yazma = [a, govde, gonderim] {
            return a->yaz(govde, gonderim);
        };
        return Kayit::kaydet(*durum, std::move(yazma), {.akis = &akis, .bant = bant});
    }

    bool kapatilabilir() {
        if (pencere)
            return pencere->kapatilabilir();
        return sayfa ? sayfa->kapatilabilir() : kart->kapatilabilir();
    }
    QLineEdit *girdi() const { return ad->findChild<QLineEdit *>(); }
};

const Yanit kKaydedildi = Yanit::json(200, {{"success", true}, {"data", {{"id", 7}}}});

void konukSatirlari() {
    QTest::addColumn<QString>("konuk");
    for (const char *k : {"pencere", "sayfa", "kart"})
        QTest::newRow(k) << QString::fromLatin1(k);
}

} // namespace

class TstFormKaydi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A refusal: the error of the field it names under that field, the one no field takes on the
    // outcome line; nothing is open, the host is free again.
    void ret_data() { konukSatirlari(); }
    void ret() {
        QFETCH(QString, konuk);
        Ortam o(konuk);
        o.betikle({{false, Yanit::zarf(422, false, QStringLiteral("Alanlar hatalı."),
                                       {{"errors",
                                         {{"ad", "Bu ad kullanılıyor."}, {"kod", "Kod biçimi yanlış."}}}})}});
        const Kayit::Sonuc s = bekle(o.kaydet());
        QVERIFY(!s.sonuc);
        QVERIFY(s.hata);
        QVERIFY(!s.belirsiz);
        QCOMPARE(o.ad->hata(), std::optional(QStringLiteral("Bu ad kullanılıyor.")));
        QCOMPARE(o.durum->sonuc(), std::optional(QStringLiteral("Kod biçimi yanlış.")));
        QVERIFY(!o.durum->mesgul());
        QVERIFY(!o.durum->belirsiz());
        QVERIFY(o.bant->isHidden());
        QCOMPARE(o.gonderilen().size(), 1);
    }

    // A lost answer: the band shows and holds the body while the write is read back; its three
    // answers. Stored: settled as stored, the band goes. Not found: the band says so and the same
    // body goes again under the same id, which stores it once. Cannot tell: the band stays and
    // the body stays held.
    void kayipCevap_data() {
        QTest::addColumn<QString>("konuk");
        QTest::addColumn<QString>("bulunan");
        for (const char *k : {"pencere", "sayfa", "kart"})
            for (const char *b : {"kaydedildi", "yok", "bilinmiyor"})
                QTest::newRow(QByteArray(QByteArray(k) + ' ' + b).constData())
                    << QString::fromLatin1(k) << QString::fromLatin1(b);
    }
    void kayipCevap() {
        QFETCH(QString, konuk);
        QFETCH(QString, bulunan);
        Ortam o(konuk);
        o.betikle({{bulunan == u"kaydedildi", Yanit::dusur()}, {true, kKaydedildi}});
        o.durumOkunamaz = bulunan == u"bilinmiyor";
        // While the read-back runs, the band shows the open write and the body is held.
        bool tutuldu = false;
        o.okunurken = [&o, &tutuldu] {
            tutuldu =
                o.durum->belirsiz() && !o.bant->isHidden() && !o.girdi()->isEnabled() && o.durum->mesgul();
        };
        const Kayit::Sonuc s = bekle(o.kaydet());
        QVERIFY(tutuldu);
        QVERIFY(!o.durum->mesgul());
        QCOMPARE(o.gonderilen().size(), 1);
        if (bulunan == u"kaydedildi") {
            QVERIFY(s.sonuc);
            QVERIFY(s.bulundu);
            QVERIFY(!s.belirsiz);
            QVERIFY(o.bant->isHidden());
            QVERIFY(!o.durum->belirsiz());
            QVERIFY(o.girdi()->isEnabled());
            QCOMPARE(o.akis.asama(), YazmaAsamasi::basarili);
            return;
        }
        QVERIFY(!s.sonuc);
        QVERIFY(s.belirsiz);
        QVERIFY(!o.bant->isHidden());
        QCOMPARE(o.bant->metin(), bulunan == u"yok" ? kBelirsizBulunamadi : kBelirsizOgrenilemedi);
        QCOMPARE(o.akis.asama(), YazmaAsamasi::belirsiz);
        if (bulunan == u"bilinmiyor") {
            QVERIFY(o.durum->belirsiz());
            QVERIFY(!o.girdi()->isEnabled());
            return;
        }
        // Not found: the same body again, under the same id; stored once.
        const Kayit::Sonuc yeniden = bekle(o.kaydet());
        QVERIFY(yeniden.sonuc);
        QCOMPARE(o.gonderilen().size(), 2);
        QCOMPARE(o.gonderilen().at(1).baslik("X-Istek-Kimligi"),
                 o.gonderilen().at(0).baslik("X-Istek-Kimligi"));
        QCOMPARE(o.kaydedilen.size(), 1);
        QVERIFY(o.bant->isHidden());
        QVERIFY(!o.durum->belirsiz());
    }

    // While the write goes out the host is busy: it may not be left, and a second save sends
    // nothing.
    void gonderilirkenKapanmaz_data() { konukSatirlari(); }
    void gonderilirkenKapanmaz() {
        QFETCH(QString, konuk);
        Ortam o(konuk);
        o.betikle({{true, kKaydedildi.gecikmeli(300)}});
        QCoro::Task<Kayit::Sonuc> kayit = o.kaydet();
        QVERIFY(o.durum->mesgul());
        QVERIFY(!o.kapatilabilir());
        const Kayit::Sonuc ikinci = bekle(o.kaydet());
        QVERIFY(ikinci.gonderilmedi);
        const Kayit::Sonuc s = bekle(std::move(kayit));
        QVERIFY(s.sonuc);
        QVERIFY(!o.durum->mesgul());
        QVERIFY(o.kapatilabilir());
        QCOMPARE(o.gonderilen().size(), 1);
    }
};

} // namespace tst_form_kaydi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_form_kaydi::TstFormKaydi)
#include "tst_form_kaydi.moc"
