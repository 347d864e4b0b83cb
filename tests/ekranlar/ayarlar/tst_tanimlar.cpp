/*
 * Drives the cards of the definitions screen against a source held in memory and compares what the
 * cards asked of it. Kaynak keeps the entries, logs each change as a line of text and counts the
 * reloads; Ortam puts it into a session container, opens the screen on it and answers the
 * confirmation questions. A test sets rights, usage and answers first, then calls ac(), runs a
 * card's action to its end and looks at the log, the questions and the card. New data reaches the
 * screen through the listener that the source notifies.
 */
#include "app/ekranlar/ayarlar/ekran/tanimlar_ekrani.h"
#include "app/ekranlar/ortak/cari_siniflandirma_kaynagi.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <nlohmann/json.hpp>

#include "tests/destek/bekle.h"

using namespace tarvix;
using namespace tarvix::test;

namespace tst_tanimlar {

namespace {

using Durum = CariSiniflandirmaKaynagi::Durum;

// A classification source the test fills: two lists, the calls it got, a used entry.
struct Kaynak {
    // Entry 2 is a general one that cannot be edited, so the first card has both a row with
    // buttons and a row without.
    QList<CariSiniflandirma> tip1{
        {.id = 1, .tip = 1, .baslik = QStringLiteral("Toptan")},
        {.id = 2, .tip = 1, .baslik = QStringLiteral("Perakende"), .genel = true, .duzenlenebilir = false}};
    QList<CariSiniflandirma> tip2{{.id = 5, .tip = 2, .baslik = QStringLiteral("VIP")}};
    // Changes are logged on arrival, before they can fail, so a refused add is in here too.
    // kimlikler holds the request id of each add in the same order.
    QStringList cagrilar;
    QStringList kimlikler;
    int yenileme = 0;
    int secenek = 0;
    bool duzenle = true;
    bool gor = true;
    qint64 kullanan = 0; // accounts using every entry
    // Stays empty until the screen starts watching. gorunmeyenler uses this to prove that the
    // lists were never asked for.
    std::function<void(const Durum &)> dinleyici;

    void bildir() {
        if (dinleyici)
            dinleyici(Durum{.yukleniyor = false, .tip1 = tip1, .tip2 = tip2});
    }

    // The functions hold a pointer to this object, so it must neither move nor be destroyed before
    // the screen and the source that use them.
    CariSiniflandirmaKaynagi::Islevler islevler() {
        CariSiniflandirmaKaynagi::Islevler i;
        // Hands over the current lists at once, so the screen has data without a reload and
        // yenileme stays 0. The returned handle holds nothing; letting it go leaves the listener
        // in place.
        i.izle = [this](std::function<void(const Durum &)> d) -> std::shared_ptr<void> {
            dinleyici = std::move(d);
            bildir();
            return std::make_shared<int>(0);
        };
        i.yenile = [this] {
            ++yenileme;
            bildir();
        };
        i.secenekleriYenile = [this] {
            ++secenek;
        };
        // Two titles are set aside for failures: "Red" is refused as invalid, "Kayıp" ends with
        // its outcome unknown. The parameters are taken by value, because a coroutine keeps its
        // own copies of those while it is suspended.
        i.ekle = [this](int tip, QString baslik, QString kimlik) -> QCoro::Task<CariSiniflandirma> {
            cagrilar << QStringLiteral("ekle %1 %2").arg(tip).arg(baslik);
            kimlikler << kimlik;
            if (baslik == u"Red")
                throw ApiException(QStringLiteral("Bu ad kullanılıyor."), 422, ApiErrorKind::validation);
            if (baslik == u"Kayıp")
                throw ModulHatasi(ModulHatasi::kBelirsiz, std::nullopt, ApiErrorKind::network, Json::object(),
                                  {}, true);
            // The new entry is stored without notifying the screen. It shows up after a reload, so
            // an add that forgot to reload would be noticed.
            CariSiniflandirma s{.id = 99, .tip = tip, .baslik = baslik};
            (tip == 1 ? tip1 : tip2).append(s);
            co_return s;
        };
        i.adlandir = [this](qint64 id, int tip, QString baslik) -> QCoro::Task<CariSiniflandirma> {
            cagrilar << QStringLiteral("adlandir %1 %2 %3").arg(id).arg(tip).arg(baslik);
            for (CariSiniflandirma &s : tip1)
                if (s.id == id)
                    s.baslik = baslik;
            co_return CariSiniflandirma{.id = id, .tip = tip, .baslik = baslik};
        };
        // Deleting has two steps. Without consent, an entry in use is kept and the number of
        // accounts is sent back; with consent, or when unused, it goes. The flag is logged as 0 or
        // 1, as in "sil 1 0".
        i.sil = [this](qint64 id, bool onay) -> QCoro::Task<CariSiniflandirmaSilme> {
            cagrilar << QStringLiteral("sil %1 %2").arg(id).arg(onay);
            if (kullanan > 0 && !onay)
                co_return CariSiniflandirmaSilme{.onayGerekli = true, .kullanan = kullanan};
            tip1.removeIf([id](const CariSiniflandirma &s) { return s.id == id; });
            co_return CariSiniflandirmaSilme{.kaldirilan = kullanan};
        };
        i.yetki = [this] {
            return CariSiniflandirmaKaynagi::Yetki{.goruntule = gor, .duzenle = duzenle};
        };
        i.hataMetni = [](std::exception_ptr h) {
            return api_hata::mesajOf(h);
        };
        return i;
    }
};

// Members are destroyed in reverse order: first the screen, then the containers, and last the
// source whose address the stored functions hold. Keep kaynak at the top.
struct Ortam {
    Kaynak kaynak;
    Kapsayici kapsayici;
    Kapsayici oturum{kapsayici, nullptr};
    std::unique_ptr<TanimlarEkrani> ekran;
    QStringList sorular;
    QList<bool> cevaplar; // the answers to the questions, in order; yes once they run out

