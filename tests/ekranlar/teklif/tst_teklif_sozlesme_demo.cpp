// The contract screens against the stand-in: a conversion, a new contract and a library copy
// whose answer was dropped after the server ran them, pressed again, make one; the converted
// quote leaves the candidates and shows its new status; approving every clause opens the PDF
// gate; the viewer sees no write control and is refused; a reorder with wrong ids is refused.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/teklif/ek/madde_kutuphanesi_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesme_detay_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesmeler_ekrani.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/ekranlar/teklif/ek/sz_girdiler.h"
#include "app/ekranlar/teklif/ek/sz_pencereler.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/kabuk_odasi.h"
#include "tests/destek/tablo_sigar.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_sozlesme_demo {

namespace {

constexpr qint64 kHazirlayici = 9; // teklif@tarvix.local: view, create, edit, send
constexpr qint64 kIzleyici = 10;   // teklifizleyici@tarvix.local: view only

struct Kayit {
    QStringList olaylar;
};

QCoro::Task<bool> evet() {
    co_return true;
}

QCoro::Task<> hataKaydi(Kayit *k, QString baslik, QString detay) {
    k->olaylar << baslik + u'|' + detay;
    co_return;
}

// The session's dialogs answered: every confirmation yes, the rest recorded.
void sorulariKaydet(Kapsayici &oturum, Kayit &k) {
    SzSorular &s = oturum.koy(std::make_unique<SzSorular>());
    Kayit *p = &k;
    s.onay = [](QWidget *, QString, QString, QString, QStringList, bool) {
        return evet();
    };
    s.hata = [p](QWidget *, QString b, QString d) {
        return hataKaydi(p, std::move(b), std::move(d));
    };
    s.bildirim = [p](QWidget *, QString m) {
        p->olaylar << QStringLiteral("bildirim:") + m;
    };
    s.git = [p](QString r) {
        p->olaylar << QStringLiteral("git:") + r;
    };
    s.siteyiAc = [](QString) {
    };
    s.pdf = [](QWidget *, QString, QString, qint64) {
    };
}

void dusur(DemoOturumu &o, const char *onek) {
    demo::DemoAnahtari a;
    a.deger = 1;
    a.yolOneki = QString::fromLatin1(onek);
    a.kalan = 1;
    o.sunucu.anahtarlar().yazVeDusur = a;
}

bool yuklendi(SzAkis *a) {
    return kosulBekle([a] { return a->veri().has_value() && !a->yukleniyor() && !a->mesgul(); }, 10000);
}

QList<Json> sozlesmeler(SzAkis *a) {
    return azL(azAlan(*a->veri(), "sozlesmeler"));
}

QList<qint64> adaylar(SzAkis *a) {
    QList<qint64> l;
    for (const Json &j : azL(azAlan(*a->veri(), "adaylar")))
        l << azI(j["id"]);
    return l;
}

QCoro::Task<Json> detayGetir(TeklifIstemci *c, qint64 id) {
    TeklifIstemci::Sorgu sorgu{{QStringLiteral("id"), QString::number(id)}};
    const Json z = co_await c->getir(QStringLiteral("/teklif-ek/sozlesme/detay"), std::move(sorgu));
    co_return azM(azAlan(z, "data"));
}

QCoro::Task<Json> yazGorevi(TeklifIstemci *c, QString yol, Json govde) {
    return c->yaz(std::move(yol), std::move(govde));
}

// The status a write was refused with; 0 when it was not refused.
int reddi(QCoro::Task<Json> gorev) {
    const YakalananHata h = bekle(hatasi(std::move(gorev)));
    const std::optional<TeklifHata> e = istisna<TeklifHata>(h);
    return e && e->kod() ? *e->kod() : 0;
}

} // namespace

class TstTeklifSozlesmeDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The conversion's answer is lost after the stand-in made the contract; the second press goes
    // under the same request id, so the stand-in answers the first contract again: one contract,
    // and the quote is a candidate no longer.
    void donusturmeTekrari() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        Kayit k;
        sorulariKaydet(*o.oturum, k);
        SozlesmelerEkrani s(*o.oturum);
        s.resize(1400, 860);
        s.show();
        QVERIFY(yuklendi(s.akis()));
        const int once = int(sozlesmeler(s.akis()).size());
        const QList<qint64> aday = adaylar(s.akis());
        QVERIFY(!aday.isEmpty());
        s.teklifSec(aday.constFirst());
        dusur(o, "/teklif-ek/sozlesme/donustur");
        bekle(s.donustur());
        QVERIFY(k.olaylar.contains(QStringLiteral("İşlemin sonucu bilinmiyor|") + TeklifHata::kBelirsiz));
        QVERIFY(yuklendi(s.akis()));
        QCOMPARE(int(sozlesmeler(s.akis()).size()), once + 1); // made, and the list shows it
        QVERIFY(!adaylar(s.akis()).contains(aday.constFirst()));
        QCOMPARE(s.secilenTeklif().value_or(0), aday.constFirst());
        bekle(s.donustur());
        QVERIFY(yuklendi(s.akis()));
        const QString git = k.olaylar.constLast();
        QVERIFY2(git.startsWith(QStringLiteral("git:/teklif/sozlesme?id=")), qPrintable(git));
        bekle(s.akis()->tazeOku());
        QCOMPARE(int(sozlesmeler(s.akis()).size()), once + 1);
        QCOMPARE(QStringLiteral("git:/teklif/sozlesme?id=") +
                     QString::number(azI(sozlesmeler(s.akis()).constFirst()["id"])),
                 git);

        // The quote shows its new status in the quote module.
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const Json teklif = bekle(c.getir(QStringLiteral("/teklif/belgeler/%1").arg(aday.constFirst())));
        QCOMPARE(azS(azAlan(azAlan(azAlan(teklif, "data"), "belge"), "durum_kod")),
                 QStringLiteral("sozlesmeye"));
    }

    // The new-contract window: its answer dropped, the same input pressed again makes one.
    void yeniSozlesmeTekrari() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        Kayit k;
        sorulariKaydet(*o.oturum, k);
        SozlesmelerEkrani s(*o.oturum);
        s.show();
        QVERIFY(yuklendi(s.akis()));
        const int once = int(sozlesmeler(s.akis()).size());
        const Json &veri = *s.akis()->veri();
        YeniSozlesmePenceresi p(*o.oturum, azL(azAlan(veri, "cariler")), azS(azAlan(veri, "bugun")));
        QCOMPARE(p.baslangicGirdisi()->metin(), demo::demoBugun().toString(QStringLiteral("dd.MM.yyyy")));
        p.konuGirdisi()->setMetin(QStringLiteral("Yıllık bakım"));
        dusur(o, "/teklif-ek/sozlesme/yeni");
        bekle(p.kaydet());
        QVERIFY(p.belirsizOldu());
        bekle(p.kaydet());
        const qint64 id = p.sonuc().value_or(QVariant()).toLongLong();
        QVERIFY(id > 0);
        bekle(s.akis()->tazeOku());
        QCOMPARE(int(sozlesmeler(s.akis()).size()), once + 1);
        // A new contract carries the library's automatic clauses.
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const Json d = bekle(detayGetir(&c, id));
        QCOMPARE(azS(azAlan(azAlan(d, "detay"), "konu")), QStringLiteral("Yıllık bakım"));
        QVERIFY(!azL(azAlan(d, "maddeler")).isEmpty());
        QCOMPARE(azAlan(azAlan(d, "hazir"), "ok"), Json(false));
    }

    // In the editor: a library copy whose answer was lost, pressed again, adds one clause; every
    // clause approved opens the gate; saved terms come back as stored.
    void editorAkisi() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        Kayit k;
        sorulariKaydet(*o.oturum, k);
        SozlesmelerEkrani s(*o.oturum);
        s.show();
        QVERIFY(yuklendi(s.akis()));
        qint64 id = 0;
        for (const Json &r : sozlesmeler(s.akis()))
            if (!id && azAlan(r, "kilit") != Json(true))
                id = azI(r["id"]);
        QVERIFY(id > 0);
        SozlesmeDetayEkrani e(*o.oturum, id);
        e.resize(1400, 860);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        QVERIFY(e.duzenlenebilir());
        const int once = int(azL(azAlan(*e.akis()->veri(), "maddeler")).size());
        const Json oge = e.gorunenKutuphane().constFirst();
        dusur(o, "/teklif-ek/sozlesme/madde/kutuphaneden");
        bekle(e.kutuphanedenEkle(oge));
        QVERIFY(yuklendi(e.akis()));
        QCOMPARE(int(azL(azAlan(*e.akis()->veri(), "maddeler")).size()), once + 1);
        bekle(e.kutuphanedenEkle(oge));
        QVERIFY(yuklendi(e.akis()));
        QCOMPARE(int(azL(azAlan(*e.akis()->veri(), "maddeler")).size()), once + 1);

        for (const Json &m : azL(azAlan(*e.akis()->veri(), "maddeler")))
            if (azAlan(m, "hukuki_onay") != Json(true)) {
                bekle(e.maddeOnayla(m));
                QVERIFY(yuklendi(e.akis()));
            }
        QCOMPARE(azAlan(azAlan(*e.akis()->veri(), "hazir"), "ok"), Json(true));

        e.degerAyarla(QStringLiteral("yetkili_mahkeme"), QStringLiteral("  Ankara  "));
        e.degerAyarla(QStringLiteral("baslangic"), QStringLiteral("29.02.2024"));
        bekle(e.kaydet());
        QVERIFY(yuklendi(e.akis()));
        QCOMPARE(e.deger(QStringLiteral("yetkili_mahkeme")), QStringLiteral("Ankara"));
        QCOMPARE(e.baslangic(), QStringLiteral("29.02.2024"));

        // A reorder whose ids are not the contract's clauses is refused.
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const Json yanlis{{"belge_id", id}, {"sira", {1, 2}}};
        QCOMPARE(reddi(yazGorevi(&c, QStringLiteral("/teklif-ek/sozlesme/madde/sirala"), yanlis)), 422);
    }

    // The contracts in a narrow and a wide window: the table does not scroll sideways, the
    // numbers, status pills, dates and the four buttons are drawn whole and the party keeps a
    // width to be read in.
    void listeSigar_data() { kabukOdalari(); }
    void listeSigar() {
        QFETCH(QSize, boyut);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        auto *s = new SozlesmelerEkrani(*o.oturum);
        const std::unique_ptr<QWidget> pencere = odadaGoster(s, boyut);
        QVERIFY(QTest::qWaitForWindowExposed(pencere.get()));
        QVERIFY(yuklendi(s->akis()));
        QTRY_VERIFY(s->tablo() && s->tablo()->isVisible() && s->tablo()->tabloModeli()->rowCount() > 0);
        QTest::qWait(50);
        QCOMPARE(s->tablo()->tabloModeli()->hucre(0, 4).zenginSatirlar()->first().size(), 4);
        const QString sigmiyor = tabloSigmiyor(*s->tablo(), 150);
        QVERIFY2(sigmiyor.isEmpty(), qPrintable(sigmiyor));
        QVERIFY2(sayfaTasiyor(*s->cerceve()->kaydirma()).isEmpty(),
                 qPrintable(sayfaTasiyor(*s->cerceve()->kaydirma())));
    }

    // The clause library in a narrow and a wide window: its header, search row and cards are no
    // wider than the page's view, so nothing of them is cut at its right edge.
    void kutuphaneSigar_data() { kabukOdalari(); }
    void kutuphaneSigar() {
        QFETCH(QSize, boyut);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        auto *m = new MaddeKutuphanesiEkrani(*o.oturum, {}, {});
        const std::unique_ptr<QWidget> pencere = odadaGoster(m, boyut);
        QVERIFY(QTest::qWaitForWindowExposed(pencere.get()));
        QVERIFY(yuklendi(m->akis()));
        QTRY_VERIFY(m->findChild<QWidget *>(QStringLiteral("mk-yeni")));
        QTest::qWait(50);
        QVERIFY2(sayfaTasiyor(*m->cerceve()->kaydirma()).isEmpty(),
                 qPrintable(sayfaTasiyor(*m->cerceve()->kaydirma())));
    }

    // The viewer: no create, no editing, the library panel and cards without actions, and the
    // writes refused.
    void izleyici() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kIzleyici));
        Kayit k;
        sorulariKaydet(*o.oturum, k);
        SozlesmelerEkrani s(*o.oturum);
        s.show();
        QVERIFY(yuklendi(s.akis()));
        QTest::qWait(20);
        QVERIFY(!s.findChild<QWidget *>(QStringLiteral("sz-yeni")));
        QVERIFY(!s.findChild<QWidget *>(QStringLiteral("sz-donustur-karti")));
        const qint64 id = azI(sozlesmeler(s.akis()).constFirst()["id"]);
        SozlesmeDetayEkrani e(*o.oturum, id);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        QTest::qWait(20);
        QVERIFY(!e.duzenlenebilir());
        QVERIFY(!e.findChild<QWidget *>(QStringLiteral("sz-kaydet"))->isVisible());
        QVERIFY(!e.findChild<QWidget *>(QStringLiteral("sz-d-gonder")));
        MaddeKutuphanesiEkrani m(*o.oturum, {}, {});
        m.show();
        QVERIFY(yuklendi(m.akis()));
        QVERIFY(!m.findChild<QWidget *>(QStringLiteral("mk-yeni")));
        QVERIFY(!m.findChild<QWidget *>(QStringLiteral("mk-duzenle-1")));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const Json govde{{"teklif_id", 1}};
        QCOMPARE(reddi(yazGorevi(&c, QStringLiteral("/teklif-ek/sozlesme/donustur"), govde)), 403);
        const Json kaydet{{"belge_id", id}, {"konu", "x"}};
        QCOMPARE(reddi(yazGorevi(&c, QStringLiteral("/teklif-ek/sozlesme/kaydet"), kaydet)), 403);
    }
};

} // namespace tst_teklif_sozlesme_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_sozlesme_demo::TstTeklifSozlesmeDemo)
#include "tst_teklif_sozlesme_demo.moc"
