/*
 * Sends calls through a pair of connected messengers and checks what the caller gets back: a
 * value, an error or Uygulanmadi. Most tests build a KanalCifti, give its answering channel a
 * handler or leave it without one, call from the other channel and inspect the YontemSonucu. Calls
 * and answers travel through the event loop, so a test must let the loop run before it looks for a
 * result. The last test goes below the channels, to the yontem_kodu decoders and raw bytes.
 */
#include "motor/haberci.h"
#include "motor/yontem_kanali.h"

#include <QtTest>
#include <qcoro/qcorotask.h>

#include <stdexcept>

using namespace tarvix;
namespace tst_yontem_kanali {

using Json = nlohmann::ordered_json;

namespace {

// Both ends of one messenger with a channel of the same name on each.
struct KanalCifti {
    // Declared before the channels on purpose: members are destroyed in reverse order, so each
    // channel goes while the messenger whose raw pointer it was given still exists.
    std::unique_ptr<Haberci> sunucu;
    std::unique_ptr<Haberci> uygulama;
    std::unique_ptr<YontemKanali> arayan;
    std::unique_ptr<YontemKanali> cevaplayan;

    KanalCifti() {
        auto [a, b] = Haberci::cift();
        sunucu = std::move(a);
        uygulama = std::move(b);
        arayan = std::make_unique<YontemKanali>(sunucu.get(), QStringLiteral("deneme/kanal"));
        cevaplayan = std::make_unique<YontemKanali>(uygulama.get(), QStringLiteral("deneme/kanal"));
    }

    // Makes the asynchronous call look synchronous: qWaitFor runs the event loop until the
    // callback has filled sonuc, for at most two seconds. A missing answer becomes an error with
    // its own code, zaman_asimi, so a test fails on a comparison rather than by reading an empty
    // optional.
    YontemSonucu cagir(const QString &yontem, const Json &arguman = nullptr) {
        std::optional<YontemSonucu> sonuc;
        arayan->cagir(yontem, arguman, [&](const YontemSonucu &s) { sonuc = s; });
        if (!QTest::qWaitFor([&] { return sonuc.has_value(); }, 2000))
            return YontemSonucu::hata(QStringLiteral("zaman_asimi"), QStringLiteral("yanıt gelmedi"));
        return *sonuc;
    }
};

} // namespace

class TstYontemKanali : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the _data slot first, then the slot of the same name once for each row.
    void gidisDonus_data();
    void gidisDonus();
    void hataYaniti();
    void isleyiciIstisnasiHataOlur();
    void uygulanmadi_data();
    void uygulanmadi();
    void yanitlarKuyruklaGelir();
    void ikinciYanitYokSayilir();
    void kanalYokOlunca();
    void karsiUcYokOlunca();
    void korutinIleCagri();
    void kodHataliYanit();
};

void TstYontemKanali::gidisDonus_data() {
    QTest::addColumn<QString>("metin");
    QTest::newRow("null") << "null";
    QTest::newRow("tam sayı") << "2";
    QTest::newRow("gerçel sayı ayrı kalır") << "2.0";
    // 2^53 + 1, the first whole number a double cannot hold; a trip through a double would bring
    // back 9007199254740992.
    QTest::newRow("64 bit") << "9007199254740993";
    QTest::newRow("Türkçe metin") << "\"Şükrü ığdır\"";
    // The keys are deliberately out of alphabetical order: ordered_json keeps z, a, m, where the
    // plain json type would sort them.
    QTest::newRow("iç içe, sıra korunur") << R"({"z":1,"a":[true,{"b":null}],"m":-0.5})";
}