    // The source has to be in the container before the screen is built from it. Passing false
    // leaves it out, which stands for a session without the account module.
    void ac(bool modulVar = true) {
        if (modulVar)
            oturum.koy(std::make_unique<CariSiniflandirmaKaynagi>(kaynak.islevler()));
        ekran = std::make_unique<TanimlarEkrani>(oturum);
        ekran->onayAyarla([this](QWidget *, QString baslik, QString, DpxOnayAyari ayar) -> QCoro::Task<bool> {
            // Title and text are joined with a bar, so one string covers both.
            sorular << baslik + u'|' + ayar.metin;
            co_return cevaplar.isEmpty() ? true : cevaplar.takeFirst();
        });
        ekran->resize(1100, 700);
        ekran->show();
    }
    // Null when the screen shows no card of that kind, so check it before using bul() or
    // basliklar(), which go through it.
    SiniflandirmaKarti *kart(int tip) { return ekran->kart(tip); }
    template <class T> T *bul(int tip, const QString &ad) { return kart(tip)->findChild<T *>(ad); }
    QStringList basliklar(int tip) {
        QStringList l;
        // Rows are recognised by the start of their object name. A row marked "silindi" may still
        // be a child of the card and is skipped; the first label in a row is its title.
        for (QWidget *w : kart(tip)->findChildren<QWidget *>())
            if (w->objectName().startsWith(QStringLiteral("tanim-satir-")) &&
                !w->property("silindi").toBool())
                if (QLabel *e = w->findChild<QLabel *>())
                    l << e->text();
        return l;
    }
};

} // namespace

class TstTanimlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Adding: an empty name asks for one; Enter adds once while an add runs; a refusal keeps
    // the typed text; a success clears it and reloads the lists and the account form's options.
    void ekle() {
        Ortam o;
        o.ac();
        QVERIFY(o.kart(1));
        bekle(o.kart(1)->ekle());
        QCOMPARE(*o.kart(1)->hata(), QStringLiteral("Sınıflandırma adı yazın."));
        // The empty name is caught in the card, before the source is called.
        QVERIFY(o.kaynak.cagrilar.isEmpty());
        auto *yeni = o.bul<DpxGirdi>(1, QStringLiteral("tanim-yeni-1"));
        yeni->setMetin(QStringLiteral("Red"));
        bekle(o.kart(1)->ekle());
        QCOMPARE(*o.kart(1)->hata(), QStringLiteral("Bu ad kullanılıyor."));
        QCOMPARE(yeni->metin(), QStringLiteral("Red"));
        yeni->setMetin(QStringLiteral("  Bayi  "));
        bekle(o.kart(1)->ekle());
        // The blanks around the name are gone before it is sent.
        QCOMPARE(o.kaynak.cagrilar.last(), QStringLiteral("ekle 1 Bayi"));
        QVERIFY(!o.kart(1)->hata());
        QCOMPARE(yeni->metin(), QString());
        // One reload in total over three attempts: neither the empty name nor the refused one
        // caused any.
        QCOMPARE(o.kaynak.yenileme, 1);
        QCOMPARE(o.kaynak.secenek, 1);
        QTRY_VERIFY(o.basliklar(1).contains(QStringLiteral("Bayi")));
    }

