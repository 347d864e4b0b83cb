// The payment window against the stand-in: the closes it sends and what it shows for their
// outcomes (the result, a ticket closed elsewhere, a changed amount, the register's codes with
// and without the manage right, an uncertain close retried under the same id), another ticket's
// uncertain payment retried or released, and on-account closes the stand-in refuses.
#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/kafe/kafe_fis_yazici_penceresi.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_odeme_kaydi.h"
#include "app/ekranlar/kafe/kafe_pos_denetleyici.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/ekranlar/kafe/kafe_odeme_parcalari.h"
#include "app/ekranlar/kafe/kafe_odeme_penceresi.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/toast_yuvasi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "demo_sunucu/demo_veri.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace kafe_odeme_penceresi_testi {

// Wraps a ready value in a task, so the fake dialogs in ortam() can answer the window's co_await
// without opening anything. The parameter is taken by value because the coroutine frame has to own
// it.
template <class T> QCoro::Task<T> cevap(T deger) {
    co_return deger;
}

// The flow calls this where it would wait before a retry. It returns at once, so the automatic
// retry runs inside the same awaited send and the tests spend no real time on it.
QCoro::Task<> aninda(std::chrono::milliseconds) {
    co_return;
}

// The result is taken by value and lives in the coroutine's frame. A lambda can therefore return
// this task and go away before the task is awaited.
QCoro::Task<KafeKapatSonucu> hazirSonuc(KafeKapatSonucu s) {
    co_return s;
}

QCoro::Task<KafeKapatSonucu> hataAt(KafeHata h) {
    throw h;
    // Never reached, but this co_return is what makes the function a coroutine. Without it the
    // throw would leave the call itself, while here it is kept in the task and comes out at the
    // co_await, as a failed request's would.
    co_return KafeKapatSonucu{};
}

// The error of a send whose outcome is unknown: code kBelirsiz, network kind, no status and an
// empty body. A flow whose action keeps failing with it comes to rest at the phase belirsiz.
KafeHata belirsiz() {
    return KafeHata(KafeHata::kBelirsiz, std::nullopt, ApiErrorKind::network, Json::object(), {}, true);
}

// Builds the error through the same yanittan that reads a reply, from a status and a body with
// success false. The message is fixed, so only durum and kod tell one refusal from another.
KafeHata sunucudan(int durum, const char *kod) {
    return KafeHata::yanittan(
        durum, Json{{"success", false}, {"message", "Adisyon zaten kapatılmış."}, {"code", kod}}, true);
}

struct Pencere {
    DemoOturumu o;
    std::unique_ptr<KafeIstemci> istemci;
    std::unique_ptr<KafeOdemeAkisi> akis;
    std::unique_ptr<KafeOdemePenceresi> p;
    // The answer the fake confirmation gives. It is read at the moment of the question, so a test
    // may change it while the window is open.
    bool onay = true;
    // Each question the window asked, as "title|message", so a test can check both the wording and
    // that nothing more was asked.
    QStringList sorular;
    KafeYetki yetki;
    std::function<QCoro::Task<KafeKapatSonucu>(qint64, Json, QString)> kapat;
    // What the fake register setting reports back: true stands for a saved register.
    bool kasaKaydedildi = false;
    int kasaAcildi = 0;

    // Has to succeed before anything else here is used, since istemci and akis are null until
    // then. False means the session could not be set up, so callers check it with QVERIFY.
    bool kur(qint64 kullanici = 22) {
        if (!o.kur(kullanici))
            return false;
        istemci = std::make_unique<KafeIstemci>(*o.auth->client);
        akis = std::make_unique<KafeOdemeAkisi>();
        akis->beklemeAyarla(aninda);
        yetki.kasiyer = true;
        return true;
    }
    // Puts together what the window gets from outside, with every dialog replaced by an immediate
    // answer. yetki and kapat are copied here and must be set before the window is made; the
    // lambdas hold this, so onay and kasaKaydedildi take effect later too, and the Pencere must
    // stay where it is while the window lives.
    KafeOdemePenceresi::Ortam ortam() {
        KafeOdemePenceresi::Ortam ort{.istemci = *istemci, .akis = *akis};
        ort.yetki = yetki;
        ort.onay = [this](QWidget *, QString baslik, QString mesaj, QString, bool) {
            sorular << baslik + QLatin1Char('|') + mesaj;
            return cevap(onay);
        };
        ort.cariSec = [](QWidget *) {
            return cevap(std::optional<KafeCari>(KafeCari{201, QStringLiteral("Şahin Market")}));
        };
        ort.kasaAyar = [this](QWidget *) {
            ++kasaAcildi;
            return cevap(kasaKaydedildi);
        };
        ort.kapat = kapat;
        return ort;
    }
    KafeAdisyon adisyon(qint64 id) { return bekle(istemci->adisyon(id)); }
    KafeOdemePenceresi &ac(qint64 id, std::optional<KafeOdemeYontemi> y = std::nullopt) {
        p = std::make_unique<KafeOdemePenceresi>(ortam(), adisyon(id), y);
        p->resize(1120, 760);
        p->show();
        return *p;
    }
    // Polls for up to 8 seconds while events run and returns false when the time is up. Use it for
    // phases the flow rests in; one it only passes through may be over before a poll sees it.
    bool bekleAsama(KafeAkisAsamasi a) {
        return QTest::qWaitFor([&] { return akis->asama() == a; }, 8000);
    }
    Json kapanislar() {
        Json liste = Json::array();
        for (const Json &c :
             o.sunucu.veri().belge(QStringLiteral("kafe/adisyonlar")).value("kapanislar", Json::array()))
            if (c.contains("adisyon_id"))
                liste.push_back(c);
        return liste;
    }
    bool demoAyari(const QString &yol, Json govde) {
        HttpIstek istek{.yontem = QByteArrayLiteral("POST"),
                        .yol = o.sunucu.adres().toString() + yol,
                        .govde = std::move(govde)};
        const std::optional<HttpYanit> y = sinirliBekle(o.auth->client->gonder(std::move(istek)), 5000);
        return y && y->durum == 200;
    }
    // Null when the window has no such child. Unlike etiketler() it does not leave out hidden
    // widgets, so a null here means the part was not built at all.
    template <class W> W *bul(const QString &ad) { return p->findChild<W *>(ad); }
    // The texts of the view shown now: a view drawn again hides the old one at once and shows
    // the new one at the next turn of the event loop, so what counts is not being hidden.
    QString etiketler() {
        // Walks from the label up to the window, since a hidden parent hides the label too. Both
        // attributes are needed: Qt also marks a new child as hidden until its parent shows it,
        // and only an explicit hide() or show() sets the other one. Testing the hidden mark alone
        // would drop the labels of a view just drawn.
        const auto gizli = [this](QWidget *w) {
            for (; w && w != p.get(); w = w->parentWidget())
                if (w->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                    w->testAttribute(Qt::WA_WState_Hidden))
                    return true;
            return false;
        };
        QStringList l;
        for (QLabel *e : p->findChildren<QLabel *>())
            if (!gizli(e))
                l << e->text();
        return l.join(u'\n');
    }
};