void TstYontemKanali::gidisDonus() {
    QFETCH(QString, metin);
    const Json deger = Json::parse(metin.toStdString());
    KanalCifti k;
    k.cevaplayan->isleyiciAta([](const QString &yontem, const Json &arguman, const YontemYaniti &yanit) {
        yanit.basari(Json{{"yontem", yontem.toStdString()}, {"arguman", arguman}});
    });
    const YontemSonucu s = k.cagir(QStringLiteral("yankı"), deger);
    QVERIFY(s.basarili());
    QCOMPARE(QString::fromStdString(s.deger["yontem"].get<std::string>()), QStringLiteral("yankı"));
    // Compared as text because the library's own equality takes 2 and 2.0 as equal and would miss
    // a number that changed its kind.
    QCOMPARE(s.deger["arguman"].dump(), deger.dump());
    QCOMPARE(s.deger["arguman"].is_number_float(), deger.is_number_float());
}

void TstYontemKanali::hataYaniti() {
    KanalCifti k;
    k.cevaplayan->isleyiciAta([](const QString &, const Json &, const YontemYaniti &yanit) {
        yanit.hata(QStringLiteral("yok"), QStringLiteral("Kayıt bulunamadı"), Json{{"id", 7}});
    });
    const YontemSonucu s = k.cagir(QStringLiteral("getir"));
    QCOMPARE(s.tur, YontemSonucu::Tur::Hata);
    QCOMPARE(s.hataKodu, QStringLiteral("yok"));
    QCOMPARE(s.hataMesaji, QStringLiteral("Kayıt bulunamadı"));
    QCOMPARE(s.hataAyrintisi["id"].get<int>(), 7);
}

void TstYontemKanali::isleyiciIstisnasiHataOlur() {
    KanalCifti k;
    k.cevaplayan->isleyiciAta(
        [](const QString &, const Json &, const YontemYaniti &) { throw std::runtime_error("bozuk"); });
    const YontemSonucu s = k.cagir(QStringLiteral("x"));
    QCOMPARE(s.tur, YontemSonucu::Tur::Hata);
    QCOMPARE(s.hataKodu, QStringLiteral("istisna"));
    QCOMPARE(s.hataMesaji, QStringLiteral("bozuk"));
}

void TstYontemKanali::uygulanmadi_data() {
    QTest::addColumn<int>("durum");
    QTest::newRow("işleyici yok") << 0;
    QTest::newRow("işleyici uygulanmadı der") << 1;
    QTest::newRow("işleyici hiç yanıtlamaz") << 2;
}

void TstYontemKanali::uygulanmadi() {
    QFETCH(int, durum);
    KanalCifti k;
    if (durum == 1)
        k.cevaplayan->isleyiciAta(
            [](const QString &, const Json &, const YontemYaniti &y) { y.uygulanmadi(); });
    if (durum == 2)
        k.cevaplayan->isleyiciAta([](const QString &, const Json &, const YontemYaniti &) {});
    // With durum 0 no handler is ever set; with 2 the handler returns without touching its
    // YontemYaniti. The caller must still be answered, since a timeout in cagir would carry
    // zaman_asimi instead.
    QCOMPARE(k.cagir(QStringLiteral("bilinmeyen")).tur, YontemSonucu::Tur::Uygulanmadi);
}

void TstYontemKanali::yanitlarKuyruklaGelir() {
    KanalCifti k;
    bool isleyiciCalisti = false;
    k.cevaplayan->isleyiciAta([&](const QString &, const Json &, const YontemYaniti &yanit) {
        isleyiciCalisti = true;
        yanit.basari(1); // answered at once, still delivered later
    });
    bool yanitGeldi = false;
    k.arayan->cagir(QStringLiteral("x"), nullptr, [&](const YontemSonucu &) { yanitGeldi = true; });
    // The event loop has not run since the call, so a handler or callback invoked directly from
    // cagir would already have set its flag here.
    QVERIFY(!isleyiciCalisti);
    QVERIFY(!yanitGeldi);
    QTRY_VERIFY(isleyiciCalisti);
    QTRY_VERIFY(yanitGeldi);
}

