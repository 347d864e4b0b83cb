// The declaration screen offscreen against the stand-in: its route readings, the tiles that set
// the filter, each row busy on its own while its document downloads (the first answered last),
// the documents written into the private folder and handed to the opener, the rights of the
// accountant, and an upload and a booked payment whose answers were lost, saved again: one
// declaration, one outflow.
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/muhasebe/beyanname/beyannameler_ekrani.h"
#include "app/ekranlar/muhasebe/beyanname/bm_odeme_yazma.h"
#include "app/ekranlar/muhasebe/beyanname/bm_pencereler.h"
#include "app/ekranlar/muhasebe/muhasebe_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QCalendarWidget>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tarvix {
ModulKaydi muhasebeKaydi();
}

namespace tst_beyannameler_ekrani {

namespace {

// 110 holds every accounting right and books to accounts; 70 (the accountant) edits only.
constexpr qint64 kMali = 110, kMuhasebeci = 70, kRaporOkuyucu = 71;

// The payment window over baglam; kapandi once the screen has its answer.
QCoro::Task<> odendiAc(QWidget *baglam, Kapsayici &oturum, MhBeyanname b, QList<MhHesap> hesaplar,
                       bool *kapandi) {
    QCoro::Task<bool> t = mhOdendiPenceresi(baglam, oturum, std::move(b), true, std::move(hesaplar));
    co_await std::move(t);
    *kapandi = true;
}

struct DemoSaati {
    DemoSaati() {
        rpSaatAyarla([] { return demo::demoSimdi(); });
    }
    ~DemoSaati() { rpSaatAyarla({}); }
};

void anahtar(DemoOturumu &d, const Json &ayar) {
    QString hata;
    QVERIFY2(d.sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
}

std::unique_ptr<QWidget> ekran(DemoOturumu &d, const QString &rota) {
    EkranTablosu t;
    muhasebeKaydi().rotalar(t);
    const EkranKurucu kurucu = t.coz(RotaParcalari::ayristir(rota));
    return std::unique_ptr<QWidget>(kurucu ? kurucu.kur(*d.oturum, nullptr) : nullptr);
}

bool yuklendi(BeyannamelerEkrani *e) {
    return QTest::qWaitFor([e] { return e->yanit() && e->cerceve()->hal() == RpVeriHali::deger; }, 10000);
}

qint64 vergiCikislari(DemoOturumu &d, qint64 hesap) {
    const Json sorgu{{"hesap_id", hesap}, {"tur", "vergi"}, {"limit", 5}};
    const Json veri = bekle(rpTasiyiciProvider(*d.oturum).getir(QStringLiteral("/finans/hareketler"), sorgu));
    return veri.value("toplam", qint64(-1));
}

// Picks a day as a user does: a click on the box, the day in the calendar, "Seç".
bool tarihSec(QWidget *pencere, const QString &kutuAdi, const QDate &gun) {
    auto *kutu = pencere->findChild<FinTarihKutusu *>(kutuAdi);
    if (!kutu)
        return false;
    QTest::mouseClick(kutu, Qt::LeftButton);
    QPointer<QCalendarWidget> takvim;
    if (!QTest::qWaitFor(
            [&] {
                return bool(takvim =
                                kutu->window()->findChild<QCalendarWidget *>(QStringLiteral("fin-takvim")));
            },
            3000))
        return false;
    takvim->setSelectedDate(gun);
    QWidget *sec = takvim->window()->findChild<QWidget *>(QStringLiteral("fin-tarih-penceresi"));
    QWidget *dugme = sec ? sec->findChild<QWidget *>(QStringLiteral("birincil")) : nullptr;
    if (!dugme)
        return false;
    QTest::mouseClick(dugme, Qt::LeftButton);
    return QTest::qWaitFor([&] { return takvim.isNull(); }, 3000);
}

} // namespace

// Records what the program asks the desktop to open.
class Acici : public QObject {
    Q_OBJECT
public:
    QList<QUrl> acilanlar;
public Q_SLOTS:
    void ac(const QUrl &url) { acilanlar << url; }
};

class TstBeyannamelerEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rota_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<bool>("cop");
        QTest::addColumn<QString>("durum");
        QTest::newRow("çöp, bilinmeyen durum")
            << "/muhasebe/beyannameler?cop=1&durum=taslak" << true << "tumu";
        QTest::newRow("cop=true çöp değil") << "/muhasebe/beyannameler?cop=true" << false << "tumu";
        QTest::newRow("gecikti") << "/muhasebe/beyannameler?durum=gecikti" << false << "gecikti";
    }
    void rota() {
        QFETCH(QString, rota);
        QFETCH(bool, cop);
        QFETCH(QString, durum);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const std::unique_ptr<QWidget> w = ekran(d, rota);
        auto *e = qobject_cast<BeyannamelerEkrani *>(w.get());
        QVERIFY(e);
        QCOMPARE(e->cop(), cop);
        QCOMPARE(e->suzgec().durum, durum);
    }

