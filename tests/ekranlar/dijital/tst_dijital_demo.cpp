// The agency client against the stand-in's digital agency: the reads answer in Turkish for the
// demo users, a payment whose reply was lost and that is sent again under its id is stored once,
// another body under a used id is refused, the view-only user's writes and the editor's deletes
// are refused naming the right, the connect link connects, and an old server has no agency; the
// payment flows settle lost and 5xx answers once, the agreement and ad rules refuse by field, and
// the agreements screen reads a lost state change back.
#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dijital_musteri_formu.h"
#include "app/ekranlar/dijital/dijital_musteriler_ekrani.h"
#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_satir_yazimi.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/dosya/dijital_dosyalar_ekrani.h"
#include "app/ekranlar/dijital/dosya/dj_dosya_verisi.h"
#include "app/ekranlar/dijital/hesap/dijital_sosyal_hesaplar_ekrani.h"
#include "app/ekranlar/dijital/hesap/dj_hesap_gorunumu.h"
#include "app/ekranlar/dijital/odeme/dijital_odemeler_ekrani.h"
#include "app/ekranlar/dijital/odeme/dj_odeme.h"
#include "app/ekranlar/dijital/odeme/dj_odeme_yazmalari.h"
#include "app/ekranlar/dijital/paket/dijital_paket_formu.h"
#include "app/ekranlar/dijital/plan/dijital_planlayici_ekrani.h"
#include "app/ekranlar/dijital/paket/dijital_paketler_ekrani.h"
#include "app/ekranlar/dijital/paket/dj_paket_verisi.h"
#include "app/ekranlar/dijital/rapor/dj_rapor_kolonlari.h"
#include "app/ekranlar/dijital/reklam/dijital_reklam_formu.h"
#include "app/ekranlar/dijital/reklam/dijital_reklamlar_ekrani.h"
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/kit/toast_yuvasi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tablo_sigar.h"
#include "tests/destek/yakalanan_hata.h"

#include <QDesktopServices>

#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QNetworkReply>
#include <QVBoxLayout>
#include <QtTest>

#include <array>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_demo {

namespace {

constexpr qint64 kSahip = 1, kEditor = 170, kIzleyici = 171;

struct Ortam : DemoOturumu {
    using DemoOturumu::DemoOturumu;
    DijitalIstemci &istemci() { return dijitalIstemciProvider(*oturum); }
    void anahtar(const Json &ayar) {
        QString hata;
        QVERIFY2(sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
    }
    qint64 odemeSayisi(qint64 cariId) {
        DijitalIstemci::Sorgu sorgu{{QStringLiteral("cari_id"), QString::number(cariId)}};
        const Json zarf = bekle(istemci().getir(QStringLiteral("/dijital/odemeler"), sorgu));
        return zarf["data"].value("kayit_sayisi", qint64(-1));
    }
    qint64 ilkOdeme(qint64 cariId) {
        DijitalIstemci::Sorgu sorgu{{QStringLiteral("cari_id"), QString::number(cariId)}};
        const Json zarf = bekle(istemci().getir(QStringLiteral("/dijital/odemeler"), sorgu));
        return zarf["data"]["items"].empty() ? 0 : zarf["data"]["items"][0].value("id", qint64(0));
    }
};

Json odeme(qint64 cariId, double tutar) {
    return Json{{"cari_id", cariId}, {"odeme_kalemi", "aylik_hizmet_bedeli"},
                {"tutar", tutar},    {"vade_tarihi", "2026-03-10"},
                {"donem_ay", 3},     {"donem_yil", 2026}};
}

// The system's browser in the tests: opens what it is handed, as a user's browser would.
class DemoTarayici : public QObject {
    Q_OBJECT
public:
    QNetworkAccessManager *ag = nullptr;
    std::vector<std::unique_ptr<QNetworkReply>> yanitlar;

public Q_SLOTS:
    void ac(const QUrl &url) { yanitlar.emplace_back(ag->get(QNetworkRequest(url))); }
};

} // namespace

class TstDijitalDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The program's font and style before any widget: the tables are measured and laid out in
    // the widths a user meets (the kit keeps its fonts from their first use).
    void initTestCase() { temayiUygula(*static_cast<QApplication *>(QCoreApplication::instance())); }

