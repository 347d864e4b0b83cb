/*
 * Drives the body of the account form through its real widgets with Qt Test. Each case builds an
 * Ortam, which opens a session against the demo server, shows the form and waits for its options.
 * The case then puts values in with degerleriGoster, acts on child widgets found by object name,
 * and reads the outcome back through degerler, sekmeler and the signals. Each case has its own
 * Ortam, so widgets and session are not shared between cases.
 */
#include "app/ekranlar/cari/cari_form_alt_cubugu.h"
#include "app/ekranlar/cari/cari_form_govdesi.h"
#include "app/ekranlar/cari/cari_form_parcalari.h"
#include "app/ekranlar/cari/cari_resim_alani.h"
#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/demo_oturumu.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_form_govdesi {

namespace {

// The form's body in a shown window, against the stand-in server, its options loaded.
struct Ortam : DemoOturumu {
    // Created in kur, because the body needs a live session. As a member of the derived struct it
    // is destroyed before the base's members, so it goes before the session it was built on.
    std::unique_ptr<CariFormGovdesi> govde;

    // Returns false at the first step that fails, so callers wrap it in QVERIFY to stop before
    // touching a null body. With the default id 0 the save button reads "Cari Ekle"; cases about a
    // stored account pass 201.
    bool kur(qint64 kullanici = 1, qint64 id = 0) {
        // Must come first: the next step dereferences the session this call sets up.
        if (!DemoOturumu::kur(kullanici))
            return false;
        govde = std::make_unique<CariFormGovdesi>(*oturum, id);
        govde->resize(1200, 800);
        govde->show();
        if (!QTest::qWaitForWindowExposed(govde.get()))
            return false;
        // The options arrive after the window is shown. Without this wait, of at most 5 seconds, a
        // case could look at selectors that are not filled yet.
        return QTest::qWaitFor([&] { return govde->seceneklerYuklu(); }, 5000);
    }
};

CariBanka banka(const QString &ad, const QString &iban = {}) {
    CariBanka b;
    b.bankaAdi = ad;
    b.iban = iban;
    return b;
}

// Redrawn parts go with deleteLater after being hidden: only the shown one counts.
template <class T> T *gorunen(QWidget *ust, const QString &ad) {
    // isHidden is true only for a widget hidden itself, not for one whose page is in the
    // background, so parts on tabs that are not open are still found. Returns null when there is
    // no match, and the callers here use the result unchecked.
    for (T *w : ust->findChildren<T *>(ad))
        if (!w->isHidden())
            return w;
    return nullptr;
}

// Takes the common base of the selectors, so the value type of DpxSecici does not matter.
QStringList seciciEtiketleri(DpxSeciciTaban *s) {
    QStringList l;
    for (int i = 0; i < s->count(); ++i)
        l.append(s->itemText(i));
    return l;
}

} // namespace

