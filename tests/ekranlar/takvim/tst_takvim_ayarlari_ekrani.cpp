// The calendar settings page against the stand-in: a change marks its section, the question lists
// each change, the save sends them and the page is clean again; a refused save brings the failing
// section into view; the navigation follows the scroll and a click scrolls to its section; leaving
// with changes asks once for a burst of moves; a user without the settings right gets a read-only
// page.

#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/bildirim/pazaryeri/py_tercih_notifier.h"
#include "app/bildirim/pazaryeri/siparis_bildirim_servisi.h"
#include "app/ekranlar/takvim/ayarlar/bildirim_sesi_bolumu.h"
#include "app/ekranlar/takvim/ayarlar/pazaryeri_bildirim_bolumu.h"
#include "app/kit/dpx_anahtar.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_denetleyici.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_gezinme.h"
#include "app/ekranlar/takvim/ayarlar/ses_kutusu.h"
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
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_dugme.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/tiklama.h"

#include <QScrollArea>
#include <QScrollBar>

#include <QComboBox>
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

// What a section's entry and card show: "Değişti" and the count of its errors.
std::optional<QString> rozet(TakvimAyarlariEkrani &e, const QString &bolum) {
    const TkBolumIsareti i = e.gezinme()->isaret(bolum);
    auto *pil = e.findChild<DpxPill *>(QStringLiteral("degisti-") + bolum);
    if (!pil || pil->isVisibleTo(&e) != i.degisti)
        return QStringLiteral("kart ile giriş farklı");
    return i.degisti ? std::optional<QString>(QStringLiteral("Değişti")) : std::nullopt;
}

QScrollBar *kaydirma(TakvimAyarlariEkrani &e) {
    return e.cerceve()->kaydirma()->verticalScrollBar();
}

int kartUstu(TakvimAyarlariEkrani &e, const QString &bolum);

// The section's card at the top of the page, or the page as far down as it goes.
bool ustte(TakvimAyarlariEkrani &e, const QString &bolum) {
    return kaydirma(e)->maximum() > 0 &&
           (kartUstu(e, bolum) == 0 ||
            (kaydirma(e)->value() == kaydirma(e)->maximum() && kartUstu(e, bolum) > 0));
}