// The toasts' messages, with "!" in front of an error, so one string comparison checks the text
// and the kind together.
QStringList toastlar() {
    QStringList l;
    for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
        l << (t.hata ? QStringLiteral("!") : QString()) + t.mesaj;
    return l;
}

class TstKafeOdemePenceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Cash with change from the quick cash: one close on the stand-in, the result view with the
    // change, and the window returns the result.
    void nakitParaUstuyle() {
        Pencere t;
        QVERIFY(t.kur());
        KafeOdemePenceresi &p = t.ac(501, KafeOdemeYontemi::nakit);
        QCOMPARE(p.gorunum(), KafeOdemeGorunumu::form);
        auto *banknot = t.bul<KafeBanknotDugmesi>(QStringLiteral("kafe-banknot-500"));
        QVERIFY(banknot);
        banknot->click();
        // The note's value goes into the form as text with a decimal comma, the way a typed amount
        // is kept.
        QCOMPARE(p.form().alinan(), QStringLiteral("500,00"));
        QVERIFY(bekle(p.gonder()));
        QVERIFY(t.bekleAsama(KafeAkisAsamasi::basarili));
        QCOMPARE(p.gorunum(), KafeOdemeGorunumu::sonuc);
        QVERIFY(t.bul<QWidget>(QStringLiteral("kafe-para-ustu")));
        // The ticket has 350 to pay, so 500 received gives 500 - 350 = 150 back.
        QCOMPARE(t.akis->sonuc()->paraUstu, 150.0);
        const Json k = t.kapanislar();
        QCOMPARE(k.size(), size_t(1));
        // The close carries the cash received, not only the amount paid, so the change can be
        // worked out from the stored payment as well.
        QCOMPARE(k[0]["odemeler"][0]["alinan"].get<double>(), 500.0);
        p.kapat();
        QVERIFY(p.bitti());
        QCOMPARE(p.sonuc()->odemeNo, t.akis->sonuc() ? t.akis->sonuc()->odemeNo : p.sonuc()->odemeNo);
        // Closing the result view also puts the flow back to bos. It would otherwise still hold
        // this ticket's payment when the next ticket is opened.
        QCOMPARE(t.akis->asama(), KafeAkisAsamasi::bos);
    }

    // A close the server refuses for certain: what the window does and shows.
    void akisHatalari_data() {
        // durum names what happens to the ticket behind the window's back, satir how many payment
        // lines the form has by then.
        QTest::addColumn<QString>("durum");
        QTest::addColumn<int>("satir");
        QTest::newRow("başka işlemle kapanmış") << "kapali" << 1;
        QTest::newRow("tutar değişti, tek satır yeni tutarı alır") << "tutar" << 1;
        QTest::newRow("tutar değişti, iki satır tutarını korur") << "tutar" << 2;
    }
    void akisHatalari() {
        QFETCH(QString, durum);
        QFETCH(int, satir);
        Pencere t;
        QVERIFY(t.kur());
        KafeOdemePenceresi &p = t.ac(501, KafeOdemeYontemi::kart);
        if (satir == 2)
            p.formIslem([](KafeOdemeFormu &f) {
                // Typing 300 into the first line and adding a second leaves the remaining 50 to
                // that one, so the two lines cover 350 before the ticket changes.
                f.tutarYazildi(QStringLiteral("300"));
                f.satirEkle();
            });
        if (durum == u"kapali") {
            // Another till closed it meanwhile.
            const Json govde = Json{{"odemeler", Json::array({Json{{"yontem", "kart"}, {"tutar", 350}}})},
                                    {"beklenen_toplam", 350}};
            QVERIFY(bekle(t.istemci->kapatHam(501, govde, ksIslemIdUret())).kimlikli());
        } else {
            KafeKalemGirdisi k;
            k.menuUrunId = 2;
            k.adet = 2;
            // Two of product 2 add 40 to the ticket, 350 + 40 = 390, while the window still
            // expects 350.
            bekle(t.istemci->kalemEkle(501, ksIslemIdUret(), k));
        }
        // This passes whatever became of the payment; cariOnaylanmadi sees it pass with nothing
        // sent. The outcome is read from the window and the flow below.
        QVERIFY(bekle(p.gonder()));
        if (durum == u"kapali") {
            QVERIFY(QTest::qWaitFor([&] { return p.bitti(); }, 5000));
            // The window ends with a result that says the ticket was already closed and has no
            // payment identity, so a caller can tell it from a payment taken here.
            QVERIFY(p.sonuc() && p.sonuc()->zatenKapali && !p.sonuc()->kimlikli());
            QCOMPARE(t.akis->asama(), KafeAkisAsamasi::bos);
            // The one close is the other till's; the refused one added nothing.
            QCOMPARE(t.kapanislar().size(), size_t(1));
            return;
        }
        QVERIFY(QTest::qWaitFor([&] { return p.adisyonDegisti(); }, 5000));
        QCOMPARE(p.gorunum(), KafeOdemeGorunumu::form);
        QCOMPARE(p.form().odenecek(), 390.0);
        QCOMPARE(p.adisyon().kalan(), 390.0);
        QCOMPARE(p.oncekiAdetler().size(), 3);
        QVERIFY(t.bul<QWidget>(QStringLiteral("kafe-odeme-degisti")));
        if (satir == 1) {
            // With a single line there is only one place the new amount can go, so the line
            // follows the ticket to 390 and the form is valid again.
            QCOMPARE(p.form().aktifSatir().tutar, QStringLiteral("390,00"));
            QVERIFY(!p.form().dogrula().hata);
        } else {
            // With two lines the form cannot know which one should take the difference. The typed
            // "300" stays as written, and 390 - (300 + 50) = 40 is reported as missing.
            QCOMPARE(p.form().satirlar().at(0).tutar, QStringLiteral("300"));
            QCOMPARE(
                p.form().dogrula().hata.value_or(QString()),
                QStringLiteral("Eksik ödeme: 40,00 ₺ kaldı. Ödeme satırı ekleyin ya da tutarları düzeltin."));
        }
        QVERIFY(t.kapanislar().empty());
    }

    // The register's codes: a manager gets the button that opens the register setting, others the
    // note; a saved register clears the way with the green note.
    void kasaKodlari_data() {
        QTest::addColumn<QString>("kasa");
        QTest::addColumn<bool>("yonetici");
        QTest::newRow("kasa yok, yönetici") << "yok" << true;
        QTest::newRow("kasa pasif, kasiyer") << "pasif" << false;
        QTest::newRow("kasa paylaşımlı, yönetici") << "paylasimli" << true;
    }
    void kasaKodlari() {
        QFETCH(QString, kasa);
        QFETCH(bool, yonetici);
        Pencere t;
        QVERIFY(t.kur());
        QVERIFY(t.demoAyari(QStringLiteral("/_demo/kafe/odeme"), Json{{"kasa", kasa.toStdString()}}));
        t.yetki.yonetici = yonetici;
        t.kasaKaydedildi = true;
        KafeOdemePenceresi &p = t.ac(501, KafeOdemeYontemi::kart);
        QVERIFY(bekle(p.gonder()));
        // The server's answer is certain, so the flow stops at hata and not at belirsiz: there is
        // nothing to retry under the same id.
        QVERIFY(t.bekleAsama(KafeAkisAsamasi::hata));
        QVERIFY(t.akis->hata()->kasaAyariGerekli());
        QCOMPARE(p.gorunum(), KafeOdemeGorunumu::form);
        QVERIFY(t.bul<QWidget>(QStringLiteral("kafe-odeme-hata")));
        KfDugme *ayar = t.bul<KfDugme>(QStringLiteral("kafe-odeme-kasa-ayar"));
        // The button and the note exclude each other. A manager can open the setting from here; a
        // cashier only gets the text.
        QCOMPARE(bool(ayar), yonetici);
        QCOMPARE(bool(t.bul<QWidget>(QStringLiteral("kafe-odeme-kasa-notu"))), !yonetici);
        if (!yonetici)
            return;
        // The fake setting answers "saved". The window then drops the error and puts the flow back
        // to bos, but does not send the payment again by itself; the cashier has to take it once
        // more.
        QVERIFY(bekle(p.kasaAyarla()));
        QCOMPARE(t.kasaAcildi, 1);
        QCOMPARE(p.bilgi().value_or(QString()),
                 QStringLiteral("Kafe kasası ayarlandı; ödemeyi yeniden alın."));
        QCOMPARE(t.akis->asama(), KafeAkisAsamasi::bos);
        QVERIFY(!p.hataMetni());
        QVERIFY(t.bul<QWidget>(QStringLiteral("kafe-odeme-kasa-bilgi")));
    }

    // Write then drop twice: the automatic retry leaves it uncertain, the view names the id, and
    // the retry under the same id settles it with one close on the stand-in.
    void belirsizAyniIstekle() {
        Pencere t;
        QVERIFY(t.kur());
        QVERIFY(t.demoAyari(
            QStringLiteral("/_demo/ayar"),
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kafe/adisyon/501/kapat"}, {"kalan", 2}}));
        KafeOdemePenceresi &p = t.ac(501, KafeOdemeYontemi::kart);
        QVERIFY(bekle(p.gonder(), 40000));
        // The phase alone is not enough: the flow is at belirsiz also while its automatic retry is
        // still to come, and pressing retry then would mix the two.
        QVERIFY(QTest::qWaitFor(
            [&] { return t.akis->asama() == KafeAkisAsamasi::belirsiz && !t.akis->otomatikBekliyor(); },
            40000));
        QCOMPARE(p.gorunum(), KafeOdemeGorunumu::belirsiz);
        const QString id = *t.akis->islemId();
        auto *no = t.bul<QLabel>(QStringLiteral("kafe-belirsiz-islem-no"));
        QVERIFY(no);
        QCOMPARE(no->text(), QStringLiteral("İşlem no: ") + id.left(8));
        QVERIFY(bekle(p.ayniIstekleTekrar(), 40000));
        QVERIFY(t.bekleAsama(KafeAkisAsamasi::basarili));
        QCOMPARE(*t.akis->islemId(), id);
        QVERIFY(t.akis->sonuc()->tekrar);
        QCOMPARE(p.gorunum(), KafeOdemeGorunumu::sonuc);
        QVERIFY(t.etiketler().contains(QStringLiteral("Ödeme zaten kaydedilmişti")));
        QCOMPARE(t.kapanislar().size(), size_t(1));
        // Three sends, one stored close, and it is keyed by the id the flow has kept from the
        // start.
        QCOMPARE(QString::fromStdString(t.kapanislar()[0]["istek_id"].get<std::string>()), id);
    }

    // Another ticket's uncertain payment at opening: the retry settles it either way, the release
    // forgets it; the form opens with the message.
    void digerBelirsiz_data() {
        // eylem picks what the action answers on the retry, or whether the payment is released. An
        // empty mesaj means the form must show no message about the other payment.
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("gorunum");
        QTest::newRow("tekrar kaydedildi")
            << "basari"
            << "Önceki ödeme kaydedildi (Ödeme no KO-9)." << int(KafeOdemeGorunumu::form);
        QTest::newRow("tekrar: başka işlemle kapanmış")
            << "kapali"
            << "Önceki adisyon başka bir işlemle kapatılmış; o ödeme kaydedilmedi."
            << int(KafeOdemeGorunumu::form);
        QTest::newRow("tekrar yine belirsiz") << "belirsiz"
                                              << "" << int(KafeOdemeGorunumu::digerBelirsiz);
        QTest::newRow("bırakıldı") << "birak"
                                   << "" << int(KafeOdemeGorunumu::form);
        QTest::newRow("bırakma onaylanmadı") << "birakma"
                                             << "" << int(KafeOdemeGorunumu::digerBelirsiz);
    }
    void digerBelirsiz() {
        QFETCH(QString, eylem);
        QFETCH(QString, mesaj);
        QFETCH(int, gorunum);
        Pencere t;
        QVERIFY(t.kur());
        // Shared with the action, which the flow keeps and calls again for each send. Changing
        // *mod between two sends changes the answer of the next one.
        auto mod = std::make_shared<QString>(QStringLiteral("belirsiz"));
        auto idler = std::make_shared<QStringList>();
        KafeOdemeAkisi::Eylem e = [mod, idler](QString id) {
            *idler << id;
            if (*mod == u"basari") {
                KafeKapatSonucu s;
                s.odemeNo = QStringLiteral("KO-9");
                s.satisId = 9;
                return hazirSonuc(s);
            }
            if (*mod == u"kapali")
                return hataAt(sunucudan(409, "ADISYON_KAPALI"));
            return hataAt(belirsiz());
        };
        // The flow sends, waits no time and retries once by itself, so two ids are noted when this
        // returns. The label 502 is the ticket the payment belongs to.
        bekle(t.akis->baslat(e, QVariant(qint64(502))));
        QCOMPARE(t.akis->asama(), KafeAkisAsamasi::belirsiz);
        // Ticket 501 is opened while the flow holds the payment of 502. The window must not offer
        // the form yet, because a new payment would need the same flow.
        KafeOdemePenceresi &p = t.ac(501);
        QCOMPARE(p.gorunum(), KafeOdemeGorunumu::digerBelirsiz);
        QVERIFY(t.bul<QWidget>(QStringLiteral("kafe-diger-ayni-istekle-tekrar")));
        // Matches both "birak" and "birakma"; the confirmation is given only for the first. When
        // it is refused, the view with the uncertain payment stays.
        if (eylem.startsWith(u"birak")) {
            t.onay = eylem == u"birak";
            QVERIFY(bekle(p.digeriBirak()));
            QCOMPARE(t.sorular.size(), 1);
            QVERIFY(t.sorular.first().startsWith(QStringLiteral("Belirsiz ödeme bırakılsın mı?")));
        } else {
            *mod = eylem;
            QVERIFY(bekle(p.digeriTekrarDene()));
            // First send, automatic retry and this manual one make three, all for one payment. In
            // the row that stays uncertain it is three as well: a manual retry sends once and adds
            // no automatic one.
            QCOMPARE(idler->size(), 3);
            QCOMPARE(idler->at(2), idler->at(0));
        }
        QCOMPARE(int(p.gorunum()), gorunum);
        QCOMPARE(p.digerMesaji().value_or(QString()), mesaj);
        if (!mesaj.isEmpty())
            QVERIFY(t.bul<QWidget>(QStringLiteral("kafe-odeme-diger-mesaj")));
    }

    // The result view's heading, its stock warnings and the change.
    void sonucGorunumu_data() {
        QTest::addColumn<bool>("tekrar");
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<int>("uyari");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("kapandı, yedi stok uyarısı") << false << "nakit" << 7 << "Adisyon kapatıldı";
        QTest::newRow("tekrar") << true << "kart" << 0 << "Ödeme zaten kaydedilmişti";
        QTest::newRow("ikram") << false << "ikram" << 2 << "Adisyon ikram olarak kapatıldı";
    }
    void sonucGorunumu() {
        QFETCH(bool, tekrar);
        QFETCH(QString, yontem);
        QFETCH(int, uyari);
        QFETCH(QString, baslik);
        Pencere t;
        QVERIFY(t.kur());
        auto govdeler = std::make_shared<QList<Json>>();
        t.kapat = [=](qint64, Json govde, QString) {
            *govdeler << govde;
            KafeKapatSonucu s;
            s.odemeNo = QStringLiteral("KO-77");
            s.satisId = 77;
            s.tekrar = tekrar;
            s.odemeYontemi = yontem;
            s.toplam = 350;
            for (int i = 1; i <= uyari; ++i)
                s.stokUyarilari << QStringLiteral("Ürün %1: stokta 2 kaldı").arg(i);
            return hazirSonuc(s);
        };
        KafeAdisyon a = t.adisyon(501);
        // A ticket with nothing left to pay is what turns the window into a complimentary close;
        // there is no separate switch for it.
        if (yontem == u"ikram")
            a.kalanSunucu = 0;
        // Built by hand because ac() would fetch the ticket again and lose the changed remainder.
        // t.kapat is already set, as ortam() copies it.
        t.p = std::make_unique<KafeOdemePenceresi>(t.ortam(), a, std::nullopt);
        t.p->show();
        KafeOdemePenceresi &p = *t.p;
        QCOMPARE(bool(t.bul<QWidget>(QStringLiteral("kafe-odeme-ikram"))), yontem == u"ikram");
        QVERIFY(bekle(p.gonder()));
        QCOMPARE(p.gorunum(), KafeOdemeGorunumu::sonuc);
        QVERIFY(t.etiketler().contains(baslik));
        QCOMPARE(govdeler->size(), 1);
        if (yontem == u"ikram")
            QCOMPARE(QString::fromStdString(govdeler->first().dump()),
                     QStringLiteral(R"({"odemeler":[],"beklenen_toplam":0.0})"));
        auto *liste = t.bul<QLabel>(QStringLiteral("kafe-odeme-stok-liste"));
        QCOMPARE(bool(liste), uyari > 0);
        if (uyari == 7) {
            // The list stops at five: of 7 warnings it shows 5 and the last line counts the other
            // 7 - 5 = 2. The heading gives the full 7.
            QCOMPARE(liste->text().count(QStringLiteral("• ")), 5);
            QVERIFY(liste->text().endsWith(QStringLiteral("\nve 2 uyarı daha")));
            QVERIFY(t.etiketler().contains(QStringLiteral("Stok uyarısı (7)")));
        }
        p.kapat();
        QCOMPARE(p.sonuc()->odemeNo, QStringLiteral("KO-77"));
    }

    // On account: the confirmation lists the line; the stand-in books it only for an active
    // account of the signed-in company.
    void cari_data() {
        QTest::addColumn<qint64>("cariId");
        QTest::addColumn<bool>("kabul");
        QTest::newRow("bu firmanın cari hesabı") << qint64(201) << true;
        QTest::newRow("başka firmanın cari hesabı") << qint64(9901) << false;
    }
    void cari() {
        QFETCH(qint64, cariId);
        QFETCH(bool, kabul);
        Pencere t;
        QVERIFY(t.kur());
        t.o.sunucu.veri()
            .belge(QStringLiteral("cariler"))
            .push_back(
                Json{{"id", 9901}, {"firma_id", 2}, {"baslik", "Başka Firma Müşterisi"}, {"durum", "aktif"}});
        KafeOdemePenceresi &p = t.ac(501, KafeOdemeYontemi::cari);
        // Until an account is chosen the form itself refuses the line.
        QCOMPARE(p.form().dogrula().hata.value_or(QString()),
                 QStringLiteral("Cari (veresiye) için müşteri seçin."));
        p.formIslem([cariId](KafeOdemeFormu &f) { f.cariSec(0, cariId, QStringLiteral("Şahin Market")); });
        QVERIFY(bekle(p.gonder()));
        // One question for the one on-account line, asked in both rows: the window confirms before
        // it sends and does not know yet whether the account will be accepted.
        QCOMPARE(t.sorular,
                 QStringList{QStringLiteral("Cariye borç yazılsın mı?|Şahin Market: 350,00 ₺ veresiye")});
        QVERIFY(t.bekleAsama(kabul ? KafeAkisAsamasi::basarili : KafeAkisAsamasi::hata));
        QCOMPARE(t.kapanislar().size(), size_t(kabul ? 1 : 0));
        if (kabul) {
            QCOMPARE(t.kapanislar()[0]["cari"]["id"].get<qint64>(), qint64(201));
            return;
        }
        // A refusal with a status is certain, so the form comes back with the error and nothing is
        // booked.
        QCOMPARE(t.akis->hata()->kod(), std::optional<int>(403));
        QCOMPARE(p.gorunum(), KafeOdemeGorunumu::form);
        QVERIFY(t.bul<QWidget>(QStringLiteral("kafe-odeme-hata")));
    }

    // A declined confirmation sends nothing.
    void cariOnaylanmadi() {
        Pencere t;
        QVERIFY(t.kur());
        t.onay = false;
        KafeOdemePenceresi &p = t.ac(501, KafeOdemeYontemi::cari);
        p.formIslem([](KafeOdemeFormu &f) { f.cariSec(0, 201, QStringLiteral("Şahin Market")); });
        QVERIFY(bekle(p.gonder()));
        // The question comes before the flow is started, so declining it leaves no id, no
        // uncertain state and nothing to take back.
        QCOMPARE(t.akis->asama(), KafeAkisAsamasi::bos);
        QVERIFY(!p.buradaGonderildi());
        QVERIFY(t.kapanislar().empty());
    }

    // The waiting view names the retry only from a write's second send on.
    void bekliyor() {
        KafeOdemeBekliyor ilk(1);
        QVERIFY(!ilk.findChild<QWidget *>(QStringLiteral("kafe-odeme-yeniden")));
        KafeOdemeBekliyor ikinci(2);
        QVERIFY(ikinci.findChild<QWidget *>(QStringLiteral("kafe-odeme-yeniden")));
    }

    // The close about to leave is on disk with its ticket, id and body; a release takes it away,
    // and a session made afterwards finds nothing to take back.
    void bekleyenKayit() {
        Pencere t;
        QVERIFY(t.kur());
        QVERIFY(t.demoAyari(
            QStringLiteral("/_demo/ayar"),
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kafe/adisyon/501/kapat"}, {"kalan", 2}}));
        // The session's own flow, not t.akis: this is the one whose pending payment is kept on
        // disk.
        KafeOdemeAkisiKaynagi &kaynak = t.o.oturum->al<KafeOdemeAkisiKaynagi>();
        KafeOdemeAkisi &akis = kaynak.akis();
        akis.beklemeAyarla(aninda);
        const Json govde = Json{{"odemeler", Json::array({Json{{"yontem", "kart"}, {"tutar", 350}}})},
                                {"beklenen_toplam", 350}};
        // Must come before baslat(). It hands over the ticket and the body, which are then stored
        // with the id of the send; the record has to be complete on disk before the request
        // leaves.
        kaynak.kayitHazirla(501, govde);
        KafeIstemci *ist = t.istemci.get();
        // The body is captured by value, so each retry sends the same bytes as the first send and
        // matches the record.
        KafeOdemeAkisi::Eylem e = [ist, govde](QString id) {
            return ist->kapatHam(501, govde, std::move(id));
        };
        bekle(akis.baslat(e, QVariant(qint64(501))), 40000);
        QCOMPARE(akis.asama(), KafeAkisAsamasi::belirsiz);
        const std::optional<KafeOdemeKaydi> k = kafeOdemeKaydiOku(kaynak.kayitYolu());
        QVERIFY(k);
        QCOMPARE(k->adisyonId, qint64(501));
        QCOMPARE(k->istekId, *akis.islemId());
        QCOMPARE(k->govde, govde);
        QVERIFY(kaynak.kayitYolu().startsWith(uygulamaVeriKlasoru()));
        // The name ends with the signed-in user's id, 22, so a payment left by one user is not
        // taken back by another one on the same computer.
        QVERIFY(kaynak.kayitYolu().endsWith(QStringLiteral("bekleyen_kafe_odeme_1_22.json")));
        QVERIFY(bekle(akis.birak()));
        QVERIFY(!kafeOdemeKaydiOku(kaynak.kayitYolu()));
        // One close reached the stand-in and stays the only one.
        QCOMPARE(t.kapanislar().size(), size_t(1));
    }

    // The receipt printer dialog: the printers it offers, the mode's switches, saving over the
    // settings as they are now, and a failed write that keeps it open.
    void fisYaziciSecenekleri_data() {
        // kurulu are the printers the computer has, kayitli the one in the settings, etiketler the
        // choices expected in their order.
        QTest::addColumn<QStringList>("kurulu");
        QTest::addColumn<QString>("kayitli");
        QTest::addColumn<QStringList>("etiketler");
        QTest::newRow("yazıcısız bilgisayar")
            << QStringList{} << "" << QStringList{"Sistemin varsayılan yazıcısı"};
        QTest::newRow("kayıtlı yazıcı yok artık")
            << QStringList{"Termal-1"} << "Eski-Termal"
            << QStringList{"Sistemin varsayılan yazıcısı", "Termal-1", "Eski-Termal"};
        QTest::newRow("kayıtlı yazıcı kurulu") << QStringList{"Termal-1"} << "Termal-1"
                                               << QStringList{"Sistemin varsayılan yazıcısı", "Termal-1"};
    }
    void fisYaziciSecenekleri() {
        QFETCH(QStringList, kurulu);
        QFETCH(QString, kayitli);
        QFETCH(QStringList, etiketler);
        Pencere t;
        QVERIFY(t.kur());
        KafeYerelAyarNotifier &yerel = kafeYerelAyarProvider(*t.o.oturum);
        KafeYerelAyar::Degisiklik d;
        d.fisYazici = kayitli;
        // 0 is not one of the code tables the dialog offers by itself, so it has to appear as an
        // extra choice or the stored value would be lost from sight.
        d.fisKodSayfasi = 0;
        bekle(yerel.ayarla(yerel.deger().copyWith(d)));
        // The installed printers are passed in, so the result does not depend on the machine the
        // test runs on.
        KafeFisYaziciPenceresi p(*t.o.oturum, kurulu);
        QStringList l;
        for (const auto &[deger, etiket] : p.yaziciSecenekleri())
            l << etiket;
        QCOMPARE(l, etiketler);
        // The system's default printer is stored as an empty name, and it comes first even when no
        // printer is installed.
        QCOMPARE(p.yaziciSecenekleri().first().first, QString());
        // The raw mode turns the cut on and shows the warning and the code tables, the stored 0 as
        // a fourth; the driver mode leaves the cut on.
        QVERIFY(!p.ayar().fisKes());
        QVERIFY(!p.findChild<QWidget *>(QStringLiteral("kafe-fis-yazici-uyari")));
        p.findChild<KfHap *>(QStringLiteral("kafe-fis-yazici-kip-1"))->click();
        QVERIFY(p.ayar().fisKes());
        // The parts are built anew after a mode change; a few milliseconds of event loop let them
        // take their place before they are looked up.
        QTest::qWait(5);
        QVERIFY(p.findChild<QWidget *>(QStringLiteral("kafe-fis-yazici-uyari")));
        auto *dorduncu = p.findChild<KfHap *>(QStringLiteral("kafe-fis-yazici-kod-sayfasi-3"));
        QVERIFY(dorduncu && dorduncu->secili());
        QCOMPARE(dorduncu->ayar().etiket, QStringLiteral("0"));
        p.findChild<KfHap *>(QStringLiteral("kafe-fis-yazici-kip-0"))->click();
        QVERIFY(p.ayar().fisKes());
        QCOMPARE(p.ayar().fisKip(), KasaBaskiKipi::surucu);
    }

    // The first save fails and must leave the window open with its change; the second succeeds. In
    // between someone else changes a setting this window does not show, which the save must not
    // undo.
    void fisYaziciKaydet() {
        Pencere t;
        QVERIFY(t.kur());
        Kapsayici &oturum = *t.o.oturum;
        KafeYerelAyarNotifier &yerel = kafeYerelAyarProvider(oturum);
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        auto *p = new KafeFisYaziciPenceresi(oturum, QStringList{QStringLiteral("Termal-1")});
        // Turns null if the window is destroyed, so the check after the failed save can tell that
        // it is still there without touching a dangling pointer.
        QPointer<KafeFisYaziciPenceresi> ben(p);
        // Kept and awaited only at the end: the task finishes when the dialog closes, which must
        // not happen before the second save.
        QCoro::Task<QVariant> acik = dpxDiyalogAc(&ana, p->cerceve());
        // A Degisiklik carries only the fields that were set. That is what lets the save lay this
        // window's two fields over the current settings and leave the station alone.
        KafeYerelAyar::Degisiklik d;
        d.fisYazici = QStringLiteral("Termal-1");
        d.fisKagitMm = 58;
        p->degistir(d);
        // Another window changes the kitchen display's station meanwhile: it stays.
        KafeYerelAyar::Degisiklik baska;
        baska.kdsEkrani = KafeEkran::bar;
        bekle(yerel.ayarla(yerel.deger().copyWith(baska)));
        // The settings file cannot be written: a folder stands where it should be.
        const QString dosya =
            QDir(t.o.gecici.veriKlasoru()).filePath(QString::fromLatin1(KafeYerelAyar::kDosyaAdi));
        // The file has to go first, since a folder cannot be made where a file of that name
        // stands. A folder in its place makes the write fail even for a user whom file permissions
        // do not stop.
        QFile::remove(dosya);
        QVERIFY(QDir().mkpath(dosya));
        // Has to be announced before the save. QtTest also fails the test if the message never
        // comes, so this proves that the write was really tried.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[kafe-ayar\\] yazılamadı: ")));
        QVERIFY(bekle(p->kaydet()));
        QTRY_VERIFY(toastlar().contains(QStringLiteral("!Ayarlar kaydedilemedi")));
        // The error toast also has to carry a second line of text.
        QVERIFY(!ToastYuvasi::ornek().liste().last().alt.isEmpty());
        QVERIFY(ben);
        QVERIFY(QDir(dosya).removeRecursively());
        QVERIFY(bekle(p->kaydet()));
        QVERIFY(sinirliBekle(std::move(acik), 3000));
        QCOMPARE(yerel.deger().fisYazici(), QStringLiteral("Termal-1"));
        QCOMPARE(yerel.deger().fisKagitMm(), 58);
        // The station set by the other window is still there, so the save started from the
        // settings of that moment and not from those read at opening.
        QCOMPARE(yerel.deger().kdsEkrani(), KafeEkran::bar);
    }

    // The receipt printer window's ways out: unchanged, Esc, the × and "Vazgeç" close at once;
    // with the mode changed each asks first, and its "Vazgeç" keeps the window and the change.
    void fisYaziciCikis_data() {
        QTest::addColumn<bool>("degisik");
        QTest::addColumn<QString>("cikis"); // "esc" or the key of the button pressed
        // Two states times three ways out give six rows.
        for (const bool degisik : {false, true})
            for (const char *cikis : {"esc", "kapat", "kafe-fis-yazici-vazgec"})
                QTest::addRow("%s %s", degisik ? "değişik" : "aynı", cikis)
                    << degisik << QString::fromLatin1(cikis);
    }
    void fisYaziciCikis() {
        QFETCH(bool, degisik);
        QFETCH(QString, cikis);
        Pencere t;
        QVERIFY(t.kur());
        Kapsayici &oturum = *t.o.oturum;
        // A copy of the settings before anything is touched. None of the ways out saves, so the
        // mode must equal it at the end in every row.
        const KafeYerelAyar once = kafeYerelAyarProvider(oturum).deger();
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QCoro::Task<> gorev = kafeFisYaziciPenceresiAc(&ana, oturum);
        // Looked up anew at each call and null once the dialog is gone, so the same lambda serves
        // as the "still open" check without keeping a pointer that may dangle.
        const auto icerik = [&ana]() -> KafeFisYaziciPenceresi * {
            DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(&ana);
            return k ? k->kutu()->findChild<KafeFisYaziciPenceresi *>() : nullptr;
        };
        QTRY_VERIFY(icerik());
        if (degisik) {
            auto *kip = icerik()->findChild<KfHap *>(
                QStringLiteral("kafe-fis-yazici-kip-%1").arg(once.fisKip() == KasaBaskiKipi::escpos ? 0 : 1));
            QVERIFY(kip);
            kip->click();
            QVERIFY(icerik()->kirli());
        }
        // A QVERIFY in here returns from the lambda only; the failure is still recorded for the
        // test.
        const auto cik = [&] {
            DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(&ana);
            QVERIFY(k);
            if (cikis == u"esc") {
                // The key goes to the widget with the focus, as it would from a keyboard. Without
                // a focused widget the dialog's box gets it.
                QWidget *odak = QApplication::focusWidget();
                QTest::keyClick(odak ? odak : k->kutu(), Qt::Key_Escape);
                return;
            }
            QWidget *dugme = k->kutu()->findChild<QWidget *>(cikis);
            QVERIFY(dugme);
            QTest::mouseClick(dugme, Qt::LeftButton);
        };
        if (degisik) {
            // The helper is given the way out and the two states to look for, still open after its
            // "Vazgeç" and closed after the confirmation. It returns an empty text when all went
            // right, otherwise what was wrong.
            const QString kalan = test::ayrilmaSorusunuDene(
                &ana, cik, [&] { return icerik() != nullptr; },
                [&] { return !DpxDiyalogKatmani::enUstteki(&ana); });
            QVERIFY2(kalan.isEmpty(), qPrintable(kalan));
        } else {
            cik();
        }
        QVERIFY(sinirliBekle(std::move(gorev), 3000));
        QVERIFY(!test::gorunenSoru(&ana));
        QCOMPARE(kafeYerelAyarProvider(oturum).deger().fisKip(), once.fisKip());
    }

    // The raw mode's warning and code tables come into room kept for them: the window does not
    // grow and re-centre, so the mode's pills stay under the pointer.
    void fisYaziciYeriniKorur() {
        Pencere t;
        QVERIFY(t.kur());
        Kapsayici &oturum = *t.o.oturum;
        KafeYerelAyarNotifier &yerel = kafeYerelAyarProvider(oturum);
        KafeYerelAyar::Degisiklik surucu;
        // Starts from the driver mode whatever the defaults are, so the first click below really
        // switches the raw mode on.
        surucu.fisKip = KasaBaskiKipi::surucu;
        bekle(yerel.ayarla(yerel.deger().copyWith(surucu)));
        QWidget ana;
        ana.resize(1400, 860); // the whole window in sight: nothing of it scrolls
        ana.show();
        QCoro::Task<> gorev = kafeFisYaziciPenceresiAc(&ana, oturum);
        const auto hap = [&ana](int i) -> KfHap * {
            DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(&ana);
            if (!k)
                return nullptr;
            for (KfHap *h : k->kutu()->findChildren<KfHap *>(QStringLiteral("kafe-fis-yazici-kip-%1").arg(i)))
                if (h->isVisibleTo(k->kutu()))
                    return h;
            return nullptr;
        };
        // The place in ana's coordinates, which moves when the dialog grows or re-centres. A
        // missing pill gives (-1, -1), so the QTRY comparisons go on trying until it is back.
        const auto yeri = [&](int i) {
            QCoreApplication::processEvents();
            KfHap *h = hap(i);
            return h ? h->mapTo(&ana, QPoint()) : QPoint(-1, -1);
        };
        QTRY_VERIFY(hap(0) && hap(1));
        const QPoint once = yeri(1);
        // A mode change builds the parts again: the new ones are read once they are laid out, which
        // can take more than one turn, and must stand where the old ones stood.
        hap(1)->click();
        QTRY_COMPARE(yeri(1), once);
        hap(0)->click();
        QTRY_COMPARE(yeri(1), once);
        QTest::keyClick(hap(0), Qt::Key_Escape);
        // Back in the driver mode the window may still count as changed, because the cut that the
        // raw mode turned on stays on. Both ways are accepted: a question, or a dialog already
        // closed.
        QTRY_VERIFY(test::gorunenSoru(&ana) || !DpxDiyalogKatmani::enUstteki(&ana));
        if (test::gorunenSoru(&ana))
            QVERIFY(test::soruyaBas(&ana, "onay"));
        QVERIFY(sinirliBekle(std::move(gorev), 3000));
    }

    // The test receipt is fixed and needs no session. Its single line of 50 must equal the total,
    // so a print of it looks consistent.
    void denemeFisi() {
        const KasaFis f = kafeDenemeFisi();
        QCOMPARE(f.baslik, QStringLiteral("DENEME FİŞİ"));
        QCOMPARE(f.fisNo, QStringLiteral("TEST"));
        QCOMPARE(f.kalemler.size(), 1);
        QCOMPARE(f.kalemler.first().tutar, 50.0);
        QCOMPARE(f.toplam, std::optional<double>(50));
        QCOMPARE(f.altSatirlar, QStringList{QStringLiteral("Tarvix — Zelpa Kafe fiş yazıcısı denemesi.")});
    }

    // At 1100 x 700 and 1400 x 860 the keypad's "0"/"00" row and the second row of quick cash
    // show whole above the footer, without scrolling.
    void tusTakimiSigar_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("1100x700") << QSize(1100, 700);
        QTest::newRow("1400x860") << QSize(1400, 860);
    }
    void tusTakimiSigar() {
        QFETCH(QSize, boyut);
        Pencere t;
        QVERIFY(t.kur());
        QWidget ana;
        ana.resize(boyut);
        ana.show();
        // Geometry and visible regions mean something only once the window is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        QCoro::Task<std::optional<KafeKapatSonucu>> gorev =
            kafeOdemeAl(&ana, t.ortam(), t.adisyon(501), KafeOdemeYontemi::nakit);
        KafeOdemePenceresi *p = nullptr;
        QVERIFY(
            QTest::qWaitFor([&] { return (p = ana.findChild<KafeOdemePenceresi *>()) != nullptr; }, 3000));
        QTest::qWait(100);
        const auto gorunen = [&ana](const QString &ad) {
            for (QWidget *w : ana.findChildren<QWidget *>(ad))
                if (w->isVisible())
                    return w;
            // The cast gives both returns the same type, which the lambda needs to deduce its own.
            return static_cast<QWidget *>(nullptr);
        };
        // A loaded machine may show the window's footer later than the wait above.
        QWidget *vazgec = nullptr;
        QTRY_VERIFY((vazgec = gorunen(QStringLiteral("kafe-odeme-vazgec"))) != nullptr);
        // The top edge of the cancel button stands for the top of the footer; everything checked
        // has to end above it.
        const int altlik = vazgec->mapTo(&ana, QPoint()).y();
        QStringList parcalar{QStringLiteral("kafe-tus-0"), QStringLiteral("kafe-tus-00")};
        // The second row of quick cash: its last note.
        QList<KafeBanknotDugmesi *> notlar;
        for (KafeBanknotDugmesi *b : ana.findChildren<KafeBanknotDugmesi *>())
            if (b->isVisible())
                notlar << b;
        QVERIFY(notlar.size() >= 4);
        // Finds the note that lies lowest, whatever the number of notes in a row. Any note of the
        // last row will do, since they share the same y.
        QWidget *enAlttaki = notlar.first();
        for (KafeBanknotDugmesi *b : std::as_const(notlar))
            if (b->mapTo(&ana, QPoint()).y() > enAlttaki->mapTo(&ana, QPoint()).y())
                enAlttaki = b;
        QList<QWidget *> bakilan{enAlttaki};
        for (const QString &ad : std::as_const(parcalar)) {
            QWidget *w = gorunen(ad);
            QVERIFY2(w, qPrintable(ad));
            bakilan << w;
        }
        for (QWidget *w : std::as_const(bakilan)) {
            const QRect r(w->mapTo(&ana, QPoint()), w->size());
            // bottom() is the last row of pixels inside the rectangle, y + height - 1. A key at y
            // 600 with a height of 40 ends at 639 and passes with a footer at 640.
            QVERIFY2(r.bottom() < altlik, qPrintable(w->objectName()));
            // Not cut by a scrolling area either.
            QCOMPARE(w->visibleRegion().boundingRect(), w->rect());
        }
        p->kapat();
        // Nothing was changed, so the window closes without a question, and with no payment taken
        // the result is empty.
        QVERIFY(bekle(std::move(gorev)) == std::nullopt);
    }

    // Drawn again inside its dialog, the window stays on the screen at its size.
    void diyalogdaYenidenCizim() {
        Pencere t;
        QVERIFY(t.kur());
        QWidget ana;
        ana.resize(1400, 860);
        ana.show();
        QCoro::Task<std::optional<KafeKapatSonucu>> gorev =
            kafeOdemeAl(&ana, t.ortam(), t.adisyon(501), KafeOdemeYontemi::nakit);
        KafeOdemePenceresi *p = nullptr;
        QVERIFY(
            QTest::qWaitFor([&] { return (p = ana.findChild<KafeOdemePenceresi *>()) != nullptr; }, 3000));
        QTest::qWait(50);
        // Any change through formIslem draws the form again. This one also marks the cash received
        // as changed, which the way out below depends on.
        p->formIslem([](KafeOdemeFormu &f) { f.hizliNakit(500); });
        QTest::qWait(50);
        QVERIFY(p->isVisible());
        // Lower bounds and not exact sizes: they fail if the new drawing shrinks the window to its
        // bare content.
        QVERIFY(p->geometry().height() > 600);
        QVERIFY(p->geometry().width() > 1000);
        // The cash received was changed: the way out asks before it drops it.
        p->kapat();
        QTRY_VERIFY(gorunenSoru(&ana));
        // "onay" is the button that leaves and drops the entry; the caller then gets no result, as
        // nothing was sent.
        QVERIFY(soruyaBas(&ana, "onay"));
        QVERIFY(bekle(std::move(gorev)) == std::nullopt);
    }
};

} // namespace kafe_odeme_penceresi_testi

#include "tests/destek/test_kaydi.h"
// These tests create widgets, which need a QApplication, so the guiless main would not do.
QTEST_MAIN(kafe_odeme_penceresi_testi::TstKafeOdemePenceresi)
#include "tst_kafe_odeme_penceresi.moc"
