// The idefix questions tab offscreen: the filters as the list request's parameters, the cards and
// where an answer may be written, an answer whose reply was lost (the list read again, the text
// kept, a changed text held without a request, taken up after a restart and resent only as it was
// under its id) on the scripted server; and on the stand-in the owner's answer moving the channel
// screen's badge, a lost answer settled by the list that shows it, and the viewer without a write
// control.
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_soru_sekmesi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_ekrani.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_idefix_soru {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kSorular = QStringLiteral("/kanal-idefix/sorular");
const QString kCevapla = QStringLiteral("/kanal-idefix/soru/cevapla");

struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QTemporaryDir klasor;
    std::shared_ptr<BekleyenYazmalar> bekleyen =
        std::make_shared<BekleyenYazmalar>(QStringLiteral("pazaryeri"), 1, 1, klasor.path());
    QList<AlinanIstek> istekler(const QString &alt) const {
        QList<AlinanIstek> l;
        for (const AlinanIstek &i : sunucu.istekler())
            if (i.yol == kApi + alt)
                l << i;
        return l;
    }
    void liste(const Json &veri) {
        sunucu.jsonYanitla("GET", kApi + kSorular, 200, Json{{"success", true}, {"data", veri}});
    }
    std::unique_ptr<IdefixSorularSekmesi> sekme() {
        auto s = std::make_unique<IdefixSorularSekmesi>(auth.kapsayici, nullptr, bekleyen);
        s->resize(1100, 700);
        s->show();
        return s;
    }
};

Json sorular(bool yazabilir) {
    Json v = Json::parse(R"({"ozet":{"urun":5,"siparis":2,"bekleyen":3},"son_senkron":"2026-03-02 09:30:00",
        "sorular":[
          {"tur":"urun","soru_id":7,"urun_ad":"Termos","musteri_ad":"Ali","soru":"Kaç litre?","cevaplandi":false},
          {"tur":"urun","soru_id":8,"urun_ad":"Çaydanlık","musteri_ad":"Can","soru":"Çelik mi?","cevaplandi":true,
           "cevap":"Evet, çelik.","cevap_tarih":"2026-03-01 10:00:00"},
          {"tur":"siparis","soru_id":"31","order_number":"IDF-9","konu":"Kargo","musteri_ad":"Ece","soru":"Nerede?",
           "son_mesaj":"","cevaplandi":true,"cevap":"Yolda."}]})");
    if (yazabilir)
        v["yazabilir"] = true;
    return v;
}

QString sorguMetni(const AlinanIstek &i) {
    QStringList l;
    for (const auto &[k, v] : i.sorgu.queryItems(QUrl::FullyDecoded))
        l << k + u'=' + v;
    return l.join(u'&');
}

bool sec(QWidget *ekran, const QString &ad, int sira) {
    auto *s = ekran->findChild<DpxSeciciTaban *>(ad);
    if (!s)
        return false;
    Q_EMIT s->activated(sira);
    return true;
}

// The visible dialog box of that kind (the kit's confirmation or message), if one is open.
QWidget *kutu(const QString &ad) {
    for (QWidget *w : QApplication::topLevelWidgets())
        for (QWidget *k : w->findChildren<QWidget *>(ad))
            if (k->isVisible())
                return k;
    return nullptr;
}

QString yazilari(QWidget *w) {
    QStringList l;
    for (QLabel *e : w->findChildren<QLabel *>())
        l << e->text();
    return l.join(u'\n');
}

// Answers the confirmation of an answer when it comes.
bool onayla() {
    QWidget *k = nullptr;
    if (!QTest::qWaitFor([&] { return (k = kutu(QStringLiteral("dpxOnayKutusu"))) != nullptr; }))
        return false;
    return tiklandi(k->findChild<QWidget *>(QStringLiteral("onay")));
}

