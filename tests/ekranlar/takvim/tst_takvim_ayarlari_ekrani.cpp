// The calendar settings page against the stand-in: a change marks its tab, the question lists
// each change, the save sends them and the page is clean again; leaving with changes asks once
// for a burst of moves; a user without the settings right gets a read-only page.

#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/bildirim/pazaryeri/py_tercih_notifier.h"
#include "app/bildirim/pazaryeri/siparis_bildirim_servisi.h"
#include "app/ekranlar/takvim/ayarlar/bildirim_sesi_bolumu.h"
#include "app/ekranlar/takvim/ayarlar/pazaryeri_bildirim_bolumu.h"
#include "app/kit/dpx_anahtar.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_denetleyici.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayarlari_ekrani.h"
#include "app/ekranlar/takvim/ayarlar/takvim_renk_secici.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_paleti.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_bicim.h"
#include "app/bildirim/bildirim_merkezi.h"
#include "app/kit/toast_yuvasi.h"
#include "tests/bildirim/bildirim_test_ortami.h"
#include "tests/destek/sessiz_bildirim_merkezi.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_alt_cubugu.h"
#include "app/kit/dpx_form_cercevesi.h"
#include "app/kit/kutu_dugmesi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_takvim_ayarlari_ekrani {

namespace {

QStringList yazilar(QWidget *w) {
    QStringList s;
    for (QLabel *l : w->findChildren<QLabel *>())
        s << l->text();
    return s;
}

KutuDugmesi *onayDugmesi(QWidget *ust, const QString &etiket) {
    for (KutuDugmesi *d : ust->findChildren<KutuDugmesi *>())
        if (d->etiket() == etiket && d->isVisible())
            return d;
    return nullptr;
}

std::optional<QString> rozet(DpxFormCercevesi *c, const QString &anahtar) {
    for (const DpxSekme &s : c->sekmeler())
        if (s.anahtar == anahtar)
            return s.rozet;
    return std::nullopt;
}

void toastlariKaldir() {
    const QList<ToastYuvasi::Toast> l = ToastYuvasi::ornek().liste();
    for (const ToastYuvasi::Toast &t : l)
        ToastYuvasi::ornek().kaldir(t.anahtar);
}

QStringList toastlar() {
    QStringList l;
    for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
        l << (t.hata ? QStringLiteral("!") : QString()) + t.mesaj;
    return l;
}

// The ticked swatches' tooltips.
QStringList isaretliler(TkRenkSecici *s) {
    QStringList l;
    for (TkRenkYuvarlagi *y : s->yuvarlaklar())
        if (y->isChecked())
            l << y->toolTip();
    return l;
}

} // namespace

class TstTakvimAyarlariEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void degistirSorKaydet() {
        DemoOturumu o;
        QVERIFY(o.kur());
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.cerceve());
        QVERIFY(!e.cerceve()->saltOkunur());
        e.denetleyici().degistir(QStringLiteral("business_hours_start"), Json("08:30"));
        auto *renk = e.findChild<QLineEdit *>(QStringLiteral("color_task"));
        QVERIFY(renk);
        QCOMPARE(renk->text(), QStringLiteral("#F39C12"));
        renk->setText(QStringLiteral("#abc"));
        Q_EMIT renk->textEdited(renk->text());
        QVERIFY(e.cerceve()->kirli());
        QCOMPARE(rozet(e.cerceve(), QStringLiteral("calisma")),
                 std::optional<QString>(QStringLiteral("Değişti")));
        QCOMPARE(rozet(e.cerceve(), QStringLiteral("renk")),
                 std::optional<QString>(QStringLiteral("Değişti")));
        QCOMPARE(rozet(e.cerceve(), QStringLiteral("gorunum")), std::nullopt);
        Q_EMIT e.cerceve()->kaydetIstendi();
        QTRY_VERIFY(onayDugmesi(&e, QStringLiteral("Kaydet")));
        const QStringList soru = yazilar(DpxDiyalogKatmani::enUstteki(&e)->kutu());
        QVERIFY2(soru.join(u'|').contains(QStringLiteral("Çalışma başlangıcı: 09:00 → 08:30")),
                 qPrintable(soru.join(u'|')));
        QVERIFY(soru.join(u'|').contains(QStringLiteral("Görevler rengi: #F39C12 → #AABBCC")));
        onayDugmesi(&e, QStringLiteral("Kaydet"))->click();
        QTRY_VERIFY(!e.cerceve()->kirli());
        const Json s = bekle(takvimIstemciProvider(*o.oturum).ayarlar()).formDegerleri();
        QCOMPARE(s["business_hours_start"], Json("08:30"));
        QCOMPARE(s["color_task"], Json("#aabbcc"));
        QCOMPARE(renk->text(), QStringLiteral("#AABBCC"));
    }

    // One question for a burst of moves; "stay" keeps the page and its values, agreeing goes on.
    void ayrilirkenSorar() {
        DemoOturumu o;
        QVERIFY(o.kur());
        SeciliRota &rota = o.oturum->al<SeciliRota>();
        rota.git(QStringLiteral("/takvim/ayarlar"));
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1400, 860);
        e.show();
        QTRY_VERIFY(e.cerceve());
        int soruldu = 0;
        bool cevap = false;
        e.bekci()->soruAyarla([&]() -> QCoro::Task<bool> {
            ++soruldu;
            co_await QCoro::sleepFor(std::chrono::milliseconds(50));
            co_return cevap;
        });
        e.denetleyici().degistir(QStringLiteral("default_view"), Json("listWeek"));
        rota.git(QStringLiteral("/stok"));
        rota.git(QStringLiteral("/kasa"));
        rota.git(QStringLiteral("/stok"));
        QTRY_COMPARE(soruldu, 1);
        QTest::qWait(150);
        QCOMPARE(soruldu, 1);
        QCOMPARE(rota.deger(), QStringLiteral("/takvim/ayarlar"));
        QCOMPARE(e.denetleyici().guncel()["default_view"], Json("listWeek"));
        cevap = true;
        rota.git(QStringLiteral("/stok"));
        QTRY_COMPARE(rota.deger(), QStringLiteral("/stok"));
    }

    // The sound page: the strip shows exactly when the preferences are known and not the server's;
    // a pick plays, is saved once and takes the strip away; the stored sound again plays and sends
    // nothing. It works for a user who may not change the company's settings.
    void sesSecimi_data() {
        QTest::addColumn<bool>("sunucuYok");
        QTest::newRow("kayitli tercih") << false;
        QTest::newRow("tercih okunamadi") << true;
    }
    void sesSecimi() {
        QFETCH(bool, sunucuYok);
        const QString kayit =
            QDir::temp().filePath(QStringLiteral("tk-ses-%1.txt").arg(QCoreApplication::applicationPid()));
        QFile::remove(kayit);
        qputenv("TARVIX_SES_KAYDI", kayit.toLocal8Bit());
        DemoOturumu o;
        QVERIFY(o.baslat());
        if (sunucuYok)
            o.sunucu.anahtarlar().hata = demo::DemoAnahtari{
                .deger = 404, .yolOneki = QStringLiteral("/bildirim-tercihleri"), .kalan = 1};
        QVERIFY(o.girisYap(159));
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.cerceve());
        auto *ses = e.findChild<BildirimSesiBolumu *>();
        QVERIFY(ses);
        QTRY_VERIFY(ses->findChild<QPushButton *>(QStringLiteral("ses-nazik")));
        QCOMPARE(!ses->uyari().isEmpty(), sunucuYok);
        QVERIFY(e.cerceve()->saltOkunur());
        QVERIFY(ses->isEnabled() && ses->findChild<QPushButton *>(QStringLiteral("ses-zil"))->isEnabled());
        const auto kayitlar = [&] {
            return int(o.istekler.count(QStringLiteral("POST /api/mobile/bildirim-tercihleri")));
        };
        ses->sec(QStringLiteral("nazik")); // the stored (default) sound: played, nothing sent
        QTest::qWait(100);
        QCOMPARE(kayitlar(), 0);
        ses->sec(QStringLiteral("zil"));
        QTRY_VERIFY(!ses->kaydediyor());
        QCOMPARE(kayitlar(), 1);
        QCOMPARE(ses->uyari(), QString());
        ses->sec(QStringLiteral("zil"));
        QTest::qWait(100);
        QCOMPARE(kayitlar(), 1);
        QFile f(kayit);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString calinan = QString::fromUtf8(f.readAll());
        QVERIFY2(calinan.count(QStringLiteral("zil")) == 2 && calinan.contains(QStringLiteral("nazik")),
                 qPrintable(calinan));
        qunsetenv("TARVIX_SES_KAYDI");
    }

    // The marketplace switches: stored at once for a user who gets the alerts; disabled with the
    // note for one who may not view orders, whose page still is not read-only.
    void pazaryeriAnahtarlari_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("servis");
        QTest::newRow("sahibi") << qint64(1) << true;
        QTest::newRow("takvim kullanicisi") << qint64(159) << false;
    }
    void pazaryeriAnahtarlari() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, servis);
        DemoOturumu o;
        QVERIFY(o.kur(kullanici));
        QObject kabuk;
        siparisBildirimServisiniTut(*o.oturum, &kabuk, {});
        QCOMPARE(siparisBildirimServisiProvider(*o.oturum) != nullptr, servis);
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.cerceve());
        auto *py = e.findChild<PazaryeriBildirimBolumu *>();
        QVERIFY(py);
        QCOMPARE(py->not_().isEmpty(), servis);
        QCOMPARE(py->siparis()->etkin(), servis);
        QCOMPARE(py->soru()->etkin(), servis);
        if (!servis)
            return;
        QVERIFY(pyTercihProvider(*o.oturum).deger().siparis);
        const QList<DpxSekme> sekmeler = e.cerceve()->sekmeler();
        for (int i = 0; i < sekmeler.size(); ++i)
            if (sekmeler[i].anahtar == u"pazaryeri")
                e.cerceve()->sayfaSec(i);
        QTRY_VERIFY(py->siparis()->isVisible());
        QTest::mouseClick(py->siparis(), Qt::LeftButton);
        QTRY_VERIFY(!pyTercihProvider(*o.oturum).deger().siparis);
        QVERIFY(pyTercihProvider(*o.oturum).deger().soru);
        // The company's form knows nothing of it.
        QVERIFY(!e.cerceve()->kirli());
    }

    // The meeting colour's chooser: a ready swatch, a colour of the user's own (an eleventh
    // swatch), a typed text that is no colour (nothing ticked, the last good colour kept) and the
    // preview pill on the chosen colour.
    void renkSecici_data() {
        QTest::addColumn<QString>("tiklanan"); // a ready swatch's tooltip, else empty
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QStringList>("isaretli");
        QTest::addColumn<int>("yuvarlak");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<bool>("gecersiz");
        // The meeting's default colour is none of the ten: it gets a swatch of its own.
        QTest::newRow("varsayilan") << QString() << QString() << QStringList{QStringLiteral("Özel renk")}
                                    << 11 << QStringLiteral("#2ecc71") << false;
        QTest::newRow("hazir renk") << QStringLiteral("#EC4899") << QString()
                                    << QStringList{QStringLiteral("#EC4899")} << 10
                                    << QStringLiteral("#ec4899") << false;
        QTest::newRow("kisa yazilan hazir renk")
            << QString() << QStringLiteral("#F59E0B") << QStringList{QStringLiteral("#F59E0B")} << 10
            << QStringLiteral("#f59e0b") << false;
        QTest::newRow("ozel renk") << QString() << QStringLiteral("abc")
                                   << QStringList{QStringLiteral("Özel renk")} << 11
                                   << QStringLiteral("#aabbcc") << false;
        QTest::newRow("gecersiz") << QString() << QStringLiteral("#12345g") << QStringList() << 10
                                  << QStringLiteral("#2ecc71") << true;
    }
    void renkSecici() {
        QFETCH(QString, tiklanan);
        QFETCH(QString, yazilan);
        QFETCH(QStringList, isaretli);
        QFETCH(int, yuvarlak);
        QFETCH(QString, deger);
        QFETCH(bool, gecersiz);
        DemoOturumu o;
        QVERIFY(o.kur());
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1400, 860);
        e.show();
        QTRY_VERIFY(e.cerceve());
        auto *s = e.findChild<TkRenkSecici *>(QStringLiteral("renk-secici-color_meeting"));
        QVERIFY(s);
        QCOMPARE(s->pil()->metin(), QStringLiteral("Toplantı"));
        const QString anahtar = QStringLiteral("color_meeting");
        const bool varsayilan = tiklanan.isEmpty() && yazilan.isEmpty();
        for (TkRenkYuvarlagi *y : s->yuvarlaklar())
            if (y->toolTip() == tiklanan)
                QTest::mouseClick(y, Qt::LeftButton);
        if (!yazilan.isEmpty()) {
            s->kutu()->setText(yazilan);
            Q_EMIT s->kutu()->textEdited(yazilan);
        }
        QCOMPARE(isaretliler(s), isaretli);
        QCOMPARE(int(s->yuvarlaklar().size()), yuvarlak);
        QCOMPARE(QString::fromStdString(e.denetleyici().guncel()[anahtar.toStdString()].get<std::string>())
                     .toLower(),
                 deger);
        QCOMPARE(e.denetleyici().gecersizRenkler().contains(anahtar), gecersiz);
        QCOMPARE(s->pil()->renk(), QColor(deger).rgba());
        QCOMPARE(e.cerceve()->kirli(), !varsayilan);
    }

    // The sample cards: the reminder with the calendar sound and the order card reach the
    // notification centre as the source "deneme"; their actions give a toast and send nothing;
    // a card nobody could show says so; once the page is gone the actions reach no handler.
    void denemeKartlari() {
        toastlariKaldir();
        PencereUcu pencere; // before the session: the centre goes first
        DemoOturumu o;
        BildirimMerkezi *merkez = nullptr;
        QVERIFY(o.kur(1, [&](Kapsayici &k) { merkez = &sessizBildirimMerkezi(k); }));
        merkez->haberciAta(pencere.uygulama.get());
        const auto kart = [merkez](const QString &id) {
            for (const ZelpaBildirim &k : merkez->yigin().hepsi())
                if (k.id == id)
                    return std::optional(k);
            return std::optional<ZelpaBildirim>();
        };
        auto *e = new TakvimAyarlariEkrani(*o.oturum);
        e->resize(1100, 700);
        e->show();
        QTRY_VERIFY(e->cerceve());
        auto *ses = e->findChild<BildirimSesiBolumu *>();
        QTRY_VERIFY(ses->findChild<QPushButton *>(QStringLiteral("ses-nazik")));
        const int istekler = int(o.istekler.size());
        ses->findChild<QPushButton *>(QStringLiteral("deneme-bildirimi"))->click();
        QTRY_VERIFY(kart(QStringLiteral("deneme:hatirlatma")));
        QCOMPARE(kart(QStringLiteral("deneme:hatirlatma"))->kaynak, QStringLiteral("deneme"));
        QCOMPARE(kart(QStringLiteral("deneme:hatirlatma"))->ses,
                 std::optional<QString>(QStringLiteral("nazik")));
        e->findChild<QPushButton *>(QStringLiteral("ornek-siparis"))->click();
        QTRY_VERIFY(kart(QStringLiteral("deneme:siparis")));
        QCOMPARE(kart(QStringLiteral("deneme:siparis"))->kaynak, QStringLiteral("deneme"));
        bekle(merkez->eylemIsle(QStringLiteral("deneme:hatirlatma"), QStringLiteral("er"), Json{{"dk", 0}}));
        QTRY_VERIFY2(toastlar().contains(QStringLiteral("Deneme bildirimi: Ertele · 10 dk")),
                     qPrintable(toastlar().join(u'|')));
        bekle(merkez->eylemIsle(QStringLiteral("deneme:siparis"), QStringLiteral("ok"), Json::object()));
        QTRY_VERIFY(toastlar().contains(QStringLiteral("Deneme bildirimi: Okundu")));
        QCOMPARE(int(o.istekler.size()), istekler);
        pencere.alir = false;
        ses->deneme();
        QTRY_VERIFY(toastlar().contains(QStringLiteral("!Deneme bildirimi gösterilemedi")));
        delete e;
        toastlariKaldir();
        pencere.alir = true;
        QVERIFY(bekle(merkez->goster(merkez->denemeHatirlatmasi())));
        bekle(merkez->eylemIsle(QStringLiteral("deneme:hatirlatma"), QStringLiteral("tm"), Json::object()));
        QTest::qWait(50);
        QCOMPARE(toastlar(), QStringList());
    }

    // Ctrl+K finds a section by its titles and its settings' captions, as typed in any case.
    void paletSatirlari_data() {
        QTest::addColumn<QString>("q");
        QTest::addColumn<QStringList>("bolumler");
        QTest::newRow("kisa baslik") << QStringLiteral("renk tem") << QStringList{QStringLiteral("renk")};
        QTest::newRow("buyuk harf ve ayar adi")
            << QStringLiteral("ÇALIŞMA BİTİŞİ") << QStringList{QStringLiteral("calisma")};
        QTest::newRow("birden cok bolum")
            << QStringLiteral("bildirim")
            << QStringList{QStringLiteral("bildirim"), QStringLiteral("ses"), QStringLiteral("pazaryeri")};
        QTest::newRow("ayar adi") << QStringLiteral("tatil ülkesi") << QStringList{QStringLiteral("ozel")};
        QTest::newRow("yok") << QStringLiteral("fatura") << QStringList();
        QTest::newRow("bos") << QStringLiteral("  ") << QStringList();
    }
    void paletSatirlari() {
        QFETCH(QString, q);
        QFETCH(QStringList, bolumler);
        QStringList bulunan;
        for (const PaletSatiri &s : tkAyarPaletSatirlari(q))
            bulunan << tkAyarBolumleri().at(s.id - 1).anahtar;
        QCOMPARE(bulunan, bolumler);
    }

    // A palette row goes to the settings with its section in front, whether the tab opens then or
    // is open already.
    void palettenBolumeGit() {
        DemoOturumu o;
        QVERIFY(o.kur());
        SeciliRota &rota = o.oturum->al<SeciliRota>();
        rota.git(QStringLiteral("/stok"));
        const PaletKaynagi kaynak = tkAyarPaletKaynagi();
        const auto ac = [&](const QString &q) {
            const QList<PaletSatiri> s = tkAyarPaletSatirlari(q);
            QCOMPARE(int(s.size()), 1);
            kaynak.ac(*o.oturum, nullptr, s.first().id);
        };
        const auto secili = [](TakvimAyarlariEkrani &e) {
            return e.cerceve()->sekmeler().at(e.cerceve()->seciliSayfa()).anahtar;
        };
        ac(QStringLiteral("renk tem"));
        QCOMPARE(rota.deger(), QStringLiteral("/takvim/ayarlar"));
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.cerceve());
        QCOMPARE(secili(e), QStringLiteral("renk"));
        ac(QStringLiteral("çalışma saat"));
        QCOMPARE(secili(e), QStringLiteral("calisma"));
        QCOMPARE(rota.deger(), QStringLiteral("/takvim/ayarlar"));
    }

    void saltOkunur() {
        DemoOturumu o;
        QVERIFY(o.kur(159));
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.cerceve());
        QVERIFY(e.cerceve()->saltOkunur());
        QVERIFY(e.findChild<QLabel *>(QStringLiteral("salt-okunur-bandi"))->isVisible());
        QVERIFY(!e.cerceve()->altCubuk()->isVisible());
        e.denetleyici().degistir(QStringLiteral("default_view"), Json("listWeek"));
        QVERIFY(!e.cerceve()->kirli());
        QVERIFY(!e.cerceve()->altCubuk()->isVisible());
        QCOMPARE(rozet(e.cerceve(), QStringLiteral("gorunum")), std::nullopt);
        for (TkRenkYuvarlagi *y : e.findChild<TkRenkSecici *>()->yuvarlaklar())
            QVERIFY(!y->isEnabled());
    }
};

} // namespace tst_takvim_ayarlari_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_takvim_ayarlari_ekrani::TstTakvimAyarlariEkrani)
#include "tst_takvim_ayarlari_ekrani.moc"
