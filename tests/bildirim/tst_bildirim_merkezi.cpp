/*
 * Exercises BildirimMerkezi without a real window: which cards it keeps, pushes and sounds, and
 * how actions find their way back to the handlers of a source. Ortam joins the centre to a
 * recording sound player, a clock the test moves by hand and KanalKarsisi, the far end of an
 * in-process messenger pair. Showing a card pushes the stack through "durum", and the answer
 * decides whether the window took it; actions return through "eylem" on the same channel. bekle()
 * brings these asynchronous calls to a result, while Kayitci notes handler calls and Gunluk the
 * log lines.
 */
#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_penceresi_durumu.h"
#include "app/bildirim/bildirim_sesi.h"
#include "motor/haberci.h"
#include "motor/yontem_kanali.h"
#include "tests/destek/bekle.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_bildirim_merkezi {

namespace {

// Every "[bildirim] " line the centre writes while it lives.
class Gunluk {
public:
    // A message handler is a plain function without a context argument, so yaz finds its object
    // through etkin_, which is therefore set before the handler is installed. Only one Gunluk may
    // live at a time, since a second would take over the pointer.
    Gunluk() {
        etkin_ = this;
        onceki_ = qInstallMessageHandler(&Gunluk::yaz);
    }
    // The earlier handler goes back in before etkin_ is cleared; in the other order a message in
    // between would reach yaz with no object and be lost.
    ~Gunluk() {
        qInstallMessageHandler(onceki_);
        etkin_ = nullptr;
    }
    QStringList satirlar;

    int iceren(const QString &parca) const {
        return int(std::count_if(satirlar.cbegin(), satirlar.cend(),
                                 [&](const QString &s) { return s.contains(parca); }));
    }

private:
    // Drops the 11 characters of "[bildirim] ", so "[bildirim] eylem: tm (a)" is kept as "eylem:
    // tm (a)". Kept lines are not passed on; the others go to the handler that was installed
    // before.
    static void yaz(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin) {
        if (etkin_ && metin.startsWith(QLatin1String("[bildirim] ")))
            etkin_->satirlar.append(metin.mid(11));
        else if (etkin_ && etkin_->onceki_)
            etkin_->onceki_(tur, baglam, metin);
    }
    static inline Gunluk *etkin_ = nullptr;
    QtMessageHandler onceki_ = nullptr;
};

// The runner's end of "zelpa/bildirim", answering "durum" as told and keeping what it got.
struct KanalKarsisi {
    // bos is a success without a value, as opposed to yanlis, a success carrying false;
    // uygulanmadi answers as if nobody handled the method.
    enum class Cevap { dogru, yanlis, hata, uygulanmadi, bos };

    // The channel holds a raw pointer to yerli, so it is declared after it and destroyed before
    // it.
    std::unique_ptr<Haberci> yerli;
    std::unique_ptr<Haberci> uygulama;
    std::unique_ptr<YontemKanali> kanal;
    QList<Json> durumlar;
    // Read at each call, so a test can change the answer between two cards.
    Cevap cevap = Cevap::dogru;

    // cift() gives two connected ends: this side keeps its channel on yerli, and Ortam hands
    // uygulama to the centre.
    KanalKarsisi() {
        auto [y, u] = Haberci::cift();
        yerli = std::move(y);
        uygulama = std::move(u);
        kanal = std::make_unique<YontemKanali>(yerli.get(), QString::fromLatin1(BildirimMerkezi::kKanal));
        kanal->isleyiciAta([this](const QString &yontem, const Json &arguman, const YontemYaniti &yanit) {
            if (yontem != QLatin1String("durum")) {
                yanit.uygulanmadi();
                return;
            }
            // Recorded before the answer is chosen, so a push that gets refused still counts in
            // durumlar.
            durumlar.append(arguman);
            switch (cevap) {
            case Cevap::dogru:
                yanit.basari(true);
                break;
            case Cevap::yanlis:
                yanit.basari(false);
                break;
            case Cevap::hata:
                yanit.hata(QStringLiteral("pencere"), QStringLiteral("oluşturulamadı"));
                break;
            case Cevap::uygulanmadi:
                yanit.uygulanmadi();
                break;
            case Cevap::bos:
                yanit.basari();
                break;
            }
        });
    }

    // The state travels as JSON text inside the "json" field, hence the second parse. At least one
    // push must have arrived, because last() needs a non-empty list.
    BildirimPenceresiDurumu sonDurum() const {
        return BildirimPenceresiDurumu::coz(Json::parse(durumlar.last()["json"].get<std::string>()));
    }

    // An action as the runner forwards it.
    YontemSonucu eylem(const Json &arguman) {
        return bekle(kanal->cagirBekle(QStringLiteral("eylem"), arguman));
    }
};

struct Ortam {
    // The centre's current time. It moves only when a test assigns it, so time limits are tested
    // without waiting.
    QDateTime an = QDateTime(QDate(2026, 12, 17), QTime(14, 30));
    // Borrowed pointer to the player that ses owns, kept so that tests can read what was played.
    KayitSesCalar *sink = nullptr;
    std::unique_ptr<BildirimSesi> ses;
    KanalKarsisi karsi;
    // Declared last so that it is destroyed first, while the sound object, the messenger and the
    // clock it refers to still exist.
    std::unique_ptr<BildirimMerkezi> merkez;