void TstYontemKanali::ikinciYanitYokSayilir() {
    KanalCifti k;
    k.cevaplayan->isleyiciAta([](const QString &, const Json &, const YontemYaniti &yanit) {
        yanit.basari(1);
        yanit.basari(2);
        yanit.hata(QStringLiteral("x"), QStringLiteral("y"));
    });
    int gelen = 0;
    Json deger;
    k.arayan->cagir(QStringLiteral("x"), nullptr, [&](const YontemSonucu &s) {
        ++gelen;
        deger = s.deger;
    });
    // A fixed wait, because QTRY_COMPARE would stop at the first answer and never see a second one
    // arrive.
    QTest::qWait(50);
    QCOMPARE(gelen, 1);
    QCOMPARE(deger.get<int>(), 1);
}

void TstYontemKanali::kanalYokOlunca() {
    KanalCifti k;
    k.cevaplayan->isleyiciAta([](const QString &, const Json &, const YontemYaniti &y) { y.basari(); });
    QVERIFY(k.uygulama->isleyiciVar(QStringLiteral("deneme/kanal")));
    // Destroying the channel also takes its handler off the messenger, which itself lives on and
    // still answers the call below.
    k.cevaplayan.reset();
    QVERIFY(!k.uygulama->isleyiciVar(QStringLiteral("deneme/kanal")));
    QCOMPARE(k.cagir(QStringLiteral("x")).tur, YontemSonucu::Tur::Uygulanmadi);
}

void TstYontemKanali::karsiUcYokOlunca() {
    KanalCifti k;
    // The channel goes before its messenger, as it was built on that messenger's pointer.
    k.cevaplayan.reset();
    k.uygulama.reset();
    QCOMPARE(k.cagir(QStringLiteral("x")).tur, YontemSonucu::Tur::Uygulanmadi);
}

void TstYontemKanali::korutinIleCagri() {
    KanalCifti k;
    k.cevaplayan->isleyiciAta([](const QString &, const Json &arguman, const YontemYaniti &y) {
        y.basari(arguman.get<int>() * 2);
    });
    // waitFor runs an event loop until the coroutine ends, which lets the queued call and answer
    // through; 21 comes back as 42.
    const YontemSonucu s = QCoro::waitFor(k.arayan->cagirBekle(QStringLiteral("iki_kat"), 21));
    QVERIFY(s.basarili());
    QCOMPARE(s.deger.get<int>(), 42);
}

void TstYontemKanali::kodHataliYanit() {
    QCOMPARE(yontem_kodu::sonucCoz("{bozuk").tur, YontemSonucu::Tur::Hata);
    QCOMPARE(yontem_kodu::sonucCoz("{bozuk").hataKodu, QStringLiteral("hatali_yanit"));
    QCOMPARE(yontem_kodu::sonucCoz(QByteArray()).tur, YontemSonucu::Tur::Uygulanmadi);
    QString yontem;
    Json arguman;
    // Valid JSON is not enough: an array is not accepted as a call.
    QVERIFY(!yontem_kodu::cagriCoz("[1,2]", yontem, arguman));
    // A malformed call reaches the caller as an error, not silence.
    auto [a, b] = Haberci::cift();
    YontemKanali cevaplayan(b.get(), QStringLiteral("k"));
    // This handler would report success, so the hatali_cagri below shows that the channel turned
    // the bytes down before reaching it.
    cevaplayan.isleyiciAta([](const QString &, const Json &, const YontemYaniti &y) { y.basari(); });
    QByteArray yanit;
    // Kept apart from yanit, as an empty answer is a legitimate one and could not be told from no
    // answer.
    bool geldi = false;
    a->gonder(QStringLiteral("k"), "çöp", [&](const QByteArray &y) {
        yanit = y;
        geldi = true;
    });
    QTRY_VERIFY(geldi);
    QCOMPARE(yontem_kodu::sonucCoz(yanit).hataKodu, QStringLiteral("hatali_cagri"));
}

} // namespace tst_yontem_kanali

#include "tests/destek/test_kaydi.h"
// The guiless main creates a QCoreApplication, enough for the event loop these tests need, so they
// run without a display.
QTEST_GUILESS_MAIN(tst_yontem_kanali::TstYontemKanali)
#include "tst_yontem_kanali.moc"
