// The task board and the task window: the columns from the server, the options and the built-in
// list, the placing of tasks, the edge scroll's step, the task window's bodies and refusals as
// tables; on the stand-in a drag to every column (cancelling asks first) is one status write
// each, a refused move goes back, a move whose answer was lost shows uncertain until the board
// has read its columns again; a task of the archive opened by id; a new task whose answer was
// lost stored once after the question under the same id.
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/gorev/dijital_gorev_penceresi.h"
#include "app/ekranlar/dijital/gorev/dijital_gorevler_ekrani.h"
#include "app/ekranlar/dijital/gorev/dj_gorev_formu.h"
#include "app/ekranlar/dijital/gorev/dj_gorev_panosu.h"
#include "app/ekranlar/dijital/plan/dj_plan_kabugu.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <nlohmann/json.hpp>

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_gorevler {

namespace {

constexpr qint64 kSahip = 1, kIzleyici = 171;

DjGorevKolonu kolon(const char *kod, const char *etiket, QList<qint64> idler = {}) {
    DjGorevKolonu k;
    k.durum = QString::fromUtf8(kod);
    k.etiket = QString::fromUtf8(etiket);
    for (qint64 id : idler) {
        DjGorev g;
        g.id = id;
        g.durum = k.durum;
        k.gorevler << g;
    }
    return k;
}

QStringList kodlar(const DjSozluk &s) {
    QStringList l;
    for (const auto &[k, v] : s)
        l << k + u'=' + v;
    return l;
}

struct Ortam : DemoOturumu {
    using DemoOturumu::DemoOturumu;
    DijitalIstemci &istemci() { return dijitalIstemciProvider(*oturum); }
    void anahtar(const Json &ayar) {
        QString hata;
        QVERIFY2(sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
    }
    int yazma(const char *yol) const {
        return int(istekler.filter(QStringLiteral("POST /api/mobile") + QString::fromLatin1(yol)).size());
    }
    // Where the task stands on the server, "" when it is on neither list.
    QString durum(qint64 id) {
        for (const bool arsiv : {false, true})
            for (const DjGorevKolonu &k : bekle(istemci().gorevler(0, arsiv)))
                for (const DjGorev &g : k.gorevler)
                    if (g.id == id)
                        return k.durum;
        return {};
    }
    int adet(const QString &baslik) {
        int n = 0;
        for (const DjGorevKolonu &k : bekle(istemci().gorevler(0, true)))
            for (const DjGorev &g : k.gorevler)
                n += g.baslik == baslik;
        return n;
    }
};

const DjGorev *bul(const QList<DjPanoKolonu> &l, qint64 id, QString *kolon = nullptr) {
    for (const DjPanoKolonu &k : l)
        for (const DjGorev &g : k.gorevler)
            if (g.id == id) {
                if (kolon)
                    *kolon = k.durum;
                return &g;
            }
    return nullptr;
}

} // namespace

class TstDijitalGorevler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kolonlar_data() {
        QTest::addColumn<QList<DjGorevKolonu>>("sunucu");
        QTest::addColumn<DjSozluk>("meta");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("ikisi de boş: yerleşik altı")
            << QList<DjGorevKolonu>{} << DjSozluk{}
            << QStringList{
                   "bekliyor=Bekliyor",   "devam=Devam Ediyor",    "musteri_onayinda=Müşteri Onayında",
                   "onaylandi=Onaylandı", "raporlandi=Raporlandı", "iptal=İptal"};
        QTest::newRow("sunucunun sırası, boş etiket durum adı, bilinmeyen kod kendisi")
            << QList<DjGorevKolonu>{kolon("devam", "  "), kolon("", "Boş kod"), kolon("ozel", ""),
                                    kolon("bekliyor", "Sırada")}
            << DjSozluk{} << QStringList{"devam=Devam Ediyor", "ozel=ozel", "bekliyor=Sırada"};
        QTest::newRow("yinelenen kod: ilk yer, son etiket")
            << QList<DjGorevKolonu>{kolon("devam", "A"), kolon("bekliyor", "B"), kolon("devam", "C")}
            << DjSozluk{} << QStringList{"devam=C", "bekliyor=B"};
        QTest::newRow("seçeneklerin sırası, sunucunun etiketi, fazlası sonda")
            << QList<DjGorevKolonu>{kolon("ozel", "Özel"), kolon("devam", "Sürüyor")}
            << DjSozluk{{"bekliyor", "Bekliyor"}, {"devam", "Devam Ediyor"}}
            << QStringList{"bekliyor=Bekliyor", "devam=Sürüyor", "ozel=Özel"};
    }
    void kolonlar() {
        QFETCH(QList<DjGorevKolonu>, sunucu);
        QFETCH(DjSozluk, meta);
        QFETCH(QStringList, beklenen);
        QCOMPARE(kodlar(djGorevKolonlari(sunucu, meta)), beklenen);
    }

    void yerlesim() {
        const QList<DjGorevKolonu> s{kolon("bekliyor", "B", {1, 2}), kolon("raporlandi", "R"),
                                     kolon("iptal", "İ"), kolon("gizli", "G", {9})};
        const DjSozluk k = djGorevKolonlari(s, djGorevDurumlari());
        // The cancelled column without tasks is hidden while the archive is off; the reported
        // one stays; a task whose column is not listed is not shown.
        QList<DjPanoKolonu> l = djKanban(djGorevDurumlari(), s, {}, false);
        QStringList gorunen;
        for (const DjPanoKolonu &c : l)
            gorunen << c.durum;
        QVERIFY(!gorunen.contains(QStringLiteral("iptal")));
        QVERIFY(gorunen.contains(QStringLiteral("raporlandi")));
        QVERIFY(!bul(l, 9));
        QCOMPARE(djGorevSayisi(s), 3);
        // A move being saved stands in its new column.
        l = djKanban(k, s, {{2, QStringLiteral("iptal")}}, false);
        QString nerede;
        QVERIFY(bul(l, 2, &nerede));
        QCOMPARE(nerede, QStringLiteral("iptal"));
        QVERIFY(bul(l, 9, &nerede));
        QCOMPARE(nerede, QStringLiteral("gizli"));
        QCOMPARE(djKanban(djGorevDurumlari(), s, {}, true).size(), 6);
    }

    void kenarHizi_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("hiz");
        QTest::newRow("sol kenarın 36 px içi") << 36.0 << -11.0;
        QTest::newRow("sol kenar") << 0.0 << -22.0;
        QTest::newRow("sol sınırda") << 72.0 << 0.0;
        QTest::newRow("orta") << 300.0 << 0.0;
        QTest::newRow("sağ kenarın 36 px içi") << 564.0 << 11.0;
        QTest::newRow("dışarıda sağ") << 700.0 << 22.0;
    }
    void kenarHizi() {
        QFETCH(double, x);
        QFETCH(double, hiz);
        QCOMPARE(djKenarHizi(x, 600), hiz);
    }

    void govde_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("cari");
        QTest::addColumn<qint64>("sorumlu");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QDate>("teslim");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("yeni genel atanmamış tarihsiz")
            << qint64(0) << qint64(0) << qint64(0) << QString() << QDate()
            << QString::fromStdString(Json{
                   {"baslik", "Takvim"},
                   {"cari_id", nullptr},
                   {"sorumlu_personel_id", nullptr},
                   {"oncelik", "normal"},
                   {"teslim_tarihi", ""},
                   {"durum", "bekliyor"},
                   {"aciklama", "Not"}}.dump());
        QTest::newRow("düzenleme tam")
            << qint64(7) << qint64(3) << qint64(4) << QStringLiteral("devam") << QDate(2026, 5, 7)
            << QString::fromStdString(Json{
                   {"id", 7},
                   {"baslik", "Takvim"},
                   {"cari_id", 3},
                   {"sorumlu_personel_id", 4},
                   {"oncelik", "normal"},
                   {"teslim_tarihi", "2026-05-07"},
                   {"durum", "devam"},
                   {"aciklama", "Not"}}.dump());
    }
    void govde() {
        QFETCH(qint64, id);
        QFETCH(qint64, cari);
        QFETCH(qint64, sorumlu);
        QFETCH(QString, durum);
        QFETCH(QDate, teslim);
        QFETCH(QString, beklenen);
        DjGorevFormu f;
        f.gorevId = id;
        f.baslik = QStringLiteral("  Takvim ");
        f.aciklama = QStringLiteral(" Not\n");
        f.cariId = cari;
        f.sorumluPersonelId = sorumlu;
        f.durum = durum;
        if (teslim.isValid())
            f.teslim = teslim;
        QCOMPARE(QString::fromStdString(f.govde(djGorevDurumlari()).dump()), beklenen);
    }

    void denetim() {
        DjGorevFormu f;
        f.baslik = QStringLiteral("   ");
        QCOMPARE(f.denetle()->first, QStringLiteral("Başlık boş"));
        f.baslik = QString(256, u'a');
        QCOMPARE(f.denetle()->second, QStringLiteral("En fazla 255 karakter (şu an 256)."));
        f.baslik = QStringLiteral(" ") + QString(255, u'a') + QStringLiteral(" ");
        QVERIFY(!f.denetle());
        // The status: the chosen one, else the first that is not "iptal".
        QCOMPARE(f.etkinDurum({{"iptal", "İ"}, {"devam", "D"}}), QStringLiteral("devam"));
        QCOMPARE(f.etkinDurum({{"iptal", "İ"}}), QStringLiteral("bekliyor"));
        // Saving as cancelled asks only when it was not cancelled already.
        f.durum = QStringLiteral("iptal");
        QVERIFY(f.iptalSorulur(djGorevDurumlari()));
        f.ilkDurum = QStringLiteral("iptal");
        QVERIFY(!f.iptalSorulur(djGorevDurumlari()));
        DjGorev g;
        g.oncelik = QString();
        g.teslimTarihi = QStringLiteral("2026-03-05 00:00:00");
        f.doldur(g, QStringLiteral("devam"));
        QCOMPARE(f.oncelik, QStringLiteral("normal"));
        QCOMPARE(f.durum, QStringLiteral("devam"));
        QCOMPARE(*f.teslim, QDate(2026, 3, 5));
    }

    // A drag to every other column is one status write each; the cancelled one asks first, and
    // declined it sends nothing.
    void surukleHerKolona() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget ust;
        ust.resize(1400, 860);
        auto *e = new DijitalGorevlerEkrani(*o.oturum, 0, &ust);
        e->resize(1400, 860);
        QStringList sorular;
        bool evet = false;
        e->onaySorusuAyarla([&sorular, &evet](QString b) -> QCoro::Task<bool> {
            sorular << b;
            co_return evet;
        });
        QTRY_VERIFY(!e->kolonlar().isEmpty());
        e->arsivAyarla(true);
        QTRY_COMPARE(e->kolonlar().size(), 6);
        DjGorev g;
        QString kolon;
        for (const DjPanoKolonu &k : e->kolonlar())
            if (k.durum == u"bekliyor" && !k.gorevler.isEmpty())
                g = k.gorevler.first();
        QVERIFY(g.id > 0);
        kolon = QStringLiteral("bekliyor");
        for (const char *hedef : {"devam", "musteri_onayinda", "onaylandi", "raporlandi", "bekliyor"}) {
            const int once = o.yazma("/dijital/gorev/durum");
            bekle(e->tasi({g, kolon}, QString::fromLatin1(hedef), QStringLiteral("X")));
            QCOMPARE(o.yazma("/dijital/gorev/durum"), once + 1);
            QCOMPARE(o.durum(g.id), QString::fromLatin1(hedef));
            kolon = QString::fromLatin1(hedef);
        }
        // Its own column: nothing.
        bekle(e->tasi({g, kolon}, kolon, QStringLiteral("X")));
        const int once = o.yazma("/dijital/gorev/durum");
        bekle(e->tasi({g, kolon}, QStringLiteral("iptal"), QStringLiteral("İptal")));
        QCOMPARE(sorular, QStringList{QStringLiteral("Görev iptal edilsin mi?")});
        QCOMPARE(o.yazma("/dijital/gorev/durum"), once);
        evet = true;
        bekle(e->tasi({g, kolon}, QStringLiteral("iptal"), QStringLiteral("İptal")));
        QCOMPARE(o.yazma("/dijital/gorev/durum"), once + 1);
        QCOMPARE(o.durum(g.id), QStringLiteral("iptal"));
        QTRY_VERIFY(bul(e->kolonlar(), g.id, &kolon));
        QCOMPARE(kolon, QStringLiteral("iptal"));
        QVERIFY(e->yerelDurum().isEmpty() && e->tasinanlar().isEmpty());
    }

    // A refused move stands in its target, busy, until the error box closes, then goes back; a
    // lost answer marks the card uncertain until the columns were read again, which settle a move
    // they show and leave "Sonuç belirsiz" for one they do not. Without the right "edit" nothing
    // moves.
    void basarisizVeBelirsizTasima() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget ust;
        auto *e = new DijitalGorevlerEkrani(*o.oturum, 0, &ust);
        QTRY_VERIFY(!e->kolonlar().isEmpty());
        DjGorev g = e->kolonlar().first().gorevler.value(0);
        QVERIFY(g.id > 0);
        // Deleted meanwhile elsewhere: the move is refused (404).
        bekle(o.istemci().gorevSil(g.id, modulIslemIdUret()));
        const QString kaynak = e->kolonlar().first().durum;
        QString kutuda, hedefte;
        bool mesguldu = false;
        e->hataGosterAyarla([&](QString b, QString) -> QCoro::Task<> {
            bul(e->kolonlar(), g.id, &hedefte);
            kutuda = b;
            mesguldu = e->tasinanlar().contains(g.id);
            co_return;
        });
        bekle(e->tasi({g, kaynak}, QStringLiteral("devam"), QStringLiteral("Devam Ediyor")));
        QCOMPARE(kutuda, QStringLiteral("Görev taşınamadı"));
        QCOMPARE(hedefte, QStringLiteral("devam"));
        QVERIFY(mesguldu);
        QString nerede;
        QVERIFY(bul(e->kolonlar(), g.id, &nerede));
        QCOMPARE(nerede, kaynak);

        Ortam &s = o;
        auto *f = e;
        QTRY_VERIFY(!f->kolonlar().isEmpty());
        g = f->kolonlar().first().gorevler.value(1); // the first is the deleted one
        const QString k2 = f->kolonlar().first().durum;
        QStringList basliklar;
        bool belirsizdi = false;
        int okumalar = 0;
        f->hataGosterAyarla([&](QString b, QString) -> QCoro::Task<> {
            basliklar << b;
            belirsizdi = f->belirsiz(g.id);
            co_return;
        });
        // Stored, its answer lost: the board read again shows the move, and no failure is told.
        okumalar = int(s.istekler.filter(QStringLiteral("GET /api/mobile/dijital/gorevler")).size());
        s.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/gorev/durum"}, {"kalan", 1}});
        bekle(f->tasi({g, k2}, QStringLiteral("onaylandi"), QStringLiteral("Onaylandı")));
        QVERIFY(basliklar.isEmpty());
        QVERIFY(s.istekler.filter(QStringLiteral("GET /api/mobile/dijital/gorevler")).size() > okumalar);
        QVERIFY(!f->belirsiz(g.id) && !f->tasinanlar().contains(g.id));
        QVERIFY(bul(f->kolonlar(), g.id, &nerede));
        QCOMPARE(nerede, QStringLiteral("onaylandi"));
        // Not stored, the gateway's answer open: "Sonuç belirsiz" over the card still marked, the
        // board read again first; then the card is free where the server has it.
        okumalar = int(s.istekler.filter(QStringLiteral("GET /api/mobile/dijital/gorevler")).size());
        s.anahtar(Json{{"hata_durumu", 502}, {"yol_oneki", "/dijital/gorev/durum"}, {"kalan", 1}});
        bekle(f->tasi({g, QStringLiteral("onaylandi")}, QStringLiteral("devam"), QStringLiteral("Devam")));
        QCOMPARE(basliklar, QStringList{QStringLiteral("Sonuç belirsiz")});
        QVERIFY(belirsizdi);
        QVERIFY(s.istekler.filter(QStringLiteral("GET /api/mobile/dijital/gorevler")).size() > okumalar);
        QVERIFY(!f->belirsiz(g.id) && !f->tasinanlar().contains(g.id));
        QVERIFY(bul(f->kolonlar(), g.id, &nerede));
        QCOMPARE(nerede, QStringLiteral("onaylandi"));

        Ortam i;
        QVERIFY(i.kur(kIzleyici));
        auto *z = new DijitalGorevlerEkrani(*i.oturum, 0, &ust);
        QTRY_VERIFY(!z->kolonlar().isEmpty());
        QTRY_VERIFY(!z->izin());
        g = z->kolonlar().first().gorevler.value(0);
        bekle(z->tasi({g, z->kolonlar().first().durum}, QStringLiteral("devam"), QStringLiteral("D")));
        QCOMPARE(i.yazma("/dijital/gorev/durum"), 0);
        QVERIFY(!z->findChild<QWidget *>(QStringLiteral("kolonaEkle")));
    }

    // Near the edge while dragging, each tick of the 16 ms timer moves the row by the step.
    void kenarKaydirma() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget ust;
        ust.resize(900, 700);
        auto *e = new DijitalGorevlerEkrani(*o.oturum, 0, &ust);
        e->resize(900, 700);
        ust.show();
        QTRY_VERIFY(e->satir());
        e->arsivAyarla(true);
        QTRY_VERIFY(e->satir() && e->satir()->horizontalScrollBar()->maximum() > 100);
        QScrollBar *s = e->satir()->horizontalScrollBar();
        s->setValue(50);
        e->kenardaKaydir(36); // not dragging: nothing
        QVERIFY(!e->kenarZamanlayici()->isActive());
        e->surukleBasladi({DjGorev{}, QStringLiteral("bekliyor")});
        e->kenardaKaydir(36);
        QVERIFY(e->kenarZamanlayici()->isActive());
        QCOMPARE(e->kenarZamanlayici()->interval(), 16);
        e->kenarZamanlayici()->stop(); // the test drives the ticks
        e->kaydir();
        QCOMPARE(s->value(), 39);
        e->kaydir();
        e->kaydir();
        e->kaydir();
        e->kaydir();
        QCOMPARE(s->value(), 0); // clamped at the start
        e->kenardaKaydir(400);
        QCOMPARE(e->kenarHizi(), 0.0);
        e->kenardaKaydir(10);
        e->surukleBitti();
        QVERIFY(!e->kenarZamanlayici()->isActive());
        QCOMPARE(e->kenarHizi(), 0.0);
    }

    // A task that is only in the archive is found by the second search; a missing one says so.
    void kimlikleAc() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        qint64 arsivde = 0;
        for (const DjGorevKolonu &k : bekle(o.istemci().gorevler(0, true)))
            if (k.durum == u"raporlandi" && !k.gorevler.isEmpty())
                arsivde = k.gorevler.first().id;
        QVERIFY(arsivde > 0);
        DijitalGorevPenceresi p(*o.oturum, 0, std::nullopt, arsivde, {});
        QVERIFY(p.yukleniyor());
        QTRY_VERIFY(!p.yukleniyor());
        QVERIFY(p.form().gorev);
        QCOMPARE(p.form().durum, QStringLiteral("raporlandi"));
        QCOMPARE(p.form().ilkDurum, QStringLiteral("raporlandi"));
        QTRY_VERIFY(p.meta());
        QVERIFY(p.findChild<QWidget *>(QStringLiteral("gorevFormu")));
        DijitalGorevPenceresi yok(*o.oturum, 0, std::nullopt, 99999999, {});
        QTRY_VERIFY(!yok.yukleniyor());
        QVERIFY(yok.yukleHatasi());
        QTRY_VERIFY(yok.findChild<DjPlanYukleniyor *>());
        QCOMPARE(yok.findChild<DjPlanYukleniyor *>()->hataMetni(),
                 QStringLiteral("Görev bulunamadı; silinmiş olabilir."));
    }

    // A new task whose answer was lost: the window stays, pressing "Kaydet" again with the same
    // input asks, then goes under the same id, and the stand-in holds it once.
    void kayipYeniGorevBirKez() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget ust;
        auto *p = new DijitalGorevPenceresi(*o.oturum, 0, std::nullopt, 0, QStringLiteral("devam"), &ust);
        QStringList sorular, hatalar;
        p->soruAyarla([&sorular](QString b) -> QCoro::Task<bool> {
            sorular << b;
            co_return true;
        });
        p->hataGosterAyarla([&hatalar](QString b, QString) -> QCoro::Task<> {
            hatalar << b;
            co_return;
        });
        QTRY_VERIFY(p->meta());
        QTRY_VERIFY(p->baslikGirdisi());
        const QString baslik = QStringLiteral("Kayıp yanıtlı görev");
        p->form().baslik = baslik;
        p->form().teslim = QDate(2026, 6, 1);
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/gorev/kaydet"}, {"kalan", 1}});
        bekle(p->kaydet());
        QCOMPARE(hatalar, QStringList{QStringLiteral("Kaydedilemedi")});
        QCOMPARE(p->yeniAkisi()->asama(), YazmaAsamasi::belirsiz);
        QVERIFY(p->yeniAkisi()->kayitli());
        const QString id = *p->yeniAkisi()->islemId();
        QCOMPARE(o.adet(baslik), 1);
        bekle(p->kaydet());
        QCOMPARE(sorular, QStringList{QStringLiteral("Görev yeniden gönderilsin mi?")});
        QCOMPARE(p->yeniAkisi()->asama(), YazmaAsamasi::basarili);
        QCOMPARE(*p->yeniAkisi()->islemId(), id);
        QCOMPARE(o.adet(baslik), 1);
        QCOMPARE(o.yazma("/dijital/gorev/kaydet"), 2);
        // The status came from the column's plus.
        QString nerede;
        for (const DjGorevKolonu &k : bekle(o.istemci().gorevler(0, false)))
            for (const DjGorev &g : k.gorevler)
                if (g.baslik == baslik)
                    nerede = k.durum;
        QCOMPARE(nerede, QStringLiteral("devam"));
    }

    // A new task whose send failed open, then changed: the flow's word that the first was not
    // found (nothing sent), and the next press sends the changed task once.
    void acikYeniGorevDegisince() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget ust;
        auto *p = new DijitalGorevPenceresi(*o.oturum, 0, std::nullopt, 0, QStringLiteral("devam"), &ust);
        QStringList hatalar;
        p->soruAyarla([](QString) -> QCoro::Task<bool> { co_return true; });
        p->hataGosterAyarla([&hatalar](QString, QString m) -> QCoro::Task<> {
            hatalar << m;
            co_return;
        });
        QTRY_VERIFY(p->meta());
        QTRY_VERIFY(p->baslikGirdisi());
        const QString ilk = QStringLiteral("Açık kalan görev"), sonraki = QStringLiteral("Değişen görev");
        p->form().baslik = ilk;
        o.anahtar(Json{{"hata_durumu", 503}, {"yol_oneki", "/dijital/gorev/kaydet"}, {"kalan", 1}});
        bekle(p->kaydet());
        QCOMPARE(p->yeniAkisi()->asama(), YazmaAsamasi::belirsiz);
        QCOMPARE(hatalar.size(), 1);
        p->form().baslik = sonraki;
        bekle(p->kaydet());
        QCOMPARE(hatalar.size(), 2);
        QCOMPARE(hatalar.last(), YazmaAkisiTemeli::kOncekiBulunamadi);
        QCOMPARE(o.yazma("/dijital/gorev/kaydet"), 1);
        QVERIFY(!p->kaydediliyor());
        bekle(p->kaydet());
        QCOMPARE(hatalar.size(), 2);
        QCOMPARE(o.yazma("/dijital/gorev/kaydet"), 2);
        QCOMPARE(o.adet(sonraki), 1);
        QCOMPARE(o.adet(ilk), 0);
    }
};

} // namespace tst_dijital_gorevler

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dijital_gorevler::TstDijitalGorevler)
#include "tst_dijital_gorevler.moc"