    explicit Ortam(bool haberci = true) {
        auto kayit = std::make_unique<KayitSesCalar>();
        // Taken before the move below, which leaves kayit empty.
        sink = kayit.get();
        ses = std::make_unique<BildirimSesi>(std::move(kayit));
        // The lambda reads the member at each call rather than a copy, so assigning o.an later
        // changes the time the centre sees.
        merkez = std::make_unique<BildirimMerkezi>(*ses, [this] { return an; });
        if (haberci)
            merkez->haberciAta(karsi.uygulama.get());
    }

    bool goster(const ZelpaBildirim &kart) { return bekle(merkez->goster(kart)); }
};

// No value in ses means the card has no sound of its own. A kalici card is one that a full stack
// does not drop in favour of newer passing cards.
ZelpaBildirim kart(const QString &id, const QString &kaynak = QStringLiteral("takvim"),
                   std::optional<QString> ses = std::nullopt, bool kalici = false) {
    ZelpaBildirim b;
    b.id = id;
    b.kaynak = kaynak;
    b.baslik = QStringLiteral("Kart ") + id;
    b.ses = std::move(ses);
    b.kalici = kalici;
    return b;
}

// Keeps the order of the list, so comparisons with it check the order of the stack as well as its
// content.
QStringList idler(const QList<ZelpaBildirim> &kartlar) {
    QStringList sonuc;
    for (const ZelpaBildirim &k : kartlar)
        sonuc << k.id;
    return sonuc;
}

// Handlers record what reached them.
struct Kayitci {
    // Entries read "name:card/action" for actions, for example "T:a/er", and "name:card,card" for
    // show-all, for example "H2:h0,h1,h2".
    QStringList olaylar;
    QList<BildirimOlayi> tumOlaylar;

    // The lambda is not a coroutine itself but calls a static one, so the name and the event are
    // parameters stored in the coroutine's frame. A coroutine lambda would reach its captures
    // through the closure, which may be gone by the time it resumes. The Kayitci must outlive the
    // calls made to the handler.
    BildirimMerkezi::EylemIsleyicisi eylem(const QString &ad) {
        return [this, ad](BildirimOlayi olay) {
            return eylemYaz(this, ad, std::move(olay));
        };
    }
    BildirimMerkezi::HepsiIsleyicisi hepsi(const QString &ad) {
        return [this, ad](QList<ZelpaBildirim> kartlar) {
            return hepsiYaz(this, ad, std::move(kartlar));
        };
    }
    static QCoro::Task<> eylemYaz(Kayitci *k, QString ad, BildirimOlayi olay) {
        k->olaylar << ad + QLatin1Char(':') + olay.bildirim.id + QLatin1Char('/') + olay.eylem;
        k->tumOlaylar << olay;
        co_return;
    }
    static QCoro::Task<> hepsiYaz(Kayitci *k, QString ad, QList<ZelpaBildirim> kartlar) {
        k->olaylar << ad + QLatin1Char(':') + idler(kartlar).join(QLatin1Char(','));
        co_return;
    }
    // Static for the same reason as the two above; the caller passes the recorder in as a pointer.
    static QCoro::Task<> genelYaz(Kayitci *k) {
        k->olaylar << QStringLiteral("genel");
        co_return;
    }
};

// An in-app display with a fixed result. It records the card as "id#number", so "a#1" also shows
// which stack number the card carried when it arrived.
QCoro::Task<bool> uygulamaIcinde(QStringList *gosterilen, bool sonuc, ZelpaBildirim kart) {
    gosterilen->append(kart.id + QLatin1Char('#') + QString::number(kart.sira));
    co_return sonuc;
}

// The co_return after the throw is never reached, but it makes the function a coroutine. The
// exception is then stored in the task and comes out where the task is awaited, not where the
// function is called.
QCoro::Task<bool> uygulamaIcindeHata(ZelpaBildirim) {
    throw std::runtime_error("bağlam yok");
    co_return false;
}

// A handler that fails through its task, in the same way as uygulamaIcindeHata.
QCoro::Task<> bozukIsleyici(BildirimOlayi) {
    throw std::runtime_error("kaynak durdu");
    co_return;
}

} // namespace