    // Every read answers from the agency the stand-in made, for the owner with every right.
    void okumalar() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        DijitalIstemci &c = o.istemci();
        const DjYetki y = bekle(c.yetkiler());
        QVERIFY(y.view && y.create && y.edit && y.delete_ && y.manage);
        const DjMusteriSayfasi ilk = bekle(c.musteriler(QString(), 1, QString()));
        QCOMPARE(ilk.satirlar.size(), 30);
        QCOMPARE(ilk.toplam, 40);
        QCOMPARE(ilk.toplamSayfa(), 2);
        QVERIFY(ilk.ozet.var && ilk.ozet.aktif > 0 && ilk.ozet.aylikCiro > 0);
        const DjMusteriDetay m = bekle(c.musteriDetay(ilk.satirlar[0].id));
        QCOMPARE(m.cariId, ilk.satirlar[0].cariId);
        QVERIFY(!m.cariAdi.isEmpty());
        const DjDashboard p = bekle(c.dashboard());
        QVERIFY(p.sayac("aktif_musteri") > 0);
        QVERIFY(!p.musteriKartlari.isEmpty());
        QVERIFY(p.gonderiSayaclari.var);
        const QString ay = demo::demoBugun().toString(QStringLiteral("yyyy-MM"));
        const DjTakvimAy ta = bekle(c.takvim(ay, 0, QString()));
        const QList<DjTakvimOgesi> t = ta.tumOgeler();
        QVERIFY(t.size() > 100);
        QVERIFY(std::any_of(t.begin(), t.end(), [](const DjTakvimOgesi &g) { return g.isGorev(); }));
        QVERIFY(t[0].kapak.startsWith(o.sunucu.adres().toString() + QStringLiteral("/demo/dijital-medya/")));
        const DjGonderiDetay g = bekle(c.detay(t[0].id));
        QCOMPARE(g.id, t[0].id);
        QVERIFY(g.eylemler.var);
        // The brand's own: one per platform, a disconnected one, one whose renewal failed and two
        // more connected ones.
        const DjHesapListesi h = bekle(c.hesaplar(0, QStringLiteral("kendi")));
        QCOMPARE(h.hesaplar.size(), 7);
        QCOMPARE(bekle(c.planlayiciMeta()).musteriler.size(), 40);
        QCOMPARE(bekle(c.gorevler()).size(), 6); // the board's six statuses
        const DjRapor r = bekle(c.raporlar(ay, QStringLiteral("tahsilat")));
        QVERIFY(!r.satirlar.isEmpty());
        QVERIFY(!bekle(c.cariAra(QStringLiteral("market"))).isEmpty());
        QVERIFY(!bekle(c.urunler(QString())).isEmpty());
        // The pictures the posts point at are served by the stand-in itself.
        QNetworkAccessManager ag;
        std::unique_ptr<QNetworkReply> y2(ag.get(QNetworkRequest(QUrl(t[0].kapak))));
        QVERIFY(QTest::qWaitFor([&] { return y2->isFinished(); }, 5000));
        QVERIFY(y2->readAll().startsWith("\x89PNG"));
    }

    // A payment whose reply was lost after the stand-in stored it, sent again under its id:
    // one payment, the repeat answered as the first and marked.
    void dusenOdemeTekKayit() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const qint64 cari = bekle(o.istemci().musteriler(QString(), 1, QString())).satirlar[0].cariId;
        const qint64 once = o.odemeSayisi(cari);
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/odemeler/kaydet"}, {"kalan", 1}});
        const QString id = modulIslemIdUret();
        const auto h = istisna<DjHata>(bekle(hatasi(o.istemci().odemeKaydet(odeme(cari, 1250.5), id))));
        QVERIFY(h && h->belirsiz());
        const DjKayit k = bekle(o.istemci().odemeKaydet(odeme(cari, 1250.5), id));
        QVERIFY(k.veri.value("tekrar", false));
        QCOMPARE(o.odemeSayisi(cari), once + 1);
        // Another body under the used id is refused; nothing more is stored.
        const auto c = istisna<DjHata>(bekle(hatasi(o.istemci().odemeKaydet(odeme(cari, 99), id))));
        QVERIFY(c);
        QCOMPARE(c->kod(), std::optional<int>(409));
        QCOMPARE(o.odemeSayisi(cari), once + 1);
        // A whole 200 the client cannot read is an open outcome, never a plain failure.
        o.anahtar(
            Json{{"yaz_ve_bozuk_govde", true}, {"yol_oneki", "/dijital/odemeler/kaydet"}, {"kalan", 1}});
        const auto b =
            istisna<DjHata>(bekle(hatasi(o.istemci().odemeKaydet(odeme(cari, 10), modulIslemIdUret()))));
        QVERIFY(b && b->belirsiz());
    }

    // A waiting payment without a due date is never late: it waits, on the payments' totals and on
    // the overview, and only its amount moves the waiting sum.
    void vadesizOdemeGecikmez() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const qint64 cari = bekle(o.istemci().musteriler(QString(), 1, QString())).satirlar[0].cariId;
        const auto toplamlar = [&o] {
            const Json odemeler = bekle(o.istemci().getir(QStringLiteral("/dijital/odemeler")));
            const Json pano = bekle(o.istemci().getir(QStringLiteral("/dijital/dashboard")));
            return std::array<double, 4>{odemeler["data"]["toplam"].value("geciken", 0.0),
                                         odemeler["data"]["toplam"].value("bekleyen", 0.0),
                                         pano["data"]["counters"].value("geciken_tahsilat", 0.0),
                                         pano["data"]["counters"].value("bekleyen_tahsilat", 0.0)};
        };
        const std::array<double, 4> once = toplamlar();
        Json vadesiz = odeme(cari, 777);
        vadesiz["vade_tarihi"] = "";
        bekle(o.istemci().odemeKaydet(vadesiz, modulIslemIdUret()));
        const std::array<double, 4> sonra = toplamlar();
        QCOMPARE(sonra[0], once[0]);
        QCOMPARE(sonra[1], once[1] + 777);
        QCOMPARE(sonra[2], once[2]);
        QCOMPARE(sonra[3], once[3] + 777);
    }

    // The payment flows with the stand-in dropping the replies of "/dijital/odemeler/": a save,
    // a collection and a delete each tried again after the loss make one record, collect it once
    // and delete it once; a collection left open comes back at the next sign-in and its
    // read-back settles it; a day after today and a second collection are refused.
    void odemeAkislariDusenYanit() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const qint64 cari = bekle(o.istemci().musteriler(QString(), 1, QString())).satirlar[1].cariId;
        const qint64 once = o.odemeSayisi(cari);
        const Json dusur{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/odemeler/"}, {"kalan", 1}};
        Json govde = odeme(cari, 777.25);
        govde.update(Json{{"durum", "bekliyor"}, {"fatura_kesildi_mi", 0}, {"tahsilat_notlari", "tek"}});
        qint64 id = 0;
        {
            DijitalOdemeYazmalari::Akis &kayit =
                dijitalOdemeYazmalari(*o.oturum).akis(DjOdemeAnahtari::kayit(0));
            o.anahtar(dusur);
            bekle(kayit.yaz(govde,
                            DijitalOdemeYazmalari::gonderim(o.istemci(), DjOdemeYazmaTuru::kaydet, govde)));
            QCOMPARE(kayit.asama(), YazmaAsamasi::belirsiz);
            QVERIFY(kayit.kayitli());
            bekle(kayit.tekrarDene());
            QCOMPARE(kayit.asama(), YazmaAsamasi::basarili);
            id = kayit.sonuc()->veri.value("id", qint64(0));
        }
        QVERIFY(id > 0);
        QCOMPARE(o.odemeSayisi(cari), once + 1);

        const QDate bugun = demo::demoBugun();
        const auto gelecek = istisna<DjHata>(bekle(hatasi(
            o.istemci().odemeDurum(id, dijital::tarihAnahtari(bugun.addDays(1)), modulIslemIdUret()))));
        QVERIFY(gelecek && gelecek->kod() == std::optional<int>(422));
        {
            DijitalOdemeYazmalari::Akis &tahsil =
                dijitalOdemeYazmalari(*o.oturum).akis(DjOdemeAnahtari::tahsil(id));
            const Json tg{{"id", id}, {"tahsilat_tarihi", dijital::tarihAnahtari(bugun).toStdString()}};
            o.anahtar(dusur);
            bekle(tahsil.yaz(tg, DijitalOdemeYazmalari::gonderim(o.istemci(), DjOdemeYazmaTuru::tahsil, tg),
                             Json{{"cari_id", cari}}));
            QCOMPARE(tahsil.asama(), YazmaAsamasi::belirsiz);
        }
        // The next sign-in finds the collection open on disk; its read-back finds it collected.
        QVERIFY(o.girisYap(kSahip));
        DijitalOdemeYazmalari &y = dijitalOdemeYazmalari(*o.oturum);
        QVERIFY(y.acikAnahtarlar().contains(QStringLiteral("tahsil:%1").arg(id)));
        QCOMPARE(bekle(y.akis(DjOdemeAnahtari::tahsil(id)).durumuSor()), YazmaSorgusu::tamamlandi);
        QVERIFY(y.acikAnahtarlar().isEmpty());
        const auto ikinci = istisna<DjHata>(
            bekle(hatasi(o.istemci().odemeDurum(id, dijital::tarihAnahtari(bugun), modulIslemIdUret()))));
        QVERIFY(ikinci && ikinci->kod() == std::optional<int>(409));

        DijitalOdemeYazmalari::Akis &sil = y.akis(DjOdemeAnahtari::sil(id));
        const Json sg{{"id", id}};
        o.anahtar(dusur);
        bekle(sil.yaz(sg, DijitalOdemeYazmalari::gonderim(o.istemci(), DjOdemeYazmaTuru::sil, sg),
                      Json{{"cari_id", cari}}));
        QCOMPARE(sil.asama(), YazmaAsamasi::belirsiz);
        bekle(sil.tekrarDene());
        QCOMPARE(sil.asama(), YazmaAsamasi::basarili);
        QCOMPARE(o.odemeSayisi(cari), once);
    }

    // A collection answered by a 5xx is open, never a failure: stored before the error, the
    // read-back finds it collected; refused before the handler ran, the read-back finds nothing
    // and "Tekrar dene" collects it, once.
    void tahsilSunucuHatasi_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<bool>("yazilmis");
        QTest::newRow("stored, then 500") << "yaz_ve_hata" << true;
        QTest::newRow("503 before storing") << "hata_durumu" << false;
    }
    void tahsilSunucuHatasi() {
        QFETCH(QString, anahtar);
        QFETCH(bool, yazilmis);
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const qint64 cari = bekle(o.istemci().musteriler(QString(), 1, QString())).satirlar[2].cariId;
        const DjOdemeSayfasi s = bekle(odemeSayfasi(o.istemci(), cari, QStringLiteral("bekliyor"), 1));
        QVERIFY(!s.liste.odemeler.isEmpty());
        const qint64 id = s.liste.odemeler[0].id;
        DijitalOdemeYazmalari::Akis &f = dijitalOdemeYazmalari(*o.oturum).akis(DjOdemeAnahtari::tahsil(id));
        const Json govde{{"id", id},
                         {"tahsilat_tarihi", dijital::tarihAnahtari(demo::demoBugun()).toStdString()}};
        o.anahtar(Json{{anahtar.toStdString(), anahtar == u"yaz_ve_hata" ? 500 : 503},
                       {"yol_oneki", "/dijital/odemeler/durum"},
                       {"kalan", 1}});
        bekle(f.yaz(govde, DijitalOdemeYazmalari::gonderim(o.istemci(), DjOdemeYazmaTuru::tahsil, govde),
                    Json{{"cari_id", cari}}));
        QCOMPARE(f.asama(), YazmaAsamasi::belirsiz);
        const YazmaSorgusu bulunan = bekle(f.durumuSor());
        QCOMPARE(bulunan, yazilmis ? YazmaSorgusu::tamamlandi : YazmaSorgusu::yok);
        if (!yazilmis) {
            bekle(f.tekrarDene());
            QCOMPARE(f.asama(), YazmaAsamasi::basarili);
        }
        const auto ikinci = istisna<DjHata>(bekle(hatasi(
            o.istemci().odemeDurum(id, dijital::tarihAnahtari(demo::demoBugun()), modulIslemIdUret()))));
        QVERIFY(ikinci && ikinci->kod() == std::optional<int>(409));
    }

    // The payments screen offers each user only the writes their rights hold.
    void odemeHaklari_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<QStringList>("eylemler");
        QTest::addColumn<bool>("yeni");
        QTest::newRow("owner") << kSahip << QStringList{"tahsil", "duzenle", "sil"} << true;
        QTest::newRow("editor") << kEditor << QStringList{"tahsil", "duzenle"} << true;
        QTest::newRow("viewer") << kIzleyici << QStringList{} << false;
    }
    void odemeHaklari() {
        QFETCH(qint64, kullanici);
        QFETCH(QStringList, eylemler);
        QFETCH(bool, yeni);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *l = new QVBoxLayout(&pencere);
        auto *e = new DijitalOdemelerEkrani(*o.oturum, QStringLiteral("bekliyor"), 0);
        l->addWidget(e);
        pencere.show();
        QTRY_VERIFY(e->denetleyici().guncel() && !e->denetleyici().sonSayfa()->liste.odemeler.isEmpty());
        QTRY_VERIFY(dijitalYetkiProvider(*o.oturum).izle(0).durum().deger.has_value());
        QCOMPARE(e->satirEylemleri(e->denetleyici().sonSayfa()->liste.odemeler[0]), eylemler);
        QTRY_COMPARE(e->findChild<QWidget *>(QStringLiteral("yeniOdeme"))->isVisibleTo(e), yeni);
    }

    // The payments at the room the shell leaves them in a window 1100 and 1400 px wide: the table
    // does not scroll sideways, so the row actions' column pinned at its right edge covers no other
    // column's caption ("FATURA", "DURUM").
    void odemeBasliklariSabitSutunAltindaKalmaz_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("1100×700") << QSize(884, 596);
        QTest::newRow("1400×860") << QSize(1184, 756);
    }
    void odemeBasliklariSabitSutunAltindaKalmaz() {
        QFETCH(QSize, boyut);
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget pencere;
        pencere.resize(boyut);
        auto *l = new QVBoxLayout(&pencere);
        l->setContentsMargins(0, 0, 0, 0);
        auto *e = new DijitalOdemelerEkrani(*o.oturum, QString(), 0);
        l->addWidget(e);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QTRY_VERIFY(e->kart()->gosterilenTablo() != nullptr);
        DpxTablo *t = e->kart()->gosterilenTablo();
        QTRY_VERIFY(t->isVisible() && t->width() > 0);
        QTest::qWait(50);
        QVERIFY2(!t->yanaKayar(),
                 qPrintable(QStringLiteral("%1 < %2").arg(t->viewport()->width()).arg(t->icerikGenisligi())));
        const QRectF sabit = t->sagdaKalanAlan();
        QVERIFY(sabit.width() > 0);
        const QList<QRectF> alanlar = t->sutunAlanlari();
        const QList<DpxSutun> &sutunlar = t->sutunlar();
        for (int i = 0; i < sutunlar.size(); ++i) {
            if (sutunlar[i].baslik.isEmpty())
                continue;
            QVERIFY2(alanlar[i].right() - t->horizontalScrollBar()->value() <= sabit.left(),
                     qPrintable(sutunlar[i].baslik));
        }
    }

    // Agreements and ads: a refused field is named by its key (a missing name, an end before
    // the start, a count that is no whole number); a template needs no client; a save whose
    // reply was lost, sent again under its id, is stored once; an agreement whose client has
    // paid is not deleted.
    void paketVeReklamKurallari() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        DijitalIstemci &c = o.istemci();
        const DjPaketVerisi v = bekle(paketVerisi(c));
        QVERIFY(!v.liste.anlasmalar.isEmpty() && !v.liste.sablonlar.isEmpty() && !v.cariler.isEmpty());
        const qint64 cari = v.cariler[0].second;
        const auto alanHatasi = [&](const char *yol, const Json &govde) {
            const QString y = QString::fromLatin1(yol);
            const auto h = istisna<DjHata>(
                bekle(hatasi(y.contains(u"paket") ? c.paketKaydet(govde, modulIslemIdUret())
                                                  : c.reklamKaydet(govde, modulIslemIdUret()))));
            if (!h || h->kod() != std::optional<int>(422) || modulAlanHatalari(*h).isEmpty())
                return QString();
            return modulAlanHatalari(*h).first().first;
        };
        const Json anlasma{{"cari_id", cari},
                           {"paket_adi", "Yeni"},
                           {"baslangic_tarihi", "2027-01-10"},
                           {"bitis_tarihi", "2027-06-10"},
                           {"icerik_limiti", 12},
                           {"is_sablon", 0}};
        Json eksik = anlasma;
        eksik["paket_adi"] = " ";
        QCOMPARE(alanHatasi("paket", eksik), QStringLiteral("paket_adi"));
        Json ters = anlasma;
        ters["bitis_tarihi"] = "2027-01-09";
        QCOMPARE(alanHatasi("paket", ters), QStringLiteral("bitis_tarihi"));
        Json kesirli = anlasma;
        kesirli["icerik_limiti"] = 12.5;
        QCOMPARE(alanHatasi("paket", kesirli), QStringLiteral("icerik_limiti"));
        const Json sablon{{"paket_adi", "Şablon"}, {"is_sablon", 1}, {"cari_id", 0}};
        QVERIFY(!bekle(c.paketKaydet(sablon, modulIslemIdUret())).veri.empty());

        const auto sayi = [&] {
            return bekle(paketVerisi(c)).liste.anlasmalar.size();
        };
        const qsizetype once = sayi();
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/paketler/kaydet"}, {"kalan", 1}});
        const QString id = modulIslemIdUret();
        const auto kayip = istisna<DjHata>(bekle(hatasi(c.paketKaydet(anlasma, id))));
        QVERIFY(kayip && kayip->belirsiz());
        QVERIFY(bekle(c.paketKaydet(anlasma, id)).veri.value("tekrar", false));
        QCOMPARE(sayi(), once + 1);

        qint64 odenmis = 0;
        for (const DjPaket &p : v.liste.anlasmalar)
            if (bekle(odemeSayfasi(c, p.cariId, QStringLiteral("tahsil_edildi"), 1)).kayitSayisi > 0) {
                odenmis = p.id;
                break;
            }
        QVERIFY(odenmis > 0);
        const auto sil = istisna<DjHata>(bekle(hatasi(c.paketSil(odenmis, modulIslemIdUret()))));
        QVERIFY(sil && sil->kod() == std::optional<int>(409));

        const Json reklam{{"cari_id", cari},        {"kampanya_adi", "Kış"}, {"platform", "google"},
                          {"reklam_butcesi", 5000}, {"tiklama", 120},        {"gosterim", 9000}};
        Json kesirliTik = reklam;
        kesirliTik["tiklama"] = 1.25;
        QCOMPARE(alanHatasi("reklam", kesirliTik), QStringLiteral("tiklama"));
        Json eksiButce = reklam;
        eksiButce["reklam_butcesi"] = -1;
        QCOMPARE(alanHatasi("reklam", eksiButce), QStringLiteral("reklam_butcesi"));
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/reklamlar/kaydet"}, {"kalan", 1}});
        const QString rid = modulIslemIdUret();
        QVERIFY(istisna<DjHata>(bekle(hatasi(c.reklamKaydet(reklam, rid)))));
        const DjKayit r = bekle(c.reklamKaydet(reklam, rid));
        QVERIFY(r.veri.value("tekrar", false));
    }

    // The agreements screen lists the seeded agreements and templates; a state changed on a
    // card whose reply was lost is read back from the list and counted done, the card busy
    // until then; a declined question changes nothing.
    void paketlerEkrani() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *l = new QVBoxLayout(&pencere);
        auto *e = new DijitalPaketlerEkrani(*o.oturum);
        l->addWidget(e);
        pencere.show();
        QTRY_VERIFY(e->findChild<QWidget *>(QStringLiteral("anlasmalar")));
        QVERIFY(e->findChild<QWidget *>(QStringLiteral("sablonlar")));
        const DjPaketVerisi v = bekle(paketVerisi(o.istemci()));
        DjPaket aktif;
        for (const DjPaket &p : v.liste.anlasmalar)
            if (p.durum == u"aktif") {
                aktif = p;
                break;
            }
        QVERIFY(aktif.id > 0);
        e->onaySorusuAyarla([](bool) -> QCoro::Task<bool> { co_return false; });
        bekle(e->durumDegistir(aktif, QStringLiteral("pasif")));
        QVERIFY(!o.istekler.contains(QStringLiteral("POST /api/mobile/dijital/paketler/kaydet")));

        e->onaySorusuAyarla([](bool) -> QCoro::Task<bool> { co_return true; });
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/paketler/kaydet"}, {"kalan", 1}});
        QCoro::Task<> gorev = e->durumDegistir(aktif, QStringLiteral("pasif"));
        QTRY_VERIFY(e->mesgul(aktif.id));
        QTRY_VERIFY(gorev.isReady());
        QVERIFY(!e->mesgul(aktif.id));
        const DjPaketVerisi sonra = bekle(paketVerisi(o.istemci()));
        QCOMPARE(sonra.liste.anlasmalar.size(), v.liste.anlasmalar.size());
        for (const DjPaket &p : sonra.liste.anlasmalar)
            if (p.id == aktif.id)
                QCOMPARE(p.durum, QStringLiteral("pasif"));
        QCOMPARE(o.istekler.count(QStringLiteral("POST /api/mobile/dijital/paketler/kaydet")), 1);
    }

    // An agreement made from a template in the form window, its reply lost: the window stays
    // open with its three ways and "Tekrar dene" stores it once.
    void paketFormuSablondan() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget pencere;
        pencere.resize(1400, 860);
        pencere.show();
        const DjPaketVerisi v = bekle(paketVerisi(o.istemci()));
        QVERIFY(!v.liste.sablonlar.isEmpty() && !v.cariler.isEmpty());
        DjPaketFormuDurumu d =
            DjPaketFormuDurumu::ac(v, std::nullopt, false, v.liste.sablonlar[0], demo::demoBugun());
        d.cariId = v.cariler[0].second;
        YazmaAkisi<DjKayit, DjHata> akis({}, {}, dijitalAkisAyari());
        DijitalPaketFormu *f = nullptr;
        DjPaketFormuAyari a;
        a.ayrilmaSorusu = []() -> QCoro::Task<bool> {
            co_return true;
        };
        a.acildi = [&f](DijitalPaketFormu *g) {
            f = g;
        };
        QCoro::Task<bool> gorev = dijitalPaketFormu(&pencere, *o.oturum, std::move(d), &akis, std::move(a));
        QVERIFY(f);
        QCOMPARE(f->findChild<DpxGirdi *>(QStringLiteral("paketAdi"))->metin(),
                 v.liste.sablonlar[0].paketAdi);
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/paketler/kaydet"}, {"kalan", 1}});
        f->kaydet();
        QTRY_VERIFY(f->belirsiz());
        QVERIFY(!gorev.isReady());
        f->tekrarDene();
        QTRY_VERIFY(gorev.isReady());
        QVERIFY(bekle(std::move(gorev)));
        QCOMPARE(bekle(paketVerisi(o.istemci())).liste.anlasmalar.size(), v.liste.anlasmalar.size() + 1);
        QCOMPARE(o.istekler.count(QStringLiteral("POST /api/mobile/dijital/paketler/kaydet")), 2);
    }

    // A campaign typed with budget, fee and counts takes its cost per click from the link; its
    // save whose reply was lost stays open and, sent again under its id, is stored once.
    void reklamFormuKayipYanit() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget pencere;
        pencere.resize(1400, 860);
        pencere.show();
        const DjReklamVerisi v = bekle(reklamVerisi(o.istemci(), 0));
        QVERIFY(!v.cariler.isEmpty() && !v.aktifPlatformlar().isEmpty());
        const qint64 cari = v.cariler[0].second;
        DjReklamFormuDurumu d = DjReklamFormuDurumu::ac(v, std::nullopt, cari, demo::demoBugun());
        QCOMPARE(d.cariId, cari);
        YazmaAkisi<DjKayit, DjHata> akis({}, {}, dijitalAkisAyari());
        DijitalReklamFormu *f = nullptr;
        DjReklamFormuAyari a;
        a.ayrilmaSorusu = []() -> QCoro::Task<bool> {
            co_return true;
        };
        a.acildi = [&f](DijitalReklamFormu *g) {
            f = g;
        };
        QCoro::Task<bool> gorev = dijitalReklamFormu(&pencere, *o.oturum, std::move(d), &akis, std::move(a));
        QVERIFY(f);
        const auto girdi = [f](const char *ad) {
            return f->findChild<DpxGirdi *>(QString::fromLatin1(ad));
        };
        girdi("kampanyaAdi")->setMetin(QStringLiteral("Kış kampanyası"));
        girdi("reklam_butcesi")->setMetin(QStringLiteral("1.250,50"));
        girdi("yonetim_ucreti")->setMetin(QStringLiteral("500"));
        // Typed, as the link follows what the user types.
        QTest::keyClicks(girdi("harcanan_butce")->findChild<QLineEdit *>(), QStringLiteral("100"));
        QVERIFY(f->tikBaglantisi().isEmpty());
        QTest::keyClicks(girdi("tiklama")->findChild<QLineEdit *>(), QStringLiteral("40"));
        QCOMPARE(f->tikBaglantisi(),
                 QStringLiteral("Harcanan ÷ tıklama = ") + dijital::tl(2.5) + QStringLiteral(" · uygula"));
        f->tikUygula();
        QCOMPARE(girdi("ort_tiklama_maliyeti")->metin(), QStringLiteral("2,5"));
        QVERIFY(f->kirli());
        const qsizetype once = bekle(reklamVerisi(o.istemci(), cari)).liste.kampanyalar.size();
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/reklamlar/kaydet"}, {"kalan", 1}});
        f->kaydet();
        QTRY_VERIFY(f->belirsiz());
        QVERIFY(!gorev.isReady());
        f->tekrarDene();
        QTRY_VERIFY(gorev.isReady());
        QVERIFY(bekle(std::move(gorev)));
        const DjReklamVerisi sonra = bekle(reklamVerisi(o.istemci(), cari));
        QCOMPARE(sonra.liste.kampanyalar.size(), once + 1);
        qsizetype bulunan = 0;
        for (const DjReklam &r : sonra.liste.kampanyalar)
            if (r.kampanyaAdi == u"Kış kampanyası") {
                ++bulunan;
                QCOMPARE(r.reklamButcesi, 1250.5);
                QCOMPARE(r.tiklama, qint64(40));
                QCOMPARE(r.ortTiklamaMaliyeti, 2.5);
                QVERIFY(!r.platformAdi.isEmpty());
            }
        QCOMPARE(bulunan, qsizetype(1));
        QCOMPARE(o.istekler.count(QStringLiteral("POST /api/mobile/dijital/reklamlar/kaydet")), 2);
    }

    // The screen on a client's route lists only that client's campaigns, the status filter
    // narrows the table without a read, and a client the options lack still shows as selected.
    void reklamlarEkrani() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const DjReklamVerisi v = bekle(reklamVerisi(o.istemci(), 0));
        QVERIFY(!v.liste.kampanyalar.isEmpty());
        const qint64 cari = v.liste.kampanyalar[0].cariId;
        qsizetype beklenen = 0, aktif = 0;
        for (const DjReklam &r : v.liste.kampanyalar)
            if (r.cariId == cari) {
                ++beklenen;
                aktif += r.durum == u"aktif";
            }
        auto *e = new DijitalReklamlarEkrani(*o.oturum, cari);
        e->resize(1400, 860);
        e->show();
        QTRY_VERIFY(e->tablo());
        QCOMPARE(e->tablo()->tabloModeli()->rowCount(), int(beklenen));
        const auto okumalar = [&o] {
            return o.istekler.filter(QStringLiteral("GET /api/mobile/dijital/reklamlar")).size();
        };
        const qsizetype okuma = okumalar();
        e->durumSec(QStringLiteral("aktif"));
        if (aktif > 0) {
            QTRY_VERIFY(e->tablo());
            QCOMPARE(e->tablo()->tabloModeli()->rowCount(), int(aktif));
        }
        QCOMPARE(okumalar(), okuma);
        e->cariSec(0);
        e->durumSec(QString());
        QTRY_COMPARE(e->tablo() ? e->tablo()->tabloModeli()->rowCount() : -1,
                     int(v.liste.kampanyalar.size()));
        delete e;
    }

    // A row's delete on the row action against the stand-in, which answers a request id it has
    // seen as it did the first time: a press whose reply was lost leaves the row's id held and
    // the failure box open; the second press goes under it and the server deletes once (a fresh
    // id would be told the record is gone). A clean press: the row goes and the toast shows.
    void satirSilme_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("dusen");
        for (const char *tur : {"reklam", "dosya", "plan"}) {
            QTest::addRow("%s, yanıt düştü", tur) << QString::fromLatin1(tur) << true;
            QTest::addRow("%s, temiz", tur) << QString::fromLatin1(tur) << false;
        }
    }
    void satirSilme() {
        QFETCH(QString, tur);
        QFETCH(bool, dusen);
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *l = new QVBoxLayout(&pencere);
        qint64 id = 0;
        QString yol;
        std::function<QCoro::Task<>()> sil;
        std::function<bool()> mesgul;
        std::function<qsizetype()> kayitlar;
        if (tur == u"reklam") {
            kayitlar = [&o] {
                return bekle(reklamVerisi(o.istemci(), 0)).liste.kampanyalar.size();
            };
            DjReklam reklam = bekle(reklamVerisi(o.istemci(), 0)).liste.kampanyalar.value(0);
            id = reklam.id;
            yol = QStringLiteral("/dijital/reklamlar/sil");
            auto *e = new DijitalReklamlarEkrani(*o.oturum, 0);
            l->addWidget(e);
            e->onaySorusuAyarla([](bool) -> QCoro::Task<bool> { co_return true; });
            sil = [e, reklam] {
                return e->sil(reklam);
            };
            mesgul = [e, id] {
                return e->siliniyor(id);
            };
        } else if (tur == u"plan") {
            const QString ay = demo::demoBugun().toString(QStringLiteral("yyyy-MM"));
            kayitlar = [&o, ay] {
                return bekle(o.istemci().planlar(ay)).size();
            };
            const DjPlan plan = bekle(o.istemci().planlar(ay)).value(0);
            id = plan.id;
            yol = QStringLiteral("/dijital/plan/sil");
            auto *e = new DijitalPlanlayiciEkrani(*o.oturum, ay, 0);
            l->addWidget(e);
            e->onaySorusuAyarla([](QString) -> QCoro::Task<bool> { co_return true; });
            sil = [e, plan] {
                return e->sil(plan);
            };
            mesgul = [e, id] {
                return e->mesgul(id);
            };
        } else {
            kayitlar = [&o] {
                return bekle(dosyaVerisi(o.istemci(), 0, QString())).liste.dosyalar.size();
            };
            const DjDosya dosya = bekle(dosyaVerisi(o.istemci(), 0, QString())).liste.dosyalar.value(0);
            id = dosya.id;
            yol = QStringLiteral("/dijital/dosyalar/sil");
            auto *e = new DijitalDosyalarEkrani(*o.oturum, 0);
            l->addWidget(e);
            e->onaySorusuAyarla([](bool) -> QCoro::Task<bool> { co_return true; });
            sil = [e, dosya] {
                return e->sil(dosya);
            };
            mesgul = [e, id] {
                return e->siliniyor(id);
            };
        }
        QVERIFY(id > 0);
        pencere.show();
        const qsizetype once = kayitlar();
        const QString anahtar = tur + QStringLiteral("-sil:%1").arg(id);
        const QString istek = QStringLiteral("POST /api/mobile") + yol;
        // The toasts this press shows: those an earlier row left are not counted.
        QSet<quint64> eskiler;
        for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
            eskiler.insert(t.anahtar);
        const auto bildirimler = [&eskiler](bool hata) {
            qsizetype n = 0;
            for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
                n += !eskiler.contains(t.anahtar) && t.hata == hata;
            return n;
        };
        if (dusen) {
            o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", yol.toStdString()}, {"kalan", 1}});
            QCoro::Task<> ilk = sil();
            QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&pencere));
            QVERIFY(!mesgul());
            QVERIFY(!o.oturum->al<DjSatirKimlikleri>().al(anahtar)->kimlik().isEmpty());
            QTest::keyClick(DpxDiyalogKatmani::enUstteki(&pencere), Qt::Key_Escape);
            QTRY_VERIFY(ilk.isReady());
            QCOMPARE(bildirimler(false), 0);
        }
        bekle(sil());
        QVERIFY(!DpxDiyalogKatmani::enUstteki(&pencere));
        QCOMPARE(o.istekler.count(istek), dusen ? 2 : 1);
        QVERIFY(o.oturum->al<DjSatirKimlikleri>().al(anahtar)->kimlik().isEmpty());
        QCOMPARE(bildirimler(false), 1);
        QCOMPARE(kayitlar(), once - 1);
    }

    // The campaigns in the room the shell leaves a 1100×700 window and a 1400×860 one: the table
    // does not scroll sideways, no column lies under the row actions' column, the amounts, figures,
    // pills and buttons are drawn whole and the names keep a width to be read in. The campaign's
    // long name gets its part of the names' room: no customer or platform column is wider than its
    // widest cell while a campaign is cut, and the campaign keeps more than its first words.
    void reklamTablosuSigar_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<int>("esnekEnAz");
        QTest::addColumn<int>("kampanyaEnAz");
        QTest::newRow("1100×700") << QSize(884, 596) << 60 << 125;
        QTest::newRow("1400×860") << QSize(1184, 756) << 120 << 260;
    }
    void reklamTablosuSigar() {
        QFETCH(QSize, boyut);
        QFETCH(int, esnekEnAz);
        QFETCH(int, kampanyaEnAz);
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget pencere;
        pencere.resize(boyut);
        auto *l = new QVBoxLayout(&pencere);
        l->setContentsMargins(0, 0, 0, 0);
        auto *e = new DijitalReklamlarEkrani(*o.oturum, 0);
        l->addWidget(e);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QTRY_VERIFY(e->tablo() && e->tablo()->isVisible() && e->tablo()->tabloModeli()->rowCount() > 0);
        QTest::qWait(50);
        QVERIFY(e->tablo()->sagdaKalanSutun() >= 0);
        const QString sigmiyor = tabloSigmiyor(*e->tablo(), esnekEnAz);
        QVERIFY2(sigmiyor.isEmpty(), qPrintable(sigmiyor));
        const DpxTablo &t = *e->tablo();
        const QList<QRectF> alan = t.sutunAlanlari();
        const DpxTabloModeli &m = *t.tabloModeli();
        QList<qreal> gereken(alan.size(), 0); // each column's widest cell
        for (int r = 0; r < m.veriSatiriSayisi(); ++r)
            for (int c = 0; c < int(alan.size()); ++c)
                gereken[c] = std::max(gereken[c], t.hucreGenisligi(m.hucre(r, c)));
        constexpr int kKampanya = 2;
        QVERIFY2(alan[kKampanya].width() >= kampanyaEnAz,
                 qPrintable(QString::number(alan[kKampanya].width())));
        if (alan[kKampanya].width() + 0.5 < gereken[kKampanya])
            for (int c : {0, 1})
                QVERIFY2(alan[c].width() <= gereken[c] + 1, qPrintable(QStringLiteral("%1: %2 > %3")
                                                                           .arg(t.sutunlar()[c].baslik)
                                                                           .arg(alan[c].width())
                                                                           .arg(gereken[c])));
    }

    // A new customer account and a new profile whose replies were lost, sent again under their
    // ids, are made once; a second profile of the same account and service type is refused with
    // the existing one's id, another service type is not.
    void profilVeCariTekKayit() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        DijitalIstemci &c = o.istemci();
        const QString ad = QStringLiteral("Çınar Kırtasiye Deneme");
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/cari"}, {"kalan", 1}});
        const QString cariKimlik = modulIslemIdUret();
        const auto kayip = istisna<DjHata>(bekle(hatasi(c.cariOlustur(ad, cariKimlik))));
        QVERIFY(kayip && kayip->belirsiz());
        const DjCari cari = bekle(c.cariOlustur(ad, cariKimlik));
        QVERIFY(cari.id > 0);
        QCOMPARE(cari.ad, ad);
        QCOMPARE(bekle(c.cariAra(ad)).size(), 1);

        const Json govde{{"cari_id", cari.id}, {"hizmet_tipi", "sosyal_medya"}, {"aylik_ucret", 1250.5}};
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/musteri/kaydet"}, {"kalan", 1}});
        const QString kimlik = modulIslemIdUret();
        QVERIFY(istisna<DjHata>(bekle(hatasi(c.musteriKaydet(govde, kimlik))))->belirsiz());
        const DjMusteriKayit ilk = bekle(c.musteriKaydet(govde, kimlik));
        QVERIFY(!ilk.zatenVar && ilk.id > 0);
        QCOMPARE(bekle(c.musteriler(ad, 1, QString())).toplam, 1);

        const DjMusteriKayit ikinci = bekle(c.musteriKaydet(govde, modulIslemIdUret()));
        QVERIFY(ikinci.zatenVar);
        QCOMPARE(ikinci.mevcutId, ilk.id);
        Json baska = govde;
        baska["hizmet_tipi"] = "google_ads";
        QVERIFY(!bekle(c.musteriKaydet(baska, modulIslemIdUret())).zatenVar);
        QCOMPARE(bekle(c.musteriler(ad, 1, QString())).toplam, 2);
        // The edit of a profile keeps its own type and is no duplicate of itself.
        QVERIFY(
            !bekle(c.musteriKaydet(Json{{"id", ilk.id}, {"cari_id", cari.id}, {"notlar", "x"}})).zatenVar);
    }

    // The client list over the stand-in by user: the view-only user gets no write control, the
    // editor no delete, the owner all of them.
    void listeHaklari_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("yeni");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("view only") << kIzleyici << false << QStringList{"takvim", "hesaplar"};
        QTest::newRow("editor") << kEditor << true << QStringList{"gonderi", "takvim", "hesaplar", "duzenle"};
        QTest::newRow("owner") << kSahip << true
                               << QStringList{"gonderi", "takvim", "hesaplar", "duzenle", "sil"};
    }
    void listeHaklari() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, yeni);
        QFETCH(QStringList, menu);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        DijitalMusterilerEkrani ekran(*o.oturum, QString());
        ekran.resize(1400, 860);
        ekran.show();
        QTRY_COMPARE(ekran.kart()->hal(), DpxListeKarti::Hal::liste);
        QTRY_COMPARE(ekran.menuAnahtarlari(), menu);
        QCOMPARE(ekran.findChild<QWidget *>(QStringLiteral("yeniMusteri"))->isVisibleTo(&ekran), yeni);
    }

    // The client form over the stand-in dropping the save's answer: the profile was stored, the
    // form stays open; closed and opened again it comes back open with what it sent, and "Tekrar
    // dene" goes under the first id, so one profile is made. A third form starts empty.
    void formKayipYanitTekProfil() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        DijitalIstemci &c = o.istemci();
        const DjCari cari = bekle(c.cariOlustur(QStringLiteral("Defne Fırın Deneme")));
        QWidget pencere;
        pencere.resize(1400, 860);
        pencere.show();
        DijitalMusteriFormu *form = nullptr;
        std::optional<QCoro::Task<bool>> gorev;
        const auto ac = [&] {
            form = nullptr;
            DjMusteriFormuAyari a;
            a.acildi = [&form](DijitalMusteriFormu *f) {
                form = f;
            };
            gorev.emplace(dijitalMusteriFormu(&pencere, *o.oturum, std::nullopt, std::move(a)));
            return form != nullptr;
        };
        QVERIFY(ac());
        form->durum().cari = cari;
        form->findChild<QPlainTextEdit *>(QStringLiteral("notlar"))->setPlainText(QStringLiteral("bekleyen"));
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/musteri/kaydet"}, {"kalan", 1}});
        form->kaydet();
        QTRY_VERIFY(form->belirsiz());
        pencere.findChild<DpxFormPenceresi *>()->bitir(false);
        QTRY_VERIFY(gorev->isReady());

        QVERIFY(ac());
        QVERIFY(form->belirsiz());
        QCOMPARE(form->durum().cari->id, cari.id);
        QCOMPARE(form->findChild<QPlainTextEdit *>(QStringLiteral("notlar"))->toPlainText(),
                 QStringLiteral("bekleyen"));
        form->tekrarDene();
        QTRY_VERIFY(gorev->isReady());
        QCOMPARE(bekle(c.musteriler(cari.ad, 1, QString())).toplam, 1);

        QVERIFY(ac());
        QVERIFY(!form->belirsiz());
        QVERIFY(!form->durum().cari);
        pencere.findChild<DpxFormPenceresi *>()->bitir(false);
        QTRY_VERIFY(gorev->isReady());
    }

    // Writes without their right are refused naming it, and join the session's refused set.
    void yetkiler_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("yetki"); // empty: allowed
        QTest::newRow("viewer creates") << kIzleyici << "odemeKaydet"
                                        << "dijital.create";
        QTest::newRow("viewer deletes") << kIzleyici << "odemeSil"
                                        << "dijital.delete";
        QTest::newRow("editor deletes") << kEditor << "odemeSil"
                                        << "dijital.delete";
        QTest::newRow("editor renews an account") << kEditor << "hesapYenile"
                                                  << "dijital.manage";
        QTest::newRow("editor creates") << kEditor << "odemeKaydet"
                                        << "";
        QTest::newRow("owner deletes") << kSahip << "odemeSil"
                                       << "";
    }
    void yetkiler() {
        QFETCH(qint64, kullanici);
        QFETCH(QString, islem);
        QFETCH(QString, yetki);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        DijitalIstemci &c = o.istemci();
        const DjYetki y = bekle(c.yetkiler());
        QVERIFY(y.view);
        QCOMPARE(y.delete_, kullanici == kSahip);
        QCOMPARE(y.create, kullanici != kIzleyici);
        const qint64 cari = bekle(c.musteriler(QString(), 1, QString())).satirlar[0].cariId;
        YakalananHata h;
        if (islem == u"odemeKaydet")
            h = bekle(hatasi(c.odemeKaydet(odeme(cari, 500))));
        else if (islem == u"hesapYenile")
            h = bekle(hatasi(c.hesapYenile(bekle(c.hesaplar(0, QStringLiteral("marka"))).hesaplar[0].id)));
        else
            h = bekle(hatasi(c.odemeSil(o.ilkOdeme(cari))));
        QCOMPARE(bool(h), !yetki.isEmpty());
        if (yetki.isEmpty())
            return;
        const auto d = istisna<DjHata>(h);
        QCOMPARE(d->kod(), std::optional<int>(403));
        QCOMPARE(d->message(), ModulHatasi::kYetkiYok);
        QCOMPARE(QString::fromStdString(d->veri().value("yetki", std::string())), yetki);
        QVERIFY(yetkiReddiProvider(*o.oturum).reddedildi(yetki));
    }

    // The connect link is a web-panel path on the stand-in's host; opening it connects the
    // account. The switch makes it an https address of another host.
    void baglanti() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        DijitalIstemci &c = o.istemci();
        const QString url = bekle(c.baglanUrl(QStringLiteral("linkedin"), 0));
        QVERIFY(url.startsWith(QStringLiteral("/_demo/dijital/baglan?")));
        QNetworkAccessManager ag;
        std::unique_ptr<QNetworkReply> y(ag.get(QNetworkRequest(o.sunucu.adres().resolved(QUrl(url)))));
        QVERIFY(QTest::qWaitFor([&] { return y->isFinished(); }, 5000));
        QCOMPARE(y->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        const DjHesapListesi h = bekle(c.hesaplar(0, QStringLiteral("marka")));
        const auto li = std::find_if(h.hesaplar.begin(), h.hesaplar.end(),
                                     [](const DjHesap &x) { return x.platform == u"linkedin"; });
        QVERIFY(li != h.hesaplar.end() && li->bagli());
        std::unique_ptr<QNetworkReply> s(
            ag.post(QNetworkRequest(o.sunucu.adres().resolved(QUrl(QStringLiteral("/_demo/dijital")))),
                    QByteArray(R"({"dis_baglanti":true})")));
        QVERIFY(QTest::qWaitFor([&] { return s->isFinished(); }, 5000));
        QVERIFY(bekle(c.baglanUrl(QStringLiteral("instagram"), 0)).startsWith(QStringLiteral("https:")));
    }

    // The accounts screen over the stand-in: a client's new LinkedIn account connected through the
    // stand-in's page (the browser is the test) is named on return; renewing, switching
    // auto-renewal and removing an account with waiting posts work, the removal cancelling them
    // once, also when its reply was lost and it went again under its id.
    void sosyalHesaplar() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        DijitalIstemci &c = o.istemci();
        // A client with an Instagram account that has waiting posts and no LinkedIn account.
        qint64 cari = 0;
        DjHesap instagram;
        qint64 bekleyen = 0;
        for (const DjHesap &h : bekle(c.hesaplar(0)).hesaplar) {
            if (h.cariId <= 0 || h.platform != u"instagram" || !h.bagli())
                continue;
            const DjHesapListesi l = bekle(c.hesaplar(h.cariId));
            if (std::any_of(l.hesaplar.begin(), l.hesaplar.end(),
                            [](const DjHesap &x) { return x.platform == u"linkedin"; }))
                continue;
            const std::optional<qint64> n = bekle(c.hesapBekleyen(h.id));
            if (n && *n > 0) {
                cari = h.cariId;
                instagram = h;
                bekleyen = *n;
                break;
            }
        }
        QVERIFY(cari > 0);
        QNetworkAccessManager ag;
        DemoTarayici tarayici;
        tarayici.ag = &ag;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &tarayici, "ac");
        const auto kaldir = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); });
        QStringList sorular;
        auto *e = new DijitalSosyalHesaplarEkrani(*o.oturum, cari);
        e->soruAyarla([&sorular](QString b, QString m) {
            sorular << b + QStringLiteral(" | ") + m;
            return []() -> QCoro::Task<bool> {
                co_return true;
            }();
        });
        QStringList hatalar;
        e->hataAyarla([&hatalar](QString b, QString m) { hatalar << b + QStringLiteral(" | ") + m; });
        e->resize(1400, 860);
        e->show();
        QTRY_VERIFY(e->tablo());
        const qsizetype once = e->gorunenHesaplar().size();
        bekle(e->bagla(QStringLiteral("linkedin")));
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(u'\n')));
        QTRY_VERIFY(!tarayici.yanitlar.empty() && tarayici.yanitlar.back()->isFinished());
        e->uygulamaDurumu(Qt::ApplicationActive);
        QTRY_COMPARE(e->gorunenHesaplar().size(), once + 1);
        QTRY_COMPARE(e->bilinenHesaplar()->size(), once + 1);

        bekle(e->simdiYenile(instagram));
        QVERIFY(hatalar.isEmpty());
        for (const DjHesap &h : e->gorunenHesaplar())
            if (h.id == instagram.id)
                QCOMPARE(h.kalanGun, std::optional<qint64>(60));
        bekle(e->otoDegistir(instagram, !instagram.otoYenileme));
        QCOMPARE(e->otoDegerleri().value(instagram.id), !instagram.otoYenileme);

        // The removal's reply is lost once: the list is read again, the row stays, and the second
        // try under the same id cancels the waiting posts once.
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/hesaplar/sil"}, {"kalan", 1}});
        bekle(e->kaldir(instagram));
        QVERIFY2(sorular.size() >= 3 && sorular[sorular.size() - 2].contains(
                                            QStringLiteral("bekleyen %1 gönderi").arg(bekleyen)),
                 qPrintable(sorular.join(u'\n')));
        QCOMPARE(hatalar.size(), 1);
        const QString kimlik = e->silmeKimligi(instagram.id);
        QVERIFY(!kimlik.isEmpty());
        const auto hesapVar = [e, &instagram] {
            const QList<DjHesap> l = e->gorunenHesaplar();
            return std::any_of(l.begin(), l.end(), [&](const DjHesap &h) { return h.id == instagram.id; });
        };
        QVERIFY(!hesapVar()); // the stand-in did remove it before the reply was lost
        const DjKayit tekrar = bekle(c.hesapSil(instagram.id, kimlik));
        QVERIFY(tekrar.veri.value("tekrar", false));
        QCOMPARE(tekrar.iptalEdilenGonderi(), bekleyen);
        delete e;
    }

    // The big run: 200 clients and 5,000 payments, paged from the index.
    void buyuk() {
        demo::DemoSunucuAyarlari a = DemoOturumu::sessizAyarlar();
        a.dijitalBuyuk = true;
        Ortam o(a);
        QVERIFY(o.kur(kSahip));
        QCOMPARE(bekle(o.istemci().musteriler(QString(), 7, QString())).toplam, 200);
        const Json zarf = bekle(o.istemci().getir(QStringLiteral("/dijital/odemeler")));
        QCOMPARE(zarf["data"].value("kayit_sayisi", 0), 5000);
        QCOMPARE(zarf["data"].value("toplam_sayfa", 0), 200);
        // A month of the 20,000 posts comes from their index, in time order, and a post deleted
        // leaves it at the next read.
        const QString ay = demo::demoBugun().toString(QStringLiteral("yyyy-MM"));
        const auto gonderiler = [&](const QString &durum, const QString &hangiAy) {
            QList<DjTakvimOgesi> l;
            for (const DjTakvimOgesi &g : bekle(o.istemci().takvim(hangiAy, 0, durum)).tumOgeler())
                if (g.isGonderi())
                    l << g;
            return l;
        };
        const QList<DjTakvimOgesi> ilk = gonderiler(QString(), ay);
        QVERIFY(ilk.size() > 1000);
        for (const DjTakvimOgesi &g : ilk)
            QVERIFY(g.planlananZaman.startsWith(ay));
        QVERIFY(std::is_sorted(ilk.begin(), ilk.end(), [](const DjTakvimOgesi &a, const DjTakvimOgesi &b) {
            return a.planlananZaman < b.planlananZaman;
        }));
        // Posts still waiting are planned ahead, so they are looked for in next month: on a
        // month's last evening this one may hold none.
        const QString sonraki = demo::demoBugun().addMonths(1).toString(QStringLiteral("yyyy-MM"));
        const QList<DjTakvimOgesi> sonrakiAy = gonderiler(QString(), sonraki);
        const QList<DjTakvimOgesi> bekleyenler = gonderiler(QStringLiteral("beklemede"), sonraki);
        QVERIFY(!bekleyenler.isEmpty() && bekleyenler.size() < sonrakiAy.size());
        bekle(o.istemci().sil(bekleyenler.first().id, modulIslemIdUret()));
        QCOMPARE(gonderiler(QString(), sonraki).size(), sonrakiAy.size() - 1);
    }

    // The AI writes a Turkish draft, makes a post waiting for its approval, and the approval
    // skips a post that waits for none.
    void ai() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        DijitalIstemci &c = o.istemci();
        const DjAiTaslak t = bekle(c.taslak(Json{{"konu", "yaz indirimi"}}));
        QVERIFY(t.caption.contains(QStringLiteral("yaz indirimi")));
        QVERIFY(!t.hashtags.isEmpty());
        const qint64 hesap = bekle(c.hesaplar(0)).bagliHesaplar().value(3).id;
        const DjTopluUretim u = bekle(c.topluUret(Json{{"hesap_id", hesap}, {"urun_ad", "Seramik Kupa"}}));
        QVERIFY(u.gonderiId > 0);
        QVERIFY(!u.kapak().isEmpty());
        QCOMPARE(bekle(c.detay(u.gonderiId)).durum, QStringLiteral("ai_onay_bekliyor"));
        const DjAiOnaySonucu r =
            bekle(c.aiOnay({u.gonderiId, 999999999}, QStringLiteral("onayla"), QString()));
        QCOMPARE(r.etkilenen, 1);
        QCOMPARE(r.atlanan.size(), 1);
        QCOMPARE(r.atlanan[0].id, 999999999);
        QCOMPARE(bekle(c.detay(u.gonderiId)).durum, QStringLiteral("beklemede"));
    }

    // A server without the agency answers an HTML 404 on every agency path.
    void eskiSunucu() {
        demo::DemoSunucuAyarlari a = DemoOturumu::sessizAyarlar();
        a.dijitalEskiSunucu = true;
        Ortam o(a);
        QVERIFY(o.kur(kSahip));
        const auto h = istisna<DjHata>(bekle(hatasi(o.istemci().dashboard())));
        QVERIFY(h);
        QCOMPARE(h->message(), ModulHataKurallari::kOzellikYok);
        QCOMPARE(h->kind(), ApiErrorKind::notFound);
    }
};

} // namespace tst_dijital_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dijital_demo::TstDijitalDemo)
#include "tst_dijital_demo.moc"