    // An add whose outcome stayed open reads the list back and keeps its request id while the
    // name is unchanged; another name goes under a new one.
    void ekleBelirsiz() {
        Ortam o;
        o.ac();
        auto *yeni = o.bul<DpxGirdi>(1, QStringLiteral("tanim-yeni-1"));
        yeni->setMetin(QStringLiteral("Kayıp"));
        bekle(o.kart(1)->ekle());
        QCOMPARE(o.kaynak.yenileme, 1);
        QCOMPARE(yeni->metin(), QStringLiteral("Kayıp"));
        // Trying again with the same name repeats the request id, which lets the receiving side
        // recognise both as one request.
        bekle(o.kart(1)->ekle());
        QCOMPARE(o.kaynak.kimlikler.size(), 2);
        QCOMPARE(o.kaynak.kimlikler[0], o.kaynak.kimlikler[1]);
        yeni->setMetin(QStringLiteral("Bayi"));
        bekle(o.kart(1)->ekle());
        QVERIFY(o.kaynak.kimlikler[2] != o.kaynak.kimlikler[1]);
    }

    // Renaming to the same or an empty title just leaves renaming; Esc leaves it; a new title
    // is sent once.
    void adlandir() {
        Ortam o;
        o.ac();
        SiniflandirmaKarti *k = o.kart(1);
        k->adlandirmayaBasla(1);
        QCOMPARE(k->duzenlenen(), qint64(1));
        // The title was not touched, so renaming ends without a call. 0 means that no entry is
        // being renamed.
        bekle(k->adlandir());
        QCOMPARE(k->duzenlenen(), qint64(0));
        QVERIFY(o.kaynak.cagrilar.isEmpty());
        k->adlandirmayaBasla(1);
        auto *g = o.bul<DpxGirdi>(1, QStringLiteral("tanim-duzen-1"));
        QVERIFY(g);
        g->alan()->setFocus();
        QTest::keyClick(g->alan(), Qt::Key_Escape);
        QTRY_COMPARE(k->duzenlenen(), qint64(0));
        k->adlandirmayaBasla(1);
        // The field is looked up again, because the earlier one belonged to the renaming that Esc
        // ended.
        g = o.bul<DpxGirdi>(1, QStringLiteral("tanim-duzen-1"));
        // The field starts with the present title and the keys go in after it, giving "Toptan
        // Plus".
        QTest::keyClicks(g->alan(), QStringLiteral(" Plus"));
        bekle(k->adlandir());
        // The log holds this one call, so the two abandoned renamings sent nothing.
        QCOMPARE(o.kaynak.cagrilar, QStringList{QStringLiteral("adlandir 1 1 Toptan Plus")});
        QCOMPARE(k->duzenlenen(), qint64(0));
        QCOMPARE(o.kaynak.secenek, 1);
    }