    // The overdue tile sets the filter; the trash shows only restores; the accountant may not
    // book without the finance right in the user's rights.
    void kutularVeCop() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const DemoSaati saat;
        const std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/muhasebe/beyannameler"));
        auto *e = qobject_cast<BeyannamelerEkrani *>(w.get());
        w->resize(1400, 860);
        w->show();
        QVERIFY(yuklendi(e));
        QVERIFY(e->tablo());
        const qsizetype hepsi = e->gosterilenler().size();
        auto *geciken = e->findChild<DpxKpi *>(QStringLiteral("mhKutuGeciken"));
        QVERIFY(geciken && geciken->ayar().dokun);
        geciken->ayar().dokun();
        QCOMPARE(e->suzgec().durum, QStringLiteral("gecikti"));
        QVERIFY(!e->gosterilenler().isEmpty() && e->gosterilenler().size() < hepsi);
        for (const MhBeyanname &b : e->gosterilenler()) {
            QCOMPARE(b.suzgecDurumu(), QStringLiteral("gecikti"));
            QVERIFY(e->eylemler(b).contains(MhSatirEylemi::odendi));
        }
        // The filter stays when the trash is shown; its rows offer restoring only.
        e->copAyarla(true);
        QVERIFY(yuklendi(e));
        QCOMPARE(e->suzgec().durum, QStringLiteral("gecikti"));
        e->suzgecAyarla(MhSuzgec{});
        QVERIFY(!e->gosterilenler().isEmpty());
        for (const MhBeyanname &b : e->gosterilenler())
            QCOMPARE(e->eylemler(b), QList<MhSatirEylemi>{MhSatirEylemi::geriYukle});
    }

    // In the room the shell leaves a 1100×700 window (and a 1400×860 one) the table fits the
    // width: the row buttons stand in view instead of past a sideways scroll.
    void tabloSigar_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("1100×700") << QSize(884, 596);
        QTest::newRow("1400×860") << QSize(1184, 756);
    }
    void tabloSigar() {
        QFETCH(QSize, boyut);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const DemoSaati saat;
        const std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/muhasebe/beyannameler"));
        auto *e = qobject_cast<BeyannamelerEkrani *>(w.get());
        w->resize(boyut);
        w->show();
        QVERIFY(yuklendi(e));
        QVERIFY(e->tablo());
        QTest::qWait(50);
        QVERIFY(!e->tablo()->yanaKayar());
        QVERIFY(e->tablo()->mapTo(w.get(), QPoint(e->tablo()->width(), 0)).x() <= boyut.width());
    }

    // Two downloads on different rows, the first answered last: each row stays busy until its
    // own answer; the documents lie in the private folder and go to the opener; one of a type
    // that is not opened is only offered to save.
    void satirBazindaMesgulVeBelgeler() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const DemoSaati saat;
        Acici acici;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &acici, "ac");
        const auto geriAl = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        const std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/muhasebe/beyannameler"));
        auto *e = qobject_cast<BeyannamelerEkrani *>(w.get());
        QVERIFY(yuklendi(e));
        MhBeyanname yavas, hizli;
        yavas.id = 4;
        hizli.id = 7;
        anahtar(d, Json{{"gecikme_ms", {{"deger", 900}, {"yol_oneki", "/muhasebe/beyannameler/4/dosya"}}}});
        e->dosyaAc(yavas);
        e->dosyaAc(hizli);
        QVERIFY(e->mesgulMu(4) && e->mesgulMu(7));
        QVERIFY(QTest::qWaitFor([&] { return !e->mesgulMu(7); }, 5000));
        QVERIFY(e->mesgulMu(4));
        QVERIFY(QTest::qWaitFor([&] { return !e->mesgulMu(4); }, 5000));
        QCOMPARE(acici.acilanlar.size(), 2);
        // The ".sh" the server named stays a part of the name; the type gives the extension.
        QCOMPARE(QFileInfo(acici.acilanlar[0].toLocalFile()).fileName(),
                 QStringLiteral("tahakkuk_fisi.sh.pdf"));
        QCOMPARE(QFileInfo(acici.acilanlar[1].toLocalFile()).fileName(),
                 QStringLiteral("Geçici Vergi Şubat ödemesi.pdf"));
        for (const QUrl &u : acici.acilanlar) {
            const QFileInfo f(u.toLocalFile());
            QVERIFY(!f.absolutePath().startsWith(QStringLiteral("/tmp/zelpa")));
            QVERIFY(!(f.permissions() & (QFile::ReadOther | QFile::ReadGroup)));
        }
    }

    // The report reader is refused both accounting lists with the refusal card; nothing is asked.
    void raporOkuyucuReddedilir_data() {
        QTest::addColumn<QString>("rota");
        QTest::newRow("beyannameler") << "/muhasebe/beyannameler";
        QTest::newRow("devirler") << "/muhasebe/vergiler/acilis-devir";
    }
    void raporOkuyucuReddedilir() {
        QFETCH(QString, rota);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporOkuyucu));
        const std::unique_ptr<QWidget> w = ekran(d, rota);
        w->resize(1100, 700);
        w->show();
        QTest::qWait(50);
        auto *kart = w->findChild<QWidget *>(QStringLiteral("mhYetkisiz"));
        QVERIFY(kart && kart->isVisible());
        QCOMPARE(mhBeyannameProvider(*d.oturum).yuklemeSayisi(false), 0);
        QCOMPARE(mhVergiDevirProvider(*d.oturum).yuklemeSayisi(0), 0);
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("mhYukle")));
    }

    // The accountant edits declarations but the user rights alone decide booking to an account.
    void muhasebeciHaklari() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMuhasebeci));
        const std::unique_ptr<QWidget> w = ekran(d, QStringLiteral("/muhasebe/beyannameler"));
        auto *e = qobject_cast<BeyannamelerEkrani *>(w.get());
        QVERIFY(yuklendi(e));
        const MhBeyannameHaklari h = e->haklar();
        QVERIFY(h.gor && h.duzenle);
        QVERIFY(!h.hesabaIsle);
    }

    // Written, then the answer lost (nothing resent by itself): a changed payment first reads the
    // open one back, which shows the declaration paid, so that one is settled as stored and the
    // changed one is not sent; the account has one outflow.
    void dusenOdemeTekCikis() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const DemoSaati saat;
        const MhBeyannameListesi l = bekle(muhasebeIstemciProvider(*d.oturum).beyannameler(false));
        const auto acik = std::find_if(l.beyannameler.begin(), l.beyannameler.end(),
                                       [](const MhBeyanname &b) { return b.acik() && b.tutar; });
        QVERIFY(acik != l.beyannameler.end());
        QVERIFY(l.hesaplar && !l.hesaplar->isEmpty());
        auto *p = new MhOdendiPenceresi(*d.oturum, *acik, true, l.hesaplar, demo::demoBugun());
        const std::unique_ptr<QWidget> sahip(p);
        QVERIFY(p->hesapBolumu());
        QVERIFY(p->seciliHesap());
        const qint64 hesap = *p->seciliHesap();
        const qint64 once = vergiCikislari(d, hesap);
        p->hesabaIsleAyarla(true);
        anahtar(d, Json{{"yaz_ve_dusur", true},
                        {"yol_oneki",
                         QStringLiteral("/muhasebe/beyannameler/%1/odendi").arg(acik->id).toStdString()},
                        {"kalan", 1}});
        QVERIFY(!bekle(p->kaydet()));
        QVERIFY(p->yazici().belirsiz());
        QCOMPARE(
            p->hata(),
            QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin."));
        const int postlar = int(d.istekler.count(
            QStringLiteral("POST /api/mobile/muhasebe/beyannameler/%1/odendi").arg(acik->id)));
        QCOMPARE(postlar, 1);
        p->tutarYaz(QStringLiteral("1"));
        QVERIFY(!bekle(p->kaydet()));
        QVERIFY(!p->yazici().belirsiz());
        QCOMPARE(int(d.istekler.count(
                     QStringLiteral("POST /api/mobile/muhasebe/beyannameler/%1/odendi").arg(acik->id))),
                 postlar);
        QCOMPARE(vergiCikislari(d, hesap), once + 1);
    }

    // The payment window in the editor frame: an amount typed over the declaration's is asked
    // about before Esc or × drops it; untouched it goes at once.
    void odendiKapanisi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("yol");
        for (const char *yol : {"esc", "kapat"}) {
            QTest::addRow("yazılı, %s", yol) << QStringLiteral("150") << QString::fromLatin1(yol);
            QTest::addRow("boş, %s", yol) << QString() << QString::fromLatin1(yol);
        }
    }
    void odendiKapanisi() {
        QFETCH(QString, metin);
        QFETCH(QString, yol);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const DemoSaati saat;
        const MhBeyannameListesi l = bekle(muhasebeIstemciProvider(*d.oturum).beyannameler(false));
        const auto acik = std::find_if(l.beyannameler.begin(), l.beyannameler.end(),
                                       [](const MhBeyanname &b) { return b.acik() && b.tutar; });
        QVERIFY(acik != l.beyannameler.end());
        QWidget ekran;
        ekran.resize(1100, 700);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        bool kapandi = false;
        QCoro::Task<> gorev =
            odendiAc(&ekran, *d.oturum, *acik, l.hesaplar.value_or(QList<MhHesap>{}), &kapandi);
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = ekran.findChild<DpxFormPenceresi *>()) && p->isVisible());
        auto *tutar = p->findChild<DpxGirdi *>(QStringLiteral("mhOdemeTutari"));
        QVERIFY(tutar && !tutar->metin().isEmpty());
        if (!metin.isEmpty())
            tutar->alan()->clear();
        const QString hata =
            pencereKapanisiniDene(&ekran, p, tutar->alan(), metin, yol, [&] { return kapandi; });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
    }

    // A day picked in the calendar stands in the box, not "Tarih seçin", and is the day sent:
    // the declaration's due date and the payment's date.
    void secilenTarihGorunur() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const DemoSaati saat;
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("kasim.pdf"));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 deneme");
        f.close();
        const QDate sonOdeme = demo::demoBugun().addDays(12);
        auto *form = new MhBeyannameFormu(*d.oturum, std::nullopt, {}, demo::demoBugun());
        const std::unique_ptr<QWidget> sahip(form);
        form->resize(640, 600);
        form->show();
        QVERIFY(tarihSec(form, QStringLiteral("mhSonOdeme"), sonOdeme));
        QCOMPARE(form->findChild<FinTarihKutusu *>(QStringLiteral("mhSonOdeme"))->gorunenMetin(),
                 sonOdeme.toString(QStringLiteral("dd.MM.yyyy")));
        form->dosyaAyarla(yol, QStringLiteral("kasim.pdf"));
        form->turSec(QStringLiteral("kdv"));
        form->baslikYaz(QStringLiteral("Takvimden seçilen KDV"));
        form->tutarYaz(QStringLiteral("2.400,00"));
        QVERIFY(bekle(form->kaydet()));
        MhBeyannameListesi l = bekle(muhasebeIstemciProvider(*d.oturum).beyannameler(false));
        auto yeni = std::find_if(l.beyannameler.begin(), l.beyannameler.end(),
                                 [](const MhBeyanname &b) { return b.baslik == u"Takvimden seçilen KDV"; });
        QVERIFY(yeni != l.beyannameler.end());
        QCOMPARE(yeni->sonOdemeTarihi.left(10), sonOdeme.toString(Qt::ISODate));

        const QDate odeme = demo::demoBugun().addDays(-3);
        auto *p = new MhOdendiPenceresi(*d.oturum, *yeni, false, std::nullopt, demo::demoBugun());
        const std::unique_ptr<QWidget> pSahip(p);
        p->resize(520, 400);
        p->show();
        QVERIFY(tarihSec(p, QStringLiteral("mhOdemeTarihi"), odeme));
        QCOMPARE(p->findChild<FinTarihKutusu *>(QStringLiteral("mhOdemeTarihi"))->gorunenMetin(),
                 odeme.toString(QStringLiteral("dd.MM.yyyy")));
        QVERIFY(bekle(p->kaydet()));
        l = bekle(muhasebeIstemciProvider(*d.oturum).beyannameler(false));
        yeni = std::find_if(l.beyannameler.begin(), l.beyannameler.end(),
                            [](const MhBeyanname &b) { return b.baslik == u"Takvimden seçilen KDV"; });
        QVERIFY(yeni != l.beyannameler.end());
        QCOMPARE(yeni->odemeTarihi.left(10), odeme.toString(Qt::ISODate));
    }

    // An upload whose answer was lost: "Yükle" again sends the same id; one declaration.
    void dusenYuklemeTekKayit() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        const DemoSaati saat;
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("ekim.pdf"));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 deneme");
        f.close();
        auto *form = new MhBeyannameFormu(*d.oturum, std::nullopt, {}, demo::demoBugun());
        const std::unique_ptr<QWidget> sahip(form);
        // Nothing chosen: every message at once.
        QVERIFY(!bekle(form->kaydet()));
        QCOMPARE(form->alanHatasi(QStringLiteral("dosya")), QStringLiteral("Beyanname dosyasını seçin."));
        QCOMPARE(form->alanHatasi(QStringLiteral("tur")), QStringLiteral("Beyanname türünü seçin."));
        QCOMPARE(form->alanHatasi(QStringLiteral("son_odeme_tarihi")),
                 QStringLiteral("Son ödeme tarihini seçin."));
        form->dosyaAyarla(yol, QStringLiteral("ekim.pdf"));
        form->turSec(QStringLiteral("muhtasar"));
        QVERIFY(form->baslik().endsWith(QStringLiteral("Muhtasar Beyannamesi")));
        form->baslikYaz(QStringLiteral("Düşen yanıtlı muhtasar"));
        form->sonOdemeAyarla(demo::demoBugun().addDays(10));
        form->tutarYaz(QStringLiteral("1.250,50"));
        anahtar(d, Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/muhasebe/beyannameler"}, {"kalan", 1}});
        QVERIFY(!bekle(form->kaydet()));
        QCOMPARE(
            form->genelHata(),
            QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin."));
        QVERIFY(bekle(form->kaydet()));
        const MhBeyannameListesi l = bekle(muhasebeIstemciProvider(*d.oturum).beyannameler(false));
        const auto sayi =
            std::count_if(l.beyannameler.begin(), l.beyannameler.end(),
                          [](const MhBeyanname &b) { return b.baslik == u"Düşen yanıtlı muhtasar"; });
        QCOMPARE(sayi, 1);
    }

    // A file that grew past the limit after it was chosen is not sent.
    void buyuyenDosyaGonderilmez() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kMali));
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("a.pdf"));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
        f.close();
        auto *form = new MhBeyannameFormu(*d.oturum, std::nullopt, {}, demo::demoBugun());
        const std::unique_ptr<QWidget> sahip(form);
        form->dosyaAyarla(yol, QStringLiteral("a.pdf"));
        form->turSec(QStringLiteral("kdv"));
        form->sonOdemeAyarla(demo::demoBugun());
        QVERIFY(f.open(QIODevice::Append));
        f.write(QByteArray(kMhDosyaSiniri, 'a'));
        f.close();
        QVERIFY(!bekle(form->kaydet()));
        QCOMPARE(form->alanHatasi(QStringLiteral("dosya")), QStringLiteral("Dosya 10 MB sınırını aşıyor."));
    }
};

} // namespace tst_beyannameler_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_beyannameler_ekrani::TstBeyannamelerEkrani)
#include "tst_beyannameler_ekrani.moc"