// Closes the message box that came, handing back its texts; empty when none came.
QString uyariyiKapat() {
    QWidget *k = nullptr;
    if (!QTest::qWaitFor([&] { return (k = kutu(QStringLiteral("dpxUyariKutusu"))) != nullptr; }))
        return {};
    const QString metin = yazilari(k);
    if (!tiklandi(k->findChild<QWidget *>(QStringLiteral("tamam"))))
        return {};
    (void)QTest::qWaitFor([&] { return !kutu(QStringLiteral("dpxUyariKutusu")); });
    return metin;
}

bool yaz(QWidget *ekran, const QString &anahtar, const QString &metin) {
    auto *e = ekran->findChild<QPlainTextEdit *>(QStringLiteral("is-cevap-") + anahtar);
    if (!e)
        return false;
    e->setPlainText(metin);
    return true;
}

std::optional<QString> rozet(QWidget *kanalEkrani, const QString &sekme) {
    auto *serit = kanalEkrani->findChild<DpxSekmeSeridi *>(QStringLiteral("ks-sekmeler"));
    if (serit)
        for (const DpxSekme &s : serit->sekmeler())
            if (s.anahtar == sekme)
                return s.rozet.value_or(QString());
    return std::nullopt;
}

constexpr qint64 kSahip = 1, kIzleyici = 13;

} // namespace