class TstCariFormGovdesi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "Yetkiler" counts the chosen users and "Şubeler" the branch rows; errors count on the tabs
    // of their keys and stand under their fields and in the group boxes.
    void sekmeSayilariVeHatalar() {
        Ortam o;
        QVERIFY(o.kur());
        CariFormDegerleri d = CariFormDegerleri::bos(QStringLiteral("musteri"));
        // Before any values are put in, the badge is absent, not "0".
        QCOMPARE(o.govde->sekmeler()[4].rozet, std::nullopt);
        d.bankalar = {banka(QStringLiteral("Ziraat")), banka(QStringLiteral("Garanti"))};
        // A branch with no field filled in still counts as a row, hence the "1" on tab 5 below.
        d.subeler = {CariSube{}};
        d.yetkiliCalisanlar = {1, 2};
        o.govde->degerleriGoster(d);
        QList<DpxSekme> s = o.govde->sekmeler();
        QCOMPARE(s[4].rozet, std::optional<QString>(QStringLiteral("2")));
        QCOMPARE(s[5].rozet, std::optional<QString>(QStringLiteral("1")));
        for (const DpxSekme &k : s)
            QCOMPARE(k.hataSayisi, 0);

        // Row numbers in error keys start at 0 while the text for the user starts at 1, so
        // "bankalar.1.iban" comes out as "Banka 2: ...". The key "eposta" belongs to the field
        // that alan() knows as "email".
        o.govde->hatalarAyarla(
            CariHatalar{{QStringLiteral("eposta"), QStringLiteral("Geçerli bir e-posta adresi girin.")},
                        {QStringLiteral("bankalar.1.iban"), QStringLiteral("IBAN geçersiz.")}});
        // The list taken earlier is a copy and does not follow the form, so it is read again after
        // the errors are set.
        s = o.govde->sekmeler();
        QCOMPARE(s[1].hataSayisi, 1);
        QCOMPARE(s[2].hataSayisi, 1);
        QCOMPARE(s[0].hataSayisi, 0);
        QCOMPARE(o.govde->alan(QStringLiteral("email"))->altSatir(),
                 QStringLiteral("Geçerli bir e-posta adresi girin."));
        QVERIFY(o.govde->alan(QStringLiteral("email"))->altSatirHata());
        // An error inside a repeated row is also gathered in a box on the tab's page, which is why
        // the bank message is looked for there and not under a field.
        auto *kutu = o.govde->sekmeSayfasi(2)->findChild<CariUyari *>(QStringLiteral("diziHatasi"));
        QVERIFY(kutu);
        QCOMPARE(kutu->metin(), QStringLiteral("Banka 2: IBAN geçersiz."));
    }

    void durumSecenekleri_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<QStringList>("secenekler");
        QTest::addColumn<QString>("notMetni");
        const QString gerekir = QStringLiteral("Pasife almak için silme yetkisi gerekir.");
        const QString suzgec = QStringLiteral("Pasif cari listede \"Durum: Pasif\" süzgeciyle görünür.");
        QTest::newRow("silme yetkisi, aktif") << qint64(1) << true << QStringList{"Aktif", "Pasif"} << suzgec;
        QTest::newRow("silme yetkisi yok, aktif") << qint64(4) << true << QStringList{"Aktif"} << gerekir;
        // "Pasif" must be listed here although user 4 may not choose it anew, since it is the
        // account's present state. The note is therefore the one about the filter, not the one
        // about the missing right.
        QTest::newRow("silme yetkisi yok, pasif")
            << qint64(4) << false << QStringList{"Aktif", "Pasif"} << suzgec;
    }
    // Without the delete right an active account cannot be set passive; a passive one can still be
    // set active, and then "Pasif" goes.
    void durumSecenekleri() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, aktif);
        QFETCH(QStringList, secenekler);
        QFETCH(QString, notMetni);
        Ortam o;
        QVERIFY(o.kur(kullanici, 201));
        o.govde->aktifGoster(aktif);
        auto *durum = o.govde->findChild<DpxSecici<bool> *>(QStringLiteral("durum"));
        QVERIFY(durum);
        QCOMPARE(seciciEtiketleri(durum), secenekler);
        QCOMPARE(o.govde->findChild<QLabel *>(QStringLiteral("durumNotu"))->text(), notMetni);
        if (!aktif) {
            // Attached after aktifGoster, so that only the choice made below is counted.
            QSignalSpy duzenleme(o.govde.get(), &CariFormGovdesi::duzenlendi);
            durum->setCurrentIndex(0);
            // Setting the index from code does not count as a user's pick in a Qt combo box;
            // activated is the signal for that, so it is sent by hand.
            Q_EMIT durum->activated(0);
            QVERIFY(o.govde->aktif());
            QCOMPARE(duzenleme.size(), 1);
            QCOMPARE(seciciEtiketleri(durum), (kullanici == 4 ? QStringList{"Aktif"} : secenekler));
        }
    }

    // A stored currency the options do not list stays chosen, as the last item under its code.
    void nadirParaBirimiKalir() {
        Ortam o;
        QVERIFY(o.kur());
        CariFormDegerleri d = CariFormDegerleri::bos(QString());
        // The code is not among the loaded options, so there is no label for it and the code
        // serves as both value and label. If the selector dropped it, degerler would return a
        // different currency from the one put in.
        d.paraBirimi = QStringLiteral("CHF");
        o.govde->degerleriGoster(d);
        auto *para = o.govde->findChild<DpxSecici<QString> *>(QStringLiteral("para_birimi"));
        QCOMPARE(para->ogeler().last().deger, QStringLiteral("CHF"));
        QCOMPARE(para->ogeler().last().etiket, QStringLiteral("CHF"));
        QCOMPARE(para->gosterilen(), std::optional<QString>(QStringLiteral("CHF")));
        QCOMPARE(o.govde->degerler().paraBirimi, QStringLiteral("CHF"));
    }

    // Removing the first of two bank cards leaves one, titled "Banka #1", holding the second row;
    // a stored IBAN is shown in groups of four.
    void ilkBankaKaldirilir() {
        Ortam o;
        QVERIFY(o.kur());
        CariFormDegerleri d = CariFormDegerleri::bos(QString());
        // Only the second row has an IBAN. Its 26 characters are shown as six groups of four and a
        // last group of two.
        d.bankalar = {banka(QStringLiteral("Ziraat")),
                      banka(QStringLiteral("Garanti"), QStringLiteral("TR330006100519786457841326"))};
        o.govde->degerleriGoster(d);
        QCOMPARE(o.govde->bankaKartlari().size(), 2);
        QCOMPARE(o.govde->bankaKartlari()[1]->findChild<QLineEdit *>(QStringLiteral("iban"))->text(),
                 QStringLiteral("TR33 0006 1005 1978 6457 8413 26"));
        QSignalSpy duzenleme(o.govde.get(), &CariFormGovdesi::duzenlendi);
        // The cards are fetched anew at each step, because a removal shifts the positions: the
        // card at index 1 becomes index 0 and takes the title "Banka #1".
        o.govde->bankaKartlari()[0]->kaldirDugmesi()->click();
        QCOMPARE(duzenleme.size(), 1);
        QCOMPARE(o.govde->bankaKartlari().size(), 1);
        QCOMPARE(o.govde->bankaKartlari()[0]->baslik(), QStringLiteral("Banka #1"));
        const CariFormDegerleri sonra = o.govde->degerler();
        QCOMPARE(sonra.bankalar.size(), 1);
        QCOMPARE(sonra.bankalar[0].bankaAdi, QStringLiteral("Garanti"));
        o.govde->bankaKartlari()[0]->kaldirDugmesi()->click();
        // With the last card gone the page shows its empty-state label. The bank tab is not the
        // open one, so visibility is asked relative to its page; plain isVisible would be false.
        QTRY_VERIFY(o.govde->sekmeSayfasi(2)
                        ->findChild<QLabel *>(QStringLiteral("bosSatir"))
                        ->isVisibleTo(o.govde->sekmeSayfasi(2)));
    }

    // Off, the shipping switch hides the field but keeps its text; the values then read it empty.
    void sevkAnahtari() {
        Ortam o;
        QVERIFY(o.kur());
        CariFormDegerleri d = CariFormDegerleri::bos(QString());
        d.sevkAdresi = QStringLiteral("Depo: Organize Sanayi 4. Cadde");
        o.govde->degerleriGoster(d);
        auto *anahtar = o.govde->findChild<DpxOnayKutusu *>(QStringLiteral("ayriSevk"));
        // Nobody has clicked yet: a non-empty shipping address in the values is what turns the
        // switch on.
        QVERIFY(anahtar->deger());
        CariAlanBlogu *sevk = o.govde->alan(QStringLiteral("sevk_adresi"));
        QVERIFY(!sevk->isHidden());
        QTest::mouseClick(anahtar, Qt::LeftButton);
        QVERIFY(sevk->isHidden());
        QCOMPARE(o.govde->degerler().sevkAdresi, QString());
        QTest::mouseClick(anahtar, Qt::LeftButton);
        QVERIFY(!sevk->isHidden());
        // The same text is back after switching off and on, so the field was hidden and not
        // cleared.
        QCOMPARE(o.govde->degerler().sevkAdresi, d.sevkAdresi);
    }

    // A chosen user who is no longer active stays as an extra ticked tile; "Tümünü Kaldır" also
    // drops chosen ids without a tile.
    void yetkiKutulari() {
        Ortam o;
        QVERIFY(o.kur(1, 201));
        CariDetay detay;
        detay.id = 201;
        // User 99 is known from the account's detail and so can get a tile even with an empty
        // name. Id 1234 below appears only in the chosen ids and gets none.
        detay.yetkiliCalisanlar = {CariRef{99, QString()}};
        o.govde->detayAyarla(detay);
        CariFormDegerleri d = CariFormDegerleri::bos(QString());
        d.yetkiliCalisanlar = {99, 1234};
        o.govde->degerleriGoster(d);
        QWidget *sayfa = o.govde->sekmeSayfasi(4);
        QList<DpxOnayKutusu *> kutular;
        // Earlier tiles may still be children of the page while they await deletion, so hidden
        // ones are skipped. Visibility is relative to the page because this tab is not open.
        for (DpxOnayKutusu *k : sayfa->findChildren<DpxOnayKutusu *>(QStringLiteral("kullanici")))
            if (k->isVisibleTo(sayfa))
                kutular.append(k);
        QVERIFY(!kutular.isEmpty());
        DpxOnayKutusu *son = kutular.last();
        QCOMPARE(son->property("kullaniciId").toLongLong(), qint64(99));
        QVERIFY(son->deger());
        // Two are counted although only one of them has a tile: 99 and 1234.
        QCOMPARE(gorunen<QLabel>(sayfa, QStringLiteral("seciliSayisi"))->text(),
                 QStringLiteral("2 çalışan seçili"));
        // Clearing only the ticked tiles would leave 1234 behind. The result must be an empty
        // list, which the form words as "Kısıt yok".
        gorunen<QAbstractButton>(sayfa, QStringLiteral("tumunuKaldir"))->click();
        QCOMPARE(o.govde->degerler().yetkiliCalisanlar, QList<qint64>{});
        QCOMPARE(gorunen<QLabel>(sayfa, QStringLiteral("seciliSayisi"))->text(), QStringLiteral("Kısıt yok"));
        // The inactive user's tile is gone once unticked.
        for (DpxOnayKutusu *k : sayfa->findChildren<DpxOnayKutusu *>(QStringLiteral("kullanici")))
            if (k->isVisibleTo(sayfa))
                QVERIFY(k->property("kullaniciId").toLongLong() != 99);
    }

    void siniflandirmaYonetimi_data() {
        QTest::addColumn<bool>("pencereSonucu");
        QTest::addColumn<qint64>("beklenen");
        // Classification 3 is deleted, so the choice falls back to 0, meaning none. In the other
        // row nothing changes and 3 stays.
        QTest::newRow("silindi, kapat ikonu") << true << qint64(0);
        QTest::newRow("değişiklik yok") << false << qint64(3);
    }
    // After the window reports a change the form's options are read again; a chosen
    // classification no longer listed goes back to none, which counts as an edit.
    void siniflandirmaYonetimi() {
        QFETCH(bool, pencereSonucu);
        QFETCH(qint64, beklenen);
        Ortam o;
        QVERIFY(o.kur());
        CariFormDegerleri d = CariFormDegerleri::bos(QString());
        d.siniflandirma1 = 3;
        o.govde->degerleriGoster(d);
        auto *secici = o.govde->findChild<DpxSecici<qint64> *>(QStringLiteral("siniflandirma_1"));
        QCOMPARE(secici->gosterilen(), std::optional<qint64>(3));
        Ortam *ortam = &o;
        // Stands in for the management window. The outer lambda only passes its captures on as
        // arguments: a coroutine copies its parameters into its own frame, while captures live in
        // the lambda object, which may be gone before the coroutine ends.
        o.govde->yonetimAyarla([ortam, pencereSonucu](int) -> QCoro::Task<bool> {
            return [](Ortam *ortam, bool sonuc) -> QCoro::Task<bool> {
                if (sonuc) {
                    Json &l = ortam->sunucu.veri().belge(QStringLiteral("cari/siniflandirma"))["tip1"];
                    // The entry has to leave the server's data before yenile is called, otherwise
                    // the options read again would still list it.
                    l.erase(std::remove_if(l.begin(), l.end(),
                                           [](const Json &s) { return s.value("id", 0) == 3; }),
                            l.end());
                    cariFormSecenekProvider(*ortam->oturum).yenile();
                }
                co_return sonuc;
            }(ortam, pencereSonucu);
        });
        QSignalSpy duzenleme(o.govde.get(), &CariFormGovdesi::duzenlendi);
        QWidget *yonet = o.govde->yonetDugmesi(1);
        QVERIFY(yonet);
        static_cast<QAbstractButton *>(yonet)->click();
        QTRY_COMPARE_WITH_TIMEOUT(o.govde->degerler().siniflandirma1, beklenen, 5000);
        // When 3 is expected to stay, the check above passes at once. This pause gives a late
        // reset time to show before the value is compared again.
        QTest::qWait(100);
        QCOMPARE(o.govde->degerler().siniflandirma1, beklenen);
        QCOMPARE(duzenleme.isEmpty(), !pencereSonucu);
    }

    // The bottom bar: no "Önceki" on the first tab, no "Sonraki" on the last; while saving,
    // "Vazgeç" and the save button do nothing; Ctrl+S asks for a save from any field.
    void altCubukVeKisayol() {
        Ortam o;
        QVERIFY(o.kur());
        CariFormAltCubugu *alt = o.govde->altCubuk();
        QVERIFY(alt->onceki()->isHidden());
        QVERIFY(!alt->sonraki()->isHidden());
        QCOMPARE(alt->kaydet()->etiket(), QStringLiteral("Cari Ekle"));
        alt->sonraki()->click();
        QCOMPARE(o.govde->sekme(), 1);
        // Index 5 is the last tab, so the two step buttons swap their visibility compared with the
        // start.
        o.govde->sekmeAyarla(5);
        QVERIFY(alt->sonraki()->isHidden());
        QVERIFY(!alt->onceki()->isHidden());
        QCOMPARE(alt->durumMetni(), QStringLiteral("Değişiklik yok."));
        o.govde->kirliAyarla(true);
        QCOMPARE(alt->durumMetni(),
                 QStringLiteral("Kaydedilmemiş değişiklikler var. Kaydetmek için Ctrl+S."));
        // The outcome of a save takes precedence over the text about unsaved changes, although the
        // form is still marked as changed.
        o.govde->sonucAyarla(QStringLiteral("Formda düzeltilmesi gereken alanlar var."));
        QCOMPARE(alt->durumMetni(), QStringLiteral("Formda düzeltilmesi gereken alanlar var."));

        QSignalSpy kaydet(o.govde.get(), &CariFormGovdesi::kaydetIstendi);
        QSignalSpy vazgec(o.govde.get(), &CariFormGovdesi::vazgecildi);
        // Both spies must stay empty after the clicks below, so neither a second save nor a cancel
        // can start during a save.
        o.govde->kaydediliyorAyarla(true);
        QCOMPARE(alt->kaydet()->etiket(), QStringLiteral("Kaydediliyor…"));
        alt->kaydet()->click();
        alt->vazgec()->click();
        QVERIFY(kaydet.isEmpty());
        QVERIFY(vazgec.isEmpty());
        o.govde->kaydediliyorAyarla(false);
        // The title field can take the focus only while its tab is open, and tab 5 was open until
        // now.
        o.govde->sekmeAyarla(0);
        QLineEdit *baslik = o.govde->alan(QStringLiteral("baslik"))->kutu()->satirEditoru();
        baslik->setFocus();
        QTRY_VERIFY(baslik->hasFocus());
        // The keys go to the line edit, not to the form, to show that the shortcut works while a
        // field has the focus.
        QTest::keyClick(baslik, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(kaydet.size(), 1);
    }

    // Typing reports an edit and the values read it back; a "data:" image shows its picture and
    // leaves the link field empty with its own hint.
    void yazmaVeResim() {
        Ortam o;
        QVERIFY(o.kur());
        QSignalSpy duzenleme(o.govde.get(), &CariFormGovdesi::duzenlendi);
        QTest::keyClicks(o.govde->alan(QStringLiteral("baslik"))->kutu()->satirEditoru(),
                         QStringLiteral("Acme"));
        QCOMPARE(o.govde->degerler().baslik, QStringLiteral("Acme"));
        // One report for each typed character: "Acme" gives 4.
        QCOMPARE(duzenleme.size(), 4);
        // Putting values in reports nothing.
        CariFormDegerleri d = o.govde->degerler();
        // A real picture is encoded in memory, because the preview must be able to decode it to
        // reach the state resim.
        QImage resim(20, 20, QImage::Format_RGB32);
        resim.fill(Qt::red);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        resim.save(&b, "PNG");
        d.resim = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
        o.govde->degerleriGoster(d);
        QCOMPARE(duzenleme.size(), 4);
        CariResimAlani *alan = o.govde->resimAlani();
        QCOMPARE(alan->baglanti()->metin(), QString());
        QCOMPARE(alan->baglanti()->alan()->placeholderText(), QStringLiteral("Yüklenmiş resim"));
        // The preview may reach its state later than the values are set, so it is polled.
        QTRY_COMPARE(alan->kutu()->durum(), CariResimKutusu::Durum::resim);
        QVERIFY(!alan->kaldirDugmesi()->isHidden());
        static_cast<QAbstractButton *>(alan->kaldirDugmesi())->click();
        QCOMPARE(o.govde->degerler().resim, QString());
        // Four from typing and one from the removal; putting the values in added none.
        QCOMPARE(duzenleme.size(), 5);
        QVERIFY(alan->kaldirDugmesi()->isHidden());
    }
};

} // namespace tst_cari_form_govdesi

#include "tests/destek/test_kaydi.h"
// The test class is declared in a .cpp file, so its moc output is included below, after the class
// definition it refers to.
QTEST_MAIN(tst_cari_form_govdesi::TstCariFormGovdesi)
#include "tst_cari_form_govdesi.moc"
