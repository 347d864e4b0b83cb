// The idefix submissions against the stand-in: a warehouse card prepared, completed and sent
// joins the pool; a submission whose answer was lost goes again under its id and adds it once;
// the attribute switch holds the send until the attributes read; three cards prepared together
// and sent; the order viewer refused.
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_gonder_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_gonder_penceresi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_toplu_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_toplu_penceresi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_sekmesi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_sayi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_idefix_gonder_demo {

namespace {

constexpr qint64 kSahip = 1, kIzleyici = 13;

// A card the stand-in prepares with a category, a price, images and brand suggestions.
bool uygun(qint64 id) {
    return id % 4 != 0 && id % 17 != 0 && id % 17 != 5 && id % 5 != 1;
}

struct Ortam {
    DemoOturumu d{DemoOturumu::ogleAyarlari()};
    std::unique_ptr<IdefixUrunDenetleyici> u;

    bool kur(qint64 kullanici = kSahip) {
        if (!d.kur(kullanici))
            return false;
        u = std::make_unique<IdefixUrunDenetleyici>(d.k());
        return true;
    }
    QList<qint64> kartlar(int adet, bool (*uyar)(qint64) = uygun) {
        IdfTopluDenetleyici t(d.k(), *u);
        QList<qint64> l;
        for (int sayfa = 1; sayfa <= 10 && l.size() < adet; ++sayfa) {
            t.sayfaGit(sayfa);
            if (!QTest::qWaitFor([&] { return t.liste() && azI(azAlan(*t.liste(), "sayfa")) == sayfa; }))
                return {};
            for (const Json &r : azL(azAlan(*t.liste(), "satirlar")))
                if (const qint64 id = azI(azAlan(r, "id")); uyar(id) && l.size() < adet)
                    l << id;
        }
        return l;
    }
    bool anahtar(const Json &govde) {
        KanalIstemci istemci(d.k());
        return bekle(istemci.yaz(QStringLiteral("/_demo/kanal-idefix"), govde, QString())).is_object();
    }
    // The pool rows of the card.
    int havuzda(qint64 kart) {
        int n = 0;
        for (int sayfa = 1;; ++sayfa) {
            u->sayfaGit(sayfa);
            if (!QTest::qWaitFor([&] { return !u->yukleniyor(); }))
                return -1;
            const QList<IdfUrunSatiri> l = u->satirlar();
            for (const IdfUrunSatiri &s : l)
                n += s.stokKartId == kart && s.havuzDurum == u"in_review";
            if (l.isEmpty())
                return n;
        }
    }
};

// A card the stand-in prepares with a price but without an idefix category.
bool kategorisiz(qint64 id) {
    return id % 4 == 0 && id % 17 != 0;
}

// Every mandatory attribute given a value: the first of its list, else a free text.
void doldur(IdfGonderDenetleyici &g) {
    for (const IdfOzellik &o : g.form().ozellikler) {
        if (!o.zorunlu)
            continue;
        if (!o.degerler.isEmpty())
            g.degerSec(o.id, o.degerler.front().first);
        else
            g.metinYaz(o.id, QStringLiteral("500 ml"));
    }
    if (!g.form().marka && !g.markaSecenekleri().isEmpty())
        g.markaSec(g.markaSecenekleri().front().second, g.markaSecenekleri().front().first);
}

// The confirm button of the open confirmation; null while there is none.
QAbstractButton *onayDugmesi(QWidget *pencere) {
    for (QWidget *kutu : pencere->findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu")))
        if (kutu->isVisible())
            return kutu->findChild<QAbstractButton *>(QStringLiteral("onay"));
    return nullptr;
}

} // namespace

class TstIdefixGonderDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Prepared from the warehouse card, completed and sent: the product waits in the pool, and
    // the same card prepared again says idefix has it.
    void tekGonderim() {
        Ortam o;
        QVERIFY(o.kur());
        const QList<qint64> k = o.kartlar(1);
        QCOMPARE(k.size(), 1);
        IdfGonderDenetleyici g(o.d.k(), *o.u, k.front(), QStringLiteral("Kart"));
        QVERIFY(bekle(g.yukle()));
        QVERIFY(g.form().kategori);
        QVERIFY(!g.form().ozellikler.isEmpty());
        QVERIFY(!g.form().gorseller.isEmpty());
        QVERIFY(!g.hazirla());
        doldur(g);
        const std::optional<IdfYazim> y = g.hazirla();
        QVERIFY2(y, qPrintable(g.formHatasi().value_or(QString())));
        const KanalYazimSonucu s = bekle(g.gonder(*y));
        QVERIFY2(s.sonuc == KanalSonuc::tamam, qPrintable(s.metin));
        QCOMPARE(o.havuzda(k.front()), 1);
        IdfGonderDenetleyici yine(o.d.k(), *o.u, k.front(), QStringLiteral("Kart"));
        QVERIFY(bekle(yine.yukle()));
        QCOMPARE(yine.kayitliDurum(), std::optional<QString>(QStringLiteral("in_review")));
    }

    // The answer lost after the stand-in took it: open, kept across a restart, then the same body
    // under the same id is answered with the first answer and the pool holds the product once.
    void kayipCevap() {
        Ortam o;
        QVERIFY(o.kur());
        const qint64 kart = o.kartlar(1).value(0);
        std::optional<IdfYazim> y;
        {
            IdfGonderDenetleyici g(o.d.k(), *o.u, kart, QStringLiteral("Kart"));
            QVERIFY(bekle(g.yukle()));
            doldur(g);
            y = g.hazirla();
            QVERIFY(y);
            QString hata;
            QVERIFY(o.d.sunucu.anahtarlar().guncelle(
                Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kanal-idefix/urun/gonder"}, {"kalan", 1}},
                &hata));
            QCOMPARE(bekle(g.gonder(*y)).sonuc, KanalSonuc::belirsiz);
        }
        QCOMPARE(o.u->acikYazimlar().size(), 1);
        // A restart takes the open submission up from the pending file.
        o.u.reset();
        o.u = std::make_unique<IdefixUrunDenetleyici>(o.d.k());
        QCOMPARE(o.u->acikYazimlar().size(), 1);
        QCOMPARE(o.u->acikYazimlar().front().yol, QStringLiteral("/kanal-idefix/urun/gonder"));
        QCOMPARE(o.u->acikYazimlar().front().govde, y->govde);
        const std::optional<KanalYazimSonucu> ayni =
            bekle(o.u->ayniyiGonder(o.u->acikYazimlar().front().anahtar));
        QCOMPARE(ayni->sonuc, KanalSonuc::tamam);
        QCOMPARE(ayni->metin, QStringLiteral("Bu istek daha önce işlendi."));
        QCOMPARE(o.havuzda(kart), 1);
    }

    // The same from the window: confirmed, the send goes once while the window is busy with it, and
    // the window closes with it.
    void penceredenGonderim() {
        Ortam o;
        QVERIFY(o.kur());
        const qint64 kart = o.kartlar(1).value(0);
        IdefixUrunSekmesi sekme(o.d.k());
        sekme.resize(1400, 860);
        sekme.show();
        QTRY_VERIFY(sekme.denetleyici().veri() && !sekme.denetleyici().yukleniyor());
        sekme.tekGonder(kart, QStringLiteral("Kart"));
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY(
            (p = sekme.window()->findChild<DpxFormPenceresi *>(QStringLiteral("idf-gonder-penceresi"))) &&
            p->isVisible());
        IdfGonderGovdesi *g = p->findChild<IdfGonderGovdesi *>();
        QVERIFY(g);
        IdfGonderDenetleyici &d = g->denetleyici();
        QTRY_VERIFY(d.hazirlik() && !d.form().yukleniyor && !d.form().ozellikYukleniyor);
        doldur(d);
        const QPointer<DpxFormPenceresi> acik(p);
        bool mesguldu = false;
        connect(&p->durum(), &DpxFormDurumu::mesgulDegisti, p, [&](bool m) { mesguldu = mesguldu || m; });
        g->gonder();
        QAbstractButton *evet = nullptr;
        QTRY_VERIFY((evet = onayDugmesi(sekme.window())));
        evet->click();
        QTRY_VERIFY(!acik);
        QVERIFY(mesguldu);
        QCOMPARE(o.havuzda(kart), 1);
    }

    // With the attribute switch on the send waits with its reason; once the switch is off a
    // retry reads them and the product goes.
    void ozellikAnahtari() {
        Ortam o;
        QVERIFY(o.kur());
        const qint64 kart = o.kartlar(1).value(0);
        QVERIFY(o.anahtar({{"ozellik_hatasi", true}}));
        IdfGonderDenetleyici g(o.d.k(), *o.u, kart, QStringLiteral("Kart"));
        QVERIFY(bekle(g.yukle()));
        QVERIFY(g.form().ozellikHatali);
        doldur(g);
        QVERIFY(!g.hazirla());
        QVERIFY(g.formHatasi()->startsWith(kIdfOzellikAlinamadi));
        QVERIFY(o.anahtar({{"ozellik_hatasi", false}}));
        QVERIFY(bekle(g.ozellikYukle()));
        doldur(g);
        const std::optional<IdfYazim> y = g.hazirla();
        QVERIFY(y);
        QCOMPARE(bekle(g.gonder(*y)).sonuc, KanalSonuc::tamam);
    }

    // Three cards prepared together, completed per category and sent one by one.
    void topluGonderim() {
        Ortam o;
        QVERIFY(o.kur());
        const QList<qint64> k = o.kartlar(3);
        QCOMPARE(k.size(), 3);
        IdfTopluDenetleyici t(o.d.k(), *o.u);
        for (qint64 id : k)
            QVERIFY(t.sec(id, QString::number(id), true));
        QVERIFY(bekle(t.hazirla()));
        QCOMPARE(t.adim(), IdfTopluAdim::onizleme);
        QCOMPARE(t.urunler().size(), 3);
        for (const IdfTopluUrun &u : t.urunler())
            if (t.secimler().markalar.value(u.kartId).isEmpty())
                t.markaSec(u.kartId, u.markaSecenekleri.front().first);
        for (const IdfTopluKategori &c : t.kategoriler())
            for (const IdfTopluOzellik &z : c.zorunlu) {
                const QString a = idfTopluAnahtar(c.id, z.id);
                if (z.ozel)
                    t.metinYaz(a, QStringLiteral("1 l"));
                else
                    t.degerSec(a, z.degerler.front().first);
            }
        QCOMPARE(t.hazirlar().size(), 3);
        QVERIFY(bekle(t.gonder()));
        for (const IdfTopluSonuc &s : t.sonuclar())
            QVERIFY2(s.durum == u"Gönderildi", qPrintable(s.mesaj));
        QVERIFY(t.degisti());
        for (qint64 id : k)
            QCOMPARE(o.havuzda(id), 1);
    }

    // Both windows from the tab offscreen: the single one prepared with its category shown, the
    // bulk one refusing to prepare nothing; closed without a value, the tab reads nothing again.
    void pencereler() {
        Ortam o;
        QVERIFY(o.kur());
        const qint64 kart = o.kartlar(1).value(0);
        IdefixUrunSekmesi sekme(o.d.k());
        sekme.resize(1400, 860);
        sekme.show();
        QTRY_VERIFY(sekme.denetleyici().veri() && !sekme.denetleyici().yukleniyor());
        auto *toplu = sekme.findChild<DpxDugme *>(QStringLiteral("idf-toplu"));
        QVERIFY(toplu && toplu->isVisibleTo(&sekme));
        sekme.tekGonder(kart, QStringLiteral("Kart"));
        IdfGonderGovdesi *g = nullptr;
        QTRY_VERIFY((g = sekme.window()->findChild<IdfGonderGovdesi *>()) && g->denetleyici().hazirlik());
        QTRY_VERIFY(!g->denetleyici().form().ozellikler.isEmpty());
        auto *kategori = g->findChild<QLabel *>(QStringLiteral("idf-g-kategori"));
        QVERIFY(kategori && !kategori->text().isEmpty() && kategori->text() != u"Seçilmedi");
        QCOMPARE(kategori->textFormat(), Qt::PlainText);
        dpxDiyalogKapat(g);
        QTRY_VERIFY(!sekme.window()->findChild<IdfGonderGovdesi *>());
        sekme.topluGonder();
        IdfTopluGovdesi *t = nullptr;
        QTRY_VERIFY((t = sekme.window()->findChild<IdfTopluGovdesi *>()) && t->denetleyici().liste());
        QCOMPARE(t->birincilEtiket(), QStringLiteral("Önizle (0)"));
        t->birincil();
        QCOMPARE(t->denetleyici().hata(), std::optional<QString>(QStringLiteral("En az bir ürün seçin.")));
        dpxDiyalogKapat(t);
        QTRY_VERIFY(!sekme.window()->findChild<IdfTopluGovdesi *>());
        QVERIFY(!sekme.denetleyici().yukleniyor());
    }

    // "Tek gönder" on a card without an idefix category: once a category is picked the server
    // fills the form, and the price field shows the price the confirmation names and the body
    // sends, in the field's Turkish form.
    void kategoridenSonraFiyat() {
        Ortam o;
        QVERIFY(o.kur());
        const qint64 kart = o.kartlar(1, kategorisiz).value(0);
        QVERIFY(kart > 0);
        IdefixUrunSekmesi sekme(o.d.k());
        sekme.resize(1400, 860);
        sekme.show();
        QTRY_VERIFY(sekme.denetleyici().veri() && !sekme.denetleyici().yukleniyor());
        sekme.tekGonder(kart, QStringLiteral("Kart"));
        IdfGonderGovdesi *g = nullptr;
        QTRY_VERIFY((g = sekme.window()->findChild<IdfGonderGovdesi *>()) && g->denetleyici().hazirlik());
        IdfGonderDenetleyici &d = g->denetleyici();
        QVERIFY(d.kategoriGerekli());
        auto *fiyat = g->findChild<DpxGirdi *>(QStringLiteral("idf-g-fiyat"));
        QVERIFY(fiyat && !fiyat->isVisible());
        d.kategoriSec(QStringLiteral("4010"), QStringLiteral("Ev & Yaşam > Mutfak > Termos ve Matara"));
        QTRY_VERIFY(!d.kategoriGerekli() && !d.form().yukleniyor && !d.form().ozellikYukleniyor);
        QTRY_VERIFY(fiyat->isVisible());
        const double sunucu = azD(azAlan(azAlan(*d.hazirlik(), "urun"), "fiyat"));
        QVERIFY(sunucu > 0);
        QCOMPARE(fiyat->metin(), dpxSayiYaz(sunucu));
        QVERIFY(!fiyat->metin().contains(u'.'));
        // The field's own reading is what goes out.
        QCOMPARE(idfFiyatOku(fiyat->metin()), std::optional<double>(sunucu));
        doldur(d);
        const std::optional<IdfYazim> y = d.hazirla();
        QVERIFY2(y, qPrintable(d.formHatasi().value_or(QString())));
        const QString fiyatMaddesi = QStringLiteral("Satış fiyatı ") + azPara(sunucu);
        QVERIFY2(std::any_of(y->maddeler.cbegin(), y->maddeler.cend(),
                             [&](const QString &m) { return m.startsWith(fiyatMaddesi); }),
                 qPrintable(y->maddeler.join(u'|')));
        QCOMPARE(azS(azAlan(y->govde, "salePrice")), QString::number(sunucu, 'f', 2));
        // The category picked is the user's: the window asks before it goes.
        auto *p = sekme.window()->findChild<DpxFormPenceresi *>(QStringLiteral("idf-gonder-penceresi"));
        QVERIFY(p && p->kirli());
    }

    // Both send windows in the editor frame. The single one: what the server filled after it
    // opened is no input, so untouched it goes at once, a value typed is asked about before Esc
    // or × drops it. The bulk one: the products chosen are asked about (with a search typed),
    // untouched it goes at once.
    void pencereKapanisi_data() {
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("yol");
        for (const char *pencere : {"idf-gonder-penceresi", "idf-toplu-penceresi"})
            for (const char *yol : {"esc", "kapat"}) {
                QTest::addRow("%s, yazılı, %s", pencere, yol)
                    << QString::fromLatin1(pencere) << QStringLiteral("2") << QString::fromLatin1(yol);
                QTest::addRow("%s, boş, %s", pencere, yol)
                    << QString::fromLatin1(pencere) << QString() << QString::fromLatin1(yol);
            }
    }
    void pencereKapanisi() {
        QFETCH(QString, pencere);
        QFETCH(QString, metin);
        QFETCH(QString, yol);
        Ortam o;
        QVERIFY(o.kur());
        const qint64 kart = o.kartlar(1).value(0);
        IdefixUrunSekmesi sekme(o.d.k());
        sekme.resize(1400, 860);
        sekme.show();
        QTRY_VERIFY(sekme.denetleyici().veri() && !sekme.denetleyici().yukleniyor());
        const bool tek = pencere == u"idf-gonder-penceresi";
        if (tek)
            sekme.tekGonder(kart, QStringLiteral("Kart"));
        else
            sekme.topluGonder();
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = sekme.window()->findChild<DpxFormPenceresi *>(pencere)) && p->isVisible());
        DpxGirdi *alan = nullptr;
        if (tek) {
            IdfGonderGovdesi *g = p->findChild<IdfGonderGovdesi *>();
            QVERIFY(g);
            const IdfGonderDenetleyici &d = g->denetleyici();
            QTRY_VERIFY(d.hazirlik() && !d.form().yukleniyor && !d.form().ozellikler.isEmpty() &&
                        !d.form().ozellikYukleniyor);
            alan = p->findChild<DpxGirdi *>(QStringLiteral("idf-g-teslim"));
            QVERIFY(alan && !alan->metin().isEmpty());
        } else {
            IdfTopluGovdesi *t = p->findChild<IdfTopluGovdesi *>();
            QVERIFY(t);
            QTRY_VERIFY(t->denetleyici().liste());
            if (!metin.isEmpty())
                QVERIFY(t->denetleyici().sec(kart, QStringLiteral("Kart"), true));
            alan = p->findChild<DpxGirdi *>(QStringLiteral("idf-t-arama"));
            QVERIFY(alan);
        }
        QPointer<DpxFormPenceresi> acik(p);
        const QString hata =
            pencereKapanisiniDene(sekme.window(), p, alan->alan(), metin, yol, [&] { return !acik; });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
    }

    // The order viewer may read the tree but is refused the preparation, the submission and the
    // tree refresh.
    void izleyiciReddedilir() {
        Ortam o;
        QVERIFY(o.kur(kIzleyici));
        const QString ret = QStringLiteral("Bu işlem için yetkiniz yok.");
        IdfGonderFormu f;
        f.kartId = 1;
        const KanalYazimSonucu gonder = bekle(o.u->gonderimYaz(idfGonderYazimi(f)));
        QCOMPARE(gonder.sonuc, KanalSonuc::hata);
        QCOMPARE(gonder.metin, ret);
        IdfTopluDenetleyici t(o.d.k(), *o.u);
        t.sec(1, QStringLiteral("Kart"), true);
        QVERIFY(bekle(t.hazirla()));
        QCOMPARE(t.hata(), std::optional<QString>(ret));
        IdfGonderDenetleyici g(o.d.k(), *o.u, 1, QStringLiteral("Kart"));
        QVERIFY(bekle(g.yukle()));
        QCOMPARE(g.yuklemeHatasi(), std::optional<QString>(ret));
        const KanalYazimSonucu agac = bekle(g.kategoriSenkron());
        QCOMPARE(agac.sonuc, KanalSonuc::hata);
        QCOMPARE(agac.metin, ret);
    }
};

} // namespace tst_idefix_gonder_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_idefix_gonder_demo::TstIdefixGonderDemo)
#include "tst_idefix_gonder_demo.moc"