    // Deleting asks once; an entry accounts use asks a second time and goes with "onay";
    // declining the second question sends nothing more.
    void sil_data() {
        QTest::addColumn<qint64>("kullanan");
        QTest::addColumn<QList<bool>>("cevaplar");
        QTest::addColumn<QStringList>("cagrilar");
        QTest::addColumn<int>("soru");
        // An empty list of answers means yes to each question. An unused entry goes after one
        // question and a single call without consent.
        QTest::newRow("kullanılmayan") << qint64(0) << QList<bool>{} << QStringList{"sil 1 0"} << 1;
        QTest::newRow("kullanılan, onaylı")
            << qint64(5) << QList<bool>{} << QStringList{"sil 1 0", "sil 1 1"} << 2;
        // Yes to the first question and no to the second: the call without consent was made, the
        // one with it was not.
        QTest::newRow("kullanılan, vazgeçilen")
            << qint64(5) << QList<bool>{true, false} << QStringList{"sil 1 0"} << 2;
        QTest::newRow("ilk soruda vazgeçilen") << qint64(5) << QList<bool>{false} << QStringList{} << 1;
    }
    void sil() {
        QFETCH(qint64, kullanan);
        QFETCH(QList<bool>, cevaplar);
        QFETCH(QStringList, cagrilar);
        QFETCH(int, soru);
        Ortam o;
        o.kaynak.kullanan = kullanan;
        o.cevaplar = cevaplar;
        o.ac();
        bekle(o.kart(1)->sil(1));
        QCOMPARE(o.kaynak.cagrilar, cagrilar);
        QCOMPARE(o.sorular.size(), soru);
        QCOMPARE(o.sorular.first(), QStringLiteral("Sınıflandırma silinsin mi?|«Toptan»"));
        if (soru == 2)
            QCOMPARE(o.sorular[1], QStringLiteral("Bu sınıflandırma kullanılıyor|«Toptan» 5 caride seçili."));
        QCOMPARE(o.kart(1)->mesgul(), qint64(0));
        // The condition covers both ways of giving up, at the first or the second question.
        // Nothing was removed then, so 0 reloads are expected; otherwise it is 1.
        QCOMPARE(o.kaynak.yenileme, cagrilar.isEmpty() || (soru == 2 && cagrilar.size() == 1) ? 0 : 1);
    }

    // Without the edit right: both lists, no add strip, no row buttons; a general entry never
    // offers a change.
    void yetkiler() {
        Ortam o;
        o.kaynak.duzenle = false;
        o.ac();
        // The field exists but is hidden. isVisibleTo asks about the card alone, so the answer
        // does not depend on the window being on screen.
        QVERIFY(!o.bul<DpxGirdi>(1, QStringLiteral("tanim-yeni-1"))->isVisibleTo(o.kart(1)));
        QVERIFY(o.kart(1)->findChildren<DpxDugme *>(QStringLiteral("sil")).isEmpty());
        QVERIFY(o.kart(2)->findChildren<DpxDugme *>(QStringLiteral("adlandir")).isEmpty());

        Ortam d;
        d.ac();
        QWidget *genel = d.kart(1)->findChild<QWidget *>(QStringLiteral("tanim-satir-2"));
        QVERIFY(genel);
        // With the edit right in place, the general entry still has no buttons, while the ordinary
        // one below has its two.
        QVERIFY(genel->findChildren<DpxDugme *>().isEmpty());
        QWidget *olagan = d.kart(1)->findChild<QWidget *>(QStringLiteral("tanim-satir-1"));
        QCOMPARE(olagan->findChildren<DpxDugme *>().size(), 2);
    }

    // Without the view right the classifications are not asked for; without the account
    // module the page says so.
    void gorunmeyenler() {
        Ortam o;
        o.kaynak.gor = false;
        o.ac();
        QVERIFY(!o.kaynak.dinleyici);
        QVERIFY(!o.kart(1));
        QVERIFY(o.ekran->findChild<DpxDurumKarti *>(QStringLiteral("ay-yetkisiz")));

        // Here the module itself is absent, a different case from a missing right, and the page
        // answers with the shared text kYok.
        Ortam m;
        m.ac(false);
        QVERIFY(!m.kart(1));
        bool yazildi = false;
        for (DpxDurumKarti *k : m.ekran->findChildren<DpxDurumKarti *>())
            yazildi = yazildi || k->metin() == CariSiniflandirmaKaynagi::kYok;
        QVERIFY(yazildi);
    }
};

} // namespace tst_tanimlar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_tanimlar::TstTanimlar)
#include "tst_tanimlar.moc"