class TstBildirimMerkezi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Cards shown at the given offsets (ms) with the given sounds; which sounds were heard.
    void sesSiniri_data() {
        QTest::addColumn<QList<int>>("anlar");
        QTest::addColumn<QStringList>("sesler"); // "-" for none
        QTest::addColumn<QStringList>("duyulan");
        // The limit counts from the last sound that was heard. "gong" comes 1000 ms after "zil"
        // and is dropped; "pop" is 600 ms after "gong" but 1600 ms after "zil", so it plays.
        QTest::newRow("1 s arayla, sonra 1.6 s")
            << QList<int>{0, 1000, 1600} << QStringList{"zil", "gong", "pop"} << QStringList{"zil", "pop"};
        // The bound is inclusive: a gap of exactly 1500 ms is enough.
        QTest::newRow("tam 1.5 s calar")
            << QList<int>{0, 1500} << QStringList{"zil", "gong"} << QStringList{"zil", "gong"};
        // The code "sessiz" plays nothing and does not start the limit either, so "zil" is heard
        // 500 ms later.
        QTest::newRow("sessiz siniri oynatmaz")
            << QList<int>{0, 500} << QStringList{"sessiz", "zil"} << QStringList{"zil"};
        QTest::newRow("bos kod siniri oynatmaz")
            << QList<int>{0, 500} << QStringList{"", "zil"} << QStringList{"zil"};
        // A card without a sound leaves the limit alone too.
        QTest::newRow("sessiz kart siniri oynatmaz")
            << QList<int>{0, 500} << QStringList{"-", "zil"} << QStringList{"zil"};
        // The clock jumps back an hour. "gong" lies before the last sound and still plays, then
        // becomes the new reference: "pop" comes 1000 ms after it and is dropped.
        QTest::newRow("saat geri alinirsa susmaz")
            << QList<int>{0, -3600000, -3599000} << QStringList{"zil", "gong", "pop"}
            << QStringList{"zil", "gong"};
        // Dropped sounds are neither played later nor moved into the reference. At 1400 ms "arp"
        // is still within 1500 ms of "zil", so "zil" is the one sound heard.
        QTest::newRow("bastirilan ses kuyruga girmez")
            << QList<int>{0, 100, 200, 1400} << QStringList{"zil", "gong", "pop", "arp"}
            << QStringList{"zil"};
    }
    void sesSiniri() {
        QFETCH(QList<int>, anlar);
        QFETCH(QStringList, sesler);
        QFETCH(QStringList, duyulan);
        Ortam o;
        const QDateTime bas = o.an;
        for (int i = 0; i < anlar.size(); ++i) {
            // Offsets count from the start time and not from the previous card, which is what
            // allows the negative ones.
            o.an = bas.addMSecs(anlar.at(i));
            const QString s = sesler.at(i);
            QVERIFY(o.goster(kart(QString::number(i), QStringLiteral("takvim"),
                                  s == QLatin1String("-") ? std::nullopt : std::optional<QString>(s))));
        }
        QCOMPARE(o.sink->calinanlar(), duyulan);
    }

    void sesSiniriSureceTektir() {
        // One limit for all sources.
        Ortam o;
        QVERIFY(o.goster(kart(QStringLiteral("a"), QStringLiteral("takvim"), QStringLiteral("zil"))));
        // 700 ms is inside the 1500 ms limit, and the second card comes from another source with
        // another sound, yet it stays silent.
        o.an = o.an.addMSecs(700);
        QVERIFY(o.goster(kart(QStringLiteral("b"), QStringLiteral("pazaryeri"), QStringLiteral("kasa"))));
        QCOMPARE(o.sink->calinanlar(), QStringList{"zil"});
    }

    // What goster gives when the window answers this way, with or without an in-app display.
    void gosterSonucu_data() {
        QTest::addColumn<int>("cevap");
        QTest::addColumn<bool>("haberci");
        QTest::addColumn<int>("uygulamaIci"); // 0 none, 1 true, 2 false, 3 throws
        QTest::addColumn<bool>("beklenen");
        QTest::addColumn<int>("yigindaKalan");
        QTest::addColumn<QStringList>("gunluk");
        const QString acilamadi =
            QStringLiteral("özel pencere açılamadı (a); uygulama içi gösterim deneniyor.");
        using C = KanalKarsisi::Cevap;
        // The accepted card is the one case in this table that remains in the stack; the other
        // rows expect it to be taken out again.
        QTest::newRow("pencere aldi") << int(C::dogru) << true << 0 << true << 1 << QStringList{};
        QTest::newRow("pencere alamadi")
            << int(C::yanlis) << true << 0 << false << 0 << QStringList{acilamadi};
        // A success without a value counts as a refusal: the window has to answer true.
        QTest::newRow("cevap yok sayilir yanlis")
            << int(C::bos) << true << 0 << false << 0 << QStringList{acilamadi};
        // An unimplemented method logs only the fallback line, while an error answer below adds a
        // line of its own with the error's code and text.
        QTest::newRow("uygulama yok, gunluge kanal hatasi yazilmaz")
            << int(C::uygulanmadi) << true << 0 << false << 0 << QStringList{acilamadi};
        // With no messenger the answer set here is never asked for; the card goes straight to the
        // in-app attempt.
        QTest::newRow("haberci yok") << int(C::dogru) << false << 0 << false << 0 << QStringList{acilamadi};
        QTest::newRow("kanal hatasi")
            << int(C::hata) << true << 0 << false << 0
            << QStringList{"pencereye durum gönderilemedi: pencere: oluşturulamadı", acilamadi};
        // A card shown inside the app makes goster give true although it is not kept in the stack.
        QTest::newRow("uygulama ici gosterdi")
            << int(C::uygulanmadi) << true << 1 << true << 0 << QStringList{acilamadi};
        QTest::newRow("uygulama ici gosteremedi")
            << int(C::yanlis) << true << 2 << false << 0 << QStringList{acilamadi};
        // An exception from the in-app display ends in the log and a false result; it does not
        // reach the caller of goster.
        QTest::newRow("uygulama ici hata")
            << int(C::yanlis) << true << 3 << false << 0
            << QStringList{acilamadi, "uygulama içi gösterim başarısız: bağlam yok"};
    }
    void gosterSonucu() {
        QFETCH(int, cevap);
        QFETCH(bool, haberci);
        QFETCH(int, uygulamaIci);
        QFETCH(bool, beklenen);
        QFETCH(int, yigindaKalan);
        QFETCH(QStringList, gunluk);
        Ortam o(haberci);
        o.karsi.cevap = static_cast<KanalKarsisi::Cevap>(cevap);
        QStringList gosterilen;
        if (uygulamaIci == 3)
            o.merkez->uygulamaIciGostericiAta(&uygulamaIcindeHata);
        else if (uygulamaIci)
            o.merkez->uygulamaIciGostericiAta([&gosterilen, uygulamaIci](ZelpaBildirim k) {
                return uygulamaIcinde(&gosterilen, uygulamaIci == 1, std::move(k));
            });
        // Created after the setup, so it holds only what the centre writes while showing this
        // card.
        Gunluk g;
        QCOMPARE(o.goster(kart(QStringLiteral("a"), QStringLiteral("takvim"), QStringLiteral("nazik"))),
                 beklenen);
        QCOMPARE(o.merkez->yigin().hepsi().size(), yigindaKalan);
        QCOMPARE(g.satirlar, gunluk);
        // The sound plays whether the window took the card or not.
        QCOMPARE(o.sink->calinanlar(), QStringList{"nazik"});
        // The card already carries number 1 here: it is numbered on entering the stack, before the
        // window refuses it.
        if (uygulamaIci == 1 || uygulamaIci == 2)
            QCOMPARE(gosterilen, QStringList{"a#1"});
    }

    // The first registration holds until it is released. A second attempt gets an empty result and
    // its function is not called.
    void uygulamaIciGostericiBirKezAtanir() {
        Ortam o;
        QStringList birinci;
        QStringList ikinci;
        const auto kayit = o.merkez->uygulamaIciGostericiAta(
            [&birinci](ZelpaBildirim k) { return uygulamaIcinde(&birinci, true, std::move(k)); });
        QVERIFY(kayit);
        QVERIFY(!o.merkez->uygulamaIciGostericiAta(
            [&ikinci](ZelpaBildirim k) { return uygulamaIcinde(&ikinci, true, std::move(k)); }));
        o.karsi.cevap = KanalKarsisi::Cevap::yanlis;
        QVERIFY(o.goster(kart(QStringLiteral("a"))));
        QCOMPARE(birinci, QStringList{"a#1"});
        QVERIFY(ikinci.isEmpty());
        // Releasing with a number that is not the current one changes nothing, so card "b" is
        // still shown in the app. Only the real number on the next release removes the function,
        // after which "c" has nowhere to go.
        o.merkez->uygulamaIciGostericiBirak(*kayit + 100);
        QVERIFY(o.goster(kart(QStringLiteral("b"))));
        o.merkez->uygulamaIciGostericiBirak(*kayit);
        QVERIFY(!o.goster(kart(QStringLiteral("c"))));
    }

    // Each card causes one push, and a push describes the whole stack. "adet" counts every card,
    // while the card list holds only the visible ones: with five cards k5 is visible and the other
    // four are given as fazla.
    void gonderilenDurum() {
        Ortam o;
        for (int i = 1; i <= 5; ++i)
            QVERIFY(o.goster(kart(QStringLiteral("k%1").arg(i))));
        QCOMPARE(o.karsi.durumlar.size(), 5);
        QCOMPARE(o.karsi.durumlar.last()["adet"], Json(5));
        const BildirimPenceresiDurumu d = o.karsi.sonDurum();
        QCOMPARE(idler(d.kartlar), (QStringList{"k5"}));
        QCOMPARE(d.fazla, 4);
    }

    // A new passing card that a stack full of persistent cards drops at once is not shown: no
    // push, no sound, one log line, false.
    void doluYiginYeniKartiGostermez() {
        Ortam o;
        // Thirty persistent cards fill the stack, k0 being the oldest.
        for (int i = 0; i < 30; ++i)
            QVERIFY(
                o.goster(kart(QStringLiteral("k%1").arg(i), QStringLiteral("takvim"), std::nullopt, true)));
        const qsizetype gonderim = o.karsi.durumlar.size();
        Gunluk g;
        // Moves the clock well past the sound limit, so the silence checked below can only come
        // from the card being turned away.
        o.an = o.an.addSecs(10);
        QVERIFY(!o.goster(kart(QStringLiteral("yeni"), QStringLiteral("pazaryeri"), QStringLiteral("kasa"))));
        QCOMPARE(o.karsi.durumlar.size(), gonderim);
        QVERIFY(o.sink->calinanlar().isEmpty());
        QCOMPARE(g.satirlar, QStringList{"yığın kalıcı kartlarla dolu, kart gösterilmedi (yeni)."});
        QCOMPARE(o.merkez->yigin().hepsi().size(), 30);
        // The refused card does not count as a sound for the limit.
        QVERIFY(!o.merkez->sonSes());
        // A persistent one still gets in, in place of the oldest.
        QVERIFY(o.goster(kart(QStringLiteral("yeni2"), QStringLiteral("pazaryeri"), std::nullopt, true)));
        // hepsi() lists the oldest first. k0 was pushed out to make room, which leaves k1 at the
        // front.
        QCOMPARE(o.merkez->yigin().hepsi().first().id, QStringLiteral("k1"));
    }

    // An action removes its card, pushes the smaller stack and gives the handler the removed card
    // with its own data. The card of the other source stays, and its source is not told.
    void eylemKartiKapatipIsleyiciyeGider() {
        Ortam o;
        Kayitci k;
        o.merkez->isleyiciKaydet(QStringLiteral("takvim"), k.eylem(QStringLiteral("T")));
        ZelpaBildirim b = kart(QStringLiteral("a"));
        b.veri = Json{{"hatirlatma_id", 42}};
        QVERIFY(o.goster(b));
        QVERIFY(o.goster(kart(QStringLiteral("b"), QStringLiteral("pazaryeri"))));
        // Sent over the channel rather than to eylemIsle directly, so the decoding of the
        // arguments is tested too.
        const YontemSonucu s =
            o.karsi.eylem(Json{{"id", "a"}, {"eylem", "er"}, {"veri", {{"1", 5}, {"dk", 15}}}});
        QVERIFY(s.basarili());
        QCOMPARE(s.deger, Json(true));
        QCOMPARE(k.olaylar, QStringList{"T:a/er"});
        const BildirimOlayi &olay = k.tumOlaylar.first();
        QCOMPARE(olay.bildirim.veri, (Json{{"hatirlatma_id", 42}}));
        // Keys arrive as text; the values as they came.
        QCOMPARE(olay.veri, (Json{{"1", 5}, {"dk", 15}}));
        QCOMPARE(olay.ertelemeDakikasi(), 15);
        QCOMPARE(olay.metin(), QStringLiteral(R"(BildirimOlayi(a, er, {"1":5,"dk":15}))"));
        QCOMPARE(idler(o.merkez->yigin().hepsi()), QStringList{"b"});
        QCOMPARE(idler(o.karsi.sonDurum().kartlar), QStringList{"b"});
    }

    void eylemSatirlari_data() {
        QTest::addColumn<Json>("arguman");
        QTest::addColumn<Json>("cevap");
        QTest::addColumn<int>("gonderim"); // pushes after the two shows
        QTest::addColumn<QStringList>("olaylar");
        // A card no longer in the stack is answered with true like a handled one, but there is
        // nothing to push and nobody to call.
        QTest::newRow("yiginda olmayan kart")
            << Json{{"id", "yok"}, {"eylem", "ok"}} << Json(true) << 0 << QStringList{};
        QTest::newRow("bos eylem") << Json{{"id", "a"}, {"eylem", ""}} << Json(true) << 0 << QStringList{};
        QTest::newRow("eylem yok") << Json{{"id", "a"}} << Json(true) << 0 << QStringList{};
        // An argument that is not an object still gets a successful answer, with null in place of
        // true.
        QTest::newRow("arguman harita degil") << Json::array({"a", "ok"}) << Json() << 0 << QStringList{};
        // The card is closed and the change pushed even though nobody listens for its source.
        QTest::newRow("isleyicisi olmayan kaynak")
            << Json{{"id", "p"}, {"eylem", "ac"}} << Json(true) << 1 << QStringList{};
        // Closing is reported to the source's handler like other actions. The "veri" here is a
        // string and not an object, and the handler receives empty data instead, as checked at the
        // end of the test.
        QTest::newRow("kapat") << Json{{"id", "a"}, {"eylem", "kapat"}, {"veri", "x"}} << Json(true) << 1
                               << QStringList{"T:a/kapat"};
    }
    void eylemSatirlari() {
        QFETCH(Json, arguman);
        QFETCH(Json, cevap);
        QFETCH(int, gonderim);
        QFETCH(QStringList, olaylar);
        Ortam o;
        Kayitci k;
        o.merkez->isleyiciKaydet(QStringLiteral("takvim"), k.eylem(QStringLiteral("T")));
        QVERIFY(o.goster(kart(QStringLiteral("a"))));
        QVERIFY(o.goster(kart(QStringLiteral("p"), QStringLiteral("pazaryeri"))));
        // Forgets the two pushes made by showing the cards, so gonderim counts only what the
        // action causes.
        o.karsi.durumlar.clear();
        const YontemSonucu s = o.karsi.eylem(arguman);
        QVERIFY(s.basarili());
        QCOMPARE(s.deger, cevap);
        QCOMPARE(o.karsi.durumlar.size(), gonderim);
        QCOMPARE(k.olaylar, olaylar);
        if (!k.tumOlaylar.isEmpty())
            QVERIFY(k.tumOlaylar.first().veri.empty());
    }

    // Registering a handler first is needed, because that is what makes the centre listen on the
    // channel; without it the call would come back as not implemented instead of successful with
    // null.
    void bilinmeyenYontemSonucsuzCevaplanir() {
        Ortam o;
        o.merkez->isleyiciKaydet(QStringLiteral("takvim"), Kayitci().eylem(QStringLiteral("T")));
        const YontemSonucu s = bekle(o.karsi.kanal->cagirBekle(QStringLiteral("bilgi"), Json::object()));
        QVERIFY(s.basarili());
        QVERIFY(s.deger.is_null());
    }

    // The runner still gets true when a handler throws. The failure is logged after the action's
    // own line, with source and action as "takvim/tm".
    void isleyiciHatasiGunlugeGider() {
        Ortam o;
        o.merkez->isleyiciKaydet(QStringLiteral("takvim"), &bozukIsleyici);
        QVERIFY(o.goster(kart(QStringLiteral("a"))));
        Gunluk g;
        QCOMPARE(o.karsi.eylem(Json{{"id", "a"}, {"eylem", "tm"}}).deger, Json(true));
        QCOMPARE(g.satirlar, (QStringList{"eylem: tm (a)", "eylem işlenemedi (takvim/tm): kaynak durdu"}));
    }

    void kayitIleBirakma() {
        Ortam o;
        Kayitci k;
        // A source has one action handler, and a later registration replaces the earlier one.
        const auto eski = o.merkez->isleyiciKaydet(QStringLiteral("takvim"), k.eylem(QStringLiteral("eski")));
        const auto yeni = o.merkez->isleyiciKaydet(QStringLiteral("takvim"), k.eylem(QStringLiteral("yeni")));
        // Neither release has an effect: the first number was already replaced, and the second
        // belongs to another source. A component that is late in letting go can therefore not
        // remove its successor.
        o.merkez->isleyiciBirak(QStringLiteral("takvim"), eski);
        o.merkez->isleyiciBirak(QStringLiteral("pazaryeri"), yeni);
        QVERIFY(o.goster(kart(QStringLiteral("a"))));
        bekle(o.merkez->eylemIsle(QStringLiteral("a"), QStringLiteral("ok"), Json::object()));
        QCOMPARE(k.olaylar, QStringList{"yeni:a/ok"});
        o.merkez->isleyiciBirak(QStringLiteral("takvim"), yeni);
        // With the handler released the card is still shown and closed; the event count simply
        // stays at 1.
        QVERIFY(o.goster(kart(QStringLiteral("b"))));
        bekle(o.merkez->eylemIsle(QStringLiteral("b"), QStringLiteral("ok"), Json::object()));
        QCOMPARE(k.olaylar.size(), 1);

        // The same for show-all handlers.
        const auto h1 =
            o.merkez->hepsiIsleyiciKaydet(QStringLiteral("takvim"), k.hepsi(QStringLiteral("H1")));
        const auto h2 =
            o.merkez->hepsiIsleyiciKaydet(QStringLiteral("takvim"), k.hepsi(QStringLiteral("H2")));
        o.merkez->hepsiIsleyiciBirak(QStringLiteral("takvim"), h1);
        // Cards "a" and "b" are closed by now, so the stack holds just these four. h3 is visible,
        // and the other three are the hidden ones handed to H2.
        for (int i = 0; i < 4; ++i)
            QVERIFY(o.goster(kart(QStringLiteral("h%1").arg(i))));
        bekle(o.merkez->eylemIsle(QString(), QStringLiteral("hepsi"), Json::object()));
        QCOMPARE(k.olaylar.last(), QStringLiteral("H2:h0,h1,h2"));
        o.merkez->hepsiIsleyiciBirak(QStringLiteral("takvim"), h2);
        k.olaylar.clear();
        bekle(o.merkez->eylemIsle(QString(), QStringLiteral("hepsi"), Json::object()));
        QVERIFY(k.olaylar.isEmpty());
    }

    // Sources of the cards (oldest first; of more than three only the last is visible), the
    // sources with a show-all handler, whether the general function is set: what is called.
    void hepsi_data() {
        QTest::addColumn<QStringList>("kaynaklar");
        QTest::addColumn<QStringList>("isleyenler");
        QTest::addColumn<bool>("genel");
        QTest::addColumn<QStringList>("beklenen");
        // k4 is visible and k0 to k3 are hidden. The newest hidden card, k3, is from "pazaryeri",
        // so that source's handler is called, with its own hidden cards k1 and k3 only.
        QTest::newRow("iki kaynak, genel yok: en yeni gizlinin kaynagi")
            << QStringList{"takvim", "pazaryeri", "takvim", "pazaryeri", "v"}
            << QStringList{"takvim", "pazaryeri"} << false << QStringList{"pazaryeri:k1,k3"};
        // k3 comes from "etiket", which has no handler, so the search goes one card back to k2 and
        // calls "takvim" with k0 and k2.
        QTest::newRow("en yeni gizlinin isleyicisi yoksa bir oncekinin")
            << QStringList{"takvim", "pazaryeri", "takvim", "etiket", "v"}
            << QStringList{"takvim", "pazaryeri"} << false << QStringList{"takvim:k0,k2"};
        // When the hidden cards share one source, that source's handler goes before the general
        // function; the source of the visible card plays no part.
        QTest::newRow("tek kaynak genel olsa da kendi isleyicisi")
            << QStringList{"takvim", "takvim", "takvim", "v"} << QStringList{"takvim"} << true
            << QStringList{"takvim:k0,k1,k2"};
        // The registered handler belongs to a source with no hidden cards, so the general function
        // steps in.
        QTest::newRow("tek kaynak isleyicisiz, genel")
            << QStringList{"takvim", "takvim", "takvim", "v"} << QStringList{"pazaryeri"} << true
            << QStringList{"genel"};
        // With mixed sources the general function wins, even though both sources have handlers of
        // their own.
        QTest::newRow("karisik, genel") << QStringList{"takvim", "pazaryeri", "takvim", "v"}
                                        << QStringList{"takvim", "pazaryeri"} << true << QStringList{"genel"};
        // Nobody is called, and the action is still answered with true.
        QTest::newRow("kimse isleyemez")
            << QStringList{"takvim", "pazaryeri", "takvim", "v"} << QStringList{} << false << QStringList{};
    }
    void hepsi() {
        QFETCH(QStringList, kaynaklar);
        QFETCH(QStringList, isleyenler);
        QFETCH(bool, genel);
        QFETCH(QStringList, beklenen);
        Ortam o;
        Kayitci k;
        for (const QString &kaynak : isleyenler)
            o.merkez->hepsiIsleyiciKaydet(kaynak, k.hepsi(kaynak));
        if (genel)
            o.merkez->genelHepsiIsleyiciAta([&k] { return Kayitci::genelYaz(&k); });
        for (int i = 0; i < kaynaklar.size(); ++i)
            QVERIFY(o.goster(kart(QStringLiteral("k%1").arg(i), kaynaklar.at(i))));
        // Show-all changes nothing in the stack, so the number of pushes must be the same
        // afterwards.
        const qsizetype gonderim = o.karsi.durumlar.size();
        const YontemSonucu s = o.karsi.eylem(Json{{"id", ""}, {"eylem", "hepsi"}});
        QCOMPARE(s.deger, Json(true));
        QCOMPARE(k.olaylar, beklenen);
        // The hidden cards stay where they are.
        QCOMPARE(o.merkez->yigin().hepsi().size(), kaynaklar.size());
        QCOMPARE(o.karsi.durumlar.size(), gonderim);
    }

    // Both registrations write the same word, so the test tells them apart by count: one call
    // after the old number is released, none after the new one is.
    void genelHepsiIsleyiciKendiKaydiylaBirakilir() {
        Ortam o;
        Kayitci k;
        const auto eski = o.merkez->genelHepsiIsleyiciAta([&k] { return Kayitci::genelYaz(&k); });
        const auto yeni = o.merkez->genelHepsiIsleyiciAta([&k] { return Kayitci::genelYaz(&k); });
        o.merkez->genelHepsiIsleyiciBirak(eski);
        for (int i = 0; i < 4; ++i)
            QVERIFY(o.goster(kart(QStringLiteral("k%1").arg(i))));
        bekle(o.merkez->eylemIsle(QString(), QStringLiteral("hepsi"), Json::object()));
        QCOMPARE(k.olaylar, QStringList{"genel"});
        o.merkez->genelHepsiIsleyiciBirak(yeni);
        bekle(o.merkez->eylemIsle(QString(), QStringLiteral("hepsi"), Json::object()));
        QCOMPARE(k.olaylar.size(), 1);
    }

    void tumunuKapat() {
        Ortam o;
        Kayitci k;
        o.merkez->isleyiciKaydet(QStringLiteral("takvim"), k.eylem(QStringLiteral("T")));
        QVERIFY(o.goster(kart(QStringLiteral("a"))));
        QVERIFY(o.goster(kart(QStringLiteral("b"))));
        o.karsi.durumlar.clear();
        QCOMPARE(o.karsi.eylem(Json{{"id", ""}, {"eylem", "tumunu_kapat"}}).deger, Json(true));
        // Both cards go in one push, not one for each.
        QCOMPARE(o.karsi.durumlar.size(), 1);
        QCOMPARE(o.karsi.durumlar.first()["adet"], Json(0));
        QVERIFY(o.karsi.sonDurum().kartlar.isEmpty());
        // Closing everything does not tell the sources, unlike "kapat" on a single card, which
        // reaches its handler.
        QVERIFY(k.olaylar.isEmpty());
        // Nothing left: nothing to push.
        QCOMPARE(o.karsi.eylem(Json{{"eylem", "tumunu_kapat"}}).deger, Json(true));
        QCOMPARE(o.karsi.durumlar.size(), 1);
        // The numbers go on.
        QVERIFY(o.goster(kart(QStringLiteral("c"))));
        // "a" and "b" had numbers 1 and 2; emptying the stack does not restart the count, so "c"
        // gets 3.
        QCOMPARE(o.merkez->yigin().hepsi().first().sira, 3);
    }

    void kapatVeKaynagiTemizle() {
        Ortam o;
        QVERIFY(o.goster(kart(QStringLiteral("a"), QStringLiteral("takvim"))));
        QVERIFY(o.goster(kart(QStringLiteral("b"), QStringLiteral("pazaryeri"))));
        QVERIFY(o.goster(kart(QStringLiteral("c"), QStringLiteral("takvim"))));
        o.karsi.durumlar.clear();
        // An unknown card and a source without cards leave the stack as it is, and an unchanged
        // stack is not pushed.
        bekle(o.merkez->kapat(QStringLiteral("yok")));
        bekle(o.merkez->kaynagiTemizle(QStringLiteral("etiket")));
        QVERIFY(o.karsi.durumlar.isEmpty());
        // Removes "a" and "c" together with a single push; closing "b" below makes the second.
        bekle(o.merkez->kaynagiTemizle(QStringLiteral("takvim")));
        QCOMPARE(idler(o.karsi.sonDurum().kartlar), QStringList{"b"});
        bekle(o.merkez->kapat(QStringLiteral("b")));
        QCOMPARE(o.karsi.durumlar.size(), 2);
        QCOMPARE(o.karsi.durumlar.last()["adet"], Json(0));
    }

    // A source that registers hears actions before this process has shown any card.
    void kayitKanaliBaglar() {
        Ortam o;
        QVERIFY(!o.merkez->bagli());
        // The messenger has been handed over, but nothing is registered or shown yet, so the
        // centre does not listen and the call comes back as not implemented.
        const YontemSonucu once = o.karsi.eylem(Json{{"id", "a"}, {"eylem", "ok"}});
        QCOMPARE(once.tur, YontemSonucu::Tur::Uygulanmadi);
        // A show-all handler is enough to start listening; it need not be an action handler. The
        // same action is then answered with true, although no card "a" exists.
        o.merkez->hepsiIsleyiciKaydet(QStringLiteral("takvim"), Kayitci().hepsi(QStringLiteral("T")));
        QVERIFY(o.merkez->bagli());
        QCOMPARE(o.karsi.eylem(Json{{"id", "a"}, {"eylem", "ok"}}).deger, Json(true));
    }

    // Accepted minutes run from 1 to 1440, one day, with both ends included. Outside that range,
    // when missing or when not readable as a number, the result here is 10; a number given as
    // text, such as "30", is read.
    void ertelemeDakikasi_data() {
        QTest::addColumn<Json>("veri");
        QTest::addColumn<int>("dakika");
        QTest::newRow("0") << Json{{"dk", 0}} << 10;
        QTest::newRow("1441") << Json{{"dk", 1441}} << 10;
        QTest::newRow("yok") << Json::object() << 10;
        QTest::newRow("x") << Json{{"dk", "x"}} << 10;
        QTest::newRow("1440") << Json{{"dk", 1440}} << 1440;
        QTest::newRow("metin 30") << Json{{"dk", "30"}} << 30;
        QTest::newRow("1") << Json{{"dk", 1}} << 1;
    }
    void ertelemeDakikasi() {
        QFETCH(Json, veri);
        QFETCH(int, dakika);
        const BildirimOlayi olay{
            .bildirim = kart(QStringLiteral("a")), .eylem = QStringLiteral("er"), .veri = veri};
        QCOMPARE(olay.ertelemeDakikasi(), dakika);
    }

    void denemeHatirlatmasi() {
        Ortam o;
        // 15 minutes after 23:50:10 is 00:05:10, so the body has to roll over midnight and show
        // 00:05 without the seconds.
        o.an = QDateTime(QDate(2026, 12, 17), QTime(23, 50, 10));
        const ZelpaBildirim b = o.merkez->denemeHatirlatmasi();
        QCOMPARE(b.id, QStringLiteral("deneme:hatirlatma"));
        QCOMPARE(b.kaynak, QStringLiteral("deneme"));
        QCOMPARE(b.tur, BildirimTuru::hatirlatma);
        QCOMPARE(b.baslik, QStringLiteral("Müşteri toplantısı"));
        QCOMPARE(b.govde, QStringLiteral("15 dk önce · Bugün 00:05"));
        QCOMPARE(b.alt, QStringLiteral("Konum: Merkez ofis — toplantı odası 2"));
        QCOMPARE(b.ust, QStringLiteral("Takvim hatırlatması · deneme"));
        QCOMPARE(b.zaman, std::optional<QDateTime>(o.an));
        QVERIFY(b.kalici);
        QCOMPARE(b.sure, ZelpaBildirim::kVarsayilanSure);
        QCOMPARE(idler({}), QStringList{});
        // The flag left out of the first two actions must come out false; "tm" is the one marked
        // as primary.
        const QList<BildirimEylemi> eylemler{{QStringLiteral("er"), QStringLiteral("Ertele")},
                                             {QStringLiteral("ok"), QStringLiteral("Okundu")},
                                             {QStringLiteral("tm"), QStringLiteral("Tamamla"), true}};
        QCOMPARE(b.eylemler, eylemler);
        QCOMPARE(b.varsayilanErteleme, 10);
        QCOMPARE(b.ses, std::optional<QString>(QStringLiteral("nazik")));
        QVERIFY(b.veri.empty());
        // Still unnumbered: the card has only been built, and numbers start at 1 when a card
        // enters the stack.
        QCOMPARE(b.sira, 0);

        // Fields set in DenemeAyarlari must replace the defaults checked above one for one.
        BildirimMerkezi::DenemeAyarlari a;
        a.baslik = QStringLiteral("Ses denemesi");
        a.id = QStringLiteral("deneme:ses");
        a.kalici = false;
        a.ses = QStringLiteral("gong");
        a.ertelemeSecenekleri = {{5, QStringLiteral("5 dk")}};
        const ZelpaBildirim d = o.merkez->denemeHatirlatmasi(a);
        QCOMPARE(d.baslik, a.baslik);
        QCOMPARE(d.id, a.id);
        QVERIFY(!d.kalici);
        QCOMPARE(d.ses, a.ses);
        QCOMPARE(d.ertelemeSecenekleri, a.ertelemeSecenekleri);
    }
};

} // namespace tst_bildirim_merkezi

#include "tests/destek/test_kaydi.h"
// The cases create no widgets, so an application object without GUI is enough.
QTEST_GUILESS_MAIN(tst_bildirim_merkezi::TstBildirimMerkezi)
#include "tst_bildirim_merkezi.moc"