class TstIdefixSoru : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The pickers and the search as the list request sends them: the type only when chosen, the
    // state always (empty for all), the trimmed search only when it holds something; blanks typed
    // into an empty search read nothing again.
    void suzgecler_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("beklenen");
        QTest::addRow("ilk") << -1 << -1 << QString() << "durum=bekleyen";
        QTest::addRow("ürün soruları") << 1 << -1 << QString() << "tur=urun&durum=bekleyen";
        QTest::addRow("sipariş, tümü") << 2 << 2 << QString() << "tur=siparis&durum=";
        QTest::addRow("tüm türler yeniden") << 0 << 1 << QString() << "durum=cevaplanan";
        QTest::addRow("arama kırpılır")
            << -1 << 1 << QStringLiteral(" Termos ") << "durum=cevaplanan&q=Termos";
        QTest::addRow("yalnız boşluk") << -1 << -1 << QStringLiteral("   ") << "durum=bekleyen";
    }
    void suzgecler() {
        QFETCH(int, tur);
        QFETCH(int, durum);
        QFETCH(QString, arama);
        QFETCH(QString, beklenen);
        Ortam o;
        o.liste(sorular(true));
        auto s = o.sekme();
        QTRY_VERIFY(s->denetleyici().veri() && !s->denetleyici().yukleniyor());
        int istek = 1;
        if (tur >= 0) {
            if (tur == 0) { // from another type back to all of them
                QVERIFY(sec(s.get(), QStringLiteral("is-tur"), 1));
                ++istek;
            }
            QVERIFY(sec(s.get(), QStringLiteral("is-tur"), tur));
            ++istek;
        }
        if (durum >= 0) {
            QVERIFY(sec(s.get(), QStringLiteral("is-durum"), durum));
            ++istek;
        }
        if (!arama.isNull()) {
            auto *g = s->findChild<DpxGirdi *>(QStringLiteral("is-ara"));
            QVERIFY(g);
            QTest::keyClicks(g->alan(), arama);
            if (!arama.trimmed().isEmpty())
                ++istek; // one read after the pause, however many keys
        }
        QTRY_COMPARE(o.istekler(kSorular).size(), istek);
        QTRY_VERIFY(!s->denetleyici().yukleniyor());
        QTest::qWait(IdefixSoruDenetleyici::kAramaBeklemeMs + 100);
        QCOMPARE(o.istekler(kSorular).size(), istek);
        QCOMPARE(sorguMetni(o.istekler(kSorular).back()), beklenen);
    }

    // The cards: the pickers count from the reply's summary (0 without one), an answered product
    // question shows its answer and no field, an answered order thread both; without "yazabilir"
    // true there is no sync and no field while the filters and "Yenile" still work.
    void kartlar_data() {
        QTest::addColumn<bool>("yazabilir");
        QTest::addColumn<bool>("ozetli");
        QTest::addRow("yazan") << true << true;
        QTest::addRow("izleyici, özetsiz") << false << false;
    }
    void kartlar() {
        QFETCH(bool, yazabilir);
        QFETCH(bool, ozetli);
        Ortam o;
        Json v = sorular(yazabilir);
        if (!ozetli)
            v.erase("ozet");
        o.liste(v);
        auto s = o.sekme();
        QTRY_VERIFY(s->denetleyici().veri() && !s->denetleyici().yukleniyor());
        auto *tur = s->findChild<DpxSeciciTaban *>(QStringLiteral("is-tur"));
        auto *durum = s->findChild<DpxSeciciTaban *>(QStringLiteral("is-durum"));
        QVERIFY(tur && durum);
        QCOMPARE(tur->itemText(0),
                 ozetli ? QStringLiteral("Tüm sorular (7)") : QStringLiteral("Tüm sorular (0)"));
        QCOMPARE(tur->itemText(2),
                 ozetli ? QStringLiteral("Sipariş soruları (2)") : QStringLiteral("Sipariş soruları (0)"));
        QCOMPARE(durum->itemText(0),
                 ozetli ? QStringLiteral("Cevap bekleyen (3)") : QStringLiteral("Cevap bekleyen (0)"));
        QCOMPARE(durum->currentIndex(), 0);
        const auto alan = [&](const char *k) {
            return s->findChild<QPlainTextEdit *>(QStringLiteral("is-cevap-") + QLatin1String(k)) != nullptr;
        };
        QCOMPARE(alan("urun-7"), yazabilir);
        QVERIFY(!alan("urun-8"));
        QCOMPARE(alan("siparis-31"), yazabilir);
        QVERIFY(s->findChild<QLabel *>(QStringLiteral("is-cevapli-urun-8"))
                    ->text()
                    .startsWith(u"Evet, çelik. · "));
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("is-cevapli-siparis-31"))->text(),
                 QStringLiteral("Yolda."));
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("is-mesaj-siparis-31"))->text(), QString());
        auto *senkron = s->findChild<DpxDugme *>(QStringLiteral("is-senkron"));
        QVERIFY(senkron);
        QCOMPARE(senkron->isVisibleTo(s.get()), yazabilir);
        QVERIFY(s->findChildren<DpxDugme *>(QRegularExpression(QStringLiteral("^is-yanitla-"))).size() ==
                (yazabilir ? 2 : 0));
        auto *yenile = s->findChild<DpxDugme *>(QStringLiteral("is-yenile"));
        QVERIFY(yenile && yenile->isEnabled());
        QVERIFY(tiklandi(yenile));
        QTRY_COMPARE(o.istekler(kSorular).size(), 2);
        QVERIFY(yazilari(s.get()).contains(QStringLiteral("Son senkron: 02.03.2026")));
    }

    // A lost answer: the list is read again, the text stays, the open answer stands under the
    // list; a changed text is held without a request and without a confirmation, also after a
    // restart that takes the answer up from the pending file; only the same text goes again,
    // under the same id and body, and then the answer is settled and its field empty.
    void belirsizCevap() {
        Ortam o;
        Json v = sorular(true);
        v["sorular"] = Json::array({v["sorular"][0]});
        o.liste(v);
        o.sunucu.yanitla("POST", kApi + kCevapla,
                         QList<Yanit>{Yanit::dusur(),
                                      Yanit::zarf(200, true, QStringLiteral("Yanıt idefix'e gönderildi."))});
        const QString k = QStringLiteral("urun-7");
        {
            auto s = o.sekme();
            QTRY_VERIFY(s->denetleyici().veri() && !s->denetleyici().yukleniyor());
            QVERIFY(yaz(s.get(), k, QStringLiteral("  2 litre.  ")));
            QVERIFY(tiklandi(s->findChild<DpxDugme *>(QStringLiteral("is-yanitla-") + k)));
            QVERIFY(onayla());
            const QString uyari = uyariyiKapat();
            QVERIFY2(uyari.contains(QStringLiteral("Sonuç belirsiz")), qPrintable(uyari));
            QVERIFY(uyari.contains(IdefixSoruDenetleyici::kCevapOnerisi));
            QCOMPARE(o.istekler(kCevapla).size(), 1);
            QCOMPARE(o.istekler(kSorular).size(), 2);
            QTRY_VERIFY(!s->denetleyici().mesgul());
            QCOMPARE(s->findChild<QPlainTextEdit *>(QStringLiteral("is-cevap-") + k)->toPlainText(),
                     QStringLiteral("  2 litre.  "));
            QVERIFY(s->findChild<DpxDugme *>(QStringLiteral("is-acik-gonder-") + k));
        }
        auto s = o.sekme();
        QTRY_VERIFY(s->denetleyici().veri() && !s->denetleyici().yukleniyor());
        QCOMPARE(s->denetleyici().acikCevap(k)->cevap, QStringLiteral("2 litre."));
        QVERIFY(yaz(s.get(), k, QStringLiteral("İki litre")));
        QVERIFY(tiklandi(s->findChild<DpxDugme *>(QStringLiteral("is-yanitla-") + k)));
        QCOMPARE(uyariyiKapat().contains(IdefixSoruDenetleyici::kAcikBekliyor), true);
        QVERIFY(!kutu(QStringLiteral("dpxOnayKutusu")));
        QCOMPARE(o.istekler(kCevapla).size(), 1);
        QVERIFY(tiklandi(s->findChild<DpxDugme *>(QStringLiteral("is-acik-gonder-") + k)));
        QTRY_COMPARE(o.istekler(kCevapla).size(), 2);
        QTRY_VERIFY(!s->denetleyici().mesgul());
        const QList<AlinanIstek> l = o.istekler(kCevapla);
        QCOMPARE(l[1].baslik("X-Istek-Kimligi"), l[0].baslik("X-Istek-Kimligi"));
        QCOMPARE(l[1].json(), (Json{{"tur", "urun"}, {"soru_id", "7"}, {"cevap", "2 litre."}}));
        QVERIFY(s->denetleyici().acikCevaplar().isEmpty());
        QTRY_VERIFY(!s->findChild<DpxDugme *>(QStringLiteral("is-acik-gonder-") + k));
        QVERIFY(!o.bekleyen->al(QStringLiteral("idfs:") + k));
        QCOMPARE(s->findChild<QPlainTextEdit *>(QStringLiteral("is-cevap-") + k)->toPlainText(), QString());
    }

    // On the stand-in the owner answers a waiting question through the tab: it leaves the waiting
    // list and the channel screen's badge counts one less.
    void sahipCevaplar() {
        DemoOturumu d{DemoOturumu::ogleAyarlari()};
        QVERIFY(d.kur(kSahip));
        KanalSiparisEkrani e(d.k(), QStringLiteral("idefix"), QStringLiteral("idefix"));
        e.resize(1400, 860);
        e.show();
        e.denetleyici().sekmeSec(QStringLiteral("sorular"));
        IdefixSorularSekmesi *s = nullptr;
        QTRY_VERIFY((s = e.findChild<IdefixSorularSekmesi *>()));
        QTRY_VERIFY(s->denetleyici().veri() && !s->denetleyici().yukleniyor());
        const qint64 bekleyen = s->denetleyici().ozet("bekleyen");
        QVERIFY(bekleyen >= 2);
        QTRY_COMPARE(rozet(&e, QStringLiteral("sorular")), std::optional(QString::number(bekleyen)));
        const IdfSoru q = s->denetleyici().sorular().front();
        QVERIFY(yaz(s, q.anahtar(), QStringLiteral("Merhaba, yarın kargoda.")));
        QVERIFY(tiklandi(s->findChild<DpxDugme *>(QStringLiteral("is-yanitla-") + q.anahtar())));
        QVERIFY(onayla());
        QTRY_COMPARE(s->denetleyici().ozet("bekleyen"), bekleyen - 1);
        QTRY_VERIFY(!s->denetleyici().mesgul());
        QCOMPARE(s->denetleyici().sorular().size(), bekleyen - 1);
        QTRY_COMPARE(rozet(&e, QStringLiteral("sorular")), std::optional(QString::number(bekleyen - 1)));
    }

    // The stand-in writes the answer to an order thread and the reply is lost: the waiting list no
    // longer shows the question, so the answer stays open; the list of every state shows it
    // answered with that very text, which settles it without a second request and empties the
    // thread's field, so the message cannot go out twice.
    void kayipCevapListedenSonuclanir() {
        DemoOturumu d{DemoOturumu::ogleAyarlari()};
        QVERIFY(d.kur(kSahip));
        QString hata;
        QVERIFY(d.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kanal-idefix/soru/cevapla"}, {"kalan", 1}}, &hata));
        IdefixSorularSekmesi s(d.k());
        s.resize(1100, 700);
        s.show();
        QTRY_VERIFY(s.denetleyici().veri() && !s.denetleyici().yukleniyor());
        std::optional<IdfSoru> q;
        for (const IdfSoru &i : s.denetleyici().sorular())
            if (i.siparisMi() && !q)
                q = i;
        QVERIFY(q);
        QVERIFY(yaz(&s, q->anahtar(), QStringLiteral("Yarın kargoda.")));
        QVERIFY(tiklandi(s.findChild<DpxDugme *>(QStringLiteral("is-yanitla-") + q->anahtar())));
        QVERIFY(onayla());
        QVERIFY(uyariyiKapat().contains(QStringLiteral("Sonuç belirsiz")));
        QTRY_VERIFY(!s.denetleyici().mesgul());
        QVERIFY(s.denetleyici().acikCevap(q->anahtar()));
        QCOMPARE(s.yazilan(q->anahtar()), QStringLiteral("Yarın kargoda."));
        QVERIFY(sec(&s, QStringLiteral("is-durum"), 2));
        QTRY_VERIFY(!s.denetleyici().acikCevap(q->anahtar()));
        QTRY_VERIFY(!s.findChild<DpxDugme *>(QStringLiteral("is-acik-gonder-") + q->anahtar()));
        auto *alan = s.findChild<QPlainTextEdit *>(QStringLiteral("is-cevap-") + q->anahtar());
        QVERIFY(alan);
        QCOMPARE(alan->toPlainText(), QString());
        QCOMPARE(d.istekler.filter(QStringLiteral("POST /api/mobile/kanal-idefix/soru/cevapla")).size(), 1);
    }

    // The viewer reads the questions with no write control: no sync, no answer field.
    void izleyici() {
        DemoOturumu d{DemoOturumu::ogleAyarlari()};
        QVERIFY(d.kur(kIzleyici));
        IdefixSorularSekmesi s(d.k());
        s.resize(1100, 700);
        s.show();
        QTRY_VERIFY(s.denetleyici().veri() && !s.denetleyici().yukleniyor());
        QVERIFY(!s.denetleyici().sorular().isEmpty());
        QVERIFY(!s.findChild<DpxDugme *>(QStringLiteral("is-senkron"))->isVisibleTo(&s));
        QVERIFY(s.findChildren<QPlainTextEdit *>().isEmpty());
        QVERIFY(
            s.findChildren<DpxDugme *>(QRegularExpression(QStringLiteral("^is-(yanitla|acik)-"))).isEmpty());
        QVERIFY(s.findChild<DpxDugme *>(QStringLiteral("is-yenile"))->isEnabled());
    }
};

} // namespace tst_idefix_soru

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_idefix_soru::TstIdefixSoru)
#include "tst_idefix_soru.moc"