// The card's top from the top of the page's viewport.
int kartUstu(TakvimAyarlariEkrani &e, const QString &bolum) {
    return e.bolumKarti(bolum)->mapTo(e.cerceve()->kaydirma()->viewport(), QPoint(0, 0)).y();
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
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
        QVERIFY(!e.cerceve()->saltOkunur());
        e.denetleyici().degistir(QStringLiteral("business_hours_start"), Json("08:30"));
        auto *renk = e.findChild<QLineEdit *>(QStringLiteral("color_task"));
        QVERIFY(renk);
        QCOMPARE(renk->text(), QStringLiteral("#F39C12"));
        renk->setText(QStringLiteral("#abc"));
        Q_EMIT renk->textEdited(renk->text());
        QVERIFY(e.cerceve()->kirli());
        QCOMPARE(rozet(e, QStringLiteral("calisma")), std::optional<QString>(QStringLiteral("Değişti")));
        QCOMPARE(rozet(e, QStringLiteral("renk")), std::optional<QString>(QStringLiteral("Değişti")));
        QCOMPARE(rozet(e, QStringLiteral("gorunum")), std::nullopt);
        Q_EMIT e.cerceve()->kaydetIstendi();
        QTRY_VERIFY(onayDugmesi(&e, QStringLiteral("Kaydet")));
        const QStringList soru = yazilar(DpxDiyalogKatmani::enUstteki(&e)->kutu());
        QVERIFY2(soru.join(u'|').contains(QStringLiteral("Çalışma başlangıcı: 09:00 → 08:30")),
                 qPrintable(soru.join(u'|')));
        QVERIFY(soru.join(u'|').contains(QStringLiteral("Görevler rengi: #F39C12 → #AABBCC")));
        onayDugmesi(&e, QStringLiteral("Kaydet"))->click();
        QTRY_VERIFY(!e.cerceve()->kirli());
        QCOMPARE(rozet(e, QStringLiteral("calisma")), std::nullopt);
        const Json s = bekle(takvimIstemciProvider(*o.oturum).ayarlar()).formDegerleri();
        QCOMPARE(s["business_hours_start"], Json("08:30"));
        QCOMPARE(s["color_task"], Json("#aabbcc"));
        QCOMPARE(renk->text(), QStringLiteral("#AABBCC"));
    }

    // The save row counts what is unsaved (a changed key each, a mistyped colour too) and, while
    // a field is wrong, says to mend it first; mended and put back, it is clean again.
    void kaydetCubugu() {
        DemoOturumu o;
        QVERIFY(o.kur());
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
        DpxFormAltCubugu *cubuk = e.cerceve()->altCubuk();
        QVERIFY(cubuk->isVisible());
        QCOMPARE(cubuk->durumMetni(), QStringLiteral("Değişiklik yok."));
        e.denetleyici().degistir(QStringLiteral("business_hours_start"), Json("08:30"));
        e.denetleyici().degistir(QStringLiteral("show_weekends"), Json(false));
        QCOMPARE(cubuk->durumMetni(),
                 QStringLiteral("Kaydedilmemiş değişiklikler var (2 ayar). Kaydetmek için Ctrl+S."));
        auto *renk = e.findChild<QLineEdit *>(QStringLiteral("color_task"));
        QVERIFY(renk);
        renk->setText(QStringLiteral("#12"));
        Q_EMIT renk->textEdited(renk->text());
        QCOMPARE(cubuk->durumMetni(), QStringLiteral("Kaydetmeden önce hatalı alanları düzeltin."));
        renk->setText(QStringLiteral("#F39C12"));
        Q_EMIT renk->textEdited(renk->text());
        QCOMPARE(cubuk->durumMetni(),
                 QStringLiteral("Kaydedilmemiş değişiklikler var (2 ayar). Kaydetmek için Ctrl+S."));
        e.denetleyici().degistir(QStringLiteral("business_hours_end"), Json("08:00"));
        QCOMPARE(cubuk->durumMetni(), QStringLiteral("Kaydetmeden önce hatalı alanları düzeltin."));
        // "Vazgeç" while the colour field still has the focus puts its colour back in it too.
        QApplication::setActiveWindow(&e);
        renk->setFocus();
        QTRY_VERIFY(renk->hasFocus());
        renk->setText(QStringLiteral("#12"));
        Q_EMIT renk->textEdited(renk->text());
        e.denetleyici().tabanaDon();
        QCOMPARE(cubuk->durumMetni(), QStringLiteral("Değişiklik yok."));
        QCOMPARE(renk->text(), QStringLiteral("#F39C12"));
    }

    // A country list that cannot be read says so under the country picker, with "Tekrar dene",
    // which reads it again and fills the picker.
    void ulkeListesiHatasi() {
        DemoOturumu o;
        QVERIFY(o.kur());
        QString h;
        QVERIFY(o.sunucu.anahtarlar().guncelle(
            Json{{"hata_durumu", 503}, {"yol_oneki", "/calendar/holidays/countries"}}, &h));
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
        auto *hata = e.findChild<QWidget *>(QStringLiteral("ulke-hatasi"));
        QVERIFY(hata);
        QTRY_VERIFY(hata->isVisibleTo(&e));
        QVERIFY(yazilar(hata).contains(QStringLiteral("Ülke listesi alınamadı.")));
        auto *tekrar = hata->findChild<DpxBaglanti *>(QStringLiteral("ulke-tekrar"));
        QVERIFY(tekrar);
        QCOMPARE(tekrar->metin(), QStringLiteral("Tekrar dene"));
        QVERIFY(o.sunucu.anahtarlar().guncelle(Json{{"hata_durumu", 0}}, &h));
        tekrar->click();
        const auto turkiye = [&] {
            for (auto *c : e.findChildren<QComboBox *>())
                for (int i = 0; i < c->count(); ++i)
                    if (c->itemText(i).startsWith(QStringLiteral("TR — ")))
                        return true;
            return false;
        };
        QTRY_VERIFY(turkiye());
        QVERIFY(!hata->isVisibleTo(&e));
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
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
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
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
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
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
        auto *py = e.findChild<PazaryeriBildirimBolumu *>();
        QVERIFY(py);
        QCOMPARE(py->not_().isEmpty(), servis);
        QCOMPARE(py->siparis()->etkin(), servis);
        QCOMPARE(py->soru()->etkin(), servis);
        if (!servis)
            return;
        QVERIFY(pyTercihProvider(*o.oturum).deger().siparis);
        e.bolumeGit(QStringLiteral("pazaryeri"));
        QTRY_VERIFY(!e.kaydirici()->kayiyor());
        QVERIFY(py->siparis()->isVisible());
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
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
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
        QTRY_VERIFY(e->cerceve() && e->cerceve()->isVisible());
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

    // A palette row goes to the settings with its section in view, whether the tab opens then or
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
        ac(QStringLiteral("renk tem"));
        QCOMPARE(rota.deger(), QStringLiteral("/takvim/ayarlar"));
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
        QCOMPARE(e.gezinme()->aktif(), QStringLiteral("renk"));
        // Once the page is laid out, as far as it goes.
        QTRY_VERIFY(ustte(e, QStringLiteral("renk")));
        QVERIFY(kaydirma(e)->value() > 0);
        ac(QStringLiteral("çalışma saat"));
        QCOMPARE(e.gezinme()->aktif(), QStringLiteral("calisma"));
        QTRY_VERIFY(!e.kaydirici()->kayiyor());
        QCOMPARE(kartUstu(e, QStringLiteral("calisma")), 0);
        QCOMPARE(e.gezinme()->aktif(), QStringLiteral("calisma"));
        QCOMPARE(rota.deger(), QStringLiteral("/takvim/ayarlar"));
    }

    // A palette row whose move another screen's leave guard holds: refused, its section is
    // dropped and the next opening of the tab starts at the top; agreed, the tab opens on it.
    void paletBekciyeTakilir_data() {
        QTest::addColumn<bool>("ayril");
        QTest::newRow("kal") << false;
        QTest::newRow("kaydetmeden ayril") << true;
    }
    void paletBekciyeTakilir() {
        QFETCH(bool, ayril);
        DemoOturumu o;
        QVERIFY(o.kur());
        SeciliRota &rota = o.oturum->al<SeciliRota>();
        rota.git(QStringLiteral("/stok"));
        // Another screen's form with unsaved edits, its question on the kit's dialog layer.
        QWidget pencere;
        pencere.resize(1100, 700);
        auto *form = new DpxFormCercevesi({.ad = QStringLiteral("baska-form")}, &pencere);
        form->resize(1100, 700);
        FormBekcisi *bekci = formBekcisiKur(*o.oturum, form);
        form->kirliAyarla(true);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        const QList<PaletSatiri> satirlar = tkAyarPaletSatirlari(QStringLiteral("renk tem"));
        QCOMPARE(int(satirlar.size()), 1);
        tkAyarPaletKaynagi().ac(*o.oturum, &pencere, satirlar.first().id);
        QCOMPARE(rota.deger(), QStringLiteral("/stok"));
        QVERIFY(bekci->soruAcik());
        TakvimAyarBolumuIstegi &istek = o.oturum->al<TakvimAyarBolumuIstegi>();
        QVERIFY(istek.bekliyor());
        if (ayril) {
            QTRY_VERIFY(onayDugmesi(&pencere, QStringLiteral("Kaydetmeden ayrıl")));
            onayDugmesi(&pencere, QStringLiteral("Kaydetmeden ayrıl"))->click();
        } else {
            QTRY_VERIFY(pencere.findChild<DpxDugme *>(QStringLiteral("vazgec")));
            QVERIFY(tiklandi(pencere.findChild<DpxDugme *>(QStringLiteral("vazgec"))));
        }
        QTRY_VERIFY(!bekci->soruAcik());
        QTRY_COMPARE(rota.deger(), ayril ? QStringLiteral("/takvim/ayarlar") : QStringLiteral("/stok"));
        QTest::qWait(50);
        QCOMPARE(istek.bekliyor(), ayril);
        if (!ayril) {
            bekci->birak();
            rota.git(QStringLiteral("/takvim/ayarlar"));
        }
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1400, 860);
        e.show();
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
        QTRY_VERIFY(kaydirma(e)->maximum() > 0);
        if (ayril) {
            QTRY_VERIFY(ustte(e, QStringLiteral("renk")));
        } else {
            QTest::qWait(100);
            QCOMPARE(kaydirma(e)->value(), 0);
        }
        QCOMPARE(e.gezinme()->aktif(), ayril ? QStringLiteral("renk") : QStringLiteral("gorunum"));
        QVERIFY(!istek.bekliyor());
    }

    // The section in view by the cards' tops (from the viewport's top), the scroll and its end.
    void kaydirmaBolumu_data() {
        QTest::addColumn<QList<std::optional<int>>>("ustler");
        QTest::addColumn<int>("deger");
        QTest::addColumn<int>("enFazla");
        QTest::addColumn<int>("bolum");
        using U = QList<std::optional<int>>;
        QTest::newRow("en ust") << U{0, 300, 600, 900} << 0 << 800 << 0;
        QTest::newRow("ikinci kart 90 px icinde") << U{-250, 90, 390, 690} << 250 << 800 << 1;
        QTest::newRow("ikinci kart 91 px") << U{-249, 91, 391, 691} << 249 << 800 << 0;
        QTest::newRow("hepsi yukarida") << U{-900, -600, -300, -10} << 700 << 800 << 3;
        QTest::newRow("sona 4 px") << U{-796, -496, -196, 104} << 796 << 800 << 3;
        QTest::newRow("sona 5 px") << U{-795, -495, -195, 105} << 795 << 800 << 2;
        QTest::newRow("kaymayan sayfa") << U{0, 80, 200, 300} << 0 << 0 << 1;
        QTest::newRow("dizilmemis kart atlanir") << U{-400, std::nullopt, 50, 350} << 400 << 800 << 2;
        QTest::newRow("kart yok") << U{} << 0 << 0 << 0;
    }
    void kaydirmaBolumu() {
        QFETCH(QList<std::optional<int>>, ustler);
        QFETCH(int, deger);
        QFETCH(int, enFazla);
        QFETCH(int, bolum);
        QCOMPARE(tkKaydirmaBolumu(ustler, deger, enFazla), bolum);
    }

    // On the page at both sizes: a scroll moves the highlight, never the column; the very end
    // highlights the last section; a click on an entry scrolls its card to the top, and the scroll
    // on the way does not move the highlight.
    void gezinmeKaydirmayiIzler_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("1100x700") << QSize(1100, 700);
        QTest::newRow("1400x860") << QSize(1400, 860);
    }
    void gezinmeKaydirmayiIzler() {
        QFETCH(QSize, boyut);
        DemoOturumu o;
        QVERIFY(o.kur());
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(boyut);
        e.show();
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
        QTRY_VERIFY(kaydirma(e)->maximum() > 0);
        TkAyarGezinme *g = e.gezinme();
        QVERIFY(g->yanda());
        QCOMPARE(g->width(), TkAyarGezinme::kSutunGenisligi);
        const QPoint yer = g->mapTo(&e, QPoint(0, 0));
        // The column stands at the top beside the cards.
        QCOMPARE(yer.y(), e.cerceve()->kaydirma()->mapTo(&e, QPoint(0, 0)).y());
        QCOMPARE(g->aktif(), QStringLiteral("gorunum"));
        // Each card brought to the top by the scroll bar highlights its section (as far as the
        // page goes; at the end the last one).
        for (const TkAyarBolumu &b : tkAyarBolumleri()) {
            const int hedef = kaydirma(e)->value() + kartUstu(e, b.anahtar);
            kaydirma(e)->setValue(hedef);
            const QString beklenen = hedef >= kaydirma(e)->maximum() - 4 ? QStringLiteral("renk") : b.anahtar;
            QCOMPARE(g->aktif(), beklenen);
            QCOMPARE(g->mapTo(&e, QPoint(0, 0)), yer);
        }
        kaydirma(e)->setValue(kaydirma(e)->maximum());
        QCOMPARE(g->aktif(), QStringLiteral("renk"));
        // A card 60 px under the top still counts as the one in view; the one before it does not.
        kaydirma(e)->setValue(kaydirma(e)->value() + kartUstu(e, QStringLiteral("bildirim")) - 60);
        QCOMPARE(g->aktif(), QStringLiteral("bildirim"));
        // A click: the highlight moves at once and stays while the page scrolls there.
        kaydirma(e)->setValue(0);
        QCOMPARE(g->aktif(), QStringLiteral("gorunum"));
        QStringList yolda; // the highlight at each step of the scroll
        const auto adim = connect(kaydirma(e), &QScrollBar::valueChanged, &e, [&] { yolda << g->aktif(); });
        QVERIFY(tiklandi(g->satir(QStringLiteral("ozel"))));
        QCOMPARE(g->aktif(), QStringLiteral("ozel"));
        QVERIFY(e.kaydirici()->kayiyor());
        QTRY_VERIFY(!e.kaydirici()->kayiyor());
        disconnect(adim);
        QVERIFY(yolda.size() > 1);
        QCOMPARE(yolda, QStringList(yolda.size(), QStringLiteral("ozel")));
        QCOMPARE(g->aktif(), QStringLiteral("ozel"));
        if (kaydirma(e)->value() < kaydirma(e)->maximum())
            QCOMPARE(kartUstu(e, QStringLiteral("ozel")), 0);
        QCOMPARE(g->mapTo(&e, QPoint(0, 0)), yer);
    }

    // A narrow page has the navigation as a wrapping strip over the cards, which follows the
    // scroll the same way; wide again, it is the column.
    void darSayfadaSerit() {
        DemoOturumu o;
        QVERIFY(o.kur());
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(700, 700);
        e.show();
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
        TkAyarGezinme *g = e.gezinme();
        QTRY_VERIFY(!g->yanda());
        for (TkGezinmeSatiri *s : g->satirlar())
            QCOMPARE(s->width(), TkAyarGezinme::kSeritSatiri);
        QTRY_VERIFY(g->mapTo(e.cerceve(), QPoint(0, 0)).y() + g->height() <=
                    e.cerceve()->kaydirma()->mapTo(e.cerceve(), QPoint(0, 0)).y());
        QTRY_VERIFY(kaydirma(e)->maximum() > 0);
        kaydirma(e)->setValue(kaydirma(e)->value() + kartUstu(e, QStringLiteral("ses")));
        QCOMPARE(g->aktif(), QStringLiteral("ses"));
        e.resize(1100, 700);
        QTRY_VERIFY(g->yanda());
        QCOMPARE(g->width(), TkAyarGezinme::kSutunGenisligi);
    }

    // A save the stand-in refuses: the error lands under its row (or, for a key no row shows,
    // under the last card), the section comes into view and its entry counts the error; editing
    // the key takes the error away.
    void sunucuHatasiBolumune_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("bolum");
        QTest::addColumn<bool>("satirda");
        // A key no section lists is looked up as the first section, which counts no error of it.
        QTest::newRow("kontrol sikligi")
            << QStringLiteral("polling_interval_sec") << QStringLiteral("bildirim") << true;
        QTest::newRow("bilinmeyen ayar")
            << QStringLiteral("bilinmeyen_ayar") << QStringLiteral("gorunum") << false;
    }
    void sunucuHatasiBolumune() {
        QFETCH(QString, anahtar);
        QFETCH(QString, bolum);
        QFETCH(bool, satirda);
        toastlariKaldir();
        DemoOturumu o;
        QVERIFY(o.kur());
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
        QTRY_VERIFY(kaydirma(e)->maximum() > 0);
        kaydirma(e)->setValue(kaydirma(e)->maximum());
        e.denetleyici().degistir(anahtar, Json(5));
        Q_EMIT e.cerceve()->kaydetIstendi();
        QTRY_VERIFY(onayDugmesi(&e, QStringLiteral("Kaydet")));
        onayDugmesi(&e, QStringLiteral("Kaydet"))->click();
        QTRY_VERIFY(toastlar().contains(QStringLiteral("!Ayarlar kaydedilemedi")));
        QCOMPARE(e.gezinme()->isaret(bolum).hata, satirda ? 1 : 0);
        QCOMPARE(e.gezinme()->aktif(), bolum);
        QTRY_VERIFY(!e.kaydirici()->kayiyor());
        QCOMPARE(kartUstu(e, bolum), 0);
        auto *kalan = e.findChild<QLabel *>(QStringLiteral("kalan-hatalar"));
        QCOMPARE(kalan->isVisibleTo(&e), !satirda);
        const auto satirHatasi = [&e] {
            for (DpxAlan *a : e.findChildren<DpxAlan *>())
                if (a->hata())
                    return true;
            return false;
        };
        QCOMPARE(satirHatasi(), satirda);
        e.denetleyici().degistir(anahtar, Json(60));
        QCOMPARE(e.gezinme()->isaret(bolum).hata, 0);
        QVERIFY(!kalan->isVisibleTo(&e));
        QVERIFY(!satirHatasi());
    }

    // The listen buttons play through the program's sound layer and choose nothing; "sistem"
    // plays the calendar sound; "sessiz" has none; while a save runs they still play and the
    // boxes take no click.
    void dinleDugmeleri() {
        const QString kayit =
            QDir::temp().filePath(QStringLiteral("tk-dinle-%1.txt").arg(QCoreApplication::applicationPid()));
        QFile::remove(kayit);
        qputenv("TARVIX_SES_KAYDI", kayit.toLocal8Bit());
        DemoOturumu o;
        QVERIFY(o.kur());
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1400, 860);
        e.show();
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
        auto *ses = e.findChild<BildirimSesiBolumu *>();
        QTRY_VERIFY(ses->findChild<SesKutusu *>(QStringLiteral("ses-zil")));
        const auto kayitlar = [&] {
            return int(o.istekler.count(QStringLiteral("POST /api/mobile/bildirim-tercihleri")));
        };
        const auto calinanlar = [&] {
            QFile f(kayit);
            return f.open(QIODevice::ReadOnly)
                       ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                       : QStringList();
        };
        // The boxes are made anew on every change; the old ones go on the next turn.
        const auto kutu = [ses](const QString &kod) -> SesKutusu * {
            for (SesKutusu *k : ses->findChildren<SesKutusu *>(QStringLiteral("ses-") + kod))
                if (!k->isHidden())
                    return k;
            return nullptr;
        };
        QVERIFY(kutu(QStringLiteral("nazik"))->ayar().secili);
        QCOMPARE(kutu(QStringLiteral("nazik"))->altSatir(), QStringLiteral("varsayılan"));
        QVERIFY(!kutu(QStringLiteral("sessiz"))->dinle());
        QCOMPARE(kutu(QStringLiteral("sessiz"))->altSatir(), QStringLiteral("ses çalmaz"));
        QCOMPARE(kutu(QStringLiteral("zil"))->dinle()->toolTip(), QStringLiteral("“Zil” sesini dinle"));
        QVERIFY(tiklandi(kutu(QStringLiteral("zil"))->dinle()));
        QTRY_COMPARE(calinanlar(), QStringList{QStringLiteral("zil")});
        QVERIFY(kutu(QStringLiteral("nazik"))->ayar().secili);
        QVERIFY(!kutu(QStringLiteral("zil"))->ayar().secili);
        QTest::qWait(50);
        QCOMPARE(kayitlar(), 0);
        // Another kind: "Takvim sesiyle aynı" comes first, is the default and plays the calendar's.
        ses->turSec(QStringLiteral("siparis_sesi"));
        QTRY_VERIFY(kutu(QStringLiteral("sistem")));
        QCOMPARE(kutu(QStringLiteral("sistem"))->altSatir(), QStringLiteral("varsayılan"));
        QVERIFY(tiklandi(kutu(QStringLiteral("sistem"))->dinle()));
        QTRY_COMPARE(calinanlar().size(), 2);
        QCOMPARE(calinanlar().last(), QStringLiteral("nazik"));
        // A save held by the stand-in: the chosen box spins, the others take no click, the
        // listen buttons play.
        o.sunucu.anahtarlar().gecikme =
            demo::DemoAnahtari{.deger = 400, .yolOneki = QStringLiteral("/bildirim-tercihleri"), .kalan = 1};
        QVERIFY(tiklandi(kutu(QStringLiteral("arp"))));
        QVERIFY(ses->kaydediyor());
        QTRY_VERIFY(kutu(QStringLiteral("arp")) && kutu(QStringLiteral("arp"))->ayar().kaydediliyor);
        QVERIFY(kutu(QStringLiteral("arp"))->ayar().secili);
        const int calinan = int(calinanlar().size());
        QVERIFY(tiklandi(kutu(QStringLiteral("pop"))));
        QVERIFY(tiklandi(kutu(QStringLiteral("gong"))->dinle()));
        QTRY_COMPARE(int(calinanlar().size()), calinan + 1);
        QCOMPARE(calinanlar().last(), QStringLiteral("gong"));
        QTRY_VERIFY(!ses->kaydediyor());
        QCOMPARE(kayitlar(), 1);
        QTRY_VERIFY(kutu(QStringLiteral("arp")) && kutu(QStringLiteral("arp"))->ayar().secili &&
                    !kutu(QStringLiteral("arp"))->ayar().kaydediliyor);
        qunsetenv("TARVIX_SES_KAYDI");
    }

    // A read of the settings that fails puts its failure with "Tekrar dene" in the loading card's
    // place (the card turned for good before); the retry asks again and, answered, builds the form.
    void yuklenemeyenAyarlar_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<int>("arizali"); // a 404 for this many reads; 0: the user's read is refused
        QTest::addColumn<bool>("sonraAcilir");
        QTest::newRow("takvim yetkisi yok") << qint64(193) << 0 << false;
        QTest::newRow("bir kez 404") << qint64(1) << 1 << true;
    }
    void yuklenemeyenAyarlar() {
        QFETCH(qint64, kullanici);
        QFETCH(int, arizali);
        QFETCH(bool, sonraAcilir);
        DemoOturumu o;
        QVERIFY(o.kur(kullanici));
        if (arizali) {
            QString hata;
            QVERIFY2(o.sunucu.anahtarlar().guncelle(
                         Json{{"hata_durumu", 404}, {"yol_oneki", "/calendar/settings"}, {"kalan", arizali}},
                         &hata),
                     qPrintable(hata));
        }
        const auto okumalar = [&] {
            return int(o.istekler.count(QStringLiteral("GET /api/mobile/calendar/settings")));
        };
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        const auto tekrarDugmesi = [&]() -> QWidget * {
            QWidget *d = e.findChild<QWidget *>(QStringLiteral("dpx-tekrar-dene"));
            return d && d->isVisible() ? d : nullptr;
        };
        const auto gorunurYazi = [&](const QString &metin) {
            for (const QLabel *l : e.findChildren<QLabel *>())
                if (l->isVisible() && l->text() == metin)
                    return true;
            return false;
        };
        if (!arizali) {
            // A refused right is the refused card, with its title and no retry: asking again
            // brings the same answer.
            QTRY_VERIFY(gorunurYazi(QStringLiteral("Bu bölüm için yetkiniz yok")));
            QVERIFY(!tekrarDugmesi());
            QVERIFY(!e.cerceve());
            for (const QWidget *w : e.findChildren<QWidget *>(QStringLiteral("dpx-yukleniyor")))
                QVERIFY(!w->isVisible());
            return;
        }
        QTRY_VERIFY(tekrarDugmesi());
        QVERIFY(!e.cerceve());
        for (const QWidget *w : e.findChildren<QWidget *>(QStringLiteral("dpx-yukleniyor")))
            QVERIFY(!w->isVisible());
        const int once = okumalar();
        QVERIFY(tiklandi(tekrarDugmesi()));
        QTRY_COMPARE(okumalar(), once + 1);
        if (sonraAcilir) {
            QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
            QVERIFY(!tekrarDugmesi());
        } else {
            QTRY_VERIFY(tekrarDugmesi());
            QVERIFY(!e.cerceve());
        }
    }

    void saltOkunur() {
        DemoOturumu o;
        QVERIFY(o.kur(159));
        TakvimAyarlariEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.cerceve() && e.cerceve()->isVisible());
        QVERIFY(e.cerceve()->saltOkunur());
        QVERIFY(e.findChild<QLabel *>(QStringLiteral("salt-okunur-bandi"))->isVisible());
        QVERIFY(!e.cerceve()->altCubuk()->isVisible());
        e.denetleyici().degistir(QStringLiteral("default_view"), Json("listWeek"));
        QVERIFY(!e.cerceve()->kirli());
        QVERIFY(!e.cerceve()->altCubuk()->isVisible());
        QCOMPARE(rozet(e, QStringLiteral("gorunum")), std::nullopt);
        // The user's own sections stay usable, the company's controls do not.
        QVERIFY(e.findChild<SesKutusu *>(QStringLiteral("ses-zil")) == nullptr ||
                e.findChild<SesKutusu *>(QStringLiteral("ses-zil"))->isEnabled());
        QVERIFY(!e.findChild<QPushButton *>(QStringLiteral("business_hours_start"))->isEnabled());
        for (TkRenkYuvarlagi *y : e.findChild<TkRenkSecici *>()->yuvarlaklar())
            QVERIFY(!y->isEnabled());
    }
};

} // namespace tst_takvim_ayarlari_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_takvim_ayarlari_ekrani::TstTakvimAyarlariEkrani)
#include "tst_takvim_ayarlari_ekrani.moc"
