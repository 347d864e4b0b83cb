// The listings' writes against the stand-in: the values reach the listing, the same id answers
// its first result, the price switch fails the price part only, opening and closing, the sync,
// and the rights a server checks.
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_soru_urun.h"
#include "app/ekranlar/pazaryeri/pzm_urun_islemci.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_urun_demo {

namespace {

const QString kTy = QStringLiteral("trendyol");

// Members go in reverse order of declaration: islemci is built on *istemci and istemci on d.k(),
// so each is gone before what it was built on. Both pointers are null until kur has returned true.
struct Ortam {
    DemoOturumu d{DemoOturumu::ogleAyarlari()};
    std::unique_ptr<PzmIstemci> istemci;
    std::unique_ptr<PzmUrunIslemci> islemci;

    bool kur(qint64 kullanici) {
        if (!d.kur(kullanici))
            return false;
        istemci = std::make_unique<PzmIstemci>(d.k());
        islemci = std::make_unique<PzmUrunIslemci>(*istemci);
        return true;
    }
    bool ayar(const Json &govde) {
        const HttpYanit y =
            bekle(istemci->_post(QStringLiteral("/_demo/pazaryeri"), govde, QString(), std::nullopt, false));
        return y.durum == 200;
    }
    // The first row of page 1 for the search q. value(0) gives a default PzmUrun when nothing
    // matches; with a barcode as q it reads one listing back after a write.
    PzmUrun ilk(const QString &q = {}) { return bekle(istemci->urunler(kTy, q, 1)).urunler.value(0); }
};

} // namespace

// Each slot builds its own Ortam, so a switch or a stock set by one test is not carried over by
// the test's own objects.
class TstPazaryeriUrunDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stokFiyat() {
        Ortam o;
        QVERIFY(o.kur(1));
        const PzmUrunSayfasi s = bekle(o.istemci->urunler(kTy, QString(), 1));
        // A full first page with more behind it: toplam counts the whole list and not the rows of
        // this page.
        QCOMPARE(s.urunler.size(), 20);
        QVERIFY(s.toplam > 20);
        const PzmUrun u = s.urunler.first();
        // value_or(0) lets a missing mapping id fail here, before the next line dereferences it.
        // The barcode is needed because the row is found again by it.
        QVERIFY(u.mappingId.value_or(0) >= 1 && !u.barkod.isEmpty());
        const qint64 m = *u.mappingId;

        // Kept in a variable because three sends below share it: the first write, its repeat and
        // the one with another price.
        const QString id = pzmIstekKimligi();
        const PzmStokFiyatSonucu r = bekle(o.islemci->stokFiyat(kTy, m, 1249.9, id, 17));
        QCOMPARE(r.stok, std::optional<bool>(true));
        QCOMPARE(r.fiyat, std::optional<bool>(true));
        PzmUrun sonra = o.ilk(u.barkod);
        QCOMPARE(sonra.stok, std::optional<qint64>(17));
        QCOMPARE(sonra.satisFiyat, std::optional<double>(1249.9));
        // The same request again changes nothing and answers the same; another body under it is refused.
        bekle(o.islemci->stokFiyat(kTy, m, 1249.9, id, 17));
        // The id is the one used with 1249.9, now with 5.0. Checking the server's code tells this
        // refusal from any other failure.
        const auto cakisma = istisna<PzmHata>(bekle(hatasi(o.islemci->stokFiyat(kTy, m, 5.0, id, 17))));
        QVERIFY(cakisma);
        QCOMPARE(cakisma->sunucuKodu(), QStringLiteral("istek_kimligi_cakisma"));

        // The switch fails the price part while the stock goes.
        QVERIFY(o.ayar(Json{{"fiyat_hatasi", true}}));
        // A fresh id, since 99.0 and 3 under the first one would meet the conflict checked above.
        const PzmStokFiyatSonucu k = bekle(o.islemci->stokFiyat(kTy, m, 99.0, pzmIstekKimligi(), 3));
        QCOMPARE(k.stok, std::optional<bool>(true));
        // false is not the same as an empty optional: the price part was answered, and refused.
        QCOMPARE(k.fiyat, std::optional<bool>(false));
        QVERIFY(k.kismenBasarisiz() && k.mesaj.contains(QStringLiteral("Fiyat reddedildi")));
        sonra = o.ilk(u.barkod);
        // The stock went from 17 to 3 while the price stayed at 1249.9 and did not become 99, so
        // the two parts are carried out apart from each other.
        QCOMPARE(sonra.stok, std::optional<qint64>(3));
        QCOMPARE(sonra.satisFiyat, std::optional<double>(1249.9));
    }

    void durumVeSenkron() {
        Ortam o;
        QVERIFY(o.kur(1));
        const PzmUrun u = o.ilk();
        const qint64 m = *u.mappingId;
        // Closing is sent without a stock, yet the listing then reads 0 and not its old amount.
        // Opening below therefore gives the stock, 6, along with the state.
        QVERIFY(!bekle(o.islemci->durum(kTy, m, false, pzmIstekKimligi(), std::nullopt)).isEmpty());
        PzmUrun sonra = o.ilk(u.barkod);
        QVERIFY(!sonra.aktif);
        QCOMPARE(sonra.stok, std::optional<qint64>(0));
        bekle(o.islemci->durum(kTy, m, true, pzmIstekKimligi(), 6));
        sonra = o.ilk(u.barkod);
        QVERIFY(sonra.aktif);
        QCOMPARE(sonra.stok, std::optional<qint64>(6));
        QVERIFY(o.ayar(Json{{"senkron_ms", 0}}));
        QVERIFY(
            bekle(o.islemci->senkron(kTy, pzmIstekKimligi())).contains(QStringLiteral("yeniden çekildi")));
    }

    // A user without the edit right is refused every listing write, with the right named.
    void yetkisizReddedilir() {
        Ortam o;
        // This user has to be able to read the list, or there would be no row to try the writes
        // on.
        QVERIFY(o.kur(13));
        const PzmUrun u = o.ilk();
        QVERIFY(u.mappingId);
        const QString beklenen = PzmHata::yetkiMetni(QStringLiteral("marketplace.edit"));
        // One write per turn: stock and price, then closing, then the sync. All three must end in
        // the same 403, right and text.
        for (int adim = 0; adim < 3; ++adim) {
            YakalananHata h;
            if (adim == 0)
                h = bekle(hatasi(o.islemci->stokFiyat(kTy, *u.mappingId, 10.0, pzmIstekKimligi(), 1)));
            else if (adim == 1)
                h = bekle(
                    hatasi(o.islemci->durum(kTy, *u.mappingId, false, pzmIstekKimligi(), std::nullopt)));
            else
                h = bekle(hatasi(o.islemci->senkron(kTy, pzmIstekKimligi())));
            const auto e = istisna<PzmHata>(h);
            QVERIFY(e);
            QCOMPARE(e->kod(), std::optional<int>(403));
            QCOMPARE(e->yetenek(), QStringLiteral("marketplace.edit"));
            QCOMPARE(e->message(), beklenen);
        }
        // Read back to show that the refusal came before any change: a write let through would
        // have left 1, and a closing 0.
        QCOMPARE(o.ilk(u.barkod).stok, u.stok);
    }
};

} // namespace tst_pazaryeri_urun_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_urun_demo::TstPazaryeriUrunDemo)
#include "tst_pazaryeri_urun_demo.moc"
